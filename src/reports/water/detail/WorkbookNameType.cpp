/*
 * Measures text character by character in ems, which WorkbookNameFit turns into points and line
 * breaks.
 */
#include "reports/water/detail/WorkbookNameType.h"

#include "platform/SystemFaces.h"

#include <algorithm>
#include <utility>

WorkbookNameType::WorkbookNameType(QString family) : family_(std::move(family)) {}

WorkbookNameFit::SetName WorkbookNameType::Set(const QString& text) const
{
    WorkbookNameFit::SetName set{text, {}};
    set.ems.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the basic plane takes its advance at its first
        // half, nothing at its second.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            set.ems.push_back(SystemFaces::Advance(family_, QChar::surrogateToUcs4(text[i], text[i + 1])));
            // The zero keeps ems as long as the text; LineStarts treats a name whose lengths
            // differ as a single line.
            set.ems.push_back(0);
            ++i;
            continue;
        }
        // An unpaired surrogate also ends up here and is measured by its own code.
        set.ems.push_back(SystemFaces::Advance(family_, text[i].unicode()));
    }
    return set;
}

double WorkbookNameType::DigitPoints(const QString& family, double points)
{
    double widest = 0;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        widest = std::max(widest, SystemFaces::Advance(family, digit));
    // Advances are in ems, so a widest digit of 0.5 at 10 points gives 5 points.
    return widest * points;
}
