#include "mapviewer/panes/ProxySettings.h"

#include "mapviewer/panes/FrmProxyConfig.h"
#include "mapviewer/panes/SecretStore.h"
#include "platform/MessageBoxes.h"

#include <QStandardPaths>

#include <cstdio>

QString ProxySettings::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

ProxySettings::ProxySettings(QString folder, std::unique_ptr<SecretStore> store)
    : folder_(std::move(folder)), store_(std::move(store))
{
}

ProxySettings::~ProxySettings() = default;

ProxyLoadResult ProxySettings::LoadRecord()
{
    ProxyLoadResult result = config_.Load(FilePath(), store_.get());
    if (result.ok && config_.useAuth && config_.passWord.empty() && runOnly_)
        config_.passWord = runPassword_;
    return result;
}

void ProxySettings::HandOn()
{
    downloader_ = config_;
    if (handToDownloader)
        handToDownloader(downloader_);
}

void ProxySettings::TellRunOnly(QWidget* owner)
{
    if (toldRunOnly_)
        return;
    toldRunOnly_ = true;
    MessageBoxes::Show(owner,
                       QStringLiteral("パスワードを保管できるサービスがないため、"
                                      "プロキシのパスワードは保存されず、このプログラムを終了するまでだけ使われます。"),
                       MessageBoxes::Icon::Warning);
}

bool ProxySettings::LoadAtStart(QWidget* owner)
{
    const ProxyLoadResult result = LoadRecord();
    // The user's settings folder holds no file until the dialog first saves
    // one: a user who never set a proxy takes the defaults without a word.
    // The warning is for a file that is there and cannot be read.
    if (!result.ok && !result.missing) {
        // The reason is for whoever looks into a failure; the user is told
        // what it means for the run.
        std::fputs(("TervMapViewer: " + result.reason.toStdString() + '\n').c_str(), stderr);
        MessageBoxes::Show(owner, QStringLiteral("プロキシ設定を取得できませんでした、規定値で初期化しました。"),
                           MessageBoxes::Icon::Warning);
    } else if (result.passwordUnavailable) {
        TellRunOnly(owner);
    }
    HandOn();
    return result.ok || result.missing;
}

void ProxySettings::RunDialog(QWidget* owner)
{
    FrmProxyConfig dialog(config_, owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (config_ == downloader_)
        return;
    const ProxySaveResult saved = config_.Save(FilePath(), store_.get());
    if (!saved.ok) {
        // The record keeps what the user chose; the downloader keeps what it had.
        MessageBoxes::Show(owner, QStringLiteral("プロキシ サーバー設定を保存できませんでした。\n") + saved.reason,
                           MessageBoxes::Icon::Critical);
        return;
    }
    if (saved.passwordKeptForRun) {
        runOnly_ = true;
        runPassword_ = config_.passWord;
    } else {
        runOnly_ = false;
        runPassword_.clear();
    }
    MessageBoxes::Show(owner, QStringLiteral("プロキシ サーバー設定を更新しました"), MessageBoxes::Icon::Information);
    if (saved.passwordKeptForRun)
        TellRunOnly(owner);
    LoadRecord();
    HandOn();
}
