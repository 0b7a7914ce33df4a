// The data page of the failure-prediction settings dialog: the method and
// the layout that follows it, the data kind and instrument, the calculation
// conditions with their checks, the recalculation behind the check and print
// buttons, and the result boxes.
#include "analysis/collapse/CollapseCtlForm.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CollapseDtPrForm.h"
#include "common/ApiWindow.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/WaitCursor.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "platform/MessageBoxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int16_t DataPageNoCount = -32768;
constexpr int DataPageListRows = 20;

// The interval limits by unit: one less than 100 days, 10 days and 1 day.
constexpr std::array<int16_t, 3> DataPageStepLimits{99, 239, 1439};

QString DataPageRangeText(int minimum, int maximum)
{
    return QString::number(minimum) + QStringLiteral("～") + QString::number(maximum);
}

void WarnCollapseInput(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

// An integer box's check: empty restores, a refused text warns and restores,
// as the box was filled.
bool CheckDataPageWholeBox(QWidget* owner, QLineEdit& box, int16_t& field, int minimum, int maximum,
                           QString (*shown)(int16_t))
{
    const auto restore = [&] { box.setText(shown(field)); };
    if (box.text().trimmed().isEmpty()) {
        restore();
        return true;
    }
    const int16_t code = TypeModule::CheckNumericText(box.text(), minimum, maximum, 4, 0);
    if (code != CheckValid) {
        WarnCollapseInput(owner, TypeModule::GetInputRangeMessage(code, DataPageRangeText(minimum, maximum)));
        restore();
        return false;
    }
    field = TypeModule::TextToIntOr(box.text(), field);
    return true;
}

// Checks one option of an exclusive group, or none for index -1.
void SelectCollapseOption(QButtonGroup& group, int index)
{
    QAbstractButton* option = group.button(index);
    if (option) {
        option->setChecked(true);
        return;
    }
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons())
        button->setChecked(false);
    group.setExclusive(true);
}

QString DataPageCountText(int16_t count)
{
    return TypeModule::FormatIntOrBlank(count, DataPageNoCount, 0, 0);
}

QString DataPageStepText(int16_t step)
{
    return QString::number(step);
}

} // namespace

void CollapseCtlForm::LoadFields()
{
    CFigCollapse& work = *WorkFig;
    if (work.CalcType != -1)
        SelectCollapseOption(*calcTypeGroup_, work.CalcType);
    ArrangeForMethod();

    // The data kind: its option fills the list and the unit labels.
    const int kindOption = work.DataType == CFigCollapse::ExtensometerKind ? 0
                           : work.DataType == CFigCollapse::OtherSeriesKind ? 1
                                                                            : -1;
    SelectCollapseOption(*dataTypeGroup_, kindOption);
    FillInstrumentList();
    ShowUnitLabels();

    // The instrument: an extensometer by its name in the list, another series
    // by its table index; one not found (index -1) selects nothing.
    int listIndex = -1;
    if (work.DataType == CFigCollapse::ExtensometerKind) {
        listIndex = FileNameCombo->findText(work.fileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    } else if (work.DataType == CFigCollapse::OtherSeriesKind) {
        const int32_t table = OtherModule::FindOtherGauge(work.fileName, true);
        if (table >= 0)
            listIndex = FileNameCombo->findData(table);
    }
    FileNameCombo->setCurrentIndex(listIndex);

    int16_t interval = IntervalDay;
    LookUpInstrument(work.DataType, work.fileName, interval);
    CalcStartTimeTextbox->setText(SurveyDateText(work.CalcStartTime, interval));
    CalcStepTypeCombo->setCurrentIndex(work.CalcStepType >= 0 && work.CalcStepType < 3 ? work.CalcStepType : -1);
    CalcStepTextbox->setText(DataPageStepText(work.CalcStep));
    TextKuiSpan->setText(TypeModule::FormatNumberOrBlank(work.KuiSpan, MissingValue, 0, 0, 3));
    CalcCountTextbox->setText(DataPageCountText(work.CalcCount));
    // The result time is shown to the unit of the interval, not of the instrument.
    AnswerTimeTextbox->setText(SurveyDateText(work.AnswerTime, work.CalcStepType));
    AnswerKaikiTextbox->setText(TypeModule::FormatNumberOrBlank(work.AnswerKaiki, MissingValue, 0, 0, 3).trimmed());

    LoadStyleAndScaleFields();
}

double CollapseCtlForm::StartTimeOf(const QString& text)
{
    if (text.trimmed().isEmpty() || TypeModule::CheckDateTimeText(text) != CheckValid)
        return NoDate;
    const double date = TypeModule::TextToDateOr(text, NoDate);
    // A time alone reads as a time of the day before the calendar starts.
    return date >= 0.0 && date < 1.0 ? NoDate : date;
}

QString CollapseCtlForm::SurveyDateText(double date, int16_t interval)
{
    // The time of the no-date marker would show as " 00:00".
    return date == NoDate ? QString() : TypeModule::FormatSurveyDateTime(date, interval);
}

void CollapseCtlForm::ClearResults()
{
    AnswerTimeTextbox->clear();
    AnswerKaikiTextbox->clear();
}

int32_t CollapseCtlForm::LookUpInstrument(int16_t kind, const QString& name, int16_t& interval)
{
    interval = IntervalDay;
    if (kind == CFigCollapse::ExtensometerKind) {
        const int32_t index = ExpandModule::FindExpandGauge(name, true);
        if (index >= 0 && size_t(index) < ExpandGauges.size()) {
            interval = ExpandGauges[size_t(index)].InpType;
            return index;
        }
    } else if (kind == CFigCollapse::OtherSeriesKind) {
        const int32_t index = OtherModule::FindOtherGauge(name, true);
        if (index >= 0 && size_t(index) < OtherGauges.size()) {
            interval = OtherGauges[size_t(index)].InpType;
            return index;
        }
    }
    return -1;
}

void CollapseCtlForm::FillInstrumentList()
{
    FileNameCombo->clear();
    if (DataTypeOption[0]->isChecked()) {
        // Extensometers typed as differences to the previous reading give no
        // cumulative curve to predict from.
        for (size_t i = 0; i < ExpandGauges.size(); ++i) {
            if (ExpandGauges[i].Header.ValueMode == 1)
                FileNameCombo->addItem(ExpandGauges[i].Header.Name, int32_t(i));
        }
    } else if (DataTypeOption[1]->isChecked()) {
        for (size_t i = 0; i < OtherGauges.size(); ++i)
            FileNameCombo->addItem(OtherGauges[i].Header.Name, int32_t(i));
    }
    FileNameCombo->setCurrentIndex(-1);
    ApiWindow::SetComboDropHeight(FileNameCombo, DataPageListRows);
}

void CollapseCtlForm::ShowUnitLabels()
{
    const QString unit = WorkFig->GetUnitString();
    for (QLabel* label : LabelUnit) {
        if (label)
            label->setText(unit);
    }
}

void CollapseCtlForm::ArrangeForMethod()
{
    const bool tertiary = CalcTypeOption[0]->isChecked();
    const bool secondary = CalcTypeOption[1]->isChecked();
    ApplyMethodToStyleAndScale();
    for (QWidget* control : {static_cast<QWidget*>(LabelAnswerKaiki), static_cast<QWidget*>(AnswerKaikiTextbox),
                             static_cast<QWidget*>(LabelCalcCount[0]), static_cast<QWidget*>(LabelCalcCount[1]),
                             static_cast<QWidget*>(CalcCountTextbox)})
        control->setVisible(tertiary);
    for (QWidget* control : {static_cast<QWidget*>(LabelKuiSpan[0]), static_cast<QWidget*>(LabelKuiSpan[1]),
                             static_cast<QWidget*>(TextKuiSpan)})
        control->setVisible(secondary);
}

void CollapseCtlForm::CalcTypeOption_Click(int index)
{
    // Only a change of method empties the results.
    if (index < 0 || index > 2 || index == WorkFig->CalcType)
        return;
    WorkFig->CalcType = index;
    ArrangeForMethod();
    ClearResults();
}

void CollapseCtlForm::DataTypeOption_Click(int index)
{
    const int16_t kind = index == 0 ? CFigCollapse::ExtensometerKind : CFigCollapse::OtherSeriesKind;
    if (index < 0 || index > 1 || kind == WorkFig->DataType)
        return;
    WorkFig->DataType = kind;
    FillInstrumentList();
    CalcStartTimeTextbox->clear();
    ClearResults();
    ShowUnitLabels();
}

void CollapseCtlForm::FileNameCombo_Click(int index)
{
    if (index < 0)
        return;
    WorkFig->fileName = FileNameCombo->itemText(index);
    CalcStartTimeTextbox->clear();
    ClearResults();
    ShowUnitLabels();
}

bool CollapseCtlForm::CalcCountTextbox_LostFocus()
{
    return CheckDataPageWholeBox(this, *CalcCountTextbox, WorkFig->CalcCount, 1, 9999, DataPageCountText);
}

bool CollapseCtlForm::CalcStepTextbox_LostFocus()
{
    const int unit = CalcStepTypeCombo->currentIndex();
    const int maximum =
        unit >= 0 && unit < int(DataPageStepLimits.size()) ? DataPageStepLimits[size_t(unit)] : DataPageStepLimits[0];
    return CheckDataPageWholeBox(this, *CalcStepTextbox, WorkFig->CalcStep, 1, maximum, DataPageStepText);
}

void CollapseCtlForm::CalcStepTypeCombo_Click(int index)
{
    CFigCollapse& work = *WorkFig;
    if (IsLoading || index < 0 || index > 2 || index == work.CalcStepType)
        return;
    work.CalcStepType = int16_t(index);
    // A step the new unit cannot hold starts again at 1; every step of days
    // or hours is also a step of minutes.
    if (index < 2 && work.CalcStep > DataPageStepLimits[size_t(index)]) {
        work.CalcStep = 1;
        CalcStepTextbox->setText(QStringLiteral("1"));
    }
}

void CollapseCtlForm::RefillAfterScaleChange()
{
    const QString start = CalcStartTimeTextbox->text();
    const QString answer = AnswerTimeTextbox->text();
    const QString correlation = AnswerKaikiTextbox->text();
    LoadFields();
    CalcStartTimeTextbox->setText(start);
    AnswerTimeTextbox->setText(answer);
    AnswerKaikiTextbox->setText(correlation);
}

void CollapseCtlForm::Recalculate()
{
    CFigCollapse& work = *WorkFig;
    work.CalcStartTime = StartTimeOf(CalcStartTimeTextbox->text());
    if (!work.PickData(true)) {
        MessageBoxes::Show(this, MessageBoxes::Box{QStringLiteral("計算できない箇所があります。"),
                                                   QStringLiteral("崩壊予測"), MessageBoxes::Icon::Question});
    }
    CalcDataRanges();
    LoadFields();
}

bool CollapseCtlForm::RecalculateForCommand()
{
    if (CalcStartTimeTextbox->text().trimmed().isEmpty()) {
        WarnCollapseInput(this, QStringLiteral("あらかじめ計算開始日時を指定してください。"));
        return false;
    }
    WaitCursor hourglass;
    Recalculate();
    return true;
}

void CollapseCtlForm::CommandCalcCheck_Click()
{
    if (!RecalculateForCommand())
        return;
    if (!WorkFig->IsCollapseTimeRight()) {
        MessageBoxes::Show(this, MessageBoxes::Box{QStringLiteral("崩壊予測時間が正しく計算されていない可能性があります。") +
                                                       QStringLiteral("\r\n計算間隔または計算回数を伸ばしてみてください。"),
                                                   QStringLiteral("崩壊予測時間 - 結果"),
                                                   MessageBoxes::Icon::Warning});
    }
}

void CollapseCtlForm::CommandPrint_Click()
{
    if (!RecalculateForCommand())
        return;
    if (!WorkFig->IsCollapseTimeRight()) {
        const auto answer = MessageBoxes::Show(
            this, MessageBoxes::Box{QStringLiteral("崩壊予測時間が正しく計算されていない可能性があります。") +
                                        QStringLiteral("\r\nこのまま印刷処理に進みますか？"),
                                    QStringLiteral("崩壊予測時間 - 結果"), MessageBoxes::Icon::Warning,
                                    QMessageBox::Ok | QMessageBox::Cancel});
        if (answer != QMessageBox::Ok)
            return;
    }
    // The sheet is made from the working copy: it shows the settings of the
    // open dialog even when the dialog is cancelled later.
    CollapseDtPrForm::ShowForm(this, *WorkFig);
}
