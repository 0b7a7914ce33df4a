/*
 * Fills the working copies that the save dialog edits and puts them back into the record
 * afterwards. BeginWaterXmlSettings takes the record's own blocks or builds defaults, the header
 * first because the water part takes its depths from it; CommitWaterXmlSettings stores both copies
 * and marks the record.
 */
#include "instruments/water/XmlWaterDefaults.h"

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"

namespace {

bool IsWaterGauge(int32_t index)
{
    return index >= 0 && size_t(index) < WaterModule::WaterRecords.size();
}

} // namespace

namespace XMLStandardModule {

XmlWaterSettings DefaultXmlWaterSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument)
{
    // The texts not set here stay empty, while the three well sizes start as MissingValue rather
    // than the 0 of a new block.
    XmlWaterSettings block;
    block.Decimals = 2;
    block.WellDepth = MissingValue;
    block.WellStickUp = MissingValue;
    block.InnerDiameter = MissingValue;
    block.SectionTop = headerDefaults.TopDepth;
    block.SectionBottom = headerDefaults.BottomDepth;
    block.GaugeType = QStringLiteral("(計器の種類名を入力します)");
    block.Comment = instrument.Remark;
    return block;
}

bool BeginWaterXmlSettings(int32_t index)
{
    if (!IsWaterGauge(index))
        return false;
    // An empty TestCode is what counts as having no settings yet.
    if (!WaterModule::WaterRecords[size_t(index)].XmlHeader.TestCode.isEmpty()) {
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        CurXmlHeader = record.XmlHeader;
        CurXmlWater = record.XmlWater;
    } else {
        XmlSheetInstrument instrument;
        instrument.Kind = KindWater;
        // Taking the reading period may read the readings first.
        WaterModule::GetWaterDataTerm(index, instrument.FirstDate, instrument.LastDate);
        // Taken after the call above, so header and level option are those that a load may have
        // replaced.
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        instrument.Header = record.Header;
        instrument.WaterLevelOffset = record.PipeType;
        CurXmlHeader = DefaultXmlHeaderSettings(instrument, OpenGenba);
        CurXmlWater = DefaultXmlWaterSettings(CurXmlHeader, record.Header);
    }
    CurXmlHeader.Kind = KindWater;
    CurXmlWater.Index = index;
    return true;
}

bool CommitWaterXmlSettings(int32_t index)
{
    if (!IsWaterGauge(index))
        return false;
    WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
    record.XmlHeader = CurXmlHeader;
    record.XmlWater = CurXmlWater;
    // Comes after the copying, so the record already holds the new settings when it is marked.
    WaterModule::MarkWaterModified(record);
    return true;
}

} // namespace XMLStandardModule
