#pragma once

#include "mapviewer/panes/ProxyConfig.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QWidget;
class SecretStore;

// The viewer's one proxy record for the whole run: loaded at start-up, edited
// by the dialog, saved and handed to the tile downloader, which holds a copy.
class ProxySettings {
public:
    // The per-user settings folder of the viewer.
    static QString DefaultFolder();

    // `store` keeps the password; null keeps it for the run only.
    ProxySettings(QString folder, std::unique_ptr<SecretStore> store);
    ~ProxySettings();

    ProxyConfig& Config() { return config_; }
    // The settings the tile downloader was last handed.
    const ProxyConfig& DownloaderConfig() const { return downloader_; }
    QString FilePath() const { return ProxyConfig::GetProxyFileName(folder_); }

    // Gets each record the downloader is to use.
    std::function<void(const ProxyConfig&)> handToDownloader;

    // Start-up: loads the file; without one takes the defaults silently, and
    // when it cannot be read warns once and keeps the defaults. The
    // downloader is handed the record either way. False when the file is
    // there and cannot be read.
    bool LoadAtStart(QWidget* owner);
    // The menu command: the dialog on the record; after OK a changed record
    // is saved, reloaded and handed on. A failed save says so, and the
    // downloader keeps what it had.
    void RunDialog(QWidget* owner);

private:
    ProxyLoadResult LoadRecord();
    void HandOn();
    // Without a store for it the password lasts this run only: said once.
    void TellRunOnly(QWidget* owner);

    QString folder_;
    std::unique_ptr<SecretStore> store_;
    ProxyConfig config_;
    ProxyConfig downloader_;
    // The password the store did not take, for the rest of the run.
    std::string runPassword_;
    bool runOnly_ = false;
    bool toldRunOnly_ = false;
};
