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

enum PeriodCol : int32_t {
    NameCol = 1,
    StartCol = 2,
    StartButtonCol = 3,
    EndCol = 4,
    EndButtonCol = 5,
    ColorCol = 6,
    FitLineCol = 7,
    NoDivisionCol = 8,
    YearlyCol = 9,
    MonthlyCol = 10,
    RainButtonCol = 11,
    AlphaCol = 12,
    DaysCol = 13,
    TodayCol = 14,
    PeriodCols = 14
};

const QColor PeriodLockedColor{192, 192, 192};
constexpr int16_t NoIntValue = -32768;

// The accumulated days of a cell; a cell without a whole number in the Long
// range (the missing value among them) counts as the record's default.
int32_t RainDaysOf(const QString& text)
{
    return TypeModule::TextToLongOr(text, CScatterSpan{}.JiRDays);
}

QString CheckText(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void ScatterSpanCtlForm::BuildPeriodGrid(QWidget* parent)
{
    vaSpreadPeriod = new SpreadGrid(parent);
    SpreadGrid& grid = *vaSpreadPeriod;
    grid.setObjectName(QStringLiteral("vaSpreadPeriod"));
    grid.SetMaxCols(PeriodCols);
    grid.SetMaxRows(0);
    grid.SetBlockSelection(false);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    grid.SetLockBackColor(PeriodLockedColor);
    grid.SetColHeaderRows(2);
    const QString titles[] = {QStringLiteral("期間名"),       QStringLiteral("開始日付"),   QString(),
                              QStringLiteral("終了日付"),     QString(),                    QStringLiteral("色"),
                              QStringLiteral("回帰直線表示"), QStringLiteral("追加線"),     QString(),
                              QString(),                      QStringLiteral("実効\n雨量"), QStringLiteral("回帰係数α"),
                              QStringLiteral("回帰日数n"),    QStringLiteral("回帰当日チェック")};
    for (int32_t col = 1; col <= PeriodCols; ++col) {
        grid.SetColHeaderText(col, 0, titles[col - 1]);
        if (col < NoDivisionCol || col > MonthlyCol)
            grid.AddColHeaderSpan(col, 0, 1, 2);
    }
    grid.AddColHeaderSpan(NoDivisionCol, 0, 3, 1);
    grid.SetColHeaderText(NoDivisionCol, 1, QStringLiteral("なし"));
    grid.SetColHeaderText(YearlyCol, 1, QStringLiteral("年別"));
    grid.SetColHeaderText(MonthlyCol, 1, QStringLiteral("月別"));

    SpreadCellType dateButton;
    dateButton.kind = SpreadCellType::Button;
    dateButton.buttonText = QStringLiteral("...");
    SpreadCellType rainButton = dateButton;
    rainButton.buttonText = QStringLiteral("設定");
    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    const std::pair<int32_t, SpreadCellType> types[] = {
        {StartButtonCol, dateButton}, {EndButtonCol, dateButton}, {FitLineCol, check}, {NoDivisionCol, check},
        {YearlyCol, check},           {MonthlyCol, check},        {RainButtonCol, rainButton}};
    grid.SetRow(-1);
    for (const auto& [col, type] : types) {
        grid.SetCol(col);
        grid.SetCellType(type);
    }
    // The colour changes only through the colour dialog.
    grid.SetCol(ColorCol);
    grid.SetLock(true);
    for (int32_t col = AlphaCol; col <= TodayCol; ++col)
        grid.SetColHidden(col, true);

    // Widths in characters, widened where a heading needs more.
    const double characters[] = {20, 12.5, 2.5, 12.5, 2.5, 4.5, 7, 3.5, 3.5, 3.5, 5};
    const QFontMetrics metrics(grid.font());
    const double unit = metrics.horizontalAdvance(QLatin1Char('0'));
    // The row numbers, the frame and a scroll bar beside the columns.
    int total = metrics.horizontalAdvance(QStringLiteral("888")) + 16
                + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (int32_t col = 1; col <= RainButtonCol; ++col) {
        int heading = 0;
        for (const QString& line : titles[col - 1].split(u'\n'))
            heading = std::max(heading, metrics.horizontalAdvance(line));
        if (col >= NoDivisionCol && col <= MonthlyCol)
            heading = metrics.horizontalAdvance(QStringLiteral("なし"));
        const int width = std::max(int(characters[col - 1] * unit), heading) + 10;
        grid.SetColWidth(col, width);
        total += width;
    }
    // Every column whole: the dialog widens rather than hide one.
    grid.setMinimumWidth(total);
}

void ScatterSpanCtlForm::FillPeriodGrid(const std::vector<CScatterSpan>& spans)
{
    refillGuard_ = true;
    SpreadGrid& grid = *vaSpreadPeriod;
    grid.SetMaxRows(int32_t(spans.size()));
    for (size_t i = 0; i < spans.size(); ++i) {
        const CScatterSpan& span = spans[i];
        const int32_t row = int32_t(i) + 1;
        grid.SetText(NameCol, row, span.SpanName);
        grid.SetText(StartCol, row, ScatterCtlTexts::DateText(span.StaDate));
        grid.SetText(EndCol, row, ScatterCtlTexts::DateText(span.EndDate));
        ShowPeriodColor(row, span.Color);
        grid.SetText(FitLineCol, row, CheckText(span.KinjiFlg != 0));
        // A division the grid does not offer reads back as none: show it so.
        grid.SetText(NoDivisionCol, row, CheckText(span.DivType != 1 && span.DivType != 2));
        grid.SetText(YearlyCol, row, CheckText(span.DivType == 1));
        grid.SetText(MonthlyCol, row, CheckText(span.DivType == 2));
        LockDivisionCells(row, span.KinjiFlg != 0);
        grid.SetText(AlphaCol, row, TypeModule::FormatNumberOrBlank(span.JiAlpha, MissingValue, 0, 3, 3));
        grid.SetText(DaysCol, row, TypeModule::FormatNumberOrBlank(span.JiRDays, MissingValue, 0, 4, 0));
        grid.SetText(TodayCol, row,
                     TypeModule::FormatNumberOrBlank(span.JiTodayNoadd != 0 ? 1.0 : 0.0, MissingValue, 0, 1, 0));
    }
    refillGuard_ = false;
}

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
        span.SpanName = text(NameCol, row);
        span.StaDate = TypeModule::TextToDateOr(text(StartCol, row), NoDate);
        span.EndDate = TypeModule::TextToDateOr(text(EndCol, row), NoDate);
        span.Color = TypeModule::TextToIntOr(text(ColorCol, row), 0);
        span.KinjiFlg = checked(FitLineCol, row) ? FileTrue : FileFalse;
        span.DivType = checked(YearlyCol, row) ? 1 : checked(MonthlyCol, row) ? 2 : 0;
        span.JiAlpha = TypeModule::TextToDoubleOr(text(AlphaCol, row), MissingValue);
        span.JiRDays = RainDaysOf(text(DaysCol, row));
        span.JiTodayNoadd = TypeModule::TextToIntOr(text(TodayCol, row), NoIntValue) == 1 ? FileTrue : FileFalse;
        spans.push_back(std::move(span));
    }
    return spans;
}

void ScatterSpanCtlForm::LockDivisionCells(int32_t row, bool fitLineOn)
{
    SpreadGrid& grid = *vaSpreadPeriod;
    grid.SetRow(row);
    for (int32_t col = NoDivisionCol; col <= MonthlyCol; ++col) {
        grid.SetCol(col);
        grid.SetLock(!fitLineOn);
    }
}

void ScatterSpanCtlForm::ShowPeriodColor(int32_t row, int16_t color)
{
    SpreadGrid& grid = *vaSpreadPeriod;
    const QColor rgb = QColorFromWinRgb(ZColor_::Instance().ToRGB(color));
    grid.SetCol(ColorCol);
    grid.SetRow(row);
    grid.SetBackColor(rgb);
    grid.SetForeColor(rgb);
    grid.SetText(ColorCol, row, TypeModule::FormatIntOrBlank(color, NoIntValue, 0, 1));
}

void ScatterSpanCtlForm::AddPeriod()
{
    // Every edit made in the grid so far stays.
    workingSpans_ = ReadPeriodGrid();
    CScatterSpan span;
    span.StaDate = NoDate;
    span.EndDate = NoDate;
    workingSpans_.push_back(std::move(span));
    FillPeriodGrid(workingSpans_);
}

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
    workingSpans_ = ReadPeriodGrid();
    workingSpans_.erase(workingSpans_.begin() + (row - 1));
    FillPeriodGrid(workingSpans_);
}

void ScatterSpanCtlForm::PeriodButtonClicked(int32_t col, int32_t row)
{
    if (refillGuard_ || row < 1)
        return;
    refillGuard_ = true;
    SpreadGrid& grid = *vaSpreadPeriod;
    if (col == StartButtonCol || col == EndButtonCol) {
        QString text;
        grid.GetText(col - 1, row, text);
        const double date = TypeModule::TextToDateOr(text, NoDate);
        const double chosen = DateForm::Pick(this, date != NoDate ? date : OleDate::Today(), 0);
        if (chosen != NoDate)
            grid.SetText(col - 1, row, ScatterCtlTexts::DateText(chosen));
    } else if (col == RainButtonCol) {
        EditPeriodRain(row);
    }
    refillGuard_ = false;
}

void ScatterSpanCtlForm::EditPeriodRain(int32_t row)
{
    SpreadGrid& grid = *vaSpreadPeriod;
    const auto text = [&grid, row](int32_t col) {
        QString value;
        grid.GetText(col, row, value);
        return value;
    };
    JikkouRainParamForm form(this);
    form.rAlpha = TypeModule::TextToDoubleOr(text(AlphaCol), MissingValue);
    form.rRDays = RainDaysOf(text(DaysCol));
    form.bIsTodayDataNoadd = TypeModule::TextToIntOr(text(TodayCol), NoIntValue) == 1;
    // Neither side: the caption names no axis.
    form.TextOption = -1;
    form.exec();
    if (!form.IsDialogOK)
        return;
    grid.SetText(AlphaCol, row, TypeModule::FormatNumberOrBlank(form.rAlpha, MissingValue, 0, 3, 3));
    grid.SetText(DaysCol, row, TypeModule::FormatNumberOrBlank(form.rRDays, MissingValue, 0, 4, 0));
    grid.SetText(TodayCol, row,
                 TypeModule::FormatNumberOrBlank(form.bIsTodayDataNoadd ? 1.0 : 0.0, MissingValue, 0, 1, 0));
}

void ScatterSpanCtlForm::PeriodCheckChanged(int32_t col, int32_t row)
{
    if (refillGuard_ || row < 1 || col < FitLineCol || col > MonthlyCol)
        return;
    refillGuard_ = true;
    SpreadGrid& grid = *vaSpreadPeriod;
    const bool checked = basCommon::IsCellChecked(grid, col, row);
    if (col == FitLineCol) {
        LockDivisionCells(row, checked);
    } else if (checked) {
        for (int32_t other = NoDivisionCol; other <= MonthlyCol; ++other) {
            if (other != col)
                grid.SetText(other, row, CheckText(false));
        }
    } else {
        // One of the three is always chosen: clearing the chosen one keeps it.
        grid.SetText(col, row, CheckText(true));
    }
    refillGuard_ = false;
}

void ScatterSpanCtlForm::PeriodCellClicked(int32_t col, int32_t row)
{
    if (col != ColorCol || row < 1)
        return;
    const int32_t period = ActivePeriod();
    if (period == 0)
        return;
    int16_t color = workingSpans_[size_t(period - 1)].Color;
    if (!ScatterSpanSubDialogs::PickPeriodColor(color, this))
        return;
    ShowPeriodColor(period, color);
    workingSpans_ = ReadPeriodGrid();
}

void ScatterSpanCtlForm::NormalisePeriodDates()
{
    SpreadGrid& grid = *vaSpreadPeriod;
    for (int32_t row = 1; row <= grid.MaxRows(); ++row) {
        for (int32_t col : {StartCol, EndCol}) {
            QString text;
            grid.GetText(col, row, text);
            text = text.trimmed();
            if (text.isEmpty() || TypeModule::CheckDateTimeText(text) != 0) {
                grid.SetText(col, row, QString());
                continue;
            }
            const double date = TypeModule::TextToDateOr(text, NoDate);
            grid.SetText(col, row, date != NoDate ? ScatterCtlTexts::DateText(date) : text);
        }
    }
}

void ScatterSpanCtlForm::ShowFormulaList()
{
    if (!figure_)
        return;
    NormalisePeriodDates();
    // A copy with the grid's periods: the figure keeps its own until OK.
    std::unique_ptr<CFigure> copy = figure_->Copy();
    auto* span = dynamic_cast<CFigScatterSpan*>(copy.get());
    if (!span)
        return;
    span->mColSpan = ReadPeriodGrid();
    span->isJiScatterSpanDiv = isJiScatterSpanDiv ? FileTrue : FileFalse;
    ScatterSpanSubDialogs::ShowFormulaList(*span, this);
}
