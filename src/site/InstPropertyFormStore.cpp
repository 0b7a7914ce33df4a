// The checks on OK and storing the instrument property dialog's values.

#include "site/InstPropertyForm.h"

#include "common/FormModule.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "files/CGenbaItem.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "platform/MessageBoxes.h"
#include "site/InstrumentPropertyAccess.h"
#include "site/OpenSite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// The tolerance keeps rounding in the last bits from counting as an edit.
bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-9;
}

// Degrees, minutes and seconds with their fraction as the header keeps them;
// halves round to even.
InstAngle ToAngle(const std::array<double, 3>& value)
{
    InstAngle angle;
    angle.Degrees = int16_t(std::nearbyint(value[0]));
    angle.Minutes = int16_t(std::nearbyint(value[1]));
    const double whole = std::floor(value[2]);
    angle.Seconds = int16_t(whole);
    angle.Fraction = int16_t(std::nearbyint((value[2] - whole) * 10000));
    // Rounding can reach a full second: 12.99996 splits into 12 and 10000, which becomes 13 and 0.
    if (angle.Fraction >= 10000) {
        // 59.99995 and above cannot be typed (four decimals), but a whole second stays whole.
        angle.Fraction = 0;
        ++angle.Seconds;
    }
    return angle;
}

// Joins what ToAngle split: 12 and 3456 give 12.3456. A missing value comes back as the bare
// marker, with no fraction added to it.
double AngleSeconds(const InstAngle& angle)
{
    return angle.Seconds == MissingInt16 ? double(MissingInt16) : angle.Seconds + angle.Fraction / 10000.0;
}

} // namespace

// The tests stop at the first failure, so the user gets one message at a time. What is required
// depends on the kind in opIndex1.
bool InstPropertyForm::CheckBeforeStore()
{
    const auto refuse = [this](const char* text, QWidget* focus) {
        MessageBoxes::Show(this, QString::fromUtf8(text), MessageBoxes::Icon::Warning);
        if (focus->isEnabled())
            FormModule::EnterAnew(*focus);
        return false;
    };
    if (EditName.isEmpty())
        return refuse("計器の呼称が入力されていません。", Text1);
    if (opIndex1 <= KindStratum && EditDepth == MissingValue)
        return refuse("削孔深度が入力されていません。", Text2);
    if (opIndex1 == KindOther && EditValueName.isEmpty())
        return refuse("観測値名が入力されていません。", Text9);
    if (opIndex1 == KindOther && EditValueUnit.isEmpty())
        return refuse("観測値単位が入力されていません。", Text10);
    // CheckDrillDepth is asked only while the box can be seen and typed into, since a failure
    // sends the user back to that box.
    if (Text2->isEnabled() && Text2->isVisible() && !CheckDrillDepth()) {
        FormModule::EnterAnew(*Text2);
        return false;
    }
    return true;
}

void InstPropertyForm::ComOKClick()
{
    // OK reached with Enter leaves no box: the box in hand is checked first.
    if (!checks_->CheckFocusedBox() || !CheckBeforeStore())
        return;
    // Set before accept(), because accept() calls done(), which stores only when this flag is set.
    UnloadFlg = -1;
    accept();
}

void InstPropertyForm::done(int result)
{
    // The flag decides, not result: a cancel or Escape passes here too and stores nothing while
    // UnloadFlg is 0. Storing comes before QDialog::done, so the records are written by the time
    // exec() returns.
    if (UnloadFlg)
        StoreProperties();
    QDialog::done(result);
}

// Compares the edit values with the position still in WorkHeader, so it has to be asked before
// StoreProperties overwrites that position.
bool InstPropertyForm::IsPositionChanged() const
{
    const InstPosition& p = WorkHeader.Position;
    return p.CoordType != opIndex2 || p.Elevation != EditElevation || p.X != EditX || p.Y != EditY ||
           p.PlaneX != EditPlaneX || p.PlaneY != EditPlaneY || p.Latitude.Degrees != EditLatitude[0] ||
           p.Latitude.Minutes != EditLatitude[1] || AngleSeconds(p.Latitude) != EditLatitude[2] ||
           p.Longitude.Degrees != EditLongitude[0] || p.Longitude.Minutes != EditLongitude[1] ||
           AngleSeconds(p.Longitude) != EditLongitude[2];
}

// Compares the edits with WorkHeader, copies them into it and hands it on to StoreKindRecord. The
// comparisons have to come before the copying, since WorkHeader holds the old values only until
// then.
void InstPropertyForm::StoreProperties()
{
    InfoName = EditName;
    Kind = opIndex1;
    // Needs the old name, so it runs before WorkHeader.Name is replaced.
    PendingDeletions::Current().EnterRenameItem(opIndex1, WorkHeader.Name, EditName);

    bool changed = WorkHeader.Name != EditName || WorkHeader.DrillDepth != EditDepth ||
                   WorkHeader.InstallPlace != EditInstallPlace || WorkHeader.LineName != EditLineName ||
                   WorkHeader.BlockName != EditBlockName || WorkHeader.Remark != EditRemark ||
                   WorkHeader.PipeHeight != EditPipeHeight || WorkHeader.KyakuX != KyakuXCombo->currentIndex() ||
                   WorkHeader.KyakuY != KyakuYCombo->currentIndex();
    WorkHeader.Name = EditName;
    WorkHeader.DrillDepth = EditDepth;
    WorkHeader.InstallPlace = EditInstallPlace;
    WorkHeader.LineName = EditLineName;
    WorkHeader.BlockName = EditBlockName;
    WorkHeader.Remark = EditRemark;
    WorkHeader.PipeHeight = EditPipeHeight;
    WorkHeader.KyakuX = int16_t(KyakuXCombo->currentIndex());
    WorkHeader.KyakuY = int16_t(KyakuYCombo->currentIndex());
    // The clino pole values and the flow meter unit are left out of changed; StoreKindRecord
    // compares them with the stored record for the kinds that use them.
    WorkHeader.ClinoPoleDirection = InputClinoPoleDirection->getValue();
    WorkHeader.ClinoPoleTh1 = InputClinoPoleTh[0]->getValue();
    WorkHeader.ClinoPoleTh2 = InputClinoPoleTh[1]->getValue();
    WorkHeader.FlowMeterUnit = EditFlowUnit;
    if (!changed)
        changed = IsPositionChanged();

    ProgramSettings.NewInstCoordType = opIndex2;
    InstPosition& p = WorkHeader.Position;
    p.CoordType = opIndex2;
    p.Elevation = EditElevation;
    p.X = EditX;
    p.Y = EditY;
    p.PlaneX = EditPlaneX;
    p.PlaneY = EditPlaneY;
    p.Latitude = ToAngle(EditLatitude);
    p.Longitude = ToAngle(EditLongitude);

    WorkHeader.Kind = opIndex1;
    // A default only: StoreKindRecord and StoreWaterRecord put the chosen digits over it for
    // KindInclino, KindOther and water levels.
    WorkHeader.DecimalDigits = InstModule::GetDefaultDecimalDigits(opIndex1);
    WorkHeader.ValueMode = opIndex4;
    WorkHeader.WaterObserve = opIndex3 == 0 ? int16_t(-1) : int16_t(0);

    if (!flg) {
        // Readings were stored relative to the pipe height they were entered with.
        const double pipeHeight = TypeModule::TextToDoubleOr(PipeHeightEdit->text(), MissingValue);
        // The slot of the gauge whose readings move: the record itself for a water level,
        // WaterIndex for a borehole that observes water, -1 for no gauge and so no shift.
        const int32_t gauge = opIndex1 == KindWater ? InstIndex
                              : opIndex1 <= KindStratum && opIndex3 == 0 ? WaterIndex : -1;
        const InstrumentPropertyAccessor* water = InstrumentPropertyAccess::Find(KindWater);
        // The shift is old height minus new: going from 0.50 to 0.80 adds -0.30 to the readings.
        // With either height missing the difference would mean nothing, and an unchanged height
        // needs no shift.
        if (pipeHeight != OpenPipeHeight && pipeHeight != MissingValue && OpenPipeHeight != MissingValue &&
            gauge >= 0 && water && water->ShiftReadings)
            water->ShiftReadings(gauge, OpenPipeHeight - pipeHeight);
    }
    StoreKindRecord(opIndex1, InstIndex, changed);
}

// Returns the new record's slot, or -1 when the kind cannot create one; the callers' range check
// then ends the store.
int32_t InstPropertyForm::NewRecord(int kind)
{
    const KindDescriptor* d = KindRegistry::Find(kind);
    return d && d->New ? d->New(EditName) : -1;
}

void InstPropertyForm::StoreKindRecord(int kind, int32_t index, bool changed)
{
    if (kind == KindWater) {
        StoreWaterRecord(0, index, changed);
        return;
    }
    const InstrumentPropertyAccessor* access = InstrumentPropertyAccess::Find(kind);
    if (!access)
        return;
    if (flg) {
        index = NewRecord(kind);
        changed = true;
    }
    if (index < 0 || index >= OpenGenba.Count(kind))
        return;
    // Kept before the list takes the new name, because RefreshWindow finds an open window by the
    // old one.
    const QString oldName = OpenGenba.NameList[kind][index];
    OpenGenba.NameList[kind][index] = EditName;

    // Starting from the stored record keeps the fields that this kind's case below does not set;
    // an empty slot starts from defaults.
    InstrumentProperties stored = access->Read(index).value_or(InstrumentProperties{});
    const InstrumentProperties before = stored;
    stored.Header = WorkHeader;
    stored.InputInterval = cbIndex1;
    bool ownChange = false;
    switch (kind) {
    case KindInclino:
        // The list position counts from three digits: index 0 gives 3, index 2 gives 5.
        stored.Header.DecimalDigits = cbIndex3 + 3;
        break;
    case KindDist:
        stored.GaugeLayout = cbIndex2;
        break;
    case KindOther:
        stored.Header.DecimalDigits = cbIndex3 + 3;
        ownChange = before.ValueName != EditValueName || before.ValueUnit != EditValueUnit;
        stored.ValueName = EditValueName;
        stored.ValueUnit = EditValueUnit;
        break;
    case KindGps:
        ownChange = before.ValueName != EditValueName;
        stored.ValueName = EditValueName;
        break;
    case KindClinoPole:
        ownChange = !NearlyEqual(before.Header.ClinoPoleDirection, WorkHeader.ClinoPoleDirection) ||
                    !NearlyEqual(before.Header.ClinoPoleTh1, WorkHeader.ClinoPoleTh1) ||
                    !NearlyEqual(before.Header.ClinoPoleTh2, WorkHeader.ClinoPoleTh2);
        break;
    case KindAnchorLdm:
        stored.ReferenceLoads = EditReferenceLoads;
        ownChange = ReferenceLoadsEdited;
        break;
    case KindFlowMeter:
        ownChange = before.Header.FlowMeterUnit != WorkHeader.FlowMeterUnit;
        break;
    default:
        break;
    }
    access->Store(index, stored);
    if (access->RefreshWindow)
        access->RefreshWindow(oldName, stored);
    if ((changed || ownChange) && access->MarkModified)
        access->MarkModified(index);

    if (kind >= KindInclino && kind <= KindStratum && opIndex3 == 0)
        StoreWaterRecord(int16_t(kind), WaterIndex, changed);
}

void InstPropertyForm::StoreWaterRecord(int16_t ownerKind, int32_t index, bool changed)
{
    const InstrumentPropertyAccessor* access = InstrumentPropertyAccess::Find(KindWater);
    if (!access)
        return;
    if (flg) {
        index = NewRecord(KindWater);
        changed = true;
    }
    // Also stops a borehole whose WaterIndex is negative and a record that could not be created.
    if (index < 0 || index >= OpenGenba.Count(KindWater))
        return;
    const QString oldName = OpenGenba.NameList[KindWater][index];
    // StoreProperties entered the rename under opIndex1, here the borehole's kind, so the gauge
    // needs an entry of its own under KindWater. For a gauge with owner 0 that entry is already
    // made.
    if (ownerKind != 0)
        PendingDeletions::Current().EnterRenameItem(KindWater, oldName, EditName);
    OpenGenba.NameList[KindWater][index] = EditName;

    InstrumentProperties stored = access->Read(index).value_or(InstrumentProperties{});
    stored.Header = WorkHeader;
    stored.InputInterval = cbIndex1;
    stored.OwnerKind = ownerKind;
    // A gauge of its own takes its digits from cbIndex3, one kept by a borehole from cbIndex4, as
    // cbIndex3 can belong to the borehole's record there.
    stored.Header.DecimalDigits = (ownerKind == 0 ? cbIndex3 : cbIndex4) + 3;
    access->Store(index, stored);
    if (access->RefreshWindow)
        access->RefreshWindow(oldName, stored);
    if (changed) {
        if (access->MarkModified)
            access->MarkModified(index);
        GenbaModule::RefreshEditForms();
    }
}
