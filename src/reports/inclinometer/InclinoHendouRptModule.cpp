/*
 * Holds the work table of the sheet, with one row per survey of the gauge named by PrintItemName,
 * and computes the displacements and texts shown from it. The calls depend on their order:
 * PrepareCalcSheet sizes the table, SetPrintFlag and SetBaseSurvey record the choices,
 * CalcCompositeValues fills the ticked rows, and ClearCalcSheet empties the table after use.
 * FactsOf and TextsOf turn the results into ready texts, so callers need no formatting rules of
 * their own.
 */
#include "reports/inclinometer/InclinoHendouRptModule.h"

#include "common/TypeModule.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"

#include <algorithm>
#include <cmath>

namespace InclinoHendouRptModule {

namespace {

constexpr double Pi = 3.14159265358979;

// Row i belongs to survey i of the gauge. A base of -1 means no base survey has been set.
struct State {
    std::vector<GouseiHendouRow> table;
    int32_t rowCount = -32768;
    int32_t base = -1;
};

// One state serves the whole program run, so a reference from GouseiHendouTable sees later changes
// and shows an empty table after ClearCalcSheet.
State& Sheet()
{
    static State state;
    return state;
}

// Searches by name on each call. The index is handed out as found, so callers must test the
// returned pointer before using it.
const InclinoGaugeRecord* FindGauge(int32_t* index = nullptr)
{
    const int32_t i = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index)
        *index = i;
    return i >= 0 && size_t(i) < InclinoModule::InclinoRecords.size() ? &InclinoModule::InclinoRecords[size_t(i)]
                                                                        : nullptr;
}

int32_t SurveysOf(const InclinoGaugeRecord& g)
{
    return std::clamp<int32_t>(g.SurveyCount, 0, int32_t(g.Surveys.size()));
}

bool Present(double v)
{
    return v != MissingValue;
}

// A negative digit count stands for the default of the instrument kind.
int16_t DecimalsOf(const InclinoGaugeRecord& g)
{
    return int16_t(g.Header.DecimalDigits >= 0 ? g.Header.DecimalDigits
                                               : InstModule::GetDefaultDecimalDigits(KindInclino));
}

// Depths are read from the first survey, whose rows the interval indexes refer to. A row outside
// it leaves the depth missing, but the unit is still appended.
QString DepthText(const InclinoGaugeRecord& g, int32_t row)
{
    double depth = MissingValue;
    if (!g.Surveys.empty() && SurveysOf(g) > 0) {
        const InclinoSurvey& first = g.Surveys[0];
        if (row >= 0 && row < first.RowCount && size_t(row) < first.Depth.size())
            depth = first.Depth[size_t(row)];
    }
    return TypeModule::FormatNumberOrBlank(depth, MissingValue, 2, 3, 2) + QStringLiteral("m");
}

} // namespace

const std::vector<GouseiHendouRow>& GouseiHendouTable()
{
    return Sheet().table;
}

int32_t RowCount()
{
    return Sheet().rowCount;
}

int32_t BaseSurvey()
{
    return Sheet().base;
}

void PrepareCalcSheet()
{
    const InclinoGaugeRecord* g = FindGauge();
    if (!g)
        return;
    State& s = Sheet();
    // Replaces the old rows with untouched ones, ticks included. The base survey is kept, and
    // without a gauge the old table stays as it was.
    s.table.assign(size_t(SurveysOf(*g)), GouseiHendouRow{});
    s.rowCount = -32768;
}

void SetPrintFlag(int16_t selected, int32_t index)
{
    State& s = Sheet();
    if (index >= 0 && size_t(index) < s.table.size())
        s.table[size_t(index)].PrintFlag = selected;
}

void SetBaseSurvey(int32_t index)
{
    Sheet().base = index;
}

void CountPrintRows()
{
    State& s = Sheet();
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    const int32_t first = std::max(h.StartIndex, 0);
    // The subtraction is done in signed 64 bits, so an empty table gives -1 and the loop does not
    // run. With 12 rows and a range of 3 to 20, rows 3 to 11 are looked at.
    const int32_t last = std::min<int64_t>(h.EndIndex, int64_t(s.table.size()) - 1);
    int32_t count = 0;
    for (int32_t i = first; i <= last; ++i)
        if (s.table[size_t(i)].PrintFlag == -1)
            ++count;
    s.rowCount = count;
}

void CalcCompositeValues()
{
    int32_t index = -1;
    const InclinoGaugeRecord* g = FindGauge(&index);
    if (!g)
        return;
    CountPrintRows();
    State& s = Sheet();
    const int16_t decimals = DecimalsOf(*g);
    const IntervalComposite::Options options{-1, g->UsePreviousReading == -1 ? int16_t(-1) : int16_t(0), true};
    const int32_t surveys = std::min<int32_t>(SurveysOf(*g), int32_t(s.table.size()));
    // Covers ticked rows outside the print range too; the range limits the count and not the
    // calculation.
    for (int32_t i = 0; i < surveys; ++i) {
        GouseiHendouRow& row = s.table[size_t(i)];
        const InclinoSurvey& survey = g->Surveys[size_t(i)];
        if (row.PrintFlag != -1 || survey.SurveyDate == NoDate)
            continue;
        // Stored before the fit is tested, so a row marked NotReachable still shows its date.
        row.KansokuTime = survey.SurveyDate;
        const IntervalComposite::Value v =
            IntervalComposite::Compute(index, i, s.base, TopDepthIndex, BottomDepthIndex, options);
        // The values are read from the profile over the base survey's rows;
        // an interval past them has no value.
        if (!v.FitsProfile) {
            row.Kiji = NotReachable;
            continue;
        }
        row.ComeX = v.CarriedX ? -1 : 0;
        row.ComeY = v.CarriedY ? -1 : 0;
        SetCompositeValues(row, v.X, v.Y, decimals);
        row.Kiji = survey.Note;
    }
}

void ClearCalcSheet()
{
    Sheet().table.clear();
}

// The resultant and the angle are taken from the rounded values, so they agree with the X and Y
// that are printed. The direction text stays empty when either value is missing.
void SetCompositeValues(GouseiHendouRow& row, double x, double y, int16_t decimals)
{
    row.XHeni = Present(x) ? TypeModule::RoundHalfUp(x, decimals) : MissingValue;
    row.YHeni = Present(y) ? TypeModule::RoundHalfUp(y, decimals) : MissingValue;
    row.Gousei = IntervalComposite::Resultant(row.XHeni, row.YHeni);
    row.Henkaku.clear();
    if (!Present(row.XHeni) || !Present(row.YHeni))
        return;
    // Brings the angle from [0, 360) into (-180, 180]. For x = -1 and y = -1 DirectionAngle gives
    // 225°, which becomes -135°.
    double b = DirectionAngle(row.YHeni, row.XHeni) * 180 / Pi;
    if (b > 180)
        b -= 360;
    row.Henkaku = HenkakuText(b, row.YHeni);
}

double DirectionAngle(double y, double x)
{
    if (!Present(x) || !Present(y))
        return 0;
    double a = 0;
    // The arc tangent covers the right half plane only, so x = 0 is handled apart to avoid the
    // division, and the origin gives 0.
    if (x != 0)
        a = std::atan(y / x);
    else if (y > 0)
        a = Pi / 2;
    else if (y < 0)
        a = 3 * Pi / 2;
    // Moves the result into the right quadrant: x = 1 and y = -1 give -45°, then 315°; x = -1 and
    // y = 1 give -45°, then 135°.
    if (x > 0 && y < 0)
        a += 2 * Pi;
    else if (x < 0)
        a += Pi;
    return a;
}

QString HenkakuText(double degrees, double y)
{
    // The angle comes from an arc tangent and a π of 14 decimals: -135° can
    // arrive as 134.99999999999997 and would read 134°59′. Whole minutes are
    // taken from the angle snapped to a billionth of a degree.
    const double b = std::nearbyint(std::fabs(degrees) * 1E9) / 1E9;
    // The sign comes from y because the digits are built from the absolute angle. -135.5 becomes
    // "-135°30′", and -45.5 gets one more blank after the sign.
    QString text = y < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    if (b < 100)
        text += QLatin1Char(' ');
    const double d = std::floor(b);
    const double m = std::floor((b - d) * 60);
    text += TypeModule::FormatIntOrBlank(int16_t(d), INT16_MIN, 0, 2) + QStringLiteral("°");
    text += TypeModule::FormatIntOrBlank(int16_t(m), INT16_MIN, 0, 2) + QStringLiteral("′");
    return text;
}

QString GetTargetDepthText()
{
    const InclinoGaugeRecord* g = FindGauge();
    if (!g)
        return {};
    // Tested first because the upper row has no meaning for the whole hole.
    if (BottomDepthIndex == SindoAllDepths)
        return QStringLiteral("全深度区間");
    const QString top = DepthText(*g, TopDepthIndex) + QStringLiteral(" ～ ");
    if (BottomDepthIndex == SindoHoleBottom)
        return top + QStringLiteral("孔底");
    return top + DepthText(*g, BottomDepthIndex);
}

int64_t PageCount(int64_t rows)
{
    // Adding 49 rounds the division up: 40 rows give 1 page, 41 and 90 give 2, and 91 gives 3.
    return rows <= 40 ? 1 : 1 + (rows - 40 + 49) / 50;
}

SheetFacts FactsOf(const InclinoGaugeRecord& g)
{
    SheetFacts f;
    f.usePrevious = g.UsePreviousReading == -1;
    f.interval = g.InputInterval;
    f.decimals = DecimalsOf(g);
    const int32_t surveys = SurveysOf(g);
    // An index outside the surveys, such as a base of -1, is formatted as NoDate instead of being
    // read.
    const auto dateText = [&](int32_t i) {
        return InclinoRptModule::SheetDateText(i >= 0 && i < surveys ? g.Surveys[size_t(i)].SurveyDate : NoDate,
                                               f.interval);
    };
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    f.baseDate = dateText(BaseSurvey());
    f.period = dateText(h.StartIndex) + QStringLiteral(" ～ ") + dateText(h.EndIndex);
    f.elevation = TypeModule::FormatNumberOrBlank(h.Hyoukou, MissingValue, 0, 4, 3);
    f.drillDepth = TypeModule::FormatNumberOrBlank(g.Header.DrillDepth, MissingValue, 3, 4, 2);
    f.depthInterval = GetTargetDepthText();
    return f;
}

RowTexts TextsOf(const GouseiHendouRow& row, int16_t decimals, int16_t inputInterval, bool usePrevious)
{
    const QString mark = QStringLiteral("※");
    // The order must match the members of RowTexts. X and Y use the gauge's decimals while the
    // resultant has 3.
    return {InclinoRptModule::SheetDateText(row.KansokuTime, inputInterval),
            InclinoRptModule::NumberText(row.XHeni, 5, decimals),
            InclinoRptModule::NumberText(row.YHeni, 5, decimals),
            InclinoRptModule::NumberText(row.Gousei, 5, 3),
            row.Henkaku,
            row.Kiji,
            usePrevious && row.ComeX == -1 ? mark : QString(),
            usePrevious && row.ComeY == -1 ? mark : QString()};
}

} // namespace InclinoHendouRptModule
