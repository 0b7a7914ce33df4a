#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <cstdint>
#include <vector>

// A sorted list of dates (day numbers, time as the fraction) without duplicates:
// the survey dates a figure draws or leaves undrawn, reference and plot dates.
// Positions are 1-based. NoDate is the smallest date, so no-date entries stand at
// the front; the searches skip them.
class ColDate {
public:
    // Input interval of the instrument whose dates the list holds (0 day, 1 hour,
    // 2 minute, 3 second). Neither copied by Copy nor stored in the record.
    int16_t inptype = 0;

    // Replaces the list with the record's dates, in file order. A count the rest
    // of the file cannot hold throws DataFileError and leaves the list as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode);
    // Mode 1 (template) writes a count of 0 only, so a template takes the dates
    // of the site it is used in.
    void FileSave(BinaryWriter& fn, int16_t Mode) const;

    // A new list of the same dates, sorted and without duplicates; inptype 0.
    ColDate Copy() const;

    // Inserts keeping ascending order; nothing when an equal date is present.
    void Add(double DayNew);
    // Removes the first entry equal to the date; nothing when none is.
    void RemoveDate(double date);
    // Removes the entry at a 1-based position. A position outside 1..count is a
    // caller's error: it asserts in debug builds and does nothing otherwise.
    void RemoveAt(int32_t idx);

    // Earliest and latest entries that are not NoDate; both NoDate when none is.
    void GetRangeDate(double& StartDate, double& EndDate) const;
    // Position of the entry at or before (-1), equal to (0) or at or after (1)
    // the date, within 1E-8 day; -1 when there is none or for another mode.
    int32_t GetAnyDateIndex(double searchDate, int16_t BeforeAfterJust) const;
    // 1 when an entry equals the date exactly, else 0.
    int16_t SearchDate(double SearchedDate) const;
    // The first entry; NoDate for an empty list.
    double Get1stDate() const;
    // The latest entry not after the date (the first entry when none is).
    double GetNearHistStandardDate(double TargetDate) const;

    void Reset();

    // The entry at a 1-based position. Outside 1..count it asserts in debug
    // builds and gives NoDate otherwise.
    double Item(int32_t idx) const;
    int32_t count() const { return static_cast<int32_t>(dates_.size()); }

private:
    std::vector<double> dates_;
};
