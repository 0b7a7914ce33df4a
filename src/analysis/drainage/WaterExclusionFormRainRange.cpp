// The rain data choice of the threshold effective-rainfall settings dialog:
// the chosen gauge goes into the working figure with the value range of its
// readings, from which the figure's automatic scale follows.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "common/Values.h"
#include "document/CDataHelper.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int32_t WaterExclusionForm::LoadRainValueRange(const QComboBox& list)
{
    for (QLineEdit* box : {txtMaxValue, txtMinValue, txtScaleInterval, txtSupportScaleInterval})
        box->clear();
    if (list.currentIndex() < 0)
        return -1;
    return WeatherModule::FindWeatherGauge(KindRain, list.currentText(), true);
}

void WaterExclusionForm::ApplyRainDataChoice(int32_t listFlag)
{
    const bool rainList = listFlag == 1;
    const QComboBox& list = rainList ? *cmbRainDataName : *cmbEffectRainDataName;
    const int32_t index = LoadRainValueRange(list);
    if (list.currentIndex() < 0) {
        rainRangeKnown_ = false;
        EnableScaleGroup(false);
        RefreshAutoScale();
        return;
    }
    CFigWaterExclusion& work = Work();
    if (rainList) {
        work.fileName = list.currentText();
        const bool daily = index >= 0 && WeatherModule::WeatherRecords[size_t(index)].InputInterval == 0;
        if (!daily)
            HasIncudedTodayCheckbox->setChecked(false);
        HasIncudedTodayCheckbox->setEnabled(daily);
    } else {
        work.fileName_EffectRain = list.currentText();
    }
    // A gauge without readings answers a range with its top below its bottom
    // (-1 and 99999): nothing to scale by, so the figure keeps its range and
    // the scale stays out of reach until a gauge with readings is chosen.
    double largest = -1.0;
    double smallest = 99999.0;
    CDataHelper::Instance().GetRainSurveyMaxMinData(int16_t(index), largest, smallest);
    rainRangeKnown_ = index >= 0 && largest >= smallest;
    if (!rainRangeKnown_) {
        EnableScaleGroup(false);
        RefreshAutoScale();
        return;
    }
    work.MaxData = largest;
    work.MinData = smallest == MissingValue ? 0.0 : smallest;
    EnableScaleGroup(true);
    RefreshAutoScale();
}

void WaterExclusionForm::EnableScaleGroup(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             chkMaxValue, chkMinValue, chkScaleDistance, chkSupportScaleDistance, txtMaxValue, txtMinValue,
             txtScaleInterval, txtSupportScaleInterval, cmdScaleNumberFormat, lblMaxValueUnit, lblMinValueUnit,
             lblScaleIntervalUnit, lblSupportScaleIntervalUnit})
        control->setEnabled(enable);
}
