/*
 * Builds one workbook in steps for a caller that sees only the RegressionWorkbookWriter interface.
 * NewWorkbook makes the book and keeps it in the object; the steps after it write to the first
 * sheet of that same book, and SaveAs or Show puts it in a file. The engine work of each step goes
 * through Run, which hands back the QString that XlsStepAnswer makes of it. NewWorkbook has to
 * come first, since the other steps find no book without it.
 */
#include "app/startup/RegressionWorkbook.h"

#include "app/startup/XlsStepAnswer.h"
#include "common/forms/WorkbookSaveDialog.h"
#include "xlswriter/QvExcel7.h"

#include <functional>

namespace {

class QvExcelRegressionWorkbook final : public RegressionWorkbookWriter {
public:
    QString NewWorkbook(const QString& sheetName, const QString& fontName, double fontSize) override
    {
        return Run([&] {
            QvXlsWorkbook book = QvXlsWorkbook::New();
            book.SetStandardFont(fontName, fontSize);
            book.Worksheet(1).SetName(sheetName);
            // Kept only once the font and the sheet name are set: if either throws, the object
            // still holds the book it had before.
            book_ = book;
        });
    }
    QString SetPageSetup(int32_t paperSize, int32_t orientation, double leftMarginPoints) override
    {
        return Run([&] {
            QvXlsWorksheet sheet = Sheet();
            sheet.SetPaperSize(paperSize);
            sheet.SetOrientation(orientation);
            sheet.SetLeftMargin(leftMarginPoints);
        });
    }
    QString SetAllCellsHorizontalAlignment(int32_t code) override
    {
        return Run([&] { Sheet().SetAllCellsHorizontalAlignment(code); });
    }
    QString SetCellText(int32_t row, int32_t col, const QString& text) override
    {
        return Run([&] { Sheet().SetText(row, col, text); });
    }
    QString SetRowHeight(int32_t row, double points) override
    {
        return Run([&] { Sheet().SetRowHeight(row, points); });
    }
    QString AddPicture(int32_t row, int32_t col, const QString& path, int32_t percent) override
    {
        return Run([&] { Sheet().AddPicture(row, col, path, percent); });
    }
    QString SaveAs(const QString& path) override
    {
        return Run([&] { Book().SaveAs(path); });
    }
    QString Show(QWidget* owner, const QString& suggestedName) override
    {
        // Tested ahead of the dialog, so that nobody is asked for a path when there is nothing to
        // save. Book() then throws inside Run, and the caller gets the same answer as from any
        // other step without a book. A cancelled dialog, by contrast, gives an empty string.
        if (book_.IsNone())
            return Run([&] { Book(); });
        const QString path = WorkbookSaveDialog::AskPath(owner, suggestedName, QStringLiteral("RegressionWorkbookSaveDialog"));
        if (path.isEmpty())
            return {};
        // The engine's writer saves it whole and makes the offer to open it.
        return Run([&] {
            QvXlsWriter writer;
            writer.CreateExcelApplication();
            writer.SetOutputWorkbook(book_);
            writer.SetOutputPath(path);
            writer.Show();
        });
    }

private:
    const QvXlsWorkbook& Book() const
    {
        // Must be called inside Run, since it reports a missing book by throwing.
        if (book_.IsNone())
            throw QvXlsError(xeObjectNotSet, QStringLiteral("ブックがありません。"));
        return book_;
    }
    QvXlsWorksheet Sheet() const { return Book().Worksheet(1); }
    static QString Run(const std::function<void()>& step) { return XlsStepAnswer(step); }

    QvXlsWorkbook book_;
};

} // namespace

namespace RegressionWorkbook {

std::unique_ptr<RegressionWorkbookWriter> Create()
{
    return std::make_unique<QvExcelRegressionWorkbook>();
}

} // namespace RegressionWorkbook
