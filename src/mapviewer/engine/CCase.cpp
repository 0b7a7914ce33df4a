#include "mapviewer/engine/CCase.h"

#include "mapviewer/app/PlanArchive.h"

#include <cmath>

bool CPerDateData::GetActiveData(int, double& dx, double& dy) const
{
    dx = dy = 0.0;
    return false;
}

bool CPerDateData::GetDeltaXY(int, double& dx, double& dy) const
{
    dx = dy = 0.0;
    return false;
}

namespace {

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

} // namespace

bool CCase::HoldsSameAs(const CCase& other) const
{
    if (name != other.name || mapMode != other.mapMode || !prmSave.IsEqual(other.prmSave) ||
        planRotation != other.planRotation || instruments != other.instruments ||
        selectedCount != other.selectedCount || !background.HoldsSameAs(other.background))
        return false;
    return true;
}

void CCase::Store(PlanArchiveWriter& archive) const
{
    archive.WriteWideString(name);
    archive.WriteByte(mapMode);
    archive.WriteDouble(planRotation);
    prmSave.Store(archive);
    background.Store(archive);
    for (const auto& kind : instruments) {
        archive.WriteUInt32(static_cast<uint32_t>(kind.size()));
        for (const CEngineInstrument& instrument : kind)
            StoreInstrument(archive, instrument);
    }
    for (int count : selectedCount)
        archive.WriteInt32(count);
}

bool CCase::Load(PlanArchiveReader& archive)
{
    if (!archive.ReadWideString(name) || !archive.ReadByte(mapMode) || !archive.ReadDouble(planRotation) ||
        !prmSave.Load(archive) || !background.Load(archive))
        return false;
    if (mapMode > 1 || !std::isfinite(planRotation))
        return false;
    for (auto& kind : instruments) {
        uint32_t count = 0;
        if (!archive.ReadUInt32(count) || count > static_cast<uint64_t>(archive.Remaining()) / MinInstrumentBytes)
            return false;
        kind.resize(count);
        for (CEngineInstrument& instrument : kind)
            if (!LoadInstrument(archive, instrument))
                return false;
    }
    for (size_t i = 0; i < selectedCount.size(); ++i) {
        int32_t read = 0;
        if (!archive.ReadInt32(read) || read < 0 || static_cast<size_t>(read) > instruments[i].size())
            return false;
        selectedCount[i] = read;
    }
    return true;
}
