#include "reports/inclinometer/InclinoRptModule.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/detail/InclinoTraits.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "print/PrintModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace InclinoRptModule {

namespace {

InclinoCalcSheetTable table;

using DepthCalc::Present;

int32_t GaugeIndex()
{
    return InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
}

std::array<std::vector<double>*, 19> Columns(InclinoCalcSheetRecord& r)
{
    return {&r.XHosei,  &r.XKijun,      &r.XDeltaM,     &r.XRuiseki, &r.XKeisya, &r.XRuisekiAfterKeisya, &r.YHosei,
            &r.YKijun,  &r.YDeltaM,     &r.YRuiseki,    &r.YKeisya,  &r.YRuisekiAfterKeisya,  &r.XDeltaMDiff,
            &r.YDeltaMDiff, &r.X0,      &r.X180,        &r.Y0,       &r.Y180,                 &r.Sindo};
}

// The records that both the table and the inclinometer hold.
int32_t RecordsHeld(const InclinoReader& reader)
{
    return std::min({table.Count, int32_t(table.Records.size()), reader.SurveyCount()});
}

std::pair<int32_t, int32_t> Range(const InclinoReader& reader)
{
    return {std::max(PrintModule::SheetPrintHeader.StartIndex, 0),
            std::min(PrintModule::SheetPrintHeader.EndIndex, RecordsHeld(reader) - 1)};
}

double Difference(double a, double b)
{
    if (!Present(a) || !Present(b))
        return MissingValue;
    return DepthCalc::FiniteOr(a - b);
}

double Sum(double a, double b)
{
    if (!Present(a) || !Present(b))
        return MissingValue;
    return DepthCalc::FiniteOr(a + b);
}

double Rounded3(double v)
{
    return Present(v) ? TypeModule::RoundHalfUp(v, 3) : MissingValue;
}

bool CorrectionApplies(const InclinoReader& reader, int32_t survey)
{
    const InclinoSurvey* s = reader.SurveyAt(survey);
    return reader.Record() != nullptr && s != nullptr && reader.Record()->CasingTiltCorrection == -1 &&
           Present(s->CorrectionDepth);
}

// The depth look-ups of one computation of the table: an index per survey,
// built once, asked first for the row at the same position, which is the
// answer wherever the surveys share their depths. Answers as the store's
// look-up; cells as the reader reads them.
class SheetDepths {
public:
    explicit SheetDepths(int32_t gauge) : reader_(gauge), surveys_(size_t(reader_.SurveyCount()))
    {
        for (int32_t k = 0; k < reader_.SurveyCount(); ++k) {
            const InclinoSurvey& s = *reader_.SurveyAt(k);
            const int32_t rows = reader_.Rows(k);
            SurveyCells& v = surveys_[size_t(k)];
            v.index.Build(s.Depth, rows, InclinoTraits::DepthMatch);
            for (size_t c = 0; c < 4; ++c) {
                const std::vector<double>& column = *InclinoTraits::Column(s, int32_t(5 + c));
                v.cells[c] = column.data();
                v.limit[c] = int32_t(std::min<size_t>(size_t(rows), column.size()));
            }
        }
    }

    const InclinoReader& Reader() const { return reader_; }

    int32_t Row(int32_t survey, double depth, int32_t guess) const
    {
        return Held(survey) ? surveys_[size_t(survey)].index.FindNear(depth, guess) : -1;
    }

    // The reader's CellAt of the four readings (X0, X180, Y0, Y180) of a row.
    std::array<double, 4> Readings(int32_t survey, int32_t row) const
    {
        if (!Held(survey) || row < 0)
            return {MissingValue, MissingValue, MissingValue, MissingValue};
        const SurveyCells& v = surveys_[size_t(survey)];
        const auto at = [&v, row](size_t c) {
            return row < v.limit[c] ? DepthCalc::FiniteOr(v.cells[c][row]) : MissingValue;
        };
        return {at(0), at(1), at(2), at(3)};
    }

    // Where `readings` of the survey at the depth miss, those of the nearest
    // earlier survey down to `lower` (0 when `lower` lies outside 0 .. survey).
    std::array<double, 4> CarriedReadings(int32_t survey, int32_t lower, double depth, int32_t guess,
                                          std::array<double, 4> readings) const
    {
        if (lower < 0 || lower > survey)
            lower = 0;
        bool open = true;
        // Surveys past the end hold nothing.
        for (int32_t i = std::min(survey, reader_.SurveyCount()) - 1; i >= lower && open; --i) {
            const std::array<double, 4> earlier = Readings(i, Row(i, depth, guess));
            open = false;
            for (size_t c = 0; c < 4; ++c) {
                if (!Present(readings[c]))
                    readings[c] = earlier[c];
                open = open || !Present(readings[c]);
            }
        }
        return readings;
    }

private:
    bool Held(int32_t survey) const { return survey >= 0 && survey < reader_.SurveyCount(); }

    struct SurveyCells {
        DepthRowIndex index;
        // The reading columns and the rows of each that can be read.
        std::array<const double*, 4> cells{};
        std::array<int32_t, 4> limit{};
    };
    const InclinoReader reader_;
    std::vector<SurveyCells> surveys_;
};

// Calls fill(reader, s, record) for every record of the print range.
template <class Fill>
void EachRecordOfRange(Fill fill)
{
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    const InclinoReader reader(index);
    const auto [first, last] = Range(reader);
    for (int32_t s = first; s <= last; ++s)
        fill(reader, s, table.Records[size_t(s)]);
}

// Calls fill(j, depth) for every row with a depth of record i; a row without
// a depth keeps every value missing.
template <class Fill>
void EachDepthRowOf(const InclinoReader& reader, int32_t i, const InclinoCalcSheetRecord& r, Fill fill)
{
    const int32_t rows = std::min(r.RowCount, reader.Rows(i));
    if (rows <= 0)
        return;
    // Rows() lies within the depth column.
    const double* depths = reader.SurveyAt(i)->Depth.data();
    for (int32_t j = 0; j < rows; ++j)
        if (const double depth = depths[j]; Present(depth))
            fill(j, depth);
}

// The base survey of each survey: the print path's one base, or the figure's
// walk over its base dates.
using BaseOf = std::function<int32_t(int32_t survey)>;

int32_t PrintBase(int32_t)
{
    return table.BaseIndex;
}

// The steps of one record; each reads only that record, the base record's
// tilts and the store, so a survey can go through all of them at once while
// its record is still in the cache.
void TiltsPlainOf(const SheetDepths& depths, int32_t i, InclinoCalcSheetRecord& r)
{
    const InclinoReader& reader = depths.Reader();
    const double coefficient = reader.SurveyAt(i)->Coefficient;
    EachDepthRowOf(reader, i, r, [&](int32_t j, double depth) {
        // The first row of this survey within 0.005 m of the depth gives the readings.
        const int32_t row = depths.Row(i, depth, j);
        if (row < 0)
            return;
        const std::array<double, 4> own = depths.Readings(i, row);
        r.XHosei[size_t(j)] = Rounded3(DepthCalc::HalfDifferenceTimes(own[0], own[1], coefficient));
        r.YHosei[size_t(j)] = Rounded3(DepthCalc::HalfDifferenceTimes(own[2], own[3], coefficient));
        r.X0[size_t(j)] = own[0];
        r.X180[size_t(j)] = own[1];
        r.Y0[size_t(j)] = own[2];
        r.Y180[size_t(j)] = own[3];
        r.Sindo[size_t(j)] = depth;
    });
}

// The look-back stops at `lower`, the base survey, or at survey 0 for a survey before it.
void TiltsWithPreviousOf(const SheetDepths& depths, int32_t i, InclinoCalcSheetRecord& r, int32_t lower)
{
    const InclinoReader& reader = depths.Reader();
    const double coefficient = reader.SurveyAt(i)->Coefficient;
    EachDepthRowOf(reader, i, r, [&](int32_t j, double depth) {
        const std::array<double, 4> own = depths.Readings(i, depths.Row(i, depth, j));
        // The sheet shows what this survey measured, not what was carried forward.
        r.X0[size_t(j)] = own[0];
        r.X180[size_t(j)] = own[1];
        r.Y0[size_t(j)] = own[2];
        r.Y180[size_t(j)] = own[3];
        r.Sindo[size_t(j)] = depth;
        double x0 = own[0];
        double x180 = own[1];
        double y0 = own[2];
        double y180 = own[3];
        if (!Present(x0) || !Present(x180) || !Present(y0) || !Present(y180)) {
            const std::array<double, 4> carried = depths.CarriedReadings(i, lower, depth, j, own);
            x0 = carried[0];
            x180 = carried[1];
            y0 = carried[2];
            y180 = carried[3];
        }
        r.XHosei[size_t(j)] = Rounded3(DepthCalc::HalfDifferenceTimes(x0, x180, coefficient));
        r.YHosei[size_t(j)] = Rounded3(DepthCalc::HalfDifferenceTimes(y0, y180, coefficient));
    });
}

// With `differences`, also DifferencesOf row by row as each base tilt is found.
void BaseTiltsOf(const SheetDepths& depths, InclinoCalcSheetRecord& r, int32_t b, bool differences = false)
{
    // `r` may be the base record itself.
    const InclinoCalcSheetRecord& base = table.Records[size_t(b)];
    for (int32_t j = 0; j < r.RowCount; ++j) {
        const int32_t k = depths.Row(b, r.Sindo[size_t(j)], j);
        if (k >= 0 && k < base.RowCount) {
            r.XKijun[size_t(j)] = base.XHosei[size_t(k)];
            r.YKijun[size_t(j)] = base.YHosei[size_t(k)];
        }
        if (differences) {
            r.XDeltaM[size_t(j)] = Difference(r.XHosei[size_t(j)], r.XKijun[size_t(j)]);
            r.YDeltaM[size_t(j)] = Difference(r.YHosei[size_t(j)], r.YKijun[size_t(j)]);
        }
    }
}

void DifferencesOf(InclinoCalcSheetRecord& r)
{
    for (int32_t j = 0; j < r.RowCount; ++j) {
        r.XDeltaM[size_t(j)] = Difference(r.XHosei[size_t(j)], r.XKijun[size_t(j)]);
        r.YDeltaM[size_t(j)] = Difference(r.YHosei[size_t(j)], r.YKijun[size_t(j)]);
    }
}

// The casing-tilt correction amount per row of each axis, as
// CalcDataLibrary::CalcTaoreHoseiAmount gives it: the mean unrounded tilt
// change of the target against the base from the target's correction depth
// to its last row, both axes in one walk.
std::array<double, 2> CorrectionAmounts(const SheetDepths& depths, int32_t b, int32_t s)
{
    std::array<double, 2> amount{MissingValue, MissingValue};
    const InclinoReader& reader = depths.Reader();
    const InclinoSurvey* t = reader.SurveyAt(s);
    const InclinoSurvey* base = reader.SurveyAt(b);
    if (reader.Record() == nullptr || t == nullptr || reader.Record()->CasingTiltCorrection == 0)
        return amount;
    const double correctionDepth = t->CorrectionDepth;
    if (!Present(correctionDepth) || depths.Row(b, correctionDepth, -1) < 0)
        return amount;
    const int32_t g = depths.Row(s, correctionDepth, -1);
    if (g < 0)
        return amount;
    const bool usePrevious = reader.Record()->UsePreviousReading == -1;
    const int32_t m = reader.Rows(s);
    std::array<double, 2> sum{0, 0};
    for (int32_t i = m - 1; i >= g; --i) {
        const double d = reader.DepthAt(s, i);
        const int32_t baseRow = depths.Row(b, d, i);
        if (baseRow < 0)
            continue;
        const std::array<double, 4> baseReadings = depths.Readings(b, baseRow);
        std::array<double, 4> target = depths.Readings(s, usePrevious ? depths.Row(s, d, i) : i);
        if (usePrevious && (!Present(target[0]) || !Present(target[1]) || !Present(target[2]) || !Present(target[3])))
            target = depths.CarriedReadings(s, b, d, i, target);
        for (size_t a = 0; a < 2; ++a) {
            // Unrounded tilts: the amount is a mean over the zone, rounded by no one.
            const double baseTilt =
                DepthCalc::HalfDifferenceTimes(baseReadings[2 * a], baseReadings[2 * a + 1], base->Coefficient);
            const double targetTilt = DepthCalc::HalfDifferenceTimes(target[2 * a], target[2 * a + 1], t->Coefficient);
            if (Present(baseTilt) && Present(targetTilt))
                sum[a] += targetTilt - baseTilt;
        }
    }
    // Every row from g to the bottom counts, also those passed over; g lies
    // inside the rows, so the divisor is at least 1.
    for (size_t a = 0; a < 2; ++a)
        amount[a] = DepthCalc::FiniteOr(sum[a] / double(m - g));
    return amount;
}

void CumulativeOf(const SheetDepths& depths, int32_t s, InclinoCalcSheetRecord& r, int32_t b)
{
    const int32_t baseRows = table.Records[size_t(b)].RowCount;
    const int32_t n = std::min(r.RowCount, baseRows) - 1;
    const bool corrected = CorrectionApplies(depths.Reader(), s);
    struct Axis {
        std::vector<double>& delta;
        std::vector<double>& sum;
        std::vector<double>& after;
        std::vector<double>& keisya;
    };
    const std::array<Axis, 2> axes{Axis{r.XDeltaM, r.XRuiseki, r.XRuisekiAfterKeisya, r.XKeisya},
                                   Axis{r.YDeltaM, r.YRuiseki, r.YRuisekiAfterKeisya, r.YKeisya}};
    const std::array<double, 2> amount =
        corrected ? CorrectionAmounts(depths, b, s) : std::array<double, 2>{MissingValue, MissingValue};
    for (int32_t axis = 0; axis < 2; ++axis) {
        const Axis& a = axes[size_t(axis)];
        double running = MissingValue;
        for (int32_t j = n; j >= 0; --j) {
            const double v = a.delta[size_t(j)];
            if (!Present(r.Sindo[size_t(j)]) || !Present(v))
                continue;
            // A sum that left the double range stays missing up the hole.
            running = DepthCalc::FiniteOr((Present(running) ? running : 0.0) + v);
            a.sum[size_t(j)] = running;
            a.after[size_t(j)] = running;
            if (!Present(running))
                break;
        }
        if (!corrected)
            continue;
        const double f = amount[size_t(axis)];
        // The corrected sum of a row, then its Δs: its share of the
        // correction since the next accumulated row below.
        double previous = 0;
        for (int32_t j = n; j >= 0; --j) {
            if (!Present(a.sum[size_t(j)]))
                continue;
            if (Present(f))
                a.after[size_t(j)] = DepthCalc::FiniteOr(a.sum[size_t(j)] - f * double(r.RowCount - j));
            const double c = Difference(a.after[size_t(j)], a.sum[size_t(j)]);
            a.keisya[size_t(j)] = Present(c) ? DepthCalc::FiniteOr(c - previous) : MissingValue;
            if (Present(c))
                previous = c;
        }
    }
}

void DepthDifferencesOf(const InclinoReader& reader, int32_t s, InclinoCalcSheetRecord& r)
{
    const bool corrected = CorrectionApplies(reader, s);
    for (const auto& [delta, keisya, diff] :
         {std::tuple{&r.XDeltaM, &r.XKeisya, &r.XDeltaMDiff}, std::tuple{&r.YDeltaM, &r.YKeisya, &r.YDeltaMDiff}}) {
        double p = 0;
        for (int32_t j = r.RowCount - 1; j >= 0; --j) {
            const double k = (*keisya)[size_t(j)];
            const double e = corrected ? Sum((*delta)[size_t(j)], k) : (*delta)[size_t(j)];
            const double g = Rounded3(e);
            if (!Present(g))
                continue;
            (*diff)[size_t(j)] = DepthCalc::FiniteOr(g - p);
            p = g;
        }
    }
}

// Calls step(depths) with the depths of the selected inclinometer, if it exists.
template <class Step>
void WithSheetDepths(Step step)
{
    const int32_t index = GaugeIndex();
    if (index >= 0)
        step(SheetDepths(index));
}

void TiltsPlain(const SheetDepths& depths)
{
    const int32_t count = RecordsHeld(depths.Reader());
    for (int32_t i = 0; i < count; ++i)
        TiltsPlainOf(depths, i, table.Records[size_t(i)]);
}

void TiltsWithPrevious(const SheetDepths& depths, const BaseOf& baseOf)
{
    const int32_t count = RecordsHeld(depths.Reader());
    for (int32_t i = 0; i < count; ++i)
        TiltsWithPreviousOf(depths, i, table.Records[size_t(i)], baseOf(i));
}

void BaseTilts(const SheetDepths& depths, const BaseOf& baseOf)
{
    const int32_t count = RecordsHeld(depths.Reader());
    for (int32_t i = 0; i < count; ++i) {
        const int32_t b = baseOf(i);
        if (b >= 0 && b < count)
            BaseTiltsOf(depths, table.Records[size_t(i)], b);
    }
}

void Cumulative(const SheetDepths& depths, const BaseOf& baseOf)
{
    const auto [first, last] = Range(depths.Reader());
    for (int32_t s = first; s <= last; ++s) {
        const int32_t b = baseOf(s);
        if (b >= 0 && b < RecordsHeld(depths.Reader()))
            CumulativeOf(depths, s, table.Records[size_t(s)], b);
    }
}

} // namespace

const InclinoCalcSheetTable& CalcSheet()
{
    return table;
}

void PrepareCalcSheet(int16_t sheetType)
{
    table.SheetType = sheetType;
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    const InclinoReader reader(index);
    const int32_t count = reader.SurveyCount();
    table.Records.resize(size_t(count));
    table.Count = count;
    for (int32_t i = 0; i < count; ++i) {
        InclinoCalcSheetRecord& r = table.Records[size_t(i)];
        r.RowCount = reader.Rows(i);
        for (std::vector<double>* column : Columns(r))
            column->assign(size_t(r.RowCount), MissingValue);
    }
}

void SetBaseSurvey(int32_t survey)
{
    table.BaseIndex = survey;
}

void SetPrintFlag(int16_t flag, int32_t survey)
{
    if (survey >= 0 && size_t(survey) < table.Records.size())
        table.Records[size_t(survey)].PrintFlag = flag;
}

void ClearCalcSheet()
{
    table.Records.clear();
    table.Records.shrink_to_fit();
    table.Count = 0;
}

void CalcTilts()
{
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    if (InclinoModule::InclinoRecords[size_t(index)].UsePreviousReading == -1)
        CalcTiltsWithPrevious();
    else
        CalcTiltsPlain();
}

void CalcTiltsPlain()
{
    WithSheetDepths(TiltsPlain);
}

void CalcTiltsWithPrevious()
{
    WithSheetDepths([](const SheetDepths& depths) { TiltsWithPrevious(depths, PrintBase); });
}

void CopyBaseTilts()
{
    WithSheetDepths([](const SheetDepths& depths) { BaseTilts(depths, PrintBase); });
}

void CalcDifferences()
{
    EachRecordOfRange([](const InclinoReader&, int32_t, InclinoCalcSheetRecord& r) { DifferencesOf(r); });
}

void CalcCumulative()
{
    WithSheetDepths([](const SheetDepths& depths) { Cumulative(depths, PrintBase); });
}

void CalcDepthDifferences()
{
    EachRecordOfRange(
        [](const InclinoReader& reader, int32_t s, InclinoCalcSheetRecord& r) { DepthDifferencesOf(reader, s, r); });
}

void RunCalcSheet()
{
    // The same steps as CalcTilts, CopyBaseTilts, CalcDifferences,
    // CalcCumulative and CalcDepthDifferences one after the other, taken a
    // survey at a time: only the base survey's tilts are needed before the
    // others, so they are made first.
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    const SheetDepths depths(index);
    const InclinoReader& reader = depths.Reader();
    const bool usePrevious = InclinoModule::InclinoRecords[size_t(index)].UsePreviousReading == -1;
    const int32_t count = RecordsHeld(reader);
    const auto [first, last] = Range(reader);
    const int32_t b = table.BaseIndex;
    const bool baseHeld = b >= 0 && b < count;
    const auto tilts = [&](int32_t i) {
        if (usePrevious)
            TiltsWithPreviousOf(depths, i, table.Records[size_t(i)], b);
        else
            TiltsPlainOf(depths, i, table.Records[size_t(i)]);
    };
    if (baseHeld)
        tilts(b);
    for (int32_t i = 0; i < count; ++i) {
        InclinoCalcSheetRecord& r = table.Records[size_t(i)];
        if (i != b)
            tilts(i);
        const bool printed = i >= first && i <= last;
        if (baseHeld)
            BaseTiltsOf(depths, r, b, printed);
        else if (printed)
            DifferencesOf(r);
        if (!printed)
            continue;
        if (baseHeld)
            CumulativeOf(depths, i, r, b);
        if (table.SheetType == 1)
            DepthDifferencesOf(reader, i, r);
    }
}

int64_t PagesOfSurvey(int32_t rows, bool firstPrinted)
{
    if (rows <= 0)
        return 0;
    if (firstPrinted)
        return rows <= 21 ? 1 : 1 + (int64_t(rows) - 21 + 29) / 30;
    return (int64_t(rows) + 29) / 30;
}

int64_t CountSheetPages(const std::vector<int32_t>& tickedRows)
{
    int64_t pages = 0;
    bool first = true;
    for (const int32_t rows : tickedRows) {
        if (rows <= 0)
            continue;
        pages += PagesOfSurvey(rows, first);
        first = false;
    }
    return pages;
}

bool CalcSheetForFigure(int32_t index, const CFigInclino& figure, DepthProfileExport& out)
{
    if (index < 0 || size_t(index) >= InclinoModule::InclinoRecords.size())
        return false;
    PrintModule::PrintItemName = InclinoModule::InclinoRecords[size_t(index)].Header.Name;
    if (GaugeIndex() != index)
        return false;
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
    PrepareCalcSheet(0);
    const InclinoReader reader(index);
    const int32_t count = RecordsHeld(reader);
    for (int32_t i = 0; i < count; ++i)
        table.Records[size_t(i)].Date = gauge.Surveys[size_t(i)].SurveyDate;
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = count - 1;

    // The base of each survey: the first survey on or after the figure's first
    // base date, then each survey whose date is a base date for itself and after.
    const ColDate& bases = figure.ListDateStandard;
    const int32_t b0 = bases.count() > 0 ? InclinoModule::FindNearestSurvey(index, bases.Get1stDate(), false) : 0;
    if (b0 < 0 || count == 0)
        return false;
    std::vector<int32_t> baseOfSurvey(static_cast<size_t>(count), 0);
    int32_t current = b0;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0 && bases.SearchDate(table.Records[size_t(i)].Date) == 1)
            current = std::max(InclinoModule::FindNearestSurvey(index, table.Records[size_t(i)].Date, false), 0);
        baseOfSurvey[size_t(i)] = current;
    }
    const BaseOf baseOf = [&baseOfSurvey](int32_t i) {
        return i >= 0 && size_t(i) < baseOfSurvey.size() ? baseOfSurvey[size_t(i)] : -1;
    };
    const SheetDepths depths(index);
    if (gauge.UsePreviousReading == -1)
        TiltsWithPrevious(depths, baseOf);
    else
        TiltsPlain(depths);
    BaseTilts(depths, baseOf);
    CalcDifferences();
    Cumulative(depths, baseOf);
    const bool sinceLast = figure.AccumFromBottom == 0 && figure.bDeltaLastSurvey != 0;
    if (sinceLast)
        for (int32_t i = 0; i < count; ++i) {
            InclinoCalcSheetRecord& r = table.Records[size_t(i)];
            std::vector<double> x;
            std::vector<double> y;
            CalcDataLibrary::CalcInclinoChangeSincePrevious(index, i, baseOf(i), x, y, 0, -1,
                                                            gauge.UsePreviousReading);
            for (auto [from, to] : {std::pair{&x, &r.XDeltaMDiff}, std::pair{&y, &r.YDeltaMDiff}}) {
                to->assign(size_t(r.RowCount), MissingValue);
                for (int32_t j = 0; j < r.RowCount && size_t(j) < from->size(); ++j)
                    (*to)[size_t(j)] = (*from)[size_t(j)];
            }
        }

    out = DepthProfileExport{};
    out.Name = gauge.Header.Name;
    for (int32_t i = 0; i < count; ++i) {
        const InclinoCalcSheetRecord& r = table.Records[size_t(i)];
        if (figure.LstDateUndraw.SearchDate(r.Date) == 1)
            continue;
        DepthProfileDate d;
        d.Date = r.Date;
        d.IsBaseDate = bases.SearchDate(r.Date) == 1 ? -1 : 0;
        d.RowCount = r.RowCount;
        d.Rows.resize(size_t(r.RowCount));
        const std::vector<double>& xs = figure.AccumFromBottom != 0 ? r.XRuiseki : sinceLast ? r.XDeltaMDiff : r.XDeltaM;
        const std::vector<double>& ys = figure.AccumFromBottom != 0 ? r.YRuiseki : sinceLast ? r.YDeltaMDiff : r.YDeltaM;
        for (int32_t j = 0; j < r.RowCount; ++j)
            d.Rows[size_t(j)] = {r.Sindo[size_t(j)], xs[size_t(j)], ys[size_t(j)]};
        out.Dates.push_back(std::move(d));
    }
    out.Count = int32_t(out.Dates.size());
    return true;
}

} // namespace InclinoRptModule
