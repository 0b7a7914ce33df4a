// The printed water-level list: the day-by-day layouts, four gauges across,
// and the summary layouts, one gauge a row.

#include "reports/water/WaterLRptModule.h"

#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/LabelFit.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <QCoreApplication>

#include <cmath>

namespace WaterLRptModule {

namespace {

using namespace TsSheetFrame;

// Width given to the hidden end lines. The visible rules of the bands stop at 9720, inside this
// width.
constexpr int32_t BandWidth = 10200;

// Every band of the list ends in a hidden line whose y is the band's height.
void AddEndLine(LayoutForm& f, int32_t y)
{
    LayoutLine& end = f.AddLine(Rule(QStringLiteral("EndLine"), 0, y, BandWidth, y));
    end.Visible = false;
}

// The step callers add to y after printing a band. It looks the line up by name, so it can be used
// just with bands built with AddEndLine; MTopForm has none, and BuildMaxListPages steps by its
// Line4(4) instead.
int32_t EndLineY(LayoutForm& f)
{
    return f.Line(QStringLiteral("EndLine")).Y1;
}

LayoutLabel Label(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 10,
                  int32_t width = 0, int32_t height = 255)
{
    return Text(name, caption, left, top, size, width, height);
}

// The four labels with empty captions are filled by PrintHead, which finds them by name, and
// Line3(1) is the right edge it aligns the page number to. The height of 1620 equals six data rows
// of 270, which is why BuildListPages gives the first page of a later group, printed without this
// head, six more rows.
LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PWaterLHeadForm"));
    LayoutLabel title = Label(QStringLiteral("Label1"), ListHeading, 3855, 0, 16);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 3900, 300, 6180, 300));
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 8880, 0, 11, 915));
    f.AddLine(Rule(Indexed("Line4", 1), 300, 540, 9720, 540, 3));
    f.AddLine(Rule(Indexed("Line2", 0), 300, 900, 9720, 900));
    f.AddLine(Rule(Indexed("Line2", 1), 300, 1260, 9720, 1260));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 1620, 9720, 1620, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, 540, 300, 1620, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1920, 540, 1920, 1620));
    f.AddLine(Rule(Indexed("Line3", 1), 9720, 540, 9720, 1620, 3));
    // Each caption sits 60 below the top rule of its row: 540 + 60 = 600, 900 + 60 = 960 and 1260
    // + 60 = 1320.
    const std::tuple<const char*, int, const char16_t*, int> captions[] = {
        {"Label7", 1, u"現場名", 600}, {"Label6", 0, u"観測期間", 960}, {"Label2", 0, u"観測水位種別", 1320}};
    for (const auto& [name, index, caption, y] : captions) {
        LayoutLabel spread = Label(Indexed(name, index), QString::fromUtf16(caption), 390, y, 11, 1440, 225);
        spread.Tag = QStringLiteral("e");
        f.AddLabel(spread);
    }
    f.AddLabel(Label(QStringLiteral("strGenba"), QString(), 2040, 600, 11));
    f.AddLabel(Label(QStringLiteral("strKikan"), QString(), 2040, 960, 11));
    f.AddLabel(Label(QStringLiteral("strSyubetsu"), QString(), 2040, 1320, 11));
    AddEndLine(f, 1620);
    return f;
}

// Draws the left edge and the five lines that bound the four gauge columns. The columns are 1920
// apart, and column n lies between Line6(n) and Line6(n + 1), the pair that PlaceName and Centre
// are given later. The names must therefore keep running from 0 to 4 from left to right.
void AddGaugeColumns(LayoutForm& f, int32_t y1, int32_t y2, int firstIndexOfInner)
{
    f.AddLine(Rule(Indexed("Line5", firstIndexOfInner == 0 ? 0 : 3), 300, y1, 300, y2, 3));
    const int32_t xs[] = {2040, 3960, 5880, 7800, 9720};
    for (int i = 0; i < 5; ++i)
        f.AddLine(Rule(Indexed("Line6", i), xs[i], y1, xs[i], y2, int16_t(i == 0 ? 2 : i == 4 ? 3 : 1)));
}

// The band that opens a gauge group: names, highest level and average, with a lowest block between
// them when asked for. That block takes 540, so the height goes from 1380 to 1920. The "2nd" form
// has labels the plain one lacks (strMinWater, strMinDate, Label6(3n + 1)), so callers touch those
// under withLowest alone.
LayoutForm MaxForm(bool withLowest)
{
    const int32_t height = withLowest ? 1920 : 1380;
    LayoutForm f(withLowest ? QStringLiteral("PWaterLMaxForm2nd") : QStringLiteral("PWaterLMaxForm"));
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 8880, 0, 11, 915));
    f.AddLine(Rule(QStringLiteral("Line1"), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 540, 9720, 540, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 1080, 9720, 1080));
    if (withLowest)
        f.AddLine(Rule(Indexed("Line4", 1), 300, 1620, 9720, 1620));
    f.AddLine(Rule(Indexed("Line4", 4), 300, height, 9720, height, 3));
    AddGaugeColumns(f, 240, height, 0);
    f.AddLabel(Label(Indexed("Label3", 1), QStringLiteral("孔 番 号"), 780, 300));
    f.AddLabel(Label(QStringLiteral("strName"), QStringLiteral("最高水位"), 780, 600));
    f.AddLabel(Label(Indexed("Label4", 1), QStringLiteral("日付"), 982, 840));
    // The average row follows the last extreme block: 1080 + 60 = 1140 without the lowest level,
    // 1620 + 60 = 1680 with it.
    const int32_t aveY = withLowest ? 1680 : 1140;
    if (withLowest) {
        f.AddLabel(Label(QStringLiteral("Label1"), QStringLiteral("最低水位"), 780, 1140));
        f.AddLabel(Label(Indexed("Label5", 1), QStringLiteral("日付"), 982, 1380));
    }
    f.AddLabel(Label(QStringLiteral("Label2"), QStringLiteral("平均水位"), 780, aveY));
    for (int n = 0; n < 4; ++n) {
        const int32_t dx = 1920 * n;
        // The two name labels start at the same spot; PlaceName sets both before the band is
        // printed. The first uses even numbers, so gauge 3 has strKeiki(6) but strKeikiLine2(3).
        f.AddLabel(Label(Indexed("strKeiki", 2 * n), QString(), 2100 + dx, 300));
        f.AddLabel(Label(Indexed("strKeikiLine2", n), QString(), 2100 + dx, 300));
        f.AddLabel(Label(Indexed("strMaxWater", n), QString(), 2340 + dx, 600, 10, 915));
        // The unit labels go in threes per gauge: 3n for the highest, 3n + 1 for the lowest and 3n
        // + 2 for the average. For gauge 2 these are 6, 7 and 8, and 7 exists just in the form
        // with the lowest level.
        f.AddLabel(Label(Indexed("Label6", 3 * n), QStringLiteral("(m)"), 3360 + dx, 600));
        f.AddLabel(Label(Indexed("strMaxDate", n), QString(), 2280 + dx, 840));
        if (withLowest) {
            f.AddLabel(Label(Indexed("strMinWater", n), QString(), 2340 + dx, 1140, 10, 915));
            f.AddLabel(Label(Indexed("Label6", 3 * n + 1), QStringLiteral("(m)"), 3360 + dx, 1140));
            f.AddLabel(Label(Indexed("strMinDate", n), QString(), 2280 + dx, 1380));
        }
        f.AddLabel(Label(Indexed("strAveWater", n), QString(), 2340 + dx, aveY, 10, 915));
        f.AddLabel(Label(Indexed("Label6", 3 * n + 2), QStringLiteral("(m)"), 3360 + dx, aveY));
    }
    AddEndLine(f, height);
    return f;
}

// The heading band of a group's second and later pages. The upper half holds one heading, strSuii,
// across the four gauges, so the inner column lines start at 540, below Line1, and the names go in
// the lower half between 540 and 840.
LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PWaterLTopForm"));
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 8880, 0, 11, 915));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 840, 9720, 840, 2));
    f.AddLine(Rule(QStringLiteral("Line1"), 2040, 540, 9720, 540));
    f.AddLine(Rule(Indexed("Line5", 3), 300, 240, 300, 840, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2040, 240, 2040, 840, 2));
    f.AddLine(Rule(Indexed("Line6", 4), 9720, 240, 9720, 840, 3));
    const int32_t xs[] = {3960, 5880, 7800};
    for (int i = 0; i < 3; ++i)
        f.AddLine(Rule(Indexed("Line6", i + 1), xs[i], 540, xs[i], 840));
    f.AddLabel(Label(Indexed("Label10", 0), QStringLiteral("観測年月日"), 600, 405, 11));
    f.AddLabel(Label(QStringLiteral("strSuii"), QString(), 4837, 300, 11));
    for (int n = 0; n < 4; ++n) {
        f.AddLabel(Label(Indexed("strKeiki", 2 * n), QString(), 2100 + 1920 * n, 600));
        f.AddLabel(Label(Indexed("strKeikiLine2", n), QString(), 2100 + 1920 * n, 600));
    }
    AddEndLine(f, 840);
    return f;
}

// One day's row, a single form that is refilled and printed again for each row. Its columns match
// those of the bands above it, but the right edge is named Line6(8) here, not Line6(4), so code
// that looks for the fifth column line by name must not treat the bands alike.
LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PWaterLDataForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 0, 9720, 0));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    f.AddLine(Rule(Indexed("Line5", 3), 300, 0, 300, 270, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2040, 0, 2040, 270, 2));
    const int32_t xs[] = {3960, 5880, 7800};
    for (int i = 0; i < 3; ++i)
        f.AddLine(Rule(Indexed("Line6", i + 1), xs[i], 0, xs[i], 270));
    f.AddLine(Rule(Indexed("Line6", 8), 9720, 0, 9720, 270, 3));
    f.AddLabel(Label(QStringLiteral("strKansokuBi"), QString(), 420, 45));
    for (int n = 0; n < 4; ++n) {
        const int32_t dx = 1920 * n;
        f.AddLabel(Label(Indexed("strWater", n), QString(), 2340 + dx, 45, 10, 855));
        f.AddLabel(Label(Indexed("Label3", n), QStringLiteral("(m)"), 3360 + dx, 45));
        f.AddLabel(Label(Indexed("strMark", n), QString(), 3660 + dx, 60, 8));
    }
    AddEndLine(f, 270);
    return f;
}

// Closes the table. Its rule is at y 0 and is printed one row height below the last row's top, so
// it falls on that row's bottom rule at 270. The longer legend with both marks starts further
// left, at 6660 instead of 8280.
LayoutForm EndForm(bool withLowest)
{
    LayoutForm f(withLowest ? QStringLiteral("PWaterLEndForm2nd") : QStringLiteral("PWaterLEndForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    f.AddLabel(Label(QStringLiteral("LabelMinuteSurvey"), QString(), 300, 60));
    f.AddLabel(withLowest ? Label(QStringLiteral("Label1"), QStringLiteral("※ ▲は最高水位、▼は最低水位"), 6660, 60)
                          : Label(QStringLiteral("Label1"), QStringLiteral("※▲は最高水位"), 8280, 60));
    AddEndLine(f, 300);
    return f;
}

QString LevelText(double value)
{
    return NumberText(value, 5, Table().Decimals);
}

// Takes an index into the table's rows and uses it in the water name list, so the two must stay in
// the same order. An index past the end of the list gives an empty name.
QString GaugeName(size_t i)
{
    const QStringList& names = OpenGenba.NameList[KindWater];
    return i < size_t(names.size()) ? PrintModule::GetPrintItemName(names[qsizetype(i)]) : QString();
}

// The date of the reading that gave the latest day of `days`; empty for none.
QString ExtremeDate(const WaterListRow& row, const std::vector<int32_t>& days)
{
    if (days.empty())
        return {};
    // The entry in `days` is a day number within the list, not a date; the date comes from the
    // reading stored for that day. A day without a reading gives an empty text.
    const WaterListDay* day = row.Day(days.back());
    return day ? DateText(day->LevelDate, Table().TimeNote == 1, 70) : QString();
}

// Fills and prints the head at y without moving y, so the caller adds the head's height itself.
// The site name, period and level kind are read from shared state, and the table must be
// calculated first.
void PrintHead(PrintDocument& control, LayoutForm& head, int16_t left, int32_t y, int64_t total)
{
    const WaterListTable& t = Table();
    LayoutLabel& page = head.Label(QStringLiteral("strPage"));
    page.Caption = QStringLiteral("%1/%2").arg(control.CurrentPage()).arg(total);
    // The left position is worked out after the caption is set, because it depends on the text to
    // be printed.
    page.Left = PrintModule::GetRightAlignedLeft(page, int16_t(head.Line(Indexed("Line3", 1)).X1));
    head.Label(QStringLiteral("strGenba")).Caption = PrintModule::WaterPrintHeader.GenbaName;
    head.Label(QStringLiteral("strKikan")).Caption =
        DateText(t.StartDate, false, 70) + QStringLiteral("～") + DateText(t.EndDate, false, 70);
    head.Label(QStringLiteral("strSyubetsu")).Caption =
        t.LevelKind == 1 ? QStringLiteral("標高") : QStringLiteral("地表面下深度");
    PrintModule::PrintLayoutForm(control, head, left, int16_t(y));
}

// Places a label midway between two vertical lines of the same form. It reads the label as it
// stands, so the caption and font size must be set before the call, and the call repeated when
// either changes.
void Centre(LayoutForm& f, const QString& label, const QString& lineA, const QString& lineB)
{
    LayoutLabel& l = f.Label(label);
    l.Left = PrintModule::GetCenteredLeft(l, f.Line(lineA), f.Line(lineB));
}

// A gauge's name in column n of a day-by-day band, whole between the column's
// lines and the rules above and below the names: on one line, or on two with
// strKeikiLine2(n). `designed` is the name label as the band lays it out.
void PlaceName(LayoutForm& band, int n, const QString& name, const LayoutLabel& designed, const QString& above,
               const QString& below)
{
    const LabelFit::Rules rules{band.Line(Indexed("Line6", n)), band.Line(Indexed("Line6", n + 1)), band.Line(above),
                                band.Line(below)};
    LabelFit::Apply(LabelFit::Fit(designed, name, rules, LabelFit::Across::Centred), designed,
                    band.Label(Indexed("strKeiki", 2 * n)), band.Label(Indexed("strKeikiLine2", n)));
}

// Clears the shared list when the builder returns by whatever path, including the early return for
// an empty list. Row pointers and table contents must not be used after that.
struct ClearListAtEnd {
    ~ClearListAtEnd() { ClearDataList(); }
};

} // namespace

// Prints the ticked gauges four at a time, and for each group runs through all ticked days before
// the next group starts. A group's first page carries the summary band, its later pages the plain
// heading band; below either come a fixed number of day rows and the closing band. The forms are
// built once and refilled, so y, the cursors and the captions carry the state from page to page.
void BuildListPages(PrintDocument& control, int16_t left, int16_t top, QWidget* owner, bool withLowest)
{
    ClearListAtEnd clear;
    // Must come before the counts below are read, since they size the pages from the calculated
    // table.
    CalcDataList();
    const WaterListTable& t = Table();
    PrintModule::RecordPageOrientation(control, 0);
    const int32_t first = ListFirstRows(withLowest);
    // The page count per group is worked out once, from the shorter first page of group 1, and
    // used for each group. Later groups fit six more days on their first page, so they can run out
    // of days sooner and fill the rest with blank rows.
    const int64_t rowPages = ListRowPages(t.DataDayCount, first);
    const int64_t groups = ListColumnGroups(t.TickedCount);
    const int64_t total = ListPages(t.DataDayCount, t.TickedCount, false, withLowest);
    // Evaluated at each use, because the current page changes with every NewPage call.
    const auto pageText = [&] { return QStringLiteral("%1/%2").arg(control.CurrentPage()).arg(total); };

    LayoutForm head = HeadForm();
    LayoutForm summary = MaxForm(withLowest);
    LayoutForm topBand = TopForm();
    LayoutForm data = DataForm();
    LayoutForm end = EndForm(withLowest);
    // Copies of the name labels as designed. PlaceName changes the labels in the bands, so each
    // fit has to start from these and not from the result of the previous gauge.
    const LayoutLabel summaryName = summary.Label(Indexed("strKeiki", 0));
    const LayoutLabel topName = topBand.Label(Indexed("strKeiki", 0));
    int32_t y = top;
    PrintHead(control, head, left, y, total);
    y += EndLineY(head);
    // With no gauges at all the page keeps just the head.
    if (t.WaterListRows.empty())
        return;

    // Runs on across the groups, so each group picks up after the last gauge taken. With ticked
    // rows 0, 2, 3, 5 and 7, group 1 gets 0, 2, 3 and 5, and group 2 gets 7 and three columns of
    // -1.
    size_t cursor = 0;
    bool firstPage = true;
    for (int64_t g = 1; g <= groups; ++g) {
        // The next four ticked gauges; -1 for an empty column.
        std::array<int64_t, 4> columns{-1, -1, -1, -1};
        for (int n = 0; n < 4; ++n) {
            while (cursor < t.WaterListRows.size() && t.WaterListRows[cursor].Ticked != -1)
                ++cursor;
            if (cursor < t.WaterListRows.size())
                columns[size_t(n)] = int64_t(cursor++);
        }
        SetProgress(owner, 0);
        // Starts again for each group, since each one lists the same days for other gauges.
        size_t dayCursor = 0;
        for (int64_t p = 1; p <= rowPages; ++p) {
            // A new page is begun just before something is printed on it, so no blank page follows
            // the last one. The first page is already open and holds the head, and y stands below
            // it.
            if (!firstPage) {
                control.NewPage();
                y = top;
                PrintModule::RecordPageOrientation(control, 0);
            }
            LayoutForm& band = p == 1 ? summary : topBand;
            LayoutLabel& page = band.Label(QStringLiteral("strPage"));
            // Off on the first page, where the head already shows the page number.
            page.Enabled = !firstPage;
            page.Caption = pageText();
            page.Left = PrintModule::GetRightAlignedLeft(page, int16_t(band.Line(Indexed("Line6", 4)).X1));
            for (int n = 0; n < 4; ++n) {
                const int64_t i = columns[size_t(n)];
                const WaterListRow* row = i < 0 ? nullptr : &t.WaterListRows[size_t(i)];
                const QString name = row ? GaugeName(size_t(i)) : QString();
                PlaceName(band, n, name, p == 1 ? summaryName : topName, QStringLiteral("Line1"),
                          Indexed("Line4", p == 1 ? 2 : 4));
                // The labels from here on exist in the summary band alone; later pages need no
                // more than the names.
                if (p != 1)
                    continue;
                // The unit is shown when the gauge has at least one day at its highest level. An
                // empty column or a gauge without such a day gets no loose "(m)".
                const bool units = row && row->MaxDayCount >= 1;
                band.Label(Indexed("strMaxWater", n)).Caption = row ? LevelText(row->MaxLevel) : QString();
                band.Label(Indexed("strAveWater", n)).Caption = row ? LevelText(row->AvgLevel) : QString();
                band.Label(Indexed("Label6", 3 * n)).Enabled = units;
                band.Label(Indexed("Label6", 3 * n + 2)).Enabled = units;
                // Sets the size and caption before centring, as Centre depends on both. The
                // smaller type makes room for the time that ExtremeDate adds when TimeNote is 1.
                // `days` is null exactly when `row` is, and is not read then.
                const auto date = [&](const char* name, const std::vector<int32_t>* days) {
                    LayoutLabel& l = band.Label(Indexed(name, n));
                    l.FontSize = t.TimeNote == 1 ? 8 : 10;
                    l.Caption = row ? ExtremeDate(*row, *days) : QString();
                    Centre(band, Indexed(name, n), Indexed("Line6", n), Indexed("Line6", n + 1));
                };
                date("strMaxDate", row ? &row->MaxDays : nullptr);
                if (withLowest) {
                    band.Label(Indexed("strMinWater", n)).Caption = row ? LevelText(row->MinLevel) : QString();
                    band.Label(Indexed("Label6", 3 * n + 1)).Enabled = units;
                    date("strMinDate", row ? &row->MinDays : nullptr);
                }
            }
            if (p != 1) {
                LayoutLabel& suii = band.Label(QStringLiteral("strSuii"));
                suii.Caption = t.LevelKind == 1 ? QStringLiteral("標高") : QStringLiteral("地表面下深度");
                Centre(band, QStringLiteral("strSuii"), Indexed("Line6", 0), Indexed("Line6", 4));
            }
            PrintModule::PrintLayoutForm(control, band, left, int16_t(y));
            y += EndLineY(band);

            // Later groups gain six rows on their first page because the head of 1620 is not
            // printed there: 1620 / 270 = 6. Pages after a group's first hold 50 rows.
            const int32_t rows = p > 1 ? 50 : (g == 1 ? first : first + 6);
            for (int32_t k = 1; k <= rows; ++k) {
                // Here d counts days from StartDate, so 0 is the start date itself, and -1 means
                // the days have run out. The row is still printed then, with blank cells, so the
                // table keeps its full height.
                const int32_t d = dayCursor < t.TickedDataDays.size() ? t.TickedDataDays[dayCursor++] : -1;
                LayoutLabel& date = data.Label(QStringLiteral("strKansokuBi"));
                date.Caption = d < 0 ? QString() : DateText(t.StartDate + d, false, 70);
                Centre(data, QStringLiteral("strKansokuBi"), Indexed("Line5", 3), Indexed("Line6", 0));
                for (int n = 0; n < 4; ++n) {
                    const int64_t i = columns[size_t(n)];
                    // Null for an empty column and for a blank row, which keeps -1 from reaching
                    // Day or the mark tests below. Since the form is reused, each caption and
                    // Enabled flag is set for every row, or the previous row's value would print
                    // again.
                    const WaterListRow* row = i < 0 || d < 0 ? nullptr : &t.WaterListRows[size_t(i)];
                    const WaterListDay* day = row ? row->Day(d) : nullptr;
                    data.Label(Indexed("strWater", n)).Caption = day ? LevelText(day->Level) : QString();
                    QString mark;
                    // The mark goes on the last entry of the days that reach the level, the same
                    // day whose date the summary band shows. Days 3, 8 and 12 at the highest level
                    // give one mark, on day 12. The count is tested first because back() needs a
                    // filled list.
                    if (row && row->MaxDayCount >= 1 && d == row->MaxDays.back())
                        mark += QStringLiteral("▲");
                    if (withLowest && row && row->MinDayCount >= 1 && d == row->MinDays.back())
                        mark += QStringLiteral("▼");
                    data.Label(Indexed("strMark", n)).Caption = mark;
                    // The unit appears in the page's first row alone, and just for a gauge with a
                    // highest level.
                    data.Label(Indexed("Label3", n)).Enabled = row && k == 1 && row->MaxLevel != MissingValue;
                }
                // The first row prints directly below the band, and the step after the loop
                // accounts for the last one. For 50 rows that is 49 steps here and one below, 50 *
                // 270 = 13500 in all.
                if (k > 1)
                    y += EndLineY(data);
                PrintModule::PrintLayoutForm(control, data, left, int16_t(y));
            }
            y += EndLineY(data);
            // The note goes with odd values of TimeNote. Otherwise the caption is emptied, as the
            // form is shared by the pages.
            end.Label(QStringLiteral("LabelMinuteSurvey")).Caption = t.TimeNote % 2 == 1 ? GetLevelNote() : QString();
            PrintModule::PrintLayoutForm(control, end, left, int16_t(y));
            firstPage = false;
            // Progress within the current group, not the whole list: with four pages it goes 25,
            // 50, 75, 100 and returns to 0 for the next group.
            SetProgress(owner, int(std::lround(double(p) / double(rowPages) * 100)));
            // Lets pending events be handled between pages. The loop goes on reading the shared
            // table afterwards, so a handler run from here must not clear or recalculate the list.
            QCoreApplication::processEvents();
        }
    }
}

namespace {

// Heading band of the summary pages. With the lowest level there are three value columns, split at
// 5220 and 8100; without it two, split at 6060. MDataForm repeats these positions, and the two
// must be changed together or the rules no longer meet. The band has no EndLine.
LayoutForm MTopForm(bool withLowest)
{
    LayoutForm f(withLowest ? QStringLiteral("PWaterMTopForm2nd") : QStringLiteral("PWaterMTopForm"));
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 8880, 0, 11, 915));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 840, 9720, 840, 3));
    f.AddLine(Rule(QStringLiteral("Line1"), 2340, 540, 9720, 540));
    f.AddLine(Rule(Indexed("Line5", 3), 300, 240, 300, 840, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2340, 240, 2340, 840, 2));
    f.AddLine(Rule(Indexed("Line6", 8), 9720, 240, 9720, 840, 3));
    if (withLowest) {
        f.AddLine(Rule(Indexed("Line6", 1), 5220, 540, 5220, 840));
        f.AddLine(Rule(Indexed("Line6", 2), 8100, 540, 8100, 840));
    } else {
        f.AddLine(Rule(Indexed("Line6", 1), 6060, 540, 6060, 840));
    }
    f.AddLabel(Label(QStringLiteral("strKeiki"), QStringLiteral("孔番号"), 990, 450, 11));
    f.AddLabel(Label(QStringLiteral("strSuii"), QString(), 4987, 300, 11));
    if (withLowest) {
        f.AddLabel(Label(Indexed("strMax", 0), QStringLiteral("最高"), 3600, 600, 11));
        f.AddLabel(Label(Indexed("strMin", 1), QStringLiteral("最低"), 6480, 600, 11));
        f.AddLabel(Label(Indexed("strAve", 2), QStringLiteral("平均"), 8700, 600, 11));
    } else {
        f.AddLabel(Label(Indexed("strMax", 0), QStringLiteral("最高"), 3960, 600, 11));
        f.AddLabel(Label(Indexed("strAve", 2), QStringLiteral("平均"), 7620, 600, 11));
    }
    return f;
}

// One gauge's row, refilled for each gauge. strMin and Line6(2) exist just with the lowest level.
// The right edge is Line6(8) in both variants, so the average column is bounded by it and by the
// last inner line.
LayoutForm MDataForm(bool withLowest)
{
    LayoutForm f(withLowest ? QStringLiteral("PWaterMDataForm2nd") : QStringLiteral("PWaterMDataForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 0, 9720, 0));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    f.AddLine(Rule(Indexed("Line5", 3), 300, 0, 300, 270, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2340, 0, 2340, 270, 2));
    if (withLowest) {
        f.AddLine(Rule(Indexed("Line6", 1), 5220, 0, 5220, 270));
        f.AddLine(Rule(Indexed("Line6", 2), 8100, 0, 8100, 270));
    } else {
        f.AddLine(Rule(Indexed("Line6", 1), 6060, 0, 6060, 270));
    }
    f.AddLine(Rule(Indexed("Line6", 8), 9720, 0, 9720, 270, 3));
    f.AddLabel(Label(QStringLiteral("strKeiki"), QString(), 330, 60, 10, 1575));
    f.AddLabel(Label(QStringLiteral("strKeikiLine2"), QString(), 330, 60, 10, 1575));
    f.AddLabel(Label(QStringLiteral("strMax"), QString(), withLowest ? 2400 : 3240, 60, 10, 1335));
    if (withLowest)
        f.AddLabel(Label(QStringLiteral("strMin"), QString(), 5340, 60, 10, 1335));
    f.AddLabel(Label(QStringLiteral("strAve"), QString(), withLowest ? 8580 : 7380, 60, 10, 735));
    AddEndLine(f, 270);
    return f;
}

// Closes a summary page without a legend of marks, since the dates stand beside the levels there.
LayoutForm MEndForm()
{
    LayoutForm f(QStringLiteral("PWaterMEndForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    f.AddLabel(Label(QStringLiteral("LabelMinuteSurvey"), QString(), 300, 60, 10, 9375, 195));
    AddEndLine(f, 300);
    return f;
}

// A summary value: the level and, for a day that reaches it, that day's reading date.
QString ExtremeText(const WaterListRow& row, double level, const std::vector<int32_t>& days)
{
    QString text = LevelText(level);
    const QString date = ExtremeDate(row, days);
    if (!date.isEmpty())
        text += QStringLiteral(" (") + date + QStringLiteral(")");
    return text;
}

} // namespace

// Prints the ticked gauges one to a row, with the days reduced to the date of each extreme. The
// head is on the first page alone; each page then gets the heading band, a fixed number of rows
// and the closing band. The gauge cursor runs on from page to page.
void BuildMaxListPages(PrintDocument& control, int16_t left, int16_t top, bool withLowest)
{
    ClearListAtEnd clear;
    CalcDataList();
    const WaterListTable& t = Table();
    PrintModule::RecordPageOrientation(control, 0);
    const int64_t total = ListPages(0, t.TickedCount, true, withLowest);
    LayoutForm head = HeadForm();
    LayoutForm topBand = MTopForm(withLowest);
    LayoutForm data = MDataForm(withLowest);
    LayoutForm end = MEndForm();
    // Kept as designed, because fitting a name changes the label in the reused row.
    const LayoutLabel designedName = data.Label(QStringLiteral("strKeiki"));
    // The cell a name must stay inside: the row's left edge, the line after the names, and the
    // row's upper and lower rules. They are the same for each row, so they are read once.
    const LabelFit::Rules nameRules{data.Line(Indexed("Line5", 3)), data.Line(Indexed("Line6", 0)),
                                    data.Line(Indexed("Line4", 2)), data.Line(Indexed("Line4", 4))};
    int32_t y = top;
    PrintHead(control, head, left, y, total);
    if (t.WaterListRows.empty())
        return;
    // The left line of the average column: the second inner line with the lowest column, the first
    // without it.
    const QString aveLeft = withLowest ? Indexed("Line6", 2) : Indexed("Line6", 1);
    size_t u = 0;
    for (int64_t i = 1; i <= total; ++i) {
        if (i > 1) {
            control.NewPage();
            y = top;
            PrintModule::RecordPageOrientation(control, 0);
        } else {
            // Moves below the head, which PrintHead printed without changing y. Later pages have
            // no head and start at the top margin.
            y += EndLineY(head);
        }
        LayoutLabel& page = topBand.Label(QStringLiteral("strPage"));
        page.Enabled = i > 1;
        page.Caption = QStringLiteral("%1/%2").arg(control.CurrentPage()).arg(total);
        page.Left = PrintModule::GetRightAlignedLeft(page, int16_t(topBand.Line(Indexed("Line6", 8)).X1));
        topBand.Label(QStringLiteral("strSuii")).Caption =
            t.LevelKind == 1 ? QStringLiteral("水位(標高)     (m)") : QStringLiteral("水位(地表面下) (m)");
        PrintModule::PrintLayoutForm(control, topBand, left, int16_t(y));
        // This band has no end line, so its bottom rule at 840 gives the height.
        y += topBand.Line(Indexed("Line4", 4)).Y1;
        const int32_t rows = i == 1 ? SummaryFirstRows : 50;
        for (int32_t k = 1; k <= rows; ++k) {
            while (u < t.WaterListRows.size() && t.WaterListRows[u].Ticked != -1)
                ++u;
            const WaterListRow* row = u < t.WaterListRows.size() ? &t.WaterListRows[u] : nullptr;
            // Keeps the gauge's position for the name lookup and moves on. After the last gauge
            // the cursor goes on growing past the end, which the size tests turn into blank rows.
            const size_t index = u++;
            // With the lowest column and times of day, a column 2880 wide must hold a level, a
            // date and a time, so the type drops to 8. Without the lowest column it is 3720 wide
            // and keeps 10.
            const double size = withLowest && t.TimeNote == 1 ? 8 : 10;
            // The row without the lowest level has no strMin label, so that name is skipped before
            // the lookup.
            for (const char* name : {"strMax", "strMin", "strAve"})
                if (withLowest || QLatin1String(name) != QLatin1String("strMin"))
                    data.Label(QLatin1String(name)).FontSize = size;
            const QString name = row ? GaugeName(index) : QString();
            LabelFit::Apply(LabelFit::Fit(designedName, name, nameRules, LabelFit::Across::AtLeft), designedName,
                            data.Label(QStringLiteral("strKeiki")), data.Label(QStringLiteral("strKeikiLine2")));
            data.Label(QStringLiteral("strMax")).Caption = row ? ExtremeText(*row, row->MaxLevel, row->MaxDays) : QString();
            Centre(data, QStringLiteral("strMax"), Indexed("Line6", 0), Indexed("Line6", 1));
            if (withLowest) {
                data.Label(QStringLiteral("strMin")).Caption =
                    row ? ExtremeText(*row, row->MinLevel, row->MinDays) : QString();
                Centre(data, QStringLiteral("strMin"), Indexed("Line6", 1), Indexed("Line6", 2));
            }
            data.Label(QStringLiteral("strAve")).Caption = row ? LevelText(row->AvgLevel) : QString();
            Centre(data, QStringLiteral("strAve"), aveLeft, Indexed("Line6", 8));
            // As in the day-by-day pages, the first row needs no step and the one for the last row
            // follows the loop.
            if (k > 1)
                y += EndLineY(data);
            PrintModule::PrintLayoutForm(control, data, left, int16_t(y));
        }
        y += EndLineY(data);
        end.Label(QStringLiteral("LabelMinuteSurvey")).Caption = t.TimeNote % 2 == 1 ? GetListLevelNote() : QString();
        PrintModule::PrintLayoutForm(control, end, left, int16_t(y));
    }
}

} // namespace WaterLRptModule
