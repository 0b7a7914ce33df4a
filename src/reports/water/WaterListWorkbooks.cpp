// The list of all water-level gauges as workbooks: the day-by-day pages four
// gauges across, and the summary pages one gauge a row.

#include "reports/water/WaterLRptModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/water/detail/WaterWorkbook.h"
#include "reports/water/detail/WorkbookNameFit.h"
#include "reports/water/detail/WorkbookNameType.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace WaterLRptModule {

namespace {

// The templates' cells of a gauge's name: on a day-by-day page the first of
// the gauge's three columns, 9, 4 and 4 characters wide; on a summary page its
// column, 16 characters wide, in rows of 15 points. A column's character is
// the widest digit of the templates' standard font, Calibri of 11 points; the
// names are set in ＭＳ 明朝.
constexpr double DayNameCellWidth = 9;
// The cell's own 9 characters plus the 4 and 4 beside it. A name is first tried in 9 and gets this
// box when it needs more than one line there.
constexpr double DayNameBoxWidth = 17;
constexpr int DayNameBoxColumns = 3;
constexpr double SummaryNameWidth = 16;
constexpr double SummaryRowPoints = 15;
constexpr double StandardFontPoints = 11;

// Used just to turn column widths into points; the names themselves are measured in NameFont.
QString StandardFont()
{
    return QStringLiteral("Calibri");
}

QString NameFont()
{
    return QStringLiteral("ＭＳ 明朝");
}

// The room for a line of a name in a box `characters` wide.
double NameRoom(double characters)
{
    return WorkbookNameFit::TextRoom(characters, WorkbookNameType::DigitPoints(StandardFont(), StandardFontPoints));
}

QString ListLevel(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 5, Table().Decimals);
}

QString ListDate(double date)
{
    return TypeModule::FormatDateSpacedOrBlank(date, NoDate, CurrentDateFormat);
}

// The index is a row's position in the table, unticked rows included, not its place among the
// printed gauges. Past the end of the name list the result is empty.
QString ListName(size_t i)
{
    const QStringList& names = OpenGenba.NameList[KindWater];
    return i < size_t(names.size()) ? PrintModule::GetPrintItemName(names[qsizetype(i)]) : QString();
}

// Elevation for any LevelKind but 0, and depth below the ground surface for 0.
QString KindText()
{
    return Table().LevelKind != 0 ? QStringLiteral("標高") : QStringLiteral("地表面下深度");
}

// The date (and with times of day, the time) of the latest day of `days`.
QString ExtremeDateText(const WaterListRow& row, const std::vector<int32_t>& days)
{
    const WaterListDay* day = days.empty() ? nullptr : row.Day(days.back());
    if (!day)
        return {};
    QString text = ListDate(day->LevelDate);
    if (Table().TimeNote == 1)
        text += QLatin1Char(' ') + TypeModule::FormatDateSpacedOrBlank(day->LevelDate, NoDate, 70);
    return text;
}

// Fills the heading cells, which are on sheet 1 alone. The writes are chained, so the first that
// fails stops the rest and the caller gives up the workbook. The site name goes through Literal,
// as the gauge names do, while texts composed here go through Text.
bool Head(WaterWorkbook& book)
{
    const WaterListTable& t = Table();
    return book.Literal(1, QStringLiteral("strGenba"), PrintModule::WaterPrintHeader.GenbaName) &&
           book.Text(1, QStringLiteral("strKikan"), ListDate(t.StartDate) + QStringLiteral("～") + ListDate(t.EndDate)) &&
           book.Text(1, QStringLiteral("strSyubetsu"), KindText());
}

// Covers the many early returns of the builders below, so a failed write does not leave the
// calculated list behind.
struct ClearListWhenDone {
    ~ClearListWhenDone() { ClearDataList(); }
};

} // namespace

// Picks the builder from settings in the shared table. They are read before either builder
// calculates the list, so the caller must have set them by then.
void BuildDataListExcel(QWidget* owner)
{
    if (Table().SummaryOnly)
        BuildMaxListWorkbook(owner, Table().ListStyle == 1);
    else
        BuildListWorkbook(owner, Table().ListStyle == 1);
}

// Works in two passes: all sheets are added first, then filled group by group in the same order.
// Each write reports success, and the first failure returns before Finish is reached. The days,
// marks and page sizes follow the same rules as the printed list in BuildListPages.
void BuildListWorkbook(QWidget* owner, bool withLowest)
{
    ClearListWhenDone clear;
    CalcDataList();
    const WaterListTable& t = Table();
    const int32_t first = ListFirstRows(withLowest);
    const int64_t pages = ListRowPages(t.DataDayCount, first);
    const int64_t groups = ListColumnGroups(t.TickedCount);
    WaterWorkbook book(owner);
    // No ticked gauges means no workbook at all. The tests run in this order, so a template is
    // opened just when there is something to put in it.
    if (!book.Available() || groups == 0 ||
        !book.Open(withLowest ? QStringLiteral("WatList002.xlsx") : QStringLiteral("WatList001.xlsx"),
                   QStringLiteral("1stPage")))
        return;
    // The order of adding fixes the sheet numbers used below. Two groups of three pages give
    // 1stPage, OtherPage, OtherPage, Sub1stPage, OtherPage, OtherPage as sheets 1 to 6; the first
    // of them came with Open and is skipped here.
    for (int64_t g = 1; g <= groups; ++g)
        for (int64_t p = 1; p <= pages; ++p)
            if ((g > 1 || p > 1) && !book.AddPage(p > 1 ? QStringLiteral("OtherPage") : QStringLiteral("Sub1stPage")))
                return;
    if (!Head(book))
        return;
    const QString note = t.TimeNote % 2 == 1 ? GetLevelNote() : QString();
    const WorkbookNameType nameType(NameFont());
    const double cellRoom = NameRoom(DayNameCellWidth), nameRoom = NameRoom(DayNameBoxWidth);
    size_t cursor = 0;
    for (int64_t g = 1; g <= groups; ++g) {
        std::array<int64_t, 4> columns{-1, -1, -1, -1};
        for (int c = 0; c < 4; ++c) {
            while (cursor < t.WaterListRows.size() && t.WaterListRows[cursor].Ticked != -1)
                ++cursor;
            if (cursor < t.WaterListRows.size())
                columns[size_t(c)] = int64_t(cursor++);
        }
        // A name that one line of its cell holds keeps the template's cell;
        // a longer one wraps in a box merged over its gauge's three columns,
        // and the names' row grows on every page of the group only for a name
        // that the box holds on more than one line.
        std::vector<WorkbookNameFit::SetName> named;
        // Indexed by column, whereas `named` holds just the filled columns and so cannot be
        // indexed by c.
        std::array<bool, 4> boxed{};
        for (int c = 0; c < 4; ++c) {
            if (columns[size_t(c)] < 0)
                continue;
            named.push_back(nameType.Set(ListName(size_t(columns[size_t(c)]))));
            boxed[size_t(c)] = WorkbookNameFit::Lines(named.back(), cellRoom, WorkbookNameFit::NamePoints) > 1;
        }
        // One height for the four names together, measured in the wide box. 0 means the template's
        // row height stays.
        const double nameRow = WorkbookNameFit::RowPoints(named, nameRoom);
        TsSheetFrame::SetProgress(owner, 0);
        size_t dayCursor = 0;
        for (int64_t p = 1; p <= pages; ++p) {
            // Matches the order in which the sheets were added: with three pages per group, group
            // 2 page 1 is (2 - 1) * 3 + 1 = sheet 4.
            const int sheet = int((g - 1) * pages + p);
            const int32_t rows = p > 1 ? 50 : (g == 1 ? first : first + 6);
            // The four names share a row, so setting it through the first name's cell is enough,
            // once per sheet.
            if (nameRow > 0 && !book.RowHeight(sheet, QStringLiteral("strKeiki0"), 0, nameRow))
                return;
            for (int c = 0; c < 4; ++c) {
                if (columns[size_t(c)] < 0)
                    continue;
                const WaterListRow& row = t.WaterListRows[size_t(columns[size_t(c)])];
                const QString n = QString::number(c);
                // The name cells use even numbers: strKeiki0, 2, 4 and 6 for columns 0 to 3. The
                // other keys use the plain column number.
                const QString nameKey = QStringLiteral("strKeiki") + QString::number(2 * c);
                if (!book.Literal(sheet, nameKey, ListName(size_t(columns[size_t(c)]))) ||
                    (boxed[size_t(c)] && !book.Wrapped(sheet, nameKey, 0, DayNameBoxColumns)))
                    return;
                if (p > 1)
                    continue;
                bool ok = book.Text(sheet, QStringLiteral("strMaxWater") + n, ListLevel(row.MaxLevel)) &&
                          book.Text(sheet, QStringLiteral("strAveWater") + n, ListLevel(row.AvgLevel));
                // A gauge with no day at its highest level gets no date and no units, and those
                // cells are left as the template has them.
                if (ok && row.MaxDayCount > 0)
                    ok = book.Text(sheet, QStringLiteral("strMaxDate") + n, ExtremeDateText(row, row.MaxDays)) &&
                         book.Text(sheet, QStringLiteral("strUnitA") + n, QStringLiteral("(m)")) &&
                         book.Text(sheet, QStringLiteral("strUnitB") + n, QStringLiteral("(m)")) &&
                         (!withLowest || book.Text(sheet, QStringLiteral("strUnitC") + n, QStringLiteral("(m)")));
                if (ok && withLowest) {
                    ok = book.Text(sheet, QStringLiteral("strMinWater") + n, ListLevel(row.MinLevel));
                    if (ok && row.MinDayCount > 0)
                        ok = book.Text(sheet, QStringLiteral("strMinDate") + n, ExtremeDateText(row, row.MinDays));
                }
                if (!ok)
                    return;
            }
            if (p > 1 && !book.Text(sheet, QStringLiteral("strSuii"), KindText()))
                return;
            // The rows are gathered first and written a column at a time. Blank days add empty
            // texts, so each list ends up with exactly `rows` entries and values stay level with
            // their dates.
            QStringList dates;
            std::array<QStringList, 4> values, marks;
            int filled = 0;
            for (int32_t r = 0; r < rows; ++r) {
                const int32_t d = dayCursor < t.TickedDataDays.size() ? t.TickedDataDays[dayCursor++] : -1;
                dates << (d < 0 ? QString() : ListDate(t.StartDate + d));
                // Counts the rows with a day. A page with none, as a later group can have at its
                // end, gets no unit below.
                filled += d < 0 ? 0 : 1;
                for (int c = 0; c < 4; ++c) {
                    const WaterListRow* row = columns[size_t(c)] < 0 || d < 0 ? nullptr
                                                                              : &t.WaterListRows[size_t(columns[size_t(c)])];
                    const WaterListDay* day = row ? row->Day(d) : nullptr;
                    values[size_t(c)] << (day ? ListLevel(day->Level) : QString());
                    QString mark;
                    if (row && row->MaxDayCount > 0 && row->MaxDays.back() == d)
                        mark += QStringLiteral("▲");
                    if (withLowest && row && row->MinDayCount > 0 && row->MinDays.back() == d)
                        mark += QStringLiteral("▼");
                    marks[size_t(c)] << mark;
                }
            }
            for (int c = 0; c < 4; ++c) {
                const WaterListRow* row = columns[size_t(c)] < 0 ? nullptr : &t.WaterListRows[size_t(columns[size_t(c)])];
                if (row && filled > 0 && row->MaxLevel != MissingValue &&
                    !book.Text(sheet, QStringLiteral("strUnit") + QString::number(c), QStringLiteral("(m)")))
                    return;
            }
            if (!book.Text(sheet, QStringLiteral("strMinuteSurvey"), note) ||
                !book.Column(sheet, QStringLiteral("strKansokuBi"), dates))
                return;
            for (int c = 0; c < 4; ++c)
                if (!book.Column(sheet, QStringLiteral("strWater") + QString::number(c), values[size_t(c)]) ||
                    !book.Column(sheet, QStringLiteral("strMark") + QString::number(c), marks[size_t(c)]))
                    return;
            // Each group runs to 50, not 100: with four pages the steps are 13, 25, 38 and 50, as
            // lround takes 12.5 up to 13.
            TsSheetFrame::SetProgress(owner, int(std::lround(double(p) / double(pages) * 50)));
            QCoreApplication::processEvents();
        }
    }
    // The list is no longer needed once the sheets are filled, so it is cleared before Finish.
    // Nothing below may read `t`; the guard clears again on return.
    ClearDataList();
    book.Finish(PrintModule::WorkbookFileName(ListHeading, QString()));
    TsSheetFrame::SetProgress(owner, 0);
}

// One row per ticked gauge over as many sheets as the summary needs. A single cursor runs through
// the gauges across the sheets, and rows left over on the last one are filled with blanks. As in
// BuildListWorkbook, a failed write ends the work before Finish.
void BuildMaxListWorkbook(QWidget* owner, bool withLowest)
{
    ClearListWhenDone clear;
    CalcDataList();
    const WaterListTable& t = Table();
    const int64_t pages = ListPages(0, t.TickedCount, true, withLowest);
    WaterWorkbook book(owner);
    if (!book.Available() ||
        !book.Open(withLowest ? QStringLiteral("WatList004.xlsx") : QStringLiteral("WatList003.xlsx"),
                   QStringLiteral("1stPage")))
        return;
    if (pages >= 2 && !book.AddPage(QStringLiteral("OtherPage")))
        return;
    // Pages from the third on are clones of sheet 2, so they must be made before it is filled, or
    // they would carry its gauges. Four pages take one AddPage and two Clone calls.
    for (int64_t p = 3; p <= pages; ++p)
        if (!book.Clone(2))
            return;
    if (!Head(book))
        return;
    const QString suii = t.LevelKind != 0 ? QStringLiteral("水位(標高)     (m)") : QStringLiteral("水位(地表面下) (m)");
    const QString note = t.TimeNote % 2 == 1 ? GetListLevelNote() : QString();
    const WorkbookNameType nameType(NameFont());
    const double nameRoom = NameRoom(SummaryNameWidth);
    size_t j = 0;
    for (int64_t i = 1; i <= pages; ++i) {
        const int sheet = int(i);
        const int32_t rows = i == 1 ? SummaryFirstRows : 50;
        QStringList names, highest, lowest, averages;
        // A name too wide for its column takes a smaller type, and wraps where
        // it takes two lines; one that the least type sets on more lines than
        // its row holds raises its row to them. The others keep the
        // template's cell.
        std::vector<double> nameSizes;
        // Row offsets within this sheet, counted from 0 at the first name. They are kept until the
        // names have been written and are then applied in the loops at the end.
        std::vector<int32_t> wrapped;
        std::vector<std::pair<int32_t, double>> raised;
        for (int32_t r = 0; r < rows; ++r) {
            while (j < t.WaterListRows.size() && t.WaterListRows[j].Ticked != -1)
                ++j;
            const WaterListRow* row = j < t.WaterListRows.size() ? &t.WaterListRows[j] : nullptr;
            const size_t index = j++;
            // A blank row still adds an entry to each list, so later entries keep their row. The
            // size 0 stands for the template's type.
            if (!row) {
                names << QString();
                nameSizes.push_back(0);
                highest << QString();
                lowest << QString();
                averages << QString();
                continue;
            }
            names << ListName(index);
            const WorkbookNameFit::SetName set = nameType.Set(names.back());
            nameSizes.push_back(WorkbookNameFit::ShrunkPoints(set, nameRoom, SummaryRowPoints));
            // Lines are counted at the reduced size, because that is the size the name will have
            // in the cell.
            if (nameSizes.back() > 0 && WorkbookNameFit::Lines(set, nameRoom, nameSizes.back()) > 1) {
                wrapped.push_back(r);
                // This `row` is a height in points and hides the gauge pointer of the same name
                // within this if alone; the lines after it use the pointer again. A height of 0
                // means the name fits the template's row.
                if (const double row = WorkbookNameFit::RaisedRowPoints(set, nameRoom, nameSizes.back(), SummaryRowPoints);
                    row > 0)
                    raised.emplace_back(r, row);
            }
            // The lowest value is gathered in both variants, but written just when the template
            // has a column for it.
            QString max = ListLevel(row->MaxLevel), min = ListLevel(row->MinLevel);
            // The date is added when a day reaches the level, which keeps empty brackets out of
            // the cell.
            if (row->MaxDayCount > 0)
                max += QStringLiteral(" (") + ExtremeDateText(*row, row->MaxDays) + QStringLiteral(")");
            if (row->MinDayCount > 0)
                min += QStringLiteral(" (") + ExtremeDateText(*row, row->MinDays) + QStringLiteral(")");
            highest << max;
            lowest << min;
            averages << ListLevel(row->AvgLevel);
        }
        // strMin is written under withLowest alone. The names go through LiteralColumn, apart from
        // the composed texts, and their type sizes, wrapping and row heights follow once they are
        // in place.
        if (!book.Text(sheet, QStringLiteral("strSuii"), suii) ||
            !book.Text(sheet, QStringLiteral("strMinuteSurvey"), note) ||
            !book.LiteralColumn(sheet, QStringLiteral("strKeiki"), names) ||
            !book.Column(sheet, QStringLiteral("strMax"), highest) ||
            (withLowest && !book.Column(sheet, QStringLiteral("strMin"), lowest)) ||
            !book.Column(sheet, QStringLiteral("strAve"), averages))
            return;
        // Skipped when no name on the sheet was reduced. Otherwise the whole column is passed,
        // with 0 for the names that keep the template's size.
        if (std::any_of(nameSizes.begin(), nameSizes.end(), [](double points) { return points > 0; }) &&
            !book.ColumnFontSizes(sheet, QStringLiteral("strKeiki"), nameSizes))
            return;
        for (const int32_t r : wrapped)
            if (!book.Wrapped(sheet, QStringLiteral("strKeiki"), r, 1))
                return;
        for (const auto& [r, points] : raised)
            if (!book.RowHeight(sheet, QStringLiteral("strKeiki"), r, points))
                return;
    }
    ClearDataList();
    // Reached after all sheets are filled without a failure. The file name is built from the
    // heading, not from the list, which has been cleared by now.
    book.Finish(PrintModule::WorkbookFileName(ListHeading, QString()));
    TsSheetFrame::SetProgress(owner, 0);
}

} // namespace WaterLRptModule
