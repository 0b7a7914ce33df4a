#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

// A dynamic array of doubles as the whole-record survey layouts store it: a
// dimension count of 0 (no elements) or 1, then the element count, the lower
// bound (always 0: rows are numbered from 0) and the elements.
namespace DoubleArrayBlock {

// Reads one block into `values`, left as it was when the block is damaged.
// `badForm` is the error for a dimension count other than 0 or 1 or a lower
// bound other than 0; a count the bytes left cannot hold is a clean error too.
inline void Read(BinaryReader& file, std::vector<double>& values, const QString& badForm)
{
    const int16_t dimensions = file.ReadInt16();
    if (dimensions == 0) {
        values.clear();
        return;
    }
    if (dimensions != 1)
        throw DataFileError(badForm);
    const int32_t count = file.ReadInt32();
    const int32_t lowerBound = file.ReadInt32();
    if (lowerBound != 0)
        throw DataFileError(badForm);
    file.CheckCount(count, 8);
    std::vector<double> read(static_cast<size_t>(count));
    for (double& value : read)
        value = file.ReadDouble();
    values = std::move(read);
}

// Reads the row columns of a survey that announces `rowCount` rows, one block
// each. The bytes left must hold that many rows in every column, and every
// column read must hold them (the spare after the last row may be absent):
// a row count is never taken on trust, since padding the columns up to it
// would let a few kilobytes of file claim gigabytes of memory.
inline void ReadColumns(BinaryReader& file, int16_t rowCount, std::initializer_list<std::vector<double>*> columns,
                        const QString& badForm)
{
    file.CheckCount(rowCount, qsizetype(columns.size()) * qsizetype(sizeof(double)));
    for (std::vector<double>* column : columns)
        Read(file, *column, badForm);
    for (const std::vector<double>* column : columns)
        if (column->size() < size_t(rowCount))
            throw DataFileError(badForm);
}

// Writes `values` as one block; an empty array has no dimension. `tooLarge`
// is the error for more elements than the 32-bit count holds.
inline void Write(BinaryWriter& file, const std::vector<double>& values, const QString& tooLarge)
{
    if (values.empty()) {
        file.WriteInt16(0);
        return;
    }
    if (values.size() > size_t(std::numeric_limits<int32_t>::max()))
        throw DataFileError(tooLarge);
    file.WriteInt16(1);
    file.WriteInt32(int32_t(values.size()));
    file.WriteInt32(0);
    for (double value : values)
        file.WriteDouble(value);
}

} // namespace DoubleArrayBlock
