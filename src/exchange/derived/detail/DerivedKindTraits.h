/*
 * Gives code written once over a kind the same static names for records whose fields and module
 * calls differ. Base templates hold what several kinds share, and a concrete traits type hides a
 * base function by declaring its own of that name; nothing is virtual, so calls have to go through
 * the concrete type. A new set needs New first, then Copy from a source, then Detach with the
 * state the new record had before the copy; units, count, name and Adjust follow, and Mark comes
 * last. New may move the table, so records are found again by position after it.
 */
#pragma once

// Where each kind keeps what the derived data sets touch: its table of
// records, the units (readings or surveys) with their count and dates, the
// input interval, the unsaved flag and the file state that a new record keeps
// of its own. One traits type per kind; the combination and the duplication
// are written once over them.

#include "common/Values.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace DerivedSetTraits {

// The depth instruments count their surveys in 16 bits.
inline constexpr int32_t MaxSurveys = 32767;

// What the single-reading kinds share; each kind adds its count, dates and file state.
template <class R, class U>
struct ReadingKind {
    using Record = R;
    using Unit = U;
    // The count is a 32-bit number, so this is the most units a record can count.
    static constexpr int32_t MaxUnits = std::numeric_limits<int32_t>::max();
    // Assigning through this reference replaces the points but leaves the record's count as it
    // was: SetCount has to follow.
    static auto& Units(R& r) { return r.Points; }
    static const auto& Units(const R& r) { return r.Points; }
    static double DrillDepth(const R& r) { return r.Header.DrillDepth; }
    static void SetName(R& r, const QString& name) { r.Header.Name = name; }
    // Keeps the copied header as it is. A kind whose joined set must differ from its source hides
    // this with its own.
    static void Adjust(R&, double, double) {}
    static void PrepareUnit(U&) {}
    // Members of a class template are compiled only when used, so a record without InpType can
    // still be used with ReadingKind, as long as its traits hide this function.
    static void SetInterval(R& r, int16_t interval) { r.InpType = interval; }
};

// The tiltmeter design: PointCount, FilePath, LoadedFlg, UnsavedFlg, EditedFlg.
template <class R, class U>
struct TiltDesign : ReadingKind<R, U> {
    static int32_t Count(const R& r) { return r.PointCount; }
    static void SetCount(R& r, int32_t n) { r.PointCount = n; }
    static void SetUnsaved(R& r) { r.UnsavedFlg = true; }
    // Run after the copy, with fresh taken from the new record before it. A path left over from
    // the source would make two records name one file.
    static void Detach(R& made, const R& fresh)
    {
        made.FilePath = fresh.FilePath;
        // The units are already in memory, so the set counts as loaded whatever fresh says.
        made.LoadedFlg = true;
        made.Revision = fresh.Revision;
        made.EditedFlg = false;
    }
};

struct WaterTraits : ReadingKind<WaterGaugeRecord, ObservationPoint> {
    static std::vector<Record>& Table() { return WaterModule::WaterRecords; }
    static int32_t New(const QString& name) { return WaterModule::NewWaterGauge(name); }
    static int32_t Count(const Record& r) { return r.PointCount; }
    static void SetCount(Record& r, int32_t n) { r.PointCount = n; }
    static double DateOf(const Unit& u) { return u.date; }
    // Hides the base version, which writes InpType.
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static void SetUnsaved(Record& r) { r.Unsaved = true; }
    static void Copy(Record& to, const Record& from) { WaterModule::CopyWaterRecord(to, from); }
    static void Detach(Record& made, const Record& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.WindowEdited = false;
    }
    // A joined water level belongs to no borehole, whichever source did.
    static void Adjust(Record& r, double, double) { StandAlone(r); }
    // Needs no depths, so it can also be called where there is no second source. The three fields
    // are cleared together, else a trace of the borehole would remain.
    static void StandAlone(Record& r)
    {
        r.Header.Kind = 0;
        r.Header.WaterObserve = 0;
        r.OwnerKind = 0;
    }
    // Marking is left to the module; SetUnsaved sets only the flag.
    static void Mark(Record& r) { WaterModule::MarkWaterModified(r); }
};

// The units of this design spell their date field in two ways, Date here and date in ExpandTraits,
// so DateOf stays out of TiltDesign.
struct TiltTraits : TiltDesign<TiltGaugeRecord, TiltObservationPoint> {
    static std::vector<Record>& Table() { return TiltGauges; }
    static int32_t New(const QString& name) { return TiltModule::NewTiltGauge(name); }
    static double DateOf(const Unit& u) { return u.Date; }
    static void Copy(Record& to, const Record& from) { TiltModule::CopyTiltRecord(to, from); }
    static void Mark(Record& r) { TiltModule::MarkTiltModified(r); }
};

struct ExpandTraits : TiltDesign<ExpandGaugeRecord, ObservationPoint> {
    static std::vector<Record>& Table() { return ExpandGauges; }
    static int32_t New(const QString& name) { return ExpandModule::NewExpandGauge(name); }
    static double DateOf(const Unit& u) { return u.date; }
    static void Copy(Record& to, const Record& from) { ExpandModule::CopyExpandRecord(to, from); }
    static void Mark(Record& r) { ExpandModule::MarkExpandModified(r); }
};

struct OtherTraits : TiltDesign<OtherGaugeRecord, ObservationPoint> {
    static std::vector<Record>& Table() { return OtherGauges; }
    static int32_t New(const QString& name) { return OtherModule::NewOtherGauge(name); }
    static double DateOf(const Unit& u) { return u.date; }
    static void Copy(Record& to, const Record& from) { OtherModule::CopyOtherRecord(to, from); }
    static void Mark(Record& r) { OtherModule::MarkOtherModified(r); }
};

struct GpsTraits : TiltDesign<GpsGaugeRecord, GpsObservationPoint> {
    static std::vector<Record>& Table() { return GpsGauges; }
    static int32_t New(const QString& name) { return GpsModule::NewGpsGauge(name); }
    static double DateOf(const Unit& u) { return u.Date; }
    static void Copy(Record& to, const Record& from) { GpsModule::CopyGpsRecord(to, from); }
    static void Mark(Record& r) { GpsModule::MarkGpsModified(r); }
};

// The anchor-load design: Count, DataPath, DynaPath, Loaded, NeedSave, ChangeCount.
template <class R, class U>
struct AnchorDesign : ReadingKind<R, U> {
    static int32_t Count(const R& r) { return r.Count; }
    static void SetCount(R& r, int32_t n) { r.Count = n; }
    // Both kinds of this design name the field date, so one function serves them.
    static double DateOf(const U& u) { return u.date; }
    static void SetUnsaved(R& r) { r.NeedSave = true; }
    // DataPath and DynaPath are both taken from fresh: replacing one alone could leave the new set
    // tied to a file of its source.
    static void Detach(R& made, const R& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.DynaPath = fresh.DynaPath;
        made.Loaded = true;
        made.ChangeCount = fresh.ChangeCount;
        made.ChangedSinceOpen = false;
    }
};

struct AnchorLdmTraits : AnchorDesign<AnchorLdmGaugeRecord, ObservationPoint> {
    static std::vector<Record>& Table() { return AnchorLdmModule::Gauges(); }
    static int32_t New(const QString& name) { return AnchorLdmModule::NewAnchorLdmGauge(name); }
    static void Copy(Record& to, const Record& from) { AnchorLdmModule::CopyAnchorLdmRecord(to, from); }
    static void Mark(Record& r) { AnchorLdmModule::MarkAnchorLdmModified(r); }
};

struct ClinoPoleTraits : AnchorDesign<ClinoPoleGaugeRecord, ClinoPoleObservationPoint> {
    static std::vector<Record>& Table() { return ClinoPoleModule::Gauges(); }
    static int32_t New(const QString& name) { return ClinoPoleModule::NewClinoPoleGauge(name); }
    static void Copy(Record& to, const Record& from) { ClinoPoleModule::CopyClinoPoleRecord(to, from); }
    static void Mark(Record& r) { ClinoPoleModule::MarkClinoPoleModified(r); }
    // The derived values belong to the neighbours in the source: the charts
    // work them out again from X, Y and the dates.
    static void PrepareUnit(Unit& u)
    {
        // A reading of the other source can land between two that were adjacent: with dates 1 and
        // 3 in one set and 2 in the other, what was worked out for 3 against 1 no longer fits. X,
        // Y and the date stay untouched.
        u.ElapsedHours = 0;
        u.Composite = 0;
        u.AngularVelocity = 0;
    }
};

// Counts like the tiltmeter design, but its flags and its interval have other names, so it builds
// on ReadingKind directly.
struct FlowMeterTraits : ReadingKind<FlowMeterGaugeRecord, ObservationPoint> {
    static std::vector<Record>& Table() { return FlowMeterModule::FlowMeterTable; }
    static int32_t New(const QString& name) { return FlowMeterModule::NewFlowMeterGauge(name); }
    static int32_t Count(const Record& r) { return r.PointCount; }
    static void SetCount(Record& r, int32_t n) { r.PointCount = n; }
    static double DateOf(const Unit& u) { return u.date; }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static void SetUnsaved(Record& r) { r.Modified = true; }
    static void Copy(Record& to, const Record& from) { FlowMeterModule::CopyFlowMeterRecord(to, from); }
    // LoadPath goes with FilePath: both come from the new record's own state.
    static void Detach(Record& made, const Record& fresh)
    {
        made.FilePath = fresh.FilePath;
        made.LoadPath = fresh.LoadPath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.ChangedInWindow = false;
    }
    static void Mark(Record& r) { FlowMeterModule::MarkFlowMeterModified(r); }
};

// The four weather kinds share one table; a new gauge is made by its kind.
struct WeatherTraits : ReadingKind<WeatherGaugeRecord, ObservationPoint> {
    static std::vector<Record>& Table() { return WeatherModule::WeatherRecords; }
    static int32_t Count(const Record& r) { return r.PointCount; }
    static void SetCount(Record& r, int32_t n) { r.PointCount = n; }
    static double DateOf(const Unit& u) { return u.date; }
    // The base would read Header.DrillDepth; here the caller gets MissingValue, so generic code
    // can ask any kind for a depth.
    static double DrillDepth(const Record&) { return MissingValue; }
    static void SetName(Record& r, const QString& name) { r.Name = name; }
    static void SetInterval(Record& r, int16_t interval) { r.InputInterval = interval; }
    static void SetUnsaved(Record& r) { r.Unsaved = true; }
    static void Copy(Record& to, const Record& from) { WeatherModule::CopyWeatherRecord(to, from); }
    static void Detach(Record& made, const Record& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.WindowEdited = false;
    }
    static void Mark(Record& r) { WeatherModule::MarkWeatherModified(r); }
};

// The depth instruments: a survey with all its rows is one unit.
template <class R, class U>
struct SurveyKind {
    using Record = R;
    using Unit = U;
    // Sets of 20000 and 15000 surveys add up to 35000, so they can be joined only when the merge
    // drops at least 2233 of them.
    static constexpr int32_t MaxUnits = MaxSurveys;
    static auto& Units(R& r) { return r.Surveys; }
    static const auto& Units(const R& r) { return r.Surveys; }
    static int32_t Count(const R& r) { return r.SurveyCount; }
    // n is wider than the 16-bit count, so it must be held to MaxUnits before this is called.
    static void SetCount(R& r, int32_t n) { r.SurveyCount = n; }
    // One date stands for the whole survey, so a merge by date keeps or drops all its rows
    // together.
    static double DateOf(const U& u) { return u.SurveyDate; }
    static double DrillDepth(const R& r) { return r.Header.DrillDepth; }
    static void SetName(R& r, const QString& name) { r.Header.Name = name; }
    static void SetUnsaved(R& r) { r.Unsaved = true; }
    static void SetInterval(R& r, int16_t interval) { r.InputInterval = interval; }
    static void PrepareUnit(U&) {}
    // Its water level stays with its sources; the deeper hole of the two.
    static void Adjust(R& r, double drill1, double drill2)
    {
        r.Header.WaterObserve = 0;
        // Depths of 25 and 40 give 40, so surveys from the deeper hole do not reach below the new
        // depth.
        r.Header.DrillDepth = std::max(drill1, drill2);
    }
};

struct InclinoTraits : SurveyKind<InclinoGaugeRecord, InclinoSurvey> {
    static std::vector<Record>& Table() { return InclinoModule::InclinoRecords; }
    static int32_t New(const QString& name) { return InclinoModule::NewInclinoGauge(name); }
    static void Copy(Record& to, const Record& from) { InclinoModule::CopyInclinoRecord(to, from); }
    // SurveyKind leaves this to each kind, since the paths and change flags have different names.
    static void Detach(Record& made, const Record& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.Changed = false;
    }
    static void Mark(Record& r) { InclinoModule::MarkInclinoModified(r); }
};

struct DistTraits : SurveyKind<DistGaugeRecord, DistSurvey> {
    static std::vector<Record>& Table() { return DistModule::DistGauges; }
    static int32_t New(const QString& name) { return DistModule::NewDistGauge(name); }
    // The plain record copy shares the depth options; a new data set owns its own.
    static void Copy(Record& to, const Record& from)
    {
        DistModule::CopyDistRecord(to, from);
        // Comes after the record copy, which would overwrite a clone made earlier. Without the
        // clone, a change to the options of one data set would show in the other. A source with no
        // options is skipped, since there is nothing to clone.
        if (from.DepthOptions)
            to.DepthOptions = from.DepthOptions->GetClone();
    }
    static void Detach(Record& made, const Record& fresh)
    {
        made.DataPath = fresh.DataPath;
        made.Loaded = true;
        // This kind keeps its number in ChangeCount, where the other two depth instruments use
        // Revision.
        made.ChangeCount = fresh.ChangeCount;
        made.ChangedSinceOpen = false;
    }
    static void Mark(Record& r) { DistModule::MarkDistModified(r); }
};

struct StratumTraits : SurveyKind<StratumGaugeRecord, StratumSurvey> {
    static std::vector<Record>& Table() { return StratumModule::StratumRecords; }
    static int32_t New(const QString& name) { return StratumModule::NewStratumGauge(name); }
    static void Copy(Record& to, const Record& from) { StratumModule::CopyStratumRecord(to, from); }
    // A multi-layer gauge has no input interval.
    static void SetInterval(Record&, int16_t) {}
    // The path field has its own name here; the steps are those of InclinoTraits.
    static void Detach(Record& made, const Record& fresh)
    {
        made.DataFilePath = fresh.DataFilePath;
        made.Loaded = true;
        made.Revision = fresh.Revision;
        made.Changed = false;
    }
    static void Mark(Record& r) { StratumModule::MarkStratumModified(r); }
};

} // namespace DerivedSetTraits
