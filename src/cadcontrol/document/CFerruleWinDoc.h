#pragma once

#include "cadcontrol/Brindle2.h"
#include "cadcontrol/objects/CLayerActivation.h"
#include "cadcontrol/objects/CLineType2.h"
#include "cadcontrol/objects/CObjManage.h"
#include "cadcontrol/objects/PaperRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Brindle {

// The drawing behind the CAD output control: shapes, layers, line types and
// paper, the header strings of the native file, the coordinate mode and the
// properties of the next shape. A caller sets the properties, calls one Create...
// method, feeds points with AddPoint and registers the shape with EntryShape.
class CFerruleWinDoc {
public:
    static constexpr const char* CurrentHeader = "TOLVA5 ver3.00 DATE 2004/04/26";

    CFerruleWinDoc();

    // ---- What the document holds (the file formats read and write these) ----
    CLayerActivation layers;
    CObjManage shapes;
    PaperRecord paper;
    CLTypeArray lineTypes = CLTypeArray::Defaults();
    CLTypeArray spareLineTypes;
    std::array<QString, 6> headerStrings{QString::fromLatin1(CurrentHeader)};
    CadPoint paperOriginPoint;
    CadPoint fieldOriginPoint;
    std::unique_ptr<CStroke> pending;

    double unit = 1000.0;
    bool realScale = false;
    CadPoint paperOrigin; // of the coordinate conversion
    CadPoint realOrigin;  // of the coordinate conversion
    int32_t nextLineType = 0;
    int32_t nextLayer = 0;
    int32_t nextScale = 1000;
    int32_t nextGroup = 0;

    std::vector<const CStroke*> querySelection;

    // Empties the drawing before a file is read: new empty shapes and layers and
    // the default line types; paper, headers, origins and modes stay. The query
    // selection is emptied too, since it points into the old shapes.
    void ResetForLoad();

    // ---- Coordinates ----
    void SetCoordSpacifyOnthePaper();
    void SetCoordSpacifyRealscale(int16_t bMeter, double paperOriX, double paperOriY, double fieldX, double fieldY);
    double ToPaperX(double x) const;
    double ToPaperY(double y) const;
    double ToPaperLength(double l) const;
    double ToRealX(double x) const;
    double ToRealY(double y) const;
    double ToRealLength(double l) const;

    // ---- Next-shape properties (the view reset of SetPropScale is the control's) ----
    void SetPropScale(int16_t scale) { nextScale = scale; }
    void SetPropLineType(int16_t lineType) { nextLineType = lineType; }
    void SetPropLayer(int16_t layer) { nextLayer = layer; }
    void SetPropGroup(int16_t group) { nextGroup = group; }

    // ---- Shape creation ----
    void CreateLine();
    void CreateCircle(double ox, double oy, double rad);
    void CreateArc(double ox, double oy, double rad, double angle1, double angle2);
    void CreateEllipseCs(double ox, double oy, double angleO, double lengthA, double lengthB);
    void CreateEllipseOp(double ox, double oy, double angleO, double angleS, double angleE, double lengthA,
                         double lengthB);
    void CreateSplineSc();
    void CreateSplineOp();
    void CreateCrossHatch(int16_t nPtnID, double width1, double width2, double angle);
    void CreatePatternHatch(const QString& pathName);
    void CreateText(const QString& text, double x, double y, double width, double hight, double blank, double angle,
                    int16_t position);
    void CreateArrow(const QString& text, double textWd, double textHt, double textBk);
    void CreateArrow2(const QString& text, double textWd, double textHt, double textBk, double dLength);
    void CreateArrow3(const QString& text, double textWd, double textHt, double textBk, double dLength,
                      int16_t nArrows, int16_t nYobi, double dYobi);
    void CreateSizeLine(const std::array<double, 8>& corners, int16_t unit, int16_t digit);
    void CreateSizeLine2(const std::array<double, 8>& corners, int16_t unit, int16_t digit, int16_t nKind,
                         double dSubExt, double dSubBlk, double dLength, double dSizeExt, double dFSize);
    void SetSizeLineExt(int16_t arrowPos, int16_t autoText, const QString& text, int16_t textPosAuto, double textPosX,
                        double textPosY);
    void AddPoint(double x, double y);
    void EntryShape();

    // ---- Line types, layers, paper ----
    void SetDefaultLineType();
    void InitLineType();
    int16_t AddLineType(const QString& name, int16_t nStyle, int16_t width, int32_t color1, int32_t color2);
    int16_t AddLineType2(const QString& name, int16_t nStyle, int16_t width, double width2, int32_t color1,
                         int32_t color2, int16_t segment, std::span<const double> segmentLengths);
    void SetSenSyakudo(double d1, double d2, double d3, double d4);
    void SetDXFColorKind(int16_t nKind);
    void SetLayerName(int16_t num, const QString& name, const QString& exportName);
    void SetDependLinetypeId(int16_t layer, int16_t lineType);
    void SetPaperInfo(int16_t nType, int16_t bAutoSize, double edgeSize, double xSize, double ySize);

    // ---- Queries (record fields in real coordinates) ----
    int32_t PreQueryShape(ShapeRecordData& record, int16_t nShapeType, const QString& layerName);
    int16_t QueryShape(int32_t index, ShapeRecordData& record);
    void EndQueryShape(ShapeRecordData& record);
    // The layer's export name, whole, and its shape count; an empty text and 0
    // for a layer the table lacks.
    QString GetLayerInfo(int16_t nLayerNum, int32_t& nItemCount) const;
    double GetFieldOrignX() const { return fieldOriginPoint.x; }
    double GetFieldOrignY() const { return fieldOriginPoint.y; }

private:
    // Destroys any pending shape and makes `shape` the pending one.
    template <typename Shape>
    Shape& StartPending();
    CadPoint ToPaper(double x, double y) const { return {ToPaperX(x), ToPaperY(y)}; }
    // The scale the conversions divide by: the next scale, or the initial 1000
    // when it is 0.
    double ConversionScale() const;
    void SetSizeLinePoints(CSizeLine& s, const std::array<double, 8>& corners, int16_t unit, int16_t digit) const;
    // Midpoint of P1 and P2 moved 1 mm off the line to its left.
    static CadPoint SizeLineTextOrigin(const CSizeLine& s);

    // Kept from CreateCrossHatch for EntryShape.
    double hatchWidth1_ = 0.0;
    double hatchWidth2_ = 0.0;
    double hatchAngle_ = 0.0;
};

} // namespace Brindle
