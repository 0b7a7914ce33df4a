#pragma once

#include "common/SortedValueList.h"
#include "common/Values.h"

// A sorted list of dates (day numbers, time as the fraction) without duplicates:
// the survey dates a figure draws or leaves undrawn, reference and plot dates.
// Positions are 1-based. NoDate is the smallest date, so no-date entries stand at
// the front; the searches skip them.
class ColDate : public SortedValueList {
public:
    // Input interval of the instrument whose dates the list holds (0 day, 1 hour,
    // 2 minute, 3 second). Neither copied by Copy nor stored in the record.
    int16_t inptype = 0;

    // A new list of the same dates, sorted and without duplicates; inptype 0.
    ColDate Copy() const;

    // Removes the first entry equal to the date; nothing when none is.
    void RemoveDate(double date) { RemoveFirstEqual(date); }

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

    // The entry at a 1-based position; NoDate outside 1..count (a caller's error,
    // asserted in debug builds).
    double Item(int32_t idx) const { return ItemOr(idx, NoDate); }

    // Whether dates asked in ascending order are in the list, as
    // GetAnyDateIndex(date, 0) > 0 answers, by one walk along the list beside
    // them rather than a search for each: a path of many readings asks for
    // every reading. A list read out of order, or a date earlier than the one
    // asked before, is searched as GetAnyDateIndex does. The list must outlive
    // the walk and stay unchanged while it is used.
    class JustDateWalk {
    public:
        explicit JustDateWalk(const ColDate& list);
        bool Contains(double date);

    private:
        const ColDate& list_;
        bool ordered_ = true;
        size_t next_ = 0;      // the first entry a later date can match
        double lastDate_ = 0.0; // the latest date the walk answered
        bool walked_ = false;
    };
};
