#include "files/XmlHeaderDefaults.h"

#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"

namespace {

bool IsXmlBoreholeKind(int kind)
{
    return kind == KindWater || kind == KindDist;
}

// The upper end of the measured section: the pipe top above the ground, or
// the ground itself when the water levels are already taken from the pipe top.
double DefaultTopDepth(const XmlSheetInstrument& instrument)
{
    const InstHeader& header = instrument.Header;
    if (!IsXmlBoreholeKind(instrument.Kind))
        return 0;
    if (header.WaterObserve != 0 && instrument.WaterLevelOffset == 1)
        return 0;
    if (header.PipeHeight == MissingValue)
        return MissingValue;
    return 0.0 - header.PipeHeight; // not -h: a pipe height of 0 must not become -0
}

} // namespace

namespace XMLStandardModule {

XmlSheetTest SheetTestOf(int kind)
{
    switch (kind) {
    case KindWater:
        return {QStringLiteral("B1312"), QStringLiteral("観測井による砂質_礫質地盤の地下水位測定"),
                QStringLiteral("JGS 1312-2012")};
    case KindDist:
        return {QStringLiteral("B1731"), QStringLiteral("地中ひずみ計を用いた地すべり面測定"),
                QStringLiteral("JGS 1731-2012")};
    case KindTilt:
        return {QStringLiteral("B1721"), QStringLiteral("水管式地盤傾斜計を用いた地表面の傾斜変動量測定"),
                QStringLiteral("JGS 1721-2012")};
    case KindExpand:
        return {QStringLiteral("B1725"), QStringLiteral("伸縮計を用いた地表面移動量測定"),
                QStringLiteral("JGS 1725-2012")};
    default:
        return {};
    }
}

XmlHeaderSettings DefaultXmlHeaderSettings(const XmlSheetInstrument& instrument, const GenbaRecord& site)
{
    const InstHeader& header = instrument.Header;
    const XmlSheetTest test = SheetTestOf(instrument.Kind);
    XmlHeaderSettings block;
    block.TestCode = test.Code;
    block.TestName = test.Name;
    block.ReferenceNo = test.ReferenceNo;
    block.SurveyTitle = site.Name;
    block.Tester = site.InCharge;
    block.Contractor = site.Contractor;
    block.Client = site.Client;
    block.TestStart = instrument.FirstDate;
    block.TestEnd = instrument.LastDate;
    // An item referred from another site is named by its own name there.
    block.PointName = FileModule::RefItemName(header.Name);
    block.FolderKind = 0;
    block.BoringNo = 0;
    block.Position = header.Position;
    block.LatLonMethod = 1;
    block.LatLonPrecision = 0;
    block.GeodeticSystem = 1;
    block.Elevation = header.Position.Elevation;
    block.LocalX = header.Position.X;
    block.LocalY = header.Position.Y;
    block.TopDepth = DefaultTopDepth(instrument);
    block.BottomDepth = IsXmlBoreholeKind(instrument.Kind) ? header.DrillDepth : 0;
    block.Decimals = 2;
    block.TargetCount = instrument.Kind == KindDist ? 2 : 1; // the X and the Y side
    block.Kind = instrument.Kind;
    return block;
}

} // namespace XMLStandardModule
