/*
 * Lets the user name a plan view or cross section and choose the items that belong to it. The
 * caller sets flg and InfoName before showing; the first show event then loads a fresh candidate
 * collection and marks the items the record already holds. Adding and deleting change just the
 * Selected marks in that collection, and the list of chosen items is rebuilt from them. OK moves
 * the companion document to a new name if needed, stores name and items in the site's record and
 * sets UnloadFlg to -1, while cancelling leaves the record alone. Closing drops the collection, so
 * each showing starts again from the stored records.
 */
#include "exchange/planview/PlanItemPropertyForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/forms/NamedButton.h"
#include "common/forms/RefusedInput.h"
#include "common/forms/TwoColumnList.h"
#include "common/forms/WaitCursor.h"
#include "exchange/planview/CrossModule.h"
#include "exchange/planview/PlaneMarkSetting.h"
#include "exchange/planview/PlaneModule.h"
#include "files/CGenbaItem.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/ItemModule.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"
#include "site/ItemModuleViews.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// A limit in bytes as MathModule::AnsiByteLength counts them, not in characters: 30 full-width
// characters of two bytes each already fill it.
constexpr int32_t MaxNameBytes = 60;
// These values are the row positions in Combo1 as FillFilter adds them for the cross-section
// family; the rows and the constants must change together.
constexpr int CrossFilterAll = 0;
constexpr int CrossFilterWater = 1;
constexpr int CrossFilterInclino = 2;

// The kinds a family's lists can show.
std::vector<int16_t> ListableKinds(PlanItemPropertyForm::Family family)
{
    // Used to size the kind column. A kind that can appear in the lists but is left out here could
    // have its name cut off, as the column width is fixed.
    if (family == PlanItemPropertyForm::Family::Cross)
        return {int16_t(KindWater), int16_t(KindInclino)};
    return {ItemModule::ListedKinds.begin(), ItemModule::ListedKinds.end()};
}

// Builds either of the two lists alike. Rows carry the item's name in column 0 and its kind name
// in column 1, and AddClick and DelClick read both texts back to find the item.
QTreeWidget* PropertyItemList(QWidget* parent, const char* name, PlanItemPropertyForm::Family family)
{
    QTreeWidget* list = FormModule::TwoColumnList(parent, name, {QStringLiteral("名前"), QStringLiteral("データ種類")},
                                                  QAbstractItemView::ExtendedSelection, QSize(250, 300));
    // The second family stands in where the first is not installed: named, it is
    // found at once instead of by a search of every font for each character.
    QFont font = list->font();
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
    list->setFont(font);
    // The kind column holds one of a few kind names: it is sized once to the
    // widest of them (with the margins a row's text gets), not measured row by
    // row after every fill, which for a site of hundreds of items cost more
    // than filling the list.
    const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    // Starting from the header's own width keeps the column caption readable even when all kind
    // names are shorter.
    int width = list->header()->sectionSizeHint(1);
    for (int16_t kind : ListableKinds(family))
        width = std::max(width, list->fontMetrics().horizontalAdvance(GenbaModule::GetKindName(kind)) + margin);
    list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    list->header()->resizeSection(1, width);
    return list;
}


} // namespace

// Builds and connects the widgets but fills no list; that waits for FormLoad. Members are
// initialised in the order the class declares them, so fraSelect has to be declared ahead of the
// widgets that take it as parent.
PlanItemPropertyForm::PlanItemPropertyForm(Family family, QWidget* parent)
    : QDialog(parent)
    , family_(family)
    , lblName0(new QLabel(QStringLiteral("名称"), this))
    , txtName(new QLineEdit(this))
    , fraSelect(new QGroupBox(family == Family::Plane ? QStringLiteral("計器・気象の選択")
                                                      : QStringLiteral("孔内水位/孔内傾斜計の選択"),
                              this))
    , Combo1(new QComboBox(fraSelect))
    , lvwSrc(PropertyItemList(fraSelect, "lvwSrc", family))
    , lvwDst(PropertyItemList(fraSelect, "lvwDst", family))
    , cmdAdd(FormModule::NamedButton(fraSelect, QStringLiteral("追加⇒"), "cmdAdd"))
    , cmdDel(FormModule::NamedButton(fraSelect, QStringLiteral("削除"), "cmdDel"))
    , cmdAddSel(FormModule::NamedButton(fraSelect, QStringLiteral("全選択"), "cmdAddSel"))
    , cmdDelSel(FormModule::NamedButton(fraSelect, QStringLiteral("全選択"), "cmdDelSel"))
    , ComOK(FormModule::NamedButton(this, QStringLiteral("OK"), "ComOK"))
    , ComCancel(FormModule::NamedButton(this, QStringLiteral("キャンセル"), "ComCancel"))
{
    setModal(true);
    lblName0->setObjectName(QStringLiteral("lblName0"));
    txtName->setObjectName(QStringLiteral("txtName"));
    fraSelect->setObjectName(QStringLiteral("fraSelect"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    lblName0->setBuddy(txtName);
    FormModule::UseEntryConvention(txtName);
    // Brings the box's focus events to eventFilter, which is where leaving the box starts the name
    // check.
    txtName->installEventFilter(this);
    cmdMove[0] = FormModule::NamedButton(fraSelect, QStringLiteral("上へ↑"), "cmdMove0");
    cmdMove[1] = FormModule::NamedButton(fraSelect, QStringLiteral("下へ↓"), "cmdMove1");

    auto* top = new QGridLayout;
    top->addWidget(lblName0, 0, 0);
    top->addWidget(txtName, 0, 1);
    // The label and the three type buttons are made for a plan view alone, so code that touches
    // optCoordType must first make sure of the family.
    if (family_ == Family::Plane) {
        lblName1 = new QLabel(QStringLiteral("座標の形式"), this);
        lblName1->setObjectName(QStringLiteral("lblName1"));
        auto* options = new QHBoxLayout;
        auto* group = new QButtonGroup(this);
        const QStringList captions = {QStringLiteral("図面座標"), QStringLiteral("緯度・経度"),
                                      QStringLiteral("平面直角(1系)")};
        for (int16_t i = 0; i < 3; ++i) {
            optCoordType[size_t(i)] = new QRadioButton(captions.at(i), this);
            optCoordType[size_t(i)]->setObjectName(QStringLiteral("optCoordType%1").arg(i));
            group->addButton(optCoordType[size_t(i)], i);
            options->addWidget(optCoordType[size_t(i)]);
            // The clicked signal comes from the user and not from setChecked, so FormLoad and
            // CoordTypeClick can set a button without starting a change of type.
            connect(optCoordType[size_t(i)], &QRadioButton::clicked, this, [this, i] { CoordTypeClick(i); });
        }
        options->addStretch(1);
        top->addWidget(lblName1, 1, 0);
        top->addLayout(options, 1, 1);
    }

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(cmdAdd);
    middle->addWidget(cmdDel);
    middle->addStretch(1);

    auto* sourceButtons = new QHBoxLayout;
    sourceButtons->addWidget(cmdAddSel);
    sourceButtons->addStretch(1);
    auto* chosenButtons = new QHBoxLayout;
    chosenButtons->addWidget(cmdDelSel);
    chosenButtons->addStretch(1);
    chosenButtons->addWidget(cmdMove[0]);
    chosenButtons->addWidget(cmdMove[1]);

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
    if (family_ == Family::Plane) {
        cmdMarkSetting = FormModule::NamedButton(this, QStringLiteral("マークの設定..."), "cmdMarkSetting");
        commands->addWidget(cmdMarkSetting);
        // The marks are the site's, not the item's: the item stays as it is.
        connect(cmdMarkSetting, &QPushButton::clicked, this, [this] { PlaneMarkSetting::EditSiteMarks(this); });
    }
    commands->addStretch(1);
    commands->addWidget(ComOK);
    commands->addWidget(ComCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraSelect, 1);
    layout->addLayout(commands);

    // The activated signal is sent when the user picks a row, not when FillFilter sets the index;
    // loading_ also holds back a refill while FormLoad is still preparing the data.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!loading_)
            SetSrcList();
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { DelClick(); });
    connect(cmdAddSel, &QPushButton::clicked, this, [this] { SelectAllRows(lvwSrc); });
    connect(cmdDelSel, &QPushButton::clicked, this, [this] { SelectAllRows(lvwDst); });
    connect(ComOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ComCancel, &QPushButton::clicked, this, [this] { reject(); });
}

PlanItemPropertyForm::~PlanItemPropertyForm() = default;

// A dialog can get further show events while it is open, for example when restored from minimised.
// loaded_ keeps those from reloading and so losing the user's choices.
void PlanItemPropertyForm::showEvent(QShowEvent* event)
{
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

// OK, Cancel and closing the window all end here. UnloadFlg and InfoName are left as they are, so
// the caller can read them after the dialog has closed.
void PlanItemPropertyForm::done(int result)
{
    QDialog::done(result);
    // Unloaded: the next showing loads again from the item records.
    items_.reset();
    loaded_ = false;
}

// The order matters: the filter box and the candidates must exist before the record's items are
// marked, and the coordinate type must be settled before SetSrcList uses it. A flg of -1 means a
// new item; otherwise InfoName names the one to edit.
void PlanItemPropertyForm::FormLoad()
{
    // Stays 0 unless OkClick reaches its end, which is how the caller tells OK from Cancel.
    UnloadFlg = 0;
    loading_ = true;
    coordType_ = 1;
    FillFilter();
    FillCandidates();
    cmdMove[0]->hide();
    cmdMove[1]->hide();

    const bool plane = family_ == Family::Plane;
    const QString prefix = plane ? QStringLiteral("平面図") : QStringLiteral("断面図");
    if (flg == -1) {
        setWindowTitle(prefix + QStringLiteral("の新規登録"));
        editIndex_ = -1;
        coordType_ = 1;
        if (plane)
            for (QRadioButton* option : optCoordType)
                option->setEnabled(true);
        InfoName.clear();
    } else {
        setWindowTitle(prefix + QStringLiteral("の設定"));
        // The index serves both the record list and the site's name list. When the name is not
        // found it is negative, nothing is marked, and OkClick adds a new item.
        editIndex_ = plane ? PlaneModule::FindPlane(InfoName) : CrossModule::FindCross(InfoName);
        if (plane) {
            // The type of an existing plan view never changes.
            for (QRadioButton* option : optCoordType)
                option->setEnabled(false);
            if (editIndex_ >= 0) {
                const PlaneItemRecord& record = PlaneItems.at(size_t(editIndex_));
                if (record.Count > 0)
                    ItemModule::SelectItemColFromList(record.Items, *items_);
                coordType_ = record.CoordType;
            }
        } else if (editIndex_ >= 0) {
            const CrossItemRecord& record = CrossItems.at(size_t(editIndex_));
            if (record.Count > 0)
                ItemModule::SelectItemColFromList(record.Items, *items_);
        }
    }
    if (plane) {
        // The type may come from a stored record, so a value outside 0 to 2 checks no button
        // instead of indexing past the array.
        if (coordType_ >= 0 && coordType_ < 3)
            optCoordType[size_t(coordType_)]->setChecked(true);
        // Replaces the caption's fixed zone with the site's own: zone 9 shows 平面直角(9系).
        optCoordType[2]->setText(QStringLiteral("平面直角(%1系)").arg(OpenGenba.JpCoordNo));
    }

    txtName->setText(InfoName);
    // The text NameLostFocus falls back to when a typed name is refused; empty for a new item.
    lastName_ = InfoName;
    SetSrcList();
    SetDstList();
    loading_ = false;
    adjustSize();
    FormModule::CenterForm(this);
}

void PlanItemPropertyForm::FillFilter()
{
    if (family_ == Family::Plane) {
        ItemModule::SetKindFilterCombo(Combo1);
        return;
    }
    // FormLoad runs again at each new showing, so without the clear the three rows would pile up.
    Combo1->clear();
    Combo1->addItems({QStringLiteral("すべてのデータ"), QStringLiteral("孔内水位"), QStringLiteral("孔内傾斜計")});
    ApiWindow::SetComboDropHeight(Combo1, -1);
    Combo1->setCurrentIndex(0);
}

// A new collection each time means no marks survive from an earlier showing. For a cross section
// water levels go in before inclinometers, and this order carries through to the chosen list and
// the stored items.
void PlanItemPropertyForm::FillCandidates()
{
    items_ = std::make_unique<CItemCol>();
    if (family_ == Family::Plane) {
        ItemModule::FillItemCol(*items_, -1);
    } else {
        for (int16_t kind : {int16_t(KindWater), int16_t(KindInclino)})
            for (const QString& name : OpenGenba.NameList[size_t(kind)])
                items_->AddNew(kind, name);
    }
    // Every candidate comes from the site's own lists, so none has gone;
    // looking each up again would read the readings of every item kept on
    // demand.
}

// Refills the candidate list from the filter and, for a plan view, the coordinate type. In the
// cross-section branch chosen items stay listed, because Selected plays no part in the filter.
void PlanItemPropertyForm::SetSrcList()
{
    WaitCursor wait;
    if (family_ == Family::Plane) {
        ItemModule::FillItemListView(Combo1, lvwSrc, coordType_);
        return;
    }
    lvwSrc->clear();
    const int filter = Combo1->currentIndex();
    QList<QTreeWidgetItem*> rows;
    // Positions in the collection run from 1 to count(), not from 0.
    for (int32_t position = 1; position <= items_->count(); ++position) {
        const std::shared_ptr<CItem> item = items_->Item(position);
        const bool shown = filter == CrossFilterAll || (filter == CrossFilterWater && item->Kind == KindWater) ||
                           (filter == CrossFilterInclino && item->Kind == KindInclino);
        if (shown)
            rows.append(ItemModule::ItemRow(item->Kind, item->name));
    }
    lvwSrc->addTopLevelItems(rows);
}

// Rebuilds the chosen list from the Selected marks, so its order is that of the collection and not
// that of the clicks: adding the third candidate and then the first shows the first on top.
void PlanItemPropertyForm::SetDstList()
{
    WaitCursor wait;
    lvwDst->clear();
    QList<QTreeWidgetItem*> rows;
    for (int32_t position = 1; position <= items_->count(); ++position) {
        const std::shared_ptr<CItem> item = items_->Item(position);
        if (item->Selected)
            rows.append(ItemModule::ItemRow(item->Kind, item->name));
    }
    lvwDst->addTopLevelItems(rows);
}

// Sets marks and leaves the source list alone. Adding an item twice sets the same mark again, so
// it cannot appear twice among the chosen.
void PlanItemPropertyForm::AddClick()
{
    for (int row = 0; row < lvwSrc->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* shown = lvwSrc->topLevelItem(row);
        if (shown->isSelected())
            items_->SelectItem(shown->text(0), shown->text(1), true);
    }
    SetDstList();
}

// Clears marks and takes no row out itself; the rows go when SetDstList rebuilds the list.
void PlanItemPropertyForm::DelClick()
{
    for (int row = lvwDst->topLevelItemCount(); row-- > 0;) {
        const QTreeWidgetItem* shown = lvwDst->topLevelItem(row);
        if (shown->isSelected())
            items_->SelectItem(shown->text(0), shown->text(1), false);
    }
    SetDstList();
}

// Highlights rows without choosing or dropping anything; that takes cmdAdd or cmdDel. Items hidden
// by the filter have no row and are not reached.
void PlanItemPropertyForm::SelectAllRows(QTreeWidget* list)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        list->topLevelItem(row)->setSelected(true);
    list->setFocus();
}

// By the time this runs the clicked button is already checked while coordType_ still holds the
// former type. That lets a click on the current type be ignored and a refused change be undone.
void PlanItemPropertyForm::CoordTypeClick(int16_t index)
{
    if (index == coordType_)
        return;
    if (lvwDst->topLevelItemCount() > 0) {
        const QMessageBox::StandardButton answer = MessageBoxes::Show(
            this, QStringLiteral("座標の形式が変更されました。選択一覧はクリアされます。\rよろしいですか？"),
            MessageBoxes::Icon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            // Puts the former button back: with type 1 in force, clicking type 2 and answering No
            // checks button 1 again and keeps every chosen item.
            optCoordType[size_t(coordType_)]->setChecked(true);
            return;
        }
    }
    // Has to be set before SetSrcList, which passes it on when filling the source list for the new
    // type.
    coordType_ = index;
    for (int32_t position = 1; position <= items_->count(); ++position)
        items_->Item(position)->Selected = false;
    SetSrcList();
    SetDstList();
}

// Watches the name box without consuming anything: the events still go on to the box. While the
// dialog is not visible a loss of focus starts no check, so no warning comes up for a closed
// window.
bool PlanItemPropertyForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtName) {
        if (event->type() == QEvent::FocusIn) {
            if (FormModule::FocusMoved(*event))
                FormModule::SelectAllOnFocus(txtName);
        }
        else if (event->type() == QEvent::FocusOut && isVisible()) {
            // Another window or a drop-down taking over is no leaving of the box.
            if (FormModule::FocusMoved(*event))
                NameLostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// editIndex_ goes along so the item being edited can be told from the others; it is -1 for a new
// item.
bool PlanItemPropertyForm::IsNameUsed(const QString& name) const
{
    return family_ == Family::Plane ? PlaneModule::IsPlaneNameUsed(name, editIndex_)
                                    : CrossModule::IsCrossNameUsed(name, editIndex_);
}

// Tidies the text and puts it back before testing, so the user sees exactly what was judged. The
// tests stop at the first failure, so a name that is both too long and already used brings one
// message.
void PlanItemPropertyForm::NameLostFocus()
{
    QString text = txtName->text().trimmed();
    FileModule::RemoveCrLf(text);
    txtName->setText(text);

    // Taken before the checks: the check of a used name warns from inside.
    const RefusedInput input;
    // Starts as refused so that each failing branch has only to warn; the last branch alone
    // accepts.
    bool refused = true;
    if (MathModule::AnsiByteLength(text) > MaxNameBytes)
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")),
                           MessageBoxes::Icon::Warning);
    else if (!FileModule::IsValidFileName(text))
        MessageBoxes::Show(this, FileModule::InvalidNameMessage(), MessageBoxes::Icon::Warning);
    else if (IsNameUsed(text))
        ; // the check has warned
    else
        refused = false;

    if (!refused) {
        lastName_ = text;
        return;
    }
    input.Stop();
    // Goes back to the last accepted text, not the stored name: with A stored, B accepted and then
    // a refused C, the box shows B.
    txtName->setText(lastName_);
    txtName->setFocus();
}

// Tests only for an empty name, as the other rules are applied by NameLostFocus when the box loses
// the focus. Every early return comes before InfoName and the record are touched, so the user can
// correct the name and try again.
void PlanItemPropertyForm::OkClick()
{
    if (txtName->text().isEmpty()) {
        MessageBoxes::Show(this, QStringLiteral("名称が入力されていません。"), MessageBoxes::Icon::Warning);
        FormModule::EnterAnew(*txtName);
        return;
    }
    const QString typed = txtName->text();
    const bool plane = family_ == Family::Plane;
    QStringList& names = OpenGenba.NameList[size_t(plane ? KindPlane : KindCross)];
    // The document moves first: when it cannot, the item keeps its old name
    // and the dialog stays open for another one.
    if (flg != -1 && editIndex_ >= 0 && names.at(editIndex_) != typed) {
        const QString refusal = FileModule::RenameItemFile(names.at(editIndex_), typed,
                                                           plane ? QStringLiteral(".hei") : QStringLiteral(".dan"));
        if (!refusal.isEmpty()) {
            MessageBoxes::Show(this, refusal, MessageBoxes::Icon::Warning);
            FormModule::EnterAnew(*txtName);
            return;
        }
    }
    InfoName = typed;
    if (editIndex_ < 0) {
        // The add call must leave an entry at the returned index in both the record list and
        // `names`, since both are indexed with it below.
        editIndex_ = plane ? PlaneModule::AddPlane(InfoName) : CrossModule::AddCross(InfoName);
        if (plane)
            PlaneItems.at(size_t(editIndex_)).CoordType = coordType_;
    }
    // Copied now because the entry is overwritten further down, and the pending-deletion record
    // needs the old name beside the new one.
    const QString oldName = names.at(editIndex_);
    PendingDeletions::Current().EnterRenameItem(plane ? KindPlane : KindCross, oldName, InfoName);

    std::vector<ItemRef> refs;
    const int32_t count = ItemModule::GetSelectedItems(*items_, refs);
    // Cuts the list to the number reported, so Items and Count agree in the stored record.
    refs.resize(size_t(count));
    // Generic because the plan view and cross section records are different types that share these
    // three members.
    const auto store = [&](auto& record) {
        record.Name = InfoName;
        record.Items = refs;
        record.Count = count;
    };
    if (plane) {
        store(PlaneItems.at(size_t(editIndex_)));
        // Marked after the new values are in, and on every OK, even when nothing was changed.
        PlaneModule::MarkPlaneModified(PlaneItems.at(size_t(editIndex_)));
    } else {
        store(CrossItems.at(size_t(editIndex_)));
        CrossModule::MarkCrossModified(CrossItems.at(size_t(editIndex_)));
    }
    // The name stands both in the record and in the site's name list, and the two must stay equal
    // because items are looked up by it.
    names[editIndex_] = InfoName;
    // Set before accept(), which closes the dialog and lets a waiting caller go on to read it.
    UnloadFlg = -1;
    accept();
}
