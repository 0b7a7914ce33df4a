/*
 * Gives six differently shaped gauge records one set of static functions, so that the
 * PointsEntryRecord template can serve them all. An entry form names one of these adapters when it
 * calls Load() and again when it casts the record back in FillHeader(). The adapters hold no
 * state: they reach the gauge tables and pass loading, resizing and marking on to the instrument's
 * module. Functions that return a reference give direct write access to the field, while
 * Interval() and GetValue() return copies.
 */
#pragma once

// The entry-window adapters of the time-series records that have an entry window here.

#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "site/entry/PointsEntryRecord.h"

// Value 0 is the N-S tilt and any other number the E-W tilt, matching the two value columns of
// TiltForm. The correction coefficient in the record plays no part in reading or writing a value.
struct TiltEntryTraits {
    using Record = TiltGaugeRecord;
    using Point = TiltObservationPoint;
    // The table is a vector, so a reference to one of its records lasts only until the vector
    // reallocates or the record is moved.
    static std::vector<Record>& Table() { return TiltGauges; }
    static int32_t Find(const QString& name, bool load) { return TiltModule::FindTiltGauge(name, load); }
    static void Resize(Record& r, int32_t n) { TiltModule::ResizeTiltPoints(r, n); }
    static void Mark(Record& r) { TiltModule::MarkTiltModified(r); }
    // A field apart from the size of Points. PolarSeriesForm clamps it to that size, so a count of
    // 10 over 6 points would give the direction figure 6 readings.
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return r.InpType; }
    static bool& Edited(Record& r) { return r.EditedFlg; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.Date; }
    // OutOfLineText here but QString in the other adapters, so code written over the adapters has
    // to work with both.
    static OutOfLineText& CommentOf(Point& p) { return p.Comment; }
    static double GetValue(const Record&, const Point& p, int v) { return v == 0 ? p.TiltNS : p.TiltEW; }
    // The conditional picks the field itself, not a copy, so the assignment lands in the point.
    // The parentheses are needed: without them only the last branch would be assigned.
    static void SetValue(const Record&, Point& p, int v, double value) { (v == 0 ? p.TiltNS : p.TiltEW) = value; }
};

// Each point holds one value, so the value number is accepted for the common signature and
// ignored.
struct ExpandEntryTraits {
    using Record = ExpandGaugeRecord;
    using Point = ObservationPoint;
    static std::vector<Record>& Table() { return ExpandGauges; }
    // The result is an index into Table(); load is passed on to the module.
    static int32_t Find(const QString& name, bool load) { return ExpandModule::FindExpandGauge(name, load); }
    static void Resize(Record& r, int32_t n) { ExpandModule::ResizeExpandPoints(r, n); }
    static void Mark(Record& r) { ExpandModule::MarkExpandModified(r); }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return r.InpType; }
    static bool& Edited(Record& r) { return r.EditedFlg; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.date; }
    static QString& CommentOf(Point& p) { return p.remark; }
    static double GetValue(const Record&, const Point& p, int) { return p.value; }
    static void SetValue(const Record&, Point& p, int, double value) { p.value = value; }
};

// Values 0, 1 and 2 are X, Y and Z, in the order of GpsForm's columns. Any number other than 0 and
// 1 falls through to Z, so a fourth value would need its own branch in both GetValue() and
// SetValue().
struct GpsEntryTraits {
    using Record = GpsGaugeRecord;
    using Point = GpsObservationPoint;
    static std::vector<Record>& Table() { return GpsGauges; }
    static int32_t Find(const QString& name, bool load) { return GpsModule::FindGpsGauge(name, load); }
    static void Resize(Record& r, int32_t n) { GpsModule::ResizeGpsPoints(r, n); }
    static void Mark(Record& r) { GpsModule::MarkGpsModified(r); }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return r.InpType; }
    static bool& Edited(Record& r) { return r.EditedFlg; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.Date; }
    static QString& CommentOf(Point& p) { return p.Comment; }
    static double GetValue(const Record&, const Point& p, int v) { return v == 0 ? p.X : v == 1 ? p.Y : p.Z; }
    static void SetValue(const Record&, Point& p, int v, double value) { (v == 0 ? p.X : v == 1 ? p.Y : p.Z) = value; }
};

// Uses the same point type as the extensometer, again with a single value. Readings pass through
// as stored; Coef is not applied in either direction.
struct OtherEntryTraits {
    using Record = OtherGaugeRecord;
    using Point = ObservationPoint;
    static std::vector<Record>& Table() { return OtherGauges; }
    static int32_t Find(const QString& name, bool load) { return OtherModule::FindOtherGauge(name, load); }
    static void Resize(Record& r, int32_t n) { OtherModule::ResizeOtherPoints(r, n); }
    static void Mark(Record& r) { OtherModule::MarkOtherModified(r); }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return r.InpType; }
    static bool& Edited(Record& r) { return r.EditedFlg; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.date; }
    static QString& CommentOf(Point& p) { return p.remark; }
    static double GetValue(const Record&, const Point& p, int) { return p.value; }
    static void SetValue(const Record&, Point& p, int, double value) { p.value = value; }
};

// This record names its bookkeeping fields differently: Count, ChangedSinceOpen and ChangeCount
// stand where the records above have PointCount, EditedFlg and Revision.
struct AnchorLdmEntryTraits {
    using Record = AnchorLdmGaugeRecord;
    using Point = ObservationPoint;
    static std::vector<Record>& Table() { return AnchorLdmModule::Gauges(); }
    static int32_t Find(const QString& name, bool load) { return AnchorLdmModule::FindAnchorLdmGauge(name, load); }
    static void Resize(Record& r, int32_t n) { AnchorLdmModule::ResizeAnchorLdmPoints(r, n); }
    static void Mark(Record& r) { AnchorLdmModule::MarkAnchorLdmModified(r); }
    // Returned as a plain reference, so the field has to be an int32_t itself; a different integer
    // type would not bind.
    static int32_t& Count(Record& r) { return r.Count; }
    static int16_t Interval(const Record& r) { return int16_t(r.InpType); }
    static bool& Edited(Record& r) { return r.ChangedSinceOpen; }
    static int32_t& Revision(Record& r) { return r.ChangeCount; }
    static double& DateOf(Point& p) { return p.date; }
    static QString& CommentOf(Point& p) { return p.remark; }
    static double GetValue(const Record&, const Point& p, int) { return p.value; }
    static void SetValue(const Record&, Point& p, int, double value) { p.value = value; }
};

// Values 0 X, 1 Y, 2 temperature; the derived values are left to the charts.
struct ClinoPoleEntryTraits {
    using Record = ClinoPoleGaugeRecord;
    using Point = ClinoPoleObservationPoint;
    static std::vector<Record>& Table() { return ClinoPoleModule::Gauges(); }
    static int32_t Find(const QString& name, bool load) { return ClinoPoleModule::FindClinoPoleGauge(name, load); }
    static void Resize(Record& r, int32_t n) { ClinoPoleModule::ResizeClinoPolePoints(r, n); }
    // Marks the record only through the module; Edited() and Revision() expose the fields
    // separately.
    static void Mark(Record& r) { ClinoPoleModule::MarkClinoPoleModified(r); }
    static int32_t& Count(Record& r) { return r.Count; }
    static int16_t Interval(const Record& r) { return int16_t(r.InpType); }
    static bool& Edited(Record& r) { return r.ChangedSinceOpen; }
    // The same counter that ClinoPoleChartData::Store::Revision() reports to the chart's slot
    // loops.
    static int32_t& Revision(Record& r) { return r.ChangeCount; }
    static double& DateOf(Point& p) { return p.date; }
    static QString& CommentOf(Point& p) { return p.remark; }
    static double GetValue(const Record&, const Point& p, int v) { return v == 0 ? p.X : v == 1 ? p.Y : p.Temperature; }
    // Writing X or Y leaves the point's Composite and AngularVelocity as they were.
    // ClinoPoleChartData::WidenRange() recomputes what it needs before it reads them.
    static void SetValue(const Record&, Point& p, int v, double value)
    {
        (v == 0 ? p.X : v == 1 ? p.Y : p.Temperature) = value;
    }
};
