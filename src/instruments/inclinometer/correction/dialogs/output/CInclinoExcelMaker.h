#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CHoseiInfoRow;
class CInclinoCorrectionTable;
class CInclinoVerificationTable;
class CTaoreNejireHoseiInfo;
class QvXlsSheet;
class QvXlsWriter;
class QWidget;

// Fills the page sheets of the correction result workbooks from the results of
// the verification and correction of one inclinometer (its index in
// InclinoModule::InclinoRecords). The caller has opened the table's template
// (Nejire, Drift, IncAnalysis or Verify) as template workbook 1 of the writer;
// the maker adds filled page sheets to the writer's Sheets, which the caller
// then writes out. A failure of the writer (a missing page or key) throws
// QvXlsError and ends the table.
class CInclinoExcelMaker {
public:
    // The twist tables, measured and interpolated by depth: one "Page1" sheet
    // when both hold at most 110 rows, one "Page2" when the measured hold at
    // most 110 and the interpolated at most 275, two "Page3" sheets when both
    // hold at most 440. False, with no page added, above that.
    bool MakeNejireExcelTable(int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings, QvXlsWriter& writer);
    // The zero-point corrected readings of one survey in halves of 50 depths,
    // two halves a page: an even counter opens a new page, an odd one fills the
    // second half of the last page. The counter, shared by every survey of one
    // workbook, grows by one a half.
    void MakeDriftExcelTable(int16_t inclinoIndex, int32_t& blockCounter, const CHoseiInfoRow& survey,
                             QvXlsWriter& writer);
    // The most corrected readings, the base survey's readings and the
    // displacements of one survey, a page every 30 depths.
    // `base` is the table of the survey's base survey.
    void MakeAnalysisExcelTable(int16_t inclinoIndex, const CHoseiInfoRow& survey, const CInclinoCorrectionTable& base,
                                QvXlsWriter& writer);
    // The printed verification table of the ticked surveys (`ticks[i - 1]` for
    // the i-th row of the settings' per-survey table).
    void PrintOutVerification(QWidget* owner, int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings,
                              const std::vector<bool>& ticks);
    // The verification of one survey, a page every 40 depths, written out and
    // handed to the user at once (over `owner`, with its wait window).
    void MakeVerificationExcelTable(QWidget* owner, int16_t inclinoIndex, const CInclinoVerificationTable& verification,
                                    const CTaoreNejireHoseiInfo& settings, const CHoseiInfoRow& survey,
                                    QvXlsWriter& writer);

    // Rows a twist block holds, and the most rows either twist table may have.
    static constexpr int32_t NejireBlockRows = 55;
    static constexpr int32_t NejireMaxRows = 440;

private:
    void MakeNejireSinglePage(int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings, QvXlsWriter& writer,
                              const char* sheetName);
    void MakeNejireTwoPages(int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings, QvXlsWriter& writer);
    void OpenPage(QvXlsWriter& writer, const char* sheetName);

    // The page sheet being filled; two zero-point halves share one.
    std::shared_ptr<QvXlsSheet> sheet_;
};
