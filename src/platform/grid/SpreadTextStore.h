#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The texts of one grid column, kept compact: rows are grouped in blocks of 64
// whose texts share one buffer (Latin-1 bytes while every text of the block allows
// it, UTF-16 otherwise) behind an array of 16-bit end offsets. A block of empty
// rows takes no buffer at all, so a grid of hundreds of thousands of mostly empty
// rows stays small. Rows count from 0 here.
class SpreadTextStore {
public:
    static constexpr int32_t BlockRows = 64;

    int32_t RowCount() const { return m_rowCount; }
    // Rows beyond the new count are dropped; new rows are empty.
    void SetRowCount(int32_t rows);

    QString Text(int32_t row) const;
    bool IsEmpty(int32_t row) const;
    void SetText(int32_t row, const QString& text);
    void Clear();
    // Empties rows [from, from + count).
    void ClearRows(int32_t from, int32_t count);
    // Moves rows [from, from + count) to `to` (overlap allowed); vacated rows end empty.
    void MoveRows(int32_t from, int32_t count, int32_t to);
    // Moves rows [from, from + count) of `source` to rows from `to` of `target`;
    // the vacated rows of `source` end empty. Rows past either end are left out.
    static void MoveRows(SpreadTextStore& source, int32_t from, int32_t count, SpreadTextStore& target, int32_t to);

    // Gives back the room that a row-by-row fill reserved and did not use; only
    // the blocks written since the last call are looked at.
    void Squeeze();

    // The index of the last row holding text, -1 when there is none.
    int32_t LastUsedRow() const;
    // Heap bytes held for the texts (buffers, block headers, long texts), with the
    // allocator's bookkeeping counted at 16 bytes an allocation.
    size_t StorageBytes() const;

private:
    // Texts longer than this many bytes are kept apart, so that the offsets of a
    // block (64 rows) always fit in 16 bits.
    static constexpr int LongTextBytes = 1000;

    // Characters of one text wherever they live: Latin-1 bytes or UTF-16 units.
    struct Chars {
        const void* data = nullptr;
        int32_t size = 0; // characters
        bool wide = false;
    };

    struct Block {
        // End offsets of rows [0, filled); the rows after them are empty, so
        // that a fill row by row only ever appends.
        std::array<uint16_t, BlockRows> ends;
        std::unique_ptr<uint8_t[]> chars;
        uint16_t capacity = 0;
        uint8_t filled = 0;
        bool wide = false;
        uint16_t Used() const { return filled == 0 ? 0 : ends[filled - 1]; }
        int Start(int index) const { return index == 0 ? 0 : ends[size_t(index - 1)]; }
        bool IsEmpty(int index) const { return index >= filled || ends[size_t(index)] == Start(index); }
    };

    // constData, not utf16: the latter copies a null or literal string to end it with a zero.
    static Chars CharsOf(const QString& text) { return {text.constData(), int32_t(text.size()), true}; }
    Chars RowChars(int32_t row) const;
    void SetChars(int32_t row, Chars text);
    static void Write(Block& block, int index, Chars text);
    // The common case of a fill row by row: a text after the block's last one,
    // with room left and no change of encoding. False when the case does not apply.
    static bool Append(Block& block, int index, Chars text);
    static void ClearInBlock(Block& block, int first, int last);
    // A new block of rows [first, first + BlockRows); null when they are all empty.
    std::unique_ptr<Block> CopyOut(int32_t first) const;
    // Rows [first, first + count) of `source` after the last text of `target`, from its row `index`.
    static void AppendRows(Block& target, int index, const Block& source, int first, int count);
    static void TrimEmptyTail(Block& block);
    static void MakeWide(Block& block);
    void RemoveLongTexts(int32_t from, int32_t count);
    void KeepLongText(int32_t row, Chars text);

    std::vector<std::unique_ptr<Block>> m_blocks;
    QHash<int32_t, QString> m_longTexts;
    int32_t m_rowCount = 0;
    // The blocks written since the last Squeeze, so that it need not walk a long column.
    int32_t m_writtenFirst = INT32_MAX;
    int32_t m_writtenLast = -1;
};
