#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The folder and file lists of the text dialogs: the current folder, its
// sub-folders (a click opens one, ".." goes up) and its files by a pattern.
// Lists are read when a folder opens, on the caller's thread.
class InstTextFolderPanel : public QWidget {
    Q_OBJECT
public:
    // `driveRoots` are the folders the drive list offers (the machine's by default).
    explicit InstTextFolderPanel(QWidget* parent = nullptr, const QStringList& driveRoots = {});

    // Opens the folder; false (the lists unchanged) when it cannot be read.
    bool OpenFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // "*.twa" and the like; "*.*" lists every file.
    void SetPattern(const QString& pattern);
    // The file chosen in the list; empty when none.
    QString SelectedFile() const;
    int FileCount() const;
    void SelectFile(const QString& name);

    QComboBox* DriveList() const { return drives_; }
    QListWidget* FolderList() const { return folders_; }
    QListWidget* FileList() const { return files_; }

signals:
    void FileChosen(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void OpenItem(QListWidgetItem* item);
    void DriveChosen(int index);
    void ShowDriveOfFolder();

    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
    QComboBox* drives_ = nullptr;
    QLabel* path_ = nullptr;
    QListWidget* folders_ = nullptr;
    QListWidget* files_ = nullptr;
};
