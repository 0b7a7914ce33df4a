#pragma once

#include "common/Values.h"
#include "document/annotations/AnnotationFigure.h"
#include "drawing/Vector.h"

class CGraphInfo;

// A leader of a sheet: a line from the pointed point P1 to the text point P2,
// a two-stroke arrow head at P1, an underline from P2 under the text, the text
// 1 mm above the underline and a second text 1 mm below it. P1's x can follow
// a date of the sheet's time axis. Coordinates are paper millimetres, y up.
//
// The lines take the text box's colour code and LineThick at every layout.
class CFigQuote final : public AnnotationFigure {
public:
    static constexpr int16_t TypeCode = 154;

    // The pointed point, where the arrow head is.
    double mP1X = 0.0;
    double mP1Y = 0.0;
    // The text point, where the leader line meets the underline.
    double mP2X = 0.0;
    double mP2Y = 0.0;
    int16_t LineThick = 0;
    // While specifyDate, each layout puts P1's x on this date.
    double mdate = NoDate;
    bool specifyDate = false;

    CFigQuote();

    CFigLine& Line1() const { return LineAt(0); }
    void SetLine1(std::unique_ptr<CFigLine> line) { SetLineAt(0, std::move(line)); }
    CFigLine& ArrowLine1() const { return LineAt(1); }
    void SetArrowLine1(std::unique_ptr<CFigLine> line) { SetLineAt(1, std::move(line)); }
    CFigLine& ArrowLine2() const { return LineAt(2); }
    void SetArrowLine2(std::unique_ptr<CFigLine> line) { SetLineAt(2, std::move(line)); }
    CFigLine& Line2() const { return LineAt(3); }
    void SetLine2(std::unique_ptr<CFigLine> line) { SetLineAt(3, std::move(line)); }

    // The box and the four lines take LineThick as their thickness.
    void SetLineThick();

    // The leader of the add mode from its two clicked points: the font's colour
    // becomes the figure's; a date-bound leader's P1 x waits for the first
    // layout (it holds MissingValue until then).
    static std::unique_ptr<CFigQuote> CreateBy2Point(const CFontParam& aFont, const QString& aText,
                                                     const QString& aText2, const Vector& point1,
                                                     const Vector& point2, int16_t Thick, bool specify,
                                                     double pDate);
    // Takes over the other's box, pens, points, parts and second text; keeps its
    // own thickness and date binding.
    void CopyFrom(const CFigQuote& other);

    // Binds the date and places every part without drawing or measuring.
    void OptionalDraw(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate);

    // CFigure.
    int16_t FigType() const override { return TypeCode; }
    // The record exists for "1.12.000" and from "2.00.000"; LineThick from
    // "6.90.003", the date from "6.90.006" and the second text from "7.00.001".
    // A damaged record throws DataFileError and leaves the leader as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    // A deep copy: parts and font of its own.
    std::unique_ptr<CFigure> Copy() const override;
    // Lays out, draws, then fits the underline to the texts just drawn.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Moves both points; a date-bound P1 goes back to its date at the next layout.
    void Move(double dx, double dy) override;

    // IControlPoint: handle 1 on P1, 2 on the text, 3 along the underline;
    // control point 1 is P1, 2 is P2.
    int16_t HandleCount() const override { return 3; }
    int32_t HandleType(int16_t index) const override;
    std::unique_ptr<CHandle> Handle(int16_t index, const CGraphInfo& ginfo) override;
    // A Shift drag snaps the leader to a horizontal or a vertical one.
    void MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType aMoveType,
                          const CGraphInfo& ginfo) override;
    int16_t ControlPointCount() const override { return 2; }
    // The stored points, P1's x even when bound to a date.
    Vector ControlPoint(int16_t index) const override;

private:
    // The points that place the figure, shared by CopyFrom and Copy.
    void CopyPoints(const CFigQuote& other);
    // Places every part; answers the second text box.
    std::unique_ptr<CFigText2> LayoutParts(const CGraphInfo& ginfo);
};
