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
    // Moves rows [from, from + count) to `to` (overlap allowed); vacated rows end empty.
    void MoveRows(int32_t from, int32_t count, int32_t to);

    // Gives back the room that a row-by-row fill reserved and did not use.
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

    struct Block {
        std::array<uint16_t, BlockRows> ends{};
        std::unique_ptr<uint8_t[]> chars;
        uint16_t capacity = 0;
        bool wide = false;
        uint16_t Used() const { return ends[BlockRows - 1]; }
    };

    static QString Read(const Block& block, int index);
    static void Write(Block& block, int index, const QString& text);
    static void MakeWide(Block& block);

    std::vector<std::unique_ptr<Block>> m_blocks;
    QHash<int32_t, QString> m_longTexts;
    int32_t m_rowCount = 0;
};
