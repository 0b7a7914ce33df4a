/*
 * Turns the settings of one graph into XML elements and works out the axis scales that go into
 * those settings. The scale functions give a minimum, a maximum and a pitch; the axis and frame
 * builders put them into an XmlGraphSettings; WriteXmlGraphBase writes that out. GroundSheet calls
 * the writer twice for a graph, mode 1 for the base information and mode 2 for the axes, so that
 * the data series come in between. Axes are counted from 1, and the labels of an axis are derived
 * from its minimum, maximum and interval while it is written.
 */
#include "exchange/xml/XmlGraphBase.h"

#include "common/LocaleNumber.h"
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"

#include <cmath>

namespace XMLStandardModule {

namespace {

QString Fixed(double value, int decimals)
{
    return LocaleNumber::FormatFixed(value, decimals);
}

// The time of day is floored away and the year cut to two digits, so 5 March 2024 reads 24/03/05.
// A day number that ToParts cannot turn into a date gives an empty text.
QString ShortDate(double date)
{
    const auto parts = OleDate::ToParts(std::floor(date));
    if (!parts)
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(parts->year % 100, 2, 10, QLatin1Char('0'))
        .arg(parts->month, 2, 10, QLatin1Char('0'))
        .arg(parts->day, 2, 10, QLatin1Char('0'));
}

// `graph` is passed by value, but a QDomElement is a handle to a shared node, so the elements
// still land in the caller's document.
void WriteBase(QDomDocument& d, QDomElement graph, const XmlGraphSettings& g)
{
    using XmlSheetText::Signed;
    QDomElement base = AddXmlElement(d, graph, QStringLiteral("グラフ基本情報"));
    AddXmlTextElement(d, base, QStringLiteral("グラフ番号"), Signed(g.GraphNo));
    AddXmlTextElement(d, base, QStringLiteral("繰返し番号"), Signed(g.RepeatNo));
    AddXmlTextElement(d, base, QStringLiteral("グラフタイトル"), g.Title);
    AddXmlTextElement(d, base, QStringLiteral("グラフの向き"), Signed(g.Orientation));
    QDomElement place = AddXmlElement(d, graph, QStringLiteral("グラフの位置"));
    AddXmlTextElement(d, place, QStringLiteral("横方向オフセット"), Signed(g.OffsetX));
    AddXmlTextElement(d, place, QStringLiteral("縦方向オフセット"), Signed(g.OffsetY));
    AddXmlTextElement(d, place, QStringLiteral("横方向長さ"), Signed(g.SizeX));
    AddXmlTextElement(d, place, QStringLiteral("縦方向長さ"), Signed(g.SizeY));
    QDomElement frame = AddXmlElement(d, graph, QStringLiteral("外枠線の書式"));
    AddXmlTextElement(d, frame, QStringLiteral("外枠線の書式_線種"), XmlSheetText::TwoDigits(g.FrameLineType));
    AddXmlTextElement(d, frame, QStringLiteral("外枠線の書式_線の太さ"), Fixed(g.FrameLineWidth, 2));
}

// `decimals` is already settled here: WriteXmlGraphBase has replaced an axis's -1 by the header's
// decimals.
void WriteAxis(QDomDocument& d, QDomElement graph, const XmlAxisSettings& a, int decimals)
{
    using XmlSheetText::Signed;
    using XmlSheetText::TwoDigits;
    const bool dates = a.IsDateAxis == 1;
    // For points on the axis (minimum, maximum, crossing), which are written as dates on a date
    // axis.
    auto value = [&](double v) {
        return dates ? XmlSheetText::Date(v) : XmlSheetText::Decimals(v, MissingValue, decimals);
    };
    QDomElement axis = AddXmlElement(d, graph, QStringLiteral("軸"));
    AddXmlTextElement(d, axis, QStringLiteral("軸番号"), Signed(a.AxisNo));
    AddXmlTextElement(d, axis, QStringLiteral("軸の位置"), TwoDigits(a.Position));
    AddXmlTextElement(d, axis, QStringLiteral("軸オフセット"), Signed(a.Offset));
    QDomElement line = AddXmlElement(d, axis, QStringLiteral("軸の書式"));
    AddXmlTextElement(d, line, QStringLiteral("軸_線種"), TwoDigits(a.LineType));
    AddXmlTextElement(d, line, QStringLiteral("軸_線の太さ"), Fixed(a.LineWidth, 2));
    QDomElement title = AddXmlElement(d, axis, QStringLiteral("軸タイトル"));
    AddXmlTextElement(d, title, QStringLiteral("タイトル名"), a.TitleText);
    AddXmlTextElement(d, title, QStringLiteral("直交方向オフセット"), Signed(a.TitleOffsetNormal));
    AddXmlTextElement(d, title, QStringLiteral("水平方向オフセット"), Signed(a.TitleOffsetAlong));
    QDomElement titleFormat = AddXmlElement(d, title, QStringLiteral("軸タイトル_書式"));
    AddXmlTextElement(d, titleFormat, QStringLiteral("軸タイトル_文字サイズ"), Fixed(a.TitleSize, 1));

    QDomElement scale = AddXmlElement(d, axis, QStringLiteral("目盛"));
    AddXmlTextElement(d, scale, QStringLiteral("最小値"), value(a.Min));
    AddXmlTextElement(d, scale, QStringLiteral("最大値"), value(a.Max));
    // The interval is a length and not a point, so a date axis writes it as a number of days.
    AddXmlTextElement(d, scale, QStringLiteral("目盛間隔"),
                      dates ? Signed(a.Interval) : XmlSheetText::Decimals(a.Interval, MissingValue, decimals));
    // The default minor interval of 0 leaves the element out instead of writing a zero step.
    if (a.MinorInterval > 0)
        AddXmlTextElement(d, scale, QStringLiteral("補助目盛間隔"),
                          XmlSheetText::Decimals(a.MinorInterval, MissingValue, decimals));
    AddXmlTextElement(d, scale, QStringLiteral("交差する軸番号"), Signed(a.CrossAxisNo));
    AddXmlTextElement(d, scale, QStringLiteral("軸交点"), value(a.CrossAt));
    AddXmlTextElement(d, scale, QStringLiteral("軸反転"), TwoDigits(a.Reversed));

    QDomElement ticks = AddXmlElement(d, axis, QStringLiteral("目盛書式"));
    AddXmlTextElement(d, ticks, QStringLiteral("目盛_種類"), TwoDigits(a.TickType));
    AddXmlTextElement(d, ticks, QStringLiteral("目盛_長さ"), XmlSheetText::Plain(a.TickLength));
    if (a.Interval > 0) {
        QDomElement minor = AddXmlElement(d, axis, QStringLiteral("補助目盛書式"));
        AddXmlTextElement(d, minor, QStringLiteral("補助目盛_種類"), TwoDigits(a.MinorTickType));
        AddXmlTextElement(d, minor, QStringLiteral("補助目盛_長さ"), XmlSheetText::Plain(a.MinorTickLength));
    }
    QDomElement grid = AddXmlElement(d, axis, QStringLiteral("目盛グリッド"));
    AddXmlTextElement(d, grid, QStringLiteral("目盛グリッド_線種"), TwoDigits(a.GridLineType));
    AddXmlTextElement(d, grid, QStringLiteral("目盛グリッド_線の太さ"), Fixed(a.GridLineWidth, 2));

    QDomElement labels = AddXmlElement(d, axis, QStringLiteral("目盛ラベル"));
    AddXmlTextElement(d, labels, QStringLiteral("オフセット"), Signed(a.LabelOffset));
    AddXmlTextElement(d, labels, QStringLiteral("表示"), TwoDigits(a.LabelDisplay));
    for (const QString& label : AxisLabels(a, decimals))
        AddXmlTextElement(d, labels, QStringLiteral("ラベル指定"), label);
}

} // namespace

// `number` serves both as the item number and as the data number. The points go in after this call
// and before WriteSeriesTail.
void WriteSeriesHead(QDomDocument& d, QDomElement series, const QString& xName, const QString& yName,
                     const QString& dataName, int number)
{
    AddXmlTextElement(d, series, QStringLiteral("データ項目番号"), QString::number(number));
    AddXmlTextElement(d, series, QStringLiteral("X項目名"), xName);
    AddXmlTextElement(d, series, QStringLiteral("Y項目名"), yName);
    AddXmlTextElement(d, series, QStringLiteral("データ番号"), QString::number(number));
    AddXmlTextElement(d, series, QStringLiteral("データ名"), dataName);
}

// The axis numbers 1 and 2 are fixed here and agree with GroundGraphFrame, where axis 1 carries
// the dates and axis 2 the values; renumbering the axes there means changing this too.
void WriteSeriesTail(QDomDocument& d, QDomElement series)
{
    QDomElement point = AddXmlElement(d, series, QStringLiteral("データ系列_点の書式"));
    AddXmlTextElement(d, point, QStringLiteral("データ系列_点_スタイル"), QStringLiteral("00"));
    QDomElement line = AddXmlElement(d, series, QStringLiteral("データ系列_線の書式"));
    AddXmlTextElement(d, line, QStringLiteral("データ系列_線_線種"), QStringLiteral("01"));
    AddXmlTextElement(d, series, QStringLiteral("使用するX軸番号"), QStringLiteral("1"));
    AddXmlTextElement(d, series, QStringLiteral("使用するY軸番号"), QStringLiteral("2"));
}

// Minimum, maximum and interval stay 0 until the caller sets them; written like that, the axis
// would carry a single label.
XmlAxisSettings StandardAxis(int no, const QString& title, double normalOffset, double alongOffset)
{
    XmlAxisSettings a;
    a.AxisNo = no;
    a.Position = no;
    a.LineType = 1;
    a.LineWidth = 0.13;
    a.TitleText = title;
    a.TitleSize = 5;
    a.TitleOffsetNormal = normalOffset;
    a.TitleOffsetAlong = alongOffset;
    a.TickLength = 2;
    a.MinorTickLength = 1;
    a.GridLineType = 1;
    a.GridLineWidth = 0.13;
    a.LabelDisplay = 1;
    // Resolved only when the axis is written, so the header's decimals may still change after this
    // call.
    a.Decimals = -1;
    return a;
}

XmlScale CumulativeScale(double lo, double hi)
{
    const double range = hi - lo;
    // The exponent of the power of ten at or below the range: a range of 30 gives 1. A zero,
    // negative or non-finite range has no usable logarithm and takes 1 too, which together with q
    // = 0 ends in a pitch of 5.
    const int e = range > 0 && std::isfinite(range) ? int(std::floor(std::log10(range))) : 1;
    const double unit = std::pow(10.0, e);
    const double q = range > 0 && std::isfinite(range) ? range / unit / 2 : 0;
    // q is half the range counted in that power of ten. For 0 to 80 the unit is 10 and q is 4,
    // which gives a pitch of 20 and an axis from 0 to 100.
    const double pitch = q >= 5 ? 5 * unit : q >= 2 ? 2 * unit : q >= 1 ? unit : 0.5 * unit;
    // A whole pitch is added after rounding down, so a largest value that is itself a multiple
    // still lies below the end: with a pitch of 10, 30 gives 40.
    return {std::floor(lo / pitch) * pitch, std::floor(hi / pitch) * pitch + pitch, pitch};
}

// The step is added after rounding down, so a depth on a multiple still gets room below it: 15
// gives 3 × 5 + 5 = 20.
double DepthAxisMaximum(double deepest)
{
    const double k = deepest > 18 ? 10 : 5;
    return std::floor(deepest / k) * k + k;
}

XmlScale DateAxisScale(double start, double end)
{
    // The days are floored before the division, so a time of day does not disturb the test for a
    // whole pitch. 100 days give 20 and keep the end; 3 days give 0.6, which becomes 1 with the
    // end 5 days after the start. Less than one day gives a pitch of 0, for which AxisLabels stops
    // after one label.
    XmlScale scale{start, end, std::floor(end - start) / 5};
    if (scale.Pitch != std::floor(scale.Pitch)) {
        scale.Pitch = std::floor(scale.Pitch) + 1;
        scale.Max = start + 5 * scale.Pitch;
    }
    return scale;
}

XmlAxisSettings PeriodAxis(int no, const QString& title, double normalOffset, double alongOffset, double testStart,
                           double testEnd, double labelOffset)
{
    XmlAxisSettings dates = StandardAxis(no, title, normalOffset, alongOffset);
    dates.IsDateAxis = 1;
    const XmlScale period = DateAxisScale(testStart, testEnd);
    dates.Min = period.Min;
    dates.Max = period.Max;
    dates.Interval = period.Pitch;
    // The graph needs a value axis numbered 2 for this crossing to refer to; GroundGraphFrame
    // supplies it.
    dates.CrossAxisNo = 2;
    dates.CrossAt = dates.Min;
    dates.TickType = 2;
    dates.MinorTickType = 2;
    dates.LabelOffset = labelOffset;
    return dates;
}

XmlGraphSettings GroundGraphFrame(int graphNo, const QString& title, double testStart, double testEnd,
                                  const QString& valueTitle, const XmlScale& scale, double minorPitch)
{
    XmlGraphSettings g;
    g.GraphNo = graphNo;
    g.Title = title;
    g.Orientation = 1;
    g.OffsetX = 60;
    g.OffsetY = 23.5;
    g.SizeX = 300;
    g.SizeY = 200;
    g.FrameLineType = 1;
    g.FrameLineWidth = 0.13;
    g.AxisCount = 2;
    g.Axes[1] = PeriodAxis(1, QStringLiteral("測定月日"), 7, 100, testStart, testEnd, 2);
    // The assignment yields a reference to the slot in `g`, so the lines below change the stored
    // axis and not a copy.
    XmlAxisSettings& values = g.Axes[2] = StandardAxis(2, valueTitle, 20, 10);
    values.Min = scale.Min;
    values.Max = scale.Max;
    values.Interval = scale.Pitch;
    values.MinorInterval = minorPitch;
    values.CrossAxisNo = 1;
    values.CrossAt = values.Min;
    values.TickType = 1;
    values.MinorTickType = 1;
    values.LabelOffset = 3;
    // A pitch of 5 gives labels without decimals; a pitch of 0.5 leaves -1, so the header's
    // decimals apply.
    values.Decimals = MathModule::IsWholeNumber(values.Interval) ? 0 : -1;
    return g;
}

QStringList AxisLabels(const XmlAxisSettings& axis, int decimals)
{
    QStringList labels;
    // A NaN makes the comparison with the maximum false, so without this test the loop would run
    // on to MaxAxisLabels.
    if (!std::isfinite(axis.Min) || !std::isfinite(axis.Max) || !std::isfinite(axis.Interval))
        return labels;
    // Each label is min + k × interval, so a zero or negative interval or a
    // range of too many steps can never keep the loop going.
    for (int k = 0; k < MaxAxisLabels; ++k) {
        // Multiplying instead of adding up keeps the rounding error from growing with each label.
        const double v = axis.Min + k * axis.Interval;
        // The margin of a billionth of an interval saves the last label: 3 × 0.1 comes out
        // slightly above 0.3 in binary and would otherwise be dropped.
        if (v > axis.Max + std::abs(axis.Interval) * 1e-9)
            break;
        labels << (axis.IsDateAxis == 1 ? ShortDate(v) : XmlSheetText::Decimals(v, MissingValue, decimals));
        // Tested after the label is added, so a zero interval still shows the minimum.
        if (axis.Interval <= 0)
            break;
    }
    return labels;
}

void WriteXmlGraphBase(QDomDocument& document, QDomElement graph, int mode, const XmlGraphSettings& settings,
                       int headerDecimals)
{
    if (mode == 1) {
        WriteBase(document, graph, settings);
    } else if (mode == 2) {
        // Axes has ten slots with slot 0 unused, so the count is held to 9 to stay inside the
        // array: 12 would write axes 1 to 9.
        const int count = std::clamp(settings.AxisCount, 0, 9);
        for (int n = 1; n <= count; ++n) {
            const XmlAxisSettings& axis = settings.Axes[size_t(n)];
            WriteAxis(document, graph, axis, axis.Decimals == -1 ? headerDecimals : axis.Decimals);
        }
    }
}

} // namespace XMLStandardModule
