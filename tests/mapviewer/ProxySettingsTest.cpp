#include "mapviewer/panes/FrmProxyConfig.h"
#include "mapviewer/panes/ProxyConfig.h"
#include "mapviewer/panes/ProxySettings.h"
#include "mapviewer/panes/SecretStore.h"
#include "mapviewer/controls/CExpEdit.h"
#include "platform/Cp932.h"
#include "ProxyEnvironment.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <map>
#include <optional>
#include <vector>

namespace {

// A secret store in memory; `service` false answers as a desktop without one.
class FakeSecretStore final : public SecretStore {
public:
    Result Lookup(const QString& key, std::string& secret) override
    {
        if (!service)
            return Result::NoService;
        const auto found = secrets.find(key);
        if (found == secrets.end())
            return Result::NotFound;
        secret = found->second;
        return Result::Done;
    }
    Result Store(const QString& key, const std::string& secret) override
    {
        if (!service)
            return Result::NoService;
        secrets[key] = secret;
        return Result::Done;
    }
    Result Remove(const QString& key) override
    {
        if (!service)
            return Result::NoService;
        return secrets.erase(key) ? Result::Done : Result::NotFound;
    }

    bool service = true;
    std::map<QString, std::string> secrets;
};

QByteArray ReadProxyFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

ProxyConfig ManualConfig()
{
    ProxyConfig config;
    config.useProxyServer = true;
    config.useIeProxy = false;
    config.useAuth = true;
    config.proxyServer = "proxy.example.co.jp";
    config.proxyPort = 3128;
    config.userName = Cp932::Encode(QStringLiteral("山田太郎")).toStdString();
    config.passWord = "s3cret:pw";
    return config;
}

template <typename T>
T* ProxyControl(FrmProxyConfig& dialog, int id)
{
    auto* control = qobject_cast<T*>(dialog.ControlOf(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

} // namespace

// The user's settings folder holds no file until the dialog saves one: the
// start takes the defaults silently then, and warns only about a file that is
// there and cannot be read.
TEST(ProxySettings, TheStartWarnsOnlyAboutAFileThatIsThereAndCannotBeRead)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes;  // none: no file
        bool inFolderOfItsOwn;            // the settings folder itself is missing
        bool warned;
    };
    const Case cases[] = {
        {"no file", std::nullopt, false, false},
        {"no settings folder", std::nullopt, true, false},
        {"damaged", QByteArray(R"({"UseProxyServer": "tr)"), false, true},
        {"a key missing", QByteArray(R"({"UseProxyServer": "false"})"), false, true},
        {"empty", QByteArray(), false, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString folder = c.inFolderOfItsOwn ? root.filePath(QStringLiteral("TervMapViewer")) : root.path();
        if (c.bytes)
            WriteProxyFile(ProxyConfig::GetProxyFileName(folder), *c.bytes);
        RecordedMessageBoxes boxes;
        ProxySettings settings(folder, std::make_unique<FakeSecretStore>());
        std::vector<ProxyConfig> handed;
        settings.handToDownloader = [&handed](const ProxyConfig& config) { handed.push_back(config); };
        testing::internal::CaptureStderr();
        EXPECT_EQ(settings.LoadAtStart(nullptr), !c.warned) << c.name;
        const std::string told = testing::internal::GetCapturedStderr();
        if (c.warned) {
            ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
            EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("プロキシ設定を取得できませんでした、規定値で初期化しました。"));
            EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_NE(told.find("Proxy.json"), std::string::npos) << c.name << ": " << told;
        } else {
            EXPECT_TRUE(boxes.boxes.empty()) << c.name << ": " << boxes.Texts().join('|').toStdString();
            EXPECT_EQ(told, "") << c.name;
            // Nothing is written for the user who set nothing.
            EXPECT_FALSE(QFile::exists(settings.FilePath())) << c.name;
        }
        EXPECT_EQ(settings.Config(), ProxyConfig()) << c.name;
        EXPECT_FALSE(settings.Config().useProxyServer) << c.name;
        EXPECT_TRUE(settings.Config().useIeProxy) << c.name;
        ASSERT_EQ(handed.size(), 1u) << c.name;
        EXPECT_EQ(handed[0], ProxyConfig()) << c.name;
    }
}

TEST(ProxySettings, BothFlagsTrueTakeTheSystemProxyAsAnAddress)
{
    QTemporaryDir folder;
    const QString path = ProxyConfig::GetProxyFileName(folder.path());
    WriteProxyFile(path, R"({"UseProxyServer": "true", "UseIeProxy": "true"})");
    {
        ProxyEnvironment environment("http://proxy.local:8080");
        ProxyConfig config;
        EXPECT_TRUE(config.Load(path).ok);
        EXPECT_TRUE(config.useProxyServer);
        EXPECT_TRUE(config.useIeProxy);
        EXPECT_EQ(config.proxyServer, "proxy.local");
        EXPECT_EQ(config.proxyPort, 8080);
        EXPECT_FALSE(config.useAuth);
        EXPECT_TRUE(ProxyConfig::IsIeProxyAvailable());
    }
    {
        ProxyEnvironment environment;
        ProxyConfig config;
        const ProxyLoadResult result = config.Load(path);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.reason.contains(QStringLiteral("https_proxy"))) << result.reason.toStdString();
        EXPECT_EQ(config, ProxyConfig());
        EXPECT_FALSE(ProxyConfig::IsIeProxyAvailable());
    }
}

TEST(ProxySettings, SystemProxyTextsAreReadAsAddresses)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"http://proxy.local:8080", true, "proxy.local", 8080, "", ""},
        {"proxy.local:8080", true, "proxy.local", 8080, "", ""},
        {"HTTP://Proxy.Local:3128/", true, "proxy.local", 3128, "", ""},
        {"http://10.0.0.1:80", true, "10.0.0.1", 80, "", ""},
        {"http://[::1]:8080", true, "::1", 8080, "", ""},
        {"  http://proxy.local:8080  ", true, "proxy.local", 8080, "", ""},
        // Without a port, http's own.
        {"http://proxy.local", true, "proxy.local", 80, "", ""},
        {"proxy.local", true, "proxy.local", 80, "", ""},
        {"http://proxy.local/", true, "proxy.local", 80, "", ""},
        // Credentials are taken, percent-decoded; a colon in the password stays its own.
        {"http://user:pass@proxy.local:3128", true, "proxy.local", 3128, "user", "pass"},
        {"http://%E5%B1%B1%E7%94%B0:p%40ss%3Aw:rd@proxy.local", true, "proxy.local", 80, "山田", "p@ss:w:rd"},
        {"http://user@proxy.local:3128", true, "proxy.local", 3128, "user", ""},
        {"http://proxy.local:0", false, "", 0, "", ""},
        {"http://proxy.local:65536", false, "", 0, "", ""},
        {"http://:8080", false, "", 0, "", ""},
        {"http://user:pw@", false, "", 0, "", ""},
        {"socks5://proxy.local:1080", false, "", 0, "", ""},
        {"https://proxy.local:443", false, "", 0, "", ""},
        {"", false, "", 0, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<SystemProxy> proxy = ParseSystemProxy(QString::fromLatin1(c.text));
        ASSERT_EQ(proxy.has_value(), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(proxy->host, c.host) << c.text;
        EXPECT_EQ(proxy->port, c.port) << c.text;
        EXPECT_EQ(proxy->userName, Cp932::Encode(QString::fromUtf8(c.user)).toStdString()) << c.text;
        EXPECT_EQ(proxy->passWord, c.password) << c.text;
    }
    // all_proxy stands in when https_proxy is not set.
    ProxyEnvironment environment;
    qputenv("all_proxy", "http://all.local:9000");
    ProxyConfig config;
    EXPECT_TRUE(config.LoadFromIe());
    EXPECT_EQ(config.proxyServer, "all.local");
    EXPECT_EQ(config.proxyPort, 9000);
    EXPECT_FALSE(config.useAuth);
}

// The system proxy's credentials are used as typed ones are: authentication
// on, and at a save the user name in the file and the password in the store.
TEST(ProxySettings, TheSystemProxysCredentialsAreKeptAsTypedOnesAre)
{
    QTemporaryDir folder;
    const QString path = ProxyConfig::GetProxyFileName(folder.path());
    WriteProxyFile(path, R"({"UseProxyServer": "true", "UseIeProxy": "true"})");
    ProxyEnvironment environment("http://%E5%B1%B1%E7%94%B0:s3cret%3Apw@proxy.local");
    FakeSecretStore store;
    ProxyConfig config;
    const ProxyLoadResult load = config.Load(path, &store);
    ASSERT_TRUE(load.ok) << load.reason.toStdString();
    EXPECT_FALSE(load.passwordInFile);
    EXPECT_EQ(config.proxyServer, "proxy.local");
    EXPECT_EQ(config.proxyPort, 80);
    EXPECT_TRUE(config.useAuth);
    EXPECT_EQ(config.userName, Cp932::Encode(QStringLiteral("山田")).toStdString());
    EXPECT_EQ(config.passWord, "s3cret:pw");

    ASSERT_TRUE(config.Save(path, &store).ok);
    const QByteArray bytes = ReadProxyFile(path);
    EXPECT_FALSE(bytes.contains("s3cret")) << bytes.constData();
    EXPECT_TRUE(bytes.contains(R"("PassWord": "")")) << bytes.constData();
    EXPECT_EQ(store.secrets.size(), 1u);
    ProxyConfig again;
    ASSERT_TRUE(again.Load(path, &store).ok);
    EXPECT_EQ(again, config);
}

TEST(ProxySettings, RoundTripKeepsThePasswordOutOfTheOwnerOnlyFile)
{
    QTemporaryDir folder;
    const QString path = ProxyConfig::GetProxyFileName(folder.filePath(QStringLiteral("config")));
    FakeSecretStore store;
    const ProxyConfig saved = ManualConfig();
    const ProxySaveResult result = saved.Save(path, &store);
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_FALSE(result.passwordKeptForRun);

    const QByteArray bytes = ReadProxyFile(path);
    EXPECT_FALSE(bytes.contains("s3cret")) << bytes.constData();
    EXPECT_TRUE(bytes.contains(R"("PassWord": "")")) << bytes.constData();
    // Every value a string, in the order and the forms the file has always had.
    const QList<QByteArray> order = {"\"UseProxyServer\": \"true\"", "\"UseIeProxy\": \"false\"",
                                     "\"UseAuth\": \"true\"", "\"ServerConfig\"",
                                     "\"ProxyServer\": \"proxy.example.co.jp\"", "\"ProxyPort\": \"3128\"",
                                     "\"AuthConfig\"", "\"UserName\": \"" + QStringLiteral("山田太郎").toUtf8() + '"',
                                     "\"PassWord\""};
    qsizetype at = 0;
    for (const QByteArray& piece : order) {
        const qsizetype found = bytes.indexOf(piece, at);
        EXPECT_GE(found, at) << piece.constData();
        at = found;
    }
    struct stat state {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &state), 0);
    EXPECT_EQ(state.st_mode & 0777, 0600u);
    EXPECT_EQ(store.secrets.size(), 1u);

    ProxyConfig loaded;
    const ProxyLoadResult load = loaded.Load(path, &store);
    ASSERT_TRUE(load.ok) << load.reason.toStdString();
    EXPECT_FALSE(load.passwordInFile);
    EXPECT_EQ(loaded, saved);

    // An existing file readable by others is narrowed to its owner at the next save.
    ::chmod(QFile::encodeName(path).constData(), 0644);
    ASSERT_TRUE(saved.Save(path, &store).ok);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &state), 0);
    EXPECT_EQ(state.st_mode & 0777, 0600u);

    // A cleared password leaves nothing in the store.
    ProxyConfig cleared = saved;
    cleared.passWord.clear();
    ASSERT_TRUE(cleared.Save(path, &store).ok);
    EXPECT_TRUE(store.secrets.empty());
}

TEST(ProxySettings, PlainPasswordLoadsAndMovesToTheStoreAtTheNextSave)
{
    QTemporaryDir folder;
    const QString path = ProxyConfig::GetProxyFileName(folder.path());
    WriteProxyFile(path, R"({"UseProxyServer": "true", "UseIeProxy": "false", "UseAuth": "true",
        "ServerConfig": {"ProxyServer": "10.1.2.3", "ProxyPort": "8080"},
        "AuthConfig": {"UserName": "tanaka", "PassWord": "plain-pw"}})");
    auto owned = std::make_unique<FakeSecretStore>();
    FakeSecretStore& store = *owned;
    ProxyConfig config;
    const ProxyLoadResult load = config.Load(path, &store);
    ASSERT_TRUE(load.ok) << load.reason.toStdString();
    EXPECT_TRUE(load.passwordInFile);
    EXPECT_EQ(config.passWord, "plain-pw");
    EXPECT_EQ(config.proxyServer, "10.1.2.3");
    EXPECT_EQ(config.proxyPort, 8080);

    ASSERT_TRUE(config.Save(path, &store).ok);
    EXPECT_FALSE(ReadProxyFile(path).contains("plain-pw"));
    ProxyConfig again;
    ASSERT_TRUE(again.Load(path, &store).ok);
    EXPECT_EQ(again.passWord, "plain-pw");
}

TEST(ProxySettings, BadFilesEndInAClearMessageAndTheDefaults)
{
    QTemporaryDir folder;
    const QString path = ProxyConfig::GetProxyFileName(folder.path());
    const QByteArray whole = R"({"UseProxyServer": "true", "UseIeProxy": "false", "UseAuth": "false",
        "ServerConfig": {"ProxyServer": "proxy", "ProxyPort": "8080"},
        "AuthConfig": {"UserName": "", "PassWord": ""}})";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reasonNames; // a word the message must carry
    };
    QByteArray badPort = whole;
    badPort.replace("\"8080\"", "\"80x\"");
    QByteArray bigPort = whole;
    bigPort.replace("\"8080\"", "\"99999999999\"");
    QByteArray portArray = whole;
    portArray.replace("\"8080\"", "[8080]");
    QByteArray flagWord = whole;
    flagWord.replace("\"UseAuth\": \"false\"", "\"UseAuth\": \"yes\"");
    QByteArray flagObject = whole;
    flagObject.replace("\"UseAuth\": \"false\"", "\"UseAuth\": {\"a\": \"b\"}");
    QByteArray serverText = whole;
    serverText.replace("{\"ProxyServer\": \"proxy\", \"ProxyPort\": \"8080\"}", "\"proxy:8080\"");
    QByteArray noUser = whole;
    noUser.replace("\"UserName\": \"\", ", "");
    QByteArray rawCp932 = whole;
    rawCp932.replace("\"UserName\": \"\"", "\"UserName\": \"" + Cp932::Encode(QStringLiteral("山田")) + "\"");
    const Case cases[] = {
        {"truncated", whole.left(whole.size() / 2), "JSON"},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "JSON"},
        {"empty", QByteArray(), "JSON"},
        {"an array", "[\"true\", \"false\"]", "UseProxyServer"},
        {"a port with letters", badPort, "ServerConfig.ProxyPort"},
        {"a port beyond 32 bits", bigPort, "ServerConfig.ProxyPort"},
        {"a port in an array", portArray, "ServerConfig.ProxyPort"},
        {"a flag word", flagWord, "UseAuth"},
        {"a flag object", flagObject, "UseAuth"},
        {"a server object as a text", serverText, "ServerConfig.ProxyServer"},
        {"a missing key", noUser, "AuthConfig.UserName"},
        {"code-page bytes", rawCp932, "JSON"},
        {"too large", QByteArray(100 * 1024, ' ') + whole, "大きすぎ"},
    };
    for (const Case& c : cases) {
        WriteProxyFile(path, c.bytes);
        ProxyConfig config = ManualConfig();
        const ProxyLoadResult result = config.Load(path);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.reason.contains(QString::fromUtf8(c.reasonNames)))
            << c.name << ": " << result.reason.toStdString();
        EXPECT_EQ(config, ProxyConfig()) << c.name;
    }
    WriteProxyFile(path, whole);
    ProxyConfig config;
    EXPECT_TRUE(config.Load(path).ok);
    EXPECT_EQ(config.proxyPort, 8080);
}

TEST(ProxySettings, WithoutASecretServiceThePasswordLastsTheRunAndTheUserIsToldOnce)
{
    QTemporaryDir folder;
    auto owned = std::make_unique<FakeSecretStore>();
    owned->service = false;
    ProxySettings settings(folder.path(), std::move(owned));
    RecordedMessageBoxes boxes;
    std::vector<ProxyConfig> handed;
    settings.handToDownloader = [&handed](const ProxyConfig& config) { handed.push_back(config); };
    settings.LoadAtStart(nullptr);
    boxes.boxes.clear();

    for (const char* password : {"first-pw", "second-pw"}) {
        settings.Config() = ManualConfig();
        settings.Config().passWord = password;
        OnNextModal<FrmProxyConfig>([](FrmProxyConfig& dialog) { dialog.OkButton()->click(); });
        settings.RunDialog(nullptr);
        EXPECT_FALSE(ReadProxyFile(settings.FilePath()).contains(password));
        ASSERT_FALSE(handed.empty());
        EXPECT_EQ(handed.back().passWord, password);
        EXPECT_EQ(settings.Config().passWord, password);
    }
    const QStringList texts = boxes.Texts();
    EXPECT_EQ(texts.count(QStringLiteral("プロキシ サーバー設定を更新しました")), 2);
    EXPECT_EQ(texts.filter(QStringLiteral("このプログラムを終了するまで")).size(), 1) << texts.join('|').toStdString();

    // The next run loads the settings without the password, and says why once.
    auto nextStore = std::make_unique<FakeSecretStore>();
    nextStore->service = false;
    ProxySettings next(folder.path(), std::move(nextStore));
    boxes.boxes.clear();
    EXPECT_TRUE(next.LoadAtStart(nullptr));
    EXPECT_TRUE(next.Config().useAuth);
    EXPECT_TRUE(next.Config().passWord.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("このプログラムを終了するまで")));
}

TEST(ProxySettings, AFailedSaveSaysSoAndTheDownloaderKeepsItsSettings)
{
    QTemporaryDir folder;
    // A file stands where the settings folder belongs: nothing can be written.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    WriteProxyFile(blocked, "x");
    ProxySettings settings(QDir(blocked).filePath(QStringLiteral("sub")), std::make_unique<FakeSecretStore>());
    RecordedMessageBoxes boxes;
    int handed = 0;
    settings.handToDownloader = [&handed](const ProxyConfig&) { ++handed; };
    settings.LoadAtStart(nullptr);
    boxes.boxes.clear();
    handed = 0;

    settings.Config() = ManualConfig();
    OnNextModal<FrmProxyConfig>([](FrmProxyConfig& dialog) { dialog.OkButton()->click(); });
    settings.RunDialog(nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("プロキシ サーバー設定を保存できませんでした。")));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Critical);
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(settings.DownloaderConfig(), ProxyConfig());
    EXPECT_EQ(settings.Config(), ManualConfig());
}

TEST(ProxySettings, DialogCancelStoresNothingAndAnUnchangedRecordIsNotSaved)
{
    QTemporaryDir folder;
    ProxySettings settings(folder.path(), std::make_unique<FakeSecretStore>());
    RecordedMessageBoxes boxes;
    settings.LoadAtStart(nullptr);
    boxes.boxes.clear();
    OnNextModal<FrmProxyConfig>([](FrmProxyConfig& dialog) {
        ProxyControl<QCheckBox>(dialog, FrmProxyConfig::UseProxy)->click();
        Press(dialog, QStringLiteral("2"));
    });
    settings.RunDialog(nullptr);
    EXPECT_EQ(settings.Config(), ProxyConfig());
    // OK on the defaults stores an empty port as none given, which differs
    // from the port 0 of the defaults, and so is saved.
    OnNextModal<FrmProxyConfig>([](FrmProxyConfig& dialog) { dialog.OkButton()->click(); });
    settings.RunDialog(nullptr);
    EXPECT_EQ(settings.Config().proxyPort, -1);
    EXPECT_TRUE(QFile::exists(settings.FilePath()));
    ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral("プロキシ サーバー設定を更新しました")});
    OnNextModal<FrmProxyConfig>([](FrmProxyConfig& dialog) { dialog.OkButton()->click(); });
    settings.RunDialog(nullptr);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST(FrmProxyConfig, EnabledStatesFollowTheChoice)
{
    ProxyConfig config;
    FrmProxyConfig dialog(config);
    const int serverGroup[] = {1018, 1026, 1022, 1027, 1023, 1017};
    const int userGroup[] = {1019, 1025, 1020, 1024, 1021};
    auto expect = [&](bool choice, bool server, bool user, const char* when) {
        EXPECT_EQ(dialog.ControlOf(1015)->isEnabled(), choice) << when;
        EXPECT_EQ(dialog.ControlOf(1016)->isEnabled(), choice) << when;
        for (int id : serverGroup)
            EXPECT_EQ(dialog.ControlOf(id)->isEnabled(), server) << when << " " << id;
        for (int id : userGroup)
            EXPECT_EQ(dialog.ControlOf(id)->isEnabled(), user) << when << " " << id;
    };
    dialog.show();
    expect(false, false, false, "proxy off");
    ProxyControl<QCheckBox>(dialog, 1013)->click();
    EXPECT_TRUE(ProxyControl<QRadioButton>(dialog, 1015)->isChecked());
    expect(true, false, false, "system setting");
    ProxyControl<QRadioButton>(dialog, 1016)->click();
    expect(true, true, false, "manual without authentication");
    ProxyControl<QCheckBox>(dialog, 1017)->click();
    expect(true, true, true, "manual with authentication");
    ProxyControl<QRadioButton>(dialog, 1015)->click();
    expect(true, false, false, "back to the system setting");
    ProxyControl<QCheckBox>(dialog, 1013)->click();
    expect(false, false, false, "proxy off again");

    // The boxes as the settings fill them, and their limits.
    ProxyConfig filled = ManualConfig();
    FrmProxyConfig second(filled);
    EXPECT_EQ(ProxyControl<CExpEdit>(second, 1022)->text(), QStringLiteral("proxy.example.co.jp"));
    EXPECT_EQ(ProxyControl<CExpEdit>(second, 1023)->text(), QStringLiteral("3128"));
    EXPECT_EQ(ProxyControl<CExpEdit>(second, 1020)->text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(ProxyControl<CExpEdit>(second, 1021)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ProxyControl<CExpEdit>(second, 1022)->Rules().maxLength, 253);
    EXPECT_TRUE(ProxyControl<QCheckBox>(second, 1017)->isEnabled());
    EXPECT_TRUE(second.ControlOf(1020)->isEnabled());
    filled.proxyPort = -1;
    FrmProxyConfig noPort(filled);
    EXPECT_EQ(ProxyControl<CExpEdit>(noPort, 1023)->text(), QString());
}

TEST(FrmProxyConfig, OkChecksTheEntriesWithTheirMessages)
{
    ProxyEnvironment environment;
    RecordedMessageBoxes boxes;
    ProxyConfig config;
    config.useProxyServer = true;
    config.useIeProxy = true;
    FrmProxyConfig dialog(config);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* address = ProxyControl<CExpEdit>(dialog, 1022);
    auto* port = ProxyControl<CExpEdit>(dialog, 1023);
    auto* user = ProxyControl<CExpEdit>(dialog, 1020);
    auto pressOk = [&] {
        boxes.boxes.clear();
        dialog.OkButton()->click();
        QApplication::processEvents();
    };

    pressOk();
    ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                                 "IEの設定を取得できませんでした。\n「手動で設定する」を選択し、入力を行ってください。")});
    EXPECT_TRUE(dialog.isVisible());

    ProxyControl<QRadioButton>(dialog, 1016)->click();
    pressOk();
    ASSERT_EQ(boxes.Texts(),
              QStringList{QStringLiteral("プロキシのアドレスが未入力です。\nアドレスを入力してください。")});
    EXPECT_EQ(QApplication::focusWidget(), address);

    address->setText(QStringLiteral("proxy.local"));
    pressOk();
    ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral("プロキシのポートが未入力です。\nポートを入力してください。")});
    EXPECT_EQ(QApplication::focusWidget(), port);

    // Enter in the box takes OK without the box's own leaving check.
    TypeInto(port, QStringLiteral("0"));
    boxes.boxes.clear();
    QTest::keyClick(port, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("入力確認"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(config.proxyPort, 0);

    port->setText(QStringLiteral("8080"));
    ProxyControl<QCheckBox>(dialog, 1017)->click();
    pressOk();
    ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral("ユーザ名が未入力です。\nユーザー名を入力してください。")});
    EXPECT_EQ(QApplication::focusWidget(), user);

    user->setText(QStringLiteral("tanaka"));
    pressOk();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(config.proxyServer, "proxy.local");
    EXPECT_EQ(config.proxyPort, 8080);
    EXPECT_EQ(config.userName, "tanaka");
    EXPECT_TRUE(config.passWord.empty());
    EXPECT_FALSE(config.useIeProxy);
    EXPECT_TRUE(config.useAuth);
}

TEST(FrmProxyConfig, ProxyOffWithEmptyBoxesClosesAndStoresNoPort)
{
    RecordedMessageBoxes boxes;
    ProxyConfig config = ManualConfig();
    config.useProxyServer = false;
    config.proxyServer.clear();
    config.proxyPort = -1;
    FrmProxyConfig dialog(config);
    EXPECT_EQ(ExecWith(dialog, [&dialog] { dialog.OkButton()->click(); }), QDialog::Accepted);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(config.proxyPort, -1);
    EXPECT_FALSE(config.useProxyServer);
    EXPECT_EQ(config.passWord, "s3cret:pw");
}

TEST(FrmProxyConfig, PictureShowsEveryText)
{
    ProxyConfig config = ManualConfig();
    FrmProxyConfig dialog(config);
    dialog.show();
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), dialog.sizeHint().width());
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        dialog.grab().save(QDir(dir).filePath(QStringLiteral("proxy-settings.png")));
}

TEST(DesktopSecretStore, AnswersNoServiceWhenNoneRuns)
{
    QTemporaryDir folder;
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool busSet = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    const bool displaySet = qEnvironmentVariableIsSet("DISPLAY");
    // A session bus that is not there, and no display to start one on.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(folder.filePath(QStringLiteral("no-bus"))));
    qunsetenv("DISPLAY");

    const std::unique_ptr<SecretStore> store = MakeDesktopSecretStore();
    std::string secret = "untouched";
    EXPECT_EQ(store->Lookup(QStringLiteral("/tmp/Proxy.json"), secret), SecretStore::Result::NoService);
    EXPECT_EQ(secret, "untouched");
    EXPECT_FALSE(store->LastError().isEmpty());
    EXPECT_EQ(store->Store(QStringLiteral("/tmp/Proxy.json"), "pw"), SecretStore::Result::NoService);
    EXPECT_EQ(store->Remove(QStringLiteral("/tmp/Proxy.json")), SecretStore::Result::NoService);

    if (busSet)
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (displaySet)
        qputenv("DISPLAY", savedDisplay);
}
