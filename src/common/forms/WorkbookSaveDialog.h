#pragma once

#include <QString>

class QWidget;

// Where a finished workbook is saved: the program's save dialog for .xlsx
// files, opening in the folder of the last workbook saved so that a run of
// outputs lands together.
namespace WorkbookSaveDialog {

// Asks for the path, `suggestedFileName` in the box (characters no file name
// can hold made "_"); the dialog carries `objectName`. Empty when the user
// cancels.
QString AskPath(QWidget* owner, const QString& suggestedFileName, const QString& objectName);

} // namespace WorkbookSaveDialog
