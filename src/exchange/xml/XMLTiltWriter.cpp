/*
 * Checks the tiltmeter's sheet settings and composes its XML sheet, either in memory or straight
 * into a file. The settings come from the shared working copies CurXmlTilt and CurXmlHeader, which
 * must be filled beforehand. Both outputs first find the readings of the test period and have the
 * calculation sheet made through CalcSheetValuesHook; one common routine then writes instrument
 * data, results and the chart's series, and a callback finishes the document. Reading indices
 * serve as row indices of the calculation sheet throughout.
 */
#include "exchange/xml/XMLSeriesModules.h"

#include "common/TypeModule.h"
#include "exchange/xml/XmlGroundSheet.h"
#include "exchange/xml/XmlSheetChecks.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/XmlSheetSettings.h"

#include <cmath>

namespace XMLTiltModule {

using XMLStandardModule::CurXmlHeader;
using XMLStandardModule::CurXmlTilt;

namespace {

// Null for an index outside the table; otherwise a pointer into the table, which keeps ownership.
const TiltGaugeRecord* Gauge(int32_t index)
{
    return index >= 0 && size_t(index) < TiltGauges.size() ? &TiltGauges[size_t(index)] : nullptr;
}

QString Tenths(double value)
{
    return XmlSheetText::Decimals(value, MissingValue, 1);
}

// The five series of the chart: name, test kind and value of a row.
struct SeriesKind {
    const char16_t* name;
    // The test kind HasGraphValue applies to a row before it is plotted.
    int kind;
    // Points to the column of the row to plot, so one loop can serve every series.
    double TiltSheetRow::*value;
};
// The order sets the numbers 1 to 5 the series get in the sheet. A direction's change and
// cumulative change share a kind, so both series plot the same rows.
constexpr SeriesKind Series[] = {
    {u"N-S方向変動量", 1, &TiltSheetRow::NS},
    {u"E-W方向変動量", 2, &TiltSheetRow::EW},
    {u"N-S方向累積変動量", 1, &TiltSheetRow::NSCumulative},
    {u"E-W方向累積変動量", 2, &TiltSheetRow::EWCumulative},
    {u"最大傾斜角", 3, &TiltSheetRow::Resultant},
};

// The value axis over the cumulative changes of the period's rows.
XMLStandardModule::XmlScale ValueScale(const TiltSheet& sheet, TestPeriod period)
{
    // The limits start crossed over, so the first value replaces both. If no row has a value, they
    // reach CumulativeScale still crossed.
    double lo = 1E+20;
    double hi = -1E+20;
    const double start = CurXmlHeader.TestStart;
    // Dates count in days, so adding 1 takes in the whole last day: with TestEnd 100, a reading at
    // 100.9 counts and one at 101.0 does not.
    const double end = CurXmlHeader.TestEnd + 1;
    for (int32_t d = period.First; d <= period.Last; ++d) {
        const TiltSheetRow& row = sheet.Rows[size_t(d)];
        // First and Last mark only the outer readings; one lying between them may still have a
        // date outside the period.
        if (row.Date < start || row.Date >= end)
            continue;
        for (double v : {row.NSCumulative, row.EWCumulative})
            if (v != MissingValue) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
    }
    return XMLStandardModule::CumulativeScale(lo, hi);
}

} // namespace

// Gives the lowest and highest index whose date lies in the period. Readings on days 9, 10, 12 and
// 15 with a period of 10 to 12 give First 1 and Last 2. Undated readings are skipped, and an
// incomplete period, an unknown gauge or failed loading leaves both at -1.
TestPeriod FindTestPeriod(int32_t index)
{
    TestPeriod period;
    const TiltGaugeRecord* gauge = Gauge(index);
    const double start = CurXmlHeader.TestStart;
    if (!gauge || start == NoDate || CurXmlHeader.TestEnd == NoDate || !TiltModule::EnsureTiltLoaded(index))
        return period;
    const double end = CurXmlHeader.TestEnd + 1;
    for (int32_t i = 0; i < gauge->PointCount && size_t(i) < gauge->Points.size(); ++i) {
        const double date = gauge->Points[size_t(i)].Date;
        if (date == NoDate || date < start || date >= end)
            continue;
        // First is set once, while Last moves on with each further match, so a single reading
        // gives the same index for both.
        if (period.First < 0)
            period.First = i;
        period.Last = i;
    }
    return period;
}

bool HasGraphValue(const TiltSheet& sheet, int kind, int32_t row)
{
    // Rejects rows outside the sheet too, so callers may pass an index without testing it.
    if (row < 0 || size_t(row) >= sheet.Rows.size() || sheet.Rows[size_t(row)].Date == NoDate)
        return false;
    const TiltSheetRow& r = sheet.Rows[size_t(row)];
    switch (kind) {
    case 1:
        // Both values are needed: a row with a cumulative change but no change is left out of both
        // N-S series.
        return r.NS != MissingValue && r.NSCumulative != MissingValue;
    case 2:
        return r.EW != MissingValue && r.EWCumulative != MissingValue;
    case 3:
        return r.Resultant != MissingValue;
    default:
        return false;
    }
}

// Returns the label of the first missing item in the order below, or an empty string when the
// sheet can be made. Point number, start date and remarks are optional and not asked for.
QString CheckRequiredFields()
{
    const XmlTiltSettings& t = CurXmlTilt;
    const std::pair<bool, const char16_t*> items[] = {
        {t.InstallDate == NoDate, u"傾斜計設置年月日"}, {t.NsMaker.isEmpty(), u"N-S方向(製作会社)"},
        {t.NsSerial.isEmpty(), u"N-S方向(製造No)"},     {t.NsCoef == MissingValue, u"N-S方向(較正係数)"},
        {t.EwMaker.isEmpty(), u"E-W方向(製作会社)"},    {t.EwSerial.isEmpty(), u"E-W方向(製造No)"},
        {t.EwCoef == MissingValue, u"E-W方向(較正係数)"},
        {t.Sketch[1] == 0 && t.Sketch[2] == 0 && t.Sketch[3] == 0, u"試験方法スケッチ情報（最低1個必要です）"},
    };
    for (const auto& [missing, label] : items)
        if (missing)
            return QString::fromUtf16(label);
    // A period without a reading has no last row to summarise.
    const TestPeriod period = FindTestPeriod(t.Index);
    // Comes last, so empty boxes are named before the period, and FindTestPeriod, which may have
    // to load the readings, runs only when the rest is complete.
    if (period.First < 0 || period.Last < period.First)
        return QStringLiteral("試験期間 (期間内に地盤傾斜計データがありません)");
    return {};
}

QString FindCautionCharacters()
{
    using XMLStandardModule::ForbiddenLine;
    const XmlTiltSettings& t = CurXmlTilt;
    // Unlike the check for missing items, this joins the lines of all six texts instead of
    // stopping at the first.
    return ForbiddenLine(QStringLiteral("NS計器・製作会社"), t.NsMaker) + ForbiddenLine(QStringLiteral("NS計器・製造No"), t.NsSerial) +
           ForbiddenLine(QStringLiteral("EW計器・製作会社"), t.EwMaker) + ForbiddenLine(QStringLiteral("EW計器・製造No"), t.EwSerial) +
           ForbiddenLine(QStringLiteral("測定地点No"), t.PointNo) + ForbiddenLine(QStringLiteral("特記事項"), t.Comment);
}

namespace {

// The days of the test period and the calculation sheet over them.
struct TiltInputs {
    // Indices of the gauge's readings, which also pick the rows in `values`.
    TestPeriod period;
    TiltSheet values;
};

// False, with the reason in `failure` when given, where the period holds no
// readings or the calculation sheet cannot be made.
bool FindTiltInputs(TiltInputs& inputs, QString* failure)
{
    auto fail = [failure](const QString& text) {
        if (failure)
            *failure = text;
        return false;
    };
    const XmlTiltSettings& t = CurXmlTilt;
    inputs.period = FindTestPeriod(t.Index);
    const TestPeriod& period = inputs.period;
    if (period.First < 0 || period.Last < period.First)
        return fail(QStringLiteral("試験期間内に地盤傾斜計データがありません。"));
    // The hook is tested first because calling an empty std::function throws. The sheet must then
    // reach the last reading: with Last 7 it needs at least 8 rows, which is what lets the code
    // below index Rows without further tests.
    if (!CalcSheetValuesHook || !CalcSheetValuesHook(t.Index, period.First, period.Last, inputs.values) ||
        inputs.values.Rows.size() <= size_t(period.Last))
        return fail(QStringLiteral("地盤傾斜計の計算表を作成できません。"));
    return true;
}

// Builds the sheet and hands it to `finish`, which makes the file.
template <class Finish>
auto ComposeTilt(const TiltInputs& inputs, const std::function<void(int)>& progress, Finish finish)
{
    const XmlTiltSettings& t = CurXmlTilt;
    const TestPeriod& period = inputs.period;
    const TiltSheet& values = inputs.values;
    // `progress` may be empty, so it is called only through this wrapper.
    auto report = [&progress](int rate) {
        if (progress)
            progress(rate);
    };
    auto date = [](double d) { return XmlSheetText::Date(d); };
    auto calibration = [](double v) { return TypeModule::FormatNumberOrBlank(v, MissingValue, 0, 4, 4); };

    XMLStandardModule::GroundSheet sheet(QStringLiteral("水管式地盤傾斜計を用いた地表面の傾斜変動量測定データシート情報"));
    sheet.Leaf(sheet.content, QStringLiteral("傾斜計設置年月日"), date(t.InstallDate));
    const std::tuple<const char16_t*, const QString*, const QString*, double> directions[] = {
        {u"N-S", &t.NsMaker, &t.NsSerial, t.NsCoef},
        {u"E-W", &t.EwMaker, &t.EwSerial, t.EwCoef},
    };
    for (const auto& [name, maker, serial, coef] : directions) {
        const QString direction = QString::fromUtf16(name) + QStringLiteral("方向");
        const QDomElement instrument = sheet.Add(sheet.content, direction + QStringLiteral("傾斜計の仕様"));
        sheet.Leaf(instrument, direction + QStringLiteral("_製作会社"), *maker);
        sheet.Leaf(instrument, direction + QStringLiteral("_製造No"), *serial);
        sheet.Leaf(instrument, direction + QStringLiteral("_較正係数"), calibration(coef));
    }

    const QDomElement results = sheet.Results(t.Sketch);
    // The results describe the last reading of the period; the first serves only for the total
    // change below.
    const TiltSheetRow& first = values.Rows[size_t(period.First)];
    const TiltSheetRow& last = values.Rows[size_t(period.Last)];
    if (!t.PointNo.isEmpty())
        sheet.Leaf(results, QStringLiteral("測定地点No"), t.PointNo);
    if (t.MeasureStart != NoDate)
        sheet.Leaf(results, QStringLiteral("測定開始日"), date(t.MeasureStart));
    if (last.Date != NoDate)
        sheet.Leaf(results, QStringLiteral("測定日"), date(last.Date));
    // Written even without a value, as an empty element, whereas the optional items above are left
    // out altogether.
    sheet.Leaf(results, QStringLiteral("経過日数"), last.PassDay == NoPassDay ? QString() : QString::number(last.PassDay));
    for (const auto& [name, change, cumulative] :
         {std::tuple{u"N-S", last.NS, last.NSCumulative}, std::tuple{u"E-W", last.EW, last.EWCumulative}}) {
        const QString angle = QString::fromUtf16(name) + QStringLiteral("方向傾斜角");
        const QDomElement element = sheet.Add(results, angle);
        sheet.Leaf(element, angle + QStringLiteral("_変動量"), Tenths(change));
        sheet.Leaf(element, angle + QStringLiteral("_累積変動量"), Tenths(cumulative));
    }
    sheet.Leaf(results, QStringLiteral("最大傾斜角"), Tenths(last.Resultant));
    // Length of the movement between the first and last cumulative positions: from (1, 2) to (4,
    // 6) it is hypot(-3, -4) = 5. If one of the four values is absent, the total stays missing.
    double total = MissingValue;
    if (last.NSCumulative != MissingValue && last.EWCumulative != MissingValue && first.NSCumulative != MissingValue &&
        first.EWCumulative != MissingValue)
        total = std::hypot(first.NSCumulative - last.NSCumulative, first.EWCumulative - last.EWCumulative);
    sheet.Leaf(results, QStringLiteral("累積傾斜角変動量"), Tenths(total));
    sheet.Leaf(results, QStringLiteral("日平均傾斜角変動量"), XmlSheetText::Decimals(values.DailyMean, MissingValue, 2));
    // The results account for the first half of the progress, the five series for the second.
    report(50);

    sheet.Graph(XMLStandardModule::GroundGraphFrame(1, QStringLiteral("傾斜変動量経時変化図"), CurXmlHeader.TestStart,
                                                    CurXmlHeader.TestEnd, QStringLiteral("傾斜角 (秒)"),
                                                    ValueScale(values, period), 0));
    int number = 0;
    for (const SeriesKind& s : Series) {
        // Each series gets ten per cent: 50 for the first, 90 for the fifth. The increment takes
        // effect after use, so `number` is already 1 when the first series is created.
        const int band = 50 + 10 * number++;
        XMLStandardModule::XmlBulk& points = sheet.Series(number, QString::fromUtf16(s.name));
        for (int32_t d = period.First; d <= period.Last; ++d) {
            // Rows without the needed values are skipped, so a series may end up with no points.
            if (!HasGraphValue(values, s.kind, d))
                continue;
            const TiltSheetRow& row = values.Rows[size_t(d)];
            points.Leaf(QStringLiteral("XY値"), date(row.Date) + QLatin1Char(',') + Tenths(row.*s.value));
            // Moves through the series' ten per cent by row: with band 60, First 4 and Last 8, row
            // 6 gives 60 + 10 * 2 / 4 = 65. A period of one reading goes straight to the end of
            // the band, which avoids dividing by zero.
            report(period.Last == period.First ? band + 10
                                               : band + 10 * (d - period.First) / (period.Last - period.First));
        }
    }
    report(100);
    // The return type is that of `finish`, which lets the same routine yield a byte array or the
    // outcome of writing to a device.
    return finish(sheet, t.Comment);
}

} // namespace

QByteArray ComposeTiltXmlSheet(const std::function<void(int)>& progress, QString* failure)
{
    TiltInputs inputs;
    // An empty array means failure, with the reason in `failure` if the caller passed one.
    if (!FindTiltInputs(inputs, failure))
        return {};
    return ComposeTilt(inputs, progress, [](XMLStandardModule::GroundSheet& sheet, const QString& comment) {
        return sheet.Finish(comment, KindTilt);
    });
}

XMLStandardModule::XmlSaveResult WriteTiltXmlSheet(const QString& path, const std::function<void(int)>& progress)
{
    TiltInputs inputs;
    QString failure;
    // Settled before SaveXmlSheet is called, so a period without readings is reported without
    // starting on the file.
    if (!FindTiltInputs(inputs, &failure))
        return {false, failure.isEmpty() ? QStringLiteral("地盤傾斜計データを読み込めません。") : failure};
    // The bulks go to the file as they are: the sheet is never copied into one whole.
    return XMLStandardModule::SaveXmlSheet(path, KindTilt, [&inputs, &progress](QIODevice& out) {
        // The callbacks refer to this call's `inputs`, `progress` and `out`, so they must not be
        // kept beyond it.
        return ComposeTilt(inputs, progress, [&out](XMLStandardModule::GroundSheet& sheet, const QString& comment) {
            return sheet.Write(out, comment, KindTilt);
        });
    });
}

} // namespace XMLTiltModule
