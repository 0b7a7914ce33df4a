/*
 * Lists the recent folders and lets the user choose, delete or change one. The rows mirror list_
 * in the same order, so both edits change list_ first, save it and then rebuild the rows through
 * FillList. Rows count from 0 and list_ from 1, which is why the handlers add one. OK stores the
 * chosen text in the dialog, and ShowForm passes it on after the modal loop.
 */
#include "site/frmRecentFile.h"

#include "common/FormModule.h"
#include "files/CGenbaFolderList.h"
#include "platform/MessageBoxes.h"
#include "site/InputBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

frmRecentFile::frmRecentFile(CGenbaFolderList& list, QWidget* parent)
    : QDialog(parent)
    , list_(list)
    , Label1(new QLabel(QStringLiteral("最近使った現場フォルダ　（過去10つまでを対象）"), this))
    , ListView1(new QTreeWidget(this))
    , cmdchange(new QPushButton(QStringLiteral("現場フォルダの変更"), this))
    , CmdRegDelete(new QPushButton(QStringLiteral("削除"), this))
    , OKButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("最近使った現場フォルダを開く"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListView1->setObjectName(QStringLiteral("ListView1"));
    cmdchange->setObjectName(QStringLiteral("cmdchange"));
    CmdRegDelete->setObjectName(QStringLiteral("CmdRegDelete"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    Label1->setBuddy(ListView1);
    ListView1->setColumnCount(1);
    ListView1->setHeaderLabels({QStringLiteral("現場フォルダ")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setMinimumSize(460, 220);
    OKButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdchange);
    buttons->addWidget(CmdRegDelete);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    setTabOrder(ListView1, cmdchange);
    setTabOrder(cmdchange, CmdRegDelete);
    setTabOrder(CmdRegDelete, OKButton);
    setTabOrder(OKButton, CancelButton);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { OKButtonClick(); });
    // Escape and the close box do not come through here, but chosen_ is still false then, since
    // OKButtonClick sets it only just before accept.
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        chosen_ = false;
        reject();
    });
    connect(CmdRegDelete, &QPushButton::clicked, this, [this] { CmdRegDeleteClick(); });
    connect(cmdchange, &QPushButton::clicked, this, [this] { cmdchangeClick(); });

    FillList(0);
    adjustSize();
    FormModule::CenterForm(this);
}

bool frmRecentFile::ShowForm(QWidget* owner, QString& folder)
{
    frmRecentFile form(CGenbaFolderList::Instance(), owner);
    form.exec();
    if (!form.Chosen())
        return false;
    folder = form.ChosenFolder();
    return true;
}

void frmRecentFile::FillList(int selectRow)
{
    // Deletes the row items, so no item pointer may be kept across a refill; callers pass a row
    // number instead.
    ListView1->clear();
    // Constructing an item with the tree as its parent appends it and gives the tree ownership.
    for (int32_t index = 1; index <= list_.count(); ++index)
        new QTreeWidgetItem(ListView1, {list_.Folder(index)});
    // After a deletion the same row number selects the entry that moved up. Deleting row 4 of five
    // leaves four rows, and min(4, 3) selects the new last one. An empty list is skipped, as the
    // limit would be -1.
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(std::min(selectRow, ListView1->topLevelItemCount() - 1)));
    // Comes last because it counts the rows just added.
    EnableChoice();
}

int frmRecentFile::SelectedRow() const
{
    QTreeWidgetItem* row = ListView1->currentItem();
    // -1 stands for no current row; the three button handlers return on it before touching the
    // list.
    return row ? ListView1->indexOfTopLevelItem(row) : -1;
}

void frmRecentFile::EnableChoice()
{
    const bool any = ListView1->topLevelItemCount() > 0;
    CmdRegDelete->setEnabled(any);
    OKButton->setEnabled(any);
}

void frmRecentFile::SaveList()
{
    // The rows show the list as changed; the user must know it was not kept.
    if (!list_.Save())
        MessageBoxes::Show(this, QStringLiteral("最近使った現場フォルダの一覧を保存できませんでした。"),
                           MessageBoxes::Icon::Warning);
}

void frmRecentFile::OKButtonClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Copies the text out, because the rows go away with the dialog while ShowForm still reads the
    // choice after exec.
    chosenFolder_ = ListView1->topLevelItem(row)->text(0);
    chosen_ = true;
    accept();
}

void frmRecentFile::CmdRegDeleteClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (MessageBoxes::Show(this, QStringLiteral("最近使った現場フォルダから削除します。よろしいですか？"),
                           MessageBoxes::Icon::Information, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Row 0 is entry 1. The removal must precede both the save and the refill, which work from
    // list_.
    list_.RemoveAt(row + 1);
    SaveList();
    FillList(row);
}

void frmRecentFile::cmdchangeClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Starts as the row's present folder; a cancelled or empty answer leaves the list and its file
    // alone.
    QString answer = ListView1->topLevelItem(row)->text(0);
    if (!InputBox(this, QStringLiteral("現場フォルダの場所を入力してください。"),
                  QStringLiteral("現場フォルダの場所を変更"), answer) ||
        answer.isEmpty())
        return;
    list_.ReplaceAt(row + 1, answer);
    SaveList();
    FillList(0);
    // Finds the changed entry by its text, so the selection does not rely on the position it has
    // in list_ after ReplaceAt. value(0) gives a null pointer when nothing matches, where indexing
    // an empty result would be invalid.
    ListView1->setCurrentItem(ListView1->findItems(answer, Qt::MatchExactly).value(0));
}
