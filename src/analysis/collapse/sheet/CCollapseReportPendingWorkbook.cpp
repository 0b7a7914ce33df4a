#include "analysis/collapse/sheet/CCollapseReport.h"

#include "common/NotYetAvailable.h"

// The workbook of the sheet is not written yet.
void CCollapseReport::CreateExcelFile(QWidget* owner)
{
    NotYetAvailable::Tell(owner, QStringLiteral("Excel出力"));
}
