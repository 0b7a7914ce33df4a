/*
 * Lets the user build an ordered item list on a private copy, work_, so that the caller's list
 * stays untouched until OK. SetData only notes what to edit; the first show event runs FormLoad,
 * which makes the copy and fills both list views. Adding, deleting and moving change work_ first
 * and then redraw the chosen list from it, so row r of lvwDst stands for position r + 1 of work_.
 * Closing drops the copy, and the next showing begins again from the caller's list.
 */
#include "site/SelectItemForm.h"

#include "common/forms/TwoColumnList.h"
#include "common/forms/NamedButton.h"
#include "common/FormModule.h"
#include "common/forms/WaitCursor.h"
#include "platform/MessageBoxes.h"
#include "site/ItemIcons.h"
#include "site/ItemModuleViews.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The column order matters: AddClick reads the name from column 0 and the kind from column 1, and
// SetDstList writes its rows in the same order.
QTreeWidget* ItemList(QWidget* parent, const char* name)
{
    return FormModule::TwoColumnList(parent, name, {QStringLiteral("名前"), QStringLiteral("データ種類")},
                                     QAbstractItemView::ExtendedSelection, QSize(250, 300));
}

} // namespace

// Members are initialised in the order the class declares them, so fraSelect has to stay declared
// before the boxes, lists and buttons that take it as their parent.
SelectItemForm::SelectItemForm(QWidget* parent)
    : QDialog(parent)
    , lblName(new QLabel(QStringLiteral("名称："), this))
    , txtName(new QLineEdit(this))
    , fraSelect(new QGroupBox(QStringLiteral("計器・気象の選択"), this))
    , Combo1(new QComboBox(fraSelect))
    , lvwSrc(ItemList(fraSelect, "lvwSrc"))
    , lvwDst(ItemList(fraSelect, "lvwDst"))
    , cmdAdd(FormModule::NamedButton(fraSelect, QStringLiteral("追加⇒"), "cmdAdd"))
    , cmdDel(FormModule::NamedButton(fraSelect, QStringLiteral("削除"), "cmdDel"))
    , cmdAddSel(FormModule::NamedButton(fraSelect, QStringLiteral("全選択"), "cmdAddSel"))
    , cmdDelSel(FormModule::NamedButton(fraSelect, QStringLiteral("全選択"), "cmdDelSel"))
    , cmdMoveUp(FormModule::NamedButton(fraSelect, QStringLiteral("↑上へ"), "cmdMove0"))
    , cmdMoveDown(FormModule::NamedButton(fraSelect, QStringLiteral("↓下へ"), "cmdMove1"))
    , ComOK(FormModule::NamedButton(this, QStringLiteral("OK"), "ComOK"))
    , ComCancel(FormModule::NamedButton(this, QStringLiteral("キャンセル"), "ComCancel"))
{
    setModal(true);
    lblName->setObjectName(QStringLiteral("lblName"));
    txtName->setObjectName(QStringLiteral("txtName"));
    fraSelect->setObjectName(QStringLiteral("fraSelect"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    lblName->setBuddy(txtName);
    FormModule::UseEntryConvention(txtName);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(lblName);
    nameRow->addWidget(txtName, 1);

    auto* sourceButtons = new QHBoxLayout;
    sourceButtons->addWidget(cmdAddSel);
    sourceButtons->addStretch(1);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(cmdAdd);
    middle->addWidget(cmdDel);
    middle->addStretch(1);

    auto* chosenButtons = new QHBoxLayout;
    chosenButtons->addWidget(cmdDelSel);
    chosenButtons->addStretch(1);
    chosenButtons->addWidget(cmdMoveUp);
    chosenButtons->addWidget(cmdMoveDown);

    // The two lists side by side, their tops level, the filter over the site's items.
    auto* frame = new QGridLayout(fraSelect);
    frame->addWidget(Combo1, 0, 0);
    frame->addWidget(lvwSrc, 1, 0);
    frame->addLayout(middle, 1, 1);
    frame->addWidget(lvwDst, 1, 2);
    frame->addLayout(sourceButtons, 2, 0);
    frame->addLayout(chosenButtons, 2, 2);
    frame->setRowStretch(1, 1);
    frame->setColumnStretch(0, 1);
    frame->setColumnStretch(2, 1);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(ComOK);
    commands->addWidget(ComCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(fraSelect, 1);
    layout->addLayout(commands);

    setTabOrder(txtName, Combo1);
    setTabOrder(Combo1, lvwSrc);
    setTabOrder(lvwSrc, cmdAddSel);
    setTabOrder(cmdAddSel, cmdAdd);
    setTabOrder(cmdAdd, cmdDel);
    setTabOrder(cmdDel, lvwDst);
    setTabOrder(lvwDst, cmdDelSel);
    setTabOrder(cmdDelSel, cmdMoveUp);
    setTabOrder(cmdMoveUp, cmdMoveDown);
    setTabOrder(cmdMoveDown, ComOK);
    setTabOrder(ComOK, ComCancel);

    // The activated signal comes from a choice by the user, not from code that fills the box or
    // sets its index; FormLoad therefore calls SetSrcList itself.
    connect(Combo1, &QComboBox::activated, this, [this] { SetSrcList(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { DelClick(); });
    connect(cmdAddSel, &QPushButton::clicked, this, [this] { SelectAllRows(lvwSrc); });
    connect(cmdDelSel, &QPushButton::clicked, this, [this] { SelectAllRows(lvwDst); });
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { MoveClick(-1); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { MoveClick(+1); });
    connect(ComOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ComCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

SelectItemForm::~SelectItemForm() = default;

// Keeps the address of `list`, not its contents: the contents are copied when the dialog is shown
// and overwritten on OK.
void SelectItemForm::SetData(const QString& caption, CItemCol& list, bool inputName)
{
    caption_ = caption;
    callerList_ = &list;
    inputName_ = inputName;
}

void SelectItemForm::showEvent(QShowEvent* event)
{
    // A dialog can receive further show events while open, for example when it is restored;
    // loading again then would throw away the user's edits in work_.
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

// The copy must exist before SetDstList, which reads work_ without testing it. The size is
// adjusted after the name row is shown or hidden, and the centring uses that final size.
void SelectItemForm::FormLoad()
{
    work_ = std::make_unique<CItemCol>();
    if (callerList_)
        work_->Copy(*callerList_);
    work_->GetExistDataCol();

    lblName->setVisible(inputName_);
    txtName->setVisible(inputName_);
    if (inputName_)
        txtName->setText(InfoName);

    ItemModule::SetKindFilterCombo(Combo1);
    SetSrcList();
    SetDstList();
    setWindowTitle(caption_);
    adjustSize();
    FormModule::CenterForm(this);
}

// Accepting and rejecting both end here. OkClick has to copy work_ to the caller before it calls
// accept, because the copy is gone once this returns.
void SelectItemForm::done(int result)
{
    QDialog::done(result);
    // Unloaded: the next showing starts again from the caller's list.
    work_.reset();
    loaded_ = false;
}

void SelectItemForm::SetSrcList()
{
    WaitCursor wait;
    ItemModule::FillItemListView(Combo1, lvwSrc, -1);
}

// Rebuilds the whole view from work_, whose positions count from 1. The rows are new, so the
// earlier selection is lost.
void SelectItemForm::SetDstList()
{
    WaitCursor wait;
    lvwDst->clear();
    for (int32_t position = 1; position <= work_->count(); ++position) {
        const std::shared_ptr<CItem> item = work_->Item(position);
        auto* row = new QTreeWidgetItem(lvwDst, {item->name, item->KindName()});
        row->setIcon(0, ItemIcons::Icon(item->IconNo()));
    }
}

void SelectItemForm::AddClick()
{
    for (int row = 0; row < lvwSrc->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* shown = lvwSrc->topLevelItem(row);
        if (!shown->isSelected())
            continue;
        // The source row holds only texts, so a new item is made from the shown name and kind
        // name.
        auto item = std::make_shared<CItem>();
        item->name = shown->text(0);
        item->SetKindName(shown->text(1));
        work_->Add(std::move(item));
    }
    SetDstList();
}

// Runs from the last row to the first so that a removal does not shift the rows still to be
// tested. With rows 1 and 3 selected, positions 4 and then 2 are removed; going upwards, the
// second removal would hit the wrong item.
void SelectItemForm::DelClick()
{
    for (int row = lvwDst->topLevelItemCount(); row-- > 0;)
        if (lvwDst->topLevelItem(row)->isSelected())
            work_->Remove(row + 1);
    SetDstList();
}

// Moves one item per click, the topmost selected one; `first` is its position counted from 1, and
// 0 means that nothing is selected.
void SelectItemForm::MoveClick(int direction)
{
    int32_t first = 0;
    for (int row = 0; row < lvwDst->topLevelItemCount() && first == 0; ++row)
        if (lvwDst->topLevelItem(row)->isSelected())
            first = row + 1;
    if (first > 0) {
        // The first item cannot go up nor the last one down. Returning here skips the rebuild, so
        // the selection stays.
        if ((direction < 0 && first == 1) || (direction > 0 && first == work_->count()))
            return;
        work_->Move(first, direction);
    }
    SetDstList();
}

void SelectItemForm::SelectAllRows(QTreeWidget* list)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        list->topLevelItem(row)->setSelected(true);
    list->setFocus();
}

// A missing name keeps the dialog open with nothing stored. Otherwise the name and the list are
// handed over before accept, which discards work_.
void SelectItemForm::OkClick()
{
    if (inputName_ && txtName->text().isEmpty()) {
        MessageBoxes::Show(this, QStringLiteral("名称が入力されていません。"), MessageBoxes::Icon::Warning);
        if (txtName->isEnabled())
            FormModule::EnterAnew(*txtName);
        return;
    }
    if (inputName_)
        InfoName = txtName->text();
    if (callerList_)
        callerList_->Copy(*work_);
    ExitOK = true;
    accept();
}

void SelectItemForm::CancelClick()
{
    ExitOK = false;
    reject();
}
