/*
 * Builds daily data sets for the kinds whose readings are single points. The public functions pack
 * their arguments into a DailyRule and pick a traits type; ConvertSeries does the work for them
 * all. It checks the source, has DailyColumns reduce each value column to one value per day, joins
 * the columns by day and passes the finished copy to AddDaily.
 */
#include "exchange/derived/DataConvertModule.h"

#include "exchange/derived/DataConvertCommonModule.h"
#include "exchange/derived/DerivedKinds.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace DataConvertModule {

namespace {

using namespace DataConvertCommonModule;

// Point types spell their date member either Date or date. The test is made at compile time and
// the other branch is discarded, so each type needs just one of them.
template <class Point>
void SetPointDate(Point& point, double date)
{
    if constexpr (requires { point.Date; })
        point.Date = date;
    else
        point.date = date;
}

// One conversion for every single-reading kind: the first value column gives
// the days, each further column fills the days it shares with the first and
// leaves the others missing.
template <class K>
int16_t ConvertSeries(int32_t position, const DailyRule& rule, const QString& name)
{
    auto& table = K::Table();
    if (position < 0 || size_t(position) >= table.size())
        return NoReadings;
    typename K::Record& source = table[size_t(position)];
    const auto& points = K::Readings(source);
    // The stored count and the vector's length can differ, so the smaller one limits what is read:
    // a count of 10 with 8 points reads 8.
    const int32_t held = std::min<int32_t>(K::Count(source), int32_t(points.size()));
    if (K::Count(source) <= 0 || held <= 0)
        return NoReadings;

    using Point = typename std::remove_cvref_t<decltype(points)>::value_type;
    constexpr size_t N = std::size(K::Columns);
    // Pointers to members let one loop fill different fields of Point; the order in K::Columns
    // matters, as column 0 decides which days exist.
    std::array<double Point::*, N> columns;
    std::copy(std::begin(K::Columns), std::end(K::Columns), columns.begin());
    const auto perColumn = DailyColumns(points.data(), held, columns, [](const Point& p) { return K::DateOf(p); }, rule);
    const std::vector<DayValue>& days = perColumn[0];
    // Kinds with Spare keep one extra point behind the readings: three days give four elements and
    // a count of 3. Without any days the vector stays empty, even for those kinds.
    std::vector<Point> daily(days.empty() ? 0 : days.size() + (K::Spare ? 1 : 0));
    for (size_t j = 0; j < days.size(); ++j) {
        SetPointDate(daily[j], days[j].day);
        daily[j].*columns[0] = days[j].value;
    }
    for (size_t c = 1; c < N; ++c) {
        // Both lists are walked once, side by side, which needs them in ascending order of day.
        // With days 1, 2, 4 and a column holding 2, 3, 4, the values for 2 and 4 are stored, 3 is
        // dropped, and day 1 keeps the point's initial value.
        size_t at = 0;
        for (const DayValue& value : perColumn[c]) {
            while (at < days.size() && days[at].day < value.day)
                ++at;
            // The days are compared as exact doubles, so both lists must express a day by the same
            // number.
            if (at < days.size() && days[at].day == value.day)
                daily[at].*columns[c] = value.value;
        }
    }

    // The source and its points are references into the table that AddDaily extends, so they must
    // not be used after that call.
    typename K::Record copy = DerivedKinds::CopyWithoutReadings<K>(source);
    K::Readings(copy) = std::move(daily);
    // Taken from days, because daily has been moved from and may have held the spare point.
    K::Count(copy) = int32_t(days.size());
    return DerivedKinds::AddDaily<K>(std::move(copy), name) ? Converted : ListFull;
}

DailyRule RuleOf(int16_t convertType, int16_t inputType, int16_t hour)
{
    return {convertType, inputType, hour};
}

} // namespace

int16_t ConvertWaterToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                            int16_t hour)
{
    return ConvertSeries<DerivedKinds::WaterKind>(position, RuleOf(convertType, inputType, hour), name);
}

int16_t ConvertTiltToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                           int16_t hour)
{
    return ConvertSeries<DerivedKinds::TiltKind>(position, RuleOf(convertType, inputType, hour), name);
}

int16_t ConvertExpandToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                             int16_t hour)
{
    return ConvertSeries<DerivedKinds::ExpandKind>(position, RuleOf(convertType, inputType, hour), name);
}

int16_t ConvertOtherToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                            int16_t hour)
{
    return ConvertSeries<DerivedKinds::OtherKind>(position, RuleOf(convertType, inputType, hour), name);
}

// The kind is known only at run time while the traits need it as a template argument, hence one
// branch for each weather kind. Another kind answers NoReadings without touching a table.
int16_t ConvertWeatherToDaily(int kind, int32_t position, int16_t convertType, int16_t inputType,
                              const QString& name, int16_t hour)
{
    const DailyRule rule = RuleOf(convertType, inputType, hour);
    switch (kind) {
    case KindRain: return ConvertSeries<DerivedKinds::WeatherKind<KindRain>>(position, rule, name);
    case KindSnow: return ConvertSeries<DerivedKinds::WeatherKind<KindSnow>>(position, rule, name);
    case KindMeltSnow: return ConvertSeries<DerivedKinds::WeatherKind<KindMeltSnow>>(position, rule, name);
    case KindTemperat: return ConvertSeries<DerivedKinds::WeatherKind<KindTemperat>>(position, rule, name);
    default: return NoReadings;
    }
}

int16_t ConvertGpsToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                          int16_t hour)
{
    return ConvertSeries<DerivedKinds::GpsKind>(position, RuleOf(convertType, inputType, hour), name);
}

int16_t ConvertClinoPoleToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                                int16_t hour)
{
    return ConvertSeries<DerivedKinds::ClinoPoleKind>(position, RuleOf(convertType, inputType, hour), name);
}

int16_t ConvertAnchorLdmToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                                int16_t hour)
{
    return ConvertSeries<DerivedKinds::AnchorLdmKind>(position, RuleOf(convertType, inputType, hour), name);
}

// Like its siblings, this just names the traits type; the position must refer to that type's
// table.
int16_t ConvertFlowMeterToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                                int16_t hour)
{
    return ConvertSeries<DerivedKinds::FlowMeterKind>(position, RuleOf(convertType, inputType, hour), name);
}

} // namespace DataConvertModule
