#include "files/ObservationPointIO.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace {
bool IsRecordForm(const QString& version)
{
    return version >= QLatin1String(ObservationPointIO::FirstRecordVersion);
}
} // namespace

namespace ObservationPointIO {

void Read(BinaryReader& file, ObservationPoint& reading, const QString& version)
{
    ObservationPoint read;
    read.date = file.ReadDate();
    read.value = file.ReadDouble();
    read.remark = IsRecordForm(version) ? file.ReadByteCountString() : file.ReadLengthString();
    reading = std::move(read);
}

void Write(BinaryWriter& file, const ObservationPoint& reading, const QString& version)
{
    file.WriteDate(reading.date);
    file.WriteDouble(reading.value);
    if (IsRecordForm(version))
        file.WriteByteCountString(reading.remark);
    else
        file.WriteLengthString(reading.remark);
}

} // namespace ObservationPointIO
