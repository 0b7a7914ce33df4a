#include "document/templates/TempWizardForm.h"

#include "common/ErrorMessages.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/CDrawInfo.h"
#include "document/CurrentGraphName.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

// The name becomes the sheet's file name; this many bytes in the code page.
constexpr qsizetype NameBytes = 60;
const QString NameRangeText = QStringLiteral("半角60文字");

const QString PaperRange = QStringLiteral("0.0～3000.0");
const QString MarginRange = QStringLiteral("0.0～999.9");
const QString TitleRange = QStringLiteral("20.0～3000.0");

} // namespace

void TempWizardForm::SetUpInputFields()
{
    // The working objects are handed in after construction: every access goes
    // through the members at the time of the call.
    const auto P = [this]() -> CPaperInfo& { return *PaperInfo; };
    const auto G = [this]() -> CGraphInfo& { return *GraphInfo; };
    lengthFields_ = {
        {txtPapWidth, 0.0, 3000.0, 4, PaperRange, [P] { return P().Length_X(); }, [P](double v) { P().SetLength_X(v); }, false},
        {txtPapHeight, 0.0, 3000.0, 4, PaperRange, [P] { return P().Length_Y(); }, [P](double v) { P().SetLength_Y(v); }, true},
        {Text11, 0.0, 999.9, 3, MarginRange, [P] { return P().UpperSpace; }, [P](double v) { P().UpperSpace = v; }, true},
        {Text12, 0.0, 999.9, 3, MarginRange, [P] { return P().LowerSpace; }, [P](double v) { P().LowerSpace = v; }, true},
        {Text13, 0.0, 999.9, 3, MarginRange, [P] { return P().LeftSpace; }, [P](double v) { P().LeftSpace = v; }, false},
        {Text14, 0.0, 999.9, 3, MarginRange, [P] { return P().RightSpace; }, [P](double v) { P().RightSpace = v; }, false},
        {txtHogOrgX, 0.0, 3000.0, 4, PaperRange, [P] { return P().GridOrgX; }, [P](double v) { P().GridOrgX = v; }, false},
        {txtHogOrgY, 0.0, 3000.0, 4, PaperRange, [P] { return P().GridOrgY; }, [P](double v) { P().GridOrgY = v; }, false},
        {txtHogWidth, 0.0, 3000.0, 4, PaperRange, [P] { return P().GridWidth; }, [P](double v) { P().GridWidth = v; }, false},
        {txtHogHeight, 0.0, 3000.0, 4, PaperRange, [P] { return P().GridHeight; }, [P](double v) { P().GridHeight = v; }, false},
        {Text1, 0.0, 3000.0, 4, PaperRange, [G] { return G().WidthTotal(); }, [G](double v) { G().SetWidthTotal(v); }, false},
        {Text3, 20.0, 3000.0, 4, TitleRange, [G] { return G().WidthTitle(); }, [G](double v) { G().SetWidthTitle(v); }, false},
        {Text4, 0.0, 3000.0, 4, PaperRange, [G] { return G().WidthLegend(); }, [G](double v) { G().SetWidthLegend(v); }, false},
        {Text5, 0.0, 3000.0, 4, PaperRange, [G] { return G().OrgX; }, [G](double v) { G().OrgX = v; }, false},
        {Text6, 0.0, 3000.0, 4, PaperRange, [G] { return G().OrgY; }, [G](double v) { G().OrgY = v; }, false},
    };

    leaveChecks_ = new FieldLeaveChecks(this);
    // Cancel drops every entry anyway.
    leaveChecks_->SetNoCheckTarget(Command4);
    for (size_t i = 0; i < lengthFields_.size(); ++i) {
        FormModule::UseEntryConvention(lengthFields_[i].box);
        leaveChecks_->Add(lengthFields_[i].box, [this, i] { return LengthBoxLostFocus(lengthFields_[i]); });
    }
    FormModule::UseEntryConvention(Text15);
    leaveChecks_->Add(Text15, [this] { return NameBoxLostFocus(); });
    for (QLineEdit* box : {TextStartDate, TextStartTime, TextEndDate, TextEndTime}) {
        if (!box)
            continue;
        FormModule::UseEntryConvention(box);
        leaveChecks_->Add(box, [this, box] { return PeriodBoxLostFocus(box); });
    }
    SetTabOrder();
}

void TempWizardForm::SetTabOrder()
{
    // As the controls stand on screen: the tabs, each page top to bottom and
    // left to right, then the buttons at the bottom from left to right.
    const QList<QWidget*> order = {
        TabStrip1->tabBar(),
        vaSpread1, CommandItemAdd, Command8, CommandItemChange, Command10, Command11,
        Text15, TextStartDate, CommandStartCalendar, TextStartTime, TextEndDate, CommandEndCalendar, TextEndTime,
        ButtonAutoFinish, CheckAutoFinish,
        cmbPapSize, txtPapWidth, txtPapHeight, optOrientation1, optOrientation2, Text11, Text12, Text13, Text14,
        Check1, Check2, Check3, Check4, Check5, ExCombo2, txtHogOrgX, txtHogOrgY, txtHogWidth, txtHogHeight,
        Text1, Text3, Text4, Text5, Text6, Command1,
        Command2, ComHelp, Command4, Command3,
    };
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        // The frames of the figure rows and the period may not hold every control yet.
        if (!control)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QString TempWizardForm::LengthText(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 3, 4, 1);
}

void TempWizardForm::ShowLength(QLineEdit* box)
{
    for (const LengthField& field : lengthFields_) {
        if (field.box == box)
            box->setText(LengthText(field.get()));
    }
}

void TempWizardForm::NoteRefusal()
{
    entryJustRefused_ = true;
    // Until the event that moved the focus has been handled: a click on a
    // button that took the focus from the box does not carry on.
    QTimer::singleShot(0, this, [this] { entryJustRefused_ = false; });
}

bool TempWizardForm::LengthBoxLostFocus(const LengthField& field)
{
    const QString text = field.box->text();
    const int16_t result = TypeModule::CheckNumericText(text, field.minimum, field.maximum, field.intDigits, 1);
    if (result != CheckValid || text.trimmed().isEmpty()) {
        NoteRefusal();
        SelectTab(1);
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(result, field.rangeText),
                           MessageBoxes::Icon::Warning);
        ShowLength(field.box);
        return false;
    }
    field.set(TypeModule::TextToDoubleOr(text, MissingValue));
    ShowLength(field.box);
    if (field.refreshesUsableHeight)
        Drawhight();
    return true;
}

QString TempWizardForm::NameRuleRefusal(const QString& name)
{
    if (Cp932::ByteLength(name) > NameBytes)
        return TypeModule::GetInputRangeMessage(CheckOutOfRange, NameRangeText);
    if (!CDrawInfo::IsValidCaption(name))
        return ErrorMessages::InvalidFileNameText();
    return {};
}

bool TempWizardForm::NameBoxLostFocus()
{
    QString name = Text15->text();
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    Text15->setText(name);
    const QString refusal = NameRuleRefusal(name);
    if (!refusal.isEmpty()) {
        NoteRefusal();
        MessageBoxes::Show(this, refusal, MessageBoxes::Icon::Warning);
        Text15->setText(AcceptedName);
        return false;
    }
    AcceptedName = name;
    CurrentGraphName = name;
    return true;
}

bool TempWizardForm::PeriodBoxLostFocus(QLineEdit* box)
{
    const bool isDateBox = box == TextStartDate || box == TextEndDate;
    const QString text = box->text();
    const int16_t result = isDateBox ? TypeModule::CheckDateTimeText(text) : TypeModule::CheckTimeText(text);
    if (result != CheckValid || text.trimmed().isEmpty()) {
        NoteRefusal();
        MessageBoxes::Show(this,
                           isDateBox ? QStringLiteral("日付の指定方法が違います。")
                                     : QStringLiteral("時間の指定方法が違います。"),
                           MessageBoxes::Icon::Warning);
        DrawDate();
        SelectTab(0);
        return false;
    }
    const bool isStart = box == TextStartDate || box == TextStartTime;
    QLineEdit* dateBox = isStart ? TextStartDate : TextEndDate;
    QLineEdit* timeBox = isStart ? TextStartTime : TextEndTime;
    const double date = TypeModule::TextToDateOr(dateBox->text() + QLatin1Char(' ') + timeBox->text(), NoDate);
    (isStart ? GraphInfo->DateStart : GraphInfo->DateEnd) = date;
    DrawDate();
    return true;
}
