#pragma once

#include "analysis/collapse/sheet/CCollapseRptPage.h"
#include "common/Values.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class CFigCollapse;
class CollapseBandForm;
struct CollapseReportSeries;
class LayoutForm;
class PrintDocument;
class QProgressBar;
class QWidget;
class TsXlsWriter;

// The failure-prediction calculation sheet (崩壊予測計算書) of one figure: the
// header texts that the sheet dialog lets the user edit, the answers of the
// calculation, the output options, and the pages of rows that every output
// rebuilds from the figure's point collections first. The figure is only
// referred to, never changed.
class CCollapseReport {
public:
    QString genba;
    QString Sokusen;
    QString BlockName;
    QString Kouban;
    double Hyoukou = 0;
    int32_t CalcType = 0;
    double HoukaiTime = 0;
    double KaisiTime = 0;
    double Kuikan = 0;
    double YosokuHendo = 0;
    int16_t Kaisu = 0;
    QString KeisanKankaku;
    bool IsPrintSummary = true;
    // Hides predicted failure times at or before the last reading.
    bool IsUseFilter = true;
    // Builds only the page on which the predicted time was decided.
    bool IsPrintLastPageOnly = true;

    // Rows on the first page and on each later page, by CalcType.
    static constexpr std::array<int16_t, 3> FirstPageRows{43, 22, 22};
    static constexpr std::array<int16_t, 3> NextPageRows{50, 25, 25};

    CCollapseReport();
    ~CCollapseReport();
    CCollapseReport(const CCollapseReport&) = delete;
    CCollapseReport& operator=(const CCollapseReport&) = delete;

    // The header texts from the figure and the open site.
    void SetHeader(const CFigCollapse& aData);
    // The answers from the figure, then the pages anew (all of them, or the
    // deciding page alone); the header texts stay as they are.
    void MakeReportData(const CFigCollapse& aData);

    // The pages of the last build, addressed by 1-based position.
    int32_t PageCount() const { return int32_t(RptPages.size()); }
    const CCollapseRptPage& Page(int32_t position) const { return RptPages.at(size_t(position - 1)); }
    const std::vector<CCollapseRptPage>& Pages() const { return RptPages; }
    // The figure last passed to SetHeader or MakeReportData; null before.
    const CFigCollapse* Figure() const { return SourceFigure; }

    // The unit of the figure's displacement series ("mm" for an extensometer),
    // and the same in parentheses.
    QString GetUnitText() const;
    QString GetUnitTextParen() const;

    // The printed sheet on the started document: the summary page when asked
    // for, then the table pages, each page begun from (LeftPos, TopPos).
    // `progress` (may be null) counts the table pages while it runs. A report
    // without pages prints nothing and answers false.
    bool PrintReport(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos, QProgressBar* progress);

    // Workbook.
    enum class WorkbookResult { Shown, Cancelled, Failed };
    // Writes the pages MakeReportData has just built, after the summary when
    // IsPrintSummary is set, as a workbook of the method's template under a
    // cancellable wait window over `owner`, and hands it to the user. A
    // failure at any step is reported once and, like a cancel, leaves nothing
    // written.
    WorkbookResult CreateExcelFile(QWidget* owner);
    // The keyed cells of the summary page by method, and the column tables and
    // single cells of one page (`position` 0 for the first page). Each answers
    // the writer's error, empty when done.
    QString FillSummarySaito3(TsXlsWriter& writer, int sheet);
    QString FillSummarySaito2(TsXlsWriter& writer, int sheet);
    QString FillSummaryHukuzono(TsXlsWriter& writer, int sheet);
    QString FillRowsSaito3(const CCollapseRptPage& page, TsXlsWriter& writer, int sheet, int position);
    QString FillRowsSaito2(const CCollapseRptPage& page, TsXlsWriter& writer, int sheet, int position);
    QString FillRowsHukuzono(const CCollapseRptPage& page, TsXlsWriter& writer, int sheet, int position);
    QString FillSheetHeader(TsXlsWriter& writer);
    QString FillSummary(TsXlsWriter& writer, int sheet, const QString& methodKey, const QString& methodText);
    QString FillReadingCells(const CCollapseRptRow& row, TsXlsWriter& writer, int sheet, int position, int r);
    QString FillPageUnits(TsXlsWriter& writer, int sheet, bool inverseVelocity);
    // The column tables of the page being filled: date, displacement, the
    // method's column, failure time and predicted displacement.
    enum XlsTableIndex { XlsDate, XlsHeni, XlsMethod, XlsTime, XlsPredicted, XlsTableCount };
    std::array<QStringList, XlsTableCount> XlsTables;

private:
    void MakeAllPages(const CollapseReportSeries& s);
    void MakeLastPage(const CollapseReportSeries& s);
    void MakeLastPageSaito3(const CollapseReportSeries& s);
    int16_t FirstRows() const;
    int16_t NextRows() const;

    // The printed sheet (CCollapseReportPrint.cpp).
    void PrintSummarySaito3(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const;
    void PrintSummarySaito2(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const;
    void PrintSummaryHukuzono(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const;
    void PrintSummary(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const;
    void PrintPagesSaito3(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos, QProgressBar* ProgressBar) const;
    void PrintPagesSaito2(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos, QProgressBar* ProgressBar) const;
    void PrintPagesHukuzono(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos, QProgressBar* ProgressBar) const;
    // The Fukuzono and secondary-creep tables, which share their band order.
    void PrintPagesTwoLine(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos, QProgressBar* ProgressBar) const;
    void SetRowTextsHukuzono(CollapseBandForm& BandForm, const CCollapseRptRow& Row, bool IsTopBand,
                             bool IsEndBand) const;
    void SetRowTextsSaito2(CollapseBandForm& BandForm, const CCollapseRptRow& Row) const;
    void SetRowTextsSaito3(CollapseBandForm& BandForm, const CCollapseRptRow& Row, bool IsLastRow) const;
    void FillHeadLabels(LayoutForm& head) const;

    const CFigCollapse* SourceFigure = nullptr;
    std::vector<CCollapseRptPage> RptPages;
};
