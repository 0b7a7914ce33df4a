// The creep start and the pile span of the failure-prediction settings
// dialog: "選択..." takes the start from the list of the instrument's
// readings, and the pile-span box keeps the secondary-creep method's distance.
#include "analysis/collapse/CollapseCtlForm.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseEstimateDataSelectForm.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QString KuiSpanText(double span)
{
    return TypeModule::FormatNumberOrBlank(span, MissingValue, 0, 0, 3).trimmed();
}

} // namespace

void CollapseCtlForm::SelectCalcStartTimeButton_Click()
{
    int16_t kind = 0;
    int32_t index = -1;
    int16_t interval = IntervalDay;
    const QString name = FileNameCombo->currentIndex() >= 0 ? FileNameCombo->currentText() : QString();
    const auto noInstrument = [this] {
        MessageBoxes::Show(this, QStringLiteral("計器が選択されていません。"), MessageBoxes::Icon::Warning);
    };
    if (DataTypeOption[0]->isChecked()) {
        kind = CFigCollapse::ExtensometerKind;
        if (FileNameCombo->currentIndex() < 0)
            return noInstrument();
        index = ExpandModule::FindExpandGauge(name, true);
        if (index >= 0 && size_t(index) < ExpandGauges.size())
            interval = ExpandGauges[size_t(index)].InpType;
    } else if (DataTypeOption[1]->isChecked()) {
        kind = CFigCollapse::OtherSeriesKind;
        if (FileNameCombo->currentIndex() < 0)
            return noInstrument();
        index = OtherModule::FindOtherGauge(name, true);
        if (index >= 0 && size_t(index) < OtherGauges.size())
            interval = OtherGauges[size_t(index)].InpType;
    } else {
        MessageBoxes::Show(this, QStringLiteral("データの種類を選択して下さい。"), MessageBoxes::Icon::Warning);
        return;
    }
    // The list holds only instruments of the site; one whose readings cannot
    // be read has no list to choose from.
    if (index < 0) {
        MessageBoxes::Show(this, QStringLiteral("計器のデータを読み込めません。"), MessageBoxes::Icon::Warning);
        return;
    }

    CollapseEstimateDataSelectForm picker(this);
    if (picker.ShowForm(kind, name) != CollapseEstimateDataSelectForm::Chosen || picker.SelectedDate() == NoDate)
        return;
    CalcStartTimeTextbox->setText(TypeModule::FormatSurveyDateTime(picker.SelectedDate(), interval));
    ClearResults();
}

bool CollapseCtlForm::TextKuiSpan_LostFocus()
{
    double& span = WorkFig->KuiSpan;
    const auto restore = [&] { TextKuiSpan->setText(KuiSpanText(span)); };
    if (TextKuiSpan->text().trimmed().isEmpty()) {
        restore();
        return true;
    }
    const int16_t code = TypeModule::CheckNumericText(TextKuiSpan->text(), 0.001, 99.999, 6, 3);
    if (code != CheckValid) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(code, QStringLiteral("0.001～99.999")),
                           MessageBoxes::Icon::Warning);
        restore();
        return false;
    }
    span = TypeModule::TextToDoubleOr(TextKuiSpan->text(), span);
    restore();
    return true;
}
