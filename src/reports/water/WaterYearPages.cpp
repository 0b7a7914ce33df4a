// The printed annual report (one landscape A4 page a report year, the days of
// twelve months) and monthly report (one landscape A3 page a month, the hours
// of every day).

#include "reports/water/WaterYearRptModule.h"

#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <cmath>

namespace WaterYearRptModule {

namespace {

using namespace TsSheetFrame;

// Wraps Text with the two trailing arguments that the plain captions share. Cells that need a
// different sixth argument, such as strDay with 855 or strMaxDay with 1035, call Text directly.
LayoutLabel Label(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 9)
{
    return Text(name, caption, left, top, size, 0, 255);
}

// Starts from an ordinary Rule and changes only the border style, so everything else about the
// line stays as Rule sets it.
LayoutLine Dotted(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    LayoutLine line = Rule(name, x1, y1, x2, y2);
    line.BorderStyle = 3;
    return line;
}

// Spreads a caption over a cell by adding one unnamed label for each character, each at its own
// left position. The shorter of the two lists decides: spare positions add nothing and spare
// characters are dropped. As mid counts UTF-16 units, captions must stay within characters that
// take one unit each.
void Chars(LayoutForm& f, const QString& caption, std::initializer_list<int32_t> lefts, int32_t top)
{
    qsizetype i = 0;
    for (const int32_t left : lefts)
        if (i < caption.size())
            f.AddLabel(Label(QString(), caption.mid(i++, 1), left, top));
}

// Picks the format code for the period in the heading. Date formats 1 and 2 give 2, all others
// give 4. YearMonthCaption splits on the same test, so a new date format has to be sorted into
// both places or the heading and the month captions will disagree.
int16_t LongFormat()
{
    return CurrentDateFormat == 1 || CurrentDateFormat == 2 ? 2 : 4;
}

// Returns the number without a unit, because both head forms already carry a fixed "m" label
// beside the two fields that use it.
QString MetreText(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 4, 3);
}

// Joins degrees, minutes and seconds with their Japanese unit signs. The blank marker here is
// -32768, not the MissingValue used for lengths. With wholeSeconds set, the seconds are cut to an
// integer, so the caller must have checked that they have no fraction; otherwise the fraction
// would be lost from the print.
QString AngleText(int16_t degrees, int16_t minutes, double seconds, bool wholeSeconds)
{
    const QString s = wholeSeconds ? TypeModule::FormatIntOrBlank(int16_t(seconds), -32768, 2, 2)
                                   : TypeModule::FormatNumberOrBlank(seconds, -32768, 2, 2, 4);
    return TypeModule::FormatIntOrBlank(degrees, -32768, 3, 3) + QStringLiteral("度") +
           TypeModule::FormatIntOrBlank(minutes, -32768, 2, 2) + QStringLiteral("分") + s + QStringLiteral("秒");
}

// Finds the gauge chosen for printing by its name. The result points into the shared WaterRecords
// vector, so it must not be kept across anything that adds or removes records. It is null when the
// name gives no usable index, and both page builders then return before they fill a table or
// print.
const WaterGaugeRecord* ReportGauge()
{
    const int32_t index = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return nullptr;
    return &WaterModule::WaterRecords[size_t(index)];
}

// ---- The annual report ----

LayoutForm YearHead()
{
    // Builds the fixed frame and captions of the heading. Labels created with an empty caption and
    // a name are slots: ReportHeadCells supplies their texts by that name, so renaming one here
    // means renaming it there and in MonthHead too.
    LayoutForm f(QStringLiteral("PWaterYearHeadForm"));
    LayoutLabel title = Label(QStringLiteral("strTitle"), YearReportHeading, 5955, 0, 15.75);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 6000, 300, 8230, 300));
    f.AddLabel(Label(QStringLiteral("strYear"), QString(), 8880, 60, 11.25));
    f.AddLabel(Label(QStringLiteral("Label1"), QStringLiteral("単位:"), 13620, 180, 9.75));
    f.AddLabel(Label(QStringLiteral("strUnit"), QString(), 14340, 180, 9.75));
    f.AddLine(Rule(Indexed("Line4", 1), 0, 420, 14580, 420, 3));
    f.AddLine(Rule(Indexed("Line2", 0), 0, 630, 14580, 630));
    f.AddLine(Rule(Indexed("Line2", 1), 0, 855, 14580, 855));
    f.AddLine(Rule(Indexed("Line4", 0), 0, 1270, 14580, 1270, 3));
    f.AddLine(Rule(Indexed("Line2", 2), 0, 1060, 9600, 1060));
    // Each pair is the x position and the line weight. The outer edges and the divide at 9600 are
    // heavy (3), while the rules between a caption and its value are light (1).
    const std::pair<int32_t, int16_t> verticals[] = {{0, 3}, {1200, 1}, {9600, 3}, {10920, 1}, {14580, 3}};
    int i = 0;
    // The comma keeps ++i inside the unbraced loop body. Split into two statements without braces,
    // the counter would advance only after the loop and the names would no longer follow the
    // positions.
    for (const auto& [x, w] : verticals)
        f.AddLine(Rule(Indexed(i == 0 || i == 4 ? "Line5" : "Line3", i), x, 420, x, 1270, w)), ++i;
    // This vertical and the next span only 855 to 1060, the third row, because that row alone
    // holds two fields side by side: the survey line and the block name.
    f.AddLine(Rule(Indexed("Line5", 2), 4800, 855, 4800, 1060, 3));
    f.AddLine(Rule(Indexed("Line3", 3), 6000, 855, 6000, 1060));
    f.AddLine(Dotted(QStringLiteral("Line6"), 10920, 1080, 14580, 1080));
    Chars(f, QStringLiteral("現場名"), {120, 540, 960}, 442);
    Chars(f, QStringLiteral("計器名"), {120, 540, 960}, 660);
    Chars(f, QStringLiteral("測線名"), {120, 540, 960}, 867);
    // A two-character caption leaves out the middle position 540, so its first and last characters
    // stand under those of the three-character captions above.
    Chars(f, QStringLiteral("備考"), {120, 960}, 1082);
    f.AddLabel(Label(QStringLiteral("strGenba"), QString(), 1260, 442));
    f.AddLabel(Label(QStringLiteral("strKouban"), QString(), 1260, 660));
    f.AddLabel(Label(QStringLiteral("strKansoku"), QString(), 1260, 867));
    f.AddLabel(Label(QStringLiteral("strBikou"), QString(), 1260, 1082));
    Chars(f, QStringLiteral("ブロック名"), {4880, 5101, 5322, 5543, 5765}, 867);
    f.AddLabel(Label(QStringLiteral("strBlockName"), QString(), 6100, 867));
    f.AddLabel(Label(QStringLiteral("Label5"), QStringLiteral("  孔 口 標 高"), 9600, 442));
    f.AddLabel(Label(QStringLiteral("Label2"), QStringLiteral("  削 孔 深 度"), 9600, 660));
    f.AddLabel(Label(QStringLiteral("strHyoko"), QString(), 10980, 442));
    f.AddLabel(Label(QStringLiteral("strSakukouSindo"), QString(), 10980, 660));
    f.AddLabel(Label(QString(), QStringLiteral("m"), 11760, 442));
    f.AddLabel(Label(QString(), QStringLiteral("m"), 11760, 660));
    // The caption sits at 990, between the two value rows at 870 and 1080, since it names both
    // coordinates. That is also why the dotted rule at 1080 starts at 10920 and does not cross the
    // caption cell.
    Chars(f, QStringLiteral("観測地点座標"), {9660, 9864, 10068, 10272, 10476, 10680}, 990);
    f.AddLabel(Label(QStringLiteral("strXTitle"), QString(), 11040, 870));
    f.AddLabel(Label(QStringLiteral("strZahyoX"), QString(), 11520, 870));
    f.AddLabel(Label(QStringLiteral("strYTitle"), QString(), 11040, 1080));
    f.AddLabel(Label(QStringLiteral("strZahyoY"), QString(), 11520, 1080));
    return f;
}

// The horizontals the left band and every month column share.
void AddYearRules(LayoutForm& f, int32_t x1, int32_t x2, int32_t dottedFrom)
{
    f.AddLine(Rule(Indexed("Line4", 2), x1, 0, x2, 0, 3));
    f.AddLine(Rule(Indexed("Line4", 4), x1, 240, x2, 240, 2));
    // The dotted rules close each group of five days. A day d starts at 240 + 180 * (d - 1), so
    // day 6 starts at 1140, day 11 at 2040 and day 26 at 4740. The last group has six days and
    // ends at 240 + 31 * 180 = 5820, where the solid rule follows. If the row height changes, all
    // these numbers must change with it.
    const std::pair<int, int32_t> dotted[] = {{0, 1140}, {1, 2040}, {3, 2940}, {5, 3840}, {6, 4740}};
    for (const auto& [i, y] : dotted)
        f.AddLine(Dotted(Indexed("Line4", i), dottedFrom, y, x2, y));
    // Below the days come three blocks: highest level from 5820, lowest from 6540 and average from
    // 7320 to 7860. The captions in YearLeft and the values in YearData are placed by hand to fall
    // inside them.
    f.AddLine(Rule(Indexed("Line4", 7), x1, 5820, x2, 5820, 2));
    f.AddLine(Rule(Indexed("Line4", 8), x1, 6540, x2, 6540, 2));
    f.AddLine(Rule(Indexed("Line4", 10), x1, 7320, x2, 7320, 2));
    f.AddLine(Rule(Indexed("Line4", 11), x1, 7860, x2, 7860, 3));
}

// Builds the band with the day numbers to the left of the months. The x of its rule Line6(0),
// 1560, is more than decoration: BuildYearReportPages reads it to find where the first month
// column starts.
LayoutForm YearLeft()
{
    LayoutForm f(QStringLiteral("PWaterYearLeftForm"));
    AddYearRules(f, 0, 1560, 300);
    f.AddLine(Rule(Indexed("Line5", 3), 0, 0, 0, 7860, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 1560, 0, 1560, 7860, 2));
    f.AddLine(Rule(QStringLiteral("Line1"), 300, 240, 300, 5820, 2));
    f.AddLabel(Label(Indexed("Label2", 0), QStringLiteral("日"), 60, 1380));
    f.AddLabel(Label(Indexed("Label2", 1), QStringLiteral("付"), 60, 4200));
    // Two-digit days start 90 further left than one-digit days, so that the numbers end at about
    // the same place.
    for (int d = 1; d <= 31; ++d)
        f.AddLabel(Label(Indexed("Label1", d - 1), QString::number(d), d <= 9 ? 900 : 810, 240 + 180 * (d - 1)));
    f.AddLabel(Label(QStringLiteral("Label5"), QStringLiteral("最 高 水 位"), 230, 5900));
    f.AddLabel(Label(Indexed("Label1", 37), QStringLiteral("最 低 水 位"), 230, 6600));
    f.AddLabel(Label(Indexed("Label1", 39), QStringLiteral("平 均 水 位"), 225, 7380));
    return f;
}

// Describes a single month column, which is filled and printed again for each month. Line6(0) at
// 1080 is both its right-hand rule and the distance to the next column, so moving that rule
// changes the column pitch as well.
LayoutForm YearData()
{
    LayoutForm f(QStringLiteral("PWaterYearDataForm"));
    AddYearRules(f, 0, 1080, 0);
    f.AddLine(Rule(Indexed("Line6", 0), 1080, 0, 1080, 7860));
    // Marks the left edge of the column so that the month caption can be centred between it and
    // Line6(0). It has its own border style, 0, because the edge itself is already ruled by the
    // band or column printed before it.
    LayoutLine anchor = Rule(Indexed("Line5", 3), 0, 0, 0, 7860);
    anchor.BorderStyle = 0;
    f.AddLine(anchor);
    f.AddLabel(Label(QStringLiteral("strMonth"), QString(), 0, 37));
    // The tops repeat the 180 pitch of the day numbers in YearLeft; the two must change together
    // or values will slide away from their days.
    for (int d = 0; d < 31; ++d)
        f.AddLabel(Text(Indexed("strDay", d), QString(), 180, 240 + 180 * d, 9, 855));
    f.AddLabel(Label(QStringLiteral("strDayMax"), QString(), 180, 5900));
    f.AddLabel(Text(QStringLiteral("strMaxDay"), QString(), 180, 6080, 9, 1035));
    f.AddLabel(Label(QStringLiteral("strDayLow"), QString(), 180, 6600));
    f.AddLabel(Text(QStringLiteral("strLowDay"), QString(), 180, 6780, 9, 1035));
    f.AddLabel(Label(QStringLiteral("strDayAve"), QString(), 180, 7380));
    return f;
}

LayoutForm YearEnd()
{
    LayoutForm f(QStringLiteral("PWaterYearEndForm"));
    f.AddLine(Rule(Indexed("Line5", 3), 0, 0, 0, 7860, 3));
    return f;
}

// Serves both reports, which differ only in the form name and the two x positions. The DataType
// label stays empty here and gets the name of the extraction basis just before printing.
LayoutForm Bottom(const char* name, int32_t captionX, int32_t valueX)
{
    LayoutForm f{QString::fromLatin1(name)};
    LayoutLabel caption = Label(QStringLiteral("Label1"), QStringLiteral("出力データの抽出基準："), captionX, 120);
    caption.FontName = QStringLiteral("ＭＳ Ｐ明朝");
    f.AddLabel(caption);
    LayoutLabel type = Label(QStringLiteral("DataType"), QString(), valueX, 120);
    type.FontName = QStringLiteral("ＭＳ Ｐ明朝");
    f.AddLabel(type);
    return f;
}

} // namespace

// Pairs label names with their texts for the head of either report. The drill depth comes from the
// gauge record; the other gauge details come from the shared WaterPrintHeader. The period is read
// from the report data, so the matching Fill call has to run first. Both head forms must hold a
// label for each name returned.
std::vector<std::pair<QString, QString>> ReportHeadCells(const WaterGaugeRecord& gauge, bool annual)
{
    const WaterPrintHeaderRecord& h = PrintModule::WaterPrintHeader;
    const WaterReportData& data = annual ? YearReportData() : MonthReportData();
    const int16_t f = LongFormat();
    const auto start = OleDate::ToParts(data.StartDate);
    // The last day is found by stepping back one day from the start of the next period, which
    // spares any table of month lengths. An annual report starting in April 2019 takes 1 April
    // 2020 minus 1, that is 31 March 2020. If the start date cannot be split into parts, the end
    // becomes NoDate as well.
    const double lastDay =
        !start ? NoDate : annual ? MonthStart(start->year + 1, start->month) - 1 : MonthStart(start->year, start->month, 1) - 1;
    QString xTitle, yTitle, x, y;
    // Types 0 and 2 are both plane coordinates and differ only in half-width or full-width axis
    // letters. Any other value is treated as latitude and longitude.
    if (h.CoordType == 0 || h.CoordType == 2) {
        xTitle = h.CoordType == 0 ? QStringLiteral("X") : QStringLiteral("Ｘ");
        yTitle = h.CoordType == 0 ? QStringLiteral("Y") : QStringLiteral("Ｙ");
        // The unit is part of the text here, unlike the height and depth, because the forms have
        // no fixed "m" label next to the coordinates.
        x = TypeModule::FormatNumberOrBlank(h.PosX, MissingValue, 0, 8, 3) + QStringLiteral(" m");
        y = TypeModule::FormatNumberOrBlank(h.PosY, MissingValue, 0, 8, 3) + QStringLiteral(" m");
    } else {
        xTitle = QStringLiteral("北緯");
        yTitle = QStringLiteral("東経");
        // Latitude and longitude are tested together so that both are printed in the same form: a
        // fraction in either one gives both the decimal format.
        const bool whole = MathModule::IsWholeNumber(h.LatSec) && MathModule::IsWholeNumber(h.LonSec);
        x = AngleText(h.LatDeg, h.LatMin, h.LatSec, whole);
        y = AngleText(h.LonDeg, h.LonMin, h.LonSec, whole);
    }
    return {{QStringLiteral("strKouban"), h.KeikiName},
            {QStringLiteral("strGenba"), h.GenbaName},
            {QStringLiteral("strHyoko"), MetreText(h.Hyoukou)},
            {QStringLiteral("strBikou"), h.Bikou},
            {QStringLiteral("strYear"), TypeModule::FormatDateSpacedOrBlank(data.StartDate, NoDate, f) +
                                            QStringLiteral("～") + TypeModule::FormatDateSpacedOrBlank(lastDay, NoDate, f)},
            {QStringLiteral("strUnit"), QStringLiteral(" m")},
            {QStringLiteral("strKansoku"), h.Sokusen},
            {QStringLiteral("strBlockName"), h.BlockName},
            {QStringLiteral("strSakukouSindo"), MetreText(gauge.Header.DrillDepth)},
            {QStringLiteral("strXTitle"), xTitle},
            {QStringLiteral("strYTitle"), yTitle},
            {QStringLiteral("strZahyoX"), x},
            {QStringLiteral("strZahyoY"), y}};
}

// Gives the caption for a month column counted from 0. Only the first column and a later January
// carry the year, since those are the places where a reader needs it.
QString YearMonthCaption(double startDate, int column, int startMonth)
{
    int month = startMonth + column;
    // One subtraction is enough for start months 1 to 12 and columns 0 to 11, as the sum is at
    // most 23. Start month 4 with column 9 gives 13, which becomes January.
    if (month > 12)
        month -= 12;
    const int16_t yearFormat = CurrentDateFormat == 1 || CurrentDateFormat == 2 ? 32 : 34;
    const QString caption = QString::number(month) + QStringLiteral("月");
    const auto start = OleDate::ToParts(startDate);
    if (!start)
        return caption;
    // This test must come before the one for January. A report that starts in January would
    // otherwise take the branch below and be labelled with the following year.
    if (column == 0)
        return TypeModule::FormatDateSpacedOrBlank(startDate, NoDate, yearFormat) + QLatin1Char(' ') + caption;
    // Any January reached here lies in the calendar year after the start. A report starting in
    // April 2018 reaches it in column 9 and formats 31 January 2019.
    if (month == 1) {
        // The era of January is that of its own days: January 2019 was still 平成31年.
        const double january = double(OleDate::DayNumber(start->year + 1, 1, 31));
        return TypeModule::FormatDateSpacedOrBlank(january, NoDate, yearFormat) + QLatin1Char(' ') + caption;
    }
    return caption;
}

// Prints the sheet from left to right: head, day band, one column for each month, closing edge,
// then the footer. x and y are kept as 32-bit sums but are narrowed to 16 bits for each print
// call, so the layout must stay below 32768.
void BuildYearReportPages(PrintDocument& control, int16_t left, int16_t top)
{
    const WaterGaugeRecord* gauge = ReportGauge();
    if (!gauge)
        return;
    // The table must be filled before the head is built, because ReportHeadCells takes the period
    // from its start date.
    FillYearTable();
    WaterReportData& data = YearReportData();
    PrintModule::RecordPageOrientation(control, 1);
    // The forms are built once and live on between calls, so they still hold the texts of the
    // previous report. Each variable caption therefore has to be set again on every run, even when
    // its new value is blank.
    static LayoutForm head = YearHead();
    static LayoutForm leftBand = YearLeft();
    static LayoutForm column = YearData();
    static LayoutForm end = YearEnd();
    static LayoutForm bottom = Bottom("PWaterYearBottomForm", 11400, 13440);
    for (const auto& [key, text] : ReportHeadCells(*gauge, true))
        head.Label(key).Caption = text;
    int32_t x = left, y = top;
    PrintModule::PrintLayoutForm(control, head, int16_t(x), int16_t(y));
    // The head rules end at 1270, so 1320 leaves a gap of 50 before the table.
    y += 1320;
    PrintModule::PrintLayoutForm(control, leftBand, int16_t(x), int16_t(y));
    x += leftBand.Line(Indexed("Line6", 0)).X1;
    const int16_t n = data.Decimals;
    // Each row of the table is one month. Fewer than twelve rows simply give fewer columns.
    for (int i = 0; i < 12 && size_t(i) < data.Rows.size(); ++i) {
        if (i > 0)
            x += column.Line(Indexed("Line6", 0)).X1;
        const WaterReportRow& row = data.Rows[size_t(i)];
        LayoutLabel& month = column.Label(QStringLiteral("strMonth"));
        month.Caption = YearMonthCaption(data.StartDate, i, data.StartMonth);
        // Centring is repeated for every column, after the caption is set, because captions with a
        // year are longer than those without.
        month.Left = PrintModule::GetCenteredLeft(month, column.Line(Indexed("Line5", 3)), column.Line(Indexed("Line6", 0)));
        // All 31 labels are written each time. In a month with fewer cells the remaining ones must
        // be blanked, or the value printed for that day in the previous month would appear again.
        for (int d = 0; d < 31; ++d)
            column.Label(Indexed("strDay", d)).Caption =
                d < int(row.Cells.size()) ? LevelText(row.Cells[size_t(d)].Value, n) : QString();
        column.Label(QStringLiteral("strDayMax")).Caption = LevelText(row.HighLevel, n);
        column.Label(QStringLiteral("strMaxDay")).Caption =
            row.HighDate == NoDate ? QStringLiteral(" ") : FormatMonthDayLabel(row.HighDate);
        column.Label(QStringLiteral("strDayLow")).Caption = LevelText(row.LowLevel, n);
        column.Label(QStringLiteral("strLowDay")).Caption =
            row.LowDate == NoDate ? QStringLiteral(" ") : FormatMonthDayLabel(row.LowDate);
        // A row without a total gets a blank average, and Average is not called for it.
        column.Label(QStringLiteral("strDayAve")).Caption =
            row.Total == MissingValue ? QString() : LevelText(row.Average(), n);
        PrintModule::PrintLayoutForm(control, column, int16_t(x), int16_t(y));
    }
    // Within the loop x moves only before the second and later columns, so it still points at the
    // left of the last one. This extra step brings it to that column's right edge: with twelve
    // months, left + 1560 + 12 * 1080 = left + 14520.
    x += column.Line(Indexed("Line6", 0)).X1;
    PrintModule::PrintLayoutForm(control, end, int16_t(x), int16_t(y));
    bottom.Label(QStringLiteral("DataType")).Caption = GetBasisName();
    // 7860 is the height of the table as ruled by AddYearRules, and 240 is the gap above the
    // footer.
    y += 7860 + 240;
    PrintModule::PrintLayoutForm(control, bottom, 300, int16_t(y));
}

// ---- The monthly report ----

namespace {

// The monthly counterpart of YearHead, 21480 wide. Its slot labels bear the same names, which lets
// ReportHeadCells serve both. Many rules have no name because nothing looks them up later.
LayoutForm MonthHead()
{
    LayoutForm f(QStringLiteral("PWaterMonthHead1Form"));
    LayoutLabel title = Label(QStringLiteral("strTitle"), MonthReportHeading, 8475, 0, 15.75);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 8520, 300, 10750, 300));
    f.AddLabel(Label(QStringLiteral("strYear"), QString(), 11700, 60, 11.25));
    f.AddLabel(Label(QStringLiteral("Label1"), QStringLiteral("単位:"), 20520, 180, 9.75));
    f.AddLabel(Label(QStringLiteral("strUnit"), QString(), 21180, 180, 9.75));
    f.AddLine(Rule(Indexed("Line4", 1), 0, 420, 21480, 420, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 0, 1260, 21480, 1260, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 0, 420, 0, 1260, 3));
    f.AddLine(Rule(Indexed("Line5", 3), 21480, 420, 21480, 1260, 3));
    f.AddLine(Rule(Indexed("Line5", 1), 16080, 420, 16080, 1260, 3));
    f.AddLine(Rule(Indexed("Line5", 2), 8040, 840, 8040, 1050, 3));
    f.AddLine(Rule(QString(), 0, 630, 21480, 630));
    f.AddLine(Rule(QString(), 0, 840, 21480, 840));
    f.AddLine(Rule(QString(), 0, 1050, 16080, 1050));
    f.AddLine(Rule(QString(), 1200, 420, 1200, 1270));
    f.AddLine(Rule(QString(), 17460, 420, 17460, 1270));
    f.AddLine(Rule(QString(), 9240, 840, 9240, 1050));
    f.AddLine(Dotted(QStringLiteral("Line6"), 17460, 1050, 21480, 1050));
    Chars(f, QStringLiteral("現場名"), {120, 540, 960}, 442);
    Chars(f, QStringLiteral("計器名"), {120, 540, 960}, 660);
    Chars(f, QStringLiteral("測線名"), {120, 540, 960}, 867);
    Chars(f, QStringLiteral("備考"), {120, 960}, 1082);
    f.AddLabel(Label(QStringLiteral("strGenba"), QString(), 1260, 450));
    f.AddLabel(Label(QStringLiteral("strKouban"), QString(), 1260, 660));
    f.AddLabel(Label(QStringLiteral("strKansoku"), QString(), 1260, 870));
    f.AddLabel(Label(QStringLiteral("strBikou"), QString(), 1260, 1080));
    Chars(f, QStringLiteral("ブロック名"), {8115, 8336, 8557, 8778, 9000}, 870);
    f.AddLabel(Label(QStringLiteral("strBlockName"), QString(), 9345, 870));
    f.AddLabel(Label(QString(), QStringLiteral("  孔 口 標 高"), 16140, 442));
    f.AddLabel(Label(QStringLiteral("strHyoko"), QString(), 17580, 435));
    f.AddLabel(Label(QString(), QStringLiteral("m"), 18360, 435));
    f.AddLabel(Label(QString(), QStringLiteral("  削 孔 深 度"), 16140, 660));
    f.AddLabel(Label(QStringLiteral("strSakukouSindo"), QString(), 17580, 660));
    f.AddLabel(Label(QString(), QStringLiteral("m"), 18360, 660));
    f.AddLabel(Label(QString(), QStringLiteral("観測地点座標"), 16260, 960));
    f.AddLabel(Label(QStringLiteral("strXTitle"), QString(), 17640, 870));
    f.AddLabel(Label(QStringLiteral("strZahyoX"), QString(), 18120, 870));
    f.AddLabel(Label(QStringLiteral("strYTitle"), QString(), 17640, 1080));
    f.AddLabel(Label(QStringLiteral("strZahyoY"), QString(), 18120, 1080));
    return f;
}

// Draws the horizontals shared by the day band and the hour columns. dottedFrom lets the band
// start its dotted rules at 300, clear of the vertical 日付 caption, while the data columns start
// them at 0.
void AddMonthRules(LayoutForm& f, int32_t x1, int32_t x2, int32_t dottedFrom)
{
    f.AddLine(Rule(QString(), x1, 0, x2, 0, 3));
    f.AddLine(Rule(QString(), x1, 240, x2, 240, 2));
    f.AddLine(Rule(Indexed("Line4", 11), x1, 11400, x2, 11400, 3));
    // Days are 360 high here, so day 6 starts at 240 + 5 * 360 = 2040 and each further group of
    // five adds 1800. The 31 days end at 240 + 31 * 360 = 11400, the closing rule.
    for (const int32_t y : {2040, 3840, 5640, 7440, 9240})
        f.AddLine(Dotted(QString(), dottedFrom, y, x2, y));
}

// As in the annual report, the x of Line6(0), here 650, tells the page builder where the first
// data column begins.
LayoutForm MonthLeft()
{
    LayoutForm f(QStringLiteral("PWaterMonthLeftForm"));
    AddMonthRules(f, 0, 650, 300);
    f.AddLine(Rule(QString(), 0, 0, 0, 11400, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 650, 0, 650, 11400, 2));
    f.AddLine(Rule(QString(), 300, 240, 300, 11400, 2));
    f.AddLabel(Label(QString(), QStringLiteral("日"), 60, 3540));
    f.AddLabel(Label(QString(), QStringLiteral("付"), 60, 6360));
    for (int d = 1; d <= 31; ++d)
        f.AddLabel(Label(QString(), QString::number(d), d <= 9 ? 420 : 360, 240 + 360 * (d - 1)));
    return f;
}

LayoutForm MonthData()
{
    LayoutForm f(QStringLiteral("PWaterMonthDataForm"));
    AddMonthRules(f, 0, 770, 0);
    f.AddLine(Rule(Indexed("Line6", 0), 770, 0, 770, 11400));
    f.AddLabel(Label(QStringLiteral("strTime"), QString(), 240, 30));
    for (int j = 0; j < 31; ++j) {
        f.AddLabel(Label(Indexed("strDay", j), QString(), 0, 240 + 360 * j, 8.25));
        f.AddLabel(Label(Indexed("strDate", j), QString(), 50, 420 + 360 * j, 8.25));
    }
    return f;
}

LayoutForm MonthEnd()
{
    LayoutForm f(QStringLiteral("PWaterMonthEndForm"));
    f.AddLine(Rule(QString(), 0, 0, 0, 11400, 3));
    return f;
}

} // namespace

// Works like BuildYearReportPages, but the table is turned: a row of data is a day and runs across
// the page, while the form is a column. Each printed column therefore picks one value out of every
// row.
void BuildMonthReportPages(PrintDocument& control, int16_t left, int16_t top)
{
    const WaterGaugeRecord* gauge = ReportGauge();
    if (!gauge)
        return;
    FillMonthTable();
    WaterReportData& data = MonthReportData();
    PrintModule::RecordPageOrientation(control, 1);
    static LayoutForm head = MonthHead();
    static LayoutForm leftBand = MonthLeft();
    static LayoutForm column = MonthData();
    static LayoutForm end = MonthEnd();
    static LayoutForm bottom = Bottom("PWaterMonthBottomForm", 2400, 4440);
    for (const auto& [key, text] : ReportHeadCells(*gauge, false))
        head.Label(key).Caption = text;
    int32_t x = left, y = top;
    PrintModule::PrintLayoutForm(control, head, int16_t(x), int16_t(y));
    y += 1320;
    PrintModule::PrintLayoutForm(control, leftBand, int16_t(x), int16_t(y));
    x += leftBand.Line(Indexed("Line6", 0)).X1;
    const int16_t n = data.Decimals;
    const int32_t step = column.Line(Indexed("Line6", 0)).X1;
    // Columns 0 to 23 are the hours, followed by 24 for the highest level, 25 for the lowest and
    // 26 for the average. The titles array is indexed with k - 24, so a further summary column
    // needs a title as well as a branch below.
    for (int k = 0; k <= 26; ++k) {
        if (k > 0)
            x += step;
        static const QString titles[] = {QStringLiteral("最高"), QStringLiteral("最低"), QStringLiteral("平均")};
        column.Label(QStringLiteral("strTime")).Caption = k < 24 ? QString::number(k) + QStringLiteral("時") : titles[k - 24];
        for (int j = 0; j < 31; ++j) {
            // Days beyond the end of the table have no row. They keep the defaults set next, which
            // also overwrite what the reused labels held for the previous column.
            const WaterReportRow* row = size_t(j) < data.Rows.size() ? &data.Rows[size_t(j)] : nullptr;
            double value = MissingValue;
            QString time = QStringLiteral(" ");
            if (row) {
                // A day may hold fewer than 24 cells; the hours it lacks count as missing.
                if (k < 24)
                    value = size_t(k) < row->Cells.size() ? row->Cells[size_t(k)].Value : MissingValue;
                else if (k == 24) {
                    value = row->HighLevel;
                    // The time is formatted only when there is a level, so a day without data does
                    // not show a time for a value that is absent.
                    if (value != MissingValue)
                        time = FormatTimeLabel(row->HighDate);
                } else if (k == 25) {
                    value = row->LowLevel;
                    if (value != MissingValue)
                        time = FormatTimeLabel(row->LowDate);
                } else {
                    value = row->Average();
                }
            }
            column.Label(Indexed("strDay", j)).Caption = LevelText(value, n);
            column.Label(Indexed("strDate", j)).Caption = time;
        }
        PrintModule::PrintLayoutForm(control, column, int16_t(x), int16_t(y));
    }
    // Moves from the left of the last column to its right edge: left + 650 + 27 * 770 = left +
    // 21440.
    x += step;
    PrintModule::PrintLayoutForm(control, end, int16_t(x), int16_t(y));
    bottom.Label(QStringLiteral("DataType")).Caption = GetBasisName();
    y += 11400 + 240;
    // The footer starts at left + 16080, and its caption lies 2400 further in, which puts it under
    // the right-hand part of the table.
    PrintModule::PrintLayoutForm(control, bottom, int16_t(left + 16080), int16_t(y));
}

} // namespace WaterYearRptModule
