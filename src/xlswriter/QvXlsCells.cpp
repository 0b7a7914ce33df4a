// Keyed cells, their list and the factory of values.
#include "xlswriter/QvExcel7.h"

#include <algorithm>

namespace {

// Case folding makes "Total" and "TOTAL" the same key. The list stores only folded keys in
// places_, so insert, lookup and removal must all fold the same way or a cell could not be found
// again.
QString Folded(const QString& key)
{
    return key.toCaseFolded();
}

[[noreturn]] void NotFound(const QString& key)
{
    throw QvXlsError(xeInvalidArgument, QStringLiteral("キー「%1」はありません。").arg(key));
}

[[noreturn]] void BadIndex()
{
    throw QvXlsError(xeSubscript, QStringLiteral("インデックスが有効範囲にありません。"));
}

} // namespace

// Cell ---------------------------------------------------------------------------

std::shared_ptr<QvXlsCell> QvXlsCell::CopyTo(const std::shared_ptr<QvXlsCell>& obj) const
{
    if (!obj)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("オブジェクトが設定されていません。"));
    obj->col_ = col_;
    obj->row_ = row_;
    obj->key_ = key_;
    // The value is cloned, so source and copy can be changed apart from each other. A cell that
    // holds no value object gives a copy that holds none.
    obj->cellValue_ = cellValue_ ? cellValue_->Clone() : nullptr;
    return obj;
}

std::shared_ptr<QvXlsCell> QvXlsCell::Clone() const
{
    return CopyTo(std::make_shared<QvXlsCell>());
}

void QvXlsCell::Flush(QvXlsWorksheet& aRange, int16_t colIndex, int16_t rowIndex)
{
    if (cellValue_)
        cellValue_->Flush(aRange, colIndex, rowIndex);
}

// A cell without a value object reports ctNull, the same way Value() gives an invalid QVariant for
// it.
EXlsCellValueType QvXlsCell::XlsCellValueType() const
{
    return cellValue_ ? cellValue_->XlsCellValueType() : ctNull;
}

QVariant QvXlsCell::Value() const
{
    return cellValue_ ? cellValue_->Value() : QVariant();
}

void QvXlsCell::SetValue(const QVariant& value)
{
    // The value goes into the value object the cell already holds. Without one the call does
    // nothing, since no kind of value is chosen here.
    if (cellValue_)
        cellValue_->SetValue(value);
}

// Cell list ------------------------------------------------------------------------

QvXlsCellList::QvXlsCellList() = default;
QvXlsCellList::~QvXlsCellList() = default;

int16_t QvXlsCellList::Count() const
{
    // The cap keeps the cast to 16 bits from wrapping to a negative count; Add refuses a cell
    // beyond the same limit.
    return int16_t(std::min<size_t>(items_.size(), 32767));
}

void QvXlsCellList::Add(const std::shared_ptr<QvXlsCell>& Item)
{
    if (!Item)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("オブジェクトが設定されていません。"));
    // All checks come before either container is changed, so a null, duplicate or surplus cell
    // leaves items_ and places_ in step.
    const QString folded = Folded(Item->Key());
    if (places_.contains(folded))
        throw QvXlsError(xeDuplicateKey, QStringLiteral("キー「%1」は既に使われています。").arg(Item->Key()));
    if (items_.size() >= 32767)
        throw QvXlsError(xeOverflow, QStringLiteral("オーバーフローしました。"));
    // The position is the size before the append: the first cell gets 0 and is the one IndexTo(1)
    // returns.
    places_.insert(folded, int32_t(items_.size()));
    items_.push_back(Item);
}

std::shared_ptr<QvXlsCell> QvXlsCellList::AddNew(const std::shared_ptr<QvXlsCell>& Item)
{
    Add(Item);
    return Item;
}

void QvXlsCellList::Remove(const QString& aKey)
{
    const auto found = places_.constFind(Folded(aKey));
    if (found == places_.constEnd())
        NotFound(aKey);
    // The position is copied out first, because erasing the entry invalidates the iterator it is
    // read from.
    const int32_t place = found.value();
    places_.erase(found);
    items_.erase(items_.begin() + place);
    // Positions behind the gap move down by one. With A, B, C at 0, 1, 2, removing B leaves A at 0
    // and turns C's 2 into 1, its new place in items_.
    for (int32_t& later : places_)
        if (later > place)
            --later;
}

std::shared_ptr<QvXlsCell> QvXlsCellList::Item(const QString& Key) const
{
    const auto found = places_.constFind(Folded(Key));
    if (found == places_.constEnd())
        NotFound(Key);
    return items_[size_t(found.value())];
}

std::shared_ptr<QvXlsCell> QvXlsCellList::IndexTo(int16_t index) const
{
    // Indexes count from 1. The test for values below 1 must come first, since a negative index
    // cast to size_t would become a huge number.
    if (index < 1 || size_t(index) > items_.size())
        BadIndex();
    return items_[size_t(index - 1)];
}

std::shared_ptr<QvXlsCellList> QvXlsCellList::CopyTo(const std::shared_ptr<QvXlsCellList>& obj) const
{
    if (!obj)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("オブジェクトが設定されていません。"));
    // Copied first: a list copied onto itself keeps its cells.
    std::vector<std::shared_ptr<QvXlsCell>> copies;
    copies.reserve(items_.size());
    for (const std::shared_ptr<QvXlsCell>& cell : items_)
        copies.push_back(cell->Clone());
    obj->items_ = std::move(copies);
    // The positions can be taken over as they are, because the copies stand in the same order as
    // their sources.
    obj->places_ = places_;
    return obj;
}

std::shared_ptr<QvXlsCellList> QvXlsCellList::Clone() const
{
    return CopyTo(std::make_shared<QvXlsCellList>());
}

void QvXlsCellList::Clear()
{
    items_.clear();
    places_.clear();
}

// Factory ----------------------------------------------------------------------------

std::shared_ptr<QvXlsCellNullValue> QvXlsLib_::GetXlsCellNullValue()
{
    // Made at the first request and then handed out again, so cells that receive it share one
    // object.
    if (!nullValue_)
        nullValue_ = std::make_shared<QvXlsCellNullValue>();
    return nullValue_;
}

std::shared_ptr<QvXlsCell> QvXlsLib_::ToXlsCell(const std::shared_ptr<QvXlsCellValue>&) const
{
    // A cell is no value: no value object has the cell interface.
    throw QvXlsError(xeTypeMismatch, QStringLiteral("型が一致しません。"));
}

std::shared_ptr<QvXlsCellTable> QvXlsLib_::ToXlsCellTable(const std::shared_ptr<QvXlsCellValue>& obj) const
{
    // The cast gives null both for an empty pointer and for a value of another kind, so both end
    // in the same type mismatch.
    auto table = std::dynamic_pointer_cast<QvXlsCellTable>(obj);
    if (!table)
        throw QvXlsError(xeTypeMismatch, QStringLiteral("型が一致しません。"));
    return table;
}

std::shared_ptr<QvXlsCell> QvXlsLib_::NewXlsCellText(const QString& aKey, const QString& aText) const
{
    auto cell = std::make_shared<QvXlsCell>();
    cell->SetKey(aKey);
    auto text = std::make_shared<QvXlsCellText>();
    text->SetText(aText);
    cell->SetCellValue(text);
    return cell;
}

std::shared_ptr<QvXlsCell> QvXlsLib_::NewXlsCellTable(const QString& aKey) const
{
    auto cell = std::make_shared<QvXlsCell>();
    cell->SetKey(aKey);
    cell->SetCellValue(std::make_shared<QvXlsCellTable>());
    return cell;
}

std::shared_ptr<QvXlsCell> QvXlsLib_::NewXlsCell(const QString& aKey, std::shared_ptr<QvXlsCellValue> aXlsCellValue,
                                                 int16_t aCol, int16_t aRow) const
{
    auto cell = std::make_shared<QvXlsCell>();
    cell->SetKey(aKey);
    cell->SetCol(aCol);
    cell->SetRow(aRow);
    // A missing value is replaced by a null value object of the cell's own, so a cell made here
    // has a value object from the start.
    cell->SetCellValue(aXlsCellValue ? std::move(aXlsCellValue) : std::make_shared<QvXlsCellNullValue>());
    return cell;
}

std::shared_ptr<QvXlsCellText> QvXlsLib_::NewXlsCellTextValue(const QString& aText, QvXlsColor aFontColor) const
{
    auto text = std::make_shared<QvXlsCellText>();
    text->SetText(aText);
    // Colour 0 counts as "none given" and leaves the font colour the text object was created with.
    if (aFontColor != 0)
        text->SetFontColor(aFontColor);
    return text;
}

std::shared_ptr<QvXlsCellTable> QvXlsLib_::NewXlsCellTableValue(const QvXlsValueArray& aTable) const
{
    auto table = std::make_shared<QvXlsCellTable>();
    table->SetValues(aTable);
    return table;
}

QvXlsLib_& QvXlsLib_::Own()
{
    // One factory for each thread: the shared null value is created without a lock, which is sound
    // as long as a thread keeps to its own factory.
    thread_local QvXlsLib_ own;
    return own;
}
