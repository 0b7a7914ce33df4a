#pragma once

#include <QColor>
#include <QPen>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Brindle {

// A line type: name, style (0 solid, 1 dashed, 2 dotted, 3 dash-dot,
// 4 dash-dot-dot), width code 1 to 5, two colours (0x00BBGGRR; the second is the
// one SXF and STEP take and the one drawn in colour mode 1), the width in mm and
// dash lengths in mm (positive drawn, negative gaps).
class CLineType2 {
public:
    CLineType2() = default;
    // The short form: the width in mm and the dashes follow from width code and style.
    CLineType2(const QString& name, int32_t style, int32_t widthCode, int32_t color1, int32_t color2);
    // The long form, with the width in mm and the dash lengths given.
    CLineType2(const QString& name, int32_t style, int32_t widthCode, double widthMm, int32_t color1,
               int32_t color2, const std::vector<double>& dashes);

    // The dash lengths of a style at this line type's width.
    void SetDefaultSegment(int32_t style);
    void SetDXFColorKind(int32_t kind) { dxfColorKind = kind; }

    // The pen of the first (0) or second (1) colour, at `pixelsPerMm`.
    QPen Pen(int which, double pixelsPerMm) const;

    // The width in mm of a width code: 1 0.13, 2 0.25, 3 0.5, 4 0.7, 5 1.0.
    static double WidthOfCode(int32_t widthCode);
    // The width code of a width in mm: below 0.25 1, below 0.5 2, below 0.7 3,
    // below 1.0 4, otherwise 5.
    static int32_t CodeOfWidth(double widthMm);

    QString name;
    int32_t style = 0;
    int32_t widthCode = 1;
    int32_t color1 = 0;
    int32_t color2 = 0;
    double widthMm = 0.13;
    std::vector<double> dashes;
    std::array<double, 4> patternScales{};
    int32_t dxfColorKind = 0;
    int32_t colorClass = 0;
    int32_t sequentialId = 0;

    friend bool operator==(const CLineType2&, const CLineType2&) = default;
};

// The drawing's line-type table; shapes refer to entries by index.
class CLTypeArray {
public:
    void InitLType() { items_.clear(); }
    const CLineType2* GetLtype(int index) const
    {
        return index >= 0 && index < size() ? &items_[static_cast<size_t>(index)] : nullptr;
    }
    CLineType2* GetLtype(int index)
    {
        return index >= 0 && index < size() ? &items_[static_cast<size_t>(index)] : nullptr;
    }
    int Add(CLineType2 lineType)
    {
        items_.push_back(std::move(lineType));
        return size() - 1;
    }
    int size() const { return static_cast<int>(items_.size()); }
    void SetSequentialID()
    {
        for (int i = 0; i < size(); ++i)
            items_[static_cast<size_t>(i)].sequentialId = i;
    }
    std::vector<CLineType2>& Items() { return items_; }
    const std::vector<CLineType2>& Items() const { return items_; }

    // The nine line types of a new drawing.
    static CLTypeArray Defaults();

private:
    std::vector<CLineType2> items_;
};

// 0x00BBGGRR to QColor.
inline QColor ColorOfRef(int32_t ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

} // namespace Brindle
