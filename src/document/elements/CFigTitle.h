#pragma once

#include "document/CFigure.h"
#include "document/elements/RowFrameSides.h"
#include "drawing/CFontParam.h"

// A row of the graph that carries one line of title text, aligned left, centred
// or right, optionally underlined, inside a frame whose sides can be switched
// off. The title is always written across, whatever its font's direction.
class CFigTitle final : public CFigure {
public:
    static constexpr int16_t TypeCode = 17;
    // DrawStyle values.
    static constexpr int16_t AlignLeft = 0;
    static constexpr int16_t AlignCentre = 1;
    static constexpr int16_t AlignRight = 2;
    // Space between a left or right aligned title and its side of the row, mm.
    static constexpr double SideMargin = 5.0;

    CFigTitle();

    QString Title;
    CFontParam TiFont;
    int16_t DrawStyle = AlignCentre;
    bool UnderLine = false;
    RowFrameSides Sides;

    int16_t FigType() const override { return TypeCode; }

    bool WriteWaku(int16_t index) const override { return Sides.IsDrawn(index); }
    void SetWriteWaku(int16_t index, bool value) override;

    // The base record, the side flags, the title, its font record, the alignment
    // and the underline flag; the same in every version and mode.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Opens the title dialog on this row; true when it was confirmed.
    bool ShowProperty() override;

    // Half the title's length: its characters in square cells of the font size.
    double HalfTitleLength() const;
    // The x of the title's centre for the alignment; 0 for an unknown alignment.
    double TitleCentreX() const;
};
