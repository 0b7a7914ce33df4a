/*
 * Stores and restores the pipe strain settings block as a plain run of values with no field marks.
 * Reader and writer therefore have to name the same fields in the same order and types; a field
 * added or moved in one alone shifts everything read after it.
 */
#include "instruments/pipestrain/DistXmlSettings.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace DistXml {

void ReadXmlDistSettings(BinaryReader& file, const QString& /*version*/, XmlDistSettings& block)
{
    block.BaseDate = file.ReadDate();
    block.InstallDate = file.ReadDate();
    block.GroundHeight = file.ReadDouble();
    block.InstallPlace = file.ReadLengthString();
    block.Direction[0] = file.ReadLengthString();
    block.Direction[1] = file.ReadLengthString();
    block.GaugeSpec = file.ReadLengthString();
    block.ToolSpec = file.ReadLengthString();
    // All three slots are read, the unused slot 0 included, which keeps the point number at its
    // place.
    for (int32_t& sketch : block.Sketch)
        sketch = file.ReadInt32();
    block.PointNo = file.ReadLengthString();
    // The third date stands here, apart from the two at the head of the block.
    block.MeasureStart = file.ReadDate();
    block.Comment = file.ReadLengthString();
}

void WriteXmlDistSettings(BinaryWriter& file, const QString& /*version*/, const XmlDistSettings& block)
{
    file.WriteDate(block.BaseDate);
    file.WriteDate(block.InstallDate);
    file.WriteDouble(block.GroundHeight);
    file.WriteLengthString(block.InstallPlace);
    file.WriteLengthString(block.Direction[0]);
    file.WriteLengthString(block.Direction[1]);
    file.WriteLengthString(block.GaugeSpec);
    file.WriteLengthString(block.ToolSpec);
    for (int32_t sketch : block.Sketch)
        file.WriteInt32(sketch);
    // Index is not written, so a block read into a new one keeps 0 there until the dialog sets it.
    file.WriteLengthString(block.PointNo);
    file.WriteDate(block.MeasureStart);
    file.WriteLengthString(block.Comment);
}

} // namespace DistXml
