// The axis controls of the scatter settings dialog (kind, instrument, data
// item, sub-item, depth, effective rainfall, observation term), the period and
// the mark size.

#include "analysis/scatter/ScatterCtlCore.h"

#include "analysis/correlation/SoukanAllModule2ndAxisChoice.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "common/LocaleNumber.h"
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/SpreadLib.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "analysis/scatter/detail/ScatterPeriodParts.h"
#include "common/TypeModule.h"
#include "document/dates/DateForm.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/JikkouRainParamForm.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double MarkSizeMin = 0.1;
constexpr double MarkSizeMax = 2.0;
constexpr int EffectiveRainItem = 1;

} // namespace

void ScatterCtlCore::InitAxisControls()
{
    TextDate[0]->clear();
    TextDate[1]->clear();
    for (int16_t i = 0; i < 2; ++i) {
        const size_t a = size_t(i);
        SoukanAllModule2nd::SetKindCombo(*Combo1[a]);
        Combo1[a]->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(int16_t(axis_[a].FileKind)));
        previousKind_[a] = axis_[a].FileKind;
        RefillAxisControls(i);
    }
}

void ScatterCtlCore::RefillAxisControls(int16_t axis)
{
    SoukanAllModule2nd::ChangeDataKind(axis, Combo1, Combo2, Combo4, ComboKind, CommandJikkou, LabelDep, TextDep,
                                       Label6, EffectiveRainDefault());
    // The unit belongs to the depth box, which only the depth kinds show.
    LabelDepM[size_t(axis)]->setVisible(!TextDep[size_t(axis)]->isHidden());
    ShowAxisDataTerm(axis);
}

void ScatterCtlCore::LoadAxisControls(int16_t axis)
{
    const size_t a = size_t(axis);
    const CDataScatter& series = axis_[a];
    Text1[a]->setText(series.TitleName);
    Combo1[a]->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(int16_t(series.FileKind)));
    const int32_t n = series.FileKind < 0 || series.fileName.isEmpty()
                          ? -1
                          : GenbaModule::FindItemIndex(series.FileKind, series.fileName, true);
    Combo2[a]->setCurrentIndex(n < Combo2[a]->count() ? n : -1);
    if (n != -1) {
        ComboKind[a]->setCurrentIndex(series.DataKind < ComboKind[a]->count() ? series.DataKind : -1);
        Combo4[a]->setCurrentIndex(series.DataSubKind < Combo4[a]->count() ? series.DataSubKind : -1);
    }
    TextDep[a]->setText(ScatterCtlTexts::DepthText(series.DataDepth));
    SoukanAllModule2nd::SetAxisOptionsByKeiki(Combo1, Combo2, ComboKind, Combo4, CommandJikkou, axis, EffectiveRainDefault());
}

void ScatterCtlCore::ShowAxisDataTerm(int16_t axis)
{
    const size_t a = size_t(axis);
    double first = NoDate;
    double last = NoDate;
    const int kind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    const QString name = Combo2[a]->currentText();
    if (kind >= 0 && !name.isEmpty())
        SoukanAllModule2nd::GetKeikiDataTerm(kind, name, first, last);
    vaTerm[a]->SetText(1, 1, ScatterCtlTexts::DateText(first));
    vaTerm[a]->SetText(2, 1, ScatterCtlTexts::DateText(last));
    SetScaleGridEnabled();
}

void ScatterCtlCore::SetScaleGridEnabled()
{
    SoukanAllModule2nd::SetScaleGridEnabled(Combo1, TextDep, *vaTerm[0], *vaTerm[1], *vaSpreadAxisText);
}

void ScatterCtlCore::KindClicked(int16_t axis)
{
    if (loading_)
        return;
    const size_t a = size_t(axis);
    const int32_t kind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    if (kind == previousKind_[a])
        return;
    RefillAxisControls(axis);
    previousKind_[a] = kind;
    AfterKindChanged(axis);
}

void ScatterCtlCore::InstrumentClicked(int16_t axis)
{
    if (loading_)
        return;
    SoukanAllModule2nd::SetAxisOptionsByKeiki(Combo1, Combo2, ComboKind, Combo4, CommandJikkou, axis, EffectiveRainDefault());
    ShowAxisDataTerm(axis);
    SampleDataRanges();
    UpdateAutoScales();
}

void ScatterCtlCore::ItemClicked(int16_t axis)
{
    if (loading_)
        return;
    SampleDataRanges();
    UpdateAutoScales();
    const size_t a = size_t(axis);
    if (SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex())) == KindRain)
        CommandJikkou[a]->setEnabled(ComboKind[a]->currentIndex() == EffectiveRainItem);
    AfterItemChanged(axis);
}

void ScatterCtlCore::EditEffectiveRain(int16_t axis)
{
    CDataScatter& series = axis_[size_t(axis)];
    JikkouRainParamForm form(this);
    form.rAlpha = series.DataJiAlpha;
    form.rRDays = series.DataJiRDays;
    form.bIsTodayDataNoadd = series.DataJiTodayNoadd != 0;
    form.TextOption = axis;
    const int32_t gauge = WeatherModule::FindWeatherGauge(KindRain, Combo2[size_t(axis)]->currentText(), true);
    if (gauge >= 0)
        form.setDayParamControlEnable(WeatherModule::WeatherRecords[size_t(gauge)].InputInterval == 0);
    form.exec();
    if (!form.IsDialogOK)
        return;
    series.DataJiAlpha = form.rAlpha;
    series.DataJiRDays = form.rRDays;
    series.DataJiTodayNoadd = form.bIsTodayDataNoadd ? FileTrue : FileFalse;
}

void ScatterCtlCore::PickDate(int16_t index)
{
    if (!ScatterPeriodParts::PickDate(this, TextDate[size_t(index)], index))
        return;
    SampleDataRanges();
    UpdateAutoScales();
}

void ScatterCtlCore::SetDateTermFromInstruments()
{
    ScatterPeriodParts::SpanTerms(vaTerm, TextDate);
    SampleDataRanges();
    UpdateAutoScales();
}

void ScatterCtlCore::ApplyNoDateLimit(bool noLimit)
{
    TextDate[1]->setVisible(!noLimit);
    DateSetCommand[1]->setVisible(!noLimit);
}

void ScatterCtlCore::NoDateLimitClicked()
{
    if (loading_)
        return;
    isDateNoLimit = CheckNoDateLimit->isChecked();
    ApplyNoDateLimit(isDateNoLimit);
    SampleDataRanges();
    UpdateAutoScales();
}

void ScatterCtlCore::SetGridLineControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label18),
                       static_cast<QWidget*>(ExCombo2[1]), static_cast<QWidget*>(ExCombo1[1])})
        w->setEnabled(enabled);
}

double ScatterCtlCore::TypedMarkSize() const
{
    const std::optional<double> typed = LocaleNumber::ToDouble(TextMarkSize->text().trimmed());
    if (!typed || !std::isfinite(*typed))
        return LSize;
    return std::clamp(*typed, MarkSizeMin, MarkSizeMax);
}

void ScatterCtlCore::StepMarkSize(double step)
{
    // Stepping from the shown tenths, so that 0.1 - 0.1 meets its bound exactly.
    const double value = std::round((TypedMarkSize() + step) * 10.0) / 10.0;
    LSize = std::clamp(value, MarkSizeMin, MarkSizeMax);
    ShowMarkSize();
}

void ScatterCtlCore::ShowMarkSize()
{
    TextMarkSize->setText(QString::number(LSize, 'f', 1));
}
