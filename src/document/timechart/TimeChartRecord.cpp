/*
 * Reads and writes the parts of a chart record that the chart kinds share: the optional partner
 * chart and the value scale. Fields follow one another without names or lengths, so each reader
 * must take exactly what its writer put down, in the same order. A partner loads through its own
 * FileLoad, which may come back here for a further partner, and a count per thread limits that
 * nesting.
 */
#include "document/timechart/TimeChartRecord.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "document/CFigure.h"
#include "document/FigureBoxLimits.h"
#include "document/FigureFactory.h"
#include "document/FigureFormats.h"
#include "document/timechart/CTimeChartFigure.h"
#include "drawing/DrawDefine.h"

namespace {

constexpr int16_t ChartPartnerFollows = -1;

thread_local int partnerDepth = 0;

// Counts one level of partner for as long as it lives, and gives it back also when loading throws.
class DepthGuard {
public:
    DepthGuard()
    {
        // The test comes before the count is raised: a constructor that throws runs no destructor,
        // so raising it first would leave the level taken. A fifth level is refused.
        if (partnerDepth >= TimeChartRecord::MaxPartnerDepth)
            throw DataFileError(QStringLiteral("グラフの重ね合わせが深すぎるため、図形を読み込めません。"));
        ++partnerDepth;
    }
    ~DepthGuard() { --partnerDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

bool ChartHoldsFullRecord(const QString& version)
{
    // The versions compare as text, so "1.13.000" gives false and "2.01.000" gives true.
    return version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
}

} // namespace

namespace TimeChartRecord {

bool HoldsMarksOnSave(const QString& saveVersion)
{
    return ChartHoldsFullRecord(saveVersion);
}

bool HoldsMarksOnLoad(const QString& loadVersion)
{
    return FileModule::GetDrawSignature() == QLatin1String(DataFileSignature::DrawQZ) || ChartHoldsFullRecord(loadVersion);
}

void WritePartner(BinaryWriter& fn, const CFigure* partner, int16_t Mode, const QString& SaveVersion)
{
    // The 0 written here is what ReadPartner takes as no partner, so the record stays readable
    // when one is dropped.
    if (!partner || FigureFormats::FormatLacksFigure(partner->FigType(), SaveVersion)) {
        fn.WriteInt16(0);
        return;
    }
    fn.WriteInt16(ChartPartnerFollows);
    // The type goes ahead of the partner's record because the reader must create the figure before
    // it can load it.
    fn.WriteInt16(partner->FigType());
    partner->FileSave(fn, Mode, SaveVersion);
}

std::unique_ptr<CFigure> ReadPartner(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    if (fn.ReadInt16() != ChartPartnerFollows)
        return nullptr;
    const int16_t type = fn.ReadInt16();
    // Taken only once a partner is known to follow, so a chart at the deepest level still loads if
    // it has none. It lasts through FileLoad below, where deeper partners are read.
    DepthGuard depth;
    auto partner = DrawDefine::NewFigureOfType(type);
    if (!partner) {
        const QString name = DrawDefine::FigureTypeName(type);
        throw DataFileError(QStringLiteral("読み込めない図形が重ねられています。(図形の種類 %1)")
                                .arg(name.isEmpty() ? QString::number(type) : QStringLiteral("%1「%2」").arg(type).arg(name)));
    }
    partner->FileLoad(fn, Mode, FVersion, LoadVersion);
    return partner;
}

void WriteScale(BinaryWriter& fn, const CTimeChartFigure& chart, int16_t Mode)
{
    // Any change to the order or width of these fields must be made in ReadScale too, or
    // everything after it in the file is read from the wrong place.
    fn.WriteBool(chart.AutoDataYMax);
    fn.WriteBool(chart.AutoDataYMin);
    fn.WriteBool(chart.AutoMePitch);
    fn.WriteBool(chart.AutoMeSubPitch);
    fn.WriteDouble(chart.DataYMax);
    fn.WriteDouble(chart.DataYMin);
    fn.WriteInt16(chart.MeStyle);
    fn.WriteDouble(chart.MePitch);
    fn.WriteInt16(chart.MeSubStyle);
    fn.WriteDouble(chart.MeSubPitch);
    fn.WriteInt16(chart.MeFontPos);
    chart.MeFont.FileSave(fn, Mode);
}

void ReadScale(BinaryReader& fn, CTimeChartFigure& chart, int16_t Mode)
{
    // The scale is laid over the box read just before it.
    FigureBoxLimits::CheckReadBox(chart);
    chart.AutoDataYMax = fn.ReadBool();
    chart.AutoDataYMin = fn.ReadBool();
    chart.AutoMePitch = fn.ReadBool();
    chart.AutoMeSubPitch = fn.ReadBool();
    chart.DataYMax = fn.ReadDouble();
    chart.DataYMin = fn.ReadDouble();
    chart.MeStyle = fn.ReadInt16();
    chart.MePitch = fn.ReadDouble();
    chart.MeSubStyle = fn.ReadInt16();
    chart.MeSubPitch = fn.ReadDouble();
    chart.MeFontPos = fn.ReadInt16();
    chart.MeFont.FileLoad(fn, Mode);
}

} // namespace TimeChartRecord
