/*
 * Lets one property dialog read and change the records of many instrument kinds. For each kind,
 * PropertyFields says where the records are and which fields go in and out, WindowAccess says how
 * to find the open entry window, and Accessor builds the registered functions from both. The
 * common header is copied for every kind, and the kind's own functions add the rest. Storing,
 * marking as modified and refreshing the window are separate calls, so a caller that wants all
 * three must make each of them. Records are addressed by slots from 0, entry windows by slots from
 * 1.
 */
#include "app/startup/InstrumentPropertyComposition.h"

#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "site/AnchorLdmRefValueEdit.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentPropertyAccess.h"

#include <QVariant>
#include <QWidget>

namespace {

// How one kind's record shows its kind's own fields to the dialog.
template <class Record>
struct PropertyFields {
    // A function rather than a reference, so the table is fetched anew at each access.
    std::function<std::vector<Record>&()> table;
    // Called after the header has been copied, so it deals only with the kind's own fields. Every
    // field read here needs its counterpart in write, or a change made in the dialog is lost.
    std::function<void(const Record&, InstrumentProperties&)> read;
    std::function<void(Record&, const InstrumentProperties&)> write;
    void (*markModified)(Record&);
};

// The open entry window of an item: its pool, how to find it and the
// property in which it keeps its item's name (nullptr: it names itself).
struct WindowAccess {
    EditFormKind pool;
    // Answers a slot counted from 1; anything below 1 means that no window is open for the item.
    int32_t (*find)(const QString& name);
    const char* nameProperty;
};

// The window is searched by the old name, because it still carries that name after the record has
// been renamed. If the item has no open window, nothing happens.
void RefreshEntryWindow(int kind, const WindowAccess& access, const QString& oldName, const QString& newName)
{
    const int32_t slot = access.find(oldName);
    auto& table = EditFormSlots::Table(access.pool);
    // Slot 3 is table[2]. The bounds are tested before the entry is read, and an entry whose
    // window is gone counts as not open.
    if (slot < 1 || size_t(slot) > table.size() || !table[size_t(slot) - 1].Window)
        return;
    QWidget& window = *table[size_t(slot) - 1].Window;
    window.setWindowTitle(GenbaModule::GetKindName(kind) + QStringLiteral(" - ") + newName);
    // The new name is set before the refresh, so a refresh that looks up its record by name meets
    // the new one. setProperty accepts an undeclared name without complaint and creates a dynamic
    // property, so a misspelt name would go unnoticed.
    if (access.nameProperty)
        window.setProperty(access.nameProperty, newName);
    // A kind may have no refresh function registered, and then only the title and name change. For
    // the grid windows, the registered function takes over typed text before it redraws.
    if (const auto& refresh = EditFormSlots::Refresh(access.pool))
        refresh(window);
}

template <class Record>
InstrumentPropertyAccessor Accessor(int kind, PropertyFields<Record> fields, WindowAccess window)
{
    // Read, Store and MarkModified all find their record through this lambda, so they agree on the
    // range: slots run from 0 to size - 1, and anything else gives nullptr. Only the table
    // function is captured, not the whole of fields.
    auto at = [table = fields.table](int32_t slot) -> Record* {
        std::vector<Record>& records = table();
        return slot >= 0 && size_t(slot) < records.size() ? &records[size_t(slot)] : nullptr;
    };
    InstrumentPropertyAccessor access;
    access.Read = [at, read = fields.read](int32_t slot) -> std::optional<InstrumentProperties> {
        const Record* record = at(slot);
        if (!record)
            return std::nullopt;
        // Fields that the kind's read function does not set keep the defaults of
        // InstrumentProperties.
        InstrumentProperties properties;
        properties.Header = record->Header;
        read(*record, properties);
        return properties;
    };
    access.Store = [at, write = fields.write](int32_t slot, const InstrumentProperties& properties) {
        Record* record = at(slot);
        if (!record)
            return false;
        // The header is replaced as a whole, name included. A caller that will refresh the window
        // must therefore keep the old name before storing.
        record->Header = properties.Header;
        write(*record, properties);
        return true;
    };
    access.MarkModified = [at, mark = fields.markModified](int32_t slot) {
        if (Record* record = at(slot))
            mark(*record);
    };
    // Takes the old name separately, since the stored properties already hold the new one.
    access.RefreshWindow = [kind, window](const QString& oldName, const InstrumentProperties& stored) {
        RefreshEntryWindow(kind, window, oldName, stored.Header.Name);
    };
    return access;
}

// Time-series records keep their interval in InpType.
template <class Record>
PropertyFields<Record> SeriesFields(std::vector<Record>& (*table)(), void (*mark)(Record&))
{
    // The cast follows the type of InpType in each record, so the same code serves records that
    // keep it in different integer widths. The value must fit that type.
    return {table, [](const Record& r, InstrumentProperties& p) { p.InputInterval = r.InpType; },
            [](Record& r, const InstrumentProperties& p) { r.InpType = decltype(r.InpType)(p.InputInterval); }, mark};
}

// Wraps a global vector in a function, so that tables held as globals fit the parameter of
// SeriesFields just as the modules' own Gauges functions do. The vector's address is a template
// argument, so no capture is needed and a plain function pointer suffices.
template <class Record, std::vector<Record>* Table>
std::vector<Record>& GlobalTable()
{
    return *Table;
}

} // namespace

namespace InstrumentPropertyComposition {

void RegisterPropertyAccess()
{
    {
        // The members are given in the order table, read, write, markModified. Read and write have
        // different parameter types, so swapping them does not compile.
        PropertyFields<WaterGaugeRecord> water{
            []() -> std::vector<WaterGaugeRecord>& { return WaterModule::WaterRecords; },
            [](const WaterGaugeRecord& r, InstrumentProperties& p) {
                p.InputInterval = r.InputInterval;
                p.OwnerKind = r.OwnerKind;
            },
            [](WaterGaugeRecord& r, const InstrumentProperties& p) {
                r.InputInterval = int16_t(p.InputInterval);
                r.OwnerKind = p.OwnerKind;
            },
            WaterModule::MarkWaterModified};
        InstrumentPropertyAccessor access =
            Accessor(KindWater, water, {EditFormKind::Water, WaterModule::FindWaterWindow, "InfoName"});
        // Water is the only kind registered here that gets this function; callers must expect it
        // to be empty for the others. It changes the readings without marking the record.
        access.ShiftReadings = [](int32_t slot, double shift) {
            auto& records = WaterModule::WaterRecords;
            if (slot < 0 || size_t(slot) >= records.size())
                return;
            // Missing readings are skipped, because adding the shift would turn the marker into an
            // ordinary-looking number. With a shift of 0.3, the readings 1.2, missing, 1.5 become
            // 1.5, missing, 1.8.
            for (ObservationPoint& point : records[size_t(slot)].Points)
                if (point.value != MissingValue)
                    point.value += shift;
        };
        // The accessor is moved away here, so ShiftReadings has to be set before this line.
        InstrumentPropertyAccess::Register(KindWater, std::move(access));
    }
    InstrumentPropertyAccess::Register(
        KindInclino,
        Accessor(KindInclino,
                 PropertyFields<InclinoGaugeRecord>{
                     []() -> std::vector<InclinoGaugeRecord>& { return InclinoModule::InclinoRecords; },
                     [](const InclinoGaugeRecord& r, InstrumentProperties& p) { p.InputInterval = r.InputInterval; },
                     [](InclinoGaugeRecord& r, const InstrumentProperties& p) {
                         r.InputInterval = int16_t(p.InputInterval);
                     },
                     InclinoModule::MarkInclinoModified},
                 {EditFormKind::Inclino, InclinoModule::FindInclinoWindow, "InfoName"}));
    // Besides the interval, the gauge layout passes through the dialog in both directions.
    InstrumentPropertyAccess::Register(
        KindDist, Accessor(KindDist,
                           PropertyFields<DistGaugeRecord>{
                               []() -> std::vector<DistGaugeRecord>& { return DistModule::DistGauges; },
                               [](const DistGaugeRecord& r, InstrumentProperties& p) {
                                   p.InputInterval = r.InputInterval;
                                   p.GaugeLayout = r.GaugeLayout;
                               },
                               [](DistGaugeRecord& r, const InstrumentProperties& p) {
                                   r.InputInterval = int16_t(p.InputInterval);
                                   r.GaugeLayout = p.GaugeLayout;
                               },
                               DistModule::MarkDistModified},
                           {EditFormKind::Dist, DistModule::FindDistWindow, "InfoName"}));
    // Stratum gauges exchange only the header. The empty functions are still needed, since Read
    // and Store call them without a test and an empty std::function would throw.
    InstrumentPropertyAccess::Register(
        KindStratum, Accessor(KindStratum,
                              PropertyFields<StratumGaugeRecord>{
                                  []() -> std::vector<StratumGaugeRecord>& { return StratumModule::StratumRecords; },
                                  [](const StratumGaugeRecord&, InstrumentProperties&) {},
                                  [](StratumGaugeRecord&, const InstrumentProperties&) {},
                                  StratumModule::MarkStratumModified},
                              {EditFormKind::Stratum, StratumModule::FindStratumWindow, "InfoName"}));
    InstrumentPropertyAccess::Register(
        KindTilt, Accessor(KindTilt, SeriesFields(&GlobalTable<TiltGaugeRecord, &TiltGauges>, TiltModule::MarkTiltModified),
                           {EditFormKind::Tilt, TiltModule::FindTiltWindow, "InfoName"}));
    InstrumentPropertyAccess::Register(
        KindExpand,
        Accessor(KindExpand, SeriesFields(&GlobalTable<ExpandGaugeRecord, &ExpandGauges>, ExpandModule::MarkExpandModified),
                 {EditFormKind::Expand, ExpandModule::FindExpandWindow, "InfoName"}));
    {
        // Starts from the series defaults and replaces read and write; the table and the marking
        // function stay. The replacements must handle the interval too, as the default versions no
        // longer run.
        auto other = SeriesFields(&GlobalTable<OtherGaugeRecord, &OtherGauges>, OtherModule::MarkOtherModified);
        other.read = [](const OtherGaugeRecord& r, InstrumentProperties& p) {
            p.InputInterval = r.InpType;
            p.ValueName = r.ValueName;
            p.ValueUnit = r.ValueUnit;
        };
        other.write = [](OtherGaugeRecord& r, const InstrumentProperties& p) {
            r.InpType = int16_t(p.InputInterval);
            r.ValueName = p.ValueName;
            r.ValueUnit = p.ValueUnit;
        };
        InstrumentPropertyAccess::Register(
            KindOther, Accessor(KindOther, other, {EditFormKind::Other, OtherModule::FindOtherWindow, "InfoName"}));
    }
    {
        // As for the other time series, but only the value name is added, not a unit.
        auto gps = SeriesFields(&GlobalTable<GpsGaugeRecord, &GpsGauges>, GpsModule::MarkGpsModified);
        gps.read = [](const GpsGaugeRecord& r, InstrumentProperties& p) {
            p.InputInterval = r.InpType;
            p.ValueName = r.ValueName;
        };
        gps.write = [](GpsGaugeRecord& r, const InstrumentProperties& p) {
            r.InpType = int16_t(p.InputInterval);
            r.ValueName = p.ValueName;
        };
        InstrumentPropertyAccess::Register(
            KindGps, Accessor(KindGps, gps, {EditFormKind::Gps, GpsModule::FindGpsWindow, "InfoName"}));
    }
    // The property is "StrInfoName" here, as for the anchor and flow meter windows, while the
    // other kinds use "InfoName". It has to match the form's own property name.
    InstrumentPropertyAccess::Register(
        KindClinoPole,
        Accessor(KindClinoPole, SeriesFields(ClinoPoleModule::Gauges, ClinoPoleModule::MarkClinoPoleModified),
                 {EditFormKind::ClinoPole, ClinoPoleModule::FindClinoPoleWindow, "StrInfoName"}));
    {
        auto anchor = SeriesFields(AnchorLdmModule::Gauges, AnchorLdmModule::MarkAnchorLdmModified);
        anchor.read = [](const AnchorLdmGaugeRecord& r, InstrumentProperties& p) {
            p.InputInterval = r.InpType;
            // The dialog's array sets the number of loads copied, so the record's array must hold
            // at least as many. The write function below copies the same number back.
            std::copy_n(r.RefLoads.Loads.begin(), p.ReferenceLoads.size(), p.ReferenceLoads.begin());
        };
        anchor.write = [](AnchorLdmGaugeRecord& r, const InstrumentProperties& p) {
            r.InpType = p.InputInterval;
            std::copy(p.ReferenceLoads.begin(), p.ReferenceLoads.end(), r.RefLoads.Loads.begin());
        };
        InstrumentPropertyAccess::Register(
            KindAnchorLdm, Accessor(KindAnchorLdm, anchor,
                                    {EditFormKind::AnchorLdm, AnchorLdmModule::FindAnchorLdmWindow, "StrInfoName"}));
    }
    InstrumentPropertyAccess::Register(
        KindFlowMeter,
        Accessor(KindFlowMeter,
                 PropertyFields<FlowMeterGaugeRecord>{
                     []() -> std::vector<FlowMeterGaugeRecord>& { return FlowMeterModule::FlowMeterTable; },
                     [](const FlowMeterGaugeRecord& r, InstrumentProperties& p) { p.InputInterval = r.InputInterval; },
                     [](FlowMeterGaugeRecord& r, const InstrumentProperties& p) { r.InputInterval = p.InputInterval; },
                     FlowMeterModule::MarkFlowMeterModified},
                 {EditFormKind::FlowMeter, FlowMeterModule::FindFlowMeterWindow, "StrInfoName"}));
    // Belongs to no single slot: the loads are passed by reference and the form works on the
    // caller's array, not on a record.
    InstrumentPropertyAccess::EditAnchorReferenceLoads = [](QWidget* owner, std::array<double, 6>& loads) {
        return AnchorLdmRefValueEdit::ShowForm(owner, loads);
    };
}

} // namespace InstrumentPropertyComposition
