/*
 * Splits angles into degrees, minutes and seconds and joins them again, and moves one case's view
 * state to and from the plan archive. Store and Load are a pair: the archive holds bare values
 * without names, so both must take the fields in the same order and widths. A list of hidden keys
 * follows the fixed fields, its count first.
 */
#include "mapviewer/engine/CPrmSave.h"

#include "mapviewer/app/PlanArchive.h"

#include <algorithm>
#include <cmath>
#include <limits>

DegreesMinutesSeconds SplitDegrees(double angle)
{
    // The whole degrees go into an int: an angle beyond it, or none at all,
    // only comes from a damaged value and is held at the int's bounds.
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    angle = std::isnan(angle) ? 0.0 : std::clamp(angle, Lowest, Highest);
    // Each part is cut toward zero, so a negative angle carries its sign in every non-zero part:
    // -35.5078125 gives -35, -30 and -28.125. JoinDegrees relies on this, as it simply adds the
    // three parts.
    DegreesMinutesSeconds result;
    result.degrees = static_cast<int>(std::trunc(angle));
    const double minutes = (angle - result.degrees) * 60.0;
    result.minutes = static_cast<int>(std::trunc(minutes));
    result.seconds = std::trunc((minutes - result.minutes) * 60.0 * 1000.0) / 1000.0;
    return result;
}

double JoinDegrees(const DegreesMinutesSeconds& angle)
{
    return angle.degrees + angle.minutes / 60.0 + angle.seconds / 3600.0;
}

namespace {

void StoreAngle(PlanArchiveWriter& archive, const DegreesMinutesSeconds& angle)
{
    archive.WriteInt32(angle.degrees);
    archive.WriteInt32(angle.minutes);
    archive.WriteDouble(angle.seconds);
}

bool LoadAngle(PlanArchiveReader& archive, DegreesMinutesSeconds& angle)
{
    int32_t degrees = 0;
    int32_t minutes = 0;
    double seconds = 0.0;
    if (!archive.ReadInt32(degrees) || !archive.ReadInt32(minutes) || !archive.ReadDouble(seconds))
        return false;
    // Assigned only after all three reads succeeded, so a short archive leaves the caller's angle
    // unchanged.
    angle = {degrees, minutes, seconds};
    return true;
}

} // namespace

bool CPrmSave::IsEqual(const CPrmSave& other) const
{
    // The scale and the seconds are compared exactly, with no tolerance, so the smallest
    // difference counts as a change.
    return backgroundKind == other.backgroundKind && zoomLevel == other.zoomLevel && scale == other.scale &&
           latitude == other.latitude && longitude == other.longitude && hiddenPointKeys == other.hiddenPointKeys;
}

void CPrmSave::Store(PlanArchiveWriter& archive) const
{
    archive.WriteInt32(backgroundKind);
    archive.WriteInt32(zoomLevel);
    archive.WriteDouble(scale);
    StoreAngle(archive, latitude);
    StoreAngle(archive, longitude);
    // The count goes ahead of the keys because Load checks it against the bytes left and reserves
    // the list by it.
    archive.WriteUInt32(static_cast<uint32_t>(hiddenPointKeys.size()));
    for (const QString& key : hiddenPointKeys)
        archive.WriteWideString(key);
}

bool CPrmSave::Load(PlanArchiveReader& archive)
{
    CPrmSave read;
    int32_t kind = 0;
    int32_t zoom = 0;
    uint32_t keyCount = 0;
    if (!archive.ReadInt32(kind) || !archive.ReadInt32(zoom) || !archive.ReadDouble(read.scale) ||
        !LoadAngle(archive, read.latitude) || !LoadAngle(archive, read.longitude) || !archive.ReadUInt32(keyCount))
        return false;
    // Each key takes at least its four marker and length bytes, so a count the
    // rest of the file cannot hold is refused before anything is reserved.
    if (keyCount > static_cast<uint64_t>(archive.Remaining()) / 4)
        return false;
    read.backgroundKind = kind;
    read.zoomLevel = zoom;
    read.hiddenPointKeys.reserve(static_cast<qsizetype>(keyCount));
    for (uint32_t i = 0; i < keyCount; ++i) {
        QString key;
        if (!archive.ReadWideString(key))
            return false;
        read.hiddenPointKeys.append(std::move(key));
    }
    *this = std::move(read);
    return true;
}
