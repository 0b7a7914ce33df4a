/*
 * Turns the data files of a case's instruments into displacement figures per date: the steps of a
 * trajectory, and the value and last step at the active date. Each file is read into slot 0 of its
 * kind's global table, worked into a series of displacements since the base date, reduced to one
 * PerDateItem, and the table is then emptied. Since every instrument of a kind passes through that
 * one slot, reads must run one after another, and results must be taken out before the table is
 * cleared. CPerDateSet keeps one finished data object per kind and lends them out as drawing
 * layers.
 */
#include "mapviewer/engine/CPerDateKindData.h"

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/timechart/TimeChartSeries.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "files/SafeFile.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/PipeStrainKinds.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <new>
#include <span>

namespace {

// Days between 1899-12-30, day 0 of OLE dates, and 1970-01-01.
constexpr double PerDateUnixEpochDay = 25569.0;
// Readings of one date match within this many days, as the surveys' own search does.
constexpr double PerDateDayTolerance = 1E-8;

int PerDateStoreKind(EngineKind kind)
{
    switch (kind) {
    case EngineKind::Inclino:
        return KindInclino;
    case EngineKind::Dist:
        return KindDist;
    case EngineKind::Tilt:
        return KindTilt;
    case EngineKind::Gps:
        return KindGps;
    case EngineKind::Expand:
        return KindExpand;
    }
    // Reached for a value outside the enumeration; Load and ReadFileFacts stop on a negative kind
    // before it is used as an index.
    return -1;
}

// The kind indexes the table directly, so it must be a valid store kind and not the -1 of
// PerDateStoreKind.
QString PerDateKindWord(int kind) { return QString::fromUtf8(InstrumentKinds[size_t(kind)].name); }

// The main program's readers are entries of its kind table, which its start-up
// fills; the viewer fills the same entries for the kinds it reads, whenever
// they are missing (the table may have been emptied since).
void RegisterReaders()
{
    if (!KindRegistry::Find(KindInclino))
        InclinoModule::RegisterInclinometerKinds();
    if (!KindRegistry::Find(KindDist))
        DistModule::RegisterPipeStrainKinds();
    if (!KindRegistry::Find(KindTilt) || !KindRegistry::Find(KindGps) || !KindRegistry::Find(KindExpand))
        RegisterTiltExpandGpsOtherKinds();
}

// Reads one data file into slot 0 of the kind's table (the viewer holds no
// site, so the table is its own scratch space). Empty on success, else the
// message naming the file.
QString ReadIntoScratch(int kind, const QString& path)
{
    // The lookup fails when no reader is registered for the kind, so RegisterReaders has to run
    // before this function.
    const KindDescriptor* ops = KindRegistry::Find(kind);
    if (!ops)
        return QStringLiteral("「%1」の%2のデータは読めません。").arg(path, PerDateKindWord(kind));
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("「%1」が見つかりません。").arg(path);
    // A folder, a device or a pipe is no data file; reading a pipe would never end.
    if (!info.isFile())
        return QStringLiteral("「%1」は通常のファイルではありません。").arg(path);
    std::optional<QByteArray> bytes;
    // A file too large for memory is turned into the same refusal as an unreadable one, so the
    // remaining instruments can still be loaded.
    try {
        bytes = SafeFile::ReadFileWhole(path);
    } catch (const std::bad_alloc&) {
        bytes.reset();
    }
    if (!bytes)
        return QStringLiteral("「%1」を読み込めません。").arg(path);
    BinaryReader reader(std::move(*bytes));
    QString version;
    // The header check moves the reader on to the body and yields the version that the body reader
    // needs, so it must come before ReadBody.
    switch (FileModule::ReadFileHeader(reader, KindDataSignature(kind), version)) {
    case FileModule::HeaderCheckResult::OtherKind:
        return QStringLiteral("「%1」は%2のデータファイルではありません。").arg(path, PerDateKindWord(kind));
    case FileModule::HeaderCheckResult::UnknownVersion:
        return QStringLiteral("「%1」は%2のファイル形式が違います。").arg(path, PerDateKindWord(kind));
    default:
        break;
    }
    // Slot 0 must exist before the body is read into it.
    ops->Resize(1);
    // No path: the body is read whole, whatever the loading-on-demand setting.
    if (!KindRegistry::ReadBody(*ops, reader, 0, version, QString())) {
        // Callers clear the table only after a success, so a partly read body has to be dropped
        // here.
        ops->Clear();
        return QStringLiteral("「%1」の%2のデータを読み込めません。").arg(path, PerDateKindWord(kind));
    }
    return {};
}

// Both the missing-value mark and non-finite numbers count as no reading, which keeps them out of
// the sums and the sorting.
bool HasDisplacementValue(double v) { return v != MissingValue && std::isfinite(v); }

// One date of an instrument from its base date on: the displacement since the
// base, when there is one.
struct SeriesEntry {
    double date = NoDate;
    bool present = false;
    double north = 0.0;
    double east = 0.0;
};

// Steps, active value and last step of a series whose entries start at the base.
void FillPerDateItem(PerDateItem& item, const std::vector<SeriesEntry>& series, const PerDateDates& dates, bool eastFirst)
{
    // The last values start at zero because the series holds displacements since the base, so the
    // first step equals the first present value.
    double lastNorth = 0.0;
    double lastEast = 0.0;
    for (const SeriesEntry& entry : series) {
        // Entries run in date order, and each one up to the active date overrides the one before,
        // so the last of them decides. The tolerance lets an entry on the active date itself count
        // despite rounding.
        const bool active = dates.activeDate && entry.date <= *dates.activeDate + PerDateDayTolerance;
        // Cleared before the presence test: when the latest entry up to the active date has no
        // values, the item has no active value, rather than an older one passed off as current.
        if (active)
            item.hasActive = item.hasDelta = false;
        if (!entry.present)
            continue;
        // Steps are measured from the last present entry, so a gap is bridged. Northward values 0,
        // 4, missing, 10 give the steps 0, 4 and 6; with the active date on the fourth entry, the
        // active value is 10 and the delta 6.
        const double stepNorth = entry.north - lastNorth;
        const double stepEast = entry.east - lastEast;
        lastNorth = entry.north;
        lastEast = entry.east;
        TrajectoryPoint point;
        // The flag swaps only the order within the trajectory point; the active and delta values
        // keep their north and east meaning.
        point.first = eastFirst ? stepEast : stepNorth;
        point.second = eastFirst ? stepNorth : stepEast;
        point.time = PerDateData::TimeOfDate(entry.date);
        item.trajectory.push_back(point);
        if (active) {
            item.hasActive = item.hasDelta = true;
            item.activeNorth = entry.north;
            item.activeEast = entry.east;
            item.deltaNorth = stepNorth;
            item.deltaEast = stepEast;
        }
    }
}

// The two depth kinds: surveys of depth rows, the displacement of a survey at
// the item's depth against the base survey as the depth figures work it out.
struct InclinoDepthKind {
    // The functions of this type read slot 0, so they are valid only between a successful
    // ReadIntoScratch and the clearing of the table.
    static const InclinoGaugeRecord& Record() { return InclinoModule::InclinoRecords[0]; }
    // The stored count and the number of surveys held can differ, and the smaller one keeps every
    // index within the list.
    static int32_t Count() { return std::min<int32_t>(Record().SurveyCount, int32_t(Record().Surveys.size())); }
    static double Date(int32_t s) { return Record().Surveys[size_t(s)].SurveyDate; }
    static int32_t OnOrBefore(double date) { return InclinoModule::FindNearestSurvey(0, date, true); }
    // Cumulative displacement (mm) at the depth, X northward and Y eastward.
    static void At(int32_t target, int32_t base, double depth, double& x, double& y)
    {
        CalcDataLibrary::CalcInclinoCumulativeAtDepth(0, target, base, depth, x, y, -1, Record().UsePreviousReading);
    }
};

// Offers the same static functions as InclinoDepthKind, which is all DepthSeries needs to treat
// both kinds alike.
struct DistDepthKind {
    static const DistGaugeRecord& Record() { return DistModule::DistGauges[0]; }
    static int32_t Count() { return std::min<int32_t>(Record().SurveyCount, int32_t(Record().Surveys.size())); }
    static double Date(int32_t s) { return Record().Surveys[size_t(s)].SurveyDate; }
    static int32_t OnOrBefore(double date) { return DistModule::FindNearestSurvey(0, date, true); }
    // Strain change (μstrain) at the depth, X northward and Y eastward.
    static void At(int32_t target, int32_t base, double depth, double& x, double& y)
    {
        // The last argument carries the record's UseFollow switch as -1 for on and 0 for off.
        CalcDataLibrary::CalcDistIntervalAtDepth(0, target, base, depth, x, y, -1,
                                                 Record().UseFollow ? int16_t(-1) : int16_t(0));
    }
};

template <class Depth>
std::vector<SeriesEntry> DepthSeries(const PerDateDates& dates, double depth)
{
    std::vector<SeriesEntry> series;
    const int32_t n = Depth::Count();
    // A given base date picks the survey found by OnOrBefore; without one the first survey is the
    // base. A negative index means there is no base, and the series stays empty.
    const int32_t base = dates.baseDate ? Depth::OnOrBefore(*dates.baseDate) : (n > 0 ? 0 : -1);
    if (base < 0)
        return series;
    // Starts at the base itself, which is then compared with itself, so the series has an entry
    // for its own starting point.
    for (int32_t s = base; s < n; ++s) {
        SeriesEntry entry;
        entry.date = Depth::Date(s);
        // Preset to missing, so that an entry whose values the calculation leaves untouched is
        // marked as not present.
        double x = MissingValue;
        double y = MissingValue;
        Depth::At(s, base, depth, x, y);
        entry.present = HasDisplacementValue(x) && HasDisplacementValue(y);
        // The values are stored even when missing; readers must look at present first, as
        // FillPerDateItem does.
        entry.north = x;
        entry.east = y;
        series.push_back(entry);
    }
    return series;
}

// A series from its base date on, as the time chart works it out
// (interpolated on a base date between cumulative readings, readings of
// changes summed), times the coefficient: northward from `north`, eastward
// from `east` when there is one. Unset, the base date is that of the first
// reading with its values.
std::vector<SeriesEntry> ChartSeries(const PerDateDates& dates, bool cumulative, double coef,
                                     const TimeChartReadings& north, const TimeChartReadings* east)
{
    std::vector<SeriesEntry> series;
    const size_t n = north.size();
    double base = NoDate;
    if (dates.baseDate) {
        base = *dates.baseDate;
    } else {
        // Stops at the first usable reading. With two components both need a value there, so that
        // north and east start from the same date.
        for (size_t i = 0; i < n && base == NoDate; ++i)
            if (HasDisplacementValue(north.Value(i)) && (!east || HasDisplacementValue(east->Value(i))))
                base = north.Date(i);
    }
    if (base == NoDate)
        return series;
    // Applied to each component separately but with the same base date, so the two lines can be
    // paired afterwards.
    const auto drawn = [&](const TimeChartReadings& readings) {
        const TimeChartRefPoint ref = TimeChartSeries::GetRefPoint(readings, cumulative, base, true, true);
        return TimeChartSeries::DrawnPoints(readings, cumulative, ref.base, base);
    };
    const std::vector<TimeChartLinePoint> northward = drawn(north);
    const std::vector<TimeChartLinePoint> eastward = east ? drawn(*east) : std::vector<TimeChartLinePoint>{};
    // Both lines are addressed by the reading's index, which relies on DrawnPoints giving one
    // point per reading in the same order.
    for (size_t i = 0; i < n; ++i) {
        if (northward[i].date < base)
            continue;
        SeriesEntry entry;
        entry.date = northward[i].date;
        entry.north = northward[i].value * coef;
        // Without an eastward component the value is 0 and the presence test below skips it, so a
        // one-component series still counts as present.
        entry.east = east ? eastward[i].value * coef : 0.0;
        entry.present = northward[i].counts && (!east || eastward[i].counts) && HasDisplacementValue(entry.north) &&
                        HasDisplacementValue(entry.east);
        series.push_back(entry);
    }
    return series;
}

// Ground extensometers: the change (mm) since the base date along the extensometer.
std::vector<SeriesEntry> ExpandSeries(const PerDateDates& dates)
{
    const ExpandGaugeRecord& record = ExpandGauges[0];
    // A negative count is raised to 0 before the cast, since -1 as a size would become a huge
    // number and let the whole list through. The same guard is used for the other reading lists.
    const size_t n = std::min(size_t(std::max(record.PointCount, 0)), record.Points.size());
    const TimeChartReadings readings(std::span<const ObservationPoint>(record.Points.data(), n),
                                     &ObservationPoint::date, &ObservationPoint::value);
    // The change along the instrument is carried as the northward component, with no eastward one
    // and a coefficient of 1.
    return ChartSeries(dates, record.Header.ValueMode != 0, 1.0, readings, nullptr);
}

// Ground tiltmeters: the change of the N-S and E-W tilts (seconds) since the
// base date, the coefficient applied (the tilt chart's own rule on a base date
// that is a reading date).
std::vector<SeriesEntry> TiltSeries(const PerDateDates& dates)
{
    const TiltGaugeRecord& record = TiltGauges[0];
    const size_t n = std::min(size_t(std::max(record.PointCount, 0)), record.Points.size());
    const std::span<const TiltObservationPoint> points(record.Points.data(), n);
    // Both components are views of the same points, so they share dates and indexes; the record
    // must stay in its slot until the series is finished.
    const TimeChartReadings north(points, &TiltObservationPoint::Date, &TiltObservationPoint::TiltNS);
    const TimeChartReadings east(points, &TiltObservationPoint::Date, &TiltObservationPoint::TiltEW);
    return ChartSeries(dates, record.Header.ValueMode != 0, record.Coef, north, &east);
}

// GPS stations: the move of plane X (northward) and plane Y (eastward) in
// metres from the station's position at the base date, which the GPS module
// gives (the first reading on or after it).
std::vector<SeriesEntry> GpsSeries(const PerDateDates& dates)
{
    std::vector<SeriesEntry> series;
    // An unset base date is passed on as NoDate, leaving the choice of the starting position to
    // the GPS module.
    const double baseDate = dates.baseDate.value_or(NoDate);
    double x0 = 0.0;
    double y0 = 0.0;
    double z0 = 0.0;
    // Without a starting position no move can be worked out, and the empty series leaves the item
    // without trajectory or active value.
    if (!GpsModule::GetGpsXyzAtDate(0, baseDate, x0, y0, z0))
        return series;
    const GpsGaugeRecord& record = GpsGauges[0];
    const int32_t n = std::min<int32_t>(record.PointCount, int32_t(record.Points.size()));
    const int32_t first = dates.baseDate ? GpsModule::FindGpsPointFrom(0, baseDate) : 0;
    // With a base date the series begins at the reading found for it, otherwise at the first; a
    // negative index is raised to 0.
    for (int32_t i = std::max(first, 0); i < n; ++i) {
        const GpsObservationPoint& point = record.Points[size_t(i)];
        SeriesEntry entry;
        entry.date = point.Date;
        entry.present = HasDisplacementValue(point.X) && HasDisplacementValue(point.Y);
        // The difference is taken even for missing coordinates, which is why presence is judged on
        // the raw values above and not on the result.
        entry.north = point.X - x0;
        entry.east = point.Y - y0;
        series.push_back(entry);
    }
    return series;
}

// Sorted, with values closer than `tolerance` kept once.
std::vector<double> SortedOnce(std::vector<double> values, double tolerance)
{
    // Values must be free of NaN, which has no place in the sort order; callers filter them out
    // beforehand.
    std::sort(values.begin(), values.end());
    std::vector<double> once;
    for (double v : values)
        if (once.empty() || v - once.back() > tolerance)
            once.push_back(v);
    return once;
}

template <class Record>
void SurveyFacts(const Record& record, PerDateFileFacts& facts)
{
    const size_t n = std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size());
    for (size_t s = 0; s < n; ++s) {
        const auto& survey = record.Surveys[s];
        facts.dates.push_back(survey.SurveyDate);
        // The row count gets the same guard as the survey count, against the length of the depth
        // column.
        const size_t rows = std::min(size_t(std::max<int>(survey.RowCount, 0)), survey.Depth.size());
        for (size_t r = 0; r < rows; ++r)
            if (HasDisplacementValue(survey.Depth[r]))
                facts.depths.push_back(survey.Depth[r]);
    }
}

// The date is passed as a pointer to member, so one function serves the point types although their
// date fields are named differently.
template <class Points, class Date>
void ReadingFacts(const Points& points, int32_t count, Date date, PerDateFileFacts& facts)
{
    const size_t n = std::min(size_t(std::max(count, 0)), points.size());
    for (size_t i = 0; i < n; ++i)
        facts.dates.push_back(points[i].*date);
}

// The depths and dates of the data file in the kind's scratch slot.
PerDateFileFacts ScratchFacts(EngineKind kind)
{
    PerDateFileFacts facts;
    switch (kind) {
    case EngineKind::Inclino:
        SurveyFacts(InclinoModule::InclinoRecords[0], facts);
        break;
    case EngineKind::Dist:
        SurveyFacts(DistModule::DistGauges[0], facts);
        break;
    case EngineKind::Tilt:
        ReadingFacts(TiltGauges[0].Points, TiltGauges[0].PointCount, &TiltObservationPoint::Date, facts);
        break;
    case EngineKind::Gps:
        ReadingFacts(GpsGauges[0].Points, GpsGauges[0].PointCount, &GpsObservationPoint::Date, facts);
        break;
    case EngineKind::Expand:
        ReadingFacts(ExpandGauges[0].Points, ExpandGauges[0].PointCount, &ObservationPoint::date, facts);
        break;
    }
    // Unusable dates go before the sort, which could not order a NaN. Depths need no such pass, as
    // SurveyFacts has already left out missing and non-finite ones.
    std::erase_if(facts.dates, [](double date) { return date == NoDate || !std::isfinite(date); });
    facts.dates = SortedOnce(std::move(facts.dates), PerDateDayTolerance);
    facts.depths = SortedOnce(std::move(facts.depths), 0.0);
    return facts;
}

} // namespace

CPerDateKindData::CPerDateKindData(EngineKind kind, std::optional<int64_t> activeTime, std::vector<PerDateItem> items)
    : kind_(kind), activeTime_(activeTime), items_(std::move(items))
{
}

const PerDateItem* CPerDateKindData::ItemAt(int index) const
{
    // The sign is tested before the cast, as a negative index would turn into a large size. The
    // pointer refers into this object's own list and ends with it.
    return index >= 0 && size_t(index) < items_.size() ? &items_[size_t(index)] : nullptr;
}

DisplacementInstrument CPerDateKindData::Instrument(int index) const
{
    const PerDateItem* item = ItemAt(index);
    return item ? item->instrument : DisplacementInstrument{};
}

bool CPerDateKindData::GetDeltaXY(int index, double& northward, double& eastward) const
{
    const PerDateItem* item = ItemAt(index);
    // On false the two outputs are left untouched, so callers must test the result before using
    // them.
    if (!item || !item->hasDelta)
        return false;
    northward = item->deltaNorth;
    eastward = item->deltaEast;
    return true;
}

bool CPerDateKindData::GetActiveData(int index, double& northward, double& eastward) const
{
    const PerDateItem* item = ItemAt(index);
    // The active value is the whole displacement since the base, whereas GetDeltaXY gives its last
    // step.
    if (!item || !item->hasActive)
        return false;
    northward = item->activeNorth;
    eastward = item->activeEast;
    return true;
}

std::vector<TrajectoryPoint> CPerDateKindData::Trajectory(int index) const
{
    const PerDateItem* item = ItemAt(index);
    return item ? item->trajectory : std::vector<TrajectoryPoint>{};
}

void CPerDateKindData::VisitTrajectory(int index,
                                       const std::function<void(std::span<const TrajectoryPoint>)>& visit) const
{
    const PerDateItem* item = ItemAt(index);
    // The visitor is called exactly once, with an empty span for an unknown index. It sees the
    // stored points without a copy, so it must not keep the span beyond the life of this object.
    visit(item ? std::span<const TrajectoryPoint>(item->trajectory) : std::span<const TrajectoryPoint>());
}

namespace PerDateData {

// Seconds since the Unix epoch: 25570.25 is 1.25 days after it and gives 108000. Rounding to the
// nearest second absorbs the small errors of fractional days, which cutting off could turn into a
// second too few.
int64_t TimeOfDate(double oleDate) { return std::llround((oleDate - PerDateUnixEpochDay) * 86400.0); }

bool TakesDepth(EngineKind kind) { return kind == EngineKind::Inclino || kind == EngineKind::Dist; }

const std::string& PartNameOf(EngineKind kind)
{
    // The position in this list is the kind's enumeration value, so the names must follow the
    // order of EngineKind.
    static const std::array<const std::string*, EngineKindCount> names = {
        &InclinoKindName, &DistKindName, &TiltKindName, &GpsKindName, &ExpandKindName};
    return *names[size_t(kind)];
}

PerDateFileFacts ReadFileFacts(EngineKind kind, const CEngineInstrument& instrument)
{
    PerDateFileFacts facts;
    const int storeKind = PerDateStoreKind(kind);
    if (storeKind < 0)
        return facts;
    RegisterReaders();
    facts.refusal = ReadIntoScratch(storeKind, instrument.dataPath);
    if (!facts.refusal.isEmpty())
        return facts;
    // Replaces the whole structure, whose refusal is known to be empty at this point.
    facts = ScratchFacts(kind);
    // The facts are copies by now, so the scratch slot can be emptied for the next file.
    KindRegistry::Find(storeKind)->Clear();
    return facts;
}

std::unique_ptr<CPerDateKindData> Load(EngineKind kind, const std::vector<CEngineInstrument>& instruments,
                                       const PerDateDates& dates, QStringList& refusals,
                                       const InstrumentPlacing& placing)
{
    const int storeKind = PerDateStoreKind(kind);
    if (storeKind < 0)
        return nullptr;
    RegisterReaders();
    std::vector<PerDateItem> items;
    for (const CEngineInstrument& instrument : instruments) {
        // A refused file is reported and skipped, so item indexes may differ from instrument
        // indexes: when the second of three is refused, the third becomes item 1.
        const QString refusal = ReadIntoScratch(storeKind, instrument.dataPath);
        if (!refusal.isEmpty()) {
            refusals.append(refusal);
            continue;
        }
        PerDateItem item;
        WideToMultiByte(instrument.name, item.instrument.name);
        item.instrument.lonX = instrument.coordinate.GetLonX();
        item.instrument.latY = instrument.coordinate.GetLatY();
        if (placing.points) {
            // A point found under the kind's part name and the instrument's name overrides the
            // case's own coordinates, in degrees on a map and in plane coordinates otherwise. When
            // none is found, the instrument's coordinates stand.
            if (const RequestPointIndex::Point* point = placing.points->Find(PartNameOf(kind), item.instrument.name)) {
                item.instrument.lonX = placing.mapMode ? point->longitude : point->planeX;
                item.instrument.latY = placing.mapMode ? point->latitude : point->planeY;
            }
        }
        item.instrument.angle = instrument.directionAngle;
        item.depth = instrument.depth;
        // An instrument with no depth chosen takes the smallest depth in its file, since the list
        // is sorted. If the file has no depths, the unset mark stays.
        if (PerDateData::TakesDepth(kind) && item.depth == Geo::UnsetCoordinate) {
            const std::vector<double> depths = ScratchFacts(kind).depths;
            if (!depths.empty())
                item.depth = depths.front();
        }
        // The slot still holds this instrument's file here; each series function reads it from
        // there rather than from an argument.
        switch (kind) {
        case EngineKind::Inclino:
            FillPerDateItem(item, DepthSeries<InclinoDepthKind>(dates, item.depth), dates, false);
            break;
        case EngineKind::Dist:
            FillPerDateItem(item, DepthSeries<DistDepthKind>(dates, item.depth), dates, false);
            break;
        case EngineKind::Tilt:
            FillPerDateItem(item, TiltSeries(dates), dates, false);
            break;
        case EngineKind::Gps:
            FillPerDateItem(item, GpsSeries(dates), dates, false);
            break;
        case EngineKind::Expand:
            // An extensometer's change sits in the northward component, so with the east-first
            // order it becomes the second value of each trajectory point and the first is 0.
            FillPerDateItem(item, ExpandSeries(dates), dates, true);
            break;
        }
        items.push_back(std::move(item));
        // Emptied only after the item is finished, so that no reading is carried into the next
        // instrument.
        KindRegistry::Find(storeKind)->Clear();
    }
    std::optional<int64_t> activeTime;
    // Left empty when no active date is set; the items then have trajectories but no active
    // values.
    if (dates.activeDate)
        activeTime = TimeOfDate(*dates.activeDate);
    return std::make_unique<CPerDateKindData>(kind, activeTime, std::move(items));
}

} // namespace PerDateData

QStringList CPerDateSet::Reload(const CCase& activeCase, const InstrumentPlacing& placing)
{
    QStringList refusals;
    // Each kind is reloaded in turn and its messages are joined in that order, so refusals in one
    // kind do not keep the others from loading.
    for (int k = 0; k < EngineKindCount; ++k)
        refusals += Reload(activeCase, EngineKind(k), placing);
    return refusals;
}

QStringList CPerDateSet::Reload(const CCase& activeCase, EngineKind kind, const InstrumentPlacing& placing)
{
    QStringList refusals;
    // The old data of the kind is replaced even when files were refused. Layers handed out earlier
    // point to the old object, so they must be fetched again after a reload.
    data_[size_t(kind)] =
        PerDateData::Load(kind, activeCase.Instruments(kind), activeCase.Dates(kind), refusals, placing);
    return refusals;
}

DisplacementLayers CPerDateSet::Layers(const CCase& activeCase) const
{
    DisplacementLayers layers;
    for (int k = 0; k < EngineKindCount; ++k) {
        // The layer borrows the data, which this set goes on owning; the pointer is null for a
        // kind that holds no data.
        layers[size_t(k)].data = data_[size_t(k)].get();
        layers[size_t(k)].settings = activeCase.Settings(EngineKind(k));
    }
    return layers;
}
