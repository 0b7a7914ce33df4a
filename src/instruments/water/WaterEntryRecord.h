/*
 * Tells the generic PointsEntryRecord how to reach a water gauge's table, readings, dates and
 * remarks, with WaterModule doing the finding, resizing and marking. GetValue and SetValue are
 * exact opposites and must be changed together.
 */
#pragma once

// The entry-window adapter of the water-level record: the grid shows and takes
// the entered value, the stored value plus the pipe height.

#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "site/entry/PointsEntryRecord.h"

struct WaterEntryTraits {
    using Record = WaterGaugeRecord;
    using Point = ObservationPoint;
    static std::vector<Record>& Table() { return WaterModule::WaterRecords; }
    static int32_t Find(const QString& name, bool load) { return WaterModule::FindWaterGauge(name, load); }
    static void Resize(Record& r, int32_t n) { WaterModule::ResizeWaterPoints(r, n); }
    static void Mark(Record& r) { WaterModule::MarkWaterModified(r); }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return r.InputInterval; }
    static bool& Edited(Record& r) { return r.WindowEdited; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.date; }
    static QString& CommentOf(Point& p) { return p.remark; }
    // The pipe height is added under both level options: stored 2.0 with a pipe of 0.5 shows 2.5.
    // The option only changes how the level is derived. The unnamed int is ignored, as a reading
    // has one value.
    static double GetValue(const Record& r, const Point& p, int)
    {
        return p.value == MissingValue ? MissingValue : p.value + r.Header.PipeHeight;
    }
    // Typing 3.0 over a pipe of 0.5 stores 2.5. MissingValue passes unshifted, or a cleared cell
    // would turn into a number.
    static void SetValue(const Record& r, Point& p, int, double value)
    {
        p.value = value == MissingValue ? MissingValue : value - r.Header.PipeHeight;
    }
};

using WaterEntryRecord = PointsEntryRecord<WaterEntryTraits>;
