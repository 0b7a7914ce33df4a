/*
 * Wraps a workbook writer whose calls return an error text, empty on success, and turns those
 * texts into a plain yes or no. Step is the one place that judges them; a failure sets failed_,
 * which the filling methods test before they touch the writer again. Open has to come first, as it
 * starts the application and loads the template, and Finish comes last.
 */
#include "reports/water/detail/WaterWorkbook.h"

#include "common/ErrorMessages.h"
#include "common/WaitWindowModule.h"
#include "files/SystemModule.h"

WaterWorkbook::WaterWorkbook(QWidget* owner) : owner_(owner)
{
    // Create is tested before it is called; while it is unset, writer_ stays null and the filling
    // methods return false.
    if (TsXlsWriter::Create)
        writer_ = TsXlsWriter::Create();
}

WaterWorkbook::~WaterWorkbook() = default;

bool WaterWorkbook::Step(const QString& error)
{
    // The writer's call is Step's argument and has already run by now, so this test cannot hold it
    // back; callers check failed_ themselves first.
    if (failed_ || !writer_)
        return false;
    if (error.isEmpty())
        return true;
    failed_ = true;
    writer_->Quit();
    ErrorMessages::ReportExcelError(0, error, owner_);
    return false;
}

bool WaterWorkbook::Open(const QString& templateFile, const QString& sheet)
{
    // The && chain keeps the order: application, then file, then sheet, stopping at the first that
    // fails.
    return writer_ && Step(writer_->CreateExcelApplication()) &&
           Step(writer_->AddXlsFile(SystemModule::ExcelFilesPath() + templateFile)) &&
           Step(writer_->AddTemplateSheet(1, sheet));
}

bool WaterWorkbook::AddPage(const QString& sheet)
{
    return writer_ && !failed_ && Step(writer_->AddTemplateSheet(1, sheet));
}

bool WaterWorkbook::Clone(int sheet)
{
    return writer_ && !failed_ && Step(writer_->AddClone(sheet));
}

bool WaterWorkbook::Text(int sheet, const QString& key, const QString& text)
{
    return writer_ && !failed_ && Step(writer_->SetCellText(sheet, key, text));
}

bool WaterWorkbook::Column(int sheet, const QString& key, const QStringList& values, int rowStep)
{
    return writer_ && !failed_ && Step(writer_->SetCellColumnStep(sheet, key, values, rowStep));
}

bool WaterWorkbook::Literal(int sheet, const QString& key, const QString& text)
{
    return writer_ && !failed_ && Step(writer_->SetCellLiteral(sheet, key, text));
}

bool WaterWorkbook::LiteralColumn(int sheet, const QString& key, const QStringList& values)
{
    return writer_ && !failed_ && Step(writer_->SetCellLiteralColumn(sheet, key, values));
}

bool WaterWorkbook::RowHeight(int sheet, const QString& key, int rowOffset, double points)
{
    return writer_ && !failed_ && Step(writer_->SetCellRowHeight(sheet, key, rowOffset, points));
}

bool WaterWorkbook::ColumnFontSizes(int sheet, const QString& key, const std::vector<double>& points)
{
    return writer_ && !failed_ && Step(writer_->SetCellColumnFontSizes(sheet, key, points));
}

bool WaterWorkbook::Wrapped(int sheet, const QString& key, int rowOffset, int columns)
{
    return writer_ && !failed_ && Step(writer_->SetCellWrapped(sheet, key, rowOffset, columns));
}

void WaterWorkbook::Finish(const QString& suggestedName)
{
    if (!writer_ || failed_)
        return;
    const std::unique_ptr<WaitWindow> wait = WaitWindowModule::NewWaitWindow();
    wait->Show(owner_);
    const int count = writer_->SheetCount();
    // Sheets count from 1. A failed flash ends the loop through failed_, a cancel through the
    // break.
    for (int j = 1; j <= count && !failed_; ++j) {
        if (wait->IsCancelled())
            break;
        WaitWindowModule::SetExcelProgress(*wait, j, count);
        Step(writer_->Flash(j));
    }
    // Asked again after the loop, so a cancel during the last page still counts; a failure takes
    // precedence, as Step has already quit the writer.
    const bool cancelled = !failed_ && wait->IsCancelled();
    wait->Close();
    if (failed_)
        return;
    if (cancelled)
        writer_->Quit();
    else if (Step(writer_->CleanUp()))
        Step(writer_->Show(owner_, suggestedName));
}
