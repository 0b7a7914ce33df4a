#pragma once

#include <QString>

#include <functional>

class CTimeLine;
class QvXlsWorkbook;
class QWidget;

// The time line's table as a workbook, laid out cell by cell without a template.
namespace TimeLineWorkbook {

// Fills the workbook's first worksheet "タイムライン" from the time line's
// axis, as its window last built it, and its items. `cancelled` is asked
// after every run of header labels, every time column and every item; false
// when it said yes, with the workbook then half filled.
bool FillTimeLineSheet(QvXlsWorkbook& book, const CTimeLine& timeLine, const std::function<bool()>& cancelled);

// "Excel出力" of the time line window: asks where to save (a cancel ends
// silently), fills a new workbook under the wait window and saves it whole;
// a cancel in the wait window or a failure leaves no file and an old one as
// it was. Then offers to open the saved workbook.
void ExportTimeLineWorkbook(QWidget* owner, CTimeLine& timeLine);

} // namespace TimeLineWorkbook
