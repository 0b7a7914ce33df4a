#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

// Tells whether a text file is Shift-JIS (CP932), UTF-8 or plain ASCII by
// counting the well-formed multi-byte characters of each encoding.
namespace basEnCodeCheck {

enum Answer : int16_t {
    Other = -1,        // bytes beyond ASCII, but no multi-byte character of either
    Ascii = 0,         // only bytes 0x01 to 0x7F (or nothing)
    ShiftJis = 1,      // Shift-JIS pairs, no UTF-8 sequence
    Utf8 = 2,          // UTF-8 sequences, no Shift-JIS pair
    Undetermined = 9,  // both
    Unreadable = -2,   // the file could not be opened or read
};

// Reads the whole file in blocks of 4096 bytes. Works on the caller's thread
// without serving window events, so nothing can act on a half-read file.
int16_t DetectEncoding(const QString& path);

// The same recognisers over bytes in memory, for one block after another.
class Detector {
public:
    void Feed(QByteArrayView bytes);
    int16_t Result() const;

private:
    bool plain_ = true;
    bool sjisSecond_ = false;
    int32_t sjisPairs_ = 0;
    int utf8Expected_ = 0;
    int32_t utf8Sequences_ = 0;
};

} // namespace basEnCodeCheck
