/*
 * Lets the user walk through drives and folders to the one that holds the sites, or make a new
 * folder there. The state that everything follows is selectFolder_: a click on a node or a change
 * of drive sets it, ReadFolderGenba then loads the site records found there, and SetFolderTree
 * redraws the tree from both, in that order. GenbaModule::FolderSetPath carries the start folder
 * in and the result out, and is empty after any ending but OK.
 */
#include "site/FolderSetForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/HtmlHelpModule.h"
#include "files/FileModule.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"
#include "site/GenbaList.h"
#include "site/InputBox.h"
#include "site/SiteDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int HelpTopic = 20700;
const QChar Separator = QLatin1Char('/');

// The hourglass over the window while folders are listed.
class WaitPointer {
public:
    // The destructor restores the cursor on every way out of the scope, early returns included.
    explicit WaitPointer(QWidget* window) : window_(window) { window_->setCursor(Qt::WaitCursor); }
    ~WaitPointer() { window_->unsetCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    QWidget* window_;
};

// True for the root itself and for what lies below it. The separator belongs to the test, so that
// "/media/usb2" does not count as under "/media/usb"; "/" is handled apart because adding a
// separator would give "//".
bool IsUnder(const QString& folder, const QString& root)
{
    if (root == Separator)
        return folder.startsWith(Separator);
    return folder == root || folder.startsWith(root + Separator);
}

// A volume the user keeps files on: the system's root, a disk or a network
// share; not the system's own mounts, boot partitions or read-only packages.
bool IsDriveVolume(const QStorageInfo& volume)
{
    if (!volume.isValid() || !volume.isReady())
        return false;
    const QString root = volume.rootPath();
    if (root == Separator)
        return true;
    const QByteArray type = volume.fileSystemType();
    static const QByteArrayList network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
    // Network shares skip the device test, as their device names a server and not a file under
    // /dev.
    if (!network.contains(type)) {
        if (!volume.device().startsWith("/dev/") || type == "squashfs")
            return false;
        // "/boot/efi" on a disk partition is refused, while "/run/media/user/stick" lies under
        // "/run" but passes through the exception.
        for (const char* system : {"/boot", "/proc", "/sys", "/dev", "/run", "/snap", "/var", "/etc"}) {
            if (IsUnder(root, QLatin1String(system)) && !IsUnder(root, QStringLiteral("/run/media")))
                return false;
        }
    }
    return QFileInfo(root).isDir();
}

// A folder picture with a mark in its lower right corner.
QIcon MarkedFolderIcon(const QStyle* style, QStyle::StandardPixmap folder, const QPointF (&mark)[3], QColor line,
                       QColor fill)
{
    QPixmap picture = style->standardIcon(folder).pixmap(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, 1));
    painter.setBrush(fill);
    painter.drawPolygon(mark, 3);
    return QIcon(picture);
}

// A folder of the path: a blue mark pointing down to what lies below it.
QIcon PathNodeIcon(const QStyle* style)
{
    const QPointF down[] = {{8.0, 9.0}, {15.0, 9.0}, {11.5, 15.0}};
    return MarkedFolderIcon(style, QStyle::SP_DirOpenIcon, down, QColor(20, 50, 140), QColor(60, 110, 220));
}

// A site: a green slope of the monitored ground over the folder.
QIcon SiteFolderIcon(const QStyle* style)
{
    const QPointF slope[] = {{5.0, 15.0}, {15.0, 15.0}, {15.0, 6.0}};
    return MarkedFolderIcon(style, QStyle::SP_DirClosedIcon, slope, QColor(40, 90, 30), QColor(90, 170, 60));
}

} // namespace

FolderSetForm::FolderSetForm(QWidget* parent, const QStringList& driveRoots)
    : QDialog(parent)
    , Label1(new QLabel(QStringLiteral("現場フォルダの場所"), this))
    , Text1(new QLineEdit(this))
    , Label12(new QLabel(QStringLiteral("現場一覧"), this))
    , TreeView1(new QTreeWidget(this))
    , Label13(new QLabel(QStringLiteral("ドライブ"), this))
    , Drive1(new QComboBox(this))
    , ComFolder(new QPushButton(QStringLiteral("フォルダ作成..."), this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , ComHelp(new QPushButton(QStringLiteral("ヘルプ"), this))
{
    setWindowTitle(QStringLiteral("現場フォルダの変更"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label12->setObjectName(QStringLiteral("Label12"));
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    Label13->setObjectName(QStringLiteral("Label13"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    ComFolder->setObjectName(QStringLiteral("ComFolder"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    ComHelp->setObjectName(QStringLiteral("ComHelp"));

    Text1->setReadOnly(true);
    QPalette buttonFace = Text1->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    Text1->setPalette(buttonFace);
    Label1->setBuddy(Text1);
    Label12->setBuddy(TreeView1);
    Label13->setBuddy(Drive1);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setMinimumSize(300, 280);
    TreeView1->installEventFilter(this);
    Drive1->installEventFilter(this);
    ComOK->setDefault(true);

    const QIcon driveIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    const QIcon homeIcon = style()->standardIcon(QStyle::SP_DirHomeIcon);
    // Filled before the signals are connected: the first entry added becomes current and would
    // otherwise run Drive1Change. Roots are stored cleaned, since DriveOf and SetDrive compare
    // them as text.
    for (const QString& root : driveRoots) {
        const QString clean = QDir::cleanPath(root);
        if (Drive1->findData(clean) < 0)
            Drive1->addItem(clean == QDir::homePath() ? homeIcon : driveIcon, clean, clean);
    }

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);
    buttons->addWidget(ComHelp);
    buttons->addStretch(1);
    buttons->addWidget(ComFolder);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(Label12, 2, 0);
    grid->addWidget(TreeView1, 3, 0);
    grid->addWidget(Label13, 4, 0);
    grid->addWidget(Drive1, 5, 0);
    grid->addLayout(buttons, 1, 1, 5, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);

    setTabOrder(Text1, TreeView1);
    setTabOrder(TreeView1, Drive1);
    setTabOrder(Drive1, ComOK);
    setTabOrder(ComOK, ComCancel);
    setTabOrder(ComCancel, ComHelp);
    setTabOrder(ComHelp, ComFolder);

    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { ComOK->setEnabled(!text.isEmpty()); });
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1Change(); });
    // The tree is rebuilt once the click has been handled, so that the view
    // never works on a node that the rebuild has deleted.
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) {
                // Path and text are copied now, while the node exists, and the queued call works
                // without it. With the dialog as context, a call still waiting is dropped if the
                // dialog is destroyed first.
                QMetaObject::invokeMethod(this, [this, path = NodeFullPath(node), text = node->text(0)] {
                    const WaitPointer wait(this);
                    selectFolder_ = path;
                    ReadFolderGenba();
                    SetFolderTree();
                    SelectNodeNamed(text);
                    Text1->setText(selectFolder_);
                }, Qt::QueuedConnection);
            });
    connect(ComFolder, &QPushButton::clicked, this, [this] { ComFolderClick(); });
    connect(ComOK, &QPushButton::clicked, this, [this] { ComOKClick(); });
    connect(ComCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });

    InitFolder();
    ReadFolderGenba();
    SetFolderTree();
    Text1->setText(selectFolder_);
    // setText emits nothing when the text stays empty, so the button's first state is set
    // directly.
    ComOK->setEnabled(!Text1->text().isEmpty());
    adjustSize();
    FormModule::CenterForm(this);
}

// Blocks until the dialog closes; the caller then reads the choice from
// GenbaModule::FolderSetPath, which done() has set. An empty caption or label keeps the
// constructor's text.
void FolderSetForm::ShowModal(QWidget* owner, const QString& caption, const QString& locationLabel)
{
    // A fresh window each time, so a caller's captions never reach the next one.
    FolderSetForm form(owner);
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    if (!locationLabel.isEmpty())
        form.SetLocationLabel(locationLabel);
    form.exec();
}

QStringList FolderSetForm::MachineDrives()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (IsDriveVolume(volume))
            roots << QDir::cleanPath(volume.rootPath());
    }
    // The home folder is listed even when it is no volume of its own, so the list is never empty.
    // It may lie under another root such as "/"; DriveOf settles which one applies.
    roots << QDir::cleanPath(QDir::homePath());
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

// Gives the texts for the tree's chain of nodes: "/media/usb/a/b/" with the root "/media/usb"
// leaves "/a/b/", and the result is "/media/usb", "a", "b". Skipping empty parts absorbs the
// slashes at both ends. A path outside the root gives the root alone, so there is always at least
// one part, which SetFolderTree relies on.
QStringList FolderSetForm::PathBunkai(const QString& path, const QString& driveRoot)
{
    QStringList parts{driveRoot};
    if (!IsUnder(path, driveRoot))
        return parts;
    parts += path.mid(driveRoot.size()).split(Separator, Qt::SkipEmptyParts);
    return parts;
}

void FolderSetForm::SetLocationLabel(const QString& text)
{
    Label1->setText(text);
}

// OK, cancel and closing the window all end here, so the result is handed over in one place.
// Without okFlg_ the path is emptied, even if it held a start folder before.
void FolderSetForm::done(int result)
{
    GenbaModule::FolderSetPath = okFlg_ ? selectFolder_ : QString();
    HtmlHelpModule::CloseAllHelp();
    QDialog::done(result);
}

bool FolderSetForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == Drive1) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is consumed here, as passing it on would let the dialog press its default
            // button, OK.
            FormModule::FocusNext(this);
            return true;
        }
        // The arrows across would otherwise change the drive by accident.
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            return true;
    }
    // The keyboard's click on a node.
    if (watched == TreeView1 && key == Qt::Key_Space && TreeView1->currentItem()) {
        emit TreeView1->itemClicked(TreeView1->currentItem(), 0);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Starts from FolderSetPath when it names an existing folder, else from the data root. A relative
// path is made absolute because DriveOf compares it with absolute roots.
void FolderSetForm::InitFolder()
{
    okFlg_ = false;
    QString start = GenbaModule::FolderSetPath;
    if (start.isEmpty() || !FileModule::FolderExists(start))
        start = FileModule::AddTrailingBackslash(SystemModule::DataRoot());
    else if (QDir::isRelativePath(start))
        start = QFileInfo(start).absoluteFilePath();
    SetDrive(DriveOf(start));
    selectFolder_ = start;
}

// Roots can nest, so the longest match wins: with "/" and "/home/u" listed, "/home/u/sites"
// matches both, and "/home/u" with 7 characters beats "/" with 1. With no match the answer is "/",
// which need not be in the list; SetDrive then adds it.
QString FolderSetForm::DriveOf(const QString& folder) const
{
    QString drive;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemData(i).toString();
        if (IsUnder(folder, root) && root.size() > drive.size())
            drive = root;
    }
    return drive.isEmpty() ? QString(Separator) : drive;
}

void FolderSetForm::SetDrive(const QString& root)
{
    // Unblocked, the index change would run Drive1Change, which moves selectFolder_ to the drive's
    // root and may show a message.
    const QSignalBlocker quiet(Drive1);
    int index = Drive1->findData(root);
    if (index < 0) {
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
}

// Must run after selectFolder_ changes and before SetFolderTree, which marks the sites by these
// records.
void FolderSetForm::ReadFolderGenba()
{
    GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(selectFolder_), genbaData_);
}

int FolderSetForm::FolderGenba(const QString& name) const
{
    const bool isSite = std::any_of(genbaData_.begin(), genbaData_.end(),
                                    [&name](const GenbaModule::ListedGenba& record) { return record.Name == name; });
    return isSite ? SiteImage : FolderImage;
}

// Builds a chain of nodes from the drive down to selectFolder_, then hangs the subfolders under
// its last node. clear() deletes all old nodes, so no node pointer may be kept across this call.
void FolderSetForm::SetFolderTree()
{
    const QIcon pathIcon = PathNodeIcon(style());
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon siteIcon = SiteFolderIcon(style());

    TreeView1->clear();
    const QStringList parts = PathBunkai(selectFolder_, Drive1->currentData().toString());
    QTreeWidgetItem* last = nullptr;
    for (int n = 1; n <= parts.size(); ++n) {
        auto* node = last ? new QTreeWidgetItem(last, {parts[n - 1]}) : new QTreeWidgetItem(TreeView1, {parts[n - 1]});
        // Counts from 1 at the drive: for "/data/site" on "/", the nodes "/", "data" and "site"
        // get "KAI 1", "KAI 2" and "KAI 3". Subfolder nodes get no key.
        node->setData(0, KeyRole, QStringLiteral("KAI %1").arg(n));
        node->setData(0, ImageRole, int(PathNodeImage));
        node->setIcon(0, pathIcon);
        last = node;
    }
    // Hidden folders stay out, as they do in the site list.
    const QStringList folders =
        QDir(selectFolder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : folders) {
        auto* node = new QTreeWidgetItem(last, {name});
        const int image = FolderGenba(name);
        node->setData(0, ImageRole, image);
        node->setIcon(0, image == SiteImage ? siteIcon : folderIcon);
    }
    TreeView1->expandAll();
}

// Selecting from code does not emit itemClicked, so this starts no further rebuild. When no node
// has the text, the selection stays as it is.
void FolderSetForm::SelectNodeNamed(const QString& text)
{
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if ((*it)->text(0) == text) {
            TreeView1->setCurrentItem(*it);
            TreeView1->scrollToItem(*it);
            return;
        }
    }
}

// Walks up to the top node, whose text is the whole drive root, collecting the names on the way.
// Nodes "a" and "b" give "/a/b" under "/" and "/media/usb/a/b" under "/media/usb"; the test for
// "/" avoids a double slash.
QString FolderSetForm::NodeFullPath(const QTreeWidgetItem* node) const
{
    QStringList below;
    const QTreeWidgetItem* root = node;
    while (root->parent()) {
        below.prepend(root->text(0));
        root = root->parent();
    }
    const QString drive = root->text(0);
    if (below.isEmpty())
        return FileModule::AddTrailingBackslash(drive);
    return (drive == Separator ? drive : drive + Separator) + below.join(Separator);
}

void FolderSetForm::Drive1Change()
{
    const WaitPointer wait(this);
    const QString root = Drive1->currentData().toString();
    const QFileInfo drive(root);
    if (!drive.isDir() || !drive.isReadable() || !drive.isExecutable()) {
        MessageBoxes::Show(this, QStringLiteral("ドライブの準備ができていません。"), MessageBoxes::Icon::Warning);
        TreeView1->clear();
        Text1->clear();
        // selectFolder_ still names a folder of the previous drive here, so neither OK nor the
        // new-folder button may act on it.
        ComOK->setEnabled(false);
        ComFolder->setEnabled(false);
        return;
    }
    selectFolder_ = FileModule::AddTrailingBackslash(root);
    Text1->setText(selectFolder_);
    ReadFolderGenba();
    SetFolderTree();
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    ComOK->setEnabled(true);
    ComFolder->setEnabled(true);
}

void FolderSetForm::ComFolderClick()
{
    const QString parent = FileModule::AddTrailingBackslash(selectFolder_);
    QString answer;
    if (!InputBox(this, parent + QStringLiteral("\nの下に作成するフォルダ名を入力してください。"),
                  QStringLiteral("フォルダ作成"), answer))
        return;
    const QString name = answer.trimmed();
    if (name.isEmpty())
        return;
    // The name becomes part of a path: nothing may lead it out of this folder.
    if (!FileModule::IsValidFileName(name)) {
        MessageBoxes::Show(this, FileModule::InvalidNameMessage(), MessageBoxes::Icon::Warning);
        return;
    }
    const QString path = parent + name;
    const QFileInfo existing(path);
    // exists() follows a link and is false when its target is gone; isSymLink catches that name as
    // well.
    if (existing.exists() || existing.isSymLink()) {
        MessageBoxes::Show(this, QStringLiteral("「%1」という名前のフォルダまたはファイルがすでにあります。").arg(name),
                           MessageBoxes::Icon::Warning);
        return;
    }
    if (!QDir().mkdir(path)) {
        MessageBoxes::Show(this,
                           QStringLiteral("フォルダを作成できませんでした。\n"
                                          "アクセス権がないか、すでにフォルダが存在していると思われます。"),
                           MessageBoxes::Icon::Warning);
        return;
    }
    const WaitPointer wait(this);
    ReadFolderGenba();
    SetFolderTree();
    // Only highlights the new folder: selectFolder_ and the path field stay on its parent until
    // the user clicks the node.
    SelectNodeNamed(name);
}

void FolderSetForm::ComOKClick()
{
    // Set before accept(), which calls done() at once, where the flag decides what is handed over.
    okFlg_ = true;
    accept();
}
