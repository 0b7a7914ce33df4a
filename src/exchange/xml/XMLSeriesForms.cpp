/*
 * Runs the XML chooser for the tiltmeter and the extensometer and, when saving is chosen, opens
 * the save form of that kind. Both entry points go through one shared routine that differs only in
 * table, kind and save form. They return true only when a sheet was read, so a caller knows when
 * its readings have changed.
 */
#include "exchange/xml/XMLExpandForm.h"
#include "exchange/xml/XMLSelectForm.h"
#include "exchange/xml/XMLTiltForm.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"

#include <algorithm>
#include <functional>

namespace {

// The chooser on a series instrument, then `save` when saving was chosen;
// true when a sheet was read.
template <typename Table>
bool ShowChooser(QWidget* owner, int32_t kind, const Table& table, int32_t index, int32_t insertAt,
                 const std::function<void(int32_t index, int32_t insertAt)>& save = {})
{
    if (index < 0 || size_t(index) >= table.size())
        return false;
    XMLSelectForm chooser(owner);
    chooser.Kind = kind;
    chooser.Index1 = index;
    // Keeps the insert position within the readings: with 10 points, 15 becomes 10 and -1 becomes
    // 0. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    chooser.InsertID = std::clamp(insertAt, 0, std::max(table[size_t(index)].PointCount, 0));
    chooser.exec();
    // Tested before IsLoadXML, which can be true after a load that was given up.
    if (!chooser.DialogOK)
        return false;
    if (chooser.IsLoadXML)
        return true;
    // Saving ends in false as well, since no sheet was read.
    if (save)
        save(index, chooser.InsertID);
    return false;
}

// The kind's save dialog on the instrument chosen.
template <typename Form>
std::function<void(int32_t, int32_t)> SaveWith(QWidget* owner)
{
    // The form is built only when the callback runs, so choosing to read or cancel never creates
    // it.
    return [owner](int32_t index, int32_t insertAt) {
        Form form(owner);
        form.Index1 = index;
        form.InsertID = insertAt;
        form.exec();
    };
}

} // namespace

namespace XMLTiltModule {

bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt)
{
    return ShowChooser(owner, KindTilt, TiltGauges, index, insertAt, SaveWith<XMLTiltForm>(owner));
}

} // namespace XMLTiltModule

namespace XMLExpandModule {


bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt)
{
    return ShowChooser(owner, KindExpand, ExpandGauges, index, insertAt, SaveWith<XMLExpandForm>(owner));
}

} // namespace XMLExpandModule
