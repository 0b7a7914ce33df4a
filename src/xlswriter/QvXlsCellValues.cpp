// The values that write themselves into worksheet cells.
#include "xlswriter/QvExcel7.h"

#include "xlswriter/detail/NumericText.h"
#include "xlswriter/detail/Workbook.h"

#include <array>

#include <cmath>
#include <utility>

using QvXls::detail::DecimalsFormat;
using QvXls::detail::IsNumberValue;
using QvXls::detail::ReportNumber;

namespace {

[[noreturn]] void TypeMismatch()
{
    throw QvXlsError(xeTypeMismatch, QStringLiteral("型が一致しません。"));
}

[[noreturn]] void NoArray()
{
    throw QvXlsError(xeSubscript, QStringLiteral("インデックスが有効範囲にありません。"));
}

// The text form of a value, as the automation conversion gives it.
QString TextForm(const QVariant& value)
{
    // Booleans are spelled out because QVariant's own string conversion would give lower-case
    // "true" and "false".
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 becomes "0.3". The
        // exponent mark is then raised to upper case, so 1e+20 reads "1E+20".
        QString text = QString::number(value.toDouble(), 'g', 15);
        text.replace(QLatin1String("e"), QLatin1String("E"));
        return text;
    }
    return value.toString();
}

// 16-bit target of a table element; beyond it the overflow error.
int16_t Target(int16_t start, int32_t index, int16_t step)
{
    // The first element lands on the start itself, so start 2, index 3 and step 2 give 2 + 2 * 2 =
    // 6. The sum is formed in 32 bits, which holds any product of a 16-bit index and step, so the
    // range check sees the true value before it is narrowed.
    const int32_t target = int32_t(start) + (index - 1) * int32_t(step);
    if (target > 32767 || target < -32768)
        throw QvXlsError(xeOverflow, QStringLiteral("オーバーフローしました。"));
    return int16_t(target);
}

// Cell positions count from 1, so zero and negative values throw. A table with a negative step can
// pass Target and still be stopped here.
int32_t CheckedPosition(int16_t value)
{
    if (value < 1)
        throw QvXlsError(xeApplication, QStringLiteral("セルの位置 %1 は範囲外です。").arg(value));
    return value;
}

// The number formats of the decimals a table's texts show, found once per
// table: its cells mostly show the same decimals.
class DecimalsFormats {
public:
    explicit DecimalsFormats(QvXlsWorksheet& sheet)
        : sheet_(sheet)
    {
    }
    // Gives the cell just written the format of the decimals `text` shows.
    void Apply(int32_t row, int32_t col, const QString& text)
    {
        const qsizetype point = text.indexOf(u'.');
        if (point < 0)
            return;
        // Counts the characters after the point: "12.50" has length 5 and its point at 2, which
        // leaves 2 decimals. Texts without a point have already returned and leave the cell's
        // format alone.
        const qsizetype decimals = text.size() - point - 1;
        int32_t id = -1;
        if (decimals < qsizetype(known_.size()))
            id = known_[size_t(decimals)];
        // A negative id means the count has not been looked up yet, or is 32 or more and has no
        // slot. Such long counts ask the style table each time. Sharing a slot relies on
        // DecimalsFormat giving equal formats for equal counts of decimals.
        if (id < 0) {
            id = sheet_.Detail()->Book().Styles().NumFmtId(DecimalsFormat(text).toStdString());
            if (decimals < qsizetype(known_.size()))
                known_[size_t(decimals)] = id;
        }
        sheet_.Detail()->SetNumberFormatId(row, col, id);
    }

private:
    // Held by reference, so the sheet must outlive this object.
    QvXlsWorksheet& sheet_;
    std::array<int32_t, 32> known_ = MakeUnknown();
    static std::array<int32_t, 32> MakeUnknown()
    {
        // Filled with -1 because a zeroed array would make Apply take 0 for an id already found.
        std::array<int32_t, 32> ids;
        ids.fill(-1);
        return ids;
    }
};

// Writes one text: the report modules' numbers as numbers with the decimals
// they show, every other text, and a literal one whatever it reads as, as text.
void WriteText(QvXlsWorksheet& sheet, int32_t row, int32_t col, const QString& text, bool literal,
               DecimalsFormats* formats)
{
    // A literal text skips the number test altogether and falls through to SetText. With a null
    // `formats` a number is still written as a number, but its format is left to the caller.
    if (const std::optional<double> number = literal ? std::nullopt : ReportNumber(text)) {
        sheet.SetNumber(row, col, *number);
        if (formats)
            formats->Apply(row, col, text);
        return;
    }
    sheet.SetText(row, col, text);
}

// Only strings can be turned into numbers by their reading or held back by `literal`; other types
// go to SetValue as they are. A numeric element gets its decimals from its text form, so 2.5 is
// formatted with one decimal.
void WriteElement(QvXlsWorksheet& sheet, int32_t row, int32_t col, const QVariant& element, bool literal,
                  DecimalsFormats* formats)
{
    if (element.typeId() == QMetaType::QString) {
        // The text as the element holds it, without a conversion.
        WriteText(sheet, row, col, *static_cast<const QString*>(element.constData()), literal, formats);
        return;
    }
    sheet.SetValue(row, col, element);
    if (formats && IsNumberValue(element))
        formats->Apply(row, col, TextForm(element));
}

QString StringOf(const QVariant& element)
{
    // Equal to the empty value: empty, null, an empty text, a zero, False.
    if (!element.isValid() || element.isNull())
        return {};
    // Tested before the zero check, so the text "0" stays "0" while a numeric 0 becomes an empty
    // string.
    if (element.typeId() == QMetaType::QString)
        return element.toString();
    if (IsNumberValue(element) && element.toDouble() == 0)
        return {};
    if (element.typeId() == QMetaType::Bool && !element.toBool())
        return {};
    return TextForm(element);
}

QvXlsValueArray ArrayOf(const QVariant& value)
{
    // The exact type is compared as well, since canConvert alone would also accept types that
    // merely have a conversion to the array.
    if (!value.canConvert<QvXlsValueArray>() || value.metaType() != QMetaType::fromType<QvXlsValueArray>())
        TypeMismatch();
    return value.value<QvXlsValueArray>();
}

// Clamps instead of wrapping: a bound of 40000 gives 32767, where a plain cast would turn
// negative.
int16_t Bound16(int32_t bound)
{
    return int16_t(std::clamp<int32_t>(bound, -32768, 32767));
}

} // namespace

// The interface class --------------------------------------------------------

QvXlsCellValue::~QvXlsCellValue() = default;

// By default nothing is written; a value that fills cells overrides this.
void QvXlsCellValue::Flush(QvXlsWorksheet&, int16_t, int16_t) {}

// The default for values without a copy is an empty pointer, so callers must test the result.
std::shared_ptr<QvXlsCellValue> QvXlsCellValue::CopyToValue(const std::shared_ptr<QvXlsCellValue>&)
{
    return {};
}

std::shared_ptr<QvXlsCellValue> QvXlsCellValue::CloneValue() const
{
    return {};
}

// Null value -------------------------------------------------------------------

QVariant QvXlsCellNullValue::Value() const
{
    // This variant is valid but null, unlike a default-constructed one. QvXlsCellText::SetValue
    // refuses the former and accepts the latter.
    return QVariant::fromValue(nullptr);
}

// The target is ignored and a new object returned, as a null value has no content to transfer.
std::shared_ptr<QvXlsCellValue> QvXlsCellNullValue::CopyToValue(const std::shared_ptr<QvXlsCellValue>&)
{
    return std::make_shared<QvXlsCellNullValue>();
}

std::shared_ptr<QvXlsCellValue> QvXlsCellNullValue::CloneValue() const
{
    return std::make_shared<QvXlsCellNullValue>();
}

// Text -------------------------------------------------------------------------

std::shared_ptr<QvXlsCellText> QvXlsCellText::CopyTo(const std::shared_ptr<QvXlsCellText>& obj) const
{
    if (!obj)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("オブジェクトが設定されていません。"));
    obj->SetText(text_);
    obj->SetLiteral(literal_);
    return obj;
}

std::shared_ptr<QvXlsCellText> QvXlsCellText::Clone() const
{
    return CopyTo(std::make_shared<QvXlsCellText>());
}

std::shared_ptr<QvXlsCellValue> QvXlsCellText::CopyToValue(const std::shared_ptr<QvXlsCellValue>& obj)
{
    // The cast yields null both for an empty pointer and for another kind of value, so either one
    // ends as a type mismatch.
    auto text = std::dynamic_pointer_cast<QvXlsCellText>(obj);
    if (!text)
        TypeMismatch();
    // The typed copy: the base's CopyTo would come back here.
    return std::as_const(*this).CopyTo(text);
}

void QvXlsCellText::SetValue(const QVariant& value)
{
    // An empty, invalid variant passes and clears the text; only a valid null is rejected.
    if (value.isValid() && value.isNull())
        throw QvXlsError(xeInvalidNull, QStringLiteral("Null の使い方が不正です。"));
    text_ = TextForm(value);
}

// The column comes before the row here, while the sheet's own methods take the row first. Both
// positions are checked before anything is written.
void QvXlsCellText::Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex)
{
    const int32_t row = CheckedPosition(rowIndex);
    const int32_t col = CheckedPosition(colIndex);
    // No format helper is passed, because the decimals format is set below for this single cell.
    WriteText(aRange, row, col, text_, literal_, nullptr);
    // Colour 0 means no colour was chosen, and the cell's font is left untouched.
    if (fontColor_ != 0)
        aRange.SetFontColor(row, col, fontColor_);
    // Runs only where WriteText stored a number that shows a point: "12.50" gets a two-decimal
    // format, "12" gets none.
    if (!literal_ && ReportNumber(text_) && text_.contains(u'.'))
        aRange.SetNumberFormatLocal(row, col, DecimalsFormat(text_));
}

// Tables ------------------------------------------------------------------------

QVariant QvXlsTableValues::GetValue(int16_t colIndex, int16_t rowIndex) const
{
    return values_.At(colIndex, rowIndex);
}

void QvXlsTableValues::SetValue(int16_t colIndex, int16_t rowIndex, const QVariant& aValue)
{
    values_.At(colIndex, rowIndex) = aValue;
}

// Returns the upper column bound, clamped to 16 bits. A table without an array throws the
// subscript error instead of reporting 0.
int16_t QvXlsTableValues::ColCount() const
{
    if (values_.IsEmpty())
        NoArray();
    return Bound16(values_.ColUpper());
}

int16_t QvXlsTableValues::RowCount() const
{
    if (values_.IsEmpty())
        NoArray();
    return Bound16(values_.RowUpper());
}

QString QvXlsTableValues::GetString(int16_t colIndex, int16_t rowIndex) const
{
    return StringOf(values_.At(colIndex, rowIndex));
}

QVariant QvXlsTableValues::Value() const
{
    return QVariant::fromValue(values_);
}

void QvXlsTableValues::SetValue(const QVariant& value)
{
    // ArrayOf throws before the assignment, so a value of the wrong type leaves the old table
    // intact.
    values_ = ArrayOf(value);
}

// Writes the elements row by row, spreading them by the two step fields. An empty table throws
// before the first cell, but a position error part way leaves the earlier cells written. `colors`
// may cover fewer elements than the values, since SetValue can replace the values alone.
void QvXlsTableValues::FlushValues(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex,
                                   const QvXlsValueArray* colors)
{
    const int16_t rows = RowCount();
    const int16_t cols = ColCount();
    DecimalsFormats formats(aRange);
    // The counters are 32 bits wide so that the loop can end at a bound of 32767, which a 16-bit
    // counter could never exceed.
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c) {
            const int32_t row = CheckedPosition(Target(rowIndex, r, increaseRow_));
            const int32_t col = CheckedPosition(Target(colIndex, c, increaseCol_));
            // Decimals formats are applied only to tables without colours.
            WriteElement(aRange, row, col, values_.At(c, r), literal_, colors == nullptr ? &formats : nullptr);
            // Every element of a colour table gets its colour; an unset one is black.
            if (colors)
                aRange.SetFontColor(row, col, colors->Contains(c, r) ? colors->At(c, r).toInt() : 0);
        }
}

std::shared_ptr<QvXlsCellTable> QvXlsTableValues::CopyTo(const std::shared_ptr<QvXlsCellTable>& obj) const
{
    if (!obj)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("オブジェクトが設定されていません。"));
    obj->SetValues(values_);
    obj->SetLiteral(literal_);
    return obj;
}

std::shared_ptr<QvXlsCellTable> QvXlsTableValues::Clone() const
{
    return CopyTo(std::make_shared<QvXlsCellTable>());
}

std::shared_ptr<QvXlsCellValue> QvXlsTableValues::CopyToValue(const std::shared_ptr<QvXlsCellValue>& obj)
{
    // As with the text value, a null target also fails the cast and is reported as a type
    // mismatch.
    auto table = std::dynamic_pointer_cast<QvXlsCellTable>(obj);
    if (!table)
        TypeMismatch();
    // The typed copy: the base's CopyTo would come back here.
    return std::as_const(*this).CopyTo(table);
}

std::shared_ptr<QvXlsCellValue> QvXlsTableValues::CloneValue() const
{
    return Clone();
}

void QvXlsCellTable::SetSize(int16_t aColCount, int16_t aRowCount)
{
    // Replaces the whole array, so earlier elements are lost.
    values_ = QvXlsValueArray::Sized(aColCount, aRowCount);
}

void QvXlsCellTable::Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex)
{
    FlushValues(aRange, colIndex, rowIndex, nullptr);
}

// Colour table ---------------------------------------------------------------------

QvXlsColor QvXlsColorCellTable::GetColor(int16_t colIndex, int16_t rowIndex) const
{
    return colors_.At(colIndex, rowIndex).toInt();
}

// The row arrives as a variant and may be a fraction or numeric text. The returned variant is
// always empty.
QVariant QvXlsColorCellTable::SetColor(int16_t colIndex, const QVariant& rowIndex, QvXlsColor Value)
{
    bool ok = false;
    const double row = rowIndex.toDouble(&ok);
    if (!ok || !std::isfinite(row))
        TypeMismatch();
    // In the default rounding mode halves go to the even neighbour: 2.5 gives row 2 and 3.5 gives
    // row 4. The range is checked before the cast, because converting an out-of-range double to an
    // integer is undefined.
    const double rounded = std::nearbyint(row);
    if (rounded > 32767 || rounded < -32768)
        throw QvXlsError(xeOverflow, QStringLiteral("オーバーフローしました。"));
    colors_.At(colIndex, int32_t(rounded)) = Value;
    return {};
}

void QvXlsColorCellTable::SetSize(int16_t aColCount, int16_t aRowCount)
{
    QvXlsValueArray values = QvXlsValueArray::Sized(aColCount, aRowCount);
    QvXlsValueArray colors = QvXlsValueArray::Sized(aColCount, aRowCount);
    // Each colour starts as the number 0, so GetColor reads black for elements never coloured.
    for (int32_t r = 1; r <= aRowCount; ++r)
        for (int32_t c = 1; c <= aColCount; ++c)
            colors.At(c, r) = 0;
    // Both arrays are complete before either member changes, so an exception while building them
    // keeps the old pair, and values and colours stay the same size.
    values_ = std::move(values);
    colors_ = std::move(colors);
}

void QvXlsColorCellTable::Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex)
{
    FlushValues(aRange, colIndex, rowIndex, &colors_);
}
