#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/CRegFormula.h"
#include "analysis/correlation/CScatterSpan.h"
#include "analysis/matrix/ScatterMatrixLayout.h"
#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/ScatterLineSlots.h"
#include "analysis/scatter/ScatterSettings.h"
#include "common/Values.h"
#include "document/CFigure.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The scatter matrix of a graph sheet: up to four columns by four rows of
// scatter cells, each pairing its own horizontal series with its own vertical
// series, under one shared list of periods. Every cell keeps the points of
// each period and the lines fitted to them, in memory and in the sheet file,
// so that an opened sheet shows the figure without sampling again; the figure
// samples afresh only at the first drawing after it was marked with
// bRecalcNeed. All sixteen cells always exist, in use or not.
class CFigScatterMatrixTestAccess;

class CFigScatterMatrix final : public CFigure, public ScatterLineSlots, public ScatterSettings {
public:
    static constexpr int16_t TypeCode = 29;
    // The first save version that holds the figure's record.
    static constexpr const char* FirstRecordVersion = "6.90.008";
    // The most cells across and down, as the layout knows them.
    static constexpr int16_t MatrixColumns = ScatterMatrixLayout::MostCells;
    static constexpr int16_t MatrixRows = ScatterMatrixLayout::MostCells;
    // ScatMatrix index of a cell's horizontal and vertical series.
    static constexpr int16_t HorizontalSeries = 0;
    static constexpr int16_t VerticalSeries = 1;

    CFigScatterMatrix();
    ~CFigScatterMatrix() override;

    // The heading, fonts, dates, pick-up rule, marks, grid, CalcStep (the
    // interval of the last sampling) and square plots are the ScatterSettings.
    QString AxisColTitle = QStringLiteral("横軸データ");
    CFontParam AxisColFont;
    QString AxisRowTitle = QStringLiteral("縦軸データ");
    CFontParam AxisRowFont;
    int16_t UseDataCols = MatrixColumns; // columns in use, 1 to 4
    int16_t UseDataRows = MatrixRows;    // rows in use, 1 to 4
    CFontParam FileNameFont;   // the pair of instrument names of a cell
    // The periods, shared by all cells.
    ColScatterSpan mColSpan;
    int16_t isJiScatterSpanDiv = FileFalse;
    // Never saved and never copied.
    int16_t bRecalcNeed = FileFalse;

    // A cell's series (index 0 horizontal, 1 vertical) by column and row;
    // std::out_of_range for an index outside 0..1, 0..3, 0..3, as for the
    // line slots (0 to 2) and the frame sides (0 to 3).
    const CDataScatter& ScatMatrix(int16_t idx, int16_t ColID, int16_t RowID) const;
    CDataScatter& ScatMatrix(int16_t idx, int16_t ColID, int16_t RowID);
    void SetScatMatrix(int16_t idx, int16_t ColID, int16_t RowID, CDataScatter Data);
    // The cell's point lists, one per period at the period's position, and its
    // fitted formulas. A stored file may hold more lists than periods (the
    // periods changed and the figure was saved before it sampled again):
    // reach a period's list through PointListOf.
    std::vector<ColElementScatter>& CollectionSpanData(int16_t ColID, int16_t RowID);
    const std::vector<ColElementScatter>& CollectionSpanData(int16_t ColID, int16_t RowID) const;
    ColRegFormula& CollectionRegFormula(int16_t ColID, int16_t RowID);
    const ColRegFormula& CollectionRegFormula(int16_t ColID, int16_t RowID) const;

    // The columns and rows in use, for the loops over the cells: a stored
    // UseDataCols or UseDataRows outside 1..4 is kept as read (and saved so),
    // but never reaches past the sixteen cells; below 1 no cell is in use.
    int16_t UsedColumns() const { return BoundedCount(UseDataCols, MatrixColumns); }
    int16_t UsedRows() const { return BoundedCount(UseDataRows, MatrixRows); }
    bool IsCellInUse(int16_t ColID, int16_t RowID) const
    {
        return ColID >= 0 && RowID >= 0 && ColID < UsedColumns() && RowID < UsedRows();
    }

    // Calls visit(ColID, RowID) for all sixteen cells in the order of every
    // per-cell loop and record block: columns outer, rows inner.
    template <class Visit>
    static void ForEachCell(Visit visit)
    {
        for (int16_t col = 0; col < MatrixColumns; ++col)
            for (int16_t row = 0; row < MatrixRows; ++row)
                visit(col, row);
    }

    // The period a formula's 1-based spanIndex names; nullptr outside mColSpan.
    const CScatterSpan* PeriodOf(int32_t spanIndex) const;
    // The cell's point list of the 1-based period; nullptr for a period
    // outside mColSpan or one the cell holds no list for.
    const ColElementScatter* PointListOf(int16_t ColID, int16_t RowID, int32_t period) const;

    // Whether either series of the cell plots an instrument of the kind (and,
    // for the second, of exactly that name, letter case and all).
    bool IsExistKeikiKind(int32_t Kind, int16_t ColID, int16_t RowID) const;
    bool IsExistKeikiName(int32_t Kind, const QString& KeikiName, int16_t ColID, int16_t RowID) const;
    // The same over all 32 series, in use or not.
    bool IsExistKeikiNameEx(int32_t Kind, const QString& KeikiName) const;

    // Both series of the cell valid: a scale range and an instrument in the site.
    bool IsCellDataValid(int16_t ColID, int16_t RowID) const;
    // Any of the sixteen cells valid, in use or not.
    bool HasValidCell() const;
    // The latest date of the last point of each cell's last point list;
    // NoDate when no cell has one.
    double GetLastPlotDate() const;

    // ---- recalculation (CFigScatterMatrixRecalc.cpp) ----
    // Marks the figure and recalculates at once.
    void MustCalcCollelation();
    // The recalculation run: resamples every cell in use for every period,
    // refits, renews the shared automatic scales and clears the mark; nothing
    // when unmarked. A run that fails keeps the figure's points, formulas and
    // scales as they were, clears the mark all the same (a repaint must not
    // run it again) and keeps its reason for TakeRecalcFailure.
    void RecalcIfNeeded() override;
    // Rebuilds the formulas of all sixteen cells from the stored point lists,
    // with the year or month children sampled afresh.
    void CalcCorrelation();
    // The automatic values of the shared horizontal and vertical scales from
    // every point of the cells in use, on the flags of cell (0, 0), written
    // into the series of all sixteen cells.
    void CalcMemori();
    // Whether a fitted period is divided per year or month.
    bool IsCorrelationDivTerm() const;
    // The reason the last run failed, once; empty when it did not fail.
    QString TakeRecalcFailure();

    int16_t FigType() const override { return TypeCode; }
    bool WriteWaku(int16_t idx) const override;
    void SetWriteWaku(int16_t idx, bool value) override;
    // The figure adds nothing to the sheet's automatic period.
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // A record cut short or holding a count it cannot hold throws
    // DataFileError and leaves the figure as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    // An independent figure with every setting, period, point list and formula
    // of all sixteen cells; unmarked and with no layout of a drawing.
    std::unique_ptr<CFigure> Copy() const override;
    // ---- drawing (CFigScatterMatrixDraw.cpp) ----
    // Recalculates when marked; below 1 mm high draws nothing. Otherwise the
    // figure spans the sheet's graph width and draws its frame, title, period
    // text and legend, then each cell in use (columns outer, rows inner)
    // whole: its frame, names and titles, its axes, its points and lines.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // The plot area of the cell in the last drawing: its own corner, and the
    // plot size of the cell drawn last; MissingValue before a drawing.
    ScatterLayout::PlotArea CellPlotArea(int16_t ColID, int16_t RowID) const;
    // Tells the reason of a failed recalculation once, then opens the settings
    // dialog (CFigScatterMatrixSettings.cpp); true after OK.
    bool ShowProperty() override;

private:
    friend class CFigScatterMatrixTestAccess;

    template <class T>
    using CellArray = std::array<std::array<T, MatrixRows>, MatrixColumns>;
    using CellPointLists = CellArray<std::vector<ColElementScatter>>;

    // ---- drawing (CFigScatterMatrixDraw.cpp) ----
    // The frame, the legend separator, the title, the period text, the cell
    // frames of the cells in use and the period legend.
    void DrawFrameAndLayout(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    void DrawLegend(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate) const;
    // What the drawing steps of a cell ask of its two series, looked up once
    // a paint: each lookup may read a site table.
    struct CellState {
        bool InstrumentsFound = false; // both instruments are in the open site
        bool Valid = false;            // and both scales have a range (IsCellDataValid)
        bool PointsPlaceable = false;  // as ScatterAxesDrawing::CanPlacePoints
    };
    CellState CellStateOf(int16_t ColID, int16_t RowID) const;
    // The cell's frame, its line of instrument names, its plot area (kept
    // for the two steps after it) and, for a valid cell, the axis titles.
    void DrawCellFrame(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, int16_t ColID, int16_t RowID,
                       const CellState& state);
    void DrawCellAxes(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, int16_t ColID, int16_t RowID,
                      const CellState& state) const;
    // The marks of each period in its colour, then every fitted line.
    void DrawCellPointsAndLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, int16_t ColID, int16_t RowID,
                                const CellState& state) const;
    void DrawPeriodFormula(CViewInfo& vinfo, double rate, const CRegFormula& formula, const CScatterSpan& period,
                           int16_t ColID, int16_t RowID) const;

    // ---- recalculation (CFigScatterMatrixRecalc.cpp) ----
    // Runs `recalculate` with the hourglass shown, then clears the mark; a
    // failure is kept for TakeRecalcFailure.
    void RunRecalculation(const std::function<void(CFigScatterMatrix&)>& recalculate);
    void Recalculate();
    // Both series of the cell name an instrument.
    bool IsCellNamed(int16_t ColID, int16_t RowID) const;
    // Fills `list` with the paired points of the cell from start to end.
    void SampleCellPeriod(double start, double end, int16_t ColID, int16_t RowID, const CScatterSpan& period,
                          ColElementScatter& list);
    // The intervals of a run's last period and last child sampling.
    struct SamplingSteps {
        std::optional<int16_t> OfPeriods;
        std::optional<int16_t> OfChildren;
    };
    // The cell's fitted formulas from its lists, with the year or month
    // children sampled afresh (or cut from the run's kept samplings).
    ColRegFormula CellFormulas(int16_t col, int16_t row, const std::vector<ColElementScatter>& lists,
                               SamplingSteps& steps);

    static int16_t BoundedCount(int16_t stored, int16_t most)
    {
        return stored < 0 ? int16_t(0) : stored > most ? most : stored;
    }
    // The kinds a series of that index starts with, and takes again when a
    // record stores it without one (FileKind -1).
    static void SetInitialKinds(int16_t idx, CDataScatter& series);
    // The ScatterSettings, the matrix's own settings, the frame sides, the 32
    // series and the line slots.
    void CopySettingsInto(CFigScatterMatrix& to) const;

    std::array<CellArray<CDataScatter>, 2> scatMatrix_;
    CellArray<std::vector<ColElementScatter>> colSpanData_;
    CellArray<ColRegFormula> colRegFormula_;
    // Never saved and never copied.
    QString recalcFailure_;

    // The layout of the last drawing: each cell's frame and plot corner, and
    // the plot size of the cell drawn last. MissingValue before a drawing.
    CellArray<CFigure> mCellFrame;
    double mPlotWidth = MissingValue;
    double mPlotHeight = MissingValue;
    CellArray<double> mPlotLeft;
    CellArray<double> mPlotBottom;
};
