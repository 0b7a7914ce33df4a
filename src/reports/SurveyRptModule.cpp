/*
 * Builds a yearly table of reading counts and prints it on landscape pages. PrepareSurveyReport
 * resets the shared Report table and fills it from the open site, so the start and selection
 * setters have to follow it. BuildSurveyReport then counts the readings, works out the page count
 * and walks the selected kinds, reusing one header band and one row band whose captions it changes
 * before each print. It empties Report on the way out, so a further build needs the whole sequence
 * again.
 */
#include "reports/SurveyRptModule.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/LayoutForm.h"
#include "print/PrintModule.h"
#include "reports/ReportReadings.h"

#include <cmath>

namespace SurveyRptModule {

namespace {

// BuildSurveyReport moves down by TopHeight and RowHeight between bands, so the forms must draw
// their rules to exactly these heights for the bands to join.
constexpr int32_t TopHeight = 900;
constexpr int32_t RowHeight = 300;
// The name column and thirteen equal columns, twelve months and the total, fill the width: 1920 +
// 13 * 960 = 14400. A change to one of these widths has to keep that sum.
constexpr int32_t Right = 14400;
constexpr int32_t NameColumnRight = 1920;
constexpr int32_t MonthWidth = 960;
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString Gothic = QStringLiteral("ＭＳ ゴシック");

LayoutLine Rule(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width)
{
    return {.Name = name, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
}

LayoutLabel Text(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 11.25)
{
    return {.Name = name, .Caption = caption, .FontName = Mincho, .FontSize = size, .Left = left, .Top = top};
}

// Gives names such as "Line6(3)". The forms are built and later searched with the same names, so
// both sides must go through the same spelling.
QString Indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Labels with an empty caption are filled per build. strPage and strMonth(0) to strMonth(11) start
// at left 0 because BuildSurveyReport computes their position once their text is known.
LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PSurveyTopForm"));
    f.AddLine(Rule(Indexed("Line4", 0), 0, 0, Right, 0, 3));
    f.AddLine(Rule(Indexed("Line4", 1), 0, 360, Right, 360, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 0, TopHeight, Right, TopHeight, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 0, 0, 0, TopHeight, 3));
    f.AddLine(Rule(Indexed("Line5", 5), Right, 0, Right, TopHeight, 3));
    f.AddLine(Rule(Indexed("Line6", 0), NameColumnRight, 0, NameColumnRight, TopHeight, 3));
    // The diagonal splits the corner cell, with the month heading above it and the instrument
    // heading below.
    f.AddLine(Rule(QStringLiteral("Line7"), 0, 360, NameColumnRight, TopHeight, 1));
    // Line6(k) is the right edge of month column k - 1, and Line6(0) is the left edge of the
    // first. The last one, at 1920 + 12 * 960 = 13440, is heavier to set off the total column.
    for (int k = 1; k <= 12; ++k)
        f.AddLine(Rule(Indexed("Line6", k), NameColumnRight + MonthWidth * k, 360, NameColumnRight + MonthWidth * k,
                       TopHeight, int16_t(k == 12 ? 2 : 1)));
    f.AddLabel(Text(QStringLiteral("Label3"), QStringLiteral("現場名"), 600, 60));
    f.AddLabel(Text(QStringLiteral("strGenba"), QString(), 2100, 60));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 0, 60));
    f.AddLabel(Text(QStringLiteral("Label2"), QStringLiteral("年月"), 1320, 420));
    f.AddLabel(Text(QStringLiteral("Label1"), QStringLiteral("計器名"), 60, 660));
    for (int a = 0; a < 12; ++a) {
        f.AddLabel(Text(Indexed("strYear", a), QString(), 1980 + MonthWidth * a, 420, 9));
        f.AddLabel(Text(Indexed("strMonth", a), QString(), 0, 585));
    }
    f.AddLabel(Text(Indexed("strMonth", 12), QStringLiteral("合計"), 13680, 525));
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PSurveyDataForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 0, 0, Right, 0, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 0, RowHeight, Right, RowHeight, 1));
    f.AddLine(Rule(Indexed("Line5", 0), 0, 0, 0, RowHeight, 3));
    f.AddLine(Rule(Indexed("Line5", 1), Right, 0, Right, RowHeight, 3));
    f.AddLine(Rule(Indexed("Line5", 2), NameColumnRight, 0, NameColumnRight, RowHeight, 3));
    for (int k = 1; k <= 12; ++k)
        f.AddLine(Rule(Indexed("Line6", k), NameColumnRight + MonthWidth * k, 0, NameColumnRight + MonthWidth * k,
                       RowHeight, int16_t(k == 12 ? 2 : 1)));
    f.AddLabel(Text(QStringLiteral("strKeiki"), QString(), 120, 60));
    // Cells 0 to 11 are the months and cell 12 is the year's total, the same order as MonthCounts
    // and MonthTotals.
    for (int m = 0; m <= 12; ++m) {
        LayoutLabel count = Text(Indexed("strCount", m), QString(), m == 0 ? 1995 : 1980 + MonthWidth * m, 60);
        count.Width = 825;
        f.AddLabel(count);
    }
    return f;
}

// Row bands close with a thin rule, so this heavy one is printed under the last row of each page
// to finish the frame.
LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PSurveyEndForm"));
    f.AddLine(Rule(QStringLiteral("Line1"), 0, 0, Right, 0, 3));
    return f;
}

QString CountText(int32_t count)
{
    // The unit is added only to a count that produced text, so a blank cell does not show a unit
    // alone.
    const QString text = TypeModule::FormatLongOrBlank(count, NoCount, 0, 4);
    return text.isEmpty() ? text : text + QStringLiteral(" 回");
}

// The first day of the month `months` after the month of `date`.
std::optional<DateTimeParts> MonthAfter(double date, int32_t months)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return std::nullopt;
    // Counting months from year 0 makes the year carry by itself: November 2023 plus 3 gives 2023
    // * 12 + 10 + 3 = 24289, which is year 2024, remainder 1, so February.
    const int32_t index = parts->year * 12 + (parts->month - 1) + months;
    return DateTimeParts{index / 12, index % 12 + 1, 1};
}

// The same row form is printed again and again, so every varying property is set on each call,
// including the plain font and thin rule. Otherwise an instrument row would keep the look of the
// kind row before it.
void FillRow(LayoutForm& row, const QString& name, const std::array<int32_t, 13>& counts, bool kindRow)
{
    const auto setFont = [&](LayoutLabel& label) {
        label.FontName = kindRow ? Gothic : Mincho;
        label.FontBold = kindRow;
    };
    LayoutLabel& keiki = row.Label(QStringLiteral("strKeiki"));
    keiki.Caption = name;
    setFont(keiki);
    for (int m = 0; m <= 12; ++m) {
        LayoutLabel& cell = row.Label(Indexed("strCount", m));
        cell.Caption = CountText(counts[size_t(m)]);
        setFont(cell);
    }
    // A heavy rule above a kind row separates it from the previous kind's instruments.
    row.Line(Indexed("Line4", 2)).BorderWidth = kindRow ? 3 : 1;
}

} // namespace

QString KindName(int32_t kind)
{
    // The position in this list is the kind number used for Report.Kinds and OpenGenba.NameList,
    // so the order must not change on its own.
    static const char16_t* names[KindCount] = {u"孔内水位", u"孔内傾斜計", u"パイプ式歪計", u"多層移動量計",
                                               u"地盤傾斜計", u"地盤伸縮計", u"その他時系列", u"降水量",
                                               u"積雪量",   u"融雪量",     u"気温"};
    return kind >= 0 && kind < KindCount ? QString::fromUtf16(names[kind]) : QString();
}

void PrepareSurveyReport()
{
    // The reset also drops the start month, start date and selections, which is why the setters
    // are called afterwards.
    Report = {};
    for (int16_t k = 0; k < KindCount; ++k) {
        SurveyKindRecord& kind = Report.Kinds[size_t(k)];
        kind.Kind = k;
        kind.Count = OpenGenba.Count(k);
        kind.MonthTotals.fill(NoCount);
        kind.Selected = 0;
        const QStringList& names = OpenGenba.NameList[size_t(k)];
        for (int32_t i = 0; i < kind.Count; ++i) {
            SurveyItemRecord item;
            item.Name = names[i];
            // A weather name that the table does not hold counts nothing.
            item.StoreIndex = IsWeatherKind(k) ? WeatherModule::FindWeatherGauge(k, item.Name, false) : i;
            // The printed name replaces the stored one only after the weather lookup above, which
            // needs the stored name.
            item.Name = PrintModule::GetPrintItemName(item.Name);
            item.MonthCounts.fill(NoCount);
            kind.Items.push_back(item);
        }
    }
}

// The start month gives the column headings while the start date decides which readings are
// counted, so both must name the same month.
void SetReportStartMonth(int16_t month) { Report.StartMonth = month; }
void SetReportStartDate(double date) { Report.StartDate = date; }
// Only -1 marks a kind as chosen; ReportRows and BuildSurveyReport treat other values as not
// chosen. A kind outside 0 to 10 is ignored.
void SetKindSelected(int16_t kind, int16_t selected)
{
    if (kind >= 0 && kind < KindCount)
        Report.Kinds[size_t(kind)].Selected = selected;
}

int32_t CountDatesInMonth(const std::vector<double>& dates, int32_t year, int32_t month)
{
    int32_t count = 0;
    for (const double date : dates) {
        if (date == NoDate)
            continue;
        const auto parts = OleDate::ToParts(date);
        // The condition adds 1 or 0. A date that cannot be split into parts adds nothing.
        count += parts && parts->year == year && parts->month == month;
    }
    return count;
}

int32_t CountSurveysInMonth(int16_t kind, int32_t year, int32_t month, int32_t storeIndex)
{
    const auto dates = ReportReadings::Dates(kind, storeIndex);
    return dates ? CountDatesInMonth(*dates, year, month) : NoCount;
}

void CountSurveysByMonth()
{
    for (SurveyKindRecord& kind : Report.Kinds) {
        for (SurveyItemRecord& item : kind.Items) {
            // Read once; every month is counted from the same dates.
            const auto dates = ReportReadings::Dates(kind.Kind, item.StoreIndex);
            for (int32_t k = 0; k < 12; ++k) {
                const auto month = MonthAfter(Report.StartDate, k);
                item.MonthCounts[size_t(k)] =
                    dates && month ? CountDatesInMonth(*dates, month->year, month->month) : NoCount;
            }
            // An instrument that could not be read shows no total either.
            int32_t sum = NoCount;
            // The total starts as NoCount and becomes a number with the first month counted, so a
            // year of zeros totals 0 and stays distinct from an unread instrument.
            for (int32_t k = 0; k < 12; ++k)
                if (item.MonthCounts[size_t(k)] != NoCount)
                    sum = (sum == NoCount ? 0 : sum) + item.MonthCounts[size_t(k)];
            item.MonthCounts[12] = sum;
        }
        // Column 12 adds up the instruments' yearly totals. Unlike an instrument row, a kind row
        // starts from 0, so it shows a number even if none of its instruments could be read.
        for (int32_t k = 0; k <= 12; ++k) {
            int32_t total = 0;
            for (const SurveyItemRecord& item : kind.Items)
                if (item.MonthCounts[size_t(k)] != NoCount)
                    total += item.MonthCounts[size_t(k)];
            kind.MonthTotals[size_t(k)] = total;
        }
    }
}

int32_t ReportRows()
{
    int32_t rows = 0;
    for (const SurveyKindRecord& kind : Report.Kinds)
        if (kind.Count > 0 && kind.Selected == -1)
            rows += kind.Count + 1;
    return rows;
}

int32_t ReportPages()
{
    // Rounds up: 25 rows give 49 / 25 = 1 page, 26 give 50 / 25 = 2, and none give 0.
    return (ReportRows() + RowsPerPage - 1) / RowsPerPage;
}

void BuildSurveyReport(PrintDocument& control, int16_t x0, int16_t y0)
{
    CountSurveysByMonth();
    const int32_t pages = ReportPages();
    if (pages == 0) {
        ClearSurveyReport();
        return;
    }

    LayoutForm top = TopForm();
    LayoutForm row = DataForm();
    const LayoutForm end = EndForm();

    const int16_t yearFormat = OpenGenba.DateFormat == 1 || OpenGenba.DateFormat == 2 ? 32 : 34;
    const auto first = OleDate::ToParts(Report.StartDate);
    for (int a = 0; a < 12; ++a) {
        // Wraps the month past December: with a start in April, column 9 gives (4 + 9 - 1) % 12 +
        // 1 = 1, January, and 4 + 9 > 12 puts it in the next year.
        const int32_t month = (Report.StartMonth + a - 1) % 12 + 1;
        const bool nextYear = Report.StartMonth + a > 12;
        const double columnDate =
            first ? OleDate::FromParts(first->year + (nextYear ? 1 : 0), first->month, 1).value_or(NoDate) : NoDate;
        LayoutLabel& year = top.Label(Indexed("strYear", a));
        year.Caption = TypeModule::FormatDateSpacedOrBlank(columnDate, NoDate, yearFormat);
        // The year is enabled only over the first column and over January, where it changes.
        year.Enabled = a == 0 || month == 1;
        LayoutLabel& label = top.Label(Indexed("strMonth", a));
        label.Caption = QStringLiteral("%1月").arg(month);
        label.Left = PrintModule::GetCenteredLeft(label, top.Line(Indexed("Line6", a)), top.Line(Indexed("Line6", a + 1)));
    }

    // The position in the table: item -1 stands for the kind's own row, 0 and up for its
    // instruments. Both live outside the page loop so that a kind can continue on the next page.
    int32_t kindIndex = 0, item = -1;
    for (int32_t p = 1; p <= pages; ++p) {
        if (p > 1)
            control.NewPage();
        int32_t y = y0;
        PrintModule::RecordPageOrientation(control, PrintDocument::Landscape);
        top.Label(QStringLiteral("strGenba")).Caption = OpenGenba.Name;
        LayoutLabel& page = top.Label(QStringLiteral("strPage"));
        page.Caption = QStringLiteral("%1/%2").arg(p).arg(pages);
        page.Left = PrintModule::GetRightAlignedLeft(page, int16_t(top.Line(Indexed("Line5", 5)).X1));
        PrintModule::PrintLayoutForm(control, top, x0, int16_t(y));
        y += TopHeight;
        for (int32_t r = 0; r < RowsPerPage; ++r) {
            // Moves on when a kind is finished, not chosen or empty. The empty case needs its own
            // test, since -1 > 0 - 1 is false and a kind row would be printed. The index is
            // checked first to stay inside Kinds.
            while (kindIndex < KindCount && (item > Report.Kinds[size_t(kindIndex)].Count - 1 ||
                                             Report.Kinds[size_t(kindIndex)].Selected != -1 ||
                                             Report.Kinds[size_t(kindIndex)].Count == 0)) {
                ++kindIndex;
                item = -1;
            }
            // Once the kinds run out, blank rows fill the page, so each page has the full 25 rows.
            if (kindIndex >= KindCount) {
                std::array<int32_t, 13> none;
                none.fill(NoCount);
                FillRow(row, QString(), none, false);
            } else if (item == -1) {
                const SurveyKindRecord& kind = Report.Kinds[size_t(kindIndex)];
                FillRow(row, KindName(kindIndex), kind.MonthTotals, true);
                item = 0;
            } else {
                const SurveyItemRecord& record = Report.Kinds[size_t(kindIndex)].Items[size_t(item)];
                FillRow(row, record.Name, record.MonthCounts, false);
                ++item;
            }
            // y stays on the row just printed, so the first row sits directly under the header and
            // one more step after the loop reaches the closing rule.
            if (r > 0)
                y += RowHeight;
            PrintModule::PrintLayoutForm(control, row, x0, int16_t(y));
        }
        y += RowHeight;
        PrintModule::PrintLayoutForm(control, end, x0, int16_t(y));
    }
    ClearSurveyReport();
}

void ClearSurveyReport()
{
    Report = {};
}

void RegisterPageBuilder()
{
    // The builder is registered under the sheet title, and the widget it is handed is not used.
    PrintModule::RegisterPageBuilder(QString::fromUtf16(SheetTitle),
                                     [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget*) {
                                         BuildSurveyReport(control, left, top);
                                     });
}

} // namespace SurveyRptModule
