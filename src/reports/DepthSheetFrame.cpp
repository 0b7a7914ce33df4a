/*
 * Splits the surveys of a print range into pages and delivers those pages either to a print
 * document or to a workbook. A Plan holds the row count of each survey; Pages totals the pages and
 * Walk visits them by the same rule, so "page/total" texts and the number of opened template
 * sheets agree with the pages filled. PrintPages and WriteWorkbook both run on Walk and differ
 * only in their callbacks, taking contents from Bands or Cells. The remaining functions format the
 * texts of the sheets and place runs of captions on their bands.
 */
#include "reports/DepthSheetFrame.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "instruments/water/WaterModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStringList>

#include <cmath>
#include <map>
#include <memory>

namespace DepthSheetFrame {

namespace {

// The share of the survey range done after survey n, out of `scale`.
int RangeShare(int32_t n, int32_t first, int32_t last, int scale)
{
    // A range of one survey would divide by zero below, so it counts as fully done.
    if (first == last)
        return scale;
    // With first 2, last 6 and scale 100, survey 3 gives 1/4, so 25; the first survey itself gives
    // 0 and the last gives the whole scale.
    return int(std::lround(double(n - first) / double(last - first) * scale));
}

} // namespace

// Rounds up to whole pages. With firstRows 30 and otherRows 40, 100 rows take 1 + (70 + 39) / 40 =
// 3 pages if the survey opens the sheet, and (100 + 39) / 40 = 3 if it does not; 70 rows take 2
// either way. The sums run in 64 bits so that a large row count cannot overflow.
int64_t PagesOfSurvey(int32_t rows, bool firstPrinted, int32_t firstRows, int32_t otherRows)
{
    // Slot counts of zero or less yield no pages, which also keeps the divisions below off zero.
    if (rows <= 0 || firstRows <= 0 || otherRows <= 0)
        return 0;
    if (firstPrinted)
        return rows <= firstRows ? 1 : 1 + (int64_t(rows) - firstRows + otherRows - 1) / otherRows;
    return (int64_t(rows) + otherRows - 1) / otherRows;
}

// Asks printedRows once per survey, in ascending order, and keeps the answers. Counting and
// walking then work from the same figures. A range with last below first gives an empty plan, and
// negative answers are stored as 0.
Plan Plan::Of(int32_t firstRows, int32_t otherRows, int32_t first, int32_t last,
              const std::function<int32_t(int32_t)>& printedRows)
{
    Plan plan;
    plan.firstRows = firstRows;
    plan.otherRows = otherRows;
    plan.first = first;
    plan.last = last;
    for (int32_t i = first; i <= last; ++i)
        plan.rows.push_back(std::max(printedRows(i), 0));
    return plan;
}

// Takes a survey number, not an index into rows: with first 5, survey 7 reads rows[2]. Outside the
// range the answer is 0.
int32_t Plan::Rows(int32_t survey) const
{
    const int64_t at = int64_t(survey) - first;
    return at >= 0 && at < int64_t(rows.size()) ? rows[size_t(at)] : 0;
}

// The larger head-band allowance goes to the first survey that has rows, not to the first of the
// range, so firstPrinted changes only after a survey with rows. Walk must keep the same rule or
// the printed total would be wrong.
int64_t Plan::Pages() const
{
    int64_t pages = 0;
    bool firstPrinted = true;
    for (const int32_t n : rows) {
        if (n <= 0)
            continue;
        pages += PagesOfSurvey(n, firstPrinted, firstRows, otherRows);
        firstPrinted = false;
    }
    return pages;
}

// With firstRows 30, otherRows 40 and surveys of 0, 70 and 10 rows, the first gets no page, the
// second gets pages starting at rows 0 and 30, and the third gets one starting at row 0 with 40
// slots. surveyDone still runs three times. A callback has no way to stop the walk.
void Walk(const Plan& plan, const std::function<void(const Page&)>& page,
          const std::function<void(int32_t survey)>& surveyDone)
{
    bool firstPrinted = true;
    for (int32_t n = plan.first; n <= plan.last; ++n) {
        if (const int32_t rows = plan.Rows(n); rows > 0) {
            const int64_t pages = PagesOfSurvey(rows, firstPrinted, plan.firstRows, plan.otherRows);
            int32_t row = 0;
            for (int64_t k = 1; k <= pages; ++k) {
                const bool sheetFirst = k == 1 && firstPrinted;
                const int32_t rowSlots = sheetFirst ? plan.firstRows : plan.otherRows;
                page({.survey = n, .firstRow = row, .rowSlots = rowSlots, .sheetFirst = sheetFirst});
                // Advances by the slots of the page, not by the rows left, so the last page of a
                // survey may ask for row indexes past its end; the suppliers answer those with
                // blanks.
                row += rowSlots;
            }
            firstPrinted = false;
        }
        surveyDone(n);
    }
}

// The head band is drawn before the walk, on the page the document already has, and so appears
// even when the plan has no pages. From there y is the running top edge of the next band, in the
// units of the band heights.
void PrintPages(const Plan& plan, Bands& bands, PrintDocument& control, int16_t left, int16_t top,
                QProgressBar* progress)
{
    const int64_t total = plan.Pages();
    int32_t y = top;
    LayoutForm& head = bands.Head();
    bands.SetPageText(head, control.PageCount(), total);
    PrintModule::PrintLayoutForm(control, head, left, int16_t(y));
    if (progress)
        progress->setValue(0);

    LayoutForm& topBand = bands.Top();
    LayoutForm& row = bands.Row();
    Walk(
        plan,
        [&](const Page& p) {
            // The sheet's first page shares the page that holds the head band; each later one
            // opens a new page and starts again at the top.
            if (!p.sheetFirst) {
                control.NewPage();
                y = top;
            }
            PrintModule::RecordPageOrientation(control, bands.Orientation());
            if (p.sheetFirst)
                y += bands.HeadHeight();
            // The page count of the document serves as the number of the current page, so it is
            // read after NewPage.
            bands.FillTop(topBand, p.survey, control.PageCount() == 1);
            bands.SetPageText(topBand, control.PageCount(), total);
            PrintModule::PrintLayoutForm(control, topBand, left, int16_t(y));
            y += bands.TopHeight();
            bands.FillRows(row, p.survey);
            // The height is added before each row but the first, and once more after the loop.
            // Three slots from y 1000 at height 200 land at 1000, 1200 and 1400, and the end band
            // at 1600. Blank slots are drawn too, so the frame keeps its full height.
            for (int32_t m = 0; m < p.rowSlots; ++m) {
                if (m > 0)
                    y += bands.RowHeight();
                bands.FillRow(row, p.survey, p.firstRow + m);
                PrintModule::PrintLayoutForm(control, row, left, int16_t(y));
            }
            y += bands.RowHeight();
            PrintModule::PrintLayoutForm(control, bands.End(), left, int16_t(y));
        },
        [&](int32_t n) {
            if (!progress)
                return;
            progress->setValue(RangeShare(n, plan.first, plan.last, 100));
            // Handlers may run here in the middle of a build, so the data behind the plan and the
            // bands must stay unchanged until the walk is over.
            QCoreApplication::processEvents();
        });
    if (progress)
        progress->setValue(0);
}

void WriteWorkbook(const Plan& plan, Cells& cells, const QString& heading, QWidget* owner,
                   const std::function<void()>& filled)
{
    const int64_t pages = plan.Pages();
    // Create is itself tested because it can be unset; without it, or without a writer from it,
    // the function ends quietly.
    if (pages == 0 || !TsXlsWriter::Create)
        return;
    std::unique_ptr<TsXlsWriter> writer = TsXlsWriter::Create();
    if (!writer)
        return;
    // Declared after the writer it refers to, so it is destroyed first.
    TsSheetFrame::WorkbookRun run(*writer, owner);
    if (!TsSheetFrame::OpenTemplatePages(*writer, run, cells.TemplateFile(), QStringLiteral("1stPage"),
                                         QStringLiteral("OtherPage"), pages))
        return;
    const QStringList literal = TsSheetFrame::UserTextKeys();
    for (const auto& [key, text] : cells.HeaderCells())
        if (!run.Step(writer->WriteText(1, key, text, literal)))
            return;

    TsSheetFrame::SetProgress(owner, 0);
    int sheet = 1;
    Walk(
        plan,
        [&](const Page& p) {
            // Returning leaves only this callback while the walk goes on, so after a failed step
            // each later call has to turn back here.
            if (run.Failed())
                return;
            for (const auto& [key, text] : cells.PageCells(p.survey, sheet))
                if (!run.Step(writer->WriteText(sheet, key, text, literal)))
                    return;
            // Texts arrive row by row but are written column by column, one call per key. Each
            // column is sized to all slots of the page, so a key absent from some rows leaves
            // empty texts there.
            std::map<QString, QStringList> columns;
            for (int32_t m = 0; m < p.rowSlots; ++m)
                for (auto& [key, text] : cells.RowCells(p.survey, p.firstRow + m)) {
                    QStringList& column = columns[key];
                    column.resize(p.rowSlots);
                    column[m] = std::move(text);
                }
            for (const auto& [key, values] : columns)
                if (!run.Step(writer->WriteColumn(sheet, key, values, literal)))
                    return;
            // Reached only when the page was written completely; the sheet number thus follows the
            // order of Walk.
            ++sheet;
        },
        [&](int32_t n) {
            if (run.Failed())
                return;
            TsSheetFrame::SetProgress(owner, RangeShare(n, plan.first, plan.last, 50));
            QCoreApplication::processEvents();
        });
    if (run.Failed())
        return;
    // Comes after the last read through cells, since the caller may release the work data here.
    filled();
    TsSheetFrame::FinishWorkbook(*writer, run, owner, pages, heading);
    TsSheetFrame::SetProgress(owner, 0);
}

QString SheetKindName(const QString& heading, bool difference)
{
    return heading + (difference ? QStringLiteral("(変動量差)") : QStringLiteral("(累積変動量)"));
}

QString NumberText(double value, int16_t width, int16_t decimals)
{
    // NaN and infinities would not match MissingValue, so they are turned into an empty text
    // before formatting.
    if (!std::isfinite(value))
        return {};
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, decimals);
}

QString SheetDateText(double date, int16_t inputInterval)
{
    QString text = TypeModule::FormatDateSpacedOrBlank(date, NoDate, OpenGenba.DateFormat);
    // A blank date stays blank instead of gaining a lone space and time.
    if (!text.isEmpty() && inputInterval != 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

QString WaterLevelText(int32_t water, double date, int16_t width)
{
    if (water < 0 || size_t(water) >= WaterModule::WaterRecords.size())
        return {};
    const int32_t point = WaterModule::FindWaterPointAtDate(date, water);
    const WaterGaugeRecord& wg = WaterModule::WaterRecords[size_t(water)];
    if (point < 0 || size_t(point) >= wg.Points.size())
        return {};
    double level = wg.Points[size_t(point)].value;
    // A missing reading must not be raised by the pipe height: the sum would no longer equal
    // MissingValue and would print as a level.
    if (level != MissingValue && wg.PipeType == 1)
        level += wg.Header.PipeHeight;
    return NumberText(level, width, 3);
}

namespace {

LayoutLabel RunText(const QString& name, const QString& caption, int32_t left, int32_t top, double size)
{
    return {.Name = name, .Caption = caption, .FontName = QStringLiteral("ＭＳ 明朝"), .FontSize = size, .Left = left,
            .Top = top};
}

// Twips a caption of the fixed-pitch font takes: full-width characters the
// font's em, the others half of it (20 twips a point).
double CaptionWidth(const QString& text, double size)
{
    // At size 9 a two-character kanji caption takes 2 * 20 * 9 = 360 twips, and "i+1" takes 3 * 10
    // * 9 = 270.
    double width = 0;
    for (QChar ch : text)
        width += (ch.unicode() < 0x100 ? 10.0 : 20.0) * size;
    return width;
}

} // namespace

LayoutLine Marker(const QString& name, int32_t x, int32_t y)
{
    return {.Name = name, .Visible = false, .X1 = x, .Y1 = y, .X2 = x, .Y2 = y};
}

// x is kept unrounded between parts and rounded only for each label, so rounding errors do not add
// up along the run. A subscript drops by size * 6 twips, 60 at size 10.
double CaptionRun(LayoutForm& f, const QString& name, const QStringList& parts, double x, int32_t y, double size)
{
    int k = 0;
    for (const QString& part : parts) {
        const bool sub = part.startsWith(QLatin1Char('_'));
        const QString text = sub ? part.mid(1) : part;
        const double s = sub ? 8.25 : size;
        LayoutLabel label = RunText(QStringLiteral("%1(%2)").arg(name).arg(k++), text, int32_t(std::lround(x)),
                                    sub ? y + int32_t(size * 6) : y, s);
        // Only the font changes; the advance below still uses the fixed-pitch width.
        if (text == QStringLiteral("i+1"))
            label.FontName = QStringLiteral("ＭＳ Ｐ明朝");
        f.AddLabel(label);
        x += CaptionWidth(text, s);
    }
    return x;
}

// Measures the parts with the same sizes CaptionRun advances by; the two must change together. A
// 400 wide run in the column 1000 to 2000 starts at 1300, while one wider than the column starts
// at its left edge and runs over the right.
void CentredRun(LayoutForm& f, const QString& name, const QStringList& parts, int32_t left, int32_t right,
                int32_t y, double size)
{
    double width = 0;
    for (const QString& part : parts)
        width += part.startsWith(QLatin1Char('_')) ? CaptionWidth(part.mid(1), 8.25) : CaptionWidth(part, size);
    CaptionRun(f, name, parts, left + std::max(0.0, (right - left - width) / 2), y, size);
}

} // namespace DepthSheetFrame
