/*
 * Reads and writes the two instruments' own settings blocks as a plain run of fields. The file
 * holds no tags or counts around them, so each reader must take the fields in exactly the order
 * and types its writer puts them; one field out of step shifts everything after it. The version is
 * ignored here, so one layout serves all callers. Index is left out on both sides.
 */
#include "instruments/timeseries/XmlSheetSettings.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace XMLStandardModule {

void ReadXmlTiltSettings(BinaryReader& file, const QString& /*version*/, XmlTiltSettings& block)
{
    // Fields go into a copy, so a DataFileError halfway through leaves the caller's block as it
    // was. Starting from the block rather than an empty one keeps its Index.
    XmlTiltSettings read = block;
    read.InstallDate = file.ReadDate();
    read.NsMaker = file.ReadLengthString();
    read.NsSerial = file.ReadLengthString();
    read.NsCoef = file.ReadDouble();
    read.EwMaker = file.ReadLengthString();
    read.EwSerial = file.ReadLengthString();
    read.EwCoef = file.ReadDouble();
    // Four values with no count before them; changing the array's size changes the file layout.
    for (int32_t& sketch : read.Sketch)
        sketch = file.ReadInt32();
    read.PointNo = file.ReadLengthString();
    read.MeasureStart = file.ReadDate();
    read.MeasureEnd = file.ReadDate();
    // Taken as stored, not worked out again from the two dates.
    read.ElapsedDays = file.ReadInt32();
    read.Comment = file.ReadLengthString();
    block = std::move(read);
}

void WriteXmlTiltSettings(BinaryWriter& file, const QString& /*version*/, const XmlTiltSettings& block)
{
    file.WriteDate(block.InstallDate);
    file.WriteLengthString(block.NsMaker);
    file.WriteLengthString(block.NsSerial);
    file.WriteDouble(block.NsCoef);
    file.WriteLengthString(block.EwMaker);
    file.WriteLengthString(block.EwSerial);
    file.WriteDouble(block.EwCoef);
    for (int32_t sketch : block.Sketch)
        file.WriteInt32(sketch);
    file.WriteLengthString(block.PointNo);
    file.WriteDate(block.MeasureStart);
    file.WriteDate(block.MeasureEnd);
    file.WriteInt32(block.ElapsedDays);
    file.WriteLengthString(block.Comment);
}

// As with the tiltmeter, the block is replaced only once the last field has been read.
void ReadXmlExpandSettings(BinaryReader& file, const QString& /*version*/, XmlExpandSettings& block)
{
    XmlExpandSettings read = block;
    read.TargetGround = file.ReadLengthString();
    read.FillMaterial = file.ReadLengthString();
    read.MaxGrainSize = file.ReadDouble();
    read.MovingPileDate = file.ReadDate();
    read.MovingPilePlace = file.ReadLengthString();
    read.MovingPileSpec = file.ReadLengthString();
    read.RecorderPileDate = file.ReadDate();
    read.RecorderPilePlace = file.ReadLengthString();
    read.RecorderPileSpec = file.ReadLengthString();
    for (int32_t& sketch : read.Sketch)
        sketch = file.ReadInt32();
    read.PointNo = file.ReadLengthString();
    read.MeasureStart = file.ReadDate();
    read.Comment = file.ReadLengthString();
    block = std::move(read);
}

// A change in this order needs the same change in ReadXmlExpandSettings, and files already written
// keep the old order.
void WriteXmlExpandSettings(BinaryWriter& file, const QString& /*version*/, const XmlExpandSettings& block)
{
    file.WriteLengthString(block.TargetGround);
    file.WriteLengthString(block.FillMaterial);
    file.WriteDouble(block.MaxGrainSize);
    file.WriteDate(block.MovingPileDate);
    file.WriteLengthString(block.MovingPilePlace);
    file.WriteLengthString(block.MovingPileSpec);
    file.WriteDate(block.RecorderPileDate);
    file.WriteLengthString(block.RecorderPilePlace);
    file.WriteLengthString(block.RecorderPileSpec);
    for (int32_t sketch : block.Sketch)
        file.WriteInt32(sketch);
    file.WriteLengthString(block.PointNo);
    file.WriteDate(block.MeasureStart);
    file.WriteLengthString(block.Comment);
}

} // namespace XMLStandardModule
