/*
 * Moves the data-sheet settings of one gauge between its record and the working copies
 * CurXmlHeader and CurXmlDist. Begin fills both copies from the record or from defaults, the
 * dialog edits them, and Commit puts them back. The copies are shared globals, so a Commit has to
 * follow the Begin for the same index before another Begin overwrites them.
 */
#include "instruments/pipestrain/DistXmlDefaults.h"

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistModule.h"

namespace {

bool IsDistGauge(int32_t index)
{
    return index >= 0 && size_t(index) < DistModule::DistGauges.size();
}

} // namespace

namespace XMLStandardModule {

DistXml::XmlDistSettings DefaultXmlDistSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument)
{
    DistXml::XmlDistSettings block;
    block.BaseDate = headerDefaults.TestStart;
    block.InstallDate = headerDefaults.TestStart;
    block.MeasureStart = headerDefaults.TestStart;
    // Elevation and remark come from the instrument itself, while the dates and the point number
    // come from the header defaults.
    block.GroundHeight = instrument.Position.Elevation;
    block.InstallPlace = QStringLiteral("(設置場所を入力します)");
    block.Direction = {QStringLiteral("(設置方向を入力します)"), QStringLiteral("(同じく設置方向を入力します)")};
    block.GaugeSpec = QStringLiteral("(ひずみ計の仕様を入力します)");
    block.ToolSpec = QStringLiteral("(測定用具の仕様を入力します)");
    block.Sketch = {};
    block.PointNo = headerDefaults.PointName;
    block.Comment = instrument.Remark;
    return block;
}

bool BeginDistXmlSettings(int32_t index, int16_t waterLevelOffset)
{
    if (!IsDistGauge(index))
        return false;
    // The test code decides whether the record counts as holding settings: a block committed with
    // an empty code is stored, but the next Begin starts from the defaults again.
    if (!DistModule::DistGauges[size_t(index)].XmlHeader.TestCode.isEmpty()) {
        const DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
        CurXmlHeader = record.XmlHeader;
        CurXmlDist = record.XmlDist;
    } else {
        XmlSheetInstrument instrument;
        instrument.Kind = KindDist;
        instrument.WaterLevelOffset = waterLevelOffset;
        // Taking the survey period may read the surveys first.
        DistModule::GetDistDataTerm(index, instrument.FirstDate, instrument.LastDate);
        // The record is taken after the survey period, so its header is read as it stands once any
        // loading is done.
        const DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
        instrument.Header = record.Header;
        CurXmlHeader = DefaultXmlHeaderSettings(instrument, OpenGenba);
        // The header copy must be filled first, since the dates and the point number here are
        // taken from it.
        CurXmlDist = DefaultXmlDistSettings(CurXmlHeader, record.Header);
    }
    CurXmlHeader.Kind = KindDist;
    // The index is set after the copying, which replaces the whole block; the file reader never
    // fills it.
    CurXmlDist.Index = index;
    return true;
}

bool CommitDistXmlSettings(int32_t index)
{
    if (!IsDistGauge(index))
        return false;
    DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
    // The target is the index passed in, not CurXmlDist.Index.
    record.XmlHeader = CurXmlHeader;
    record.XmlDist = CurXmlDist;
    DistModule::MarkDistModified(record);
    return true;
}

} // namespace XMLStandardModule
