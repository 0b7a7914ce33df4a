#pragma once

#include "site/GenbaList.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The modal chooser of a site-list folder. It starts from
// GenbaModule::FolderSetPath (the program's data folder when that is empty or
// no folder) and leaves there, when it closes, the chosen folder after OK and
// "" after any other close. The folder shown is a chain of path nodes from its
// drive down, with its sub-folders beneath; sub-folders that are sites carry
// their own picture.
class FolderSetForm : public QDialog {
    Q_OBJECT
public:
    // The pictures of the tree's nodes, kept in each node's ImageRole.
    enum NodeImage { PathNodeImage = 1, FolderImage = 2, SiteImage = 3 };
    static constexpr int ImageRole = Qt::UserRole;
    // "KAI n" on the path node at position n; nothing on a sub-folder.
    static constexpr int KeyRole = Qt::UserRole + 1;

    // `driveRoots` are the folders that the drive list offers.
    explicit FolderSetForm(QWidget* parent = nullptr, const QStringList& driveRoots = MachineDrives());

    // Shows a chooser modally over `owner`; an empty caption or location label
    // keeps the chooser's own.
    static void ShowModal(QWidget* owner, const QString& caption, const QString& locationLabel);

    // The drives of this machine: the roots of the mounted disk and network
    // volumes, and the user's home folder, in name order.
    static QStringList MachineDrives();

    // The path nodes of `path` on the drive `driveRoot`: the drive itself, then
    // each folder name below it ("/d/Data/Sites/" on "/d" gives "/d", "Data",
    // "Sites").
    static QStringList PathBunkai(const QString& path, const QString& driveRoot);

    // The caption of the folder box's label.
    void SetLocationLabel(const QString& text);

    // The folder shown, and chosen on OK.
    const QString& SelectFolder() const { return selectFolder_; }

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitFolder();
    void ReadFolderGenba();
    void SetFolderTree();
    int FolderGenba(const QString& name) const;
    void SelectNodeNamed(const QString& text);
    QString NodeFullPath(const QTreeWidgetItem* node) const;
    QString DriveOf(const QString& folder) const;
    void SetDrive(const QString& root);

    void Drive1Change();
    void TreeView1NodeClick(QTreeWidgetItem* node);
    void ComFolderClick();
    void ComOKClick();

    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label12;
    QTreeWidget* TreeView1;
    QLabel* Label13;
    QComboBox* Drive1;
    QPushButton* ComFolder;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;

    QString selectFolder_;
    bool okFlg_ = false;
    // The sites of selectFolder_; the program's own site list stays as it is.
    std::vector<GenbaModule::ListedGenba> genbaData_;
};
