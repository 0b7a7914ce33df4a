#include "platform/grid/SpreadTextStore.h"

#include <algorithm>
#include <cstring>

namespace {

bool FitsLatin1(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

constexpr size_t AllocationOverhead = 16;

} // namespace

QString SpreadTextStore::Read(const Block& block, int index)
{
    const int start = index == 0 ? 0 : block.ends[size_t(index - 1)];
    const int end = block.ends[size_t(index)];
    if (end == start)
        return {};
    const uint8_t* p = block.chars.get() + start;
    if (!block.wide)
        return QString::fromLatin1(reinterpret_cast<const char*>(p), end - start);
    QString text((end - start) / 2, Qt::Uninitialized);
    std::memcpy(text.data(), p, size_t(end - start));
    return text;
}

void SpreadTextStore::MakeWide(Block& block)
{
    const int used = block.Used();
    const int capacity = std::min(2 * used + 16, 0xFFFF);
    auto chars = std::make_unique<uint8_t[]>(size_t(capacity));
    for (int i = 0; i < used; ++i) {
        const char16_t c = block.chars[size_t(i)];
        std::memcpy(chars.get() + 2 * i, &c, 2);
    }
    block.chars = std::move(chars);
    block.capacity = uint16_t(capacity);
    for (uint16_t& end : block.ends)
        end = uint16_t(end * 2);
    block.wide = true;
}

void SpreadTextStore::Write(Block& block, int index, const QString& text)
{
    if (!block.wide && !FitsLatin1(text))
        MakeWide(block);
    const int start = index == 0 ? 0 : block.ends[size_t(index - 1)];
    const int end = block.ends[size_t(index)];
    const int used = block.Used();
    const int bytes = block.wide ? int(text.size()) * 2 : int(text.size());
    const int delta = bytes - (end - start);
    const int newUsed = used + delta;
    // Every text here is at most LongTextBytes as UTF-16, so 64 of them fit in 16 bits.
    Q_ASSERT(newUsed <= 0xFFFF);

    if (newUsed > block.capacity) {
        // Filling a column row by row is the common case: a write after the last
        // text sizes the buffer for the whole block at the bytes per row so far;
        // otherwise half again as much room keeps later growth cheap.
        int capacity = newUsed + newUsed / 2 + 16;
        if (end == used)
            capacity = std::max(capacity, newUsed * BlockRows / (index + 1) + 16);
        capacity = std::min(capacity, 0xFFFF);
        auto chars = std::make_unique<uint8_t[]>(size_t(capacity));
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
    if (block.wide) {
        if (bytes > 0)
            std::memcpy(out, text.constData(), size_t(bytes));
    } else {
        for (QChar c : text)
            *out++ = uint8_t(c.unicode());
    }
    if (delta != 0)
        for (int i = index; i < BlockRows; ++i)
            block.ends[size_t(i)] = uint16_t(block.ends[size_t(i)] + delta);
}

void SpreadTextStore::SetRowCount(int32_t rows)
{
    rows = std::max(rows, 0);
    if (rows < m_rowCount) {
        for (int32_t r = rows; r < std::min(m_rowCount, (rows / BlockRows + 1) * BlockRows); ++r)
            SetText(r, QString());
        for (auto it = m_longTexts.begin(); it != m_longTexts.end();)
            it = it.key() >= rows ? m_longTexts.erase(it) : std::next(it);
    }
    m_blocks.resize(size_t((rows + BlockRows - 1) / BlockRows));
    m_rowCount = rows;
}

QString SpreadTextStore::Text(int32_t row) const
{
    if (row < 0 || row >= m_rowCount)
        return {};
    if (!m_longTexts.isEmpty()) {
        const auto it = m_longTexts.constFind(row);
        if (it != m_longTexts.cend())
            return *it;
    }
    const Block* block = m_blocks[size_t(row / BlockRows)].get();
    return block ? Read(*block, row % BlockRows) : QString();
}

bool SpreadTextStore::IsEmpty(int32_t row) const
{
    if (row < 0 || row >= m_rowCount)
        return true;
    if (m_longTexts.contains(row))
        return false;
    const Block* block = m_blocks[size_t(row / BlockRows)].get();
    if (!block)
        return true;
    const int index = row % BlockRows;
    return block->ends[size_t(index)] == (index == 0 ? 0 : block->ends[size_t(index - 1)]);
}

void SpreadTextStore::SetText(int32_t row, const QString& text)
{
    if (row < 0 || row >= m_rowCount)
        return;
    if (!m_longTexts.isEmpty())
        m_longTexts.remove(row);
    static const QString empty;
    const bool isLong = text.size() * 2 > LongTextBytes;
    if (isLong)
        m_longTexts.insert(row, text);
    const QString& inBlock = isLong ? empty : text;
    std::unique_ptr<Block>& block = m_blocks[size_t(row / BlockRows)];
    if (!block) {
        if (inBlock.isEmpty())
            return;
        block = std::make_unique<Block>();
    }
    Write(*block, row % BlockRows, inBlock);
    if (block->Used() == 0)
        block.reset();
}

void SpreadTextStore::Clear()
{
    for (auto& block : m_blocks)
        block.reset();
    m_longTexts.clear();
}

void SpreadTextStore::MoveRows(int32_t from, int32_t count, int32_t to)
{
    from = std::max(from, 0);
    to = std::max(to, 0);
    count = std::min({count, m_rowCount - from, m_rowCount - to});
    if (count <= 0 || from == to)
        return;
    std::vector<QString> moved;
    moved.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        moved.push_back(Text(from + i));
        SetText(from + i, QString());
    }
    for (int32_t i = 0; i < count; ++i)
        SetText(to + i, moved[size_t(i)]);
}

void SpreadTextStore::Squeeze()
{
    for (auto& block : m_blocks) {
        if (!block || block->capacity <= block->Used() + block->Used() / 2 + 32)
            continue;
        const uint16_t used = block->Used();
        auto chars = std::make_unique<uint8_t[]>(used);
        std::memcpy(chars.get(), block->chars.get(), used);
        block->chars = std::move(chars);
        block->capacity = used;
    }
}

int32_t SpreadTextStore::LastUsedRow() const
{
    int32_t last = -1;
    for (auto it = m_longTexts.cbegin(); it != m_longTexts.cend(); ++it)
        last = std::max(last, it.key());
    for (size_t b = m_blocks.size(); b-- > 0;) {
        const Block* block = m_blocks[b].get();
        if (!block)
            continue;
        for (int i = BlockRows; i-- > 0;) {
            if (block->ends[size_t(i)] != (i == 0 ? 0 : block->ends[size_t(i - 1)]))
                return std::max(last, int32_t(b) * BlockRows + i);
        }
    }
    return last;
}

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
