/*
 * Reads and writes a single dated reading, where the file version decides only how the remark's
 * length is stored; the overloads taking a version work out the form and pass it on.
 */
#include "files/ObservationPointIO.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace ObservationPointIO {

Form FormOf(const QString& version)
{
    // Compared as text: "5.80.000" gives FieldByField, "5.90.000" itself gives Record.
    return version >= QLatin1String(FirstRecordVersion) ? Form::Record : Form::FieldByField;
}

void Read(BinaryReader& file, ObservationPoint& reading, const QString& version)
{
    Read(file, reading, FormOf(version));
}

void Read(BinaryReader& file, ObservationPoint& reading, Form form)
{
    // Filled apart, so a read that throws leaves the caller's reading unchanged.
    ObservationPoint read;
    file.ReadDoubles(read.date, read.value);
    read.remark = form == Form::Record ? file.ReadByteCountString() : file.ReadLengthString();
    reading = std::move(read);
}

void Write(BinaryWriter& file, const ObservationPoint& reading, const QString& version)
{
    Write(file, reading, FormOf(version));
}

void Write(BinaryWriter& file, const ObservationPoint& reading, Form form)
{
    file.WriteDoubles(reading.date, reading.value);
    if (form == Form::Record)
        file.WriteByteCountString(reading.remark);
    else
        file.WriteLengthString(reading.remark);
}

} // namespace ObservationPointIO
