/*
 * Moves the water-level part of the data-sheet settings to and from a data file as a plain run of
 * fields. Nothing in the run marks a field, so both functions must keep the same order and types;
 * one field swapped or added on one side shifts all that follow it.
 */
#include "instruments/water/XMLStandardModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace XMLStandardModule {

// Index is not in the file and keeps the value the block came with.
void ReadXmlWaterSettings(BinaryReader& file, const QString& /*version*/, XmlWaterSettings& block)
{
    block.Decimals = file.ReadInt32();
    block.WellDepth = file.ReadDouble();
    block.WellStickUp = file.ReadDouble();
    block.LevelReference = file.ReadLengthString();
    block.SectionTop = file.ReadDouble();
    block.SectionBottom = file.ReadDouble();
    block.InnerDiameter = file.ReadDouble();
    block.GaugeType = file.ReadLengthString();
    block.TargetLayer = file.ReadLengthString();
    block.SealMethod = file.ReadLengthString();
    block.Comment = file.ReadLengthString();
}

void WriteXmlWaterSettings(BinaryWriter& file, const QString& /*version*/, const XmlWaterSettings& block)
{
    file.WriteInt32(block.Decimals);
    file.WriteDouble(block.WellDepth);
    file.WriteDouble(block.WellStickUp);
    file.WriteLengthString(block.LevelReference);
    file.WriteDouble(block.SectionTop);
    file.WriteDouble(block.SectionBottom);
    file.WriteDouble(block.InnerDiameter);
    file.WriteLengthString(block.GaugeType);
    file.WriteLengthString(block.TargetLayer);
    file.WriteLengthString(block.SealMethod);
    file.WriteLengthString(block.Comment);
}

} // namespace XMLStandardModule
