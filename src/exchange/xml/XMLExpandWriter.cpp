#include "exchange/xml/XMLSeriesModules.h"

#include "common/MathModule.h"
#include "exchange/xml/XmlGraphBase.h"
#include "exchange/xml/XmlSheetChecks.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/XmlSheetSettings.h"
#include "instruments/timeseries/charts/CFigExpand.h"

#include <cmath>

namespace XMLExpandModule {

using XMLStandardModule::AddXmlElement;
using XMLStandardModule::AddXmlTextElement;
using XMLStandardModule::CurXmlExpand;
using XMLStandardModule::CurXmlHeader;

namespace {

const ExpandGaugeRecord* Gauge(int32_t index)
{
    return index >= 0 && size_t(index) < ExpandGauges.size() ? &ExpandGauges[size_t(index)] : nullptr;
}

void Report(const std::function<void(int)>& progress, int rate)
{
    if (progress)
        progress(rate);
}

XmlGraphSettings GraphSettings(const ExpandGaugeRecord& gauge)
{
    XmlGraphSettings g;
    g.GraphNo = 2;
    g.Title = QStringLiteral("変化量経時変化図");
    g.Orientation = 1;
    g.OffsetX = 60;
    g.OffsetY = 23.5;
    g.SizeX = 300;
    g.SizeY = 200;
    g.FrameLineType = 1;
    g.FrameLineWidth = 0.13;
    g.AxisCount = 2;
    XmlAxisSettings& dates = g.Axes[1] = XMLStandardModule::StandardAxis(1, QStringLiteral("測定月日"), 7, 100);
    dates.IsDateAxis = 1;
    const XMLStandardModule::XmlScale period = XMLStandardModule::DateAxisScale(CurXmlHeader.TestStart, CurXmlHeader.TestEnd);
    dates.Min = period.Min;
    dates.Max = period.Max;
    dates.Interval = period.Pitch;
    dates.CrossAxisNo = 2;
    dates.CrossAt = dates.Min;
    dates.TickType = 2;
    dates.MinorTickType = 2;
    dates.LabelOffset = 2;

    // The chart's own automatic scale over the gauge's readings.
    CFigExpand figure;
    figure.SetData(0, gauge.Header.Name);
    figure.DrawStyle = 1;
    figure.GetLayoutFromGraph();
    XmlAxisSettings& values = g.Axes[2] = XMLStandardModule::StandardAxis(2, QStringLiteral("変位量(mm)"), 20, 10);
    values.Min = figure.DataYMin;
    values.Max = figure.DataYMax;
    values.Interval = figure.MePitch;
    values.MinorInterval = figure.MeSubPitch;
    values.CrossAxisNo = 1;
    values.CrossAt = values.Min;
    values.TickType = 1;
    values.MinorTickType = 1;
    values.LabelOffset = 3;
    values.Decimals = MathModule::IsWholeNumber(values.Interval) ? 0 : -1;
    return g;
}

} // namespace

bool HasPointValue(int32_t index, int32_t i)
{
    const ExpandGaugeRecord* gauge = Gauge(index);
    if (!gauge || i < 0 || i >= gauge->PointCount || size_t(i) >= gauge->Points.size())
        return false;
    return gauge->Points[size_t(i)].date != NoDate && gauge->Points[size_t(i)].value != MissingValue;
}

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
    if (e.Sketch[1] == 0 && e.Sketch[2] == 0 && e.Sketch[3] == 0)
        return QStringLiteral("試験方法スケッチ情報（最低1個必要です）");
    return {};
}

QString FindCautionCharacters()
{
    using XMLStandardModule::ForbiddenLine;
    const XmlExpandSettings& e = CurXmlExpand;
    return ForbiddenLine(QStringLiteral("対象地盤"), e.TargetGround) + ForbiddenLine(QStringLiteral("盛土材料"), e.FillMaterial) +
           ForbiddenLine(QStringLiteral("杭移動側・設置場所"), e.MovingPilePlace) +
           ForbiddenLine(QStringLiteral("杭移動側・仕様"), e.MovingPileSpec) +
           ForbiddenLine(QStringLiteral("杭記録器・設置場所"), e.RecorderPilePlace) +
           ForbiddenLine(QStringLiteral("杭記録器・仕様"), e.RecorderPileSpec) +
           ForbiddenLine(QStringLiteral("測定地点No"), e.PointNo) + ForbiddenLine(QStringLiteral("特記事項"), e.Comment);
}

QByteArray ComposeExpandXmlSheet(const std::function<void(int)>& progress)
{
    const int32_t index = CurXmlExpand.Index;
    if (!Gauge(index) || !ExpandModule::EnsureExpandLoaded(index))
        return {};
    const ExpandGaugeRecord& gauge = *Gauge(index);
    const XmlExpandSettings& e = CurXmlExpand;
    auto date = [](double d) { return XmlSheetText::Date(d); };
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("伸縮計を用いた地表面移動量測定データシート情報"));
    document.appendChild(root);
    XMLStandardModule::WriteXmlTitleAndLocation(document, root, CurXmlHeader);
    QDomElement test = AddXmlElement(document, root, QStringLiteral("試験情報"));
    QDomElement content = AddXmlElement(document, test, QStringLiteral("測定内容"));
    if (!e.TargetGround.isEmpty())
        AddXmlTextElement(document, content, QStringLiteral("対象地盤"), e.TargetGround);
    if (!e.FillMaterial.isEmpty())
        AddXmlTextElement(document, content, QStringLiteral("盛土材料"), e.FillMaterial);
    if (e.MaxGrainSize != MissingValue)
        AddXmlTextElement(document, content, QStringLiteral("最大粒径"), XmlSheetText::Decimals(e.MaxGrainSize, MissingValue, 0));
    if (e.MovingPileDate != NoDate)
        AddXmlTextElement(document, content, QStringLiteral("杭_移動側_設置年月日"), date(e.MovingPileDate));
    AddXmlTextElement(document, content, QStringLiteral("杭_移動側_の設置場所"), e.MovingPilePlace);
    if (!e.MovingPileSpec.isEmpty())
        AddXmlTextElement(document, content, QStringLiteral("杭_移動側_の仕様"), e.MovingPileSpec);
    if (e.RecorderPileDate != NoDate)
        AddXmlTextElement(document, content, QStringLiteral("杭_記録器_設置年月日"), date(e.RecorderPileDate));
    AddXmlTextElement(document, content, QStringLiteral("杭_記録器_の設置場所"), e.RecorderPilePlace);
    AddXmlTextElement(document, content, QStringLiteral("杭_記録器_の仕様"), e.RecorderPileSpec);
    for (int k = 1; k <= 3; ++k)
        if (e.Sketch[size_t(k)] != 0)
            AddXmlTextElement(document, test, QStringLiteral("試験方法スケッチ"),
                              QStringLiteral("SH") + XmlSheetText::TwoDigits(k) + QStringLiteral(".TIF"));
    QDomElement results = AddXmlElement(document, test, QStringLiteral("測定結果"));
    if (!e.PointNo.isEmpty())
        AddXmlTextElement(document, results, QStringLiteral("測定地点No"), e.PointNo);
    AddXmlTextElement(document, results, QStringLiteral("測定開始日"), date(e.MeasureStart));
    XMLStandardModule::XmlBulk readings;
    readings.Place(document, results);
    const int32_t count = gauge.PointCount;
    const double start = CurXmlHeader.TestStart;
    const double end = CurXmlHeader.TestEnd + 1;
    for (int32_t i = 0; i < count; ++i) {
        const ObservationPoint& p = gauge.Points[size_t(i)];
        if (HasPointValue(index, i) && start != NoDate && p.date >= start && p.date < end) {
            readings.Open(QStringLiteral("測定"));
            readings.Leaf(QStringLiteral("測定日"), date(p.date));
            readings.Leaf(QStringLiteral("変位量"), XmlSheetText::Decimals(p.value, MissingValue, 1));
            readings.Close(QStringLiteral("測定"));
        }
        Report(progress, int(double(i) / count * 50));
    }

    const XmlGraphSettings settings = GraphSettings(gauge);
    QDomElement graph = AddXmlElement(document, test, QStringLiteral("グラフ"));
    XMLStandardModule::WriteXmlGraphBase(document, graph, 1, settings, CurXmlHeader.Decimals);
    QDomElement series = AddXmlElement(document, graph, QStringLiteral("データ系列"));
    XMLStandardModule::WriteSeriesHead(document, series, QStringLiteral("測定月日"), QStringLiteral("変位量"),
                                       QStringLiteral("変位量"));
    XMLStandardModule::XmlBulk points;
    points.Place(document, series);
    const double from = settings.Axes[1].Min;
    const double to = settings.Axes[1].Max + 1;
    for (int32_t i = 0; i < count; ++i) {
        const ObservationPoint& p = gauge.Points[size_t(i)];
        if (HasPointValue(index, i) && p.date >= from && p.date < to)
            points.Leaf(QStringLiteral("XY値"),
                        date(p.date) + QLatin1Char(',') + XmlSheetText::Decimals(p.value, MissingValue, 1));
        Report(progress, int(double(i) / count * 50) + 50);
    }
    XMLStandardModule::WriteSeriesTail(document, series);
    XMLStandardModule::WriteXmlGraphBase(document, graph, 2, settings, CurXmlHeader.Decimals);
    if (!e.Comment.isEmpty())
        AddXmlTextElement(document, root, QStringLiteral("コメント"), e.Comment);
    Report(progress, 100);
    return XMLStandardModule::FinishXmlFile(document, XMLStandardModule::SheetDtdFile(KindExpand), {&readings, &points});
}

XMLStandardModule::XmlSaveResult WriteExpandXmlSheet(const QString& path, const std::function<void(int)>& progress)
{
    const QByteArray bytes = ComposeExpandXmlSheet(progress);
    if (bytes.isEmpty())
        return {false, QStringLiteral("地盤伸縮計データを読み込めません。")};
    return XMLStandardModule::SaveXmlSheet(path, KindExpand, bytes);
}

} // namespace XMLExpandModule
