/*
 * Reads the user's tile service addresses and certificate file from a JSON file and puts them into
 * the download settings. Read starts from the defaults and lets each value replace its own default
 * only after a check, so one bad value does not spoil the others. Failures are gathered as text on
 * the way, and ApplyTo prints them once the settings are filled in.
 */
#include "mapviewer/app/TileServiceSettings.h"

#include "mapviewer/view/TileFetcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QUrl>

#include <cstdio>

namespace TileServiceSettings {

namespace {

// A settings file of a few addresses; anything larger is not one.
constexpr qint64 MaxFileBytes = 64 * 1024;

// A label has 1 to 63 characters, a letter or digit at both ends: one, up to 61 more, and a last
// one. Splitting keeps empty parts, so "a..b" or a dot at the end gives an empty label and is
// refused.
bool IsHostName(const QString& host)
{
    if (host.size() > 253)
        return false;
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    const QStringList labels = host.split(QLatin1Char('.'));
    for (const QString& part : labels)
        if (!label.match(part).hasMatch())
            return false;
    return true;
}

QString Told(const QString& key, const QString& value, const QString& why)
{
    return QStringLiteral("「%1」の値「%2」は%3。既定の値を使います。").arg(key, value, why);
}

// One service's address from the file, or the default with the reason told.
void ReadAddress(const QJsonObject& root, const QString& key, bool httpAllowed, QString& address,
                 QStringList& problems)
{
    const QJsonValue value = root.value(key);
    // A key that is absent or null means the default is wanted, so nothing is reported.
    if (value.isUndefined() || value.isNull())
        return;
    const QString text = value.isString() ? value.toString() : QStringLiteral("（文字列ではありません）");
    if (!value.isString() || !IsServiceAddress(text, httpAllowed)) {
        problems << Told(key, text,
                         httpAllowed ? QStringLiteral("「http://」か「https://」で始まる「ホスト名[:ポート]」のアドレスではありません")
                                     : QStringLiteral("「https://ホスト名[:ポート]」のアドレスではありません"));
        return;
    }
    // The scheme in lower case: the downloads decide on https by it.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    address = text.left(colon).toLower() + text.mid(colon);
}

void ReadCaFile(const QJsonObject& root, QString& caFile, QStringList& problems)
{
    const QJsonValue value = root.value(QStringLiteral("CaFile"));
    // An empty text counts as not set, like an absent key, and leaves the default without a
    // problem.
    if (value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty()))
        return;
    const QString path = value.toString();
    const QFileInfo info(path);
    // The path has to be absolute because a relative one would depend on the folder the program
    // was started in.
    if (!value.isString() || !info.isAbsolute() || !info.isFile() || !info.isReadable()) {
        problems << Told(QStringLiteral("CaFile"), value.isString() ? path : QStringLiteral("（文字列ではありません）"),
                         QStringLiteral("読み込める証明書ファイルの絶対パスではありません"));
        return;
    }
    caFile = path;
}

} // namespace

QString FilePath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("TileServices.json"));
}

bool IsServiceAddress(const QString& text, bool httpAllowed)
{
    // Captures the scheme, the host and the optional port. The host is a name, an IPv4 address or
    // an IPv6 address in brackets. With both ends anchored, a path, a query, a user name or even a
    // closing slash makes the match fail.
    static const QRegularExpression form(
        QStringLiteral("^(https?)://([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:.]+\\])(?::([0-9]{1,5}))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    if (match.captured(1).compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 && !httpAllowed)
        return false;
    const QString port = match.captured(3);
    // At most five digits get this far, so toInt() cannot overflow; 70000 fits the pattern but is
    // refused here, as is 0.
    if (!port.isEmpty() && (port.toInt() < 1 || port.toInt() > 65535))
        return false;
    const QString host = match.captured(2);
    // The pattern limits only the characters between the brackets, so QUrl decides whether they
    // form an address.
    if (host.startsWith(QLatin1Char('[')))
        return QUrl(QStringLiteral("https://") + host, QUrl::StrictMode).isValid();
    return IsHostName(host);
}

Reading Read(const QString& folder)
{
    Reading reading;
    const QString path = FilePath(folder);
    const QFileInfo info(path);
    // Having no file is the ordinary case and gives the defaults without a problem.
    if (!info.exists())
        return reading;
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    // The size is looked at before opening, so an oversized file is never read into memory.
    if (!info.isFile() || info.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        reading.problems << QStringLiteral("%1 を読み込めません。既定の地図サービスを使います。").arg(name);
        return reading;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        reading.problems << QStringLiteral("%1 は地図サービスの設定として読めません。既定の地図サービスを使います。").arg(name);
        return reading;
    }
    const QJsonObject root = document.object();
    ReadAddress(root, QStringLiteral("Standard"), false, reading.hosts.standard, reading.problems);
    ReadAddress(root, QStringLiteral("Seamless"), false, reading.hosts.seamless, reading.problems);
    // The landslide service is only known to be offered in the clear.
    ReadAddress(root, QStringLiteral("Landslide"), true, reading.hosts.landslide, reading.problems);
    ReadCaFile(root, reading.caFile, reading.problems);
    // The checks of single values do not know the file, so its name is put in front of their lines
    // here.
    for (QString& problem : reading.problems)
        if (!problem.startsWith(name))
            problem = name + QStringLiteral(": ") + problem;
    return reading;
}

void ApplyTo(TileFetchSettings& settings, const QString& folder)
{
    const Reading reading = Read(folder);
    // Both fields are overwritten even when the file gave nothing, which sets them back to the
    // defaults; the other settings, such as the proxy, stay as they were.
    settings.hosts = reading.hosts;
    settings.caFile = reading.caFile;
    for (const QString& problem : reading.problems)
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace TileServiceSettings
