/*
 * Turns the fitted formulas of a period-split scatter figure into rows of a read-only grid and
 * writes them to a CSV file on request. The constructor builds the empty grid and its buttons;
 * ShowInDirect then has the figure calculated, lets FormLoad lay out the rows and blocks until the
 * dialog closes. The calculation has to come first, since the rows are taken from the results
 * stored in the figure. The figure belongs to the caller and is held only while the dialog is
 * shown.
 */
#include "analysis/scatter/ScatterSpanFormulaForm.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "common/LocaleNumber.h"
#include "common/SpreadConst.h"
#include "common/forms/NamedButton.h"
#include "common/forms/WritableSaveDialog.h"
#include "document/elements/FigureListCells.h"
#include "drawing/ColorPalette.h"
#include "drawing/ZColor_.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double FormulaValueLimit = 99999999.99999;
constexpr int FormulaDecimals = 5;

// The folder of the last list written, so that the next one is offered there.
QString& FormulaCsvFolder()
{
    // One folder shared by every instance of the dialog and kept until the program ends. It is
    // handed out by reference, and is empty at first.
    static QString folder;
    return folder;
}

QString FormulaValueText(double value)
{
    return LocaleNumber::FormatFixed(value, FormulaDecimals);
}

} // namespace

ScatterSpanFormulaForm::ScatterSpanFormulaForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("相関係数"));
    setObjectName(QStringLiteral("ScatterSpanFormulaForm"));
    vaFormula = new SpreadGrid(this);
    vaFormula->setObjectName(QStringLiteral("vaFormula"));
    BuildGrid();
    CommandCsv = FormModule::NamedButton(this, QStringLiteral("CSV出力..."), "CommandCsv");
    ComClose = FormModule::NamedButton(this, QStringLiteral("閉じる"), "ComClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandCsv);
    buttons->addWidget(ComClose);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(vaFormula, 1);
    whole->addLayout(buttons);
    setTabOrder(vaFormula, CommandCsv);
    setTabOrder(CommandCsv, ComClose);
    connect(CommandCsv, &QPushButton::clicked, this, [this] { CsvButtonClick(); });
    connect(ComClose, &QPushButton::clicked, this, &QDialog::accept);
}

ScatterSpanFormulaForm::~ScatterSpanFormulaForm() = default;

void ScatterSpanFormulaForm::BuildGrid()
{
    SpreadGrid& grid = *vaFormula;
    // ColA is the last of the columns, which count from 1, so it is also their number; a column
    // added after it must take its place here.
    grid.SetMaxCols(ColA);
    grid.SetMaxRows(0);
    grid.SetColHeaderRows(2);
    grid.SetColHeaderText(ColTitle, 0, QStringLiteral("期間名"));
    grid.AddColHeaderSpan(ColTitle, 0, 1, 2);
    grid.SetColHeaderText(ColTerm, 0, QStringLiteral("年月"));
    grid.AddColHeaderSpan(ColTerm, 0, 1, 2);
    grid.SetColHeaderText(ColR, 0, QStringLiteral("相関係数"));
    grid.AddColHeaderSpan(ColR, 0, 1, 2);
    grid.SetColHeaderText(ColB, 0, QStringLiteral("回帰直線 y=b+ax"));
    // b and a share one heading that shows the equation, with their own names in the second
    // heading row.
    grid.AddColHeaderSpan(ColB, 0, 2, 1);
    grid.SetColHeaderText(ColB, 1, QStringLiteral("b"));
    grid.SetColHeaderText(ColA, 1, QStringLiteral("a"));
    const SpreadCellType number = FigureListCells::NumberCell(FormulaValueLimit, FormulaDecimals);
    FigureListCells::SetColumnTypes(grid, {{ColR, number}, {ColB, number}, {ColA, number}});
    // The value columns hold a sign and five integer digits besides the
    // decimals, so that an intercept of an elevation shows whole.
    FigureListCells::SizeColumns(grid, {3.5, 20.0, 10.0, 12.0, 12.0, 12.0}, 16);
    grid.SetOperationMode(SpreadOperationMode::ReadOnly);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    grid.SetLockBackColor(SpreadConst::LockedColor);
}

void ScatterSpanFormulaForm::ShowInDirect(CFigScatterSpan& figure)
{
    // Set before exec because the CSV button reads it while the dialog is open, and cleared
    // afterwards so that no pointer to the caller's figure remains.
    figure_ = &figure;
    figure.MustCalcCollelation();
    FormLoad(figure);
    exec();
    figure_ = nullptr;
}

void ScatterSpanFormulaForm::FormLoad(const CFigScatterSpan& figure)
{
    SpreadGrid& grid = *vaFormula;
    // A formula whose period is not in the list (a damaged file) is left out:
    // it has no period to stand for and no colour.
    int32_t rows = 0;
    // One row for the whole period and one for each year or month: a period divided into three
    // years takes 1 + 3 = 4 rows, an undivided one takes 1.
    for (const CRegFormula& f : figure.mColRegFormula)
        if (figure.PeriodOf(f.spanIndex) != nullptr)
            rows += 1 + int32_t(f.ColRegFormula.size());
    grid.SetReDraw(false);
    SpreadConst::ClearAllText(grid);
    grid.SetMaxRows(rows);
    // Row and column -1 address the whole grid, so one call locks all the rows just made.
    grid.SetRow(-1);
    grid.SetCol(-1);
    grid.SetLock(true);
    int32_t row = 0;
    for (const CRegFormula& f : figure.mColRegFormula) {
        // The same test as in the count above; if the two differed, the rows written would no
        // longer match the rows made.
        const CScatterSpan* period = figure.PeriodOf(f.spanIndex);
        if (period == nullptr)
            continue;
        // Kept so that the colour below covers the whole group, not just its last row.
        const int32_t first = ++row;
        grid.SetText(ColTitle, row, f.Title);
        grid.SetText(ColTerm, row, QStringLiteral("全体"));
        WriteValues(row, f);
        for (const CRegFormula& child : f.ColRegFormula) {
            ++row;
            grid.SetText(ColTerm, row, child.Title);
            WriteValues(row, child);
        }
        // In block mode the colour applies to the rectangle from Col and Row to Col2 and Row2. A
        // period starting in row 5 with two children colours rows 5 to 7. The mode is switched off
        // again so that later settings do not act on the block.
        grid.SetBlockMode(true);
        grid.SetCol(ColTitle);
        grid.SetRow(first);
        grid.SetCol2(ColA);
        grid.SetRow2(row);
        grid.SetForeColor(QColorFromWinRgb(ZColor_::Instance().ToRGB(period->Color)));
        grid.SetBlockMode(false);
    }
    grid.SetReDraw(true);
    // No cell marked: every row shows its period's colour.
    grid.ClearActiveCell();
}

void ScatterSpanFormulaForm::WriteValues(int32_t row, const CRegFormula& formula)
{
    // A line that could not be fitted shows noughts, never the missing marker.
    const bool valid = formula.IsValid();
    vaFormula->SetText(ColR, row, FormulaValueText(valid ? formula.analyzeR : 0.0));
    vaFormula->SetText(ColB, row, FormulaValueText(valid ? formula.analyzeB : 0.0));
    vaFormula->SetText(ColA, row, FormulaValueText(valid ? formula.analyzeA : 0.0));
}


void ScatterSpanFormulaForm::CsvButtonClick()
{
    if (figure_ == nullptr)
        return;
    const QString path = WritableSaveDialog::AskCsvFileName(this, QStringLiteral("相関係数を CSV File として保存"),
                                                            QStringLiteral("FormulaCsvSaveDialog"), FormulaCsvFolder());
    // An empty path means no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty())
        return;
    // The formulas were fitted when the list opened: no second sampling.
    if (!figure_->ExportCsvFile(path, false))
        MessageBoxes::Show(this, QStringLiteral("CSV ファイルを書き込めませんでした。\n%1").arg(path),
                           MessageBoxes::Icon::Warning);
}
