/*
 * Gathers the names and reading counts of the open site's items and tests them, with the drawing
 * sheets, against limits on graph type, count and name length. CountedItems and DataNames read the
 * shared OpenGenba and the instrument modules' record lists, so these must be filled first. The
 * two list functions work only on what they are passed and return text for a message, empty when
 * nothing exceeds its limit.
 */
#include "app/mainframe/OldFormatChecks.h"

#include "common/MathModule.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

namespace {

// Counts UTF-16 units of the joined names; the heading and the dots come on top.
constexpr qsizetype MaxListCharacters = 100;
constexpr int ListedLongNames = 3;

// The records of one kind beside its names; a record missing counts nothing.
template <class Record, class CountOf>
void AddCounted(std::vector<OldFormatChecks::CountedItem>& items, int kind, const std::vector<Record>& records,
                int32_t base, CountOf countOf)
{
    // The name list sets the length: records beyond it are ignored. With base 10, position 2 reads
    // slot 12.
    for (int32_t position = 0; position < OpenGenba.Count(kind); ++position) {
        const size_t slot = size_t(base + position);
        items.push_back({OpenGenba.NameList[kind].at(position), slot < records.size() ? countOf(records[slot]) : 0});
    }
}

} // namespace

namespace OldFormatChecks {

// True at the first match; empty places in either 1-based collection are skipped.
bool HasIntervalCompositeGraph(const ColDrawInfo& sheets)
{
    for (int32_t index = 1; index <= sheets.count(); ++index) {
        const CDrawInfo* sheet = sheets.Item(index);
        if (!sheet)
            continue;
        for (int32_t f = 1; f <= sheet->LstFigure.count(); ++f) {
            const CFigure* figure = sheet->LstFigure.Item(f);
            if (!figure)
                continue;
            // A figure of another type still counts when the figure sharing its place is the
            // composite one.
            const CFigure* partner = figure->FigShare();
            if (figure->FigType() == IntervalCompositeFigType ||
                (partner && partner->FigType() == IntervalCompositeFigType))
                return true;
        }
    }
    return false;
}

// A count equal to MaxReadings passes. Names keep the order of the input, so a cut drops the last
// ones.
QString OverReadingLimitList(const std::vector<CountedItem>& items)
{
    QStringList over;
    for (const CountedItem& item : items)
        if (item.count > MaxReadings)
            over << item.name;
    if (over.isEmpty())
        return {};
    QString list = over.join(QStringLiteral(", "));
    // 130 characters become the first 100 plus three dots, possibly ending inside a name.
    if (list.size() > MaxListCharacters)
        list = list.left(MaxListCharacters) + QStringLiteral("...");
    return QStringLiteral("対象計器一覧 ： ") + list;
}

QString LongDataNameList(const QStringList& names)
{
    QString list;
    int longNames = 0;
    for (const QString& name : names) {
        if (MathModule::AnsiByteLength(name) <= MaxDataNameBytes)
            continue;
        // Counting goes on past the third name so that the closing mark appears only when some
        // were left out: three long names give three lines, five give three lines and the mark.
        if (++longNames <= ListedLongNames)
            list += name + QLatin1Char('\n');
    }
    if (longNames > ListedLongNames)
        list += QStringLiteral("等・・・");
    return list;
}

std::vector<CountedItem> CountedItems()
{
    std::vector<CountedItem> items;
    // Generic lambdas, since each kind has its own record type.
    const auto points = [](const auto& record) { return record.PointCount; };
    const auto surveys = [](const auto& record) { return record.SurveyCount; };
    AddCounted(items, KindWater, WaterModule::WaterRecords, 0, points);
    AddCounted(items, KindInclino, InclinoModule::InclinoRecords, 0, surveys);
    AddCounted(items, KindDist, DistModule::DistGauges, 0, surveys);
    AddCounted(items, KindStratum, StratumModule::StratumRecords, 0, surveys);
    AddCounted(items, KindTilt, TiltGauges, 0, points);
    AddCounted(items, KindExpand, ExpandGauges, 0, points);
    AddCounted(items, KindOther, OtherGauges, 0, points);
    // The weather kinds share one record list, each starting at its own base.
    for (int kind : {KindRain, KindSnow, KindMeltSnow, KindTemperat})
        AddCounted(items, kind, WeatherModule::WeatherRecords, OpenGenba.WeatherBase(kind), points);
    return items;
}

QStringList DataNames()
{
    // Includes kinds that CountedItems leaves out, such as KindGps and KindPlane; duplicates stay.
    QStringList names;
    for (int kind : {KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindGps, KindClinoPole,
                     KindAnchorLdm, KindFlowMeter, KindOther, KindRain, KindSnow, KindMeltSnow, KindTemperat, KindPlane,
                     KindCross})
        for (const QString& name : OpenGenba.NameList[kind])
            names << FileModule::RefItemName(name); // a reference is measured by the item's own name
    return names;
}

} // namespace OldFormatChecks
