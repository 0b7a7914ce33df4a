/*
 * Supplies the inclinometer's part of a depth profile figure: its traits, its one extra saved
 * setting, its date range and the series to draw. The shared behaviour comes from
 * CDepthProfileFigure, and the survey data is looked up by file name in InclinoModule on each
 * call, so the figure holds no copy of it.
 */
#include "instruments/inclinometer/figure/CFigInclino.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/figure/InclinoCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <algorithm>
#include <cmath>

namespace {

const DepthProfileTraits InclinoTraits{
    CFigInclino::TypeCode,
    u"孔内傾斜計変動図",
    1,
    u"ｍｍ",
    0,
    u" (XY) ",
    true,
    u"孔内傾斜計の図に含まれる孔内水位の図を読み込めません。",
    false,
    false,
};

} // namespace

CFigInclino::CFigInclino() : CDepthProfileFigure(InclinoTraits) {}

CFigInclino::~CFigInclino() = default;

// Null when there is no water figure or when it is of another type.
CFigWater* CFigInclino::WaterFigure() const
{
    return dynamic_cast<CFigWater*>(water_.get());
}

std::unique_ptr<CDepthProfileFigure> CFigInclino::NewOfKind() const
{
    return std::make_unique<CFigInclino>();
}

// Whether each survey is drawn against the one before it: from 3.01.000, after the soil column.
void CFigInclino::SaveKindFields(BinaryWriter& fn, const QString& SaveVersion) const
{
    // The versions are compared as text, which orders them rightly only while their parts keep the
    // same width. Loading must apply the same limit, or the fields that follow would be read from
    // the wrong place.
    if (SaveVersion >= QLatin1String("3.01.000"))
        fn.WriteInt16(bDeltaLastSurvey);
}

void CFigInclino::LoadKindFields(BinaryReader& fn, const QString& LoadVersion)
{
    if (LoadVersion >= QLatin1String("3.01.000"))
        bDeltaLastSurvey = fn.ReadInt16();
}

void CFigInclino::CopyKindSettings(const CDepthProfileFigure& from)
{
    bDeltaLastSurvey = static_cast<const CFigInclino&>(from).bDeltaLastSurvey;
}

bool CFigInclino::ShowProperty()
{
    return ShowSettingsDialog([this](QWidget* owner) {
        InclinoCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}

void CFigInclino::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, true);
    if (gauge < 0)
        return;
    double first = NoDate, last = NoDate;
    InclinoModule::GetInclinoDataTerm(gauge, first, last);
    if (first == NoDate)
        return;
    // The term is widened by one input interval on each side: with a unit of one day, surveys from
    // day 10 to day 20 give 9 to 21.
    const double unit = IntervalDays(InclinoModule::InclinoRecords[size_t(gauge)].InputInterval);
    StartDate = first - unit;
    EndDate = last + unit;
}

// ---- Recording ----

int32_t CFigInclino::DrawnGauge() const
{
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, true);
    return gauge >= 0 && size_t(gauge) < InclinoModule::InclinoRecords.size() ? gauge : -1;
}

int32_t CFigInclino::GetCacheNo() const
{
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, false);
    return gauge >= 0 ? InclinoModule::InclinoRecords[size_t(gauge)].Revision : 0;
}

int32_t CFigInclino::GetCacheDataNum(int32_t gauge) const
{
    // An estimate by rows: one survey of 20 rows gives 10 + 20 * 3 + 10 = 80, doubled to 160 for
    // style 2, which draws two series. The 64-bit sum is capped before it is narrowed.
    int64_t n = 10;
    if (gauge >= 0 && size_t(gauge) < InclinoModule::InclinoRecords.size())
        for (const InclinoSurvey& survey : InclinoModule::InclinoRecords[size_t(gauge)].Surveys)
            n += int64_t(std::max<int16_t>(survey.RowCount, 0)) * 3 + 10;
    if (DrawStyle == 2)
        n *= 2;
    return int32_t(std::min<int64_t>(n, INT32_MAX / 2));
}

std::vector<int16_t> CFigInclino::SeriesModes() const
{
    // A mode is the kind times 3 plus a component from 0 to 2. The conditions are tested in order
    // of precedence, so kind 2 wins over kind 1; with DrawStyle 1 it gives 7.
    const int16_t kind = DrawPattern == 2 ? 3 : bDeltaLastSurvey != 0 ? 2 : AccumFromBottom != 0 ? 1 : 0;
    switch (DrawStyle) {
    case 0: return {int16_t(kind * 3)};
    case 1: return {int16_t(kind * 3 + 1)};
    case 2:
        if (XYDrawType == 0)
            return {int16_t(kind * 3 + 1), int16_t(kind * 3)};
        return {int16_t(kind * 3), int16_t(kind * 3 + 1)};
    case 3:
        // Kind 3 has no third component, so this style yields no series.
        if (kind == 3)
            return {};
        return {int16_t(kind * 3 + 2)};
    default: return {};
    }
}
