/*
 * Builds the data sheet for one side of a pipe strain gauge and returns it as bytes or writes it
 * to a path. Both entry points first fill a DistInputs through FindDistInputs, which loads the
 * gauge, has the change values calculated against the base survey and finds the surveys of the
 * test period. ComposeDist then writes the settings, the readings and two kinds of graph in that
 * order, and a callback turns the finished sheet into the result. The settings come from the
 * globals CurXmlDist and CurXmlHeader, so these must be filled beforehand and left alone while a
 * sheet is made.
 */
#include "exchange/xml/XMLDistModule.h"

#include "common/TypeModule.h"
#include "exchange/xml/XmlGraphBase.h"
#include "exchange/xml/XmlGroundSheet.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/DistXmlSettings.h"
#include "print/PrintModule.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace XMLDistModule {

using XMLStandardModule::CurXmlDist;
using XMLStandardModule::CurXmlHeader;

namespace {

constexpr char16_t CumulativeTitle[] = u"累積変動量 ΣS(μ)";

QString Whole(double value)
{
    return XmlSheetText::Decimals(value, MissingValue, 0);
}

QString TwoDecimals(double value)
{
    return XmlSheetText::Decimals(value, MissingValue, 2);
}

// 設置深度: two decimals, the whole part right-aligned in two places.
QString DepthText(double depth)
{
    return TypeModule::FormatNumberOrBlank(depth, MissingValue, 0, 2, 2);
}

// Cuts month and day out of a ten-character date text by position: characters 5 and 6, then 8 and
// 9, skipping the separators at 4 and 7. A text of another length gives an empty string.
QString MonthDay(double date)
{
    const QString text = XmlSheetText::Date(date);
    return text.size() == 10 ? text.mid(5, 2) + QLatin1Char('/') + text.mid(8, 2) : QString();
}

// The reading lists may be shorter than the survey's row count, so a row outside the list counts
// as a missing value instead of being read.
double At(const std::vector<double>& values, int32_t row)
{
    return row >= 0 && size_t(row) < values.size() ? values[size_t(row)] : MissingValue;
}

// The recorded count is held within 0 and the number of surveys stored, so each index below the
// result is valid in gauge.Surveys. A count of 12 with 10 surveys stored gives 10, a negative one
// gives 0.
int32_t SurveysHeld(const DistGaugeRecord& gauge)
{
    return int32_t(std::clamp<int64_t>(gauge.SurveyCount, 0, int64_t(gauge.Surveys.size())));
}

// Everything one side's sheet is made from.
struct DistInputs {
    // Points into DistModule::DistGauges and owns nothing, so that list must not be resized while
    // the inputs are in use.
    const DistGaugeRecord* gauge = nullptr;
    // 0 or 1 after the clamp in FindDistInputs. It picks the direction text, the reading lists and
    // the column of the calculated values.
    int32_t side = 0;
    // Affects only how the progress range is shared out, not what is written.
    bool twoDirections = false;
    // Indexed by the same survey numbers as gauge->Surveys.
    DistSheet values;
    // The surveys of the test period: indexes first to last, -1 for both when none.
    int32_t first = -1;
    int32_t last = -1;
    // The survey that the changes are taken against; its depths also decide which time graphs can
    // be made.
    int32_t baseIndex = -1;
};

// The print state of a pipe strain sheet for the gauge: its names and
// header texts, the dates of all its surveys and the range of all of them.
void SetDistPrintState(const DistGaugeRecord& gauge)
{
    // This writes to globals of PrintModule, not to the sheet. FindDistInputs calls it right
    // before the calculation hook, which is passed only the base index and the sheet to fill, not
    // the gauge.
    PrintModule::PrintItemName = gauge.Header.Name;
    PrintHeader& h = PrintModule::SheetPrintHeader;
    h.GenbaName = OpenGenba.Name;
    h.KeikiName = PrintModule::GetPrintItemName(gauge.Header.Name);
    h.Bikou = gauge.Header.Remark;
    h.BlockName = gauge.Header.BlockName;
    h.Sokusen = gauge.Header.LineName;
    h.SetPosition = gauge.Header.InstallPlace;
    h.Hyoukou = gauge.Header.Position.Elevation;
    const int32_t count = SurveysHeld(gauge);
    // The header outlives the call, so dates left from an earlier gauge have to go before the new
    // ones are appended.
    h.Dates.clear();
    for (int32_t i = 0; i < count; ++i)
        h.Dates.push_back(gauge.Surveys[size_t(i)].SurveyDate);
    h.DateCount = count;
    // Without surveys both ends become -1, since the end is 0 - 1. Three surveys give 0 to 2.
    h.StartIndex = count > 0 ? 0 : -1;
    h.EndIndex = count - 1;
}

// The surveys from the first dated on or after the test start to the last
// dated before the day after the test end (dates ascend).
void FindSurveyRange(DistInputs& in)
{
    const double start = CurXmlHeader.TestStart;
    const double end = CurXmlHeader.TestEnd;
    // Without both test dates the range stays at -1, which the callers treat as no surveys.
    if (start == NoDate || end == NoDate)
        return;
    const int32_t count = SurveysHeld(*in.gauge);
    for (int32_t i = 0; i < count; ++i) {
        const double d = in.gauge->Surveys[size_t(i)].SurveyDate;
        // Undated surveys set neither end, but they can still lie between first and last. That is
        // why the users of the range test single dates again.
        if (d == NoDate || d < start)
            continue;
        if (in.first < 0)
            in.first = i;
        // Adding 1 takes in the whole last day, as the time of day is the fraction of the number.
        // With an end of 100, a survey at 100.75 counts and one at 101 does not.
        if (d < end + 1)
            in.last = i;
    }
    // Happens when the first survey after the start already lies past the end: first is then set,
    // say to 5, while last is still -1. Both go back to -1 so that a range is either complete or
    // absent.
    if (in.last < in.first)
        in.first = in.last = -1;
}

// Uses the same limits as FindSurveyRange. It does not check that the test dates are set; its
// callers reach it only with a range found, which requires both.
bool InPeriod(double date)
{
    return date != NoDate && date >= CurXmlHeader.TestStart && date < CurXmlHeader.TestEnd + 1;
}

// Fills the inputs, or returns false with a message in failure, which may be null. The order
// matters: the gauge is loaded before it is read, the base survey is found before the values are
// calculated, and the range comes last.
bool FindDistInputs(int32_t side, DistInputs& in, QString* failure)
{
    auto fail = [failure](const QString& text) {
        if (failure)
            *failure = text;
        return false;
    };
    const int32_t index = CurXmlDist.Index;
    // The index is tested first, so EnsureDistLoaded is called only with an index inside the list.
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size() || !DistModule::EnsureDistLoaded(index))
        return fail(QStringLiteral("パイプ式歪計データを読み込めません。"));
    in.gauge = &DistModule::DistGauges[size_t(index)];
    // A side outside 0 and 1 moves to the nearer one, because it later indexes the two columns of
    // a row without a check.
    in.side = std::clamp(side, 0, 1);
    in.twoDirections = in.gauge->GaugeLayout == 1;
    // The changes are taken against the survey of the base date.
    in.baseIndex = DistModule::FindSurveyAtDate(CurXmlDist.BaseDate, index);
    if (in.baseIndex < 0)
        return fail(QStringLiteral("観測基準日の測定データがありません。"));
    SetDistPrintState(*in.gauge);
    // An unset hook counts as a failed calculation and is not called.
    const bool made = CalcSheetValuesHook && CalcSheetValuesHook(in.baseIndex, in.values);
    // Runs before the result is tested, so it is done after a failed calculation as well.
    PrintModule::ClearPrintDates();
    // Later code reads values.Surveys with the gauge's own survey indexes and no further check, so
    // there must be an entry for each survey held.
    if (!made || in.values.Surveys.size() < size_t(SurveysHeld(*in.gauge)))
        return fail(QStringLiteral("パイプ式歪計の計算表を作成できません。"));
    // An empty range is not a failure: the sheet is then made without measurements and graphs.
    FindSurveyRange(in);
    return true;
}

// The cumulative axis of both sides over the surveys of the test period, and
// the depth axis's end from the deepest last row.
struct DistScales {
    XMLStandardModule::XmlScale cumulative;
    double depthMax = 0;
};

// Scans both columns of each row, whichever side is being written, so the sheets of the two sides
// get the same axis. If one side runs from -120 to 300 and the other from -400 to 50, the limits
// are -400 and 300.
DistScales CumulativeScales(const DistInputs& in)
{
    double deepest = 0;
    // The limits start the wrong way round so that the first value found replaces both. If there
    // is no value they are passed on like this.
    double lo = 1E+20;
    double hi = -1E+20;
    for (int32_t i = in.first; i >= 0 && i <= in.last; ++i) {
        if (!InPeriod(in.gauge->Surveys[size_t(i)].SurveyDate))
            continue;
        const std::vector<DistSheetRow>& rows = in.values.Surveys[size_t(i)];
        if (rows.empty())
            continue;
        // Only the last row is looked at, which relies on the rows running downwards. A missing
        // depth there is left out of the maximum.
        if (rows.back().Depth != MissingValue)
            deepest = std::max(deepest, rows.back().Depth);
        for (const DistSheetRow& row : rows)
            for (double v : row.Cumulative)
                if (v != MissingValue) {
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
    }
    return {XMLStandardModule::CumulativeScale(lo, hi), XMLStandardModule::DepthAxisMaximum(deepest)};
}

// Holds what both graph kinds share; only the title and the height depend on graphNo. It announces
// two axes but does not fill them, so the caller has to set Axes[1] and Axes[2].
XmlGraphSettings DistGraphFrame(int graphNo, int repeatNo)
{
    XmlGraphSettings g;
    g.GraphNo = graphNo;
    g.RepeatNo = repeatNo;
    g.Title = graphNo == 1 ? QStringLiteral("累積変動量と深さの関係図") : QStringLiteral("変動量経時変化図");
    g.Orientation = 1;
    g.OffsetX = 60;
    g.OffsetY = 23.5;
    g.SizeX = 300;
    g.SizeY = graphNo == 1 ? 150 : 50;
    g.FrameLineType = 1;
    g.FrameLineWidth = 0.13;
    g.AxisCount = 2;
    return g;
}

// The axis of cumulative changes, number `no`, crossing the other at its minimum.
XmlAxisSettings CumulativeAxis(int no, const XMLStandardModule::XmlScale& scale, double minor)
{
    XmlAxisSettings a = XMLStandardModule::StandardAxis(no, QString::fromUtf16(CumulativeTitle), 7, 100);
    a.Min = scale.Min;
    a.Max = scale.Max;
    a.Interval = scale.Pitch;
    a.MinorInterval = minor;
    // With two axes the crossing one is simply the other number: 2 for axis 1 and 1 for axis 2.
    a.CrossAxisNo = no == 1 ? 2 : 1;
    a.CrossAt = a.Min;
    a.TickType = no == 1 ? 2 : 1;
    a.MinorTickType = a.TickType;
    a.LabelOffset = 2;
    a.Decimals = 0;
    return a;
}

// Kind 1: cumulative change across, depth downwards from 0 to the depth maximum.
XmlGraphSettings DepthGraph(int repeatNo, const DistScales& scales)
{
    XmlGraphSettings g = DistGraphFrame(1, repeatNo);
    g.Axes[1] = CumulativeAxis(1, scales.cumulative, 0);
    // The reference points into g, so the settings below change the graph that is returned.
    XmlAxisSettings& depth = g.Axes[2] = XMLStandardModule::StandardAxis(2, QStringLiteral("深さ(m)"), 20, 10);
    depth.Min = 0;
    depth.Max = scales.depthMax;
    // Splits the depth into ten steps; a maximum of 20 gives one label every 2 m.
    depth.Interval = scales.depthMax / 10;
    depth.CrossAxisNo = 1;
    // The axis is reversed, so its maximum is at the bottom. Crossing there puts the cumulative
    // axis along the foot of the graph, with depth 0 at the top.
    depth.CrossAt = depth.Max;
    depth.Reversed = 1;
    depth.TickType = 1;
    depth.MinorTickType = 1;
    depth.LabelOffset = 3;
    return g;
}

// Kind 2: the test period across in five whole-day steps, the cumulative change upwards.
XmlGraphSettings TimeGraph(int repeatNo, const DistScales& scales)
{
    XmlGraphSettings g = DistGraphFrame(2, repeatNo);
    g.Axes[1] = XMLStandardModule::PeriodAxis(1, QStringLiteral("測定日"), 20, 10, CurXmlHeader.TestStart,
                                              CurXmlHeader.TestEnd, 3);
    // Five minor steps to each main one, so a pitch of 100 gives minor ticks at every 20. The
    // depth graph passes 0 instead.
    g.Axes[2] = CumulativeAxis(2, scales.cumulative, scales.cumulative.Pitch / 5);
    return g;
}

// The row of survey i at `depth` (within 0.005 m), -1 when none.
int32_t RowAtDepth(const DistInputs& in, int32_t i, double depth)
{
    // Without this test a missing depth would match a row whose depth is missing too, as their
    // difference is 0.
    if (depth == MissingValue)
        return -1;
    const std::vector<DistSheetRow>& rows = in.values.Surveys[size_t(i)];
    const DistSurvey& survey = in.gauge->Surveys[size_t(i)];
    // The row must exist in the calculated rows and in the survey's depths, so the shorter list
    // sets the limit, and RowCount limits it further below. The index returned is therefore valid
    // in both lists.
    const int32_t n = std::min<int32_t>(int32_t(rows.size()), int32_t(std::min<size_t>(survey.Depth.size(), INT16_MAX)));
    for (int32_t r = 0; r < std::min<int32_t>(n, std::max<int32_t>(survey.RowCount, 0)); ++r)
        if (std::fabs(survey.Depth[size_t(r)] - depth) < 0.005)
            return r;
    return -1;
}

// A point of the depth graph needs both coordinates, so a row lacking either one is not drawn.
bool HasCumulative(const DistSheetRow& row, int32_t side)
{
    return row.Depth != MissingValue && row.Cumulative[size_t(side)] != MissingValue;
}

// Builds the sheet of one side and hands it to `finish`, which makes the file.
template <class Finish>
auto ComposeDist(const DistInputs& in, const std::function<void(int)>& progress, Finish finish)
{
    // Expects inputs that FindDistInputs has accepted, since the indexes in them are used
    // unchecked. The return type is whatever finish returns, which lets one body serve both the
    // byte array and the file.
    const DistXml::XmlDistSettings& d = CurXmlDist;
    const int32_t side = in.side;
    const DistGaugeRecord& gauge = *in.gauge;
    // The rate is cut to a whole number, so 62.5 is reported as 62. An empty progress function is
    // allowed.
    auto report = [&progress](double rate) {
        if (progress)
            progress(int(rate));
    };
    // Where a part of the range stands, 0 to 1; the whole when it holds one index.
    auto along = [&in](int32_t i) {
        // For a range of 4 to 8, index 6 gives 0.5. The test also prevents a division by zero when
        // first and last are equal.
        return in.last > in.first ? double(i - in.first) / double(in.last - in.first) : 1.0;
    };
    // Also true when there is no range, as both ends are -1, but then the loops that use it do not
    // run.
    const bool single = in.first == in.last;

    XMLStandardModule::GroundSheet sheet(QStringLiteral("地中ひずみ計を用いた地すべり面測定データシート情報"));
    const QDomElement content = sheet.content;
    sheet.Leaf(content, QStringLiteral("設置年月日"), XmlSheetText::Date(d.InstallDate));
    // A missing height leaves the element out instead of writing it empty; the point number and
    // the measurement start below are treated alike.
    if (d.GroundHeight != MissingValue)
        sheet.Leaf(content, QStringLiteral("地盤高"), TwoDecimals(d.GroundHeight));
    sheet.Leaf(content, QStringLiteral("設置場所"), d.InstallPlace);
    sheet.Leaf(content, QStringLiteral("設置方向"), d.Direction[size_t(side)]);
    sheet.Leaf(content, QStringLiteral("地中ひずみ計の仕様"), d.GaugeSpec);
    sheet.Leaf(content, QStringLiteral("測定用具の仕様"), d.ToolSpec);
    // Sketch slots count from 1. The file name is made from the slot number alone, so it does not
    // depend on which file was chosen.
    for (int k = 1; k <= 2; ++k)
        if (d.Sketch[size_t(k)] != 0)
            sheet.Leaf(sheet.test, QStringLiteral("試験方法スケッチ"), QStringLiteral("SH") + XmlSheetText::TwoDigits(k) + QStringLiteral(".TIF"));
    const QDomElement results = sheet.Add(sheet.test, QStringLiteral("測定結果"));
    if (!d.PointNo.isEmpty())
        sheet.Leaf(results, QStringLiteral("測定地点No"), d.PointNo);
    if (d.MeasureStart != NoDate)
        sheet.Leaf(results, QStringLiteral("測定開始日"), XmlSheetText::Date(d.MeasureStart));

    XMLStandardModule::XmlBulk& surveys = sheet.Bulk(results);
    for (int32_t i = in.first; i >= 0 && i <= in.last; ++i) {
        const DistSurvey& survey = gauge.Surveys[size_t(i)];
        if (InPeriod(survey.SurveyDate)) {
            const std::vector<DistSheetRow>& rows = in.values.Surveys[size_t(i)];
            // Side 0 reads XN and XR, side 1 reads YN and YR. The references avoid copying the
            // lists for each survey.
            const std::vector<double>& n = side == 0 ? survey.XN : survey.YN;
            const std::vector<double>& r = side == 0 ? survey.XR : survey.YR;
            surveys.Open(QStringLiteral("測定"));
            surveys.Leaf(QStringLiteral("測定日"), XmlSheetText::Date(survey.SurveyDate));
            // The number of rows follows the survey's depths, not the calculated rows. Where the
            // other lists are shorter, At and the default row below fill in.
            const int32_t count = std::min<int32_t>(std::max<int32_t>(survey.RowCount, 0), int32_t(survey.Depth.size()));
            for (int32_t j = 0; j < count; ++j) {
                const DistSheetRow row = size_t(j) < rows.size() ? rows[size_t(j)] : DistSheetRow{};
                surveys.Open(QStringLiteral("測定値"));
                surveys.Leaf(QStringLiteral("設置深度"), DepthText(survey.Depth[size_t(j)]));
                surveys.Leaf(QStringLiteral("地中ひずみ計の測定値Nμ"), Whole(At(n, j)));
                surveys.Leaf(QStringLiteral("地中ひずみ計の測定値Rμ"), Whole(At(r, j)));
                surveys.Leaf(QStringLiteral("地中ひずみ計の測定値Iμ"), Whole(row.Strain[size_t(side)]));
                surveys.Leaf(QStringLiteral("初期値"), Whole(row.Initial[size_t(side)]));
                surveys.Leaf(QStringLiteral("各深さでの変動量"), Whole(row.Change[size_t(side)]));
                surveys.Leaf(QStringLiteral("累積変動量"), Whole(row.Cumulative[size_t(side)]));
                surveys.Close(QStringLiteral("測定値"));
            }
            surveys.Close(QStringLiteral("測定"));
            // Called once the survey's element is closed, so a spill does not fall inside an open
            // one.
            surveys.Spill();
        }
        // The readings take the first half of the progress. With two directions each side has its
        // own half: side 0 moves from 0 to 25 here and side 1 from 50 to 75, so side 1 halfway
        // through gives 62.
        report(single ? 50 : in.twoDirections ? along(i) * 25 + side * 50 : along(i) * 50);
    }

    // The default scales are not used: without a range neither graph loop makes a graph.
    const DistScales scales = in.first >= 0 ? CumulativeScales(in) : DistScales{};
    // One graph: base information, the series whose points go into the bulk returned, the axes.
    auto graph = [&sheet](const XmlGraphSettings& settings, const QString& xName, const QString& yName,
                          const QString& dataName) -> XMLStandardModule::XmlBulk& {
        // The calls follow the order of the elements in the file. The bulk is created between the
        // head and the tail of the series, so the points the caller adds later still land there,
        // although the tail and the axes are written by then.
        QDomElement element = sheet.Add(sheet.test, QStringLiteral("グラフ"));
        XMLStandardModule::WriteXmlGraphBase(sheet.document, element, 1, settings, CurXmlHeader.Decimals);
        QDomElement series = sheet.Add(element, QStringLiteral("データ系列"));
        XMLStandardModule::WriteSeriesHead(sheet.document, series, xName, yName, dataName);
        XMLStandardModule::XmlBulk& points = sheet.Bulk(series);
        XMLStandardModule::WriteSeriesTail(sheet.document, series);
        XMLStandardModule::WriteXmlGraphBase(sheet.document, element, 2, settings, CurXmlHeader.Decimals);
        return points;
    };

    // Kind 1: one graph per survey of the range that has a cumulative value.
    int repeat = 0;
    for (int32_t i = in.first; i >= 0 && i <= in.last; ++i) {
        const std::vector<DistSheetRow>& rows = in.values.Surveys[size_t(i)];
        // Skips a survey that would give an empty graph, including one without rows. The repeat
        // number rises only for graphs written, so the numbers have no gaps.
        if (std::none_of(rows.begin(), rows.end(), [side](const DistSheetRow& row) { return HasCumulative(row, side); }))
            continue;
        XMLStandardModule::XmlBulk& points =
            graph(DepthGraph(++repeat, scales), QStringLiteral("累積変動量"), QStringLiteral("深さ"),
                  MonthDay(gauge.Surveys[size_t(i)].SurveyDate));
        for (const DistSheetRow& row : rows)
            if (HasCumulative(row, side))
                points.Leaf(QStringLiteral("XY値"), XmlSheetText::Plain(row.Cumulative[size_t(side)]) + QLatin1Char(',') +
                                                         TwoDecimals(row.Depth));
        report(single ? 80 : in.twoDirections ? side * 50 + along(i) * 15 + 25 : along(i) * 30 + 50);
    }

    // Kind 2: one graph per depth of the base survey that a survey of the range has with a cumulative value.
    repeat = 0;
    // The base survey supplies the list of depths and may itself lie outside the test period. A
    // depth that only other surveys have gets no graph.
    const DistSurvey& base = gauge.Surveys[size_t(in.baseIndex)];
    const int32_t baseRows = std::min<int32_t>(std::max<int32_t>(base.RowCount, 0), int32_t(base.Depth.size()));
    // The test of in.first keeps the loops inside from starting at survey -1.
    for (int32_t b = 0; in.first >= 0 && b < baseRows; ++b) {
        const double depth = base.Depth[size_t(b)];
        // Rows are matched by depth and not by number, because surveys need not have the same
        // rows. An undated survey, an absent depth and a missing value all come back as
        // MissingValue, so one comparison covers them.
        auto valueAt = [&](int32_t i) {
            if (gauge.Surveys[size_t(i)].SurveyDate == NoDate)
                return MissingValue;
            const int32_t row = RowAtDepth(in, i, depth);
            return row < 0 ? MissingValue : in.values.Surveys[size_t(i)][size_t(row)].Cumulative[size_t(side)];
        };
        bool any = false;
        // Looks ahead and stops at the first value found, so that no graph element is created for
        // a depth without points.
        for (int32_t i = in.first; i <= in.last && !any; ++i)
            any = valueAt(i) != MissingValue;
        if (any) {
            XMLStandardModule::XmlBulk& points =
                graph(TimeGraph(++repeat, scales), QStringLiteral("測定日"), QStringLiteral("累積変動量"),
                      QStringLiteral("深さ") + XmlSheetText::Decimals(depth, MissingValue, 2) + QStringLiteral("m"));
            for (int32_t i = in.first; i <= in.last; ++i)
                if (const double v = valueAt(i); v != MissingValue)
                    points.Leaf(QStringLiteral("XY値"), XmlSheetText::Date(gauge.Surveys[size_t(i)].SurveyDate) +
                                                             QLatin1Char(',') + XmlSheetText::Plain(v));
        }
        // The loop body runs only when baseRows is above 0, so the division is defined. With four
        // rows the last one gives 0.75, which is reported as 95 for a single direction.
        const double u = double(b) / double(baseRows);
        report(in.twoDirections ? side * 50 + u * 10 + 40 : u * 20 + 80);
    }
    report(100);
    return finish(sheet, d.Comment);
}

} // namespace

// Returns an empty array when the inputs cannot be prepared; the reason is then in failure, if one
// was passed.
QByteArray ComposeDistXmlSheet(int32_t side, const std::function<void(int)>& progress, QString* failure)
{
    DistInputs inputs;
    if (!FindDistInputs(side, inputs, failure))
        return {};
    return ComposeDist(inputs, progress, [](XMLStandardModule::GroundSheet& sheet, const QString& comment) {
        return sheet.Finish(comment, KindDist);
    });
}

XMLStandardModule::XmlSaveResult WriteDistXmlSheet(const QString& path, int32_t side,
                                                   const std::function<void(int)>& progress)
{
    DistInputs inputs;
    QString failure;
    // Inputs are prepared before SaveXmlSheet is called, so a gauge that cannot be read ends here
    // without the path being used.
    if (!FindDistInputs(side, inputs, &failure))
        return {false, failure};
    // The inputs and the progress function are captured by reference, so the callback must run
    // before this function returns.
    return XMLStandardModule::SaveXmlSheet(path, KindDist, [&inputs, &progress](QIODevice& out) {
        return ComposeDist(inputs, progress, [&out](XMLStandardModule::GroundSheet& sheet, const QString& comment) {
            return sheet.Write(out, comment, KindDist);
        });
    });
}

} // namespace XMLDistModule
