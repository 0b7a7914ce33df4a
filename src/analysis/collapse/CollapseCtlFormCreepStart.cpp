// The creep start and the pile span of the failure-prediction settings
// dialog: "選択..." takes the start from the list of the instrument's
// readings, and the pile-span box keeps the secondary-creep method's distance.
#include "analysis/collapse/CollapseCtlForm.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseEstimateDataSelectForm.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QString PileSpanText(double span)
{
    return TypeModule::FormatNumberOrBlank(span, MissingValue, 0, 0, 3).trimmed();
}

} // namespace

void CollapseCtlForm::SelectCalcStartTimeButton_Click()
{
    const int16_t kind = DataTypeOption[0]->isChecked()   ? CFigCollapse::ExtensometerKind
                         : DataTypeOption[1]->isChecked() ? CFigCollapse::OtherSeriesKind
                                                          : int16_t(0);
    if (kind == 0) {
        MessageBoxes::Show(this, QStringLiteral("データの種類を選択して下さい。"), MessageBoxes::Icon::Warning);
        return;
    }
    if (FileNameCombo->currentIndex() < 0) {
        MessageBoxes::Show(this, QStringLiteral("計器が選択されていません。"), MessageBoxes::Icon::Warning);
        return;
    }
    const QString name = FileNameCombo->currentText();
    int16_t interval = IntervalDay;
    // The list holds only instruments of the site; one whose readings cannot
    // be read has no list to choose from.
    if (LookUpInstrument(kind, name, interval) < 0) {
        MessageBoxes::Show(this, QStringLiteral("計器のデータを読み込めません。"), MessageBoxes::Icon::Warning);
        return;
    }

    CollapseEstimateDataSelectForm picker(this);
    if (picker.ShowForm(kind, name) != CollapseEstimateDataSelectForm::Chosen || picker.SelectedDate() == NoDate)
        return;
    CalcStartTimeTextbox->setText(SurveyDateText(picker.SelectedDate(), interval));
    ClearResults();
}

bool CollapseCtlForm::TextKuiSpan_LostFocus()
{
    double& span = WorkFig->KuiSpan;
    const auto restore = [&] { TextKuiSpan->setText(PileSpanText(span)); };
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
