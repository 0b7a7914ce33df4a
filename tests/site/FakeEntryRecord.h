/*
 * Holds a table of fake records and the traits by which PointsEntryRecord reads and changes them.
 * PointCount, not the size of Points, tells how many readings there are, since Resize keeps one
 * blank reading behind them.
 */
#pragma once

// A small record of dated readings with two values and a comment, reached by
// the entry-window core through PointsEntryRecord as a kind's record would be.

#include "common/Values.h"
#include "site/entry/PointsEntryRecord.h"

#include <QString>

#include <vector>

struct FakeEntryPoint {
    double Date = NoDate;
    double A = MissingValue;
    double B = MissingValue;
    QString Comment;

    // A value of 0 is not blank. Resize trims by this test.
    bool IsBlank() const { return Date == NoDate && A == MissingValue && B == MissingValue && Comment.isEmpty(); }
};

struct FakeEntryRecordData {
    QString Name;
    int32_t PointCount = 0;
    std::vector<FakeEntryPoint> Points;
    int16_t InpType = 0;
    bool EditedFlg = false;
    int32_t Revision = 0;
    int32_t Marks = 0;
};

// A single table for the whole test program, so a test has to fill and clear it itself.
inline std::vector<FakeEntryRecordData> FakeEntryTable;

struct FakeEntryTraits {
    using Record = FakeEntryRecordData;
    using Point = FakeEntryPoint;
    static std::vector<Record>& Table() { return FakeEntryTable; }
    // Gives the index of the first exact match, or -1; the flag has no effect.
    static int32_t Find(const QString& name, bool)
    {
        for (size_t i = 0; i < FakeEntryTable.size(); ++i)
            if (FakeEntryTable[i].Name == name)
                return int32_t(i);
        return -1;
    }
    // As the stores do: grow with empty readings, or trim the empty ones at the end.
    static void Resize(Record& r, int32_t n)
    {
        if (r.PointCount < n) {
            r.Points.resize(size_t(n) + 1);
            // Starts at the old spare reading, so that it is blank too when it becomes a counted
            // one.
            for (size_t i = size_t(r.PointCount); i < r.Points.size(); ++i)
                r.Points[i] = Point{};
            r.PointCount = n;
            return;
        }
        // From here n no longer matters: five readings with the last two blank become three, and
        // Points keeps four elements. A blank reading before a filled one stays.
        int32_t last = r.PointCount - 1;
        while (last >= 0 && r.Points[size_t(last)].IsBlank())
            --last;
        r.PointCount = last + 1;
        r.Points.resize(last < 0 ? 0 : size_t(last) + 2);
        if (last >= 0)
            r.Points.back() = Point{};
    }
    static void Mark(Record& r)
    {
        r.EditedFlg = true;
        // Counts the calls, so a test can tell that an edit marked the record.
        ++r.Marks;
    }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return r.InpType; }
    static bool& Edited(Record& r) { return r.EditedFlg; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.Date; }
    static QString& CommentOf(Point& p) { return p.Comment; }
    // Value 0 is A; any other number means B.
    static double GetValue(const Record&, const Point& p, int v) { return v == 0 ? p.A : p.B; }
    static void SetValue(const Record&, Point& p, int v, double value) { (v == 0 ? p.A : p.B) = value; }
};
