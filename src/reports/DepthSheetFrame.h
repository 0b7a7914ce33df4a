#pragma once

#include "print/LayoutForm.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class PrintDocument;
class QProgressBar;
class QWidget;

// The frame the depth calculation sheets (inclinometer, pipe strain gauge)
// share: every ticked survey of the print range starts a page of its own and
// runs over as many pages as its rows fill, the sheet's first page holding
// fewer rows under the head band. The printed pages are stacked band by band;
// the workbook's pages are the template's first page and clones of its other
// page. Each sheet supplies its bands, texts and keys.
namespace DepthSheetFrame {

// Pages of a survey of `rows` rows: `firstRows` on the sheet's first page (for
// the first printed survey), `otherRows` on every other; none without rows.
int64_t PagesOfSurvey(int32_t rows, bool firstPrinted, int32_t firstRows, int32_t otherRows);

// The surveys of the print range and the rows each prints.
struct Plan {
    int32_t firstRows = 0;
    int32_t otherRows = 0;
    int32_t first = 0;
    int32_t last = -1;
    // Rows of survey first + i; 0 for one that prints nothing.
    std::vector<int32_t> rows;

    // `printedRows(i)` answers the rows survey i prints (0: none).
    static Plan Of(int32_t firstRows, int32_t otherRows, int32_t first, int32_t last,
                   const std::function<int32_t(int32_t)>& printedRows);
    int32_t Rows(int32_t survey) const;
    int64_t Pages() const;
};

// One page of the sheet.
struct Page {
    int32_t survey = -1;
    // The survey's row in the page's first slot, and the page's slots.
    int32_t firstRow = 0;
    int32_t rowSlots = 0;
    bool sheetFirst = false;
};

// Calls `page` for every page in order and `surveyDone` after every survey of
// the range, printed or not.
void Walk(const Plan& plan, const std::function<void(const Page&)>& page,
          const std::function<void(int32_t survey)>& surveyDone);

// The printed pages of a sheet.
class Bands {
public:
    virtual ~Bands() = default;
    virtual int16_t Orientation() const = 0;
    virtual LayoutForm& Head() = 0;
    virtual LayoutForm& Top() = 0;
    virtual LayoutForm& Row() = 0;
    virtual LayoutForm& End() = 0;
    virtual int32_t HeadHeight() const = 0;
    virtual int32_t TopHeight() const = 0;
    virtual int32_t RowHeight() const = 0;
    // "page/total" at the band's right edge.
    virtual void SetPageText(LayoutForm& band, int32_t page, int64_t total) = 0;
    // The top band of a page of the survey; the head band stands over the
    // sheet's first page.
    virtual void FillTop(LayoutForm& top, int32_t survey, bool sheetFirstPage) = 0;
    // Once per page, before its rows.
    virtual void FillRows(LayoutForm& row, int32_t survey) = 0;
    // Row `index` of the survey; past its rows a blank row.
    virtual void FillRow(LayoutForm& row, int32_t survey, int32_t index) = 0;
};

// The head band (filled by the caller) with its page text, then every page of
// the plan from (left, top). `progress`, when set, goes from 0 to 100 over the
// survey range and window events run after each survey.
void PrintPages(const Plan& plan, Bands& bands, PrintDocument& control, int16_t left, int16_t top,
                QProgressBar* progress);

// The workbook of a sheet.
class Cells {
public:
    using Texts = std::vector<std::pair<QString, QString>>;
    virtual ~Cells() = default;
    virtual QString TemplateFile() const = 0;
    // Written once, into the first page.
    virtual Texts HeaderCells() = 0;
    // Written into every page of the survey; `sheet` counts from 1.
    virtual Texts PageCells(int32_t survey, int sheet) = 0;
    // The column keys of the survey's pages with the texts of row `index`
    // (empty texts past its rows).
    virtual Texts RowCells(int32_t survey, int32_t index) = 0;
};

// Nothing for a plan without pages. Otherwise opens the template and fills
// every page in memory (the first half of the dialog's progress bar, window
// events after each survey), calls `filled` (the work table is not needed any
// more), then writes the pages under the wait window and hands the workbook to
// the user under the name its printed sheet goes by, of `heading` (the job
// heading of the sheet's first page). A failing step is reported once and
// nothing is shown; `filled` is not called then.
void WriteWorkbook(const Plan& plan, Cells& cells, const QString& heading, QWidget* owner,
                   const std::function<void()>& filled);

// ---- Texts ----

// What a calculation sheet of the cumulative changes (or of the differences
// of change) goes by where both kinds print the one `heading`: the heading
// with its kind, "孔内傾斜計計算書(累積変動量)" or "...(変動量差)".
QString SheetKindName(const QString& heading, bool difference);

// A number blank-padded to `width` integer places; empty when missing.
QString NumberText(double value, int16_t width, int16_t decimals);
// A survey date in the site's date format, with " hh:nn" for timed input.
QString SheetDateText(double date, int16_t inputInterval);
// The level of water-level instrument `water` at the survey date as the sheets
// show it (plus the pipe height for an offset flag of 1), 3 decimals; empty
// for no instrument or no reading at that date.
QString WaterLevelText(int32_t water, double date, int16_t width);

// ---- Building bands ----

// A marker line: never drawn, it carries a band's height or right edge.
LayoutLine Marker(const QString& name, int32_t x, int32_t y);
// Captions of the fixed-pitch font set side by side from x as labels
// "name(k)"; a part written "_0" is a subscript, smaller and slightly lower.
// Answers the x after the last part.
double CaptionRun(LayoutForm& f, const QString& name, const QStringList& parts, double x, int32_t y, double size);
// A caption run centred in the column left..right.
void CentredRun(LayoutForm& f, const QString& name, const QStringList& parts, int32_t left, int32_t right,
                int32_t y, double size);

} // namespace DepthSheetFrame
