#pragma once

#include "common/Values.h"
#include "document/annotations/AnnotationFigure.h"
#include "drawing/Vector.h"

#include <optional>

class CGraphInfo;

// A dimension line of a sheet: the distance between two measured points, shown
// as a line parallel to them at some offset with an arrowhead at each end, an
// extension line from each measured point past the line, a text above the line
// and a second text below it. The measured points' x can follow two dates of
// the sheet's time axis. Three handles edit it: one on each measured point and
// one along the line.
//
// The line is always parallel to the segment between the measured points, and
// its ends are the measured points shifted by one vector perpendicular to it;
// `distance` is that vector's length. Coordinates are paper millimetres, y up.
class CFigDimensionLine final : public AnnotationFigure {
public:
    static constexpr int16_t TypeCode = 153;

    // The kinds: the measured points anywhere, on one horizontal, on one vertical.
    enum Kind : int32_t { Parallel = 0, Horizontal = 1, Vertical = 2 };

    // The line itself.
    double StartX = MissingValue;
    double StartY = MissingValue;
    double EndX = MissingValue;
    double EndY = MissingValue;
    // The measured points.
    double TargetStartX = 0.0;
    double TargetStartY = 0.0;
    double TargetEndX = 0.0;
    double TargetEndY = 0.0;
    int32_t DimensionType = Parallel;
    // The thickness code every line part takes at each layout.
    int16_t LineThick = 0;
    double mDateStart = NoDate;
    double mDateEnd = NoDate;
    // The measured points' x follow mDateStart and mDateEnd.
    bool specifyDate = false;

    CFigDimensionLine();

    CFigLine& Line() const { return LineAt(0); }
    void SetLine(std::unique_ptr<CFigLine> line) { SetLineAt(0, std::move(line)); }
    CFigLine& StartArrowLine1() const { return LineAt(1); }
    void SetStartArrowLine1(std::unique_ptr<CFigLine> line) { SetLineAt(1, std::move(line)); }
    CFigLine& StartArrowLine2() const { return LineAt(2); }
    void SetStartArrowLine2(std::unique_ptr<CFigLine> line) { SetLineAt(2, std::move(line)); }
    CFigLine& EndArrowLine1() const { return LineAt(3); }
    void SetEndArrowLine1(std::unique_ptr<CFigLine> line) { SetLineAt(3, std::move(line)); }
    CFigLine& EndArrowLine2() const { return LineAt(4); }
    void SetEndArrowLine2(std::unique_ptr<CFigLine> line) { SetLineAt(4, std::move(line)); }
    CFigLine& StartAssistLine() const { return LineAt(5); }
    void SetStartAssistLine(std::unique_ptr<CFigLine> line) { SetLineAt(5, std::move(line)); }
    CFigLine& EndAssistLine() const { return LineAt(6); }
    void SetEndAssistLine(std::unique_ptr<CFigLine> line) { SetLineAt(6, std::move(line)); }

    // The offset of the line from the measured points; never negative.
    double distance() const;
    // Where the texts sit along the line: 0 start, 1 middle, 2 end. Neither
    // saved nor copied.
    int32_t TextAlign() const { return textAlign_; }
    void SetTextAlign(int32_t value) { textAlign_ = value; }
    // Every line part takes LineThick as its thickness.
    void SetLineThick();

    // The line of the measured points `point1` and `point2` whose offset goes
    // through `point3` (only its distance from the measured line counts); every
    // other field as in a new figure.
    static std::unique_ptr<CFigDimensionLine> CreateBy3Point2(const Vector& point1, const Vector& point2,
                                                              const Vector& point3);
    // The line of the add modes: that geometry with the texts, the font (whose
    // colour becomes the figure's), the kind, the thickness and, when `specify`,
    // the dates. The caller lays it out once before adding it to its sheet.
    static std::unique_ptr<CFigDimensionLine> CreateBy3Point(const CFontParam& aFont, const QString& aText,
                                                             const QString& aText2, int32_t aDimensionType,
                                                             const Vector& point1, const Vector& point2,
                                                             const Vector& point3, int16_t Thick, bool specify,
                                                             double DateS, double DateE);
    // A line for new measured points at distance `dist` on the same side of
    // them, turned the same way, as this figure's line.
    std::unique_ptr<CFigDimensionLine> CreateBy2PointAndDistance(const Vector& point1, const Vector& point2,
                                                                 double dist) const;
    // Takes over the other's box, pens, coordinates, parts and second text;
    // keeps its own kind, thickness, dates and text alignment.
    void CopyFrom(const CFigDimensionLine& other);

    // Binds the dates and places every part without drawing or measuring.
    void OptionalDraw(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate);

    // CFigure.
    int16_t FigType() const override { return TypeCode; }
    // The record exists for "1.12.000" and from "2.00.000"; the text box from
    // "4.01.000", LineThick from "6.90.003", the dates from "6.90.006" and the
    // second text from "7.00.001". A damaged record throws DataFileError and
    // leaves the figure as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    // A deep copy: parts and font of its own; TextAlign starts anew.
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Moves the line, not the measured points.
    void Move(double dx, double dy) override;

    // IControlPoint: handles 1 and 2 on the measured points, 3 along the line.
    int16_t HandleCount() const override { return 3; }
    int32_t HandleType(int16_t index) const override;
    std::unique_ptr<CHandle> Handle(int16_t index, const CGraphInfo& ginfo) override;
    // A plain drag moves a measured point along the kind's axis (a parallel
    // line's along the measured line); a Shift drag frees it. A point dropped on
    // the other one changes nothing.
    void MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType aMoveType,
                          const CGraphInfo& ginfo) override;
    int16_t ControlPointCount() const override { return 3; }
    // 1 and 2 the stored measured points, any other the line's start.
    Vector ControlPoint(int16_t index) const override;

private:
    // The points that place the figure, shared by CopyFrom and Copy.
    void CopyPoints(const CFigDimensionLine& other);
    // The start and end of the line and the measured points of one pass.
    struct Ends {
        Vector S;
        Vector E;
        Vector T1;
        Vector T2;
    };
    Ends BoundEnds(const CGraphInfo& ginfo) const;
    // Places every part for the ends; answers the second text box.
    std::unique_ptr<CFigText2> LayoutParts(const Ends& ends);
    // The foot of the perpendicular from `point` on the measured line; none when
    // the measured points coincide and there is no line.
    static std::optional<Vector> ProjectToTargetLine(const Vector& t1, const Vector& t2, const Vector& point);
    // The measured points and line of a handle drag; none when nothing moves.
    std::unique_ptr<CFigDimensionLine> MovedFigure(int16_t index, const Vector& point, bool plain) const;

    int32_t textAlign_ = 1;
};
