/*
 * Maps the flow-meter record and its module functions onto the names PointsEntryRecord expects, so
 * the generic entry sheet can find, resize, mark and edit flow readings without knowing their
 * type.
 */
#pragma once

// The entry-window adapter of the flow-meter record: one flow value a reading.

#include "common/ObservationPoint.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "site/entry/PointsEntryRecord.h"

struct FlowMeterEntryTraits {
    using Record = FlowMeterGaugeRecord;
    using Point = ObservationPoint;
    static std::vector<Record>& Table() { return FlowMeterModule::FlowMeterTable; }
    static int32_t Find(const QString& name, bool load) { return FlowMeterModule::FindFlowMeterGauge(name, load); }
    static void Resize(Record& r, int32_t n) { FlowMeterModule::ResizeFlowMeterPoints(r, n); }
    static void Mark(Record& r) { FlowMeterModule::MarkFlowMeterModified(r); }
    // A reference to the record's own count, as with the other reference accessors: assigning
    // through it changes the record without marking it modified.
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return int16_t(r.InputInterval); }
    static bool& Edited(Record& r) { return r.ChangedInWindow; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.date; }
    static QString& CommentOf(Point& p) { return p.remark; }
    // The column number is ignored, since a reading has a single value.
    static double GetValue(const Record&, const Point& p, int) { return p.value; }
    static void SetValue(const Record&, Point& p, int, double value) { p.value = value; }
};

using FlowMeterEntryRecord = PointsEntryRecord<FlowMeterEntryTraits>;
