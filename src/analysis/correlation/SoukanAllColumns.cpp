/*
 * Lists the columns that the open site's instruments can give to the table, together with the
 * dates the readings span. CollectColumns sends one Collector through the kinds in turn. For each
 * instrument it shows the name, loads the readings, takes their first and last date and appends
 * one or more columns. An instrument that cannot be loaded leaves only its name in the result. The
 * collector widens the overall term along the way, and Take writes it into the result at the end.
 */
#include "analysis/correlation/SoukanAllColumns.h"

#include "analysis/correlation/SoukanProgressCaption.h"
#include "common/LocaleNumber.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>

namespace SoukanAllModule {
namespace {

// The instruments of a kind that both the site's name list and the table hold:
// neither count is trusted alone.
template <class Table>
int32_t HeldCount(int kindCount, const Table& table)
{
    return std::max(0, std::min(kindCount, int32_t(table.size())));
}

// Limits a count to the items really there, with a negative count read as none, so that the loops
// below can index without a further check.
template <class Items>
int32_t HeldItems(int32_t count, const Items& items)
{
    return std::max(0, std::min(count, int32_t(items.size())));
}

struct Term {
    // Starting values that the first dated reading replaces through min and max. This relies on
    // NoFirstDate comparing above, and NoDate below, the dates in use.
    double first = NoFirstDate;
    double last = NoDate;

    void Widen(double date)
    {
        // Undated readings are left out: 12.5, NoDate and 10.25 give a term from 10.25 to 12.5.
        if (date == NoDate)
            return;
        first = std::min(first, date);
        last = std::max(last, date);
    }
};

// Holds what the walk over all kinds shares: the columns so far and the overall term. The progress
// caption is only referenced and must outlive the collector.
class Collector {
public:
    explicit Collector(SoukanProgressCaption& progress) : progress_(progress) {}

    CollectedColumns Take()
    {
        // The period is filled in only here because each instrument may still widen it. The result
        // is moved out, so this is the last call on a collector. With no dated reading at all, the
        // period keeps the starting values of Term.
        result_.PeriodStart = overall_.first;
        result_.PeriodEnd = overall_.last;
        return std::move(result_);
    }

    // Shows the instrument, then `load` reads it when it waits on disk; false,
    // with its name kept, when that fails.
    template <class Load>
    bool Visit(const QString& name, Load load)
    {
        progress_.Show(QStringLiteral("観測情報収集中 - ") + name);
        if (load())
            return true;
        // The callers skip the instrument on false, so it adds no column and does not touch the
        // overall term.
        result_.UnreadInstruments << name;
        return false;
    }

    template <class Items, class DateOf>
    Term TermOf(const Items& items, int32_t count, DateOf dateOf)
    {
        Term term;
        for (int32_t i = 0; i < HeldItems(count, items); ++i)
            term.Widen(dateOf(items[size_t(i)]));
        // Without this test an instrument with no dated reading would pass its NoFirstDate on to
        // the overall term, since Widen filters out NoDate only.
        if (term.last != NoDate) {
            overall_.Widen(term.first);
            overall_.Widen(term.last);
        }
        return term;
    }

    // Columns appear in the result in the order of these calls. Kinds without depths pass
    // MissingValue as the depth, and the term is that of the whole instrument, not of the single
    // depth or direction.
    void Append(const QString& name, int32_t kind, int32_t component, double depth, const QString& heading2,
                const QString& heading3, const Term& term)
    {
        SoukanColumnRecord column;
        column.Name = name;
        column.Kind = kind;
        column.Component = component;
        column.Depth = depth;
        column.Heading1 = name;
        column.Heading2 = heading2;
        column.Heading3 = heading3;
        column.FirstDate = term.first;
        column.LastDate = term.last;
        column.Chosen = false;
        result_.SoukanColumns.push_back(std::move(column));
    }

    // One column per depth, or two (X then Y) when the heading pair is given.
    void AppendDepths(const QString& name, int32_t kind, const std::vector<double>& depths, int32_t count,
                      const QStringList& headings, const Term& term)
    {
        for (int32_t d = 0; d < HeldItems(count, depths); ++d) {
            const double depth = depths[size_t(d)];
            // The heading's position becomes the component number, by which the cells later choose
            // the direction. Depths 1 and 2 with an X and a Y heading give four columns: 1 X, 1 Y,
            // 2 X, 2 Y.
            for (int32_t component = 0; component < headings.size(); ++component)
                Append(name, kind, component, depth, headings[component], DepthHeading(depth), term);
        }
    }

private:
    SoukanProgressCaption& progress_;
    CollectedColumns result_;
    Term overall_;
};

template <class Record>
double SeriesDate(const Record& point)
{
    return point.date;
}

void CollectWater(Collector& collector)
{
    for (int32_t i = 0; i < HeldCount(OpenGenba.Count(KindWater), WaterModule::WaterRecords); ++i) {
        // The reference is taken before the load, because the name is needed for the caption, and
        // its points are read after it. The load must therefore fill the record in place and not
        // move the table.
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(i)];
        if (!collector.Visit(record.Header.Name, [i] { return WaterModule::EnsureWaterLoaded(i); }))
            continue;
        const Term term = collector.TermOf(record.Points, record.PointCount, SeriesDate<ObservationPoint>);
        collector.Append(record.Header.Name, SoukanWater, 0, MissingValue, QStringLiteral("(水位)"), {}, term);
    }
}

void CollectInclino(Collector& collector)
{
    for (int32_t i = 0; i < HeldCount(OpenGenba.Count(KindInclino), InclinoModule::InclinoRecords); ++i) {
        const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(i)];
        if (!collector.Visit(record.Header.Name, [i] { return InclinoModule::EnsureInclinoLoaded(i); }))
            continue;
        const Term term = collector.TermOf(record.Surveys, record.SurveyCount,
                                           [](const InclinoSurvey& survey) { return survey.SurveyDate; });
        std::vector<double> depths;
        // The depths come from the loaded surveys, so this has to follow Visit. An instrument
        // without any depth adds no column, though its dates already count in the overall term.
        const int32_t count = InclinoModule::GetDistinctDepths(record, depths);
        collector.AppendDepths(record.Header.Name, SoukanInclino, depths, count,
                               {QStringLiteral("(孔内傾斜)-X"), QStringLiteral("(孔内傾斜)-Y")}, term);
    }
}

void CollectDist(Collector& collector)
{
    for (int32_t i = 0; i < HeldCount(OpenGenba.Count(KindDist), DistModule::DistGauges); ++i) {
        const DistGaugeRecord& record = DistModule::DistGauges[size_t(i)];
        if (!collector.Visit(record.Header.Name, [i] { return DistModule::EnsureDistLoaded(i); }))
            continue;
        const Term term = collector.TermOf(record.Surveys, record.SurveyCount,
                                           [](const DistSurvey& survey) { return survey.SurveyDate; });
        std::vector<double> depths;
        const int32_t count = DistModule::GetDistinctDepths(record, depths);
        // Layout 1 gives an X and a Y column per depth; any other layout gives one column, which
        // has component 0.
        const QStringList headings = record.GaugeLayout == 1
                                         ? QStringList{QStringLiteral("(パイプ)-X"), QStringLiteral("(パイプ)-Y")}
                                         : QStringList{QStringLiteral("(パイプ)")};
        collector.AppendDepths(record.Header.Name, SoukanDist, depths, count, headings, term);
    }
}

void CollectStratum(Collector& collector)
{
    for (int32_t i = 0; i < HeldCount(OpenGenba.Count(KindStratum), StratumModule::StratumRecords); ++i) {
        const StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(i)];
        if (!collector.Visit(record.Header.Name, [i] { return StratumModule::EnsureStratumLoaded(i); }))
            continue;
        const Term term = collector.TermOf(record.Surveys, record.SurveyCount,
                                           [](const StratumSurvey& survey) { return survey.SurveyDate; });
        std::vector<double> depths;
        const int32_t count = StratumModule::GetDistinctDepths(record, depths);
        collector.AppendDepths(record.Header.Name, SoukanStratum, depths, count, {QStringLiteral("(多層移動)")},
                               term);
    }
}

void CollectTilt(Collector& collector)
{
    for (int32_t i = 0; i < HeldCount(OpenGenba.Count(KindTilt), TiltGauges); ++i) {
        const TiltGaugeRecord& record = TiltGauges[size_t(i)];
        if (!collector.Visit(record.Header.Name, [i] { return TiltModule::EnsureTiltLoaded(i); }))
            continue;
        const Term term = collector.TermOf(record.Points, record.PointCount,
                                           [](const TiltObservationPoint& point) { return point.Date; });
        const QString kindHeading = QStringLiteral("(地盤傾斜)");
        // The numbers 0, 1 and 2 must agree with the components that AppendTiltColumn tells apart:
        // N-S, E-W and the resultant of both.
        collector.Append(record.Header.Name, SoukanTilt, 0, MissingValue, kindHeading, QStringLiteral("N-S 方向"),
                         term);
        collector.Append(record.Header.Name, SoukanTilt, 1, MissingValue, kindHeading, QStringLiteral("E-W 方向"),
                         term);
        collector.Append(record.Header.Name, SoukanTilt, 2, MissingValue, kindHeading, QStringLiteral("合成"), term);
    }
}

// The extensometers and the other series: one column each.
template <class Table, class Ensure>
void CollectSingleSeries(Collector& collector, int kind, const Table& table, Ensure ensure, int32_t columnKind,
                         const QString& heading)
{
    for (int32_t i = 0; i < HeldCount(OpenGenba.Count(kind), table); ++i) {
        // The record type differs from table to table; the template needs only a header with a
        // name, the points and their count.
        const auto& record = table[size_t(i)];
        if (!collector.Visit(record.Header.Name, [&ensure, i] { return ensure(i); }))
            continue;
        const Term term = collector.TermOf(record.Points, record.PointCount, SeriesDate<ObservationPoint>);
        collector.Append(record.Header.Name, columnKind, 0, MissingValue, heading, {}, term);
    }
}

void CollectWeather(Collector& collector)
{
    int kinds = 0;
    // One table holds the gauges of all weather kinds, so its length is compared with the sum of
    // their counts: 2 of one kind and 1 of another allow 3 records. The loop relies on these kinds
    // having consecutive numbers.
    for (int kind = KindRain; kind <= KindTemperat; ++kind)
        kinds += OpenGenba.Count(kind);
    for (int32_t i = 0; i < HeldCount(kinds, WeatherModule::WeatherRecords); ++i) {
        const WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(i)];
        if (!collector.Visit(record.Name, [i] { return WeatherModule::EnsureWeatherLoaded(i); }))
            continue;
        const Term term = collector.TermOf(record.Points, record.PointCount, SeriesDate<ObservationPoint>);
        collector.Append(record.Name, SoukanWeather, 0, MissingValue, QStringLiteral("(気象)"), {}, term);
    }
}

} // namespace

// Depths that differ by less than the two decimals can share a heading, as 1.501 and 1.504 both
// show 1.50; the column's Depth still tells them apart.
QString DepthHeading(double depth)
{
    return LocaleNumber::FormatFixed(depth, 2) + QLatin1Char('m');
}

CollectedColumns CollectColumns(SoukanProgressCaption& progress)
{
    // The order of the calls below is the order of the columns in the table and of the names in
    // the caption.
    Collector collector(progress);
    CollectWater(collector);
    CollectInclino(collector);
    CollectDist(collector);
    CollectStratum(collector);
    CollectTilt(collector);
    CollectSingleSeries(collector, KindExpand, ExpandGauges, ExpandModule::EnsureExpandLoaded, SoukanExpand,
                        QStringLiteral("(地盤伸縮)"));
    CollectSingleSeries(collector, KindOther, OtherGauges, OtherModule::EnsureOtherLoaded, SoukanOther,
                        QStringLiteral("(その他)"));
    CollectWeather(collector);
    return collector.Take();
}

} // namespace SoukanAllModule
