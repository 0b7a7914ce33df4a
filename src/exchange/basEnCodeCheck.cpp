/*
 * Guesses a file's text encoding by running two small state machines, Shift-JIS and UTF-8, over
 * the same bytes. DetectEncoding feeds the file block by block, and Result compares how many
 * complete multibyte characters each machine counted.
 */
#include "exchange/basEnCodeCheck.h"

#include <QFile>

namespace basEnCodeCheck {

// The state lives in the members, so a character split between two 4096-byte blocks is still
// counted.
void Detector::Feed(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        // Shift-JIS: single bytes, lead bytes and the pairs they begin.
        if (sjisSecond_) {
            // The second byte is used up even when it is out of range, and then no pair is
            // counted.
            if ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC))
                ++sjisPairs_;
            sjisSecond_ = false;
        } else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
            plain_ = false;
            sjisSecond_ = true;
        } else if (!((b >= 0x01 && b <= 0x7F) || (b >= 0xA1 && b <= 0xDF))) {
            plain_ = false;
        }
        // UTF-8: a lead byte, then its continuation bytes.
        if (utf8Expected_ > 0) {
            if (b >= 0x80 && b <= 0xBF) {
                if (--utf8Expected_ == 0)
                    ++utf8Sequences_;
            } else {
                utf8Expected_ = 0; // the byte that broke the sequence starts nothing
            }
        } else if (!(b >= 0x01 && b <= 0x7F)) {
            plain_ = false;
            if (b >= 0xC2 && b <= 0xDF)
                utf8Expected_ = 1;
            else if (b >= 0xE0 && b <= 0xEF)
                utf8Expected_ = 2;
            else if (b >= 0xF0 && b <= 0xF4)
                utf8Expected_ = 3;
        }
    }
}

int16_t Detector::Result() const
{
    if (sjisPairs_ == 0 && utf8Sequences_ == 0)
        return plain_ ? Ascii : Other;
    if (sjisPairs_ == 0)
        return Utf8;
    // The bytes 82 A0 end here: one Shift-JIS pair and no UTF-8 sequence.
    if (utf8Sequences_ == 0)
        return ShiftJis;
    // Both machines found characters. E3 81 82, for example, is one UTF-8 sequence, but E3 81 also
    // counts as a pair.
    return Undetermined;
}

int16_t DetectEncoding(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unreadable;
    Detector detector;
    char block[4096];
    while (true) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return Unreadable;
        if (n == 0)
            break;
        detector.Feed(QByteArrayView(block, n));
    }
    return detector.Result();
}

} // namespace basEnCodeCheck
