// The printed annual weather report: one landscape page per report year.

#include "reports/weather/WetYearRptModule.h"

#include "common/TypeModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/weather/WeatherRptModule.h"

#include <QCoreApplication>

namespace WetYearRptModule {

namespace {

using namespace TsSheetFrame;

// The head's lowest frame line lies at 1270, so this step down to the table leaves a gap of 50.
constexpr int32_t HeadHeight = 1320;
// BuildYearReportPages moves x by these two widths, so the table ends 1560 + 12 * 1080 = 14520 to
// the right of where it starts.
constexpr int32_t LeftWidth = 1560;
constexpr int32_t MonthWidth = 1080;
// The last statistics row starts at 7680 and takes 180, which gives this bottom edge.
constexpr int32_t TableBottom = 7860;

// A label whose caption is set later needs a name, because BuildYearReportPages looks it up by
// that name; fixed text may go without one.
LayoutLabel Small(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 9)
{
    return Text(name, caption, left, top, size, 0, 180);
}

// Builds the header as a template: captions left empty here are filled in by BuildYearReportPages
// before the form is printed.
LayoutForm YearHeadForm()
{
    LayoutForm f(QStringLiteral("PWetYearHeadForm"));
    LayoutLabel title = Text(QStringLiteral("strTitle"), QString(), 5955, 0, 15.75, 2625, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 6000, 300, 8580, 300));
    f.AddLabel(Small(QStringLiteral("strYear"), QString(), 9180, 60, 11.25));
    f.AddLabel(Small(QStringLiteral("Label1"), QStringLiteral("単位："), 13830, 180, 9.75));
    f.AddLabel(Small(QStringLiteral("strUnit"), QString(), 14280, 180, 9.75));
    for (const int y : {420, 1270})
        f.AddLine(Rule(Indexed("Line4", y == 420 ? 1 : 0), 0, y, 14580, y, 3));
    f.AddLine(Rule(Indexed("Line2", 0), 0, 630, 14580, 630));
    f.AddLine(Rule(Indexed("Line2", 2), 0, 1060, 14580, 1060));
    f.AddLine(Rule(Indexed("Line2", 1), 0, 855, 9600, 855));
    LayoutLine dotted = Rule(QStringLiteral("Line6"), 10920, 840, 14580, 840);
    dotted.BorderStyle = 3;
    f.AddLine(dotted);
    f.AddLine(Rule(Indexed("Line5", 0), 0, 420, 0, 1270, 3));
    // Besides being the right border, this line gives the X position that the unit text is
    // right-aligned to, so its name and index must stay.
    f.AddLine(Rule(Indexed("Line5", 1), 14580, 420, 14580, 1270, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1200, 420, 1200, 1270));
    f.AddLine(Rule(Indexed("Line3", 1), 9600, 420, 9600, 1060, 3));
    f.AddLine(Rule(Indexed("Line3", 2), 10920, 420, 10920, 1060));
    // Spreads a caption over its cell, one character per label. The list of positions decides how
    // many characters are placed, so it must be as long as the caption: a shorter list would drop
    // the last characters.
    const auto letters = [&](const QString& caption, std::initializer_list<int32_t> lefts, int32_t top) {
        qsizetype i = 0;
        for (const int32_t left : lefts)
            f.AddLabel(Small(QString(), caption.mid(i++, 1), left, top));
    };
    letters(QStringLiteral("現場名"), {120, 540, 960}, 442);
    f.AddLabel(Small(QStringLiteral("strGenba"), QString(), 1260, 442));
    letters(QStringLiteral("計器名"), {120, 540, 960}, 660);
    f.AddLabel(Small(QStringLiteral("strKouban"), QString(), 1260, 660));
    letters(QStringLiteral("観測地点名"), {120, 330, 540, 750, 960}, 867);
    f.AddLabel(Small(QStringLiteral("strKansoku"), QString(), 1260, 867));
    letters(QStringLiteral("備考"), {120, 960}, 1082);
    f.AddLabel(Small(QStringLiteral("strBikou"), QString(), 1260, 1082));
    letters(QStringLiteral("観測地点標高"), {9660, 9864, 10068, 10272, 10476, 10680}, 442);
    f.AddLabel(Small(QStringLiteral("strHyoko"), QString(), 10980, 442));
    f.AddLabel(Small(QString(), QStringLiteral("m"), 11760, 442));
    letters(QStringLiteral("観測地点座標"), {9660, 9864, 10068, 10272, 10476, 10680}, 750);
    f.AddLabel(Small(QStringLiteral("strXTitle"), QString(), 10980, 660));
    f.AddLabel(Small(QStringLiteral("strZahyoX"), QString(), 11520, 660));
    f.AddLabel(Small(QStringLiteral("strYTitle"), QString(), 10980, 867));
    f.AddLabel(Small(QStringLiteral("strZahyoY"), QString(), 11520, 867));
    return f;
}

// The rows every column shares: the frame lines and the dotted five-day rules.
void AddRowRules(LayoutForm& f, int32_t x1, int32_t x2, int32_t dottedFrom)
{
    f.AddLine(Rule(QString(), x1, 0, x2, 0, 3));
    // The heavier rules part the sections: the day rows end at 5820, the ten-day sums start at
    // 6540, the month total at 7080 and the day counts at 7320.
    for (const int y : {240, 5820, 6540, 7080, 7320})
        f.AddLine(Rule(QString(), x1, y, x2, y, 2));
    f.AddLine(Rule(QString(), x1, TableBottom, x2, TableBottom, 3));
    // Day d starts at 240 + 180 * (d - 1), so 1140 is the line below day 5 and 4740 the line below
    // day 25.
    for (const int y : {1140, 2040, 2940, 3840, 4740}) {
        LayoutLine dotted = Rule(QString(), dottedFrom, y, x2, y);
        dotted.BorderStyle = 3;
        f.AddLine(dotted);
    }
}

// The tops of the statistics rows under the day rows.
constexpr int32_t StatTops[] = {5820, 6000, 6180, 6360, 6540, 6720, 6900, 7117, 7320, 7500, 7680};

// Builds the caption column left of the months. Labels with an empty caption depend on the gauge
// kind and are filled in for each page.
LayoutForm YearLeftForm()
{
    LayoutForm f(QStringLiteral("PWetYearLeftForm"));
    AddRowRules(f, 0, LeftWidth, 300);
    f.AddLine(Rule(QString(), 0, 0, 0, TableBottom, 3));
    f.AddLine(Rule(Indexed("Line6", 0), LeftWidth, 0, LeftWidth, TableBottom, 2));
    // The narrow strip left of x = 300 exists only beside the days, the ten-day sums and the day
    // counts; the rows between them use the full width.
    for (const auto& [y1, y2] : {std::pair{240, 5820}, {6540, 7080}, {7320, 7860}})
        f.AddLine(Rule(QString(), 300, y1, 300, y2, 2));
    // The label index is the day less one. Days of one digit start 90 further right, so that their
    // digit stands under the last digit of the others.
    for (int d = 1; d <= 31; ++d)
        f.AddLabel(Small(Indexed("Label1", d - 1), QString::number(d), d < 10 ? 900 : 810, 240 + 180 * (d - 1)));
    const auto add = [&](const QString& name, const QString& caption, int32_t left, int32_t top) {
        f.AddLabel(Small(name, caption, left, top));
    };
    add(QString(), QStringLiteral("最"), 90, 5835);
    add(QString(), QStringLiteral("大"), 324, 5835);
    add(QString(), QStringLiteral("日"), 558, 5835);
    // These three labels take the first three characters of the kind name. The indices 1, 7 and 5
    // do not follow the order on the page, so go by the left positions.
    add(Indexed("Label4", 1), QString(), 792, 5835);
    add(Indexed("Label4", 7), QString(), 1026, 5835);
    add(Indexed("Label4", 5), QString(), 1260, 5835);
    add(Indexed("Label1", 32), QStringLiteral("日"), 690, 6000);
    add(Indexed("Label1", 33), QString(), 90, 6180);
    add(Indexed("Label1", 34), QStringLiteral("日/時"), 540, 6360);
    add(Indexed("Label1", 35), QStringLiteral("上旬"), 690, 6540);
    add(Indexed("Label1", 36), QStringLiteral("中旬"), 690, 6720);
    add(Indexed("Label1", 37), QStringLiteral("下旬"), 690, 6900);
    add(Indexed("Label1", 41), QStringLiteral("月合計"), 517, 7110);
    add(Indexed("Label1", 40), QString(), 360, 7320);
    add(Indexed("Label1", 38), QString(), 360, 7500);
    add(Indexed("Label1", 39), QString(), 360, 7680);
    // Captions written downwards in the narrow strip, one character per entry with its own top.
    const std::pair<const char16_t*, int32_t> strip[] = {{u"日", 1380}, {u"付", 4200}, {u"旬", 6540}, {u"合", 6720},
                                                         {u"計", 6900}, {u"日", 7380}, {u"数", 7620}};
    for (const auto& [c, top] : strip)
        add(QString(), QString::fromUtf16(c), 60, top);
    // Stands below the table frame and is switched on or off for each page by NeedsTieNote.
    add(QStringLiteral("Label3"), QStringLiteral("※ ＊印はその最大値が他の日時にも発生していることを示します。"), 0, 7920);
    return f;
}

// The order is shared with StatTops and with the stats array in BuildYearReportPages: entry k of
// each belongs to the same row. A new row needs an entry in all three, because the loops run to
// the length of this list.
const char* const StatKeys[] = {"strDayMax", "strMaxDay", "strMaxHourRyo", "strMaxHour", "strEarly", "strMid",
                                "strLast",   "strSum",    "strDays1mm",    "strDays10mm", "strDays30mm"};

// Builds a single month column. The same form is refilled and printed twelve times per page, one
// MonthWidth further right each time.
LayoutForm YearDataForm()
{
    LayoutForm f(QStringLiteral("PWetYearDataForm"));
    AddRowRules(f, 0, MonthWidth, 0);
    // The month heading is centred between this line and Line6(0), so the line is needed whatever
    // its border style.
    LayoutLine left = Rule(Indexed("Line5", 3), 0, 0, 0, TableBottom);
    left.BorderStyle = 0;
    f.AddLine(left);
    f.AddLine(Rule(Indexed("Line6", 0), MonthWidth, 0, MonthWidth, TableBottom));
    f.AddLabel(Small(QStringLiteral("strMonth"), QString(), 180, 37));
    for (int d = 0; d < 31; ++d)
        f.AddLabel(Small(Indexed("strDay", d), QString(), 180, 240 + 180 * d));
    for (size_t k = 0; k < std::size(StatKeys); ++k)
        f.AddLabel(Small(QLatin1String(StatKeys[k]), QString(), 180, StatTops[k]));
    return f;
}

// Holds just the closing right border, printed after the twelfth month column.
LayoutForm YearEndForm()
{
    LayoutForm f(QStringLiteral("PWetYearEndForm"));
    f.AddLine(Rule(Indexed("Line5", 3), 0, 0, 0, TableBottom, 3));
    return f;
}

struct YearForms {
    LayoutForm head = YearHeadForm();
    LayoutForm left = YearLeftForm();
    LayoutForm data = YearDataForm();
    LayoutForm end = YearEndForm();
};

// The forms are built on first use and then shared by all pages. They keep the captions of the
// page before, so a text that varies must be set again on every page, even when it is empty.
YearForms& Forms()
{
    static YearForms forms;
    return forms;
}

} // namespace

QString ReportHeading(int16_t kind)
{
    // Kinds outside 7 to 9 get a placeholder title, and KindName is not asked about them.
    if (kind < 7 || kind > 9)
        return QStringLiteral("気象年報(×××)");
    return QStringLiteral("気象年報(%1)").arg(WeatherRptModule::KindName(kind));
}

// Prints the report years one after another. The caller must have set the kind, the period and
// PrintModule::PrintItemName. The first and last year are worked out before the loop, because
// PrepareYearReport resets the from year: 2020 with three years gives 2020 to 2022.
void BuildYearReport(PrintDocument& control, const int16_t& x0, const int16_t& y0, QWidget* owner)
{
    const int32_t first = WetYearFrom().Year;
    const int32_t last = first + ReportYears() - 1;
    // Sorts the readings of all the years in one pass. It must live until the loop ends, because
    // DistributeReadings takes each year's table from it.
    const YearReportRun run(first, WetYearFrom().Month, last - first + 1);
    for (int32_t y = first; y <= last; ++y) {
        // Has to come before the two setters, since it clears the from year and the start date.
        // The start month survives it and is read again below.
        PrepareYearReport(WetYearKind());
        SetFromYear(int16_t(y));
        SetStartDate(StartOfYear(y, WetYearFrom().Month));
        BuildYearReportPages(control, x0, y0);
        // A page break goes between years, so the document does not end with an empty page.
        if (y < last)
            control.NewPage();
        // With three years the bar goes to 33, 67 and 100.
        SetProgress(owner, int(std::lround(double(y - first + 1) / double(last - first + 1) * 100)));
        // Lets the progress bar repaint, but also delivers clicks and close requests in the middle
        // of the build; WetYearPrForm turns those away through building_.
        QCoreApplication::processEvents();
    }
    SetProgress(owner, 0);
    ClearYearReport();
}

// Prints one year as header, caption column, twelve month columns and end line. The position comes
// by value, so moving it here leaves the next page's corner alone.
void BuildYearReportPages(PrintDocument& control, int16_t x, int16_t y)
{
    ComputeYearReport();
    const int32_t index = WeatherModule::FindWeatherGauge(WetYearKind(), PrintModule::PrintItemName, true);
    // Without the gauge the page stays empty; the computing step before has then left the table
    // blank as well.
    if (index < 0)
        return;
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    PrintModule::RecordPageOrientation(control, 1);
    YearForms& f = Forms();
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    LayoutForm& head = f.head;
    head.Label(QStringLiteral("strKouban")).Caption = s.WeatherName;
    head.Label(QStringLiteral("strGenba")).Caption = s.GenbaName;
    head.Label(QStringLiteral("strBikou")).Caption = s.Bikou;
    head.Label(QStringLiteral("strKansoku")).Caption = s.KansokuName;
    head.Label(QStringLiteral("strHyoko")).Caption = TypeModule::FormatNumberOrBlank(s.KansokuH, MissingValue, 0, 4, 3);
    const WeatherRptModule::WeatherCoordTexts coords = WeatherRptModule::CoordTexts(s);
    head.Label(QStringLiteral("strXTitle")).Caption = coords.xName;
    head.Label(QStringLiteral("strYTitle")).Caption = coords.yName;
    // The annual report puts one blank before the metre.
    const auto metres = [&](QString text) {
        return s.CoordType == 1 ? text : text.replace(QStringLiteral("  m"), QStringLiteral(" m"));
    };
    head.Label(QStringLiteral("strZahyoX")).Caption = metres(coords.x);
    head.Label(QStringLiteral("strZahyoY")).Caption = metres(coords.y);
    head.Label(QStringLiteral("strYear")).Caption = PeriodText();
    const int16_t kind = WetYearKind();
    head.Label(QStringLiteral("strTitle")).Caption = ReportHeading(kind);
    LayoutLabel& unit = head.Label(QStringLiteral("strUnit"));
    unit.Caption = gauge.Unit;
    // Has to follow the caption, because the left position depends on the width of the text.
    unit.Left = PrintModule::GetRightAlignedLeft(unit, int16_t(head.Line(Indexed("Line5", 1)).X1));
    PrintModule::PrintLayoutForm(control, head, x, y);
    y = int16_t(y + HeadHeight);

    LayoutForm& left = f.left;
    const QString name = WeatherRptModule::KindName(kind);
    // A kind name shorter than three characters leaves the remaining boxes empty, since mid past
    // the end gives an empty string.
    left.Label(Indexed("Label4", 1)).Caption = name.mid(0, 1);
    left.Label(Indexed("Label4", 7)).Caption = name.mid(1, 1);
    left.Label(Indexed("Label4", 5)).Caption = name.mid(2, 1);
    left.Label(Indexed("Label1", 33)).Caption = QStringLiteral("最大1時間") + name;
    // The limits in these captions repeat those in ComputeMonthStats and must change together with
    // them. There a day of 9.95 still counts in the first row, and one of 29.95 in the second.
    const QString u = kind == 8 ? QStringLiteral("cm") : QStringLiteral("mm");
    left.Label(Indexed("Label1", 40)).Caption = QStringLiteral("0.1%1～ 9.9%1").arg(u);
    left.Label(Indexed("Label1", 38)).Caption = QStringLiteral(" 10%1～29.9%1").arg(u);
    left.Label(Indexed("Label1", 39)).Caption = QStringLiteral(" 30%1～").arg(u);
    left.Label(QStringLiteral("Label3")).Enabled = NeedsTieNote(gauge.InputInterval);
    PrintModule::PrintLayoutForm(control, left, x, y);
    x = int16_t(x + LeftWidth);

    LayoutForm& data = f.data;
    // The step comes before each column but the first, so after the loop x is still at the twelfth
    // column and needs one more step to reach the end line.
    for (int i = 0; i < 12; ++i) {
        if (i > 0)
            x = int16_t(x + MonthWidth);
        const MonthColumnTexts t = MonthTexts(i, gauge.InputInterval);
        LayoutLabel& month = data.Label(QStringLiteral("strMonth"));
        month.Caption = t.month;
        month.Left = PrintModule::GetCenteredLeft(month, data.Line(Indexed("Line5", 3)), data.Line(Indexed("Line6", 0)));
        // Days without a value are written too, as empty text; otherwise the figure of the month
        // before would be printed again.
        for (int d = 0; d < 31; ++d)
            data.Label(Indexed("strDay", d)).Caption = t.days[size_t(d)];
        const QString stats[] = {t.dayMax, t.maxDay, t.hourMax, t.maxHour, t.early, t.mid,
                                 t.late,   t.sum,    t.days1,   t.days10,  t.days30};
        for (size_t k = 0; k < std::size(StatKeys); ++k)
            data.Label(QLatin1String(StatKeys[k])).Caption = stats[k];
        PrintModule::PrintLayoutForm(control, data, x, y);
    }
    x = int16_t(x + MonthWidth);
    PrintModule::PrintLayoutForm(control, f.end, x, y);
}

} // namespace WetYearRptModule
