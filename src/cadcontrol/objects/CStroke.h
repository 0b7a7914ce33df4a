#pragma once

#include "cadcontrol/objects/CadGeometry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Brindle {

// Kind codes of the shapes (GetStrokeType).
enum StrokeType : int {
    StrokeLine = 1,     // polyline
    StrokeArc = 2,      // circle or arc
    StrokeEllipse = 3,  // ellipse or elliptic arc
    StrokeSpline = 4,   // open or closed spline
    StrokeText = 5,     // text
    StrokePullout = 6,  // arrow (pull-out line)
    StrokeSizeLine = 7, // dimension line
    StrokeHatch = 8,    // hatch
};

// Property indexes of GetProperty and SetProperty.
enum StrokeProperty : int { PropLineType = 0, PropLayer = 1, PropScale = 2 };

// A shape of the drawing: the base of every kind. Geometry is in paper
// millimetres; angles in radians unless a kind says otherwise.
class CStroke {
public:
    CStroke(int32_t lineType, int32_t layer, int32_t scale, int32_t group)
        : group(group), props_{lineType, layer, scale}
    {
    }
    virtual ~CStroke() = default;

    virtual int GetStrokeType() const = 0;
    virtual std::unique_ptr<CStroke> Clone() const = 0;
    // Moves the shape by (dx, dy).
    virtual void Offset(double dx, double dy) = 0;
    // Grows the box over everything the shape covers.
    virtual void ExtendBox(CadBox& box) const = 0;
    // A closed outline (a polygon, a circle, a closed ellipse or spline).
    virtual bool IsPolygon() const { return false; }

    int32_t GetProperty(int index) const
    {
        return index >= 0 && index < 3 ? props_[static_cast<size_t>(index)] : 0;
    }
    void SetProperty(int index, int32_t value)
    {
        if (index >= 0 && index < 3)
            props_[static_cast<size_t>(index)] = value;
    }

    int32_t group = 0;
    int32_t addMark = 0;
    int32_t deleteMark = 0;
    // Fill colour (0x00BBGGRR) of a closed shape; -1 unfilled.
    int32_t fillColor = -1;
    // Colour number that the SXF and STEP writer gave the fill colour.
    int32_t fillColorNumber = 0;

protected:
    CStroke(const CStroke&) = default;

private:
    std::array<int32_t, 3> props_;
};

// A polyline (kind 1); closed when it is a polygon.
class CLine : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokeLine; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CLine>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;
    bool IsPolygon() const override { return closed; }

    void AddPt(const CadPoint& p) { points.push_back(p); }
    int GetSize() const { return static_cast<int>(points.size()); }
    const CadPoint& GetPt(int i) const { return points[static_cast<size_t>(i)]; }

    std::vector<CadPoint> points;
    bool closed = false;
};

// A circle (arc flag 0, angles 0 to 2π) or an arc (arc flag 1) (kind 2).
class CArc : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokeArc; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CArc>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;
    bool IsPolygon() const override { return arcFlag == 0; }

    CadPoint centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    int16_t arcFlag = 0;
};

// An ellipse (open flag 0) or an elliptic arc (open flag 1) (kind 3). angleO
// turns the major axis; start and end angles are parameters on the ellipse.
class CEllipse : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokeEllipse; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CEllipse>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;
    bool IsPolygon() const override { return openFlag == 0; }

    int16_t openFlag = 0;
    CadPoint centre;
    double angleO = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    double radiusA = 0.0;
    double radiusB = 0.0;
};

// A spline through its points (kind 4): open, or closed in CClosedSpline.
class CSpline : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokeSpline; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSpline>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;
    bool IsPolygon() const override { return IsClosed(); }
    virtual bool IsClosed() const { return false; }

    void AddPt(const CadPoint& p) { points.push_back(p); }

    std::vector<CadPoint> points;
};

class CClosedSpline : public CSpline {
public:
    using CSpline::CSpline;
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CClosedSpline>(*this); }
    bool IsClosed() const override { return true; }
};

// A text (kind 5). Sizes are paper millimetres and never scaled; the position
// code places the text on its origin (22 centred; otherwise horizontal 0 left,
// 6 centre, 2 right plus vertical 0 top, 24 baseline, 8 bottom).
class CText : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokeText; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CText>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;

    void SetOrg(const CadPoint& p) { org = p; }
    void SetAngle(double a) { angle = a; }

    QString text;
    CadPoint org;
    double width = 0.0;
    double height = 0.0;
    double blank = 0.0;
    double angle = 0.0;
    int16_t position = 0;
    QString fontName = QStringLiteral("ＭＳ 明朝");
    int32_t charset = 128; // Shift_JIS
};

// An arrow (kind 6): a leader line with an arrow mark at its first point and
// its text at the end.
class CPulloutLine : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokePullout; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CPulloutLine>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;

    void SetPulloutStr(const QStringList& s) { strings = s; }
    void SetPulloutTextPosAngle(double a) { textPosAngle = a; }

    std::vector<CadPoint> leader;
    QStringList strings;
    double textWidth = 0.0;
    double textHeight = 0.0;
    double textBlank = 0.0;
    double markLength = 0.0;
    double textPosAngle = 0.0;
    int16_t arrowCount = 1;
};

// A pull-out arrow with several arrow marks (kind 6).
class CPulloutIron : public CPulloutLine {
public:
    using CPulloutLine::CPulloutLine;
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CPulloutIron>(*this); }
};

// A dimension line (kind 7) measuring P1 to P2, with extension lines from P3 and
// P4, two arrow marks and its measured text.
class CSizeLine : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokeSizeLine; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSizeLine>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;

    // Recomputes the measured value from the points, scale, unit and digits.
    void MarkRefresh();
    // The measured value as text.
    QString GetScaleStr() const { return measured; }

    struct Mark {
        int16_t visible = 1;
        double length = 2.5;
    };

    std::array<CadPoint, 4> p{};
    int16_t unit = 0;
    int16_t digit = 0;
    double subExt = 2.0;
    double subBlk = 2.0;
    double sizeExt = 0.0;
    int16_t textMode = 2;
    int16_t arrowPos = 0;
    int16_t placement = 0;
    std::array<Mark, 2> marks{};
    CText text{0, 0, 0, 0};
    QString measured;
};

// The direction from a to b in radians.
double GetSizeLineAngle(const CadPoint& a, const CadPoint& b);

// A hatch (kind 8) of an outline: a line pattern named "_NORMAL_CROSS",
// "_DOUBLE_CROSS", "_RECT_CROSS" or "_DIAMOND_CROSS" with its angle (degrees)
// and two spacings, or the path of a ".hat" pattern file.
class CHatch : public CStroke {
public:
    using CStroke::CStroke;
    int GetStrokeType() const override { return StrokeHatch; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CHatch>(*this); }
    void Offset(double dx, double dy) override;
    void ExtendBox(CadBox& box) const override;
    bool IsPolygon() const override { return true; }

    void Create(const QString& patternName, double v1, double v2, double v3)
    {
        pattern = patternName;
        values = {v1, v2, v3};
    }

    std::vector<CadPoint> outline;
    QString pattern;
    std::array<double, 3> values{};
};

} // namespace Brindle
