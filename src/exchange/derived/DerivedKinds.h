#pragma once

// What the derived data sets need of each instrument kind's store: its table
// of records, the units (readings or surveys) with their count and dates, the
// input interval, the unsaved flag, the routines that append, copy, mark and
// read a record, and the file state a new record keeps of its own. One traits
// type per kind; the daily conversion, the combination, the duplication and
// the registrations are written once over them.

#include "common/BinaryReader.h"
#include "common/ObservationPoint.h"
#include "common/Values.h"
#include "exchange/derived/DataConvertCommonModule.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace DerivedKinds {

// The depth instruments count their surveys in 16 bits.
inline constexpr int32_t MaxSurveys = 32767;

// Every traits type K gives: Record, Unit, Code, MaxUnits, Table(), New(name),
// Copy(to, from), Mark(record), Read(file, record, version), Name(record),
// SetUnsaved(record), Detach(record) (no data file yet, nothing left to load
// on demand), TakeFileState(made, fresh) (the file state of the item just
// made for it), SetInterval(record, code), Count(record), Readings(record),
// DateOf(unit), DrillDepth(record), Adjust(made, drill1, drill2) and
// PrepareUnit(unit). The single-reading kinds add Spare (one empty reading
// kept after the last) and Columns (the value columns of a reading).

// What the single-reading kinds share; each kind adds its count, flags and file state.
template <class R, int K, class U, bool WithSpare>
struct ReadingKind {
    using Record = R;
    using Unit = U;
    static constexpr int Code = K;
    static constexpr bool Spare = WithSpare;
    static constexpr int32_t MaxUnits = std::numeric_limits<int32_t>::max();
    static auto& Readings(R& r) { return r.Points; }
    static const auto& Readings(const R& r) { return r.Points; }
    static double DateOf(const U& u) { return u.date; }
    static QString& Name(R& r) { return r.Header.Name; }
    static double DrillDepth(const R& r) { return r.Header.DrillDepth; }
    static void Adjust(R&, double, double) {}
    static void PrepareUnit(U&) {}
};

// The tiltmeter design: PointCount, FilePath, LoadedFlg, UnsavedFlg, EditedFlg, InpType.
template <class R, int K, class U>
struct TiltDesign : ReadingKind<R, K, U, true> {
    static int32_t& Count(R& r) { return r.PointCount; }
    static int32_t Count(const R& r) { return r.PointCount; }
    static void SetInterval(R& r, int16_t interval) { r.InpType = interval; }
    static void SetUnsaved(R& r) { r.UnsavedFlg = true; }
    static void Detach(R& r)
    {
        r.FilePath.clear();
        r.LoadedFlg = true;
    }
    static void TakeFileState(R& made, const R& fresh)
    {
        made.FilePath = fresh.FilePath;
        made.LoadedFlg = true;
        made.Revision = fresh.Revision;
        made.EditedFlg = false;
    }
};

// The anchor-load design: Count, DataPath, DynaPath, Loaded, NeedSave, ChangeCount, InpType.
template <class R, int K, class U>
struct AnchorDesign : ReadingKind<R, K, U, true> {
    static int32_t& Count(R& r) { return r.Count; }
    static int32_t Count(const R& r) { return r.Count; }
    static void SetInterval(R& r, int16_t interval) { r.InpType = interval; }
    static void SetUnsaved(R& r) { r.NeedSave = true; }
    static void Detach(R& r)
    {
        r.DataPath.clear();
        r.DynaPath.clear();
        r.Loaded = true;
    }
    static void TakeFileState(R& made, const R& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.DynaPath = fresh.DynaPath;
        made.Loaded = true;
        made.ChangeCount = fresh.ChangeCount;
        made.ChangedSinceOpen = false;
    }
};

// The water-level design, which the weather gauges follow: PointCount,
// DataPath, Loaded, Unsaved, Revision, WindowEdited, InputInterval.
template <class R, int K>
struct WaterDesign : ReadingKind<R, K, ObservationPoint, false> {
    static int32_t& Count(R& r) { return r.PointCount; }
    static int32_t Count(const R& r) { return r.PointCount; }
    static void SetInterval(R& r, int16_t interval) { r.InputInterval = interval; }
    static void SetUnsaved(R& r) { r.Unsaved = true; }
    static void Detach(R& r)
    {
        r.DataPath.clear();
        r.Loaded = true;
    }
    static void TakeFileState(R& made, const R& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.WindowEdited = false;
    }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

struct WaterKind : WaterDesign<WaterGaugeRecord, KindWater> {
    static std::vector<Record>& Table() { return WaterModule::WaterRecords; }
    static int32_t New(const QString& name) { return WaterModule::NewWaterGauge(name); }
    static void Copy(Record& to, const Record& from) { WaterModule::CopyWaterRecord(to, from); }
    static void Mark(Record& r) { WaterModule::MarkWaterModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return WaterModule::ReadWaterRecord(f, r, v, {}); }
    // A joined water level belongs to no borehole, whichever source did.
    static void Adjust(Record& r, double, double) { StandAlone(r); }
    static void StandAlone(Record& r)
    {
        r.Header.Kind = 0;
        r.Header.WaterObserve = 0;
        r.OwnerKind = 0;
    }
};

struct TiltKind : TiltDesign<TiltGaugeRecord, KindTilt, TiltObservationPoint> {
    static std::vector<Record>& Table() { return TiltGauges; }
    static int32_t New(const QString& name) { return TiltModule::NewTiltGauge(name); }
    static void Copy(Record& to, const Record& from) { TiltModule::CopyTiltRecord(to, from); }
    static void Mark(Record& r) { TiltModule::MarkTiltModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return TiltModule::ReadTiltRecord(f, r, v, {}); }
    static double DateOf(const Unit& u) { return u.Date; }
    static constexpr double TiltObservationPoint::* Columns[] = {&TiltObservationPoint::TiltNS,
                                                                 &TiltObservationPoint::TiltEW};
};

struct ExpandKind : TiltDesign<ExpandGaugeRecord, KindExpand, ObservationPoint> {
    static std::vector<Record>& Table() { return ExpandGauges; }
    static int32_t New(const QString& name) { return ExpandModule::NewExpandGauge(name); }
    static void Copy(Record& to, const Record& from) { ExpandModule::CopyExpandRecord(to, from); }
    static void Mark(Record& r) { ExpandModule::MarkExpandModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return ExpandModule::ReadExpandRecord(f, r, v, {}); }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

struct OtherKind : TiltDesign<OtherGaugeRecord, KindOther, ObservationPoint> {
    static std::vector<Record>& Table() { return OtherGauges; }
    static int32_t New(const QString& name) { return OtherModule::NewOtherGauge(name); }
    static void Copy(Record& to, const Record& from) { OtherModule::CopyOtherRecord(to, from); }
    static void Mark(Record& r) { OtherModule::MarkOtherModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return OtherModule::ReadOtherRecord(f, r, v, {}); }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

struct GpsKind : TiltDesign<GpsGaugeRecord, KindGps, GpsObservationPoint> {
    static std::vector<Record>& Table() { return GpsGauges; }
    static int32_t New(const QString& name) { return GpsModule::NewGpsGauge(name); }
    static void Copy(Record& to, const Record& from) { GpsModule::CopyGpsRecord(to, from); }
    static void Mark(Record& r) { GpsModule::MarkGpsModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return GpsModule::ReadGpsRecord(f, r, v, {}); }
    static double DateOf(const Unit& u) { return u.Date; }
    static constexpr double GpsObservationPoint::* Columns[] = {&GpsObservationPoint::X, &GpsObservationPoint::Y,
                                                                &GpsObservationPoint::Z};
};

struct ClinoPoleKind : AnchorDesign<ClinoPoleGaugeRecord, KindClinoPole, ClinoPoleObservationPoint> {
    static std::vector<Record>& Table() { return ClinoPoleModule::Gauges(); }
    static int32_t New(const QString& name) { return ClinoPoleModule::NewClinoPoleGauge(name); }
    static void Copy(Record& to, const Record& from) { ClinoPoleModule::CopyClinoPoleRecord(to, from); }
    // A daily set owns its reference dates.
    static void DailyCopy(Record& to, const Record& from)
    {
        Copy(to, from);
        to.RefDates = from.RefDates ? std::make_shared<ColDate>(*from.RefDates) : std::make_shared<ColDate>();
    }
    static void Mark(Record& r) { ClinoPoleModule::MarkClinoPoleModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return ClinoPoleModule::ReadClinoPoleRecord(f, r, v, {});
    }
    // The derived values belong to the neighbours in the source: the charts
    // work them out again from X, Y and the dates.
    static void PrepareUnit(Unit& u)
    {
        u.ElapsedHours = 0;
        u.Composite = 0;
        u.AngularVelocity = 0;
    }
    static constexpr double ClinoPoleObservationPoint::* Columns[] = {
        &ClinoPoleObservationPoint::X, &ClinoPoleObservationPoint::Y, &ClinoPoleObservationPoint::Temperature};
};

struct AnchorLdmKind : AnchorDesign<AnchorLdmGaugeRecord, KindAnchorLdm, ObservationPoint> {
    static std::vector<Record>& Table() { return AnchorLdmModule::Gauges(); }
    static int32_t New(const QString& name) { return AnchorLdmModule::NewAnchorLdmGauge(name); }
    static void Copy(Record& to, const Record& from) { AnchorLdmModule::CopyAnchorLdmRecord(to, from); }
    static void Mark(Record& r) { AnchorLdmModule::MarkAnchorLdmModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return AnchorLdmModule::ReadAnchorLdmRecord(f, r, v, {});
    }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

struct FlowMeterKind : ReadingKind<FlowMeterGaugeRecord, KindFlowMeter, ObservationPoint, true> {
    static std::vector<Record>& Table() { return FlowMeterModule::FlowMeterTable; }
    static int32_t New(const QString& name) { return FlowMeterModule::NewFlowMeterGauge(name); }
    static void Copy(Record& to, const Record& from) { FlowMeterModule::CopyFlowMeterRecord(to, from); }
    static void Mark(Record& r) { FlowMeterModule::MarkFlowMeterModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return FlowMeterModule::ReadFlowMeterRecord(f, r, v, {});
    }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int32_t Count(const Record& r) { return r.PointCount; }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static void SetUnsaved(Record& r) { r.Modified = true; }
    static void Detach(Record& r)
    {
        r.FilePath.clear();
        r.LoadPath.clear();
        r.Loaded = true;
    }
    static void TakeFileState(Record& made, const Record& fresh)
    {
        made.FilePath = fresh.FilePath;
        made.LoadPath = fresh.LoadPath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.ChangedInWindow = false;
    }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

// The four weather kinds share one table; a new gauge joins the end of its
// kind's block.
template <int K>
struct WeatherKind : WaterDesign<WeatherGaugeRecord, K> {
    using Record = WeatherGaugeRecord;
    static std::vector<Record>& Table() { return WeatherModule::WeatherRecords; }
    static int32_t New(const QString& name) { return WeatherModule::NewGaugeOfKind(K, name); }
    static void Copy(Record& to, const Record& from) { WeatherModule::CopyWeatherRecord(to, from); }
    static void Mark(Record& r) { WeatherModule::MarkWeatherModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return WeatherModule::ReadWeatherRecord(f, r, v, {}, KindDataSignature(K));
    }
    static QString& Name(Record& r) { return r.Name; }
    static double DrillDepth(const Record&) { return MissingValue; }
    // A gauge always carries the kind of the block it stands in.
    static void Detach(Record& r)
    {
        WaterDesign<WeatherGaugeRecord, K>::Detach(r);
        r.KindText = WetModule::WeatherKindText(K);
        r.Signature = KindDataSignature(K);
    }
};

// Calls `run` with a null pointer to the traits of `kind`, which the caller
// has made sure is a weather kind.
template <class Run>
auto WithWeatherKind(int kind, const Run& run)
{
    switch (kind) {
    case KindRain: return run(static_cast<WeatherKind<KindRain>*>(nullptr));
    case KindSnow: return run(static_cast<WeatherKind<KindSnow>*>(nullptr));
    case KindMeltSnow: return run(static_cast<WeatherKind<KindMeltSnow>*>(nullptr));
    default: return run(static_cast<WeatherKind<KindTemperat>*>(nullptr));
    }
}

// The depth instruments: a survey with all its rows is one unit.
template <class R, int K, class U>
struct SurveyKind {
    using Record = R;
    using Unit = U;
    static constexpr int Code = K;
    static constexpr int32_t MaxUnits = MaxSurveys;
    static auto& Readings(R& r) { return r.Surveys; }
    static const auto& Readings(const R& r) { return r.Surveys; }
    static int32_t& Count(R& r) { return r.SurveyCount; }
    static int32_t Count(const R& r) { return r.SurveyCount; }
    static double DateOf(const U& u) { return u.SurveyDate; }
    static QString& Name(R& r) { return r.Header.Name; }
    static double DrillDepth(const R& r) { return r.Header.DrillDepth; }
    static void SetUnsaved(R& r) { r.Unsaved = true; }
    static void SetInterval(R& r, int16_t interval) { r.InputInterval = interval; }
    static void PrepareUnit(U&) {}
    // Its water level stays with its sources; the deeper hole of the two.
    static void Adjust(R& r, double drill1, double drill2)
    {
        r.Header.WaterObserve = 0;
        r.Header.DrillDepth = std::max(drill1, drill2);
    }
};

struct InclinoKind : SurveyKind<InclinoGaugeRecord, KindInclino, InclinoSurvey> {
    static std::vector<Record>& Table() { return InclinoModule::InclinoRecords; }
    static int32_t New(const QString& name) { return InclinoModule::NewInclinoGauge(name); }
    static void Copy(Record& to, const Record& from) { InclinoModule::CopyInclinoRecord(to, from); }
    static void Mark(Record& r) { InclinoModule::MarkInclinoModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return InclinoModule::ReadInclinoRecord(f, r, v, {});
    }
    static void Detach(Record& r)
    {
        r.DataPath.clear();
        r.Loaded = true;
    }
    static void TakeFileState(Record& made, const Record& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.Changed = false;
    }
};

struct DistKind : SurveyKind<DistGaugeRecord, KindDist, DistSurvey> {
    static std::vector<Record>& Table() { return DistModule::DistGauges; }
    static int32_t New(const QString& name) { return DistModule::NewDistGauge(name); }
    // The plain record copy shares the depth options; a combined or
    // duplicated data set owns its own.
    static void Copy(Record& to, const Record& from)
    {
        DailyCopy(to, from);
        if (from.DepthOptions)
            to.DepthOptions = from.DepthOptions->GetClone();
    }
    // A daily set shares them, as the plain record copy does.
    static void DailyCopy(Record& to, const Record& from) { DistModule::CopyDistRecord(to, from); }
    static void Mark(Record& r) { DistModule::MarkDistModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return DistModule::ReadDistRecord(f, r, v, {}); }
    static void Detach(Record& r)
    {
        r.DataPath.clear();
        r.Loaded = true;
    }
    static void TakeFileState(Record& made, const Record& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.Loaded = true;
        made.ChangeCount = fresh.ChangeCount;
        made.ChangedSinceOpen = false;
    }
};

struct StratumKind : SurveyKind<StratumGaugeRecord, KindStratum, StratumSurvey> {
    static std::vector<Record>& Table() { return StratumModule::StratumRecords; }
    static int32_t New(const QString& name) { return StratumModule::NewStratumGauge(name); }
    static void Copy(Record& to, const Record& from) { StratumModule::CopyStratumRecord(to, from); }
    static void Mark(Record& r) { StratumModule::MarkStratumModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return StratumModule::ReadStratumRecord(f, r, v, {});
    }
    // A multi-layer gauge has no input interval.
    static void SetInterval(Record&, int16_t) {}
    static void Detach(Record& r)
    {
        r.DataFilePath.clear();
        r.Loaded = true;
    }
    static void TakeFileState(Record& made, const Record& fresh)
    {
        made.DataFilePath = fresh.DataFilePath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.Changed = false;
    }
};

// Puts a ready record into the site as a new item named `name`, the last of
// its kind: unsaved, named, with the file state `fileState(record, fresh)`
// gives it from the item just made for it. Its slot, or -1 when the kind's
// list is full (nothing is added then).
template <class K, class FileState>
int32_t Register(typename K::Record record, const QString& name, const FileState& fileState)
{
    const int32_t slot = K::New(name);
    std::vector<typename K::Record>& table = K::Table();
    if (slot < 0 || size_t(slot) >= table.size())
        return -1;
    typename K::Record& item = table[size_t(slot)];
    fileState(record, std::as_const(item));
    K::SetUnsaved(record);
    K::Name(record) = name;
    item = std::move(record);
    return slot;
}

// A record read or made elsewhere becomes an item of its own: no data file
// yet, nothing left to load on demand.
template <class K>
int32_t Register(typename K::Record record, const QString& name)
{
    return Register<K>(std::move(record), name, [](typename K::Record& r, const typename K::Record&) { K::Detach(r); });
}

// A copy of an item of the site takes the file state of the item made for it.
template <class K>
int32_t RegisterCopy(typename K::Record record, const QString& name)
{
    return Register<K>(std::move(record), name, [](typename K::Record& r, const typename K::Record& fresh) {
        K::TakeFileState(r, fresh);
    });
}

// A copy of the source record whose readings are left out: a derived set
// replaces them, so they are never copied only to be thrown away. A kind
// whose daily set owns what its other copies share (or shares what they own)
// says so with a copy of its own for the day.
template <class K>
typename K::Record CopyWithoutReadings(typename K::Record& source)
{
    auto& readings = K::Readings(source);
    std::remove_reference_t<decltype(readings)> held;
    held.swap(readings);
    struct PutBack {
        decltype(held)& from;
        decltype(readings)& to;
        ~PutBack() { from.swap(to); }
    } putBack{held, readings};
    typename K::Record copy;
    if constexpr (requires { K::DailyCopy(copy, source); })
        K::DailyCopy(copy, source);
    else
        K::Copy(copy, source);
    return copy;
}

// Makes `record` the last item of its kind under `name` with the input
// interval day, and marks it modified with the site. False, with nothing
// added, when the kind's list is full.
template <class K>
bool AddDaily(typename K::Record record, const QString& name)
{
    K::Name(record) = name;
    K::SetInterval(record, 0);
    K::Detach(record);
    const int32_t slot = K::New(name);
    if (slot < 0)
        return false;
    typename K::Record& added = K::Table()[size_t(slot)];
    added = std::move(record);
    K::Mark(added);
    return true;
}

// The daily conversion of a depth instrument: the survey nearest to `hour`
// of each day, whole, dated at 00:00 of its day. The survey stores keep no
// spare survey after the last. 0, -1 without surveys, -2
// when the kind's list is full.
template <class K>
int16_t DailySurveys(int32_t position, int16_t hour, const QString& name)
{
    auto& table = K::Table();
    if (position < 0 || size_t(position) >= table.size())
        return -1;
    typename K::Record& source = table[size_t(position)];
    const auto& surveys = K::Readings(source);
    const int32_t held = std::min<int32_t>(K::Count(source), int32_t(surveys.size()));
    if (K::Count(source) <= 0 || held <= 0)
        return -1;
    const DataConvertCommonModule::DayView view =
        DataConvertCommonModule::MakeDayView(held, [&surveys](int32_t i) { return K::DateOf(surveys[size_t(i)]); });
    const std::vector<DataConvertCommonModule::DayPick> picks =
        DataConvertCommonModule::NearestPerDay(view, hour, [](int32_t) { return true; });
    std::remove_cvref_t<decltype(surveys)> daily;
    daily.reserve(picks.size());
    for (const DataConvertCommonModule::DayPick& pick : picks) {
        daily.push_back(surveys[size_t(pick.position)]);
        daily.back().SurveyDate = pick.day;
    }
    typename K::Record copy = CopyWithoutReadings<K>(source);
    K::Count(copy) = int32_t(picks.size());
    K::Readings(copy) = std::move(daily);
    return AddDaily<K>(std::move(copy), name) ? 0 : -2;
}

} // namespace DerivedKinds
