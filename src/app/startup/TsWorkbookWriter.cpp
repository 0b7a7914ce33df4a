/*
 * Turns the calls of the time-series sheets into steps on one QvXlsWriter and answers each failure
 * as text, empty when the step was done. Cell values go into keyed cells of template pages or
 * their clones, which a Flash call then writes to the output workbook. Row heights, type sizes and
 * wrapped boxes take another path: they wait in looks_ under their page and are put on the written
 * copy straight after the flash, so they must be set before it. Show ends the run by saving to the
 * fixed path or to one the user picks.
 */
#include "app/startup/TsWorkbookWriter.h"

#include "app/startup/XlsStepAnswer.h"
#include "common/forms/WorkbookSaveDialog.h"
#include "xlswriter/QvExcel7.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

// Sheet numbers have two ranges: 1 and up are the pages in the writer's Sheets, -1 and down are
// the pages fetched by GetTemplateSheet. 0 is no page and is answered as an error. The private
// helpers throw, so they are called inside Run, which turns the exception into the answer.
class QvExcelSheetWriter final : public TsXlsWriter {
public:
    // With a path, Show saves there without asking.
    explicit QvExcelSheetWriter(QString fixedPath = {}) : fixedPath_(std::move(fixedPath)) {}
    QString CreateExcelApplication() override
    {
        return Run([&] { writer_.CreateExcelApplication(); });
    }
    QString AddXlsFile(const QString& path) override
    {
        return Run([&] { writer_.AddXlsFile(path); });
    }
    QString AddTemplateSheet(int workbook, const QString& sheetName) override
    {
        return Run([&] { writer_.AddTemplateSheet(int16_t(workbook), sheetName); });
    }
    // Adds a copy of the page at the end of Sheets. With 32767 pages already there it answers a
    // message and clones nothing.
    QString AddClone(int index) override
    {
        // The writer numbers its pages in 16 bits.
        if (SheetCount() >= std::numeric_limits<int16_t>::max())
            return QStringLiteral("ブックのページ数が上限 (%1) を超えます。").arg(std::numeric_limits<int16_t>::max());
        return Run([&] {
            const std::shared_ptr<QvXlsSheet> source = Sheet(index);
            const std::shared_ptr<QvXlsSheet> clone = source->Clone();
            // The looks are found by page address, so the clone has none until the source's are
            // copied to it. From then on the two sets are separate: a height set later on the
            // source does not reach the clone.
            writer_.Sheets()->Add(clone);
            if (const auto found = looks_.find(source.get()); found != looks_.end())
                looks_[clone.get()] = found->second;
        });
    }
    // Counts 0 while the writer has no Sheets yet, so that Sheet refuses a positive number with an
    // error instead of reaching through a null pointer.
    int SheetCount() const override { return writer_.Sheets() ? writer_.Sheets()->Count() : 0; }
    QString SetCellText(int sheet, const QString& key, const QString& text) override
    {
        return Run([&] { Cell(sheet, key)->SetCellValue(QvXlsLib_::Own().NewXlsCellTextValue(text, 0)); });
    }
    QString SetCellLiteral(int sheet, const QString& key, const QString& text) override
    {
        return Run([&] {
            const std::shared_ptr<QvXlsCellText> value = QvXlsLib_::Own().NewXlsCellTextValue(text, 0);
            value->SetLiteral(true);
            Cell(sheet, key)->SetCellValue(value);
        });
    }
    QString AppendCellText(int sheet, const QString& key, const QString& text) override
    {
        return Run([&] {
            const std::shared_ptr<QvXlsCell> cell = Cell(sheet, key);
            // A cell without a value gets a new text value. Otherwise the old content is read as a
            // string and the longer text is set on the same value object, which stays in the cell.
            const std::shared_ptr<QvXlsCellValue> value = cell->CellValue();
            if (!value)
                cell->SetCellValue(QvXlsLib_::Own().NewXlsCellTextValue(text, 0));
            else
                value->SetValue(value->Value().toString() + text);
        });
    }
    QString SetCellColumn(int sheet, const QString& key, const QStringList& values) override
    {
        return SetCellColumnStep(sheet, key, values, 1);
    }
    QString SetCellColumnStep(int sheet, const QString& key, const QStringList& values, int rowStep) override
    {
        return Run([&] { SetColumn(sheet, key, values, rowStep, false); });
    }
    QString SetCellLiteralColumn(int sheet, const QString& key, const QStringList& values) override
    {
        return Run([&] { SetColumn(sheet, key, values, 1, true); });
    }
    QString SetCellColorColumn(int sheet, const QString& key, const QStringList& values,
                               const std::vector<int32_t>& colors) override
    {
        return Run([&] { SetColorColumn(sheet, key, values, colors, false); });
    }
    QString SetCellLiteralColorColumn(int sheet, const QString& key, const QStringList& values,
                                      const std::vector<int32_t>& colors) override
    {
        return Run([&] { SetColorColumn(sheet, key, values, colors, true); });
    }
    // Remembers the height under the absolute row: a key in row 12 with offset 3 stores row 15.
    // The page itself is not touched, and a second call for the same row replaces the first.
    QString SetCellRowHeight(int sheet, const QString& key, int rowOffset, double points) override
    {
        return Run([&] {
            const std::shared_ptr<QvXlsCell> cell = Cell(sheet, key);
            if (rowOffset < 0)
                throw QvXlsError(xeInvalidArgument, QStringLiteral("高さを指定する行の位置が不正です。"));
            looks_[Sheet(sheet).get()].rowHeights[int32_t(cell->Row()) + rowOffset] = points;
        });
    }
    // Entries run down from the keyed cell, and a 0 skips its row but still counts it. With the
    // key in row 5, {9, 0, 8} stores 9 for row 5 and 8 for row 7, while row 6 keeps whatever was
    // stored before.
    QString SetCellColumnFontSizes(int sheet, const QString& key, const std::vector<double>& points) override
    {
        return Run([&] {
            const std::shared_ptr<QvXlsCell> cell = Cell(sheet, key);
            PageLooks& looks = looks_[Sheet(sheet).get()];
            for (size_t j = 0; j < points.size(); ++j)
                if (points[j] != 0)
                    looks.fontSizes[{int32_t(cell->Row()) + int32_t(j), cell->Col()}] = points[j];
        });
    }
    // `columns` is the width of the box including the cell's own column, so 1 wraps the text
    // without merging anything.
    QString SetCellWrapped(int sheet, const QString& key, int rowOffset, int columns) override
    {
        return Run([&] {
            const std::shared_ptr<QvXlsCell> cell = Cell(sheet, key);
            if (rowOffset < 0 || columns < 1)
                throw QvXlsError(xeInvalidArgument, QStringLiteral("折り返すセルの位置が不正です。"));
            looks_[Sheet(sheet).get()].wrapped[{int32_t(cell->Row()) + rowOffset, cell->Col()}] = columns;
        });
    }
    QString Flash(int sheet) override
    {
        // Restyle has to follow at once, because it finds the copy as the last worksheet of the
        // output; another page written in between would get these looks instead. When the flash
        // throws, Restyle is not reached.
        return Run([&] {
            const std::shared_ptr<QvXlsSheet> page = Sheet(sheet);
            writer_.Flash(page);
            Restyle(page.get());
        });
    }
    QString CleanUp() override
    {
        return Run([&] { writer_.CleanUp(); });
    }
    QString Show(QWidget* owner, const QString& suggestedName) override
    {
        // A fixed path also turns off the offer to open the book, so no question waits for an
        // answer in an unwatched run.
        if (!fixedPath_.isEmpty()) {
            writer_.SetOutputPath(fixedPath_);
            writer_.SetOfferToOpen(false);
            return Run([&] { writer_.Show(); });
        }
        const QString path =
            WorkbookSaveDialog::AskPath(owner, suggestedName, QStringLiteral("TsWorkbookSaveDialog"));
        // A cancelled dialog is not a failure: the writer is quit and the answer stays empty, as
        // after a save.
        if (path.isEmpty()) {
            writer_.Quit();
            return {};
        }
        writer_.SetOutputPath(path);
        return Run([&] { writer_.Show(); });
    }
    void Quit() override { writer_.Quit(); }
    // Pages written by name.
    QString GetTemplateSheet(int workbook, const QString& sheetName) override
    {
        // The answer carries only an error text, so the caller counts its own successful calls to
        // know the number: the first page is -1, the second -2. A call that throws adds no page
        // and uses up no number.
        return Run([&] { apart_.push_back(writer_.GetTemplateSheet(int16_t(workbook), sheetName)); });
    }
    QString Flash2(int sheet, const QString& name) override
    {
        return Run([&] {
            const std::shared_ptr<QvXlsSheet> page = Sheet(sheet);
            writer_.Flash2(page, name);
            Restyle(page.get());
        });
    }
    QString Flash3(int sheet, const QString& name, const QString& rightHeader) override
    {
        return Run([&] {
            const std::shared_ptr<QvXlsSheet> page = Sheet(sheet);
            writer_.Flash3(page, name, rightHeader);
            Restyle(page.get());
        });
    }

private:
    // Finds a page by its number or throws xeSubscript. With two pages taken apart, -2 gives
    // apart_[1], while -3 fails the first test, falls into the range check below and throws there,
    // as 0 does.
    std::shared_ptr<QvXlsSheet> Sheet(int index) const
    {
        if (index < 0 && size_t(-index) <= apart_.size())
            return apart_[size_t(-index) - 1];
        if (index < 1 || index > SheetCount())
            throw QvXlsError(xeSubscript, QStringLiteral("ページ %1 がありません。").arg(index));
        return writer_.Sheets()->IndexTo(int16_t(index));
    }
    // Finds the cell by its template key and throws when the page lacks it, so callers can use the
    // result without a null check. The number of the page is checked first, through Sheet.
    std::shared_ptr<QvXlsCell> Cell(int sheet, const QString& key) const
    {
        const std::shared_ptr<QvXlsCell> cell = Sheet(sheet)->Cells()->Item(key);
        if (!cell)
            throw QvXlsError(xeInvalidArgument, QStringLiteral("テンプレートにキー %1 がありません。").arg(key));
        return cell;
    }
    static QString Run(const std::function<void()>& step) { return XlsStepAnswer(step); }
    // A column of texts from the keyed cell down, an empty one emptying its cell.
    void SetColumn(int sheet, const QString& key, const QStringList& values, int rowStep, bool literal) const
    {
        // One column with a row for each text. The table counts from 1 and the list from 0, so
        // values[0] goes to row 1.
        auto table = std::make_shared<QvXlsCellTable>();
        table->SetSize(1, int16_t(values.size()));
        // The step is held to 1 to 100 without an error: 0 becomes 1 and 250 becomes 100.
        table->SetIncreaseRowCount(int16_t(std::clamp(rowStep, 1, 100)));
        table->SetLiteral(literal);
        for (qsizetype j = 0; j < values.size(); ++j)
            if (!values[j].isEmpty())
                table->SetValue(1, int16_t(j + 1), values[j]);
        Cell(sheet, key)->SetCellValue(table);
    }
    // The coloured counterpart of SetColumn, without a row step. Text and colour are set
    // independently of each other.
    void SetColorColumn(int sheet, const QString& key, const QStringList& values, const std::vector<int32_t>& colors,
                        bool literal) const
    {
        auto table = std::make_shared<QvXlsColorCellTable>();
        table->SetSize(1, int16_t(values.size()));
        table->SetLiteral(literal);
        for (qsizetype j = 0; j < values.size(); ++j) {
            if (!values[j].isEmpty())
                table->SetValue(1, int16_t(j + 1), values[j]);
            // `colors` may be shorter than `values`: with three texts and two colours the third
            // row is given no colour. An empty text still takes its colour, and surplus colours
            // are not read.
            if (size_t(j) < colors.size())
                table->SetColor(1, int16_t(j + 1), colors[size_t(j)]);
        }
        Cell(sheet, key)->SetCellValue(table);
    }
    // The row heights, type sizes and wrapped boxes set for a page, given to
    // the copy that writing it has just made, the output's last worksheet.
    void Restyle(const QvXlsSheet* page)
    {
        // A page for which no looks were set has no entry and is written as it stands. The entry
        // is kept after use, so a page flashed twice gets the same looks both times.
        const auto found = looks_.find(page);
        if (found == looks_.end())
            return;
        const QvXlsWorkbook output = writer_.OutputWorkbook();
        // Worksheets count from 1, so the count is also the number of the last one.
        QvXlsWorksheet written = output.Worksheet(output.WorksheetCount());
        for (const auto& [row, points] : found->second.rowHeights)
            written.SetRowHeight(row, points);
        for (const auto& [cell, points] : found->second.fontSizes)
            written.SetFontSize(cell.first, cell.second, points);
        // The merge runs to column + columns - 1: a box of 3 columns starting in column 4 covers
        // columns 4 to 6 of its single row.
        for (const auto& [cell, columns] : found->second.wrapped) {
            written.SetWrapText(cell.first, cell.second);
            if (columns > 1)
                written.MergeCells(cell.first, cell.second, cell.first, cell.second + columns - 1);
        }
    }

    QvXlsWriter writer_;
    // Empty when Show is to ask for the path; fixed for the writer's whole life.
    const QString fixedPath_;
    // The pages taken apart from Sheets, sheet -1 first.
    std::vector<std::shared_ptr<QvXlsSheet>> apart_;
    // What a page's copy gets besides its values: row heights by row, type
    // sizes and wrapped boxes' widths in columns by (row, column).
    struct PageLooks {
        // Rows and columns in these maps are absolute numbers on the page, with the offsets from
        // the keyed cell already added.
        std::map<int32_t, double> rowHeights;
        std::map<std::pair<int32_t, int32_t>, double> fontSizes;
        std::map<std::pair<int32_t, int32_t>, int> wrapped;
    };
    // Keyed by the page's address, which is only compared here; the map does not keep a page
    // alive.
    std::map<const QvXlsSheet*, PageLooks> looks_;
};

} // namespace

namespace TsWorkbookWriter {

std::unique_ptr<TsXlsWriter> Create()
{
    return std::make_unique<QvExcelSheetWriter>();
}

// An empty path gives a writer that asks, just as Create does.
std::unique_ptr<TsXlsWriter> CreateSavingTo(const QString& path)
{
    return std::make_unique<QvExcelSheetWriter>(path);
}

} // namespace TsWorkbookWriter
