/*
 * Stores the texts of one column in blocks of consecutive rows, each packing its texts end to end
 * in one buffer, with ends marking where each row's text stops. A block keeps one byte per
 * character until a text needs more, then two. SetText() goes through SetChars(), which tries
 * Append() for a row past the last text and falls back to Write(), which shifts bytes. Texts over
 * LongTextBytes live in m_longTexts and leave their block row empty, so readers must look in both.
 * Empty rows at a block's end are trimmed, and an emptied block is freed.
 */
#include "platform/grid/SpreadTextStore.h"

#include <algorithm>
#include <cstring>

namespace {

// A character above 0xFF leaves a high bit in the OR that later ones cannot clear: 0x41 | 0x20AC =
// 0x20ED, which fails the test. An empty text fits.
bool FitsLatin1(const char16_t* text, int32_t size)
{
    // No early exit: the loop stays branch-free for the short texts of a grid.
    char16_t bits = 0;
    for (int32_t i = 0; i < size; ++i)
        bits |= text[i];
    return bits < 0x100;
}

// Added for each allocation in StorageBytes() only; it affects the estimate, not the storage.
constexpr size_t AllocationOverhead = 16;

} // namespace

// Turns the block's Latin-1 bytes into UTF-16, where each character keeps its value. Offsets count
// bytes, so they double: ends of 2 and 3 become 4 and 6. Nothing here turns a block back, and
// offsets read before the call are no longer valid after it.
void SpreadTextStore::MakeWide(Block& block)
{
    block.wide = true;
    const int used = block.Used();
    if (used == 0)
        return;
    const int capacity = std::min(2 * used + 16, 0xFFFF);
    auto chars = std::make_unique<uint8_t[]>(size_t(capacity));
    for (int i = 0; i < used; ++i) {
        const char16_t c = block.chars[size_t(i)];
        std::memcpy(chars.get() + 2 * i, &c, 2);
    }
    block.chars = std::move(chars);
    block.capacity = uint16_t(capacity);
    for (int i = 0; i < block.filled; ++i)
        block.ends[size_t(i)] = uint16_t(block.ends[size_t(i)] * 2);
}

// The quick path for filling a column downwards: it adds bytes behind the last text and moves
// nothing. On false the block's contents are unchanged, and the caller must use Write().
bool SpreadTextStore::Append(Block& block, int index, Chars text)
{
    const int used = block.Used();
    const int bytes = block.wide ? text.size * 2 : text.size;
    if (index < block.filled || text.size == 0 || used + bytes > block.capacity)
        return false;
    uint8_t* out = block.chars.get() + used;
    if (block.wide == text.wide) {
        std::memcpy(out, text.data, size_t(bytes));
    } else if (block.wide) {
        const auto* in = static_cast<const uint8_t*>(text.data);
        for (int32_t i = 0; i < text.size; ++i) {
            const char16_t c = in[i];
            std::memcpy(out + 2 * i, &c, 2);
        }
    } else {
        // Narrowed while checked; the bytes past the used end count for nothing
        // should the text turn out not to fit Latin-1.
        const auto* in = static_cast<const char16_t*>(text.data);
        char16_t bits = 0;
        for (int32_t i = 0; i < text.size; ++i) {
            bits |= in[i];
            out[i] = uint8_t(in[i]);
        }
        if (bits >= 0x100)
            return false;
    }
    // Rows skipped since the last text get the current end as theirs, which makes them empty.
    std::fill(block.ends.begin() + block.filled, block.ends.begin() + index, uint16_t(used));
    block.ends[size_t(index)] = uint16_t(used + bytes);
    block.filled = uint8_t(index + 1);
    return true;
}

// Handles what Append() turns down: replacing or clearing a text, growing the buffer and widening
// the block. The bytes after the row shift by delta, the difference between the new and old
// length.
void SpreadTextStore::Write(Block& block, int index, Chars text)
{
    if (index >= block.filled) {
        if (text.size == 0)
            return;
        const uint16_t used = block.Used();
        std::fill(block.ends.begin() + block.filled, block.ends.begin() + index + 1, used);
        block.filled = uint8_t(index + 1);
    }
    // Must come before the offsets are read, because widening doubles them. It also guarantees
    // that a wide text copied into a narrow block below loses nothing.
    if (!block.wide && text.wide && !FitsLatin1(static_cast<const char16_t*>(text.data), text.size))
        MakeWide(block);
    const int start = block.Start(index);
    const int end = block.ends[size_t(index)];
    const int used = block.Used();
    const int bytes = block.wide ? text.size * 2 : text.size;
    const int delta = bytes - (end - start);
    const int newUsed = used + delta;
    // Every text here is at most LongTextBytes as UTF-16, so 64 of them fit in 16 bits.
    Q_ASSERT(newUsed <= 0xFFFF);

    if (newUsed > block.capacity) {
        // Filling a column row by row is the common case: a write after the last
        // text sizes the buffer for the whole block at the bytes per row so far;
        // otherwise half again as much room keeps later growth cheap.
        int capacity = newUsed + newUsed / 2 + 16;
        // With 64 rows a block and 80 bytes used after index 7, this asks for 80 * 64 / 8 + 16 =
        // 656 bytes, against 136 by the general rule. Squeeze() gives back what stays unused.
        if (end == used)
            capacity = std::max(capacity, newUsed * BlockRows / (index + 1) + 16);
        capacity = std::min(capacity, 0xFFFF);
        auto chars = std::make_unique<uint8_t[]>(size_t(capacity));
        // Only the bytes before and after the replaced text are carried over, leaving a gap of the
        // new length between them.
        if (start > 0)
            std::memcpy(chars.get(), block.chars.get(), size_t(start));
        if (used > end)
            std::memcpy(chars.get() + start + bytes, block.chars.get() + end, size_t(used - end));
        block.chars = std::move(chars);
        block.capacity = uint16_t(capacity);
    } else if (delta != 0 && used > end) {
        std::memmove(block.chars.get() + start + bytes, block.chars.get() + end, size_t(used - end));
    }
    uint8_t* out = block.chars.get() + start;
    if (text.size > 0) {
        if (block.wide == text.wide) {
            std::memcpy(out, text.data, size_t(bytes));
        } else if (block.wide) {
            const auto* in = static_cast<const uint8_t*>(text.data);
            for (int32_t i = 0; i < text.size; ++i) {
                const char16_t c = in[i];
                std::memcpy(out + 2 * i, &c, 2);
            }
        } else {
            const auto* in = static_cast<const char16_t*>(text.data);
            for (int32_t i = 0; i < text.size; ++i)
                out[i] = uint8_t(in[i]);
        }
    }
    // The row's own end and all later ones move by delta; earlier rows are not affected.
    if (delta != 0)
        for (int i = index; i < block.filled; ++i)
            block.ends[size_t(i)] = uint16_t(block.ends[size_t(i)] + delta);
    if (text.size == 0)
        TrimEmptyTail(block);
}

// Empties rows first to last of one block by closing the gap in the buffer. Rows past the last
// text are already empty, so the range is cut to filled.
void SpreadTextStore::ClearInBlock(Block& block, int first, int last)
{
    if (first >= block.filled)
        return;
    last = std::min(last, block.filled - 1);
    const int start = block.Start(first);
    const int end = block.ends[size_t(last)];
    const int removed = end - start;
    if (removed > 0 && block.Used() > end)
        std::memmove(block.chars.get() + start, block.chars.get() + end, size_t(block.Used() - end));
    // An empty row is one whose end equals its start, so all cleared rows get the start of the
    // range, and later rows move down by the bytes removed.
    std::fill(block.ends.begin() + first, block.ends.begin() + last + 1, uint16_t(start));
    for (int i = last + 1; i < block.filled; ++i)
        block.ends[size_t(i)] = uint16_t(block.ends[size_t(i)] - removed);
    TrimEmptyTail(block);
}

// Keeps the rule that the last row counted in filled has text. LastUsedRow() and the freeing of
// empty blocks depend on it.
void SpreadTextStore::TrimEmptyTail(Block& block)
{
    while (block.filled > 0 && block.IsEmpty(block.filled - 1))
        --block.filled;
}

void SpreadTextStore::SetRowCount(int32_t rows)
{
    rows = std::max(rows, 0);
    // Clearing comes first, while m_rowCount still has the old value that ClearRows() cuts to.
    // With 64 rows a block, going from 100 to 70 rows keeps both blocks, so resizing alone would
    // leave rows 70 to 99 to reappear on later growth.
    if (rows < m_rowCount)
        ClearRows(rows, m_rowCount - rows);
    m_blocks.resize(size_t((rows + BlockRows - 1) / BlockRows));
    m_rowCount = rows;
}

// The result points into the store and does not own its bytes, so it must be used before the next
// write. Its size counts characters, hence the halving for wide blocks.
SpreadTextStore::Chars SpreadTextStore::RowChars(int32_t row) const
{
    if (row < 0 || row >= m_rowCount)
        return {};
    if (!m_longTexts.isEmpty()) {
        const auto it = m_longTexts.constFind(row);
        if (it != m_longTexts.cend())
            return CharsOf(*it);
    }
    const Block* block = m_blocks[size_t(row / BlockRows)].get();
    const int index = row % BlockRows;
    if (!block || block->IsEmpty(index))
        return {};
    const int start = block->Start(index);
    const int bytes = block->ends[size_t(index)] - start;
    return {block->chars.get() + start, block->wide ? bytes / 2 : bytes, block->wide};
}

QString SpreadTextStore::Text(int32_t row) const
{
    const Chars text = RowChars(row);
    if (text.size == 0)
        return {};
    if (!text.wide)
        return QString::fromLatin1(static_cast<const char*>(text.data), text.size);
    return QString(static_cast<const QChar*>(text.data), text.size);
}

bool SpreadTextStore::IsEmpty(int32_t row) const
{
    if (row < 0 || row >= m_rowCount)
        return true;
    if (!m_longTexts.isEmpty() && m_longTexts.contains(row))
        return false;
    const Block* block = m_blocks[size_t(row / BlockRows)].get();
    return !block || block->IsEmpty(row % BlockRows);
}

void SpreadTextStore::SetText(int32_t row, const QString& text)
{
    SetChars(row, CharsOf(text));
}

void SpreadTextStore::SetChars(int32_t row, Chars text)
{
    if (row < 0 || row >= m_rowCount)
        return;
    // The row may have held a long text until now; left in place, it would hide the new one, since
    // RowChars() looks there first.
    if (!m_longTexts.isEmpty())
        m_longTexts.remove(row);
    // Measured as UTF-16 even for Latin-1 text, because another row may widen the block later. The
    // text then becomes empty, so that the code below also clears any short text the row had.
    if (text.size * 2 > LongTextBytes) {
        KeepLongText(row, text);
        text = {};
    }
    const int32_t b = row / BlockRows;
    std::unique_ptr<Block>& block = m_blocks[size_t(b)];
    if (!block) {
        if (text.size == 0)
            return;
        block = std::make_unique<Block>();
    }
    // Remembers the span of blocks written, which is all that Squeeze() looks at.
    m_writtenFirst = std::min(m_writtenFirst, b);
    m_writtenLast = std::max(m_writtenLast, b);
    if (Append(*block, row % BlockRows, text))
        return;
    Write(*block, row % BlockRows, text);
    // Clearing the last text of a block frees it, so a null block stands for rows without short
    // texts.
    if (block->filled == 0)
        block.reset();
}

void SpreadTextStore::KeepLongText(int32_t row, Chars text)
{
    m_longTexts.insert(row, text.wide ? QString(static_cast<const QChar*>(text.data), text.size)
                                      : QString::fromLatin1(static_cast<const char*>(text.data), text.size));
}

void SpreadTextStore::Clear()
{
    for (auto& block : m_blocks)
        block.reset();
    m_longTexts.clear();
}

void SpreadTextStore::RemoveLongTexts(int32_t from, int32_t count)
{
    for (auto it = m_longTexts.begin(); it != m_longTexts.end();)
        it = it.key() >= from && it.key() - from < count ? m_longTexts.erase(it) : std::next(it);
}

void SpreadTextStore::ClearRows(int32_t from, int32_t count)
{
    // The end is worked out before from is raised to 0, so rows -2 to 2 clear just 0 to 2.
    const int32_t end = std::min(m_rowCount, from + std::max(count, 0));
    from = std::max(from, 0);
    if (from >= end)
        return;
    RemoveLongTexts(from, end - from);
    for (int32_t b = from / BlockRows; b <= (end - 1) / BlockRows; ++b) {
        std::unique_ptr<Block>& block = m_blocks[size_t(b)];
        if (!block)
            continue;
        const int first = int(std::max(from, b * BlockRows) - b * BlockRows);
        const int last = int(std::min(end - 1, b * BlockRows + BlockRows - 1) - b * BlockRows);
        // A block covered whole is freed below without touching its bytes. Clearing rows 60 to 139
        // with 64 rows a block edits blocks 0 and 2 and drops block 1.
        if (first > 0 || last < BlockRows - 1)
            ClearInBlock(*block, first, last);
        if ((first == 0 && last == BlockRows - 1) || block->filled == 0)
            block.reset();
    }
}

void SpreadTextStore::MoveRows(int32_t from, int32_t count, int32_t to)
{
    MoveRows(*this, from, count, *this, to);
}

// Moves texts within a store or between two, replacing what the target rows held and emptying the
// source rows. Empty source rows empty their target too.
void SpreadTextStore::MoveRows(SpreadTextStore& source, int32_t from, int32_t count, SpreadTextStore& target, int32_t to)
{
    from = std::max(from, 0);
    to = std::max(to, 0);
    count = std::min(count, source.m_rowCount - from);
    if (count <= 0 || (&source == &target && from == to))
        return;
    // Rows that would land past the target's end are not copied, yet the source is still cleared
    // of them.
    const int32_t kept = std::max(std::min(count, target.m_rowCount - to), 0);
    const int32_t end = to + kept;
    // Every target block that the range covers whole is built anew from the
    // source's bytes, a few copies a block; the rows at either end of the range
    // and the long texts are carried one by one. Nothing is written before all is
    // read, so the ranges may overlap within one store.
    const int32_t firstWhole = (to + BlockRows - 1) / BlockRows;
    // Moving 200 rows from 0 to 10 with 64 rows a block covers rows 10 to 209: blocks 1 and 2 are
    // rebuilt, and rows 10 to 63 and 192 to 209 are carried. A range inside one block has no whole
    // block, so the maximum keeps the count at zero.
    const int32_t endWhole = std::max(end / BlockRows, firstWhole);
    std::vector<std::unique_ptr<Block>> built;
    built.reserve(size_t(endWhole - firstWhole));
    for (int32_t b = firstWhole; b < endWhole; ++b)
        built.push_back(source.CopyOut(b * BlockRows - to + from));
    std::vector<std::pair<int32_t, QString>> carried;
    const auto carry = [&](int32_t row) {
        if (!source.IsEmpty(row - to + from))
            carried.emplace_back(row, source.Text(row - to + from));
    };
    for (int32_t row = to; row < std::min(end, firstWhole * BlockRows); ++row)
        carry(row);
    for (int32_t row = std::max(endWhole * BlockRows, firstWhole * BlockRows); row < end; ++row)
        carry(row);
    // CopyOut() sees only blocks, so long texts bound for the rebuilt ones are collected here; the
    // edge rows already got theirs through Text().
    for (auto it = source.m_longTexts.cbegin(); it != source.m_longTexts.cend(); ++it) {
        const int32_t row = it.key() - from + to;
        if (it.key() >= from && row < endWhole * BlockRows && row >= firstWhole * BlockRows)
            carried.emplace_back(row, *it);
    }
    // Both ranges are cleared before anything is placed; clearing the source later would wipe
    // moved rows where the ranges overlap.
    source.ClearRows(from, count);
    target.ClearRows(to, kept);
    for (size_t i = 0; i < built.size(); ++i)
        if (built[i])
            target.m_blocks[size_t(firstWhole) + i] = std::move(built[i]);
    for (const auto& [row, text] : carried)
        target.SetText(row, text);
}

// Builds one block from the rows starting at first, which may straddle two source blocks: with 64
// rows a block, row 54 takes 10 rows from block 0 and 54 from block 1. Returns null if none has a
// short text.
std::unique_ptr<SpreadTextStore::Block> SpreadTextStore::CopyOut(int32_t first) const
{
    const auto blockAt = [this](int32_t b) { return size_t(b) < m_blocks.size() ? m_blocks[size_t(b)].get() : nullptr; };
    const int32_t b = first / BlockRows;
    const int skip = int(first % BlockRows);
    auto block = std::make_unique<Block>();
    if (const Block* head = blockAt(b))
        AppendRows(*block, 0, *head, skip, BlockRows - skip);
    if (const Block* tail = skip > 0 ? blockAt(b + 1) : nullptr)
        AppendRows(*block, BlockRows - skip, *tail, 0, skip);
    return block->filled == 0 ? nullptr : std::move(block);
}

// Adds rows behind the target's last text, so index must not be below target.filled. The buffer
// grows to the exact size needed, with no room for later writes.
void SpreadTextStore::AppendRows(Block& target, int index, const Block& source, int first, int count)
{
    const int last = std::min(first + count, int(source.filled)) - 1;
    if (last < first)
        return;
    if (source.wide && !target.wide)
        MakeWide(target);
    const int sourceStart = source.Start(first);
    // A narrow source going into a wide target doubles every byte count and offset. The reverse
    // cannot occur, as the target was widened above.
    const int scale = target.wide && !source.wide ? 2 : 1;
    const int bytes = (source.ends[size_t(last)] - sourceStart) * scale;
    const int used = target.Used();
    Q_ASSERT(used + bytes <= 0xFFFF);
    if (used + bytes > target.capacity) {
        auto chars = std::make_unique<uint8_t[]>(size_t(used + bytes));
        if (used > 0)
            std::memcpy(chars.get(), target.chars.get(), size_t(used));
        target.chars = std::move(chars);
        target.capacity = uint16_t(used + bytes);
    }
    uint8_t* out = target.chars.get() + used;
    const uint8_t* in = source.chars.get() + sourceStart;
    if (scale == 1) {
        if (bytes > 0)
            std::memcpy(out, in, size_t(bytes));
    } else {
        for (int i = 0; i < bytes / 2; ++i) {
            const char16_t c = in[i];
            std::memcpy(out + 2 * i, &c, 2);
        }
    }
    std::fill(target.ends.begin() + target.filled, target.ends.begin() + index, uint16_t(used));
    for (int i = first; i <= last; ++i)
        target.ends[size_t(index + i - first)] = uint16_t(used + (source.ends[size_t(i)] - sourceStart) * scale);
    target.filled = uint8_t(index + last - first + 1);
    // The copied range may end in empty rows even though the source block does not.
    TrimEmptyTail(target);
}

// Gives back the spare room that Write() reserved, for use after a bulk fill. Blocks may have been
// removed since they were written, so the range is cut to those left.
void SpreadTextStore::Squeeze()
{
    const int32_t last = std::min(m_writtenLast, int32_t(m_blocks.size()) - 1);
    for (int32_t b = m_writtenFirst; b <= last; ++b) {
        const std::unique_ptr<Block>& block = m_blocks[size_t(b)];
        // Room for ordinary growth is kept, so later edits do not reallocate at once: with 100
        // bytes used, a capacity up to 182 stays.
        if (!block || block->capacity <= block->Used() + block->Used() / 2 + 32)
            continue;
        const uint16_t used = block->Used();
        auto chars = std::make_unique<uint8_t[]>(used);
        std::memcpy(chars.get(), block->chars.get(), used);
        block->chars = std::move(chars);
        block->capacity = used;
    }
    m_writtenFirst = INT32_MAX;
    m_writtenLast = -1;
}

// Long texts are checked apart because their block rows are empty. The result counts from 0, with
// -1 for an empty column.
int32_t SpreadTextStore::LastUsedRow() const
{
    int32_t last = -1;
    for (auto it = m_longTexts.cbegin(); it != m_longTexts.cend(); ++it)
        last = std::max(last, it.key());
    for (size_t b = m_blocks.size(); b-- > 0;) {
        // A block keeps no empty rows after its last text.
        if (const Block* block = m_blocks[b].get())
            return std::max(last, int32_t(b) * BlockRows + block->filled - 1);
    }
    return last;
}

// An estimate for the heap only; the caller adds the size of the store object itself.
size_t SpreadTextStore::StorageBytes() const
{
    size_t bytes = m_blocks.capacity() * sizeof(std::unique_ptr<Block>);
    for (const auto& block : m_blocks) {
        if (!block)
            continue;
        bytes += sizeof(Block) + AllocationOverhead;
        if (block->chars)
            bytes += block->capacity + AllocationOverhead;
    }
    for (auto it = m_longTexts.cbegin(); it != m_longTexts.cend(); ++it)
        bytes += size_t(it->capacity()) * 2 + 2 * AllocationOverhead + sizeof(int32_t) + sizeof(QString);
    return bytes;
}
