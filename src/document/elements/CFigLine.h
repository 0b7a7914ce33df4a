#pragma once

#include "common/Values.h"
#include "document/CFigure.h"

// A straight segment between two points in graph millimetres (y up), with the
// colour, thickness and line pattern of its box. Leaders, dimension lines and
// bars are built of them; one can also stand in a figure list by itself.
//
// The box getters describe the segment; the box setters change only the stored
// box, which is copied and saved but takes no part in the geometry.
class CFigLine final : public CFigure {
public:
    static constexpr int16_t TypeCode = 150;

    CFigLine();

    // Unset ends lie at MissingValue; such a line is never drawn.
    double StartX = MissingValue;
    double StartY = MissingValue;
    double EndX = MissingValue;
    double EndY = MissingValue;

    int16_t FigType() const override { return TypeCode; }

    double Bottom() const override;
    double Left() const override;
    double Width() const override;
    double Height() const override;
    double Top() const override;
    double Right() const override;

    // Whether a file of this format version holds the line's record; in every
    // other version only its type code is written.
    static bool HoldsRecord(const QString& version);

    // The base record and the four coordinates (72 bytes) where the version
    // holds them; nothing otherwise, the line then keeping its defaults.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    // Nothing for a line of no length or of a negative colour code.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Moves both ends; the stored box stays where it was.
    void Move(double dx, double dy) override;
    bool ShowProperty() override { return false; }

    // The stored box, as set and saved.
    double BoxBottom() const { return CFigure::Bottom(); }
    double BoxLeft() const { return CFigure::Left(); }
    double BoxWidth() const { return CFigure::Width(); }
    double BoxHeight() const { return CFigure::Height(); }
};
