/*
 * Checks the settings and readings of a water-level sheet and composes its XML from the working
 * copies CurXmlHeader and CurXmlWater. ComposeWater() builds the fixed parts as a document tree
 * and sets two bulks into it, one for the measurements and one for the graph's points. It then
 * calls `finish`, which turns tree and bulks into a byte array or writes them to a device; the
 * pass over the readings runs during that call. The working copies, including the gauge index,
 * must be set beforehand, and both public entry points make sure that the gauge is loaded.
 */
#include "exchange/xml/XMLWaterModule.h"

#include "common/MathModule.h"
#include "exchange/xml/XmlGraphBase.h"
#include "exchange/xml/XmlSheetChecks.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <cmath>

namespace XMLWaterModule {

using XMLStandardModule::CurXmlHeader;
using XMLStandardModule::CurXmlWater;
using XMLStandardModule::XmlBulk;

namespace {

// Null for an index outside the list, so callers also use it as the test for a valid gauge.
const WaterGaugeRecord* Gauge(int32_t index)
{
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return nullptr;
    return &WaterModule::WaterRecords[size_t(index)];
}

QString Number(double value)
{
    // The user's choice of decimals applies to the well's lengths, the section depths and the
    // levels alike; the inner diameter is formatted apart.
    return XmlSheetText::Decimals(value, MissingValue, CurXmlWater.Decimals);
}

double CorrectedLevel(const WaterGaugeRecord& gauge, double value)
{
    // The stored value is not written as it stands: pipe type and pipe height go into it first,
    // and both the table and the graph use the result.
    return WaterModule::AdjustWaterLevel(gauge.PipeType, value, gauge.Header.PipeHeight);
}

void Report(const std::function<void(int)>& progress, int rate)
{
    // The callers' default is an empty std::function, and calling one throws.
    if (progress)
        progress(rate);
}

struct LevelScale {
    double min = 0;
    double max = 0;
    double pitch = 0;
    double subPitch = 0;
};

// The level axis as the water-level chart lays it out for elevations, with
// the sheet's elevation standing in for the gauge's while it is computed.
LevelScale LevelAxis(int32_t index)
{
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(index)];
    CFigWater figure;
    figure.SetData(0, gauge.Header.Name);
    figure.DrawStyle = 1;
    // The chart is given just the gauge's name, so the sheet's elevation has to sit in the record
    // itself during the layout. The old value goes back straight afterwards, and the results are
    // then read from the figure, not from the record.
    const double kept = gauge.Header.Position.Elevation;
    gauge.Header.Position.Elevation = CurXmlHeader.Elevation;
    figure.GetLayoutFromGraph();
    gauge.Header.Position.Elevation = kept;
    return {figure.DataYMin, figure.DataYMax, figure.MePitch, figure.MeSubPitch};
}

XmlGraphSettings GraphSettings(int32_t index)
{
    XmlGraphSettings g;
    g.GraphNo = 1;
    g.RepeatNo = 0;
    g.Title = QStringLiteral("地下水位の経時変化曲線");
    g.Orientation = 1;
    g.OffsetX = 60;
    g.OffsetY = 23.5;
    g.SizeX = 300;
    g.SizeY = 50;
    g.FrameLineType = 1;
    g.FrameLineWidth = 0.13;
    g.AxisCount = 2;

    // Axes are numbered from 1: the first is time, the second the level. The range of this one
    // later decides which readings are plotted.
    g.Axes[1] = XMLStandardModule::PeriodAxis(1, QStringLiteral("年月日（時刻）"), 7, 100, CurXmlHeader.TestStart,
                                              CurXmlHeader.TestEnd, 2);

    const LevelScale scale = LevelAxis(index);
    // The assignment yields a reference to g.Axes[2] itself, so the changes below land in the
    // settings that are returned.
    XmlAxisSettings& levels = g.Axes[2] = XMLStandardModule::StandardAxis(2, QStringLiteral("地下水位(TP.m)"), 20, 10);
    levels.Min = scale.min;
    levels.Max = scale.max;
    levels.Interval = scale.pitch;
    levels.MinorInterval = scale.subPitch;
    levels.CrossAxisNo = 1;
    // Copies the minimum, so it has to follow the assignment of Min. The level axis thus meets
    // axis 1 at its lower end.
    levels.CrossAt = levels.Min;
    levels.TickType = 1;
    levels.MinorTickType = 1;
    levels.LabelOffset = 3;
    return g;
}

// The graph with its place for the points, which the readings' pass fills.
void WriteGraph(QDomDocument& document, QDomElement parent, const XmlGraphSettings& settings, XmlBulk& points)
{
    QDomElement graph = XMLStandardModule::AddXmlElement(document, parent, QStringLiteral("グラフ"));
    // The graph's base is written in two parts, 1 ahead of the data series and 2 behind it, so the
    // calls here set the order of the elements.
    XMLStandardModule::WriteXmlGraphBase(document, graph, 1, settings, CurXmlHeader.Decimals);
    QDomElement series = XMLStandardModule::AddXmlElement(document, graph, QStringLiteral("データ系列"));
    XMLStandardModule::WriteSeriesHead(document, series, QStringLiteral("年月日"), QStringLiteral("地下水位"),
                                       QStringLiteral("地下水位"));
    // Only reserves the spot between the series' head and tail; no point exists yet.
    points.Place(document, series);
    XMLStandardModule::WriteSeriesTail(document, series);
    XMLStandardModule::WriteXmlGraphBase(document, graph, 2, settings, CurXmlHeader.Decimals);
}

} // namespace

QString GetMissingWaterXmlItem()
{
    // These three items are the ones ComposeWater() writes even when they are unset; the other
    // settings of the page are left out of the sheet instead. The order decides which is named
    // first: with the upper depth and the instrument type both missing, the depth is reported.
    if (CurXmlWater.SectionTop == MissingValue)
        return QStringLiteral("測定区間・上端深度");
    if (CurXmlWater.SectionBottom == MissingValue)
        return QStringLiteral("測定区間・下端深度");
    if (CurXmlWater.GaugeType.isEmpty())
        return QStringLiteral("水位測定器の種類");
    return {};
}

QString ListWaterXmlForbiddenChars()
{
    using XMLStandardModule::ForbiddenLine;
    // Covers the five settings that are free text; the rest are numbers and cannot carry such
    // characters.
    return ForbiddenLine(QStringLiteral("測定の基準標高"), CurXmlWater.LevelReference) +
           ForbiddenLine(QStringLiteral("水位測定器の種類"), CurXmlWater.GaugeType) +
           ForbiddenLine(QStringLiteral("測定対象土層"), CurXmlWater.TargetLayer) +
           ForbiddenLine(QStringLiteral("遮水方法"), CurXmlWater.SealMethod) +
           ForbiddenLine(QStringLiteral("その他特記事項"), CurXmlWater.Comment);
}

bool HasWaterReadings(int32_t index)
{
    // The index is tested before loading, and the points are looked at only once the load has
    // succeeded.
    if (!Gauge(index) || !WaterModule::EnsureWaterLoaded(index))
        return false;
    const WaterGaugeRecord& gauge = *Gauge(index);
    // Bounded by both the count and the vector, so a count larger than the stored points cannot
    // read past them. Unlike IsWaterReadingWritable(), this does not ask for an elevation.
    for (int32_t i = 0; i < gauge.PointCount && size_t(i) < gauge.Points.size(); ++i)
        if (gauge.Points[size_t(i)].date != NoDate && gauge.Points[size_t(i)].value != MissingValue)
            return true;
    return false;
}

bool IsWaterReadingWritable(int32_t index, int32_t position)
{
    // Does not load the gauge; the caller must have done so, or its points may not be there to
    // judge.
    const WaterGaugeRecord* gauge = Gauge(index);
    if (!gauge || position < 0 || position >= gauge->PointCount || size_t(position) >= gauge->Points.size())
        return false;
    // The groundwater level is the elevation less the water level, so without an elevation no
    // reading can be written.
    if (CurXmlHeader.Elevation == MissingValue)
        return false;
    const ObservationPoint& p = gauge->Points[size_t(position)];
    return p.date != NoDate && p.value != MissingValue;
}

namespace {

bool WaterLoaded()
{
    return Gauge(CurXmlWater.Index) && WaterModule::EnsureWaterLoaded(CurXmlWater.Index);
}

// Builds the sheet of the loaded gauge and hands its tree and bulks to
// `finish`, which makes the file; the readings are written as it reaches them.
template <class Finish>
auto ComposeWater(const std::function<void(int)>& progress, Finish finish)
{
    const int32_t index = CurXmlWater.Index;
    using XMLStandardModule::AddXmlElement;
    using XMLStandardModule::AddXmlTextElement;
    QDomDocument document;
    QDomElement root = document.createElement(QString::fromUtf8(RootName));
    document.appendChild(root);
    XMLStandardModule::WriteXmlTitleAndLocation(document, root, CurXmlHeader);

    QDomElement test = AddXmlElement(document, root, QStringLiteral("試験情報"));
    QDomElement general = AddXmlElement(document, test, QStringLiteral("一般情報"));
    const XmlWaterSettings& w = CurXmlWater;
    if (w.WellDepth != MissingValue)
        AddXmlTextElement(document, general, QStringLiteral("観測井の深さ"), Number(w.WellDepth));
    if (w.WellStickUp != MissingValue)
        AddXmlTextElement(document, general, QStringLiteral("観測井立上り"), Number(w.WellStickUp));
    if (!w.LevelReference.isEmpty())
        AddXmlTextElement(document, general, QStringLiteral("測定の基準標高"), w.LevelReference);
    // The section and its two depths are always present; a missing depth gives an element with
    // empty text.
    QDomElement section = AddXmlElement(document, general, QStringLiteral("測定区間"));
    // Stored as negative depths; the sheet counts downwards.
    AddXmlTextElement(document, section, QStringLiteral("測定区間_上端深度"),
                      w.SectionTop == MissingValue ? QString() : Number(0.0 - w.SectionTop));
    AddXmlTextElement(document, section, QStringLiteral("測定区間_下端深度"),
                      w.SectionBottom == MissingValue ? QString() : Number(0.0 - w.SectionBottom));
    if (w.InnerDiameter != MissingValue)
        AddXmlTextElement(document, general, QStringLiteral("観測井の内径"),
                          XmlSheetText::Decimals(w.InnerDiameter, MissingValue, 0));
    AddXmlTextElement(document, general, QStringLiteral("水位測定器の種類"), w.GaugeType);
    if (!w.TargetLayer.isEmpty())
        AddXmlTextElement(document, general, QStringLiteral("測定対象土層"), w.TargetLayer);
    if (!w.SealMethod.isEmpty())
        AddXmlTextElement(document, general, QStringLiteral("遮水方法"), w.SealMethod);

    XmlBulk readings;
    // The place is taken before the graph is added, which puts the measurements ahead of it in the
    // sheet although they are produced later.
    readings.Place(document, test);
    XmlBulk points;
    // Kept for the whole composition, because the readings' pass takes the plotted range from its
    // time axis.
    const XmlGraphSettings graph = GraphSettings(index);
    WriteGraph(document, test, graph, points);
    if (!w.Comment.isEmpty())
        AddXmlTextElement(document, root, QStringLiteral("コメント"), w.Comment);

    // One pass over the readings writes the measurements straight into the
    // file and keeps the graph's points aside for their place further on.
    const qsizetype count = Gauge(index)->PointCount;
    // Sizes are estimates per reading: 1000 readings give 150000 here and 32000 for the points.
    readings.sizeHint = count * 150;
    points.Reserve(count * 32);
    // Captures locals of this function by reference, so it may run only while `finish` is being
    // called.
    readings.fill = [&readings, &points, &graph, index, &progress] {
        const WaterGaugeRecord& gauge = *Gauge(index);
        const double start = CurXmlHeader.TestStart;
        // One day is added and the comparison is strict, so the whole last day counts: for an end
        // of 45000, a reading at 45000.75 is in and one at 45001 is out. The plotted range below
        // works the same way.
        const double end = CurXmlHeader.TestEnd + 1;
        const double from = graph.Axes[1].Min;
        const double to = graph.Axes[1].Max + 1;
        const int32_t count = gauge.PointCount;
        char date[16];
        char time[8];
        // A piece the file refused ends the pass: the file is given up.
        for (int32_t i = 0; i < count && !readings.Failed(); ++i) {
            const ObservationPoint& p = gauge.Points[size_t(i)];
            // Tested apart from `plotted`, because the axis need not match the test period: a
            // reading may go to the table, the graph, both or neither. Without a start date
            // nothing is measured, though points may still be plotted.
            const bool measured = start != NoDate && p.date >= start && p.date < end;
            const bool plotted = p.date >= from && p.date < to;
            if ((measured || plotted) && IsWaterReadingWritable(index, i)) {
                const double level = CorrectedLevel(gauge, p.value);
                const int dateLength = XmlSheetText::DateChars(p.date, date);
                // Formatted once for table and graph, so both show the same figure. With an
                // elevation of 25.30 and a corrected level of 3.20, two decimals give 22.10.
                const QString ground = Number(CurXmlHeader.Elevation - level);
                if (measured) {
                    readings.Open(QStringLiteral("測定"));
                    readings.LeafAscii(QStringLiteral("年月日"), date, dateLength);
                    readings.LeafAscii(QStringLiteral("時刻"), time, XmlSheetText::TimeChars(p.date, time));
                    // The sheet carries the opposite sign, so 3.20 is written as -3.20, and the
                    // reader turns it back. Subtracting from 0.0 rather than negating keeps a
                    // level of zero from becoming minus zero.
                    readings.Leaf(QStringLiteral("水位"), Number(0.0 - level));
                    readings.Leaf(QStringLiteral("地下水位"), ground);
                    readings.Leaf(QStringLiteral("備考"), p.remark);
                    readings.Close(QStringLiteral("測定"));
                    readings.Spill();
                }
                // The point carries the date without the time, so readings of one day share their
                // X value.
                if (plotted)
                    points.Leaf(QStringLiteral("XY値"), QString::fromLatin1(date, dateLength) + QLatin1Char(',') + ground);
            }
            // Skipped readings count too: number 50 of 200 reports 25. The division is done in
            // double, as whole numbers would give 0 throughout, and the loop itself stays below
            // 100.
            Report(progress, int(double(i) / count * 100));
        }
    };
    // The measurements come before the points in the list, because their pass is what fills the
    // points.
    auto made = finish(document, std::vector<XmlBulk*>{&readings, &points});
    Report(progress, 100);
    return made;
}

} // namespace

QByteArray ComposeWaterXmlSheet(const std::function<void(int)>& progress)
{
    // An empty array tells the caller that the gauge is not in the list or could not be loaded.
    if (!WaterLoaded())
        return {};
    return ComposeWater(progress, [](QDomDocument& document, const std::vector<XmlBulk*>& bulks) {
        return XMLStandardModule::FinishXmlFile(document, XMLStandardModule::SheetDtdFile(KindWater), bulks);
    });
}

XMLStandardModule::XmlSaveResult WriteWaterXmlSheet(const QString& path, const std::function<void(int)>& progress)
{
    // Tested before SaveXmlSheet() is called, so a gauge that cannot be loaded never gets as far
    // as the file.
    if (!WaterLoaded())
        return {false, QStringLiteral("孔内水位データを読み込めません。")};
    // The readings go to the file in pieces as they are made: the sheet is never held whole.
    return XMLStandardModule::SaveXmlSheet(path, KindWater, [&progress](QIODevice& out) {
        // ComposeWater() returns whatever `finish` returns, so the outcome of WriteXmlFile()
        // passes straight through to SaveXmlSheet().
        return ComposeWater(progress, [&out](QDomDocument& document, const std::vector<XmlBulk*>& bulks) {
            return XMLStandardModule::WriteXmlFile(out, document, XMLStandardModule::SheetDtdFile(KindWater), bulks);
        });
    });
}

} // namespace XMLWaterModule
