#pragma once

// QvExcel7: the workbook writer. It finds the keyed cells of a template
// workbook's pages, copies the pages into one output workbook, writes values
// and tables into them by key and saves the result as an .xlsx file, with no
// spreadsheet program involved. Its own workbook engine is reachable too
// (QvXlsWorkbook, QvXlsWorksheet) for sheets laid out cell by cell.
//
// Objects are shared: a member that holds an object holds a std::shared_ptr.
// No member catches an error: a failure throws QvXlsError with its number and
// Japanese description, and the object keeps what it held before the failing
// step.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#if defined(QVEXCEL7_BUILDING)
#define QVEXCEL7_EXPORT __attribute__((visibility("default")))
#else
#define QVEXCEL7_EXPORT
#endif

// The failures' numbers, as an automation client knows them.
enum EXlsErrorNumber : int32_t {
    xeInvalidArgument = 5,  // a key or name that is not there
    xeOverflow = 6,         // a row or column beyond 32767
    xeSubscript = 9,        // an index outside the list or array, a table without an array
    xeTypeMismatch = 13,    // an object of the wrong class
    xeObjectNotSet = 91,    // no application, workbook or worksheet yet
    xeInvalidNull = 94,     // a text given the null value
    xeDuplicateKey = 457,   // a key already in the list, letter case ignored
    xeApplication = 1004,   // a workbook that cannot be opened, copied, named or saved
};

class QVEXCEL7_EXPORT QvXlsError : public std::runtime_error {
public:
    QvXlsError(int32_t number, const QString& description);
    int32_t Number() const { return number_; }
    const QString& Description() const { return description_; }

private:
    int32_t number_;
    QString description_;
};

// "Excelファイルをオープンできませんでした。": a template that is missing, damaged or refused.
QVEXCEL7_EXPORT QString QvXlsOpenFailedText();

namespace QvXls::detail {
class Workbook;
class Worksheet;
class Application;
} // namespace QvXls::detail

// A two-dimensional array of values indexed by column first, row second, with
// its own bounds (SetSize-made arrays start at 1). Empty values are invalid
// QVariants.
class QVEXCEL7_EXPORT QvXlsValueArray {
public:
    QvXlsValueArray() = default;
    QvXlsValueArray(int32_t colLower, int32_t colUpper, int32_t rowLower, int32_t rowUpper);
    static QvXlsValueArray Sized(int32_t cols, int32_t rows) { return QvXlsValueArray(1, cols, 1, rows); }

    bool IsEmpty() const { return colUpper_ < colLower_ || rowUpper_ < rowLower_; }
    int32_t ColLower() const { return colLower_; }
    int32_t ColUpper() const { return colUpper_; }
    int32_t RowLower() const { return rowLower_; }
    int32_t RowUpper() const { return rowUpper_; }
    bool Contains(int32_t col, int32_t row) const;
    // The element; throws the index error outside the bounds.
    const QVariant& At(int32_t col, int32_t row) const;
    QVariant& At(int32_t col, int32_t row);
    bool operator==(const QvXlsValueArray&) const = default;

private:
    int32_t colLower_ = 1;
    int32_t colUpper_ = 0;
    int32_t rowLower_ = 1;
    int32_t rowUpper_ = 0;
    std::vector<QVariant> values_;
};
Q_DECLARE_METATYPE(QvXlsValueArray)

// Colours are OLE colours, 0x00BBGGRR.
using QvXlsColor = int32_t;

// A worksheet of a workbook of the engine; a handle that shares the worksheet.
// Rows and columns count from 1. Texts are stored as texts, numbers as numbers.
class QVEXCEL7_EXPORT QvXlsWorksheet {
public:
    QvXlsWorksheet() = default;
    QvXlsWorksheet(std::shared_ptr<QvXls::detail::Workbook> book, QvXls::detail::Worksheet* sheet);

    bool IsNone() const { return sheet_ == nullptr; }
    bool operator==(const QvXlsWorksheet& other) const { return sheet_ == other.sheet_; }

    QString Name() const;
    // Throws the application error for a name the format refuses (empty, over
    // 31 characters, one of []:*?/\ or a leading or trailing apostrophe, or the
    // name of another worksheet of the workbook, letter case ignored).
    void SetName(const QString& name);

    // The cell as shown: a text, or the number's text.
    QString Text(int32_t row, int32_t col) const;
    // The stored value: a QString, a double or empty.
    QVariant Value(int32_t row, int32_t col) const;
    void SetText(int32_t row, int32_t col, const QString& text);
    void SetNumber(int32_t row, int32_t col, double value);
    // A number for a double, an integer or a Boolean (as 1 / 0), a text for a
    // text, an empty cell for an empty or null value.
    void SetValue(int32_t row, int32_t col, const QVariant& value);
    void SetFontColor(int32_t row, int32_t col, QvXlsColor color);
    // The cell's font colour as 0x00BBGGRR; -1 when the cell keeps the automatic colour.
    QvXlsColor FontColor(int32_t row, int32_t col) const;
    // The cell's font at `points` (1 to 409, kept to a hundredth of a point),
    // its name, colour and style as they were.
    void SetFontSize(int32_t row, int32_t col, double points);
    // The cell's text wraps at its box's width, its other alignment as it was.
    void SetWrapText(int32_t row, int32_t col);
    bool WrapText(int32_t row, int32_t col) const;
    void SetNumberFormatLocal(int32_t row, int32_t col, const QString& format);
    QString NumberFormatLocal(int32_t row, int32_t col) const;
    void SetInteriorColor(int32_t row, int32_t col, QvXlsColor color);

    // Horizontal alignment of every cell, present and future (-4131 left, -4108 centre, -4152 right).
    void SetAllCellsHorizontalAlignment(int32_t code);
    void SetColumnWidth(int32_t col, double width);
    // The row's height in points (0 to 409), kept as the row's own.
    void SetRowHeight(int32_t row, double points);
    // Merges the range into one cell, which the spreadsheet program shows
    // with the top left cell's value and format. The application error, with
    // nothing merged, for a range of one cell or one that overlaps a merged one.
    void MergeCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
    // The merged ranges as "B7:D7", in the order they were merged.
    QStringList MergedRanges() const;
    // A PNG or BMP file (a BMP is stored as PNG) placed with its top-left
    // corner at the cell, at `percent` of its size (a pixel taken as 1/96
    // inch). The application error for a missing or unreadable file or a
    // percentage not above 0, with nothing placed.
    void AddPicture(int32_t row, int32_t col, const QString& path, int32_t percent);
    // Paper size code (9 A4) and orientation (1 portrait, 2 landscape).
    void SetPaperSize(int32_t code);
    void SetOrientation(int32_t code);
    // The left page margin in points.
    void SetLeftMargin(double points);

    // Border weights: 1 hairline, 2 thin. Edges: 7 left, 8 top, 9 bottom, 10 right.
    void BorderAround(int32_t row1, int32_t col1, int32_t row2, int32_t col2, int32_t weight);
    void SetBorderEdge(int32_t row1, int32_t col1, int32_t row2, int32_t col2, int32_t edge, int32_t weight);

    QString RightHeader() const;
    // The text goes into the right part of the page header as shown ("&" is doubled).
    void SetRightHeader(const QString& text);

    // Cells whose shown text holds `pattern` ("*" any run of characters),
    // letter case ignored, in the search order of the spreadsheet program:
    // rows from the top, left to right, the top-left cell last. As (row, col).
    std::vector<std::pair<int32_t, int32_t>> FindAll(const QString& pattern) const;

    // Makes this the one selected and active worksheet of its workbook.
    void Select();
    void Activate() { Select(); }

    QvXls::detail::Worksheet* Detail() const { return sheet_.get(); }

private:
    QvXls::detail::Worksheet& Sheet() const;

    std::shared_ptr<QvXls::detail::Workbook> book_;
    std::shared_ptr<QvXls::detail::Worksheet> sheet_;
};

// A workbook of the engine; a handle that shares the workbook.
class QVEXCEL7_EXPORT QvXlsWorkbook {
public:
    QvXlsWorkbook() = default;
    explicit QvXlsWorkbook(std::shared_ptr<QvXls::detail::Workbook> book);

    // A new workbook with one worksheet "Sheet1" and the default font.
    static QvXlsWorkbook New();
    // Opens a template workbook read-only; throws the application error with
    // QvXlsOpenFailedText() for a missing, damaged or refused file.
    static QvXlsWorkbook Open(const QString& path);

    bool IsNone() const { return book_ == nullptr; }
    bool operator==(const QvXlsWorkbook& other) const { return book_ == other.book_; }

    QString Name() const;
    int32_t WorksheetCount() const;
    // From 1; the index error outside.
    QvXlsWorksheet Worksheet(int32_t index) const;
    // The not-found error for a name the workbook lacks (letter case ignored).
    QvXlsWorksheet Worksheet(const QString& name) const;
    // Copies a worksheet of any workbook after the worksheet `after` of this
    // one (the end when `after` is none): contents, styles, merges, widths,
    // heights, print set-up, headers and print area. Returns the copy, named
    // as the source with a number.
    QvXlsWorksheet CopyWorksheetAfter(const QvXlsWorksheet& source, const QvXlsWorksheet& after);
    void DeleteWorksheet(const QvXlsWorksheet& sheet);

    // The workbook's standard font (the font of every cell without its own).
    void SetStandardFont(const QString& name, double size);
    QString StandardFontName() const;
    double StandardFontSize() const;

    // Writes the workbook whole to a temporary file in the target folder and
    // renames it over `path` only when complete; throws the application error
    // with the reason otherwise, leaving an old file as it was.
    void SaveAs(const QString& path) const;

    std::shared_ptr<QvXls::detail::Workbook> Detail() const { return book_; }

private:
    std::shared_ptr<QvXls::detail::Workbook> book_;
};

// The engine instance of one writer: its open workbooks, the output first.
class QVEXCEL7_EXPORT QvXlsApplication {
public:
    QvXlsApplication() = default;
    explicit QvXlsApplication(std::shared_ptr<QvXls::detail::Application> app) : app_(std::move(app)) {}
    bool IsNone() const { return app_ == nullptr; }
    int32_t WorkbookCount() const;
    // From 1; the index error outside.
    QvXlsWorkbook Workbook(int32_t index) const;
    std::shared_ptr<QvXls::detail::Application> Detail() const { return app_; }

private:
    std::shared_ptr<QvXls::detail::Application> app_;
};

enum EXlsCellValueType : int32_t { ctNull = 0, ctCell = 1, ctTable = 2 };

// The interface of every value; the class itself does nothing.
class QVEXCEL7_EXPORT QvXlsCellValue : public std::enable_shared_from_this<QvXlsCellValue> {
public:
    virtual ~QvXlsCellValue();
    virtual EXlsCellValueType XlsCellValueType() const { return ctNull; }
    // Writes the value with its first cell at (rowIndex, colIndex) of the worksheet.
    virtual void Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex);
    virtual QVariant Value() const { return {}; }
    virtual void SetValue(const QVariant&) {}
    std::shared_ptr<QvXlsCellValue> CopyTo(const std::shared_ptr<QvXlsCellValue>& obj) { return CopyToValue(obj); }
    std::shared_ptr<QvXlsCellValue> Clone() const { return CloneValue(); }

protected:
    virtual std::shared_ptr<QvXlsCellValue> CopyToValue(const std::shared_ptr<QvXlsCellValue>& obj);
    virtual std::shared_ptr<QvXlsCellValue> CloneValue() const;
};

class QVEXCEL7_EXPORT QvXlsCellNullValue : public QvXlsCellValue {
public:
    EXlsCellValueType XlsCellValueType() const override { return ctCell; }
    void Flush(QvXlsWorksheet&, int16_t, int16_t) override {}
    QVariant Value() const override;

protected:
    std::shared_ptr<QvXlsCellValue> CopyToValue(const std::shared_ptr<QvXlsCellValue>& obj) override;
    std::shared_ptr<QvXlsCellValue> CloneValue() const override;
};

class QVEXCEL7_EXPORT QvXlsCellText : public QvXlsCellValue {
public:
    // 0 leaves the cell's font colour unchanged.
    QvXlsColor FontColor() const { return fontColor_; }
    void SetFontColor(QvXlsColor color) { fontColor_ = color; }
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }
    // A literal text is written as the text it is, whatever it reads as: a
    // name of digits keeps its leading zeros and every digit. Otherwise a
    // text that reads as a report number is written as that number.
    bool Literal() const { return literal_; }
    void SetLiteral(bool literal) { literal_ = literal; }
    std::shared_ptr<QvXlsCellValue> ToBase() { return shared_from_this(); }
    using QvXlsCellValue::CopyTo;
    // Copies the text and whether it is literal (not the colour).
    std::shared_ptr<QvXlsCellText> CopyTo(const std::shared_ptr<QvXlsCellText>& obj) const;
    std::shared_ptr<QvXlsCellText> Clone() const;

    EXlsCellValueType XlsCellValueType() const override { return ctCell; }
    void Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex) override;
    QVariant Value() const override { return text_; }
    void SetValue(const QVariant& value) override;

protected:
    std::shared_ptr<QvXlsCellValue> CopyToValue(const std::shared_ptr<QvXlsCellValue>& obj) override;
    std::shared_ptr<QvXlsCellValue> CloneValue() const override { return Clone(); }

private:
    QString text_;
    QvXlsColor fontColor_ = 0;
    bool literal_ = false;
};

class QvXlsCellTable;

// What the two tables share: a value array written from a cell on, with steps
// between the written values.
class QVEXCEL7_EXPORT QvXlsTableValues : public QvXlsCellValue {
public:
    int16_t IncreaseColCount() const { return increaseCol_; }
    void SetIncreaseColCount(int16_t step) { increaseCol_ = step; }
    int16_t IncreaseRowCount() const { return increaseRow_; }
    void SetIncreaseRowCount(int16_t step) { increaseRow_ = step; }
    QvXlsValueArray Values() const { return values_; }
    void SetValues(const QvXlsValueArray& values) { values_ = values; }
    // A literal table writes its text elements as the texts they are, as a
    // literal QvXlsCellText; its number elements stay numbers.
    bool Literal() const { return literal_; }
    void SetLiteral(bool literal) { literal_ = literal; }
    QVariant GetValue(int16_t colIndex, int16_t rowIndex) const;
    void SetValue(int16_t colIndex, int16_t rowIndex, const QVariant& aValue);
    int16_t ColCount() const;
    int16_t RowCount() const;
    // Empty for an empty element, an empty text or a number equal to zero.
    QString GetString(int16_t colIndex, int16_t rowIndex) const;
    std::shared_ptr<QvXlsCellValue> ToBase() { return shared_from_this(); }
    using QvXlsCellValue::CopyTo;
    // Copies the values and whether they are literal (not the steps, nor a
    // colour table's colours).
    std::shared_ptr<QvXlsCellTable> CopyTo(const std::shared_ptr<QvXlsCellTable>& obj) const;
    // A plain table of the values, steps 1.
    std::shared_ptr<QvXlsCellTable> Clone() const;

    EXlsCellValueType XlsCellValueType() const override { return ctCell; }
    QVariant Value() const override;
    // The type-mismatch error for a value that holds no value array.
    void SetValue(const QVariant& value) override;

protected:
    // Through the value interface the object copied onto must be a plain table.
    std::shared_ptr<QvXlsCellValue> CopyToValue(const std::shared_ptr<QvXlsCellValue>& obj) override;
    std::shared_ptr<QvXlsCellValue> CloneValue() const override;

    // Every element from (1, 1) to the upper bounds, at its stepped target
    // (the overflow error beyond 32767); the decimals of numbers as their number
    // format, or each element's colour from `colors` (black where unset).
    void FlushValues(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex, const QvXlsValueArray* colors);

    QvXlsValueArray values_;
    int16_t increaseCol_ = 1;
    int16_t increaseRow_ = 1;
    bool literal_ = false;
};

class QVEXCEL7_EXPORT QvXlsCellTable : public QvXlsTableValues {
public:
    // A new array (1..aColCount, 1..aRowCount), every element empty.
    void SetSize(int16_t aColCount, int16_t aRowCount);
    void Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex) override;
};

class QVEXCEL7_EXPORT QvXlsColorCellTable : public QvXlsTableValues {
public:
    // Colours as numbers, in an array of the values' shape.
    QvXlsValueArray Colors() const { return colors_; }
    void SetColors(const QvXlsValueArray& colors) { colors_ = colors; }
    QvXlsColor GetColor(int16_t colIndex, int16_t rowIndex) const;
    QVariant SetColor(int16_t colIndex, const QVariant& rowIndex, QvXlsColor Value);
    // Both arrays anew, colours 0.
    void SetSize(int16_t aColCount, int16_t aRowCount);
    void Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex) override;

private:
    QvXlsValueArray colors_;
};

class QVEXCEL7_EXPORT QvXlsCell {
public:
    std::shared_ptr<QvXlsCellValue> CellValue() const { return cellValue_; }
    void SetCellValue(std::shared_ptr<QvXlsCellValue> value) { cellValue_ = std::move(value); }
    // -1: not placed.
    int16_t Row() const { return row_; }
    void SetRow(int16_t row) { row_ = row; }
    int16_t Col() const { return col_; }
    void SetCol(int16_t col) { col_ = col; }
    const QString& Key() const { return key_; }
    void SetKey(const QString& key) { key_ = key; }
    std::shared_ptr<QvXlsCell> CopyTo(const std::shared_ptr<QvXlsCell>& obj) const;
    std::shared_ptr<QvXlsCell> Clone() const;
    void Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex);
    EXlsCellValueType XlsCellValueType() const;
    QVariant Value() const;
    void SetValue(const QVariant& value);

private:
    std::shared_ptr<QvXlsCellValue> cellValue_;
    int16_t row_ = -1;
    int16_t col_ = -1;
    QString key_;
};

// Cells in the order they were added, under keys unique without regard to letter case.
class QVEXCEL7_EXPORT QvXlsCellList {
public:
    QvXlsCellList();
    ~QvXlsCellList();
    int16_t Count() const;
    void Add(const std::shared_ptr<QvXlsCell>& Item);
    std::shared_ptr<QvXlsCell> AddNew(const std::shared_ptr<QvXlsCell>& Item);
    void Remove(const QString& aKey);
    std::shared_ptr<QvXlsCell> Item(const QString& Key) const;
    std::shared_ptr<QvXlsCell> operator[](const QString& Key) const { return Item(Key); }
    // From 1.
    std::shared_ptr<QvXlsCell> IndexTo(int16_t index) const;
    std::shared_ptr<QvXlsCellList> CopyTo(const std::shared_ptr<QvXlsCellList>& obj) const;
    std::shared_ptr<QvXlsCellList> Clone() const;
    void Clear();

private:
    std::vector<std::shared_ptr<QvXlsCell>> items_;
    // Each cell's place in items_ by its letter-case folded key. Copies of a
    // list share it (a QHash is shared until written) while their keys agree.
    QHash<QString, int32_t> places_;
};

class QVEXCEL7_EXPORT QvXlsLib_ {
public:
    // This object's one null value, made on the first request.
    std::shared_ptr<QvXlsCellNullValue> GetXlsCellNullValue();
    std::shared_ptr<QvXlsCellValue> ToXlsCellBase(const std::shared_ptr<QvXlsCellValue>& obj) const { return obj; }
    // Values are no cells: always the type-mismatch error.
    std::shared_ptr<QvXlsCell> ToXlsCell(const std::shared_ptr<QvXlsCellValue>& obj) const;
    std::shared_ptr<QvXlsCellTable> ToXlsCellTable(const std::shared_ptr<QvXlsCellValue>& obj) const;
    std::shared_ptr<QvXlsCell> NewXlsCellText(const QString& aKey, const QString& aText = {}) const;
    std::shared_ptr<QvXlsCell> NewXlsCellTable(const QString& aKey) const;
    // Omitted positions leave the cell not placed.
    std::shared_ptr<QvXlsCell> NewXlsCell(const QString& aKey, std::shared_ptr<QvXlsCellValue> aXlsCellValue = {},
                                          int16_t aCol = -1, int16_t aRow = -1) const;
    std::shared_ptr<QvXlsCellText> NewXlsCellTextValue(const QString& aText, QvXlsColor aFontColor = 0) const;
    std::shared_ptr<QvXlsCellTable> NewXlsCellTableValue(const QvXlsValueArray& aTable) const;

    // The library's own object of this thread.
    static QvXlsLib_& Own();

private:
    std::shared_ptr<QvXlsCellNullValue> nullValue_;
};

// A template page: a template worksheet and the keyed cells found in it.
class QVEXCEL7_EXPORT QvXlsSheet {
public:
    QvXlsSheet();
    QvXlsWorksheet ExcelWorksheet() const { return worksheet_; }
    void SetExcelWorksheet(const QvXlsWorksheet& sheet) { worksheet_ = sheet; }
    const QString& Mark() const { return mark_; }
    void SetMark(const QString& mark) { mark_ = mark; }
    std::shared_ptr<QvXlsCellList> Cells() const { return cells_; }
    void SetCells(std::shared_ptr<QvXlsCellList> cells) { cells_ = std::move(cells); }
    // Writes every placed cell into the worksheet, in list order.
    void Flush(QvXlsWorksheet& aWorksheet) const;
    void GetCellsLocation(const QvXlsWorksheet& aWorksheet);
    // Empties every marked cell of the worksheet.
    void CleanUp(QvXlsWorksheet& aWorksheet) const;
    // Appends one cell per marked cell; the duplicate-key error for a key met
    // twice, the overflow error beyond row or column 32767.
    void PickUpMarkedCells(const QvXlsWorksheet& aWorksheet);
    void ClearValues();
    std::shared_ptr<QvXlsSheet> CopyTo(const std::shared_ptr<QvXlsSheet>& obj) const;
    std::shared_ptr<QvXlsSheet> Clone() const;

private:
    std::shared_ptr<QvXlsCellList> cells_;
    QString mark_ = QStringLiteral("#");
    QvXlsWorksheet worksheet_;
};

// Pages in output order, without keys.
class QVEXCEL7_EXPORT QvXlsSheetList {
public:
    int16_t Count() const;
    void Add(const std::shared_ptr<QvXlsSheet>& Item);
    // Pages carry no key: always the not-found error.
    void Remove(const QString& aKey);
    std::shared_ptr<QvXlsSheet> Item(const QString& aKey) const;
    std::shared_ptr<QvXlsSheet> IndexTo(int16_t index) const;
    void CopyTo(const std::shared_ptr<QvXlsSheetList>& obj) const;
    std::shared_ptr<QvXlsSheetList> Clone() const;
    void Clear();

private:
    std::vector<std::shared_ptr<QvXlsSheet>> items_;
};

// Fills template workbooks into one output workbook and saves it.
class QVEXCEL7_EXPORT QvXlsWriter {
public:
    QvXlsWriter();
    ~QvXlsWriter();
    QvXlsWriter(const QvXlsWriter&) = delete;
    QvXlsWriter& operator=(const QvXlsWriter&) = delete;

    const QString& Mark() const { return mark_; }
    void SetMark(const QString& mark) { mark_ = mark; }
    QvXlsWorkbook OutputWorkbook() const { return output_; }
    void SetOutputWorkbook(const QvXlsWorkbook& book) { output_ = book; }
    QvXlsApplication XlsApp() const { return app_; }
    std::shared_ptr<QvXlsSheetList> Sheets() const { return sheets_; }
    void SetSheets(std::shared_ptr<QvXlsSheetList> sheets) { sheets_ = std::move(sheets); }

    // A new engine instance with an output workbook holding one start sheet "Sheet1".
    QvXlsApplication CreateExcelApplication();
    QVariant AddSheetAtFirst(const std::shared_ptr<QvXlsSheet>& aSheet);
    // Opens a template read-only; it becomes template number WorkbookCount - 1.
    QVariant AddXlsFile(const QString& xlsFilePath);
    std::shared_ptr<QvXlsSheet> GetTemplateSheet(int16_t aWorkbookIndex, const QString& aWorksheetName);
    void AddTemplateSheet(int16_t aWorkbookIndex, const QString& aWorksheetName);
    // Writes one output page "p" and its number; a refused name or a failed
    // copy throws before anything is written.
    void Flash(const std::shared_ptr<QvXlsSheet>& aSheet);
    void Flash2(const std::shared_ptr<QvXlsSheet>& aSheet, const QString& aSheetName);
    void Flash3(const std::shared_ptr<QvXlsSheet>& aSheet, const QString& aSheetName, const QString& aFotterText);
    // Closes the templates, removes the start sheet, empties the marks that got
    // no value and selects the first page.
    void CleanUp();
    void CleanUpWorksheet(QvXlsWorksheet& aWorksheet);
    // Saves the output workbook to OutputPath (asking for a path when there is
    // none; a cancelled dialog ends silently), then offers to open it. Nothing
    // after Quit.
    void Show();
    // Discards the output workbook and the engine instance.
    void Quit();

    // Where Show saves; set by the caller from its save dialog.
    const QString& OutputPath() const { return outputPath_; }
    void SetOutputPath(const QString& path) { outputPath_ = path; }
    // Whether Show offers to open the saved workbook (true at creation).
    bool OfferToOpen() const { return offerToOpen_; }
    void SetOfferToOpen(bool offer) { offerToOpen_ = offer; }
    // Saves the output workbook whole to `path`; throws with the reason on failure.
    void SaveOutput(const QString& path) const;

private:
    QvXlsWorksheet CopySheetAfter(const QvXlsWorksheet& source, const QvXlsWorksheet& after);
    void WritePage(const std::shared_ptr<QvXlsSheet>& aSheet, const QString& name, const QString* rightHeader);
    QvXlsWorkbook& Output();

    std::shared_ptr<QvXlsSheetList> sheets_;
    QvXlsApplication app_;
    QvXlsWorkbook output_;
    QString mark_ = QStringLiteral("#");
    QString outputPath_;
    bool offerToOpen_ = true;
    QvXlsWorksheet startSheet_;
};
