// The workbook writer: template pages copied into one output workbook.
#include "xlswriter/QvExcel7.h"

#include "xlswriter/detail/Application.h"
#include "xlswriter/detail/Workbook.h"

#include "platform/MessageBoxes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

// Declared noreturn, so guards such as the one in Output need no return after the call.
[[noreturn]] void NotSet()
{
    throw QvXlsError(xeObjectNotSet, QStringLiteral("オブジェクトが設定されていません。"));
}

} // namespace

// The sheet list exists from the start, but app_, output_ and startSheet_ stay unset until
// CreateExcelApplication, and Output throws until then.
QvXlsWriter::QvXlsWriter()
    : sheets_(std::make_shared<QvXlsSheetList>())
{
}

QvXlsWriter::~QvXlsWriter() = default;

// The gate for the methods that need a running application: they fetch the output here, so a call
// before CreateExcelApplication or after Quit throws instead of working on an empty handle.
QvXlsWorkbook& QvXlsWriter::Output()
{
    if (app_.IsNone() || output_.IsNone())
        NotSet();
    return output_;
}

// Sets up the state the other methods rely on: the output as book 0 of the application and its
// first sheet remembered as startSheet_. Calling it again replaces all three handles but keeps
// sheets_ and outputPath_.
QvXlsApplication QvXlsWriter::CreateExcelApplication()
{
    auto app = std::make_shared<QvXls::detail::Application>();
    QvXlsWorkbook output = QvXlsWorkbook::New();
    app->workbooks.push_back(output.Detail());
    app_ = QvXlsApplication(app);
    output_ = output;
    startSheet_ = output_.Worksheet(1);
    return app_;
}

QVariant QvXlsWriter::AddSheetAtFirst(const std::shared_ptr<QvXlsSheet>&)
{
    return {};
}

QVariant QvXlsWriter::AddXlsFile(const QString& xlsFilePath)
{
    QvXlsWorkbook& output = Output();
    QvXlsWorkbook opened = QvXlsWorkbook::Open(xlsFilePath);
    std::vector<std::shared_ptr<QvXls::detail::Workbook>>& books = app_.Detail()->workbooks;
    // The output takes the first template's standard font and theme, so that
    // column widths and theme colours of the copied pages keep their look.
    if (books.size() == 1 && output.WorksheetCount() == 1 && output.Worksheet(1) == startSheet_) {
        // Done only while the output is the sole book and holds nothing but its start sheet, so no
        // page already copied changes its look. The opened book joins the list afterwards, which
        // makes this a one-time step for the first template.
        output.Detail()->Styles().SetStandardFont(opened.Detail()->Styles().Font(0));
        output.Detail()->AdoptTheme(*opened.Detail());
    }
    books.push_back(opened.Detail());
    return {};
}

std::shared_ptr<QvXlsSheet> QvXlsWriter::GetTemplateSheet(int16_t aWorkbookIndex, const QString& aWorksheetName)
{
    // Called only for its check; the returned workbook is not needed.
    Output();
    // The caller's index is raised by one, so 0 asks for Workbook(1) and 1 for Workbook(2).
    const QvXlsWorksheet worksheet = app_.Workbook(int32_t(aWorkbookIndex) + 1).Worksheet(aWorksheetName);
    auto sheet = std::make_shared<QvXlsSheet>();
    sheet->PickUpMarkedCells(worksheet);
    sheet->SetExcelWorksheet(worksheet);
    return sheet;
}

void QvXlsWriter::AddTemplateSheet(int16_t aWorkbookIndex, const QString& aWorksheetName)
{
    if (!sheets_)
        NotSet();
    sheets_->Add(GetTemplateSheet(aWorkbookIndex, aWorksheetName));
}

QvXlsWorksheet QvXlsWriter::CopySheetAfter(const QvXlsWorksheet& source, const QvXlsWorksheet& after)
{
    // A failed copy is an error: values never go into the page before it.
    return Output().CopyWorksheetAfter(source, after);
}

// The common path of Flash, Flash2 and Flash3: check, copy the template sheet to the end, fill the
// copy, name it, then set the header. rightHeader may be null, and the header is then left as it
// was copied.
void QvXlsWriter::WritePage(const std::shared_ptr<QvXlsSheet>& aSheet, const QString& name, const QString* rightHeader)
{
    QvXlsWorkbook& output = Output();
    if (!aSheet || aSheet->ExcelWorksheet().IsNone())
        NotSet();
    // A name the format refuses fails before anything is written.
    const QString problem = output.Detail()->NameProblem(name, nullptr);
    if (!problem.isEmpty())
        throw QvXlsError(xeApplication, problem);
    // Taken anew for each page, so pages stand in the order they were written.
    const QvXlsWorksheet last = output.Worksheet(output.WorksheetCount());
    QvXlsWorksheet copy = CopySheetAfter(aSheet->ExcelWorksheet(), last);
    aSheet->Flush(copy);
    copy.SetName(name);
    if (rightHeader)
        copy.SetRightHeader(*rightHeader);
}

// With only the start sheet present the count is 1 and the page becomes "p1"; the next call sees 2
// and makes "p2".
void QvXlsWriter::Flash(const std::shared_ptr<QvXlsSheet>& aSheet)
{
    // The count after the copy, less the start sheet.
    WritePage(aSheet, QStringLiteral("p%1").arg(Output().WorksheetCount()), nullptr);
}

void QvXlsWriter::Flash2(const std::shared_ptr<QvXlsSheet>& aSheet, const QString& aSheetName)
{
    WritePage(aSheet, aSheetName, nullptr);
}

// The last text ends up in the page's right header, by way of WritePage.
void QvXlsWriter::Flash3(const std::shared_ptr<QvXlsSheet>& aSheet, const QString& aSheetName,
                         const QString& aFotterText)
{
    WritePage(aSheet, aSheetName, &aFotterText);
}

void QvXlsWriter::CleanUp()
{
    QvXlsWorkbook& output = Output();
    std::vector<std::shared_ptr<QvXls::detail::Workbook>>& books = app_.Detail()->workbooks;
    // Book 0 is the output and stays open; the templates begin at 1.
    for (size_t i = 1; i < books.size(); ++i)
        books[i]->Close();
    books.resize(1);
    // Only the writer's own start sheet goes, never a page the caller named "Sheet…".
    if (!startSheet_.IsNone() && output.WorksheetCount() > 1 && output.Detail()->IndexOf(startSheet_.Detail()) != 0) {
        // Reached only when another sheet exists, so the workbook is never left without one.
        // Clearing the handle makes a second CleanUp skip this step.
        output.DeleteWorksheet(startSheet_);
        startSheet_ = {};
    }
    // Runs after the deletion, so the start sheet is not searched when it has gone. Worksheets
    // count from 1.
    for (int32_t i = 1; i <= output.WorksheetCount(); ++i) {
        QvXlsWorksheet sheet = output.Worksheet(i);
        CleanUpWorksheet(sheet);
    }
    output.Worksheet(1).Select();
}

void QvXlsWriter::CleanUpWorksheet(QvXlsWorksheet& aWorksheet)
{
    if (aWorksheet.IsNone())
        NotSet();
    // Only marks that got no value are emptied; a written value stays as the user gave it.
    for (const auto& [row, col] : aWorksheet.FindAll(mark_ + QStringLiteral("*") + mark_))
        if (!aWorksheet.Detail()->WasWritten(row, col))
            aWorksheet.SetValue(row, col, QVariant());
}

// Being const, it cannot call Output and repeats that check itself.
void QvXlsWriter::SaveOutput(const QString& path) const
{
    if (app_.IsNone() || output_.IsNone())
        NotSet();
    output_.SaveAs(path);
}

// Without an application this returns quietly, unlike the methods that throw. A path already in
// outputPath_ is used without asking; otherwise the user picks one, and cancelling saves nothing.
void QvXlsWriter::Show()
{
    if (app_.IsNone())
        return;
    QString path = outputPath_;
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("名前を付けて保存"), QString(),
                                            QStringLiteral("Excel ブック (*.xlsx)"));
        if (path.isEmpty())
            return;
        // "report" becomes "report.xlsx", while a name with any suffix is kept, so "report 1.5"
        // stays as it is because "5" counts as its suffix.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".xlsx");
    }
    SaveOutput(path);
    // Remembered only once SaveOutput has returned: if it throws, a path just picked is forgotten
    // and the next Show asks again.
    outputPath_ = path;
    if (!offerToOpen_)
        return;
    const QString question =
        QStringLiteral("ブックを保存しました。\n%1\n\n開きますか?").arg(QDir::toNativeSeparators(path));
    if (MessageBoxes::Show(nullptr, question, MessageBoxes::Icon::Question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Yes) == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Drops the handles, after which Output throws and Show does nothing. The sheet list and the
// output path are kept.
void QvXlsWriter::Quit()
{
    if (app_.IsNone())
        return;
    app_ = {};
    output_ = {};
    startSheet_ = {};
}
