#pragma once

#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/CRegFormula.h"
#include "analysis/correlation/CScatterSpan.h"
#include "analysis/scatter/ScatterFigureBase.h"

#include <QString>

#include <cstdint>
#include <vector>

class CFigScatterSpanTestAccess;

// The period-split scatter diagram of a graph sheet: one instrument series
// (horizontal) against another (vertical), the pairs of each named period
// drawn in the period's colour, with a fitted line per period that asks for
// one and, if asked, per calendar year or month of the period. Point lists,
// formulas and automatic scales are kept in memory and in the sheet file; the
// figure samples again only at the first drawing after it was marked with
// bRecalcNeed.
class CFigScatterSpan final : public ScatterFigureBase {
public:
    static constexpr int16_t TypeCode = 28;
    // The first save version that holds the figure at all, the first with the
    // fitted formulas, and the first with isJiScatterSpanDiv.
    static constexpr const char* FirstRecordVersion = "5.92.000";
    static constexpr const char* FormulasVersion = "5.95.000";
    static constexpr const char* SpanDivVersion = "5.97.000";

    CFigScatterSpan();
    ~CFigScatterSpan() override;

    ColScatterSpan mColSpan;
    // One point list per period, at the period's index.
    std::vector<ColElementScatter> mColSpanData;
    // One formula per period whose KinjiFlg is set, in period order.
    ColRegFormula mColRegFormula;
    int16_t isJiScatterSpanDiv = FileFalse;

    // The period a formula's 1-based spanIndex names; nullptr for an index
    // outside mColSpan (a stored index is not trusted).
    const CScatterSpan* PeriodOf(int32_t spanIndex) const;

    // Marks the figure and recalculates at once.
    void MustCalcCollelation();
    // The automatic scale values of both axes from every point list.
    void CalcMemori();
    // Rebuilds mColRegFormula from the stored point lists, with the year or
    // month children sampled afresh.
    void CalcCorrelation();
    // Writes the formula CSV; true when the file was written.
    bool ExportCsvFile(const QString& csvPath, bool bCalc);

    // The date of the last point of the last point list; NoDate when there is
    // no list or the last is empty.
    double GetLastPlotDate() const;
    // A new list with a copy of every point, in order.
    static ColElementScatter CopyPointList(const ColElementScatter& list);

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    bool ShowProperty() override;
    // The recalculation run: resamples every period, refits, renews the
    // automatic scales and clears the mark; nothing when unmarked.
    void RecalcIfNeeded() override;

private:
    friend class CFigScatterSpanTestAccess;

    // ---- recalculation (CFigScatterSpanRecalc.cpp) ----
    // Fills `list` with the paired points of both axis series from start to
    // end, with the period's rainfall parameters when isJiScatterSpanDiv.
    void SamplePeriod(double start, double end, const CScatterSpan& period, ColElementScatter& list);
    // The children per calendar year (DivType 1) or month (DivType 2).
    void AddChildFormulas(const CScatterSpan& period, CRegFormula& formula);

    // ---- drawing (CFigScatterSpanDraw.cpp) ----
    void DrawFrameAndLayout(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    void DrawAxes(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    void DrawPointsAndLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    void DrawPeriodFormula(CViewInfo& vinfo, double rate, const CRegFormula& formula, const CScatterSpan& period);

    // The initial kinds of an axis stored without one (FileKind -1).
    static void SetInitialKinds(int16_t index, CDataScatter& series);
};
