#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// Reports of failures that many commands share.
namespace ErrorMessages {

// The text of an operation given up because memory ran out.
QString OutOfMemoryText();

// The warning for a typed name that cannot become a file name.
QString InvalidFileNameText();

// Says that an operation (opening, printing, exporting) was given up because
// memory ran out; the program goes on.
void ReportOutOfMemory(QWidget* parent = nullptr);

// The report of a workbook that could not be opened or made.
// Mode -1 (opening or creating the workbook failed) offers the help document
// on workbooks, which opens on Yes; any other mode only reports.
void ReportExcelError(int16_t mode, const QString& description, QWidget* parent = nullptr);

} // namespace ErrorMessages
