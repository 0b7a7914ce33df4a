#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;

// One depth option of a pipe strain gauge: a depth (m), the palette colour of
// its report row and a comment for the remarks column. A depth of
// MissingValue matches no row.
class CDistDepthOptionItem {
public:
    double Depth() const { return depth_; }
    void SetDepth(double depth) { depth_ = depth; }
    int16_t ColorIndex() const { return colorIndex_; }
    void SetColorIndex(int16_t colorIndex) { colorIndex_ = colorIndex; }
    const QString& Comment() const { return comment_; }
    void SetComment(const QString& comment) { comment_ = comment; }

    // The depth (8 bytes), the colour (2 bytes) and the comment as a counted
    // string. The version is not looked at: the block never changed.
    void Save(BinaryWriter& file, const QString& version) const;
    // Throws DataFileError on a file that ends inside the block.
    void Load(BinaryReader& file, const QString& version);

    void CopyTo(CDistDepthOptionItem& target) const;
    std::unique_ptr<CDistDepthOptionItem> GetClone() const;

private:
    double depth_ = 0;
    int16_t colorIndex_ = 0;
    QString comment_;
};
