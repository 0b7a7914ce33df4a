#include "document/timechart/CSlotChartFigure.h"

#include <QHash>

// Adds five numbers per slot; the name goes in as its hash, since the list holds only doubles.
void CSlotChartFigure::AppendSlotLooks(std::vector<double>& from, const TimeChartSlot& slot)
{
    from.insert(from.end(), {double(qHash(slot.data)), double(slot.style), double(slot.thick), double(slot.colour),
                             double(slot.mark)});
}
