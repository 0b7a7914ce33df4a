/*
 * Shows one folder at a time as a drive, a path, sub-folders and files, all derived from folder_
 * and pattern_. Clicks, keys and drive choices lead to OpenFolder, which checks the target, stores
 * it and calls Refresh to rebuild the lists. Refresh also sets the drive box to match the folder,
 * so the box follows folder_ as well as changing it.
 */
#include "exchange/InstTextFolderPanel.h"

#include "common/FormModule.h"
#include "platform/MessageBoxes.h"
#include "site/FolderSetForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace {

// The root with a "/" at its end, so that "/home" is no start of "/homes".
QString FileModuleRoot(const QString& root)
{
    // A root of "/" already ends in a slash and is kept, as "//" would match no cleaned path.
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

} // namespace

InstTextFolderPanel::InstTextFolderPanel(QWidget* parent, const QStringList& driveRoots) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* driveLabel = new QLabel(QStringLiteral("ドライブ"), this);
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("Drive1"));
    drives_->addItems(driveRoots.isEmpty() ? FolderSetForm::MachineDrives() : driveRoots);
    driveLabel->setBuddy(drives_);
    grid->addWidget(driveLabel, 0, 0);
    grid->addWidget(drives_, 1, 0, 1, 2);
    auto* folderLabel = new QLabel(QStringLiteral("フォルダ"), this);
    auto* fileLabel = new QLabel(QStringLiteral("ファイル"), this);
    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("FolderPath"));
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path_->setMinimumWidth(200);
    folders_ = new QListWidget(this);
    folders_->setObjectName(QStringLiteral("Dir1"));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    folderLabel->setBuddy(folders_);
    fileLabel->setBuddy(files_);
    grid->addWidget(folderLabel, 2, 0);
    grid->addWidget(fileLabel, 2, 1);
    grid->addWidget(path_, 3, 0, 1, 2);
    grid->addWidget(folders_, 4, 0);
    grid->addWidget(files_, 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    folders_->setMinimumSize(200, 200);
    files_->setMinimumSize(200, 200);
    // A click is enough to open a folder, while moving through the list with Up and Down only
    // changes the current item.
    connect(folders_, &QListWidget::itemClicked, this, &InstTextFolderPanel::OpenItem);
    connect(files_, &QListWidget::currentTextChanged, this, &InstTextFolderPanel::FileChosen);
    // The activated signal comes from the user's choice only, so setCurrentIndex in
    // ShowDriveOfFolder does not call back into DriveChosen.
    connect(drives_, &QComboBox::activated, this, &InstTextFolderPanel::DriveChosen);
    folders_->installEventFilter(this);
    drives_->installEventFilter(this);
    files_->installEventFilter(this);
    // This comes last because Refresh uses the drive box, the path label and both lists.
    OpenFolder(QDir::homePath());
}

void InstTextFolderPanel::DriveChosen(int index)
{
    const QString root = drives_->itemText(index);
    // The equality test is needed besides the prefix test: "/home" itself does not start with
    // "/home/". A folder at or under the chosen root stays open.
    if (folder_ == root || folder_.startsWith(FileModuleRoot(root)))
        return;
    if (!OpenFolder(root)) {
        MessageBoxes::Show(this, QStringLiteral("ドライブの準備ができていません。"), MessageBoxes::Icon::Warning);
        // The box already shows the drive that failed, so it is set back to the one holding the
        // folder still open.
        ShowDriveOfFolder();
    }
}

// The drive whose root is the longest start of the current folder.
void InstTextFolderPanel::ShowDriveOfFolder()
{
    int best = -1;
    qsizetype length = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemText(i);
        // With roots "/" and "/home" and the folder "/home/a", both match and "/home" wins by 5
        // characters to 1. If no root matches, best stays -1 and the box shows no drive.
        if ((folder_ == root || folder_.startsWith(FileModuleRoot(root))) && root.size() > length) {
            best = i;
            length = root.size();
        }
    }
    drives_->setCurrentIndex(best);
}

bool InstTextFolderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys do not change the drive.
    if (watched == drives_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            return true;
    }
    // Enter in a list moves on to the next control.
    if ((watched == folders_ || watched == files_ || watched == drives_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormModule::FocusNext(window());
            return true;
        }
    }
    if (watched == folders_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // Both keys open the current item, ".." included; OpenItem accepts null when there is
            // none. Returning true keeps the key from the list.
            OpenItem(folders_->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool InstTextFolderPanel::OpenFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // Listing a folder needs read permission and entering it needs execute permission on Unix. The
    // checks run before folder_ changes, so a refusal leaves folder and lists in step.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    // The cleaned absolute path has no trailing slash except at a root; the drive comparison and
    // the step up to the parent rely on that.
    folder_ = QDir::cleanPath(info.absoluteFilePath());
    Refresh();
    return true;
}

void InstTextFolderPanel::SetPattern(const QString& pattern)
{
    pattern_ = pattern;
    Refresh();
}

QString InstTextFolderPanel::SelectedFile() const
{
    const QListWidgetItem* item = files_->currentItem();
    // A list's current item can be unselected, so being current alone does not count as chosen.
    return item && item->isSelected() ? item->text() : QString();
}

int InstTextFolderPanel::FileCount() const
{
    return files_->count();
}

void InstTextFolderPanel::SelectFile(const QString& name)
{
    const QList<QListWidgetItem*> found = files_->findItems(name, Qt::MatchExactly);
    // Making the item current also emits FileChosen if the current text changes. A name not in the
    // list leaves the choice alone.
    if (!found.isEmpty())
        files_->setCurrentItem(found.first());
}

void InstTextFolderPanel::Refresh()
{
    ShowDriveOfFolder();
    path_->setText(QDir::toNativeSeparators(folder_));
    // Rebuilding drops any file selection, so a caller that wants to keep it must call SelectFile
    // again after a new folder or pattern.
    folders_->clear();
    files_->clear();
    const QDir dir(folder_);
    if (!dir.isRoot())
        folders_->addItem(QStringLiteral(".."));
    folders_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // QDir would take "*.*" literally and leave out names without a dot.
    const QStringList filters = pattern_ == QLatin1String("*.*") ? QStringList{QStringLiteral("*")} : QStringList{pattern_};
    files_->addItems(dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void InstTextFolderPanel::OpenItem(QListWidgetItem* item)
{
    if (!item)
        return;
    // The target is worked out first because OpenFolder clears the list and so deletes the item.
    // From "/home/a", ".." gives "/home".
    const QString target = item->text() == QLatin1String("..") ? QFileInfo(folder_).dir().absolutePath()
                                                                 : QDir(folder_).filePath(item->text());
    OpenFolder(target);
}
