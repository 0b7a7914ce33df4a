/*
 * Runs the dialog that moves, copies, renames and deletes sites between the site-list folder on
 * the left and a chosen folder on the right. The read-only boxes Text1 and Text2 hold the two
 * folders, and the operations and refreshes take their paths from there. Focus entering a list
 * makes it the active one, which decides the enabled transfer arrow and the list that delete and
 * rename work on. The file work is left to GenbaFolderOps and FileModule, after which the lists
 * are read again from disk. The left list fills the shared GenbaList, the right one a member of
 * the dialog.
 */
#include "site/GenbaManageForm.h"

#include "common/forms/TwoColumnList.h"
#include "common/HelpTopics.h"
#include "common/LocaleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/WaitCursor.h"
#include "files/FileModule.h"
#include "files/SiteFileState.h"
#include "files/WorkFolder.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "site/GenbaFolderOps.h"
#include "site/GenbaList.h"
#include "site/InputBox.h"
#include "site/SiteDialogs.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t ManageHelpTopic = 20800;
// Counted in CP932 bytes, where a kanji takes two: the limit is 60 half-width or 30 full-width
// characters.
constexpr qsizetype MaxNameBytes = 60;

// Put before the name by GetCopyName, which also takes its presence anywhere in a name as the sign
// of a copy.
const QString CopyMark = QStringLiteral(u"\uFF7A\uFF8B\uFF9F\uFF70"); // "ｺﾋﾟｰ" in half-width katakana

QTreeWidget* SiteList(QWidget* parent, const char* name)
{
    // Several rows can be selected because a transfer handles them all; SingleSelection insists on
    // one row for delete and rename.
    return FormModule::TwoColumnList(parent, name, {QStringLiteral("現場名"), QStringLiteral("観測開始日")},
                                     QAbstractItemView::ExtendedSelection, QSize(280, 260));
}

QString CreateFailedText()
{
    return QStringLiteral("現場フォルダを作成できませんでした。\rアクセス権がないか、すでにフォルダが存在していると思われます。");
}

QLineEdit* MakeFolderBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The path is changed by the dialog's code alone, so the folder shown and the sites listed
    // below it can be kept in step.
    box->setReadOnly(true);
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    box->setPalette(grey);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void ShowBox(QWidget* owner, const QString& text, MessageBoxes::Icon icon)
{
    MessageBoxes::Show(owner, text, icon);
}

} // namespace

// Builds both sides, connects the buttons and lists the site-list folder. The right side starts
// without a folder, and Transfer asks for one before anything can go there.
GenbaManageForm::GenbaManageForm(QWidget* parent)
    : QDialog(parent)
    , Text1(MakeFolderBox(this, "Text1"))
    , ListView1(SiteList(this, "ListView1"))
    , Command1(MakeButton(this, QStringLiteral("→"), "Command1"))
    , Command7(MakeButton(this, QStringLiteral("←"), "Command7"))
    , Option1{new QRadioButton(QStringLiteral("移動"), this), new QRadioButton(QStringLiteral("コピー"), this)}
    , Command3(MakeButton(this, QStringLiteral("削除"), "Command3"))
    , Command6(MakeButton(this, QStringLiteral("名前の変更..."), "Command6"))
    , Command4(MakeButton(this, QStringLiteral("閉じる"), "Command4"))
    , Command5(MakeButton(this, QStringLiteral("ヘルプ"), "Command5"))
    , Text2(MakeFolderBox(this, "Text2"))
    , Command2(MakeButton(this, QStringLiteral("変更..."), "Command2"))
    , ListView2(SiteList(this, "ListView2"))
{
    setWindowTitle(QStringLiteral("現場管理"));
    setModal(true);
    auto* mode = new QButtonGroup(this);
    // Index 0 is move and index 1 is copy; Transfer looks only at index 1 and takes anything else
    // as a move.
    for (size_t i = 0; i < Option1.size(); ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        mode->addButton(Option1[i]);
    }
    Option1[0]->setChecked(true);

    auto* sourceFrame = new QGroupBox(QStringLiteral("コピー元"), this);
    auto* sourceLayout = new QVBoxLayout(sourceFrame);
    sourceLayout->addWidget(new QLabel(QStringLiteral("現場フォルダの場所"), sourceFrame));
    sourceLayout->addWidget(Text1);
    sourceLayout->addWidget(new QLabel(QStringLiteral("現場一覧"), sourceFrame));
    sourceLayout->addWidget(ListView1, 1);

    auto* targetFrame = new QGroupBox(QStringLiteral("コピー先"), this);
    auto* targetLayout = new QVBoxLayout(targetFrame);
    targetLayout->addWidget(new QLabel(QStringLiteral("移動・コピー先フォルダの場所"), targetFrame));
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(Text2, 1);
    targetRow->addWidget(Command2);
    targetLayout->addLayout(targetRow);
    targetLayout->addWidget(new QLabel(QStringLiteral("現場一覧"), targetFrame));
    targetLayout->addWidget(ListView2, 1);

    auto* commands = new QVBoxLayout;
    commands->addSpacing(40);
    commands->addWidget(Command1);
    commands->addWidget(Command7);
    commands->addSpacing(8);
    commands->addWidget(Option1[0]);
    commands->addWidget(Option1[1]);
    commands->addSpacing(16);
    commands->addWidget(Command3);
    commands->addWidget(Command6);
    commands->addStretch(1);
    commands->addWidget(Command4);
    commands->addWidget(Command5);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sourceFrame, 1);
    layout->addLayout(commands);
    layout->addWidget(targetFrame, 1);

    QWidget* order[] = {Text1,    ListView1, Command1, Command7, Option1[0], Option1[1], Command3,
                        Command6, Command4,  Command5, Text2,    Command2,    ListView2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The filter is how the dialog learns that a list has received the focus; without it
    // ActivateList would never run.
    ListView1->installEventFilter(this);
    ListView2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &GenbaManageForm::TransferRight);
    connect(Command7, &QPushButton::clicked, this, &GenbaManageForm::TransferLeft);
    connect(Command3, &QPushButton::clicked, this, &GenbaManageForm::RecycleGenba);
    connect(Command6, &QPushButton::clicked, this, &GenbaManageForm::RenameGenba);
    connect(Command4, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command5, &QPushButton::clicked, this, [] { HelpTopics::Show(ManageHelpTopic); });
    connect(Command2, &QPushButton::clicked, this, &GenbaManageForm::ChooseTargetFolder);

    // The box has to be filled first, because RefreshSourceList takes the folder from it.
    Text1->setText(FileModule::GenbaListFolder);
    RefreshSourceList();
}

// Replaces all rows, which also drops the selection. The rows keep the order of the records, and a
// site without a start date shows an empty date cell.
void GenbaManageForm::FillList(QTreeWidget* list, const std::vector<GenbaModule::ListedGenba>& records)
{
    list->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    for (const GenbaModule::ListedGenba& record : records) {
        const QString date = record.StartDate == NoDate ? QString() : LocaleDate::StandardDateText(record.StartDate);
        auto* row = new QTreeWidgetItem(list, {record.Name, date});
        row->setIcon(0, icon);
    }
}

// Reads the left folder again into the program-wide GenbaList, so code that uses that list sees
// the result as well. An empty box empties the list.
void GenbaManageForm::RefreshSourceList()
{
    if (Text1->text().isEmpty())
        GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
    else
        GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(Text1->text()), GenbaModule::GenbaList);
    FillList(ListView1, GenbaModule::GenbaList);
}

// Works like RefreshSourceList but fills targetList_, so that listing the right folder does not
// disturb GenbaList, which must keep describing the site-list folder.
void GenbaManageForm::RefreshTargetList()
{
    if (Text2->text().isEmpty()) {
        GenbaModule::ClearGenbaList(targetList_);
    } else {
        GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(Text2->text()), targetList_);
    }
    FillList(ListView2, targetList_);
}

void GenbaManageForm::ChooseTargetFolder()
{
    // FolderSetPath carries the folder both ways: the chooser starts from the present target and
    // leaves its answer in the same variable.
    GenbaModule::FolderSetPath = Text2->text();
    if (SiteDialogs::ShowFolderSetForm) {
        SiteDialogs::ShowFolderSetForm(this, QStringLiteral("移動・コピー先フォルダの変更"),
                                       QStringLiteral("移動・コピー先フォルダの場所"));
        // The empty text means the chooser was closed without OK, and the old target stays.
        if (!GenbaModule::FolderSetPath.isEmpty())
            Text2->setText(GenbaModule::FolderSetPath);
    }
    RefreshTargetList();
    RefreshSourceList();
}

void GenbaManageForm::TransferRight()
{
    Transfer(true);
}

void GenbaManageForm::TransferLeft()
{
    Transfer(false);
}

// Moves or copies the selected sites one after another. A site that cannot go because of its name
// or place is skipped with a message, while a failed copy or a failed removal of the source ends
// the run and leaves the remaining sites where they are.
void GenbaManageForm::Transfer(bool toRight)
{
    if (toRight && Text2->text().isEmpty()) {
        ShowBox(this, QStringLiteral("移動またはコピー先フォルダを設定して下さい。"), MessageBoxes::Icon::None);
        return;
    }
    const QString source = (toRight ? Text1 : Text2)->text();
    const QString destination = (toRight ? Text2 : Text1)->text();
    QTreeWidget* list = toRight ? ListView1 : ListView2;
    // Reached with an empty folder when the left box is empty, or when the left arrow is used
    // without a target; there is nothing to transfer then.
    if (source.isEmpty() || destination.isEmpty())
        return;

    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->isSelected())
            names << list->topLevelItem(row)->text(0);
    }

    // Read once, so the whole selection is handled in the same mode.
    const bool copy = Option1[1]->isChecked();
    WaitCursor cursor;
    for (const QString& name : names) {
        const QString siteFolder = FileModule::AddTrailingBackslash(source) + name;
        // Tested for each site, since the destination may lie inside one selected site and not
        // inside the others. With the destination "/d/A/sub", site "A" of "/d" is skipped and site
        // "B" still goes.
        if (GenbaFolderOps::IsWithinSite(destination, siteFolder)) {
            ShowBox(this, QStringLiteral("移動・コピー先フォルダが現場 '%1' のフォルダの中にあります。").arg(name),
                    MessageBoxes::Icon::Warning);
            continue;
        }
        QString newName = name;
        if (copy) {
            // A copy may get another name when its own is taken; a move keeps its name and is
            // refused instead. An empty answer means that GetCopyName has already told the user
            // why.
            newName = GetCopyName(destination, name);
            if (newName.isEmpty())
                continue;
        } else if (GenbaFolderOps::HoldsName(destination, name)) {
            ShowBox(this, QStringLiteral("すでに '%1'現場が存在します。").arg(name), MessageBoxes::Icon::Warning);
            continue;
        }

        // The last argument has the site file rewritten for a copy only, because a moved site
        // keeps its name and its file can stay as it is.
        if (!GenbaFolderOps::CopySiteFolder(source, name, destination, newName, copy)) {
            ShowBox(this, CreateFailedText(), MessageBoxes::Icon::Warning);
            return;
        }
        // The source goes only now that its copy is whole.
        if (!copy && !GenbaFolderOps::RemoveSiteFolder(source, name)) {
            QString text = QStringLiteral("移動元のファイルを削除することができませんでした。\r");
            if (!toRight)
                text += QStringLiteral("アクセス権がないか、すでにフォルダが存在していると思われます。");
            ShowBox(this, text, MessageBoxes::Icon::Warning);
            // The finished copy stays in the destination although the source could not be removed,
            // so both lists are read again to show what is now on disk.
            RefreshTargetList();
            RefreshSourceList();
            return;
        }
    }
    RefreshTargetList();
    RefreshSourceList();
}

// Finds the name for a copy in the destination. A free name is kept; if "A" is taken the mark with
// "(1) A" is tried, then with "(2) A", up to 10. An empty result stands for a refusal whose
// message has been shown.
QString GenbaManageForm::GetCopyName(const QString& folder, const QString& name)
{
    // Tested before anything else, so a marked site is refused even where its name would be free,
    // and marks cannot pile up in front of a name.
    if (name.contains(CopyMark)) {
        ShowBox(this, QStringLiteral("コピーをコピーすることはできません。"), MessageBoxes::Icon::None);
        return {};
    }
    if (!GenbaFolderOps::HoldsName(folder, name))
        return name;
    for (int n = 1; n <= 10; ++n) {
        // The site name is filled in last, so a "%1" or similar inside it is not taken for a place
        // to fill.
        const QString candidate = QStringLiteral("%1(%2) %3").arg(CopyMark).arg(n).arg(name);
        if (!GenbaFolderOps::HoldsName(folder, candidate))
            return candidate;
    }
    ShowBox(this, QStringLiteral("コピーされたものが多すぎます。名前を変更して下さい。"), MessageBoxes::Icon::None);
    return {};
}

// Gives the folder and name of the one selected site in the active list, or shows the message. The
// folder is set even when the answer is false, so both values count only after true.
bool GenbaManageForm::SingleSelection(const QString& message, QString& folder, QString& name)
{
    // With no active list there is no selection either, which ends in the same message as a wrong
    // number of rows.
    QTreeWidget* list = activeList_ == 1 ? ListView1 : activeList_ == 2 ? ListView2 : nullptr;
    const QList<QTreeWidgetItem*> selected = list ? list->selectedItems() : QList<QTreeWidgetItem*>();
    folder = activeList_ == 1 ? Text1->text() : Text2->text();
    if (selected.size() != 1 || folder.isEmpty()) {
        ShowBox(this, message, MessageBoxes::Icon::None);
        return false;
    }
    name = selected.front()->text(0);
    return true;
}

// Asks first, then tries the trash, and offers deletion for good only if the trash fails. Both
// lists are read again after a deletion has been tried, since the two boxes may show the same
// folder.
void GenbaManageForm::RecycleGenba()
{
    QString folder;
    QString name;
    if (!SingleSelection(QStringLiteral("現場を１つ選択してください。"), folder, name))
        return;
    {
        WaitCursor cursor;
        if (MessageBoxes::Show(this, QStringLiteral("現場 '%1' をごみ箱に移してもよろしいですか？").arg(name),
                               MessageBoxes::Icon::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        const QString path = FileModule::AddTrailingBackslash(folder) + name;
        int32_t answer = FileModule::DeleteGenbaFolder(this, path, false, folder);
        // The second question makes sense only while the folder is still there; any other outcome
        // goes straight to the report.
        if (answer == FileModule::TrashFailed && QFileInfo(path).isDir()) {
            // No trash takes it: deleting for good is the user's call.
            const QString forGood =
                QStringLiteral("ごみ箱を使用できないため、現場 '%1' をごみ箱に移すことができません。\r"
                               "元に戻すことはできませんが、完全に削除してもよろしいですか？")
                    .arg(name);
            if (MessageBoxes::Show(this, forGood, MessageBoxes::Icon::Warning, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::No) != QMessageBox::Yes) {
                RefreshTargetList();
                RefreshSourceList();
                return;
            }
            // The result is turned into the codes of the trash attempt, so one report call serves
            // both ways of deleting.
            answer = GenbaFolderOps::DeleteSiteForGood(folder, name) ? FileModule::TrashDone : FileModule::TrashFailed;
        }
        FileModule::ReportGenbaDeletion(this, answer);
    }
    RefreshTargetList();
    RefreshSourceList();
}

// Checks the new name step by step so that each refusal has its own message, and changes the disk
// only in RenameSite.
void GenbaManageForm::RenameGenba()
{
    QString folder;
    QString oldName;
    if (!SingleSelection(QStringLiteral("現場を 1つ選択してください。"), folder, oldName))
        return;

    // The input starts with the old name. Confirmed unchanged, it reaches the HoldsName test below
    // and is refused as already existing.
    QString newName = oldName;
    if (!InputBox(this, QStringLiteral("新しい名前を入力してください。"),
                  QStringLiteral("現場 '%1'の名前の変更").arg(oldName), newName))
        return;
    if (newName.isEmpty())
        return;

    // 30 kanji make 60 bytes and pass; 31 make 62 and are refused.
    if (Cp932::ByteLength(newName) > MaxNameBytes) {
        ShowBox(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")), MessageBoxes::Icon::Warning);
        return;
    }
    // RenameSite tests this again, but its plain false could not tell the user what was wrong with
    // the name.
    if (!FileModule::IsValidFileName(newName)) {
        ShowBox(this, FileModule::InvalidNameMessage(), MessageBoxes::Icon::Warning);
        return;
    }
    // Compares with letter case, so a name differing only in case passes here; RenameSite then
    // refuses it if the file system treats both as the same name.
    if (GenbaFolderOps::HoldsName(folder, newName)) {
        ShowBox(this, QStringLiteral("すでに '%1'フォルダが存在します。").arg(newName), MessageBoxes::Icon::Warning);
        return;
    }
    {
        WaitCursor cursor;
        if (!GenbaFolderOps::RenameSite(folder, oldName, newName)) {
            ShowBox(this, CreateFailedText(), MessageBoxes::Icon::Warning);
            return;
        }
    }
    RefreshTargetList();
    RefreshSourceList();
}

// Keeps selection, arrows and activeList_ in agreement: only the list last entered can hold a
// selection, and only the arrow leading away from it is enabled.
void GenbaManageForm::ActivateList(int list)
{
    QTreeWidget* other = list == 1 ? ListView2 : ListView1;
    other->clearSelection();
    Command1->setEnabled(list == 1);
    Command7->setEnabled(list == 2);
    activeList_ = list;
}

bool GenbaManageForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus entering a list matters. When the focus moves on to a button, the active list
    // stays, and so delete and rename still know which list they are meant for.
    if (event->type() == QEvent::FocusIn) {
        if (watched == ListView1)
            ActivateList(1);
        else if (watched == ListView2)
            ActivateList(2);
    }
    // The event is passed on in either case, so the lists still receive their focus events.
    return QDialog::eventFilter(watched, event);
}

void GenbaManageForm::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus and nothing else: a
    // transfer must never start from a key pressed in a list.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Accepting the key here keeps it from QDialog, which would otherwise press the default button
    // on Enter.
    if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Accepting and rejecting a QDialog both end here, so the refresh takes place whether the dialog
// is closed by its button or by Escape.
void GenbaManageForm::done(int result)
{
    // A transfer that stopped part way refreshed nothing; the caller reads
    // GenbaList as the site-list folder now is.
    RefreshSourceList();
    QDialog::done(result);
}
