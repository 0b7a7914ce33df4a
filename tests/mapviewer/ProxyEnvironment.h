#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <tuple>
#include <vector>

// The system proxy variables for the scope of a test, put back after it.
class ProxyEnvironment {
public:
    explicit ProxyEnvironment(const char* httpsProxy = nullptr)
    {
        for (const char* name : Names) {
            saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
        if (httpsProxy)
            qputenv("https_proxy", httpsProxy);
    }
    ~ProxyEnvironment()
    {
        for (const auto& [name, value, set] : saved_) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    static constexpr const char* Names[] = {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"};
    std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

inline void WriteProxyFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
