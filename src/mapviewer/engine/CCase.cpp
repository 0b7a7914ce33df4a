/*
 * Writes a case of the plan to an archive, reads it back and compares two cases. Store and Load
 * walk the same fields in the same order, with paired helpers for an instrument, a date and a
 * kind's display settings, so a change to one side needs the same change on the other. Load checks
 * values as it reads and stops at the first bad one. The case is then partly filled and must not
 * be used.
 */
#include "mapviewer/engine/CCase.h"

#include "mapviewer/app/PlanArchive.h"

#include <cmath>

namespace {

// The order and widths here are the record's format: LoadInstrument reads the same sequence, and
// MinInstrumentBytes counts the same fields.
void StoreInstrument(PlanArchiveWriter& archive, const CEngineInstrument& instrument)
{
    archive.WriteWideString(instrument.name);
    archive.WriteWideString(instrument.dataPath);
    archive.WriteInt32(instrument.coordinate.coordType);
    archive.WriteDouble(instrument.coordinate.planeX);
    archive.WriteDouble(instrument.coordinate.planeY);
    archive.WriteDouble(instrument.coordinate.lonX);
    archive.WriteDouble(instrument.coordinate.latY);
    archive.WriteInt32(instrument.locationKind);
    archive.WriteDouble(instrument.depth);
    archive.WriteDouble(instrument.directionAngle);
}

bool LoadInstrument(PlanArchiveReader& archive, CEngineInstrument& instrument)
{
    // The two integers pass through locals and reach the record only after the range check; the
    // strings and doubles go straight in, even if the load fails later.
    int32_t coordType = 0;
    int32_t locationKind = 0;
    if (!archive.ReadWideString(instrument.name) || !archive.ReadWideString(instrument.dataPath) ||
        !archive.ReadInt32(coordType) || !archive.ReadDouble(instrument.coordinate.planeX) ||
        !archive.ReadDouble(instrument.coordinate.planeY) || !archive.ReadDouble(instrument.coordinate.lonX) ||
        !archive.ReadDouble(instrument.coordinate.latY) || !archive.ReadInt32(locationKind) ||
        !archive.ReadDouble(instrument.depth) || !archive.ReadDouble(instrument.directionAngle))
        return false;
    if (locationKind < 0 || locationKind > 2)
        return false;
    instrument.coordinate.coordType = coordType;
    instrument.locationKind = locationKind;
    return true;
}

// Two names, eight numbers: what an instrument takes at least.
constexpr uint64_t MinInstrumentBytes = 2 * 4 + 6 * 8 + 2 * 4;

// An unset date is a 0 byte; a set one a 1 byte and the day number.
void StoreCaseDate(PlanArchiveWriter& archive, const std::optional<double>& date)
{
    archive.WriteByte(date ? 1 : 0);
    if (date)
        archive.WriteDouble(*date);
}

bool LoadCaseDate(PlanArchiveReader& archive, std::optional<double>& date)
{
    uint8_t set = 0;
    // StoreCaseDate writes only 0 or 1, so another marker means damaged bytes or a reader out of
    // step.
    if (!archive.ReadByte(set) || set > 1)
        return false;
    // Cleared before the marker is looked at, so a 0 byte also wipes a date the target already
    // held.
    date.reset();
    if (set == 0)
        return true;
    double day = 0.0;
    if (!archive.ReadDouble(day) || !std::isfinite(day))
        return false;
    date = day;
    return true;
}

void StoreCaseSettings(PlanArchiveWriter& archive, const DisplacementSettings& settings)
{
    archive.WriteInt32(settings.mainColour);
    archive.WriteInt32(settings.deltaColour);
    archive.WriteDouble(settings.scaleAmount);
    archive.WriteDouble(settings.scaleLength);
    archive.WriteInt32(settings.deltaSwitch);
    archive.WriteInt32(settings.trajectorySwitch);
}

bool LoadCaseSettings(PlanArchiveReader& archive, DisplacementSettings& settings)
{
    // Read into a local first, so a failure leaves the caller's settings as they were.
    DisplacementSettings read;
    if (!archive.ReadInt32(read.mainColour) || !archive.ReadInt32(read.deltaColour) ||
        !archive.ReadDouble(read.scaleAmount) || !archive.ReadDouble(read.scaleLength) ||
        !archive.ReadInt32(read.deltaSwitch) || !archive.ReadInt32(read.trajectorySwitch))
        return false;
    // The drawers divide by the scale amount: a number that is none is damage.
    if (!std::isfinite(read.scaleAmount) || !std::isfinite(read.scaleLength))
        return false;
    settings = read;
    return true;
}

} // namespace

bool CCase::HoldsSameAs(const CCase& other) const
{
    // The instrument lists compare element by element, so the same instruments in another order
    // count as a difference.
    if (name != other.name || mapMode != other.mapMode || !prmSave.IsEqual(other.prmSave) ||
        planRotation != other.planRotation || instruments != other.instruments ||
        selectedCount != other.selectedCount || perDateDates != other.perDateDates ||
        displacementSettings != other.displacementSettings || !background.HoldsSameAs(other.background))
        return false;
    return true;
}

void CCase::Store(PlanArchiveWriter& archive) const
{
    // The body does not carry its own revision number: this writes the layout of Revision, and
    // whoever calls Load has to say which one it is reading.
    archive.WriteWideString(name);
    archive.WriteByte(mapMode);
    archive.WriteDouble(planRotation);
    prmSave.Store(archive);
    background.Store(archive);
    for (const auto& kind : instruments) {
        // The count goes ahead of the records so that Load can size the list before filling it; an
        // empty kind is just a 0.
        archive.WriteUInt32(static_cast<uint32_t>(kind.size()));
        for (const CEngineInstrument& instrument : kind)
            StoreInstrument(archive, instrument);
    }
    for (int count : selectedCount)
        archive.WriteInt32(count);
    // What revision 2 added stands at the end, so a revision 1 body is the same layout cut short
    // and Load can simply stop before this part.
    for (int kind = 0; kind < EngineKindCount; ++kind) {
        StoreCaseDate(archive, perDateDates[size_t(kind)].baseDate);
        StoreCaseDate(archive, perDateDates[size_t(kind)].activeDate);
        StoreCaseSettings(archive, displacementSettings[size_t(kind)]);
    }
}

bool CCase::Load(PlanArchiveReader& archive, int revision)
{
    if (revision < FirstRevision || revision > Revision)
        return false;
    if (!archive.ReadWideString(name) || !archive.ReadByte(mapMode) || !archive.ReadDouble(planRotation) ||
        !prmSave.Load(archive) || !background.Load(archive))
        return false;
    if (mapMode > 1 || !std::isfinite(planRotation))
        return false;
    for (auto& kind : instruments) {
        uint32_t count = 0;
        // The count is held against the bytes left before the resize, so a damaged one cannot
        // demand a huge allocation: with 640 bytes left, at most 640 / 64 = 10 instruments pass.
        if (!archive.ReadUInt32(count) || count > static_cast<uint64_t>(archive.Remaining()) / MinInstrumentBytes)
            return false;
        kind.resize(count);
        for (CEngineInstrument& instrument : kind)
            if (!LoadInstrument(archive, instrument))
                return false;
    }
    for (size_t i = 0; i < selectedCount.size(); ++i) {
        int32_t read = 0;
        // The instruments must be loaded by now, because their number is the upper limit: a kind
        // with 3 instruments takes a count of 0 to 3.
        if (!archive.ReadInt32(read) || read < 0 || static_cast<size_t>(read) > instruments[i].size())
            return false;
        selectedCount[i] = read;
    }
    if (revision < 2)
        return true;
    for (int kind = 0; kind < EngineKindCount; ++kind) {
        if (!LoadCaseDate(archive, perDateDates[size_t(kind)].baseDate) ||
            !LoadCaseDate(archive, perDateDates[size_t(kind)].activeDate) ||
            !LoadCaseSettings(archive, displacementSettings[size_t(kind)]))
            return false;
    }
    return true;
}
