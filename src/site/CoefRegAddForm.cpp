/*
 * Adds a correction coefficient with its maker and instrument type to the list chosen by `TabNum`,
 * or changes the entry at `EntryIndex` when `flg` is set. These members must be set before the
 * dialog is shown, because showEvent fills the boxes from them. The leave checks turn each
 * accepted text into a working value, `coef_`, `maker_` or `type_`, and put the last accepted one
 * back when they refuse. OK stores the working values, not the texts of the boxes, and `ret` tells
 * whether an entry was stored.
 */
#include "site/CoefRegAddForm.h"

#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/FixedPitchFont.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "site/CoefRegListForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Shared by the check and the formatting, so that a coefficient rewritten by FormatEntryCoef keeps
// to the number of decimals LeaveCoef accepts.
constexpr int16_t CoefEntryDecimals = 4;

} // namespace

CoefRegAddForm::CoefRegAddForm(QWidget* parent)
    : QDialog(parent)
    , Label2(new QLabel(this))
    , Text1(new QLineEdit(this))
    , Text2(new QLineEdit(this))
    , Text3(new QLineEdit(this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , checks_(new FieldLeaveChecks(this))
{
    setWindowTitle(QStringLiteral("補正係数の追加"));
    setModal(true);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text3->setObjectName(QStringLiteral("Text3"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));

    const QFont font = FormModule::FixedPitchFont();
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setFont(font);
    const QFontMetrics metrics(font);
    // Room for "-   999.9999" and for 30 half-width characters.
    Text1->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("-   999.9999")) + 16);
    // The limit is in CP932 bytes, where a half-width character takes one and a full-width
    // character two. In a fixed-pitch font the width of 30 letters thus also holds 15 full-width
    // characters.
    const int textWidth = metrics.horizontalAdvance(QString(TextBytes, QLatin1Char('M'))) + 16;
    Text2->setMinimumWidth(textWidth);
    Text3->setMinimumWidth(textWidth);

    auto* fields = new QGridLayout;
    auto addRow = [fields, this](int row, const char* label, QWidget* value) {
        fields->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        fields->addWidget(value, row, 1, Qt::AlignLeft);
    };
    addRow(0, "計器の種類", Label2);
    addRow(1, "補正係数", Text1);
    addRow(2, "メーカー名", Text2);
    addRow(3, "計器タイプ", Text3);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, ComOK);
    setTabOrder(ComOK, ComCancel);
    for (QLineEdit* box : {Text1, Text2, Text3})
        FormModule::UseEntryConvention(box);
    // Enter goes through the entry convention, never to a default button.
    for (QPushButton* b : {ComOK, ComCancel})
        b->setAutoDefault(false);
    checks_->Add(Text1, [this] { return LeaveCoef(); });
    checks_->Add(Text2, [this] { return LeaveText(Text2, maker_); });
    checks_->Add(Text3, [this] { return LeaveText(Text3, type_); });
    // Names the cancel button as exempt, so that leaving a box with a bad text to cancel does not
    // bring up its message.
    checks_->SetNoCheckTarget(ComCancel);

    connect(ComOK, &QPushButton::clicked, this, &CoefRegAddForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &CoefRegAddForm::reject);
}

// The limits, the integer digits and the range text of a list belong together: the text is what
// the user reads after a refusal, so a changed limit needs a changed text. The lower limit of
// 0.0001 rules out zero and negative coefficients, except in the CoefListOther list, whose range
// runs through zero.
CoefRegAddForm::CoefInputRule CoefRegAddForm::InputRule(int listNo)
{
    switch (listNo) {
    case CoefRegModule::CoefListTilt:
        return {0.0001, 9.9999, 1, QStringLiteral("0.0001～9.9999")};
    case CoefRegModule::CoefListOther:
        return {-999.9999, 999.9999, 3, QStringLiteral("-999.9999～999.9999")};
    default:
        return {0.0001, 999.9999, 3, QStringLiteral("0.0001～999.9999")};
    }
}

QString CoefRegAddForm::FormatEntryCoef(int listNo, double coef)
{
    // Follows the integer digits of InputRule, one for the tilt list and three for the others, so
    // the two must change together.
    const int16_t minusColumn = listNo == CoefRegModule::CoefListTilt ? 1 : 3;
    return TypeModule::FormatNumberOrBlank(coef, MissingValue, minusColumn, 6, CoefEntryDecimals);
}

void CoefRegAddForm::showEvent(QShowEvent* event)
{
    // Only a show made by the program starts a new entry. When the window system shows the dialog
    // again, as after minimising, the typed texts stay.
    if (!event->spontaneous()) {
        ret = false;
        SetupFields();
        Text1->setFocus();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void CoefRegAddForm::SetupFields()
{
    const CoefRegModule::CoefRegList* list = CoefRegModule::CoefList(TabNum);
    // A change also needs a list and an index inside it; otherwise the boxes come up empty, as for
    // an addition.
    const bool change = flg && list && EntryIndex >= 0 && EntryIndex < list->Count();
    if (change) {
        setWindowTitle(QStringLiteral("補正係数の変更"));
        const CoefRegModule::CoefRegEntry& entry = list->Entries[size_t(EntryIndex)];
        // The texts of the list grid's row.
        Text1->setText(CoefRegListForm::FormatGridCoef(TabNum, entry.Coef));
        Text2->setText(entry.Maker);
        Text3->setText(entry.InstrType);
        // Read back from the box rather than taken from the entry, so that the working value is
        // the number the user sees. If the grid's format drops digits, OK stores the shown ones.
        coef_ = TypeModule::TextToDoubleOr(Text1->text(), MissingValue);
    } else {
        setWindowTitle(QStringLiteral("補正係数の追加"));
        Text1->clear();
        Text2->clear();
        Text3->clear();
        coef_ = MissingValue;
    }
    // Taken after both branches, these are the texts LeaveText puts back until the user enters
    // acceptable ones.
    maker_ = Text2->text();
    type_ = Text3->text();
    Label2->setText(CoefRegModule::CoefListName(TabNum));
}

// `coef_` changes only on a valid text, which is then rewritten in the entry format. After a
// refusal the box returns to the last accepted coefficient, or to blank if there is none. In the
// tilt list 12.5 is refused, as it lies above 9.9999.
bool CoefRegAddForm::LeaveCoef()
{
    const CoefInputRule rule = InputRule(TabNum);
    const int16_t result =
        TypeModule::CheckNumericText(Text1->text(), rule.minimum, rule.maximum, rule.intDigits, CoefEntryDecimals);
    if (result == CheckValid) {
        coef_ = TypeModule::TextToDoubleOr(Text1->text(), MissingValue);
        Text1->setText(FormatEntryCoef(TabNum, coef_));
        return true;
    }
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(result, rule.rangeText), MessageBoxes::Icon::Warning);
    Text1->setText(FormatEntryCoef(TabNum, coef_));
    return false;
}

// `working` is the member that belongs to `box`, and it changes only when the text fits. Sixteen
// full-width characters make 32 bytes and are refused, although they are fewer than 30 characters.
bool CoefRegAddForm::LeaveText(QLineEdit* box, QString& working)
{
    if (Cp932::ByteLength(box->text()) <= TextBytes) {
        working = box->text();
        return true;
    }
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角30文字")),
                       MessageBoxes::Icon::Warning);
    box->setText(working);
    return false;
}

// Catches an OK with no coefficient accepted so far, as in a new entry where only the maker was
// typed. The user is then sent back to Text1.
bool CoefRegAddForm::CheckCoefInput()
{
    if (coef_ != MissingValue)
        return true;
    MessageBoxes::Show(this, QStringLiteral("補正係数が入力されていません。"), MessageBoxes::Icon::Warning);
    FormModule::EnterAnew(*Text1);
    return false;
}

// A change replaces the entry in place and keeps its position, while an addition goes to the end.
// False means that the list is untouched, because the index lies outside it or it already holds
// MaxCoefEntries.
bool CoefRegAddForm::StoreEntry(CoefRegModule::CoefRegList& list)
{
    const CoefRegModule::CoefRegEntry entry{coef_, maker_, type_};
    if (flg) {
        if (EntryIndex < 0 || EntryIndex >= list.Count())
            return false;
        list.Entries[size_t(EntryIndex)] = entry;
        return true;
    }
    if (list.Count() >= CoefRegModule::MaxCoefEntries)
        return false;
    list.Entries.push_back(entry);
    return true;
}

void CoefRegAddForm::ComOKClick()
{
    // The focused box may hold a text that has not been through its leave check, so it is checked
    // first. Only then is `coef_` up to date for CheckCoefInput. A failure in either keeps the
    // dialog open.
    if (!checks_->CheckFocusedBox() || !CheckCoefInput())
        return;
    CoefRegModule::CoefRegList* list = CoefRegModule::CoefList(TabNum);
    // The dialog closes as accepted even when nothing was stored, so a caller has to look at `ret`
    // and not at the dialog's result.
    ret = list && StoreEntry(*list);
    accept();
}

// Qt also comes here for the Escape key and the close box, so each way of cancelling leaves `ret`
// false.
void CoefRegAddForm::reject()
{
    ret = false;
    QDialog::reject();
}
