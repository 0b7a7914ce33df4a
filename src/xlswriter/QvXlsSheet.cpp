// Template pages: a template worksheet and its marked cells.
#include "xlswriter/QvExcel7.h"

#include "xlswriter/detail/Workbook.h"

namespace {

[[noreturn]] void NotSet()
{
    throw QvXlsError(xeObjectNotSet, QStringLiteral("オブジェクトが設定されていません。"));
}

// Template positions are kept in 16 bits, while a worksheet has more rows than that. A mark in row
// 40000 therefore raises an overflow error instead of wrapping to a negative row.
int16_t Position16(int32_t value)
{
    if (value > 32767)
        throw QvXlsError(xeOverflow, QStringLiteral("オーバーフローしました。"));
    return int16_t(value);
}

} // namespace

QvXlsSheet::QvXlsSheet()
    : cells_(std::make_shared<QvXlsCellList>())
{
}

void QvXlsSheet::Flush(QvXlsWorksheet& aWorksheet) const
{
    if (aWorksheet.IsNone() || !cells_)
        NotSet();
    for (int16_t i = 1; i <= cells_->Count(); ++i) {
        const std::shared_ptr<QvXlsCell> cell = cells_->IndexTo(i);
        // A value of -1 in either coordinate means that the cell has no place on the sheet, so it
        // is passed over without an error.
        if (cell->Row() != -1 && cell->Col() != -1)
            cell->Flush(aWorksheet, cell->Col(), cell->Row());
    }
}

void QvXlsSheet::GetCellsLocation(const QvXlsWorksheet& aWorksheet)
{
    if (aWorksheet.IsNone() || !cells_)
        NotSet();
    // The worksheet is remembered even when none of the keys is found on it.
    worksheet_ = aWorksheet;
    for (int16_t i = 1; i <= cells_->Count(); ++i) {
        const std::shared_ptr<QvXlsCell> cell = cells_->IndexTo(i);
        if (cell->Key().isEmpty())
            continue;
        // With the mark "#" and the key "Name", the search is for "#Name#" anywhere in a cell's
        // text.
        const auto found = aWorksheet.FindAll(mark_ + cell->Key() + mark_);
        // Only values of type ctCell are given a position. Other kinds, and keys that are not
        // found, keep the row and column they had.
        if (found.empty() || cell->XlsCellValueType() != ctCell)
            continue;
        // FindAll gives pairs of row and column, so the second member is the column. With several
        // matches the first one counts.
        cell->SetCol(Position16(found.front().second));
        cell->SetRow(Position16(found.front().first));
    }
}

// Belongs after Flush, because the test for written cells can spare only values that are already
// there. The remaining marks are emptied through an invalid QVariant.
void QvXlsSheet::CleanUp(QvXlsWorksheet& aWorksheet) const
{
    if (aWorksheet.IsNone())
        NotSet();
    // Found whole first, emptied after; a value written over a mark is the
    // user's text and stays, even when it looks like a mark.
    for (const auto& [row, col] : aWorksheet.FindAll(mark_ + QStringLiteral("*") + mark_))
        if (!aWorksheet.Detail()->WasWritten(row, col))
            aWorksheet.SetValue(row, col, QVariant());
}

void QvXlsSheet::PickUpMarkedCells(const QvXlsWorksheet& aWorksheet)
{
    if (aWorksheet.IsNone() || !cells_)
        NotSet();
    QvXlsLib_& lib = QvXlsLib_::Own();
    for (const auto& [row, col] : aWorksheet.FindAll(mark_ + QStringLiteral("*") + mark_)) {
        // The key is the shown text with every occurrence of the mark taken out: "#Name#" gives
        // "Name".
        QString key = aWorksheet.Text(row, col);
        if (!mark_.isEmpty())
            key.remove(mark_);
        // The cell list refuses a key it already has, ignoring case, so a repeated mark or a
        // second pick-up of the same sheet throws; cells added before that stay in the list.
        cells_->Add(lib.NewXlsCell(key, nullptr, Position16(col), Position16(row)));
    }
}

void QvXlsSheet::ClearValues()
{
    if (!cells_)
        NotSet();
    // All cells then point to this one object; keys and positions stay, so the page can be filled
    // again.
    const std::shared_ptr<QvXlsCellNullValue> null = QvXlsLib_::Own().GetXlsCellNullValue();
    for (int16_t i = 1; i <= cells_->Count(); ++i)
        cells_->IndexTo(i)->SetCellValue(null);
}

std::shared_ptr<QvXlsSheet> QvXlsSheet::CopyTo(const std::shared_ptr<QvXlsSheet>& obj) const
{
    if (!obj || !cells_)
        NotSet();
    // The cells are cloned, but the worksheet handle is copied and still refers to the same sheet.
    obj->cells_ = cells_->Clone();
    obj->worksheet_ = worksheet_;
    obj->mark_ = mark_;
    return obj;
}

std::shared_ptr<QvXlsSheet> QvXlsSheet::Clone() const
{
    return CopyTo(std::make_shared<QvXlsSheet>());
}

// Page list ------------------------------------------------------------------------

int16_t QvXlsSheetList::Count() const
{
    return int16_t(std::min<size_t>(items_.size(), 32767));
}

void QvXlsSheetList::Add(const std::shared_ptr<QvXlsSheet>& Item)
{
    if (!Item)
        NotSet();
    // The limit keeps each page reachable through the 16-bit index of IndexTo.
    if (items_.size() >= 32767)
        throw QvXlsError(xeOverflow, QStringLiteral("オーバーフローしました。"));
    items_.push_back(Item);
}

void QvXlsSheetList::Remove(const QString& aKey)
{
    // Pages are stored without a key, so any key is unknown here and in Item; they are reached by
    // index.
    throw QvXlsError(xeInvalidArgument, QStringLiteral("キー「%1」はありません。").arg(aKey));
}

std::shared_ptr<QvXlsSheet> QvXlsSheetList::Item(const QString& aKey) const
{
    throw QvXlsError(xeInvalidArgument, QStringLiteral("キー「%1」はありません。").arg(aKey));
}

std::shared_ptr<QvXlsSheet> QvXlsSheetList::IndexTo(int16_t index) const
{
    if (index < 1 || size_t(index) > items_.size())
        throw QvXlsError(xeSubscript, QStringLiteral("インデックスが有効範囲にありません。"));
    return items_[size_t(index - 1)];
}

void QvXlsSheetList::CopyTo(const std::shared_ptr<QvXlsSheetList>& obj) const
{
    if (!obj)
        NotSet();
    std::vector<std::shared_ptr<QvXlsSheet>> copies;
    copies.reserve(items_.size());
    for (const auto& sheet : items_)
        copies.push_back(sheet->Clone());
    // The target's old pages are replaced only after every clone exists, so copying a list onto
    // itself works too.
    obj->items_ = std::move(copies);
}

std::shared_ptr<QvXlsSheetList> QvXlsSheetList::Clone() const
{
    auto list = std::make_shared<QvXlsSheetList>();
    CopyTo(list);
    return list;
}

void QvXlsSheetList::Clear()
{
    items_.clear();
}
