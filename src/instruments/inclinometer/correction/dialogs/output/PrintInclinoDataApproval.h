#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class LayoutForm;
class PrintDocument;
class QWidget;

// The printed inclinometer verification table (孔内傾斜計データ　検定表): one
// A4 portrait page per record, a header block with the survey's
// identification and verdict over 40 framed depth rows. The pages hold plain
// texts that the caller has formatted.
namespace PrintInclinoDataApproval {

// The eleven header texts of one page.
struct VerificationPageHeader {
    QString InclinoNumber;
    QString SurveyDate;
    QString MeasurementMachinery; // the deviation standard's name
    QString ApprovalProgramName;
    QString DepthRange;
    QString PeculiarDeviationStdValue; // the allowance
    QString ApprovalObject;            // what was verified
    QString StandardDeviationX;
    QString StandardDeviationY;
    QString CheckResultX;
    QString CheckResultY;
};

// The depth rows of one page: nine text columns of RowCount texts each, and
// for the two deviation columns whether the verification judged that row over
// the allowance (printed red).
struct VerificationPageRows {
    enum Column { Depth, X0, X180, XError, XDeviation, Y0, Y180, YError, YDeviation, ColumnCount };

    int32_t RowCount = 0;
    std::array<std::vector<QString>, ColumnCount> Texts;
    std::vector<bool> XDeviationOver;
    std::vector<bool> YDeviationOver;
};

// Entry i of both makes page i + 1; pages without rows records print their
// header over empty framed rows.
struct VerificationPages {
    std::vector<VerificationPageHeader> Headers;
    std::vector<VerificationPageRows> Rows;
};

inline constexpr int32_t RowsPerPage = 40;

// Sets the row count to n (none below 0) and gives every column n empty texts.
void InitPageRows(VerificationPageRows& rows, int32_t n);

// The two layout forms the pages are drawn with.
LayoutForm HeaderLayout();
LayoutForm DataLayout();

// Lays every page out on the document from its start to its end, A4 portrait,
// numbered "1/N" to "N/N", and names the document after the table and its
// inclinometer.
void BuildVerificationPages(PrintDocument& control, const VerificationPages& pages);

// Builds the pages into the print preview and shows it modally over `owner`.
void PrintVerificationPages(QWidget* owner, const VerificationPages& pages);

} // namespace PrintInclinoDataApproval
