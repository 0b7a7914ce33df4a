#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class SecretStore;

// How a load of the proxy settings went. On failure the record holds the
// defaults and `reason` says what was wrong with the file.
struct ProxyLoadResult {
    bool ok = false;
    QString reason;
    // There is no file at all (not ok either): nothing was ever saved there.
    bool missing = false;
    // The file carries the password in plain text; the next save moves it.
    bool passwordInFile = false;
    // Authentication is on and no password could be had from the secret store.
    bool passwordUnavailable = false;
};

// How a save went: `ok` once the file is written whole (else `reason`).
struct ProxySaveResult {
    bool ok = false;
    QString reason;
    // The secret store took no password: it is kept for this run only.
    bool passwordKeptForRun = false;
};

// The proxy the viewer downloads its tiles through, and its file
// "Proxy.json". Texts are narrow in the Japanese code page.
class ProxyConfig {
public:
    virtual ~ProxyConfig() = default;
    virtual bool operator==(const ProxyConfig& other) const;
    virtual bool operator!=(const ProxyConfig& other) const { return !(*this == other); }

    // "Proxy.json" in the folder.
    static QString GetProxyFileName(const QString& folder);

    // Reads the file. The password comes from `store` (the file's own one, a
    // plain text left by older saves, wins); without a store it is empty.
    ProxyLoadResult Load(const QString& path, SecretStore* store = nullptr);
    // Writes the file whole, owner-only, with an empty password, and hands a
    // password to `store`. A failed write leaves the old file as it was.
    ProxySaveResult Save(const QString& path, SecretStore* store = nullptr) const;

    // The system's proxy (https_proxy, then all_proxy, read as an address
    // "http://user:password@host:port"), with authentication on when the
    // address names a user. False, with the record untouched, when there is
    // none or it names no host.
    bool LoadFromIe();
    static bool IsIeProxyAvailable();

    std::string GetProxyServer() const { return proxyServer; }
    std::string GetUserName() const { return userName; }
    std::string GetPassWord() const { return passWord; }

    bool useProxyServer = false;
    bool useIeProxy = true;
    bool useAuth = false;
    std::string proxyServer;
    int32_t proxyPort = 0;
    std::string userName;
    std::string passWord;
};

// A proxy given by the system: its address and the credentials written in it,
// narrow in the Japanese code page (no user name: no credentials).
struct SystemProxy {
    std::string host;
    int32_t port = 0;
    std::string userName;
    std::string passWord;
};

inline constexpr int32_t HttpDefaultPort = 80;

// The proxy of a system proxy text such as "http://user:password@proxy:8080",
// "http://proxy" (port 80) or "proxy:8080"; none for one without a host, with
// a port no proxy can have, or of a scheme other than http.
std::optional<SystemProxy> ParseSystemProxy(const QString& text);
