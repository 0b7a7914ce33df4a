#include "reports/inclinometer/InclinoRptModule.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/detail/InclinoTraits.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "print/PrintModule.h"
#include "reports/DepthSheetFrame.h"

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

inline double Difference(double a, double b)
{
    if (!Present(a) || !Present(b))
        return MissingValue;
    return DepthCalc::FiniteOr(a - b);
}

inline double Sum(double a, double b)
{
    if (!Present(a) || !Present(b))
        return MissingValue;
    return DepthCalc::FiniteOr(a + b);
}

inline double Rounded3(double v)
{
    return Present(v) ? TypeModule::RoundHalfUp(v, 3) : MissingValue;
}

bool CorrectionApplies(const InclinoReader& reader, int32_t survey)
{
    const InclinoSurvey* s = reader.SurveyAt(survey);
    return reader.Record() != nullptr && s != nullptr && reader.Record()->CasingTiltCorrection == -1 &&
           Present(s->CorrectionDepth);
}

using View = InclinoReader::View;

// A record's columns as plain arrays for one walk over its rows: sized once
// by PrepareCalcSheet, they stay put while the walk writes into them.
struct RecordColumns {
    explicit RecordColumns(InclinoCalcSheetRecord& r)
        : rows(r.RowCount),
          readings{r.X0.data(), r.X180.data(), r.Y0.data(), r.Y180.data()},
          depth(r.Sindo.data()),
          tilt{r.XHosei.data(), r.YHosei.data()},
          baseTilt{r.XKijun.data(), r.YKijun.data()},
          change{r.XDeltaM.data(), r.YDeltaM.data()},
          sum{r.XRuiseki.data(), r.YRuiseki.data()},
          keisya{r.XKeisya.data(), r.YKeisya.data()},
          corrected{r.XRuisekiAfterKeisya.data(), r.YRuisekiAfterKeisya.data()},
          rowDifference{r.XDeltaMDiff.data(), r.YDeltaMDiff.data()}
    {
    }

    int32_t rows;
    std::array<double*, 4> readings;
    double* depth;
    std::array<double*, 2> tilt;
    std::array<double*, 2> baseTilt;
    std::array<double*, 2> change;
    std::array<double*, 2> sum;
    std::array<double*, 2> keisya;
    std::array<double*, 2> corrected;
    std::array<double*, 2> rowDifference;
};

// The steps of one row j of a survey's record: its readings and tilts, its
// base tilts and changes. Each reads only that row of the record, the base
// record's tilts and the store, so a survey can take each row through both
// at once while its record is in the cache.

inline void WriteReadings(const RecordColumns& c, int32_t j, const std::array<double, 4>& own, double depth)
{
    for (size_t k = 0; k < 4; ++k)
        c.readings[k][j] = own[k];
    c.depth[j] = depth;
}

// The unrounded tilts of a survey's rows (X, Y), kept by the walk for the
// casing-tilt correction, which averages them over its zone.
struct RawTilts {
    std::array<std::vector<double>, 2> byRow;
    // Every row's tilts came from the readings the correction reads there.
    bool asCorrected = true;

    // For a survey of `rows` rows whose walk makes the tilts of the first `made`.
    void Size(int32_t rows, int32_t made)
    {
        for (std::vector<double>& r : byRow)
            if (r.size() < size_t(rows))
                r.resize(size_t(rows));
        asCorrected = made == rows;
    }
    std::array<const double*, 2> Columns() const { return {byRow[0].data(), byRow[1].data()}; }
};

inline void WriteTilts(const RecordColumns& c, int32_t j, const std::array<double, 4>& readings, double coefficient,
                       RawTilts* raw)
{
    const double x = DepthCalc::HalfDifferenceTimes(readings[0], readings[1], coefficient);
    const double y = DepthCalc::HalfDifferenceTimes(readings[2], readings[3], coefficient);
    c.tilt[0][j] = Rounded3(x);
    c.tilt[1][j] = Rounded3(y);
    if (raw != nullptr) {
        raw->byRow[0][size_t(j)] = x;
        raw->byRow[1][size_t(j)] = y;
    }
}

// The first row of the survey within 0.005 m of the row's depth gives the
// readings; the correction reads row j itself.
inline void TiltsPlainAt(const View& v, const RecordColumns& c, int32_t j, double depth, RawTilts* raw)
{
    const int32_t row = v.OwnRow(j);
    if (raw != nullptr && row != j)
        raw->asCorrected = false;
    if (row < 0)
        return;
    const std::array<double, 4> own = v.Cells(row);
    WriteTilts(c, j, own, v.Coefficient(), raw);
    WriteReadings(c, j, own, depth);
}

// The look-back stops at `lower`, the base survey, or at survey 0 for a survey before it.
inline void TiltsWithPreviousAt(InclinoReader& reader, int32_t i, const View& v, const RecordColumns& c, int32_t j,
                                double depth, int32_t lower, RawTilts* raw)
{
    const int32_t row = v.OwnRow(j);
    const std::array<double, 4> own = v.Cells(row);
    // The sheet shows what this survey measured, not what was carried forward.
    WriteReadings(c, j, own, depth);
    WriteTilts(c, j, reader.CarriedCells(i, lower, depth, own, row), v.Coefficient(), raw);
}

inline void DifferenceAt(const RecordColumns& c, int32_t j)
{
    for (size_t a = 0; a < 2; ++a)
        c.change[a][j] = Difference(c.tilt[a][j], c.baseTilt[a][j]);
}

// The base survey's tilts at each row's depth; with `differences`, also the
// change against them. `c` may be the base record's own columns. When the
// survey's tilts have just been written from view `v`, the rows where it
// holds the base's depths at the same positions need no look-up.
class BaseRows {
public:
    BaseRows(const View& baseView, const RecordColumns& base, const View* v, const RecordColumns& c)
        : index_(baseView.Index()),
          base_(base),
          aligned_(v == nullptr ? 0 : std::min(index_.AlignedRows(v->Depths(), v->Rows()), std::min(c.rows, v->Rows())))
    {
    }

    void At(const RecordColumns& c, int32_t j, bool differences) const
    {
        const int32_t k = j < aligned_ ? j : index_.FindNear(c.depth[j], j);
        if (k >= 0 && k < base_.rows) {
            c.baseTilt[0][j] = base_.tilt[0][k];
            c.baseTilt[1][j] = base_.tilt[1][k];
        }
        if (differences)
            DifferenceAt(c, j);
    }

private:
    const DepthRowIndex& index_;
    const RecordColumns& base_;
    int32_t aligned_;
};

// The sum of one axis from the bottom up to row `last` over the rows with a
// depth and a change. A sum that left the double range stays missing up the hole.
void AxisSumOf(const RecordColumns& c, size_t a, int32_t last)
{
    double running = MissingValue;
    for (int32_t j = last; j >= 0; --j) {
        const double v = c.change[a][j];
        if (!Present(c.depth[j]) || !Present(v))
            continue;
        running = DepthCalc::FiniteOr((Present(running) ? running : 0.0) + v);
        c.sum[a][j] = running;
        c.corrected[a][j] = running;
        if (!Present(running))
            break;
    }
}

// The same sum with the correction `f` per row in one walk: each row's
// corrected sum and its Δs, its share of the correction since the next
// summed row below. A row the sum passes over keeps what its columns hold.
void CorrectedAxisSumOf(const RecordColumns& c, size_t a, int32_t last, double f)
{
    const double* change = c.change[a];
    double* sum = c.sum[a];
    double* after = c.corrected[a];
    double* keisya = c.keisya[a];
    double running = MissingValue;
    bool overflowed = false;
    double previous = 0;
    for (int32_t j = last; j >= 0; --j) {
        double s = sum[j];
        const double v = change[j];
        const bool adds = !overflowed && Present(c.depth[j]) && Present(v);
        if (adds) {
            running = DepthCalc::FiniteOr((Present(running) ? running : 0.0) + v);
            s = running;
            sum[j] = running;
            overflowed = !Present(running);
        }
        if (!Present(s)) {
            if (adds)
                after[j] = s;
            continue;
        }
        const double corrected = Present(f) ? DepthCalc::FiniteOr(s - f * double(c.rows - j)) : adds ? s : after[j];
        after[j] = corrected;
        const double d = Difference(corrected, s);
        keisya[j] = Present(d) ? DepthCalc::FiniteOr(d - previous) : MissingValue;
        if (Present(d))
            previous = d;
    }
}

// The sums of survey s against base b, with the casing-tilt correction where
// it applies: rows up to the last row both records hold. `raw`, where given,
// holds the survey's unrounded tilts of every row with a depth.
void CumulativeOf(InclinoReader& reader, int32_t s, const RecordColumns& c, int32_t b, const RawTilts* raw = nullptr)
{
    const int32_t last = std::min(c.rows, table.Records[size_t(b)].RowCount) - 1;
    if (!CorrectionApplies(reader, s)) {
        for (size_t a = 0; a < 2; ++a)
            AxisSumOf(c, a, last);
        return;
    }
    const std::array<double, 2> f = raw != nullptr && raw->asCorrected
        ? DepthCalc::InclinoCorrectionAmountsOfTilts(reader, b, s, raw->Columns())
        : DepthCalc::InclinoCorrectionAmounts(reader, b, s, {true, true}, 0, MissingValue);
    for (size_t a = 0; a < 2; ++a)
        CorrectedAxisSumOf(c, a, last, f[a]);
}

// Per axis from the bottom: a row's rounded change (with its Δs on a
// corrected survey) less that of the next row below that has one.
void DepthDifferencesOf(const InclinoReader& reader, int32_t s, const RecordColumns& c)
{
    const bool corrected = CorrectionApplies(reader, s);
    for (size_t a = 0; a < 2; ++a) {
        double below = 0;
        for (int32_t j = c.rows - 1; j >= 0; --j) {
            const double e = corrected ? Sum(c.change[a][j], c.keisya[a][j]) : c.change[a][j];
            const double g = Rounded3(e);
            if (!Present(g))
                continue;
            c.rowDifference[a][j] = DepthCalc::FiniteOr(g - below);
            below = g;
        }
    }
}

// The tilts of a record, row by row: `each(j, depth)` for every row with a
// depth; a row without a depth keeps every value missing.
template <class Each>
void EachDepthRowOf(const View& v, const RecordColumns& c, Each each)
{
    const int32_t rows = std::min(c.rows, v.Rows());
    for (int32_t j = 0; j < rows; ++j)
        if (const double depth = v.DepthAt(j); Present(depth))
            each(j, depth);
}

inline void TiltsAt(InclinoReader& reader, int32_t i, const View& v, const RecordColumns& c, int32_t j, double depth,
                    bool usePrevious, int32_t lower, RawTilts* raw = nullptr)
{
    if (usePrevious)
        TiltsWithPreviousAt(reader, i, v, c, j, depth, lower, raw);
    else
        TiltsPlainAt(v, c, j, depth, raw);
}

// The base survey of each survey: the print path's one base, or the figure's
// walk over its base dates.
using BaseOf = std::function<int32_t(int32_t survey)>;

int32_t PrintBase(int32_t)
{
    return table.BaseIndex;
}

// Calls step(reader) with a reader of the selected inclinometer, if it
// exists, every survey indexed against the base: the steps visit them all.
template <class Step>
void WithReader(Step step)
{
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    InclinoReader reader(index);
    reader.IndexAll(table.BaseIndex);
    step(reader);
}

void TiltsOf(InclinoReader& reader, int32_t i, bool usePrevious, int32_t lower)
{
    const View& v = reader.ViewOf(i);
    const RecordColumns c(table.Records[size_t(i)]);
    EachDepthRowOf(v, c, [&](int32_t j, double depth) { TiltsAt(reader, i, v, c, j, depth, usePrevious, lower); });
}

void Tilts(InclinoReader& reader, bool usePrevious, const BaseOf& baseOf)
{
    const int32_t count = RecordsHeld(reader);
    for (int32_t i = 0; i < count; ++i)
        TiltsOf(reader, i, usePrevious, usePrevious ? baseOf(i) : -1);
}

void BaseTilts(InclinoReader& reader, const BaseOf& baseOf)
{
    const int32_t count = RecordsHeld(reader);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t b = baseOf(i);
        if (b < 0 || b >= count)
            continue;
        const View& baseView = reader.ViewOf(b);
        const RecordColumns base(table.Records[size_t(b)]);
        const RecordColumns c(table.Records[size_t(i)]);
        const BaseRows baseRows(baseView, base, nullptr, c);
        for (int32_t j = 0; j < c.rows; ++j)
            baseRows.At(c, j, false);
    }
}

void Differences(const InclinoReader& reader)
{
    const auto [first, last] = Range(reader);
    for (int32_t s = first; s <= last; ++s) {
        const RecordColumns c(table.Records[size_t(s)]);
        for (int32_t j = 0; j < c.rows; ++j)
            DifferenceAt(c, j);
    }
}

void Cumulative(InclinoReader& reader, const BaseOf& baseOf)
{
    const auto [first, last] = Range(reader);
    for (int32_t s = first; s <= last; ++s) {
        const int32_t b = baseOf(s);
        if (b < 0 || b >= RecordsHeld(reader))
            continue;
        CumulativeOf(reader, s, RecordColumns(table.Records[size_t(s)]), b);
    }
}

void DepthDifferences(const InclinoReader& reader)
{
    const auto [first, last] = Range(reader);
    for (int32_t s = first; s <= last; ++s)
        DepthDifferencesOf(reader, s, RecordColumns(table.Records[size_t(s)]));
}

bool UsesPrevious(const InclinoReader& reader)
{
    return reader.Record()->UsePreviousReading == -1;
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
    WithReader([](InclinoReader& reader) { Tilts(reader, UsesPrevious(reader), PrintBase); });
}

void CalcTiltsPlain()
{
    WithReader([](InclinoReader& reader) { Tilts(reader, false, PrintBase); });
}

void CalcTiltsWithPrevious()
{
    WithReader([](InclinoReader& reader) { Tilts(reader, true, PrintBase); });
}

void CopyBaseTilts()
{
    WithReader([](InclinoReader& reader) { BaseTilts(reader, PrintBase); });
}

void CalcDifferences()
{
    WithReader([](InclinoReader& reader) { Differences(reader); });
}

void CalcCumulative()
{
    WithReader([](InclinoReader& reader) { Cumulative(reader, PrintBase); });
}

void CalcDepthDifferences()
{
    WithReader([](InclinoReader& reader) { DepthDifferences(reader); });
}

void RunCalcSheet()
{
    // The same steps as CalcTilts, CopyBaseTilts, CalcDifferences,
    // CalcCumulative and CalcDepthDifferences one after the other, taken a
    // survey at a time, the tilts and base tilts row by row. Only the
    // base survey's tilts are needed before the others, so they are made first.
    WithReader([](InclinoReader& reader) {
        const bool usePrevious = UsesPrevious(reader);
        const int32_t count = RecordsHeld(reader);
        const auto [first, last] = Range(reader);
        const int32_t b = table.BaseIndex;
        const bool baseHeld = b >= 0 && b < count;
        if (baseHeld)
            TiltsOf(reader, b, usePrevious, b);
        const View& baseView = reader.ViewOf(b);
        InclinoCalcSheetRecord none;
        const RecordColumns base(baseHeld ? table.Records[size_t(b)] : none);
        RawTilts raw;
        for (int32_t i = 0; i < count; ++i) {
            const RecordColumns c(table.Records[size_t(i)]);
            const View& v = reader.ViewOf(i);
            const bool printed = i >= first && i <= last;
            const int32_t tiltRows = i != b ? std::min(c.rows, v.Rows()) : 0;
            const BaseRows baseRows(baseView, base, &v, c);
            // The correction of a survey but the base averages the tilts this walk makes.
            RawTilts* kept = printed && baseHeld && i != b && CorrectionApplies(reader, i) ? &raw : nullptr;
            if (kept != nullptr)
                raw.Size(v.Rows(), tiltRows);
            for (int32_t j = 0; j < c.rows; ++j) {
                if (j < tiltRows) {
                    if (const double depth = v.DepthAt(j); Present(depth))
                        TiltsAt(reader, i, v, c, j, depth, usePrevious, b, kept);
                }
                if (baseHeld)
                    baseRows.At(c, j, printed);
                else if (printed)
                    DifferenceAt(c, j);
            }
            if (!printed)
                continue;
            if (baseHeld)
                CumulativeOf(reader, i, c, b, kept);
            if (table.SheetType == 1)
                DepthDifferencesOf(reader, i, c);
        }
    });
}

int64_t PagesOfSurvey(int32_t rows, bool firstPrinted)
{
    return DepthSheetFrame::PagesOfSurvey(rows, firstPrinted, 21, 30);
}

int64_t CountSheetPages(const std::vector<int32_t>& tickedRows)
{
    // The count the printed sheet and the workbook lay their pages out by.
    return DepthSheetFrame::Plan{.firstRows = 21, .otherRows = 30, .rows = tickedRows}.Pages();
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
    InclinoReader reader(index);
    reader.IndexAll();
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
    Tilts(reader, gauge.UsePreviousReading == -1, baseOf);
    BaseTilts(reader, baseOf);
    Differences(reader);
    Cumulative(reader, baseOf);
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
