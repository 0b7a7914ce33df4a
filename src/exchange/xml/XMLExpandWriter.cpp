/*
 * Checks the settings of a ground extensometer and builds its data sheet, as bytes or as a file.
 * ComposeExpand does the building for both: settings first, then the readings of the test period,
 * then one graph of displacement over time. It works on the gauge named by CurXmlExpand.Index, and
 * both entry points call ExpandLoaded first because the gauge is used without a further check. The
 * two check functions only read the settings, so the caller has to run them before saving.
 */
#include "exchange/xml/XMLSeriesModules.h"

#include "exchange/xml/XmlGroundSheet.h"
#include "exchange/xml/XmlSheetChecks.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/XmlSheetSettings.h"
#include "instruments/timeseries/charts/CFigExpand.h"

namespace XMLExpandModule {

using XMLStandardModule::CurXmlExpand;
using XMLStandardModule::CurXmlHeader;

namespace {

// Returns null for an index outside the list. The pointer leads into the global ExpandGauges and
// owns nothing, so it is good only while that list stays as it is.
const ExpandGaugeRecord* Gauge(int32_t index)
{
    return index >= 0 && size_t(index) < ExpandGauges.size() ? &ExpandGauges[size_t(index)] : nullptr;
}

void Report(const std::function<void(int)>& progress, int rate)
{
    if (progress)
        progress(rate);
}

// The chart's own automatic scale over the gauge's readings.
XmlGraphSettings GraphSettings(const ExpandGaugeRecord& gauge)
{
    // The figure serves only as a calculator here. The data and the draw style must be set before
    // GetLayoutFromGraph, and the limits and pitches are read after it, so the sheet's graph uses
    // the same scale as the chart.
    CFigExpand figure;
    figure.SetData(0, gauge.Header.Name);
    figure.DrawStyle = 1;
    figure.GetLayoutFromGraph();
    return XMLStandardModule::GroundGraphFrame(2, QStringLiteral("変化量経時変化図"), CurXmlHeader.TestStart,
                                               CurXmlHeader.TestEnd, QStringLiteral("変位量(mm)"),
                                               {figure.DataYMin, figure.DataYMax, figure.MePitch}, figure.MeSubPitch);
}

} // namespace

// A reading counts only with both a date and a value; a value of 0 is a real reading. The index is
// checked against the recorded count and against the points stored, because the two may differ.
bool HasPointValue(int32_t index, int32_t i)
{
    const ExpandGaugeRecord* gauge = Gauge(index);
    if (!gauge || i < 0 || i >= gauge->PointCount || size_t(i) >= gauge->Points.size())
        return false;
    return gauge->Points[size_t(i)].date != NoDate && gauge->Points[size_t(i)].value != MissingValue;
}

// Returns the name of the first required item that is missing, or an empty string when all are
// present. Later gaps show up only after the earlier ones are filled.
QString CheckRequiredFields()
{
    const XmlExpandSettings& e = CurXmlExpand;
    if (e.MovingPilePlace.isEmpty())
        return QStringLiteral("杭・移動側の設置場所");
    if (e.RecorderPilePlace.isEmpty())
        return QStringLiteral("杭・記録器の設置場所");
    if (e.RecorderPileSpec.isEmpty())
        return QStringLiteral("杭・記録器の仕様");
    if (e.MeasureStart == NoDate)
        return QStringLiteral("測定開始日");
    // One sketch out of the three slots is enough; slots count from 1 and 0 means none is chosen.
    if (e.Sketch[1] == 0 && e.Sketch[2] == 0 && e.Sketch[3] == 0)
        return QStringLiteral("試験方法スケッチ情報（最低1個必要です）");
    return {};
}

QString FindCautionCharacters()
{
    using XMLStandardModule::ForbiddenLine;
    const XmlExpandSettings& e = CurXmlExpand;
    // Joins the results for all eight texts, so one message can name several items, unlike the
    // required-field check, which stops at the first.
    return ForbiddenLine(QStringLiteral("対象地盤"), e.TargetGround) + ForbiddenLine(QStringLiteral("盛土材料"), e.FillMaterial) +
           ForbiddenLine(QStringLiteral("杭移動側・設置場所"), e.MovingPilePlace) +
           ForbiddenLine(QStringLiteral("杭移動側・仕様"), e.MovingPileSpec) +
           ForbiddenLine(QStringLiteral("杭記録器・設置場所"), e.RecorderPilePlace) +
           ForbiddenLine(QStringLiteral("杭記録器・仕様"), e.RecorderPileSpec) +
           ForbiddenLine(QStringLiteral("測定地点No"), e.PointNo) + ForbiddenLine(QStringLiteral("特記事項"), e.Comment);
}

namespace {

// Gauge tests the index first, so EnsureExpandLoaded is called only with an index inside the list.
bool ExpandLoaded()
{
    return Gauge(CurXmlExpand.Index) && ExpandModule::EnsureExpandLoaded(CurXmlExpand.Index);
}

// Builds the sheet of the loaded gauge and hands it to `finish`, which makes the file.
template <class Finish>
auto ComposeExpand(const std::function<void(int)>& progress, Finish finish)
{
    const int32_t index = CurXmlExpand.Index;
    // Dereferenced without a test, so ExpandLoaded must have returned true before this runs.
    const ExpandGaugeRecord& gauge = *Gauge(index);
    const XmlExpandSettings& e = CurXmlExpand;
    auto date = [](double d) { return XmlSheetText::Date(d); };
    XMLStandardModule::GroundSheet sheet(QStringLiteral("伸縮計を用いた地表面移動量測定データシート情報"));
    const QDomElement content = sheet.content;
    // Optional items are left out when empty. Both places, the recorder's specification and the
    // measurement start are written without a test, because CheckRequiredFields asks for them.
    if (!e.TargetGround.isEmpty())
        sheet.Leaf(content, QStringLiteral("対象地盤"), e.TargetGround);
    if (!e.FillMaterial.isEmpty())
        sheet.Leaf(content, QStringLiteral("盛土材料"), e.FillMaterial);
    if (e.MaxGrainSize != MissingValue)
        sheet.Leaf(content, QStringLiteral("最大粒径"), XmlSheetText::Decimals(e.MaxGrainSize, MissingValue, 0));
    if (e.MovingPileDate != NoDate)
        sheet.Leaf(content, QStringLiteral("杭_移動側_設置年月日"), date(e.MovingPileDate));
    sheet.Leaf(content, QStringLiteral("杭_移動側_の設置場所"), e.MovingPilePlace);
    if (!e.MovingPileSpec.isEmpty())
        sheet.Leaf(content, QStringLiteral("杭_移動側_の仕様"), e.MovingPileSpec);
    if (e.RecorderPileDate != NoDate)
        sheet.Leaf(content, QStringLiteral("杭_記録器_設置年月日"), date(e.RecorderPileDate));
    sheet.Leaf(content, QStringLiteral("杭_記録器_の設置場所"), e.RecorderPilePlace);
    sheet.Leaf(content, QStringLiteral("杭_記録器_の仕様"), e.RecorderPileSpec);
    const QDomElement results = sheet.Results(e.Sketch);
    if (!e.PointNo.isEmpty())
        sheet.Leaf(results, QStringLiteral("測定地点No"), e.PointNo);
    sheet.Leaf(results, QStringLiteral("測定開始日"), date(e.MeasureStart));
    XMLStandardModule::XmlBulk& readings = sheet.Bulk(results);
    const int32_t count = gauge.PointCount;
    const double start = CurXmlHeader.TestStart;
    // The limit is the start of the day after the test end and is itself excluded, so readings
    // from any time on the last day are kept. With an end of 100, one at 100.9 is in and one at
    // 101 is out.
    const double end = CurXmlHeader.TestEnd + 1;
    for (int32_t i = 0; i < count; ++i) {
        const ObservationPoint& p = gauge.Points[size_t(i)];
        if (HasPointValue(index, i) && start != NoDate && p.date >= start && p.date < end) {
            readings.Open(QStringLiteral("測定"));
            readings.Leaf(QStringLiteral("測定日"), date(p.date));
            readings.Leaf(QStringLiteral("変位量"), XmlSheetText::Decimals(p.value, MissingValue, 1));
            readings.Close(QStringLiteral("測定"));
        }
        // The readings fill the first half of the progress: point 100 of 200 reports 25. The count
        // cannot be 0 inside the loop, so the division is defined.
        Report(progress, int(double(i) / count * 50));
    }

    const XmlGraphSettings settings = GraphSettings(gauge);
    sheet.Graph(settings);
    XMLStandardModule::XmlBulk& points = sheet.Series(1, QStringLiteral("変位量"));
    // The graph picks its points by the span of the time axis and not by the test dates. If the
    // axis is wider than the test period, the graph holds readings that the list above does not.
    const double from = settings.Axes[1].Min;
    const double to = settings.Axes[1].Max + 1;
    for (int32_t i = 0; i < count; ++i) {
        const ObservationPoint& p = gauge.Points[size_t(i)];
        if (HasPointValue(index, i) && p.date >= from && p.date < to)
            points.Leaf(QStringLiteral("XY値"),
                        date(p.date) + QLatin1Char(',') + XmlSheetText::Decimals(p.value, MissingValue, 1));
        // The second pass covers the same points again and moves from 50 up to just below 100; the
        // full 100 is reported after the loop.
        Report(progress, int(double(i) / count * 50) + 50);
    }
    Report(progress, 100);
    return finish(sheet, e.Comment);
}

} // namespace

// An empty array means that the gauge could not be loaded; no text is given, unlike in
// WriteExpandXmlSheet.
QByteArray ComposeExpandXmlSheet(const std::function<void(int)>& progress)
{
    if (!ExpandLoaded())
        return {};
    return ComposeExpand(progress, [](XMLStandardModule::GroundSheet& sheet, const QString& comment) {
        return sheet.Finish(comment, KindExpand);
    });
}

XMLStandardModule::XmlSaveResult WriteExpandXmlSheet(const QString& path, const std::function<void(int)>& progress)
{
    // Tested before SaveXmlSheet is called, so a gauge that cannot be loaded does not touch the
    // target path.
    if (!ExpandLoaded())
        return {false, QStringLiteral("地盤伸縮計データを読み込めません。")};
    // The bulks go to the file as they are: the sheet is never copied into one whole.
    return XMLStandardModule::SaveXmlSheet(path, KindExpand, [&progress](QIODevice& out) {
        // The outer callback supplies the device and the inner one writes the sheet to it, so the
        // save result is that of sheet.Write.
        return ComposeExpand(progress, [&out](XMLStandardModule::GroundSheet& sheet, const QString& comment) {
            return sheet.Write(out, comment, KindExpand);
        });
    });
}

} // namespace XMLExpandModule
