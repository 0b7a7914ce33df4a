#pragma once

#include <QString>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The text style that every figure element with text carries. Each figure owns
// its own, copies it with the figure and writes it into its figure record.
class CFontParam {
public:
    QString name = QStringLiteral("ＭＳ Ｐ明朝"); // face name
    double Size = 3.0;                          // character height, paper mm
    int16_t Color = 0;                          // palette colour code
    int16_t Direction = 1;                      // 1 horizontal, 0 vertical

    // The record: counted name, Size, Color, Direction; the same in every file
    // version and in template mode. A bad record throws DataFileError and leaves
    // the members as they were.
    void FileLoad(BinaryReader& reader, int16_t mode);
    void FileSave(BinaryWriter& writer, int16_t mode) const;

    CFontParam Copy() const { return *this; }

    bool operator==(const CFontParam&) const = default;
};
