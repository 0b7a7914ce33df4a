#include "mapviewer/panes/ProxyConfig.h"

#include "files/SafeFile.h"
#include "mapviewer/panes/SecretStore.h"
#include "mapviewer/request/TextCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <sstream>

namespace pt = boost::property_tree;

namespace {

// Far more than seven settings can need; a larger file is not ours.
constexpr qint64 MaxProxyFileBytes = 64 * 1024;

// A value is a JSON string (or a bare literal, which the reader keeps the
// same way); an object or array where a value belongs counts as absent.
const pt::ptree* ProxyValueAt(const pt::ptree& tree, const char* path)
{
    const auto node = tree.get_child_optional(pt::ptree::path_type(path, '.'));
    if (!node || !node->empty())
        return nullptr;
    return &*node;
}

bool ReadProxyFlag(const pt::ptree& tree, const char* path, bool& flag)
{
    const pt::ptree* node = ProxyValueAt(tree, path);
    if (!node)
        return false;
    if (node->data() == "true")
        flag = true;
    else if (node->data() == "false")
        flag = false;
    else
        return false;
    return true;
}

bool ReadProxyInteger(const pt::ptree& tree, const char* path, int32_t& value)
{
    const pt::ptree* node = ProxyValueAt(tree, path);
    if (!node)
        return false;
    const std::string& text = node->data();
    int32_t read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    value = read;
    return true;
}

// The file holds UTF-8 (the JSON reader takes nothing else); the record
// holds the Japanese code page.
bool ReadProxyText(const pt::ptree& tree, const char* path, std::string& text)
{
    const pt::ptree* node = ProxyValueAt(tree, path);
    if (!node)
        return false;
    return WideToMultiByte(QString::fromStdString(node->data()), text) == 0;
}

std::string ProxyFileText(const std::string& narrow)
{
    QString wide;
    MultiByteToWide(narrow, wide);
    return wide.toStdString();
}

// Settings of one user are for that user alone: the file is made, or its
// mode narrowed, to owner-only before the whole-file write, which keeps a
// target's mode. Answers whether the file was made here.
bool MakeOwnerOnly(const QString& path, bool& created)
{
    const QByteArray name = QFile::encodeName(path);
    created = false;
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        created = true;
        return true;
    }
    if (errno != EEXIST)
        return false;
    return ::chmod(name.constData(), S_IRUSR | S_IWUSR) == 0;
}

} // namespace

bool ProxyConfig::operator==(const ProxyConfig& other) const
{
    return useProxyServer == other.useProxyServer && useIeProxy == other.useIeProxy && useAuth == other.useAuth &&
           proxyServer == other.proxyServer && proxyPort == other.proxyPort && userName == other.userName &&
           passWord == other.passWord;
}

QString ProxyConfig::GetProxyFileName(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Proxy.json"));
}

ProxyLoadResult ProxyConfig::Load(const QString& path, SecretStore* store)
{
    *this = ProxyConfig();
    ProxyLoadResult result;

    QFile file(path);
    if (!file.exists()) {
        result.missing = true;
        result.reason = QStringLiteral("%1 がありません。").arg(QDir::toNativeSeparators(path));
        return result;
    }
    if (QFileInfo(path).size() > MaxProxyFileBytes) {
        result.reason = QStringLiteral("%1 は大きすぎます。").arg(QDir::toNativeSeparators(path));
        return result;
    }
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    if (!bytes) {
        result.reason = QStringLiteral("%1 を読めません。").arg(QDir::toNativeSeparators(path));
        return result;
    }

    pt::ptree tree;
    try {
        std::istringstream in(bytes->toStdString());
        pt::read_json(in, tree);
    } catch (const pt::json_parser_error& error) {
        result.reason = QStringLiteral("%1 の %2 行目が JSON として読めません。")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(error.line());
        return result;
    }

    QStringList missing;
    auto need = [&missing](bool found, const char* key) {
        if (!found)
            missing << QString::fromLatin1(key);
    };
    need(ReadProxyFlag(tree, "UseProxyServer", useProxyServer), "UseProxyServer");
    need(ReadProxyFlag(tree, "UseIeProxy", useIeProxy), "UseIeProxy");
    if (missing.isEmpty() && useProxyServer && useIeProxy) {
        // The system's proxy stands in for everything else, its credentials
        // too.
        if (!LoadFromIe())
            missing << QStringLiteral("システムのプロキシ (https_proxy, all_proxy)");
    } else {
        need(ReadProxyFlag(tree, "UseAuth", useAuth), "UseAuth");
        need(ReadProxyText(tree, "ServerConfig.ProxyServer", proxyServer), "ServerConfig.ProxyServer");
        need(ReadProxyInteger(tree, "ServerConfig.ProxyPort", proxyPort), "ServerConfig.ProxyPort");
        need(ReadProxyText(tree, "AuthConfig.UserName", userName), "AuthConfig.UserName");
        need(ReadProxyText(tree, "AuthConfig.PassWord", passWord), "AuthConfig.PassWord");
    }
    if (!missing.isEmpty()) {
        *this = ProxyConfig();
        result.reason = QStringLiteral("%1 に読めない値があります: %2")
                            .arg(QDir::toNativeSeparators(path), missing.join(QStringLiteral(", ")));
        return result;
    }

    result.ok = true;
    if (useProxyServer && useIeProxy)
        return result;
    result.passwordInFile = !passWord.empty();
    if (passWord.empty() && useAuth && store) {
        std::string secret;
        const SecretStore::Result found = store->Lookup(QFileInfo(path).absoluteFilePath(), secret);
        if (found == SecretStore::Result::Done)
            passWord = secret;
        else if (found != SecretStore::Result::NotFound)
            result.passwordUnavailable = true;
    }
    return result;
}

ProxySaveResult ProxyConfig::Save(const QString& path, SecretStore* store) const
{
    pt::ptree tree;
    tree.put("UseProxyServer", useProxyServer ? "true" : "false");
    tree.put("UseIeProxy", useIeProxy ? "true" : "false");
    tree.put("UseAuth", useAuth ? "true" : "false");
    pt::ptree server;
    server.put("ProxyServer", ProxyFileText(proxyServer));
    server.put("ProxyPort", std::to_string(proxyPort));
    tree.add_child("ServerConfig", server);
    pt::ptree auth;
    auth.put("UserName", ProxyFileText(userName));
    // The password goes to the secret store, never into the file.
    auth.put("PassWord", std::string());
    tree.add_child("AuthConfig", auth);

    std::ostringstream out;
    pt::write_json(out, tree, true);

    ProxySaveResult result;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        result.reason = QStringLiteral("フォルダ %1 を作れません。").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    bool created = false;
    if (!MakeOwnerOnly(path, created)) {
        result.reason = QStringLiteral("%1 を作れません。").arg(QDir::toNativeSeparators(path));
        return result;
    }
    QString error;
    if (!SafeFile::WriteFileWhole(path, QByteArray::fromStdString(out.str()), &error)) {
        if (created)
            QFile::remove(path);
        result.reason = error.isEmpty() ? QStringLiteral("%1 を書き込めません。").arg(QDir::toNativeSeparators(path))
                                        : error;
        return result;
    }
    result.ok = true;

    if (!store) {
        result.passwordKeptForRun = !passWord.empty();
        return result;
    }
    const QString key = QFileInfo(path).absoluteFilePath();
    const SecretStore::Result kept = passWord.empty() ? store->Remove(key) : store->Store(key, passWord);
    result.passwordKeptForRun =
        !passWord.empty() && kept != SecretStore::Result::Done && kept != SecretStore::Result::NotFound;
    return result;
}

std::optional<SystemProxy> ParseSystemProxy(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Without a scheme the text is an http proxy's address.
    const QUrl url(trimmed.contains(QStringLiteral("://")) ? trimmed : QStringLiteral("http://") + trimmed,
                   QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QStringLiteral("http"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty())
        return std::nullopt;
    // Without a port the proxy listens on the scheme's own.
    const int port = url.port(HttpDefaultPort);
    if (port < 1 || port > 65535)
        return std::nullopt;
    SystemProxy proxy;
    proxy.port = port;
    if (WideToMultiByte(url.host(QUrl::FullyEncoded), proxy.host) != 0)
        return std::nullopt;
    // The credentials of the address are written percent-encoded.
    if (WideToMultiByte(url.userName(QUrl::FullyDecoded), proxy.userName) != 0 ||
        WideToMultiByte(url.password(QUrl::FullyDecoded), proxy.passWord) != 0)
        return std::nullopt;
    return proxy;
}

namespace {

// The proxy the system's other programs use for https, as curl reads it.
QString SystemProxyText()
{
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.trimmed().isEmpty())
            return value;
    }
    return {};
}

} // namespace

bool ProxyConfig::LoadFromIe()
{
    const std::optional<SystemProxy> proxy = ParseSystemProxy(SystemProxyText());
    if (!proxy)
        return false;
    proxyServer = proxy->host;
    proxyPort = proxy->port;
    // Credentials in the address are used as typed ones are; none leaves
    // authentication off.
    useAuth = !proxy->userName.empty();
    userName = useAuth ? proxy->userName : std::string();
    passWord = useAuth ? proxy->passWord : std::string();
    return true;
}

bool ProxyConfig::IsIeProxyAvailable() { return ParseSystemProxy(SystemProxyText()).has_value(); }
