#pragma once

#include <QString>

class QvXlsWriter;
class QWidget;

// The steps around the page sheets of a correction result workbook: the
// writer started on its template, and the filled pages written out under a
// wait window and handed to the user.
namespace CorrectionWorkbookOutput {

// Starts the writer with its output workbook and opens `templateName` of the
// template folder as template workbook 1. False, after telling the user, when
// either fails.
bool Start(QvXlsWriter& writer, const QString& templateName, QWidget* owner);

// Copies every page sheet in order into the output workbook, with the wait
// window over `owner` counting them. A cancel there discards the workbook;
// otherwise it is cleaned up and saved where the user chooses
// (`suggestedName` first), and a cancel of that choice discards it too.
// A failure of the writer throws QvXlsError, the wait window closed.
void WriteOut(QvXlsWriter& writer, QWidget* owner, const QString& suggestedName);

} // namespace CorrectionWorkbookOutput
