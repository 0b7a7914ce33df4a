#pragma once

#include <QString>

#include <memory>
#include <string>

// Where the viewer keeps a secret (the proxy password) for the current user,
// so that it never lies in a settings file. Each secret is filed under a key.
class SecretStore {
public:
    enum class Result {
        Done,
        NotFound,  // the store answers, and holds nothing under the key
        NoService, // no store answers (no desktop session, no keyring running)
        Failed,    // the store answers and refuses (locked, dismissed)
    };

    virtual ~SecretStore() = default;

    virtual Result Lookup(const QString& key, std::string& secret) = 0;
    virtual Result Store(const QString& key, const std::string& secret) = 0;
    // Done or NotFound both leave nothing under the key.
    virtual Result Remove(const QString& key) = 0;

    // Why the last call did not give Done or NotFound, for a message.
    QString LastError() const { return lastError_; }

protected:
    QString lastError_;
};

// The desktop's secret service (the keyring of GNOME, KDE and the like),
// reached through libsecret.
std::unique_ptr<SecretStore> MakeDesktopSecretStore();
