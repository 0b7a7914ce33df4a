/*
 * Hands each of the four kinds' record tables and module functions to GaugeSeries::RegisterKind,
 * so that general site code can reach them by kind code.
 */
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"

#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GaugeSeriesRegistration.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"

void RegisterTiltExpandGpsOtherKinds()
{
    using GaugeSeries::RegisterKind;
    // The initialiser is positional: table, read, write, find, new, remove row, check name.
    // Removal is the function that takes a row, not the one that takes a name. The table goes in
    // by address, so records added later are seen through the same entry.
    RegisterKind<TiltGaugeRecord>(
        KindTilt, {&TiltGauges, TiltModule::ReadTiltRecord, TiltModule::WriteTiltRecord, TiltModule::FindTiltGauge,
                   TiltModule::NewTiltGauge, TiltModule::RemoveTiltRow, TiltModule::CheckTiltNameUnique});
    RegisterKind<ExpandGaugeRecord>(
        KindExpand,
        {&ExpandGauges, ExpandModule::ReadExpandRecord, ExpandModule::WriteExpandRecord, ExpandModule::FindExpandGauge,
         ExpandModule::NewExpandGauge, ExpandModule::RemoveExpandRow, ExpandModule::CheckExpandNameUnique});
    RegisterKind<OtherGaugeRecord>(
        KindOther, {&OtherGauges, OtherModule::ReadOtherRecord, OtherModule::WriteOtherRecord,
                    OtherModule::FindOtherGauge, OtherModule::NewOtherGauge, OtherModule::RemoveOtherRow,
                    OtherModule::CheckOtherNameUnique});
    RegisterKind<GpsGaugeRecord>(
        KindGps, {&GpsGauges, GpsModule::ReadGpsRecord, GpsModule::WriteGpsRecord, GpsModule::FindGpsGauge,
                  GpsModule::NewGpsGauge, GpsModule::RemoveGpsRow, GpsModule::CheckGpsNameUnique});
}
