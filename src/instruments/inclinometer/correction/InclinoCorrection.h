#pragma once

#include <cstdint>
#include <vector>

class CHoseiInfoTable;

namespace InclinoCorrection {

// True for a status that says the step is not available (above 100); a row
// never examined (0) counts as available.
bool IsUnavailable(int32_t status);

// One survey visited in base-first order: its 1-based row, its base's
// 1-based row, and the pass in which it was reached.
struct BaseFirstVisit {
    int row = 0;
    int base = 0;
    int pass = 0;
};

// The surveys in the order of passes over the table where each pass takes, in
// table order, every survey not yet taken that is its own base or whose base
// was taken before it (in an earlier pass or earlier in the same pass).
// Surveys whose chain of bases never reaches a self-based survey, or names a
// date of no survey, are left out.
std::vector<BaseFirstVisit> BaseFirstOrder(const CHoseiInfoTable& table);
// The same from the table's BaseRows.
std::vector<BaseFirstVisit> BaseFirstOrder(const std::vector<int>& bases);

// The 1-based base row of every survey (index 0 unused); 0 when the base date
// names no survey.
std::vector<int> BaseRows(const CHoseiInfoTable& table);

// Brings the four statuses of every survey up to date, each base examined
// before the surveys based on it. A survey on or leading into a loop of base
// references gets the zero-point status BaseLoop, one whose base date names
// no survey BaseMissing; their twist and analysis are then unavailable.
void CheckAllAvailability(CHoseiInfoTable& table, double surveyPitch);

} // namespace InclinoCorrection
