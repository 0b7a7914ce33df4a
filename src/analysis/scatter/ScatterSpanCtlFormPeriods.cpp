// The period grid of the split-scatter settings dialog: one row per period,
// filled from and read into period records, with its add and delete buttons,
// its date, colour, division and effective-rainfall cells, and the formula
// list of the periods as they stand in the grid.

#include "analysis/scatter/ScatterSpanCtlForm.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "analysis/scatter/detail/ScatterSpanSubDialogs.h"
#include "common/FormModule.h"
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/basCommon.h"
#include "document/dates/DateForm.h"
#include "drawing/ColorPalette.h"
#include "drawing/ZColor_.h"
#include "instruments/weather/JikkouRainParamForm.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace {

// The grid's columns.
namespace PeriodCell {
// The order matters beyond display. PeriodButtonClicked takes the date cell as the column just
// left of its button, the three division columns are walked as one run from NoDivision to Monthly,
// and everything from Alpha on is hidden. Columns count from 1, so Count equals the last column.
enum : int32_t {
    Name = 1,
    Start = 2,
    StartButton = 3,
    End = 4,
    EndButton = 5,
    Color = 6,
    FitLine = 7,
    NoDivision = 8,
    Yearly = 9,
    Monthly = 10,
    RainButton = 11,
    Alpha = 12,
    Days = 13,
    Today = 14,
    Count = 14
};
} // namespace PeriodCell

const QColor PeriodLockedColor{192, 192, 192};
// Marks a cell without a number: it is the value ShowPeriodColor gives as the one to leave blank,
// and the fallback for the Today cell, where it differs from 1 and so reads as off.
constexpr int16_t PeriodNoIntValue = -32768;

// The accumulated days of a cell; a cell without a whole number in the Long
// range (the missing value among them) counts as the record's default.
int32_t PeriodRainDays(const QString& text)
{
    return TypeModule::TextToLongOr(text, CScatterSpan{}.JiRDays);
}

QString PeriodCheckText(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Builds the grid without rows; FillPeriodGrid supplies them. The other methods here use
// vaSpreadPeriod without testing it for null, so this has to run before them.
void ScatterSpanCtlForm::BuildPeriodGrid(QWidget* parent)
{
    vaSpreadPeriod = new SpreadGrid(parent);
    SpreadGrid& grid = *vaSpreadPeriod;
    grid.setObjectName(QStringLiteral("vaSpreadPeriod"));
    grid.SetMaxCols(PeriodCell::Count);
    grid.SetMaxRows(0);
    grid.SetBlockSelection(false);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    grid.SetLockBackColor(PeriodLockedColor);
    // Two heading rows, because the three division columns share one title above their own names;
    // the headings of the other columns span both rows.
    grid.SetColHeaderRows(2);
    const QString titles[] = {QStringLiteral("期間名"),       QStringLiteral("開始日付"),   QString(),
                              QStringLiteral("終了日付"),     QString(),                    QStringLiteral("色"),
                              QStringLiteral("回帰直線表示"), QStringLiteral("追加線"),     QString(),
                              QString(),                      QStringLiteral("実効\n雨量"), QStringLiteral("回帰係数α"),
                              QStringLiteral("回帰日数n"),    QStringLiteral("回帰当日チェック")};
    for (int32_t col = 1; col <= PeriodCell::Count; ++col) {
        grid.SetColHeaderText(col, 0, titles[col - 1]);
        if (col < PeriodCell::NoDivision || col > PeriodCell::Monthly)
            grid.AddColHeaderSpan(col, 0, 1, 2);
    }
    grid.AddColHeaderSpan(PeriodCell::NoDivision, 0, 3, 1);
    grid.SetColHeaderText(PeriodCell::NoDivision, 1, QStringLiteral("なし"));
    grid.SetColHeaderText(PeriodCell::Yearly, 1, QStringLiteral("年別"));
    grid.SetColHeaderText(PeriodCell::Monthly, 1, QStringLiteral("月別"));

    SpreadCellType dateButton;
    dateButton.kind = SpreadCellType::Button;
    dateButton.buttonText = QStringLiteral("...");
    SpreadCellType rainButton = dateButton;
    rainButton.buttonText = QStringLiteral("設定");
    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    const std::pair<int32_t, SpreadCellType> types[] = {
        {PeriodCell::StartButton, dateButton}, {PeriodCell::EndButton, dateButton}, {PeriodCell::FitLine, check}, {PeriodCell::NoDivision, check},
        {PeriodCell::Yearly, check},           {PeriodCell::Monthly, check},        {PeriodCell::RainButton, rainButton}};
    // There are no rows yet, so the cell types are set through row -1 for whole columns.
    // FillPeriodGrid sets texts, colours and locks but no types, and relies on this.
    grid.SetRow(-1);
    for (const auto& [col, type] : types) {
        grid.SetCol(col);
        grid.SetCellType(type);
    }
    // The colour changes only through the colour dialog.
    grid.SetCol(PeriodCell::Color);
    grid.SetLock(true);
    // The hidden cells carry the effective-rainfall parameters of each period as text.
    // EditPeriodRain changes them and ReadPeriodGrid takes them from here, so they must stay in
    // the grid although nobody sees them.
    for (int32_t col = PeriodCell::Alpha; col <= PeriodCell::Today; ++col)
        grid.SetColHidden(col, true);

    // Widths in characters, widened where a heading needs more.
    const double characters[] = {20, 12.5, 2.5, 12.5, 2.5, 4.5, 7, 3.5, 3.5, 3.5, 5};
    const QFontMetrics metrics(grid.font());
    const double unit = metrics.horizontalAdvance(QLatin1Char('0'));
    // The row numbers, the frame and a scroll bar beside the columns.
    int total = metrics.horizontalAdvance(QStringLiteral("888")) + 16
                + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (int32_t col = 1; col <= PeriodCell::RainButton; ++col) {
        int heading = 0;
        // A heading with a line break counts by its widest line, not by its whole length.
        for (const QString& line : titles[col - 1].split(u'\n'))
            heading = std::max(heading, metrics.horizontalAdvance(line));
        // The shared title stands over three columns and two of them have an empty title, so each
        // is measured by a two-character name of the second heading row instead.
        if (col >= PeriodCell::NoDivision && col <= PeriodCell::Monthly)
            heading = metrics.horizontalAdvance(QStringLiteral("なし"));
        // With a digit 8 pixels wide, the name column gets 20 * 8 + 10 = 170 pixels and a date
        // column 12.5 * 8 + 10 = 110, unless the heading is wider than the characters.
        const int width = std::max(int(characters[col - 1] * unit), heading) + 10;
        grid.SetColWidth(col, width);
        total += width;
    }
    // Every column whole: the dialog widens rather than hide one.
    grid.setMinimumWidth(total);
}

// Replaces the whole content of the grid; the record at index i goes to row i + 1. The guard makes
// PeriodCheckChanged ignore the check cells written here. It is simply cleared at the end, so a
// caller that holds the guard itself would lose it.
void ScatterSpanCtlForm::FillPeriodGrid(const std::vector<CScatterSpan>& spans)
{
    refillGuard_ = true;
    SpreadGrid& grid = *vaSpreadPeriod;
    grid.SetMaxRows(int32_t(spans.size()));
    for (size_t i = 0; i < spans.size(); ++i) {
        const CScatterSpan& span = spans[i];
        const int32_t row = int32_t(i) + 1;
        grid.SetText(PeriodCell::Name, row, span.SpanName);
        grid.SetText(PeriodCell::Start, row, ScatterCtlTexts::DateText(span.StaDate));
        grid.SetText(PeriodCell::End, row, ScatterCtlTexts::DateText(span.EndDate));
        ShowPeriodColor(row, span.Color);
        grid.SetText(PeriodCell::FitLine, row, PeriodCheckText(span.KinjiFlg != 0));
        // A division the grid does not offer reads back as none: show it so.
        grid.SetText(PeriodCell::NoDivision, row, PeriodCheckText(span.DivType != 1 && span.DivType != 2));
        grid.SetText(PeriodCell::Yearly, row, PeriodCheckText(span.DivType == 1));
        grid.SetText(PeriodCell::Monthly, row, PeriodCheckText(span.DivType == 2));
        // Locking sets only the lock, so the division just written stays in the cells even when
        // the fit line is off.
        LockDivisionCells(row, span.KinjiFlg != 0);
        grid.SetText(PeriodCell::Alpha, row, TypeModule::FormatNumberOrBlank(span.JiAlpha, MissingValue, 0, 3, 3));
        grid.SetText(PeriodCell::Days, row, TypeModule::FormatNumberOrBlank(span.JiRDays, MissingValue, 0, 4, 0));
        grid.SetText(PeriodCell::Today, row,
                     TypeModule::FormatNumberOrBlank(span.JiTodayNoadd != 0 ? 1.0 : 0.0, MissingValue, 0, 1, 0));
    }
    refillGuard_ = false;
}

// Builds each record from its cells alone, in row order. A field of CScatterSpan that has no
// column comes back with its default, so whatever must survive adding or deleting a period needs a
// cell, hidden or not.
std::vector<CScatterSpan> ScatterSpanCtlForm::ReadPeriodGrid() const
{
    const SpreadGrid& grid = *vaSpreadPeriod;
    const auto text = [&grid](int32_t col, int32_t row) {
        QString value;
        grid.GetText(col, row, value);
        return value;
    };
    const auto checked = [&grid](int32_t col, int32_t row) { return basCommon::IsCellChecked(grid, col, row); };
    std::vector<CScatterSpan> spans;
    for (int32_t row = 1; row <= grid.MaxRows(); ++row) {
        CScatterSpan span;
        span.SpanName = text(PeriodCell::Name, row);
        // An empty or unreadable date becomes NoDate rather than an error, and the period is still
        // returned.
        span.StaDate = TypeModule::TextToDateOr(text(PeriodCell::Start, row), NoDate);
        span.EndDate = TypeModule::TextToDateOr(text(PeriodCell::End, row), NoDate);
        // The colour is read from the number ShowPeriodColor wrote as text, not from the
        // background of the cell.
        span.Color = TypeModule::TextToIntOr(text(PeriodCell::Color, row), 0);
        span.KinjiFlg = checked(PeriodCell::FitLine, row) ? FileTrue : FileFalse;
        // Yearly is tested first and wins if both are checked; with neither checked the result is
        // 0. A record that came in with a DivType of 3, for instance, was shown as undivided and
        // therefore leaves here as 0.
        span.DivType = checked(PeriodCell::Yearly, row) ? 1 : checked(PeriodCell::Monthly, row) ? 2 : 0;
        span.JiAlpha = TypeModule::TextToDoubleOr(text(PeriodCell::Alpha, row), MissingValue);
        span.JiRDays = PeriodRainDays(text(PeriodCell::Days, row));
        span.JiTodayNoadd = TypeModule::TextToIntOr(text(PeriodCell::Today, row), PeriodNoIntValue) == 1 ? FileTrue : FileFalse;
        spans.push_back(std::move(span));
    }
    return spans;
}

// Opens the division cells only while the fit line is on. Their checks are not cleared, so
// switching the line off and on again brings back the same division, and ReadPeriodGrid reads it
// even while locked. The grid's current row and column are moved.
void ScatterSpanCtlForm::LockDivisionCells(int32_t row, bool fitLineOn)
{
    SpreadGrid& grid = *vaSpreadPeriod;
    grid.SetRow(row);
    for (int32_t col = PeriodCell::NoDivision; col <= PeriodCell::Monthly; ++col) {
        grid.SetCol(col);
        grid.SetLock(!fitLineOn);
    }
}

// Text and background get the same colour, so the cell looks like a plain swatch while its text
// holds the colour number that ReadPeriodGrid needs.
void ScatterSpanCtlForm::ShowPeriodColor(int32_t row, int16_t color)
{
    SpreadGrid& grid = *vaSpreadPeriod;
    const QColor rgb = QColorFromWinRgb(ZColor_::Instance().ToRGB(color));
    grid.SetCol(PeriodCell::Color);
    grid.SetRow(row);
    grid.SetBackColor(rgb);
    grid.SetForeColor(rgb);
    grid.SetText(PeriodCell::Color, row, TypeModule::FormatIntOrBlank(color, PeriodNoIntValue, 0, 1));
}

void ScatterSpanCtlForm::AddPeriod()
{
    // Every edit made in the grid so far stays.
    workingSpans_ = ReadPeriodGrid();
    CScatterSpan span;
    span.StaDate = NoDate;
    span.EndDate = NoDate;
    // The new period goes last, and the refill keeps rows and workingSpans_ in step, which
    // ActivePeriod depends on.
    workingSpans_.push_back(std::move(span));
    FillPeriodGrid(workingSpans_);
}

// Gives the active row, or 0 when it stands for no record. The bound is the size of workingSpans_,
// so a result other than 0 can index it after subtracting 1: with three records, rows 1 to 3 pass
// and row 4 gives 0.
int32_t ScatterSpanCtlForm::ActivePeriod() const
{
    const int32_t row = vaSpreadPeriod->ActiveRow();
    return row >= 1 && row <= int32_t(workingSpans_.size()) ? row : 0;
}

void ScatterSpanCtlForm::DeletePeriod()
{
    const int32_t row = ActivePeriod();
    if (row == 0)
        return;
    if (MessageBoxes::Show(this, QStringLiteral("選択した期間を削除しますか？"), MessageBoxes::Icon::Question,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The grid is read before the erase so that edits in the remaining rows survive the refill.
    // Row 3, for example, removes index 2.
    workingSpans_ = ReadPeriodGrid();
    workingSpans_.erase(workingSpans_.begin() + (row - 1));
    FillPeriodGrid(workingSpans_);
}

void ScatterSpanCtlForm::PeriodButtonClicked(int32_t col, int32_t row)
{
    if (refillGuard_ || row < 1)
        return;
    // The guard stays up while the date or rainfall dialog is open, so a further button or check
    // event in that time is ignored.
    refillGuard_ = true;
    SpreadGrid& grid = *vaSpreadPeriod;
    if (col == PeriodCell::StartButton || col == PeriodCell::EndButton) {
        QString text;
        // The date belonging to a button is one column to its left: StartButton 3 writes Start 2,
        // EndButton 5 writes End 4.
        grid.GetText(col - 1, row, text);
        const double date = TypeModule::TextToDateOr(text, NoDate);
        // The picker opens on the date in the cell, or on today when there is none; a result of
        // NoDate leaves the cell as it was.
        const double chosen = DateForm::Pick(this, date != NoDate ? date : OleDate::Today(), 0);
        if (chosen != NoDate)
            grid.SetText(col - 1, row, ScatterCtlTexts::DateText(chosen));
    } else if (col == PeriodCell::RainButton) {
        EditPeriodRain(row);
    }
    refillGuard_ = false;
}

// Edits the three hidden cells of one row through the public fields of the form. The cells are
// written only after OK, so closing the form otherwise changes nothing.
void ScatterSpanCtlForm::EditPeriodRain(int32_t row)
{
    SpreadGrid& grid = *vaSpreadPeriod;
    const auto text = [&grid, row](int32_t col) {
        QString value;
        grid.GetText(col, row, value);
        return value;
    };
    JikkouRainParamForm form(this);
    form.rAlpha = TypeModule::TextToDoubleOr(text(PeriodCell::Alpha), MissingValue);
    form.rRDays = PeriodRainDays(text(PeriodCell::Days));
    form.bIsTodayDataNoadd = TypeModule::TextToIntOr(text(PeriodCell::Today), PeriodNoIntValue) == 1;
    // Neither side: the caption names no axis.
    form.TextOption = -1;
    form.exec();
    if (!form.IsDialogOK)
        return;
    grid.SetText(PeriodCell::Alpha, row, TypeModule::FormatNumberOrBlank(form.rAlpha, MissingValue, 0, 3, 3));
    grid.SetText(PeriodCell::Days, row, TypeModule::FormatNumberOrBlank(form.rRDays, MissingValue, 0, 4, 0));
    grid.SetText(PeriodCell::Today, row,
                 TypeModule::FormatNumberOrBlank(form.bIsTodayDataNoadd ? 1.0 : 0.0, MissingValue, 0, 1, 0));
}

void ScatterSpanCtlForm::PeriodCheckChanged(int32_t col, int32_t row)
{
    // Headings and columns other than the four check columns are ignored, as are the changes this
    // method makes itself further down, which the guard covers.
    if (refillGuard_ || row < 1 || col < PeriodCell::FitLine || col > PeriodCell::Monthly)
        return;
    refillGuard_ = true;
    SpreadGrid& grid = *vaSpreadPeriod;
    const bool checked = basCommon::IsCellChecked(grid, col, row);
    if (col == PeriodCell::FitLine) {
        LockDivisionCells(row, checked);
    } else if (checked) {
        // The three checks act as one choice: checking Monthly clears NoDivision and Yearly in the
        // same row.
        for (int32_t other = PeriodCell::NoDivision; other <= PeriodCell::Monthly; ++other) {
            if (other != col)
                grid.SetText(other, row, PeriodCheckText(false));
        }
    } else {
        // One of the three is always chosen: clearing the chosen one keeps it.
        grid.SetText(col, row, PeriodCheckText(true));
    }
    refillGuard_ = false;
}

void ScatterSpanCtlForm::PeriodCellClicked(int32_t col, int32_t row)
{
    if (col != PeriodCell::Color || row < 1)
        return;
    // The colour goes to the active row; the row passed in only serves to turn away clicks on the
    // headings.
    const int32_t period = ActivePeriod();
    if (period == 0)
        return;
    int16_t color = workingSpans_[size_t(period - 1)].Color;
    if (!ScatterSpanSubDialogs::PickPeriodColor(color, *this))
        return;
    ShowPeriodColor(period, color);
    // Reading the grid back puts the new number into workingSpans_, from which the next pick takes
    // its starting colour.
    workingSpans_ = ReadPeriodGrid();
}

// Rewrites the date cells in the common format and empties those that fail the check, which then
// read as NoDate. No guard is needed, because PeriodCheckChanged ignores the date columns.
void ScatterSpanCtlForm::NormalisePeriodDates()
{
    SpreadGrid& grid = *vaSpreadPeriod;
    for (int32_t row = 1; row <= grid.MaxRows(); ++row) {
        for (int32_t col : {PeriodCell::Start, PeriodCell::End}) {
            QString text;
            grid.GetText(col, row, text);
            text = text.trimmed();
            if (text.isEmpty() || TypeModule::CheckDateTimeText(text) != 0) {
                grid.SetText(col, row, QString());
                continue;
            }
            const double date = TypeModule::TextToDateOr(text, NoDate);
            // Text that passes the check but yields no date is left as typed, apart from the
            // trimmed blanks.
            grid.SetText(col, row, date != NoDate ? ScatterCtlTexts::DateText(date) : text);
        }
    }
}

void ScatterSpanCtlForm::ShowFormulaList()
{
    if (!figure_)
        return;
    // Must precede ReadPeriodGrid below, so that the list is computed from the same dates the grid
    // then shows.
    NormalisePeriodDates();
    // A copy with the grid's periods and the chosen axes: the figure keeps its
    // own until OK.
    std::unique_ptr<CFigure> copy = figure_->Copy();
    auto* span = dynamic_cast<CFigScatterSpan*>(copy.get());
    if (!span)
        return;
    span->mColSpan = ReadPeriodGrid();
    // The instruments chosen on the axis page are those the lines are fitted to.
    ReadAxisChoices();
    // Index 0 and 1 are the two axes. ReadAxisChoices has to run first, or the copies would hold
    // earlier choices.
    for (int16_t i = 0; i < 2; ++i)
        span->SetScatAxis(i, axis_[size_t(i)].Copy());
    span->isJiScatterSpanDiv = isJiScatterSpanDiv ? FileTrue : FileFalse;
    // The copied figure is destroyed when this method returns, so the list must be finished with
    // it by then.
    ScatterSpanSubDialogs::ShowFormulaList(*span, this);
}
