/*
 * Registers the record types of the anchor load meters and the clinopoles, each with its gauge
 * table and the functions that read, write, find, create, remove, check and clear its records.
 */
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"

#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/GaugeSeriesRegistration.h"

void RegisterAnchorLdmClinoPoleKinds()
{
    using GaugeSeries::RegisterKind;
    // The entries are matched by position, so their order must follow the registered structure.
    // The address of the gauge table is handed over, which works because Gauges() returns a static
    // object and not a copy.
    RegisterKind<AnchorLdmGaugeRecord>(
        KindAnchorLdm, {&AnchorLdmModule::Gauges(), AnchorLdmModule::ReadAnchorLdmRecord,
                        AnchorLdmModule::WriteAnchorLdmRecord, AnchorLdmModule::FindAnchorLdmGauge,
                        AnchorLdmModule::NewAnchorLdmGauge, AnchorLdmModule::RemoveAnchorLdmRow,
                        AnchorLdmModule::CheckAnchorLdmNameUnique, AnchorLdmModule::ClearAnchorLdmRecord});
    RegisterKind<ClinoPoleGaugeRecord>(
        KindClinoPole, {&ClinoPoleModule::Gauges(), ClinoPoleModule::ReadClinoPoleRecord,
                        ClinoPoleModule::WriteClinoPoleRecord, ClinoPoleModule::FindClinoPoleGauge,
                        ClinoPoleModule::NewClinoPoleGauge, ClinoPoleModule::RemoveClinoPoleRow,
                        ClinoPoleModule::CheckClinoPoleNameUnique, ClinoPoleModule::ClearClinoPoleRecord});
}
