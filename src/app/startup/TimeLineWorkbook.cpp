/*
 * Writes a timeline as an .xlsx sheet: two heading rows, then one row for each item with its name,
 * kind, first and last date, and a coloured cell for each time unit whose flag is set.
 * ExportTimeLineWorkbook asks for the path, opens a wait window, lets FillTimeLineSheet fill the
 * book, saves it and offers to open it. The filling asks a callback again and again whether the
 * user has cancelled, and a cancelled book is not saved. Errors are gathered as text and shown
 * after the wait window has closed.
 */
#include "app/startup/TimeLineWorkbook.h"

#include "common/DataFileError.h"
#include "common/ErrorMessages.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/WaitWindowModule.h"
#include "document/timeline/TimeLineAxis.h"
#include "files/CTimeLine.h"
#include "platform/MessageBoxes.h"
#include "print/ExcelModule.h"
#include "xlswriter/QvExcel7.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <new>

namespace TimeLineWorkbook {

namespace {

// The time units come after these columns, so unit i, counted from 1, stands in sheet column 4 +
// i: the first one in column 5.
constexpr int32_t FixedColumns = 4;
// RGB(255, 200, 32) as an OLE colour.
constexpr QvXlsColor DataColor = 255 | (200 << 8) | (32 << 16);
// From here on, the numbers are those of Excel's own constants for alignment, paper, orientation,
// border weight and border edge.
constexpr int32_t AlignLeft = -4131;
constexpr int32_t PaperA4 = 9;
constexpr int32_t Landscape = 2;
constexpr int32_t Hairline = 1;
constexpr int32_t Thin = 2;
constexpr int32_t EdgeLeft = 7;
constexpr int32_t EdgeTop = 8;
constexpr int32_t EdgeBottom = 9;
constexpr int32_t EdgeRight = 10;

// Counts how many labels from column on are equal to the one at column. For 3, 3, 4 it gives 2 at
// column 0 and 1 at column 2. The result is at least 1, even at the end of the list, so a loop
// that steps by it moves on.
int32_t CountEqualRun(const QStringList& labels, int32_t column, int32_t columns)
{
    const auto end = int32_t(std::min<qsizetype>(columns, labels.size()));
    int32_t run = 1;
    while (column + run < end && labels[column + run] == labels[column])
        ++run;
    return run;
}

QString DateText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, 1);
}

// The folder of the last workbook written, so that a run of outputs lands together.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

// Gives an empty string when the dialog is cancelled.
QString AskPath(QWidget* owner)
{
    QFileDialog dialog(owner, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(QStringLiteral("TimeLineSaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Excel ブック (*.xlsx)"));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setDirectory(LastFolder().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                               : LastFolder());
    dialog.selectFile(QStringLiteral("タイムライン.xlsx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // Remembered at the choice, before anything is written, so the next dialog opens here even if
    // this output is cancelled.
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

// Returns false as soon as cancelled() says so, leaving the book half filled; the caller must not
// save it then. Item k, counted from 1, goes to row k + 2, below the two heading rows.
bool FillTimeLineSheet(QvXlsWorkbook& book, const CTimeLine& timeLine, const std::function<bool()>& cancelled)
{
    QvXlsWorksheet sheet = book.Worksheet(1);
    sheet.SetPaperSize(PaperA4);
    sheet.SetOrientation(Landscape);
    sheet.SetAllCellsHorizontalAlignment(AlignLeft);
    sheet.SetName(QStringLiteral("タイムライン"));

    ExcelModule::SetCellValue(sheet, 1, 1, QStringLiteral("名前"));
    ExcelModule::SetCellValue(sheet, 1, 2, QStringLiteral("データ種別"));
    ExcelModule::SetCellValue(sheet, 1, 3, QStringLiteral("観測期間"));
    ExcelModule::SetCellValue(sheet, 2, 3, QStringLiteral("開始"));
    ExcelModule::SetCellValue(sheet, 2, 4, QStringLiteral("終了"));
    sheet.SetColumnWidth(1, 20);
    sheet.SetColumnWidth(2, 13);
    sheet.SetColumnWidth(3, 11);
    sheet.SetColumnWidth(4, 11);

    const int32_t columns = timeLine.TimeNum();
    const int32_t lastColumn = FixedColumns + columns;
    const bool years = timeLine.LineType == TimeLineAxis::TimeLineYear;
    // The columns that follow each run of equal upper labels (month and day axes).
    std::vector<int32_t> runEnds;
    double width = 5;
    if (years) {
        ExcelModule::SetCellValue(sheet, 1, FixedColumns + 1, QStringLiteral("西暦"));
    } else {
        // A month axis has years above its columns; the finer axis has months above them, and its
        // label also carries the year of the run's first column, as in 2020年3月.
        width = 2;
        QStringList yearLabels;
        QStringList upper;
        timeLine.GetTimeLineStrEx(TimeLineAxis::TimeLineYear, yearLabels);
        if (timeLine.LineType == TimeLineAxis::TimeLineMonth)
            upper = yearLabels;
        else
            timeLine.GetTimeLineStrEx(TimeLineAxis::TimeLineMonth, upper);
        for (int32_t column = 0; column < columns && column < upper.size();) {
            const int32_t run = CountEqualRun(upper, column, columns);
            QString label = yearLabels.value(column) + QStringLiteral("年");
            if (timeLine.LineType != TimeLineAxis::TimeLineMonth)
                label += upper[column] + QStringLiteral("月");
            // The text format is set before the value, so that a label such as 2020年3月 is not
            // turned into a date.
            sheet.SetNumberFormatLocal(1, FixedColumns + 1 + column, QStringLiteral("@"));
            ExcelModule::SetCellValue(sheet, 1, FixedColumns + 1 + column, label);
            column += run;
            // column already stands on the next run here. After a first run of 12 this gives 4 + 1
            // + 12 = 17, the column whose left edge gets the dividing line below. For the last run
            // it is the column just past the table.
            runEnds.push_back(FixedColumns + 1 + column);
            if (cancelled())
                return false;
        }
    }
    QStringList unitLabels;
    timeLine.GetTimeLineStr(unitLabels);
    for (int32_t i = 1; i <= columns; ++i) {
        bool isNumber = false;
        // A label that is not a whole number, or is missing because the list is shorter than
        // columns, leaves the cell empty; the column still gets its width.
        const int label = unitLabels.value(i - 1).toInt(&isNumber);
        if (isNumber)
            sheet.SetNumber(2, FixedColumns + i, label);
        sheet.SetColumnWidth(FixedColumns + i, width);
        if (cancelled())
            return false;
    }

    const int32_t items = timeLine.ItemCount();
    std::vector<bool> flags;
    for (int32_t k = 1; k <= items; ++k) {
        const int32_t row = k + 2;
        timeLine.GetTimeLine(k, flags);
        const std::shared_ptr<CItem> item = timeLine.Item(k);
        ExcelModule::SetCellValue(sheet, row, 1, item->name);
        ExcelModule::SetCellValue(sheet, row, 2, item->KindName());
        // Set anew for each item, so that no date is carried over from the row above.
        double first = NoDate;
        double last = NoDate;
        timeLine.GetTimeLineSE(k, true, first);
        timeLine.GetTimeLineSE(k, false, last);
        for (const auto& [col, date] : {std::pair{3, first}, std::pair{4, last}}) {
            // Dates as texts: a spreadsheet program would take them for its own date values.
            sheet.SetNumberFormatLocal(row, col, QStringLiteral("@"));
            const QString text = DateText(date);
            if (!text.isEmpty())
                ExcelModule::SetCellValue(sheet, row, col, text);
        }
        // The flags count from 0, so flag 0 colours column 5. The loop stops at the shorter of the
        // two lengths.
        for (int32_t i = 0; i < columns && i < int32_t(flags.size()); ++i)
            if (flags[size_t(i)])
                sheet.SetInteriorColor(row, FixedColumns + 1 + i, DataColor);
        if (cancelled())
            return false;
    }

    // With fewer than two items no lines are drawn at all.
    if (items >= 2) {
        const int32_t lastRow = items + 2;
        // Three frames: the whole table, the heading rows and the fixed columns.
        sheet.BorderAround(1, 1, lastRow, lastColumn, Thin);
        sheet.BorderAround(1, 1, 2, lastColumn, Thin);
        sheet.BorderAround(1, 1, lastRow, FixedColumns, Thin);
        sheet.SetBorderEdge(1, 2, lastRow, 2, EdgeLeft, Thin);
        sheet.SetBorderEdge(1, 2, lastRow, 2, EdgeRight, Thin);
        // Starts at row 2, because the heading in row 1 spans both the start and the end column.
        sheet.SetBorderEdge(2, 3, lastRow, 3, EdgeRight, Thin);
        sheet.SetBorderEdge(2, 3, 2, lastColumn, EdgeTop, Thin);
        // Stops one item early so that the hairline does not replace the thin bottom frame: with
        // three items, rows 3 and 4 get one and row 5 keeps the frame.
        for (int32_t k = 1; k <= items - 1; ++k)
            sheet.SetBorderEdge(k + 2, 1, k + 2, lastColumn, EdgeBottom, Hairline);
        for (int32_t column : runEnds)
            sheet.SetBorderEdge(1, column, lastRow, column, EdgeLeft, Thin);
    }
    sheet.Activate();
    return true;
}

void ExportTimeLineWorkbook(QWidget* owner, CTimeLine& timeLine)
{
    const QString path = AskPath(owner);
    if (path.isEmpty())
        return;
    std::unique_ptr<WaitWindow> wait = WaitWindowModule::NewWaitWindow();
    wait->SetMessage(QStringLiteral("Excel出力中..."));
    wait->Show(owner);
    QString failure;
    bool written = false;
    // Everything that may throw stays in this block, so that each way out of it reaches the
    // closing of the wait window.
    try {
        QvXlsWriter writer;
        writer.CreateExcelApplication();
        if (!ExcelModule::CheckExcelVersion(writer)) {
            wait->Close();
            return;
        }
        QvXlsWorkbook book;
        ExcelModule::OpenWorkbook(writer, book, QString());
        book.SetStandardFont(QStringLiteral("ＭＳ 明朝"), 9);
        // Cancellation is asked once more after the filling, since the user may cancel after its
        // last check.
        if (FillTimeLineSheet(book, timeLine, [&wait] { return wait->IsCancelled(); }) && !wait->IsCancelled()) {
            // The path was asked before the long work; the timeline asks its own question after.
            writer.SetOutputPath(path);
            writer.SetOfferToOpen(false);
            // The path and the offer must be set before this call. It may throw, so written
            // becomes true only after it has returned.
            ExcelModule::ShowExcelWindow(writer);
            written = true;
        }
    } catch (const QvXlsError& error) {
        failure = error.Description();
    } catch (const DataFileError& error) {
        // An item's data file read on demand was found damaged.
        failure = error.Message();
    } catch (const std::bad_alloc&) {
        failure = ErrorMessages::OutOfMemoryText();
    } catch (...) {
        // Whatever else goes wrong ends this output, not the program.
        failure = QStringLiteral("予期しないエラーが発生しました。");
    }
    // Closed before any message box, so that the wait window does not stand beside the question or
    // the warning.
    wait->Close();
    wait.reset();
    if (!failure.isEmpty()) {
        MessageBoxes::Show(owner, QStringLiteral("タイムラインを出力できませんでした。\n%1").arg(failure),
                           MessageBoxes::Icon::Warning);
        return;
    }
    // No failure and nothing written means the user cancelled, which needs no message.
    if (!written)
        return;
    const QString question =
        QStringLiteral("タイムラインを保存しました。\n%1\n\n開きますか?").arg(QDir::toNativeSeparators(path));
    if (MessageBoxes::Show(owner, question, MessageBoxes::Icon::Question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Yes) == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace TimeLineWorkbook
