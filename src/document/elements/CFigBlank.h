#pragma once

#include "document/CFigure.h"
#include "document/elements/RowFrameSides.h"

// An empty row of the graph with an optional frame. The sheet's figure list
// stacks it with the other rows, and writes one in place of a figure that an
// older file format cannot hold.
class CFigBlank final : public CFigure {
public:
    static constexpr int16_t TypeCode = 18;
    // Below this height the row draws nothing, not even its frame.
    static constexpr double MinDrawnHeight = 0.1;

    CFigBlank();

    int16_t FigType() const override { return TypeCode; }

    bool WriteWaku(int16_t index) const override { return Sides.IsDrawn(index); }
    void SetWriteWaku(int16_t index, bool value) override;

    // The base record and the four side flags, 48 bytes in every version and mode.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    // Takes the graph's whole width, then draws the frame sides.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // A blank row has no settings.
    bool ShowProperty() override { return false; }

    RowFrameSides Sides;
};
