#pragma once

#include "common/Values.h"
#include "document/annotations/AnnotationFigure.h"
#include "document/geometry/CHandle.h"
#include "drawing/Vector.h"

class CGraphInfo;

// A bar of a sheet (a works period, say): an upright rectangle from a start x
// to an end x over a height around a centre line, drawn as four outline lines
// with an optional hatch, one text centred above it and a second text centred
// below it. Its ends are paper positions or dates of the sheet's time axis.
// Five handles edit it: the four corners and the whole rectangle.
class CFigBar final : public AnnotationFigure {
public:
    static constexpr int16_t TypeCode = 155;
    // The layout keeps the height within ± this many millimetres.
    static constexpr double HeightLimit = 999.99;

    // Paper ends; MissingValue while the ends are given by dates.
    double StartX = 0.0;
    double EndX = 0.0;
    double centerY = 0.0;
    // The top edge lies at centerY + barheight / 2; a drag can make it negative,
    // the two edges then trading places.
    double barheight = 0.0;
    // 0 none, 1 horizontal, 2 vertical, 3 and 4 diagonal, 5 squares, 6 diamonds.
    int16_t hatch = 0;
    double mDateStart = 0.0;
    double mDateEnd = 0.0;
    // The ends follow mDateStart and mDateEnd.
    bool specifyDate = false;
    // Stored and copied; nothing reads it.
    int16_t TextPosIsUpDown = 0;
    // A dashed centre line while the bar is highlighted in its list editor;
    // neither stored nor copied.
    bool DisplayCenterY = false;

    CFigBar();

    CFigLine& LineTop() const { return LineAt(0); }
    void SetLineTop(std::unique_ptr<CFigLine> line) { SetLineAt(0, std::move(line)); }
    CFigLine& LineBottom() const { return LineAt(1); }
    void SetLineBottom(std::unique_ptr<CFigLine> line) { SetLineAt(1, std::move(line)); }
    CFigLine& LineLeft() const { return LineAt(2); }
    void SetLineLeft(std::unique_ptr<CFigLine> line) { SetLineAt(2, std::move(line)); }
    CFigLine& LineRight() const { return LineAt(3); }
    void SetLineRight(std::unique_ptr<CFigLine> line) { SetLineAt(3, std::move(line)); }

    // Kept for the list editor; the layout always centres the texts.
    int32_t TextAlign() const { return textAlign_; }
    void SetTextAlign(int32_t value) { textAlign_ = value; }

    // Places a new bar between the two clicked corners; a date-bound bar's
    // paper ends become MissingValue. The height is left as set.
    void SetPoint(const Vector& first, const Vector& second);
    // The pen codes of the four outline lines.
    void SetBarColorThickStyle(int16_t colour, int16_t thick, int16_t style);
    // Takes over the other bar's members and copies of its parts.
    void CopyFrom(const CFigBar& other);

    // Limits the height and places every part without drawing.
    void OptionalDraw(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate);

    // CFigure. The pen codes are those of the outline, passed on at each layout.
    int16_t FigType() const override { return TypeCode; }
    // The record exists from "6.90.013"; the second text and TextPosIsUpDown
    // from "7.00.001". A damaged record throws DataFileError and leaves the bar
    // as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    // A deep copy: parts and font of its own.
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Shifts the paper ends that are set and the centre line; dates stay.
    void Move(double dx, double dy) override;

    // IControlPoint: handles 1 to 4 on the corners (top left, top right, bottom
    // right, bottom left as the bar was clicked), 5 the whole rectangle.
    int16_t HandleCount() const override { return 5; }
    int32_t HandleType(int16_t /*index*/) const override { return HandleKindPoint; }
    std::unique_ptr<CHandle> Handle(int16_t index, const CGraphInfo& ginfo) override;
    // Corners move an end and an edge; 5 moves the whole bar. Dates never change.
    void MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType aMoveType,
                          const CGraphInfo& ginfo) override;
    int16_t ControlPointCount() const override { return 5; }
    // The stored corners and centre, without dates.
    Vector ControlPoint(int16_t index) const override;

private:
    // The upper and lower edge as clicked: centerY ± barheight / 2.
    double TopEdge() const { return centerY + barheight / 2.0; }
    double BottomEdge() const { return centerY - barheight / 2.0; }
    // The drawn ends: the dates' x on the time axis, or the paper ends.
    void DrawnEnds(const CGraphInfo& ginfo, double& xs, double& xe) const;
    // Places every part; answers the lower text box.
    std::unique_ptr<CFigText2> LayoutParts(const CGraphInfo& ginfo, double& xs, double& xe);

    int32_t textAlign_ = 0;
};
