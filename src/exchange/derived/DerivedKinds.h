#pragma once

// What the derived data sets need of each instrument kind's store: its table,
// the routines that append, copy, mark and read a record, and the fields a
// record made in memory must have set so that it is an item of its own (no
// data file yet, nothing left to load on demand). One small struct per kind;
// the conversions and the registrations are written once over them.

#include "common/BinaryReader.h"
#include "common/ObservationPoint.h"
#include "exchange/derived/DataConvertCommonModule.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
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

#include <algorithm>
#include <memory>
#include <type_traits>

namespace DerivedKinds {

// `Spare`: whether the kind's readings keep one empty reading after the last.
struct WaterKind {
    using Record = WaterGaugeRecord;
    static constexpr int Code = KindWater;
    static constexpr bool Spare = false;
    static std::vector<Record>& Table() { return WaterModule::WaterRecords; }
    static int32_t New(const QString& name) { return WaterModule::NewWaterGauge(name); }
    static void Copy(Record& d, const Record& s) { WaterModule::CopyWaterRecord(d, s); }
    static void Mark(Record& r) { WaterModule::MarkWaterModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return WaterModule::ReadWaterRecord(f, r, v, {}); }
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.Unsaved = true; }
    static void Detach(Record& r) { r.DataPath.clear(); r.Loaded = true; }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static auto& Readings(Record& r) { return r.Points; }
    static double DateOf(const ObservationPoint& p) { return p.date; }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

// The tiltmeter design: tiltmeter, extensometer, other series, GPS.
template <class R, int K, class Point>
struct TiltDesign {
    using Record = R;
    static constexpr int Code = K;
    static constexpr bool Spare = true;
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.UnsavedFlg = true; }
    static void Detach(Record& r) { r.FilePath.clear(); r.LoadedFlg = true; }
    static void SetInterval(Record& r, int16_t interval) { r.InpType = interval; }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static auto& Readings(Record& r) { return r.Points; }
    static double DateOf(const Point& p) { return p.Date; }
};

struct TiltKind : TiltDesign<TiltGaugeRecord, KindTilt, TiltObservationPoint> {
    static std::vector<Record>& Table() { return TiltGauges; }
    static int32_t New(const QString& name) { return TiltModule::NewTiltGauge(name); }
    static void Copy(Record& d, const Record& s) { TiltModule::CopyTiltRecord(d, s); }
    static void Mark(Record& r) { TiltModule::MarkTiltModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return TiltModule::ReadTiltRecord(f, r, v, {}); }
    static constexpr double TiltObservationPoint::* Columns[] = {&TiltObservationPoint::TiltNS,
                                                                 &TiltObservationPoint::TiltEW};
};

struct ExpandKind : TiltDesign<ExpandGaugeRecord, KindExpand, ObservationPoint> {
    static std::vector<Record>& Table() { return ExpandGauges; }
    static int32_t New(const QString& name) { return ExpandModule::NewExpandGauge(name); }
    static void Copy(Record& d, const Record& s) { ExpandModule::CopyExpandRecord(d, s); }
    static void Mark(Record& r) { ExpandModule::MarkExpandModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return ExpandModule::ReadExpandRecord(f, r, v, {}); }
    static double DateOf(const ObservationPoint& p) { return p.date; }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

struct OtherKind : TiltDesign<OtherGaugeRecord, KindOther, ObservationPoint> {
    static std::vector<Record>& Table() { return OtherGauges; }
    static int32_t New(const QString& name) { return OtherModule::NewOtherGauge(name); }
    static void Copy(Record& d, const Record& s) { OtherModule::CopyOtherRecord(d, s); }
    static void Mark(Record& r) { OtherModule::MarkOtherModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return OtherModule::ReadOtherRecord(f, r, v, {}); }
    static double DateOf(const ObservationPoint& p) { return p.date; }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

struct GpsKind : TiltDesign<GpsGaugeRecord, KindGps, GpsObservationPoint> {
    static std::vector<Record>& Table() { return GpsGauges; }
    static int32_t New(const QString& name) { return GpsModule::NewGpsGauge(name); }
    static void Copy(Record& d, const Record& s) { GpsModule::CopyGpsRecord(d, s); }
    static void Mark(Record& r) { GpsModule::MarkGpsModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return GpsModule::ReadGpsRecord(f, r, v, {}); }
    static constexpr double GpsObservationPoint::* Columns[] = {&GpsObservationPoint::X, &GpsObservationPoint::Y,
                                                                &GpsObservationPoint::Z};
};

struct ClinoPoleKind {
    using Record = ClinoPoleGaugeRecord;
    static constexpr int Code = KindClinoPole;
    static constexpr bool Spare = true;
    static std::vector<Record>& Table() { return ClinoPoleModule::Gauges(); }
    static int32_t New(const QString& name) { return ClinoPoleModule::NewClinoPoleGauge(name); }
    // A copy owns its reference dates.
    static void Copy(Record& d, const Record& s)
    {
        ClinoPoleModule::CopyClinoPoleRecord(d, s);
        d.RefDates = s.RefDates ? std::make_shared<ColDate>(*s.RefDates) : std::make_shared<ColDate>();
    }
    static void Mark(Record& r) { ClinoPoleModule::MarkClinoPoleModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return ClinoPoleModule::ReadClinoPoleRecord(f, r, v, {});
    }
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.NeedSave = true; }
    static void Detach(Record& r)
    {
        r.DataPath.clear();
        r.DynaPath.clear();
        r.Loaded = true;
    }
    static void SetInterval(Record& r, int16_t interval) { r.InpType = interval; }
    static int32_t& Count(Record& r) { return r.Count; }
    static auto& Readings(Record& r) { return r.Points; }
    static double DateOf(const ClinoPoleObservationPoint& p) { return p.date; }
    static constexpr double ClinoPoleObservationPoint::* Columns[] = {
        &ClinoPoleObservationPoint::X, &ClinoPoleObservationPoint::Y, &ClinoPoleObservationPoint::Temperature};
};

struct AnchorLdmKind {
    using Record = AnchorLdmGaugeRecord;
    static constexpr int Code = KindAnchorLdm;
    static constexpr bool Spare = true;
    static std::vector<Record>& Table() { return AnchorLdmModule::Gauges(); }
    static int32_t New(const QString& name) { return AnchorLdmModule::NewAnchorLdmGauge(name); }
    static void Copy(Record& d, const Record& s) { AnchorLdmModule::CopyAnchorLdmRecord(d, s); }
    static void Mark(Record& r) { AnchorLdmModule::MarkAnchorLdmModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return AnchorLdmModule::ReadAnchorLdmRecord(f, r, v, {});
    }
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.NeedSave = true; }
    static void Detach(Record& r)
    {
        r.DataPath.clear();
        r.DynaPath.clear();
        r.Loaded = true;
    }
    static void SetInterval(Record& r, int16_t interval) { r.InpType = interval; }
    static int32_t& Count(Record& r) { return r.Count; }
    static auto& Readings(Record& r) { return r.Points; }
    static double DateOf(const ObservationPoint& p) { return p.date; }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

struct FlowMeterKind {
    using Record = FlowMeterGaugeRecord;
    static constexpr int Code = KindFlowMeter;
    static constexpr bool Spare = true;
    static std::vector<Record>& Table() { return FlowMeterModule::FlowMeterTable; }
    static int32_t New(const QString& name) { return FlowMeterModule::NewFlowMeterGauge(name); }
    static void Copy(Record& d, const Record& s) { FlowMeterModule::CopyFlowMeterRecord(d, s); }
    static void Mark(Record& r) { FlowMeterModule::MarkFlowMeterModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return FlowMeterModule::ReadFlowMeterRecord(f, r, v, {});
    }
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.Modified = true; }
    static void Detach(Record& r)
    {
        r.FilePath.clear();
        r.LoadPath.clear();
        r.Loaded = true;
    }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static auto& Readings(Record& r) { return r.Points; }
    static double DateOf(const ObservationPoint& p) { return p.date; }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

// The four weather kinds share one table; a new gauge joins the end of its
// kind's block.
template <int K>
struct WeatherKind {
    using Record = WeatherGaugeRecord;
    static constexpr int Code = K;
    static constexpr bool Spare = false;
    static std::vector<Record>& Table() { return WeatherModule::WeatherRecords; }
    static int32_t New(const QString& name) { return WeatherModule::NewGaugeOfKind(K, name); }
    static void Copy(Record& d, const Record& s) { WeatherModule::CopyWeatherRecord(d, s); }
    static void Mark(Record& r) { WeatherModule::MarkWeatherModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return WeatherModule::ReadWeatherRecord(f, r, v, {}, KindDataSignature(K));
    }
    static QString& Name(Record& r) { return r.Name; }
    static void SetUnsaved(Record& r) { r.Unsaved = true; }
    // A gauge always carries the kind of the block it stands in.
    static void Detach(Record& r)
    {
        r.DataPath.clear();
        r.Loaded = true;
        r.KindText = WetModule::WeatherKindText(K);
        r.Signature = KindDataSignature(K);
    }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static auto& Readings(Record& r) { return r.Points; }
    static double DateOf(const ObservationPoint& p) { return p.date; }
    static constexpr double ObservationPoint::* Columns[] = {&ObservationPoint::value};
};

// The depth instruments: a survey is one unit.
struct InclinoKind {
    using Record = InclinoGaugeRecord;
    static constexpr int Code = KindInclino;
    static std::vector<Record>& Table() { return InclinoModule::InclinoRecords; }
    static int32_t New(const QString& name) { return InclinoModule::NewInclinoGauge(name); }
    static void Copy(Record& d, const Record& s) { InclinoModule::CopyInclinoRecord(d, s); }
    static void Mark(Record& r) { InclinoModule::MarkInclinoModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return InclinoModule::ReadInclinoRecord(f, r, v, {});
    }
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.Unsaved = true; }
    static void Detach(Record& r)
    {
        r.DataPath.clear();
        r.Loaded = true;
    }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static int32_t& Count(Record& r) { return r.SurveyCount; }
    static auto& Readings(Record& r) { return r.Surveys; }
    static double DateOf(const InclinoSurvey& s) { return s.SurveyDate; }
};

struct DistKind {
    using Record = DistGaugeRecord;
    static constexpr int Code = KindDist;
    static std::vector<Record>& Table() { return DistModule::DistGauges; }
    static int32_t New(const QString& name) { return DistModule::NewDistGauge(name); }
    static void Copy(Record& d, const Record& s) { DistModule::CopyDistRecord(d, s); }
    static void Mark(Record& r) { DistModule::MarkDistModified(r); }
    static bool Read(BinaryReader& f, Record& r, const QString& v) { return DistModule::ReadDistRecord(f, r, v, {}); }
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.Unsaved = true; }
    static void Detach(Record& r)
    {
        r.DataPath.clear();
        r.Loaded = true;
    }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static int32_t& Count(Record& r) { return r.SurveyCount; }
    static auto& Readings(Record& r) { return r.Surveys; }
    static double DateOf(const DistSurvey& s) { return s.SurveyDate; }
};

struct StratumKind {
    using Record = StratumGaugeRecord;
    static constexpr int Code = KindStratum;
    static std::vector<Record>& Table() { return StratumModule::StratumRecords; }
    static int32_t New(const QString& name) { return StratumModule::NewStratumGauge(name); }
    static bool Read(BinaryReader& f, Record& r, const QString& v)
    {
        return StratumModule::ReadStratumRecord(f, r, v, {});
    }
    static QString& Name(Record& r) { return r.Header.Name; }
    static void SetUnsaved(Record& r) { r.Unsaved = true; }
    static void Detach(Record& r)
    {
        r.DataFilePath.clear();
        r.Loaded = true;
    }
};

// Puts a ready record into the site as a new item named `name`: unsaved,
// named, of its own (no data file yet), the last of its kind. Its slot, or -1
// when the kind's list is full (nothing is added then).
template <class K>
int32_t Register(typename K::Record record, const QString& name)
{
    K::SetUnsaved(record);
    K::Name(record) = name;
    K::Detach(record);
    const int32_t slot = K::New(name);
    if (slot < 0)
        return -1;
    K::Table()[size_t(slot)] = std::move(record);
    return slot;
}

// A copy of the source record whose readings are left out: a derived set
// replaces them, so they are never copied only to be thrown away.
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
