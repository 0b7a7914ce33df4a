#include "mapviewer/app/TileServiceSettings.h"
#include "mapviewer/view/TileFetcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void WriteSettings(const QString& folder, const QByteArray& bytes)
{
    QFile file(TileServiceSettings::FilePath(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(TileServiceSettingsTest, AServiceAddressIsASchemeAHostAndAtMostAPort)
{
    struct Case {
        const char* text;
        bool https;
        bool http;
    };
    const Case cases[] = {
        {"https://cyberjapandata.gsi.go.jp", true, true},
        {"https://127.0.0.1:8443", true, true},
        {"HTTPS://Tiles.Example.jp", true, true},
        {"https://[::1]:443", true, true},
        {"https://tiles-1.example.jp:65535", true, true},
        {"http://tiles.example.jp", false, true},
        {"http://127.0.0.1:8080", false, true},
        {"ftp://tiles.example.jp", false, false},
        {"https://tiles.example.jp/", false, false},
        {"https://tiles.example.jp/xyz", false, false},
        {"https://tiles.example.jp?x=1", false, false},
        {"https://user:pw@tiles.example.jp", false, false},
        {"https://tiles.example.jp:0", false, false},
        {"https://tiles.example.jp:65536", false, false},
        {"https://tiles.example.jp:", false, false},
        {"https://-tiles.example.jp", false, false},
        {"https://tiles..example.jp", false, false},
        {"https://", false, false},
        {"tiles.example.jp", false, false},
        {"https://tiles.example.jp ", false, false},
        {"https://[::g]", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileServiceSettings::IsServiceAddress(QString::fromUtf8(c.text), false), c.https) << c.text;
        EXPECT_EQ(TileServiceSettings::IsServiceAddress(QString::fromUtf8(c.text), true), c.http) << c.text;
    }
    const QString longHost = QStringLiteral("https://") + QString(QStringLiteral("a.")).repeated(127) + QLatin1Char('a');
    EXPECT_FALSE(TileServiceSettings::IsServiceAddress(longHost, false)) << "a host name of 255 characters";
}

TEST(TileServiceSettingsTest, WithoutTheFileThePublicServicesAreAskedAndNothingIsTold)
{
    QTemporaryDir folder;
    const TileServiceSettings::Reading reading = TileServiceSettings::Read(folder.path());
    EXPECT_EQ(reading.hosts.standard, TileHosts{}.standard);
    EXPECT_EQ(reading.hosts.seamless, TileHosts{}.seamless);
    EXPECT_EQ(reading.hosts.landslide, TileHosts{}.landslide);
    EXPECT_TRUE(reading.caFile.isEmpty());
    EXPECT_TRUE(reading.problems.isEmpty());
}

TEST(TileServiceSettingsTest, GoodValuesAreTakenAndReachTheDownloadSettings)
{
    QTemporaryDir folder;
    const QString ca = QDir(folder.path()).filePath(QStringLiteral("ca.pem"));
    QFile caFile(ca);
    ASSERT_TRUE(caFile.open(QIODevice::WriteOnly));
    caFile.write("-----BEGIN CERTIFICATE-----\n");
    caFile.close();
    WriteSettings(folder.path(), QStringLiteral(R"({"Standard": "HTTPS://127.0.0.1:8443", "Seamless": "https://[::1]:9443",
                                                "Landslide": "http://landslide.example.jp", "CaFile": "%1"})")
                                     .arg(ca)
                                     .toUtf8());
    TileFetchSettings settings;
    settings.userAgent = "kept";
    TileServiceSettings::ApplyTo(settings, folder.path());
    EXPECT_EQ(settings.hosts.standard, QStringLiteral("https://127.0.0.1:8443")) << "the scheme in lower case";
    EXPECT_EQ(settings.hosts.seamless, QStringLiteral("https://[::1]:9443"));
    EXPECT_EQ(settings.hosts.landslide, QStringLiteral("http://landslide.example.jp"));
    EXPECT_EQ(settings.caFile, ca);
    EXPECT_EQ(settings.userAgent, "kept");
    EXPECT_TRUE(TileServiceSettings::Read(folder.path()).problems.isEmpty());
}

TEST(TileServiceSettingsTest, EachBadValueKeepsItsDefaultAndIsToldOnce)
{
    QTemporaryDir folder;
    WriteSettings(folder.path(), R"({"Standard": "http://127.0.0.1:8080", "Seamless": 443,
                                     "Landslide": "https://landslide.example.jp/tiles", "CaFile": "/no/such/ca.pem"})");
    const TileServiceSettings::Reading reading = TileServiceSettings::Read(folder.path());
    EXPECT_EQ(reading.hosts.standard, TileHosts{}.standard) << "the standard map is never fetched in the clear";
    EXPECT_EQ(reading.hosts.seamless, TileHosts{}.seamless);
    EXPECT_EQ(reading.hosts.landslide, TileHosts{}.landslide);
    EXPECT_TRUE(reading.caFile.isEmpty());
    ASSERT_EQ(reading.problems.size(), 4) << reading.problems.join('\n').toStdString();
    EXPECT_TRUE(reading.problems[0].contains(QStringLiteral("「Standard」の値「http://127.0.0.1:8080」")));
    EXPECT_TRUE(reading.problems[1].contains(QStringLiteral("「Seamless」の値「（文字列ではありません）」")));
    EXPECT_TRUE(reading.problems[2].contains(QStringLiteral("「Landslide」")));
    EXPECT_TRUE(reading.problems[3].contains(QStringLiteral("「CaFile」の値「/no/such/ca.pem」")));
    for (const QString& problem : reading.problems) {
        EXPECT_TRUE(problem.startsWith(QDir::toNativeSeparators(TileServiceSettings::FilePath(folder.path()))));
        EXPECT_TRUE(problem.endsWith(QStringLiteral("既定の値を使います。")));
    }

    // At start the downloads get the defaults, and each problem is one line on standard error.
    TileFetchSettings settings;
    settings.hosts = TileHosts{QStringLiteral("https://before"), QStringLiteral("https://before"), {}};
    testing::internal::CaptureStderr();
    TileServiceSettings::ApplyTo(settings, folder.path());
    const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(told, reading.problems.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(settings.hosts.standard, TileHosts{}.standard);
    EXPECT_EQ(settings.hosts.seamless, TileHosts{}.seamless);
}

TEST(TileServiceSettingsTest, AFileThatIsNoSettingsGivesTheDefaultsWithOneLine)
{
    const QByteArray files[] = {
        "",                                            // empty
        "{\"Standard\": \"https://127.0.0.1:8443\"",   // truncated
        "[\"https://127.0.0.1:8443\"]",                // not an object
        "\x89PNG\r\n\x1a\n garbage \xff\xfe",          // garbage
        QByteArray(70 * 1024, ' ') + "{}",             // too large to be settings
    };
    for (const QByteArray& bytes : files) {
        QTemporaryDir folder;
        WriteSettings(folder.path(), bytes);
        const TileServiceSettings::Reading reading = TileServiceSettings::Read(folder.path());
        EXPECT_EQ(reading.hosts.standard, TileHosts{}.standard);
        EXPECT_TRUE(reading.caFile.isEmpty());
        ASSERT_EQ(reading.problems.size(), 1) << bytes.left(40).toStdString();
        EXPECT_TRUE(reading.problems[0].contains(QStringLiteral("既定の地図サービスを使います。")));
    }
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("TileServices.json")));
    EXPECT_EQ(TileServiceSettings::Read(folder.path()).problems.size(), 1) << "a folder of that name";
}
