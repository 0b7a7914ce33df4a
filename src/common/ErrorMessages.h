#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The report of a workbook that could not be opened or made.
namespace ErrorMessages {

// Mode -1 (opening or creating the workbook failed) offers the help document
// on workbooks, which opens on Yes; any other mode only reports.
void ReportExcelError(int16_t mode, const QString& description, QWidget* parent = nullptr);

} // namespace ErrorMessages
