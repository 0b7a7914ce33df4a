/*
 * Reads and writes a text style as one record whose fields have no tags, so both methods must keep
 * the same field order.
 */
#include "drawing/CFontParam.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

void CFontParam::FileLoad(BinaryReader& reader, int16_t /*mode*/)
{
    // Filled apart, so a throw midway leaves this object untouched.
    CFontParam read;
    read.name = reader.ReadLengthString();
    read.Size = reader.ReadDouble();
    read.Color = reader.ReadInt16();
    read.Direction = reader.ReadInt16();
    *this = std::move(read);
}

void CFontParam::FileSave(BinaryWriter& writer, int16_t /*mode*/) const
{
    writer.WriteLengthString(name);
    writer.WriteDouble(Size);
    writer.WriteInt16(Color);
    writer.WriteInt16(Direction);
}
