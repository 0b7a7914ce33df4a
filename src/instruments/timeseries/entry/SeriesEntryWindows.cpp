/*
 * Turns an instrument kind into a newly built entry window by a single switch. Each form's
 * constructor starts loading its own record, so the work begins before Create() returns.
 */
#include "instruments/timeseries/entry/SeriesEntryWindows.h"

#include "files/InstrumentKind.h"
#include "instruments/timeseries/entry/AnchorLdmEditForm.h"
#include "instruments/timeseries/entry/ClinoPoleEditForm.h"
#include "instruments/timeseries/entry/ExpandForm.h"
#include "instruments/timeseries/entry/GpsForm.h"
#include "instruments/timeseries/entry/OtherForm.h"
#include "instruments/timeseries/entry/TiltForm.h"

namespace SeriesEntryWindows {

// The window is created without a parent and is not shown here, so the caller takes over both its
// lifetime and its display. A null result has to be checked first.
QWidget* Create(int16_t kind, const QString& name, int32_t slot)
{
    switch (kind) {
    case KindTilt:
        return new TiltForm(name, slot);
    case KindExpand:
        return new ExpandForm(name, slot);
    case KindGps:
        return new GpsForm(name, slot);
    case KindOther:
        return new OtherForm(name, slot);
    case KindClinoPole:
        return new ClinoPoleEditForm(name, slot);
    case KindAnchorLdm:
        return new AnchorLdmEditForm(name, slot);
    default:
        return nullptr;
    }
}

} // namespace SeriesEntryWindows
