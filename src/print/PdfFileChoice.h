#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

// Where a print on the printer to a PDF file goes: the user names the file in a
// save dialog, and files already there are replaced only when the user says so.
namespace PdfFileChoice {

// The files a print of `sheets` sheets writes for the chosen name: the name
// itself for one sheet, else one file per sheet, numbered from 1 before the
// extension ("graph_1.pdf", "graph_2.pdf", ...).
QStringList FileNames(const QString& chosen, int32_t sheets);

// Asks for the file, starting on the printer's last one, or on a file named
// after the job (PrintJobName::FileName) in that file's folder when the job's
// name is given; when any of the files the print would write is there, asks
// whether to replace them, and on "いいえ" asks for the name again. On a choice
// the printer's output goes to the chosen name, which is answered; empty when
// the user cancelled.
QString Ask(QWidget* owner, int32_t sheets = 1, const QString& jobName = {});

} // namespace PdfFileChoice
