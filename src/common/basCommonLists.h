#pragma once

#include <QString>

class ColDate;

namespace basCommon {

// The dates of the list in the standard date text (with the time when a date has
// one), joined by "," without blanks; the empty text for an empty list.
QString DateListText(const ColDate& dates);

} // namespace basCommon
