/*
 * Holds casing twist by depth and finds a row by a depth that need only nearly match. The look-up
 * of an angle goes through the look-up of an index, while comparing, loading, saving and cloning
 * go through the shared OneBasedListOps templates, which call back into the row's own methods.
 * Rows are shared between tables rather than duplicated.
 */
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"

#include <cmath>

namespace {

// Three doubles of 8 bytes, as the row's FileSave writes them. LoadCountedItems checks the stored
// count against it, so 240 bytes left allow at most 10 rows; it must follow any change to the
// row's fields.
constexpr qsizetype NejireRowBytes = 24;
constexpr double NejireDepthTolerance = 0.00001;

} // namespace

bool CNejireHoseiRow::Equal(const CNejireHoseiRow& other) const
{
    // The doubles are compared exactly, without the tolerance that the depth look-up uses.
    return this == &other
        || (Depth == other.Depth && Angle == other.Angle && NejireAngle == other.NejireAngle);
}

void CNejireHoseiRow::FileLoad(BinaryReader& reader, int32_t, const QString&)
{
    // All three values are read before any is assigned, so a read that throws leaves the row
    // unchanged.
    const double depth = reader.ReadDouble();
    const double angle = reader.ReadDouble();
    const double nejireAngle = reader.ReadDouble();
    Depth = depth;
    Angle = angle;
    NejireAngle = nejireAngle;
}

void CNejireHoseiRow::FileSave(BinaryWriter& writer, int32_t, const QString&) const
{
    writer.WriteDouble(Depth);
    writer.WriteDouble(Angle);
    writer.WriteDouble(NejireAngle);
}

void CNejireHoseiRow::CopyFrom(const CNejireHoseiRow& source)
{
    Depth = source.Depth;
    Angle = source.Angle;
    NejireAngle = source.NejireAngle;
}

std::unique_ptr<CNejireHoseiRow> CNejireHoseiRow::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

double CNejireHoseiTable::GetNejireAngleFromDepth(double depth) const
{
    const int index = GetRowIndexFromDepth(depth);
    return index < 0 ? MissingValue : Items(index).NejireAngle;
}

int CNejireHoseiTable::GetRowIndexFromDepth(double depth) const
{
    for (int i = 1; i <= count(); ++i) {
        // The comparison is strict and the scan stops at the first hit: 1.500005 finds a row at
        // 1.5, 1.50002 does not. A NaN depth matches no row.
        if (std::abs(Items(i).Depth - depth) < NejireDepthTolerance)
            return i;
    }
    return -1;
}

bool CNejireHoseiTable::Equal(const CNejireHoseiTable& other) const
{
    return OneBasedListOps::ItemsEqual(*this, other);
}

void CNejireHoseiTable::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    OneBasedListOps::LoadCountedItems(*this, reader, NejireRowBytes, mode, version);
}

void CNejireHoseiTable::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    OneBasedListOps::SaveCountedItems(*this, writer, mode, version);
}

void CNejireHoseiTable::CopyFrom(const CNejireHoseiTable& source)
{
    // Copies the pointers, not the rows; this is sound only because the rows are const once added.
    if (this != &source)
        items_ = source.items_;
}

std::unique_ptr<CNejireHoseiTable> CNejireHoseiTable::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}
