#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// What the workbook entries of the time-series sheets ask of the workbook
// writer, in the writer's own terms: a QvXlsWriter opens a template workbook,
// reads template pages (each a QvXlsSheet with its QvXlsCellList of keyed
// cells) into its sheet list, clones them, gives keyed cells their values (a
// QvXlsCellText, or a one-column QvXlsCellTable written downwards from the
// cell), flashes each page into the output workbook and hands the finished
// workbook to the user. Every step answers what failed; an empty text is done.
class TsXlsWriter {
public:
    virtual ~TsXlsWriter() = default;

    virtual QString CreateExcelApplication() = 0;
    // Opens a template workbook read-only; the first is workbook 1.
    virtual QString AddXlsFile(const QString& path) = 0;
    // Appends the keyed cells of a template page to Sheets.
    virtual QString AddTemplateSheet(int workbook, const QString& sheetName) = 0;
    // Appends a clone of sheet `index` (from 1) to Sheets.
    virtual QString AddClone(int index) = 0;
    virtual int SheetCount() const = 0;
    // Sheets.IndexTo(sheet).Cells.Item(key).CellValue = NewXlsCellTextValue(text, 0).
    virtual QString SetCellText(int sheet, const QString& key, const QString& text) = 0;
    // Appends to the text value the cell holds.
    virtual QString AppendCellText(int sheet, const QString& key, const QString& text) = 0;
    // A QvXlsCellTable of one column by values.size() rows at the key.
    virtual QString SetCellColumn(int sheet, const QString& key, const QStringList& values) = 0;
    // The same with the entries `rowStep` rows apart (IncreaseRowCount).
    virtual QString SetCellColumnStep(int sheet, const QString& key, const QStringList& values, int rowStep)
    {
        return rowStep == 1 ? SetCellColumn(sheet, key, values) : QStringLiteral("行の間隔を指定できません。");
    }
    // A QvXlsColorCellTable of one column by values.size() rows at the key,
    // each value in its font colour (0x00BBGGRR, as many as values).
    virtual QString SetCellColorColumn(int sheet, const QString& key, const QStringList& values,
                                       const std::vector<int32_t>& colors)
    {
        (void)sheet, (void)key, (void)values, (void)colors;
        return QStringLiteral("文字色付きの列を書き込めません。");
    }
    // As SetCellText, SetCellColumn and SetCellColorColumn, the texts literal
    // (QvXlsCellText::SetLiteral): a name or a remark that the user gave is
    // written as the text it is, never as the number it may read as.
    virtual QString SetCellLiteral(int sheet, const QString& key, const QString& text) = 0;
    virtual QString SetCellLiteralColumn(int sheet, const QString& key, const QStringList& values) = 0;
    virtual QString SetCellLiteralColorColumn(int sheet, const QString& key, const QStringList& values,
                                              const std::vector<int32_t>& colors)
    {
        (void)sheet, (void)key, (void)values, (void)colors;
        return QStringLiteral("文字色付きの列を書き込めません。");
    }
    // SetCellLiteral and SetCellLiteralColumn where `literalKeys` holds the
    // key (letter case ignored, as the templates' keys ignore it), else
    // SetCellText and SetCellColumn.
    QString WriteText(int sheet, const QString& key, const QString& text, const QStringList& literalKeys)
    {
        return literalKeys.contains(key, Qt::CaseInsensitive) ? SetCellLiteral(sheet, key, text)
                                                              : SetCellText(sheet, key, text);
    }
    QString WriteColumn(int sheet, const QString& key, const QStringList& values, const QStringList& literalKeys)
    {
        return literalKeys.contains(key, Qt::CaseInsensitive) ? SetCellLiteralColumn(sheet, key, values)
                                                              : SetCellColumn(sheet, key, values);
    }
    // The row `rowOffset` rows below the keyed cell's `points` tall on the
    // page as it is written (QvXlsWorksheet::SetRowHeight after the values).
    virtual QString SetCellRowHeight(int sheet, const QString& key, int rowOffset, double points)
    {
        (void)sheet, (void)key, (void)rowOffset, (void)points;
        return QStringLiteral("行の高さを指定できません。");
    }
    // The type size of each cell of the column from the keyed cell down, one
    // entry a row, on the page as it is written (QvXlsWorksheet::SetFontSize);
    // an entry of 0 leaves its cell's own size.
    virtual QString SetCellColumnFontSizes(int sheet, const QString& key, const std::vector<double>& points)
    {
        (void)sheet, (void)key, (void)points;
        return QStringLiteral("文字の大きさを指定できません。");
    }
    // The text of the cell `rowOffset` rows below the keyed one wrapped, in a
    // box merged over it and the `columns - 1` cells right of it (1: the cell
    // alone), on the page as it is written (QvXlsWorksheet::MergeCells and
    // SetWrapText); the box takes the cell's value and format.
    virtual QString SetCellWrapped(int sheet, const QString& key, int rowOffset, int columns)
    {
        (void)sheet, (void)key, (void)rowOffset, (void)columns;
        return QStringLiteral("セルの文字を折り返せません。");
    }
    // Copies the page's template worksheet to the end of the output workbook
    // and writes its keyed values there.
    virtual QString Flash(int sheet) = 0;
    // Closes the templates, drops the empty start sheet, empties marks that
    // got no value and selects the first page.
    virtual QString CleanUp() = 0;
    // Hands the finished workbook to the user, who chooses where it is saved
    // (`suggestedName` first); a cancel there discards it.
    virtual QString Show(QWidget* owner, const QString& suggestedName) = 0;
    // Discards the output workbook; nothing is written or shown.
    virtual void Quit() = 0;

    // Pages written by name: a template page kept out of Sheets (a summary
    // written once) is taken with GetTemplateSheet, and the n-th page so taken
    // is sheet -n for the members above that take a sheet.
    virtual QString GetTemplateSheet(int workbook, const QString& sheetName)
    {
        (void)workbook, (void)sheetName;
        return QStringLiteral("テンプレートのページを取り出せません。");
    }
    // Copies a page to the end of the output workbook as the sheet `name`
    // (Flash2); Flash3 also puts `rightHeader` into the right part of its page header.
    virtual QString Flash2(int sheet, const QString& name)
    {
        (void)sheet, (void)name;
        return QStringLiteral("名前を付けてページを書き込めません。");
    }
    virtual QString Flash3(int sheet, const QString& name, const QString& rightHeader)
    {
        (void)sheet, (void)name, (void)rightHeader;
        return QStringLiteral("名前を付けてページを書き込めません。");
    }

    // Makes a writer; none while the program has no workbook writer, and then
    // "Excel出力" tells the user that the output is not available yet.
    static inline std::function<std::unique_ptr<TsXlsWriter>()> Create;
};
