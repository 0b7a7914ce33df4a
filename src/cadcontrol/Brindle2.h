#pragma once

// Brindle2: the CAD output control. A host creates it by its ProgID, class
// identifier or class name, builds a drawing on a paper through the members of
// its dispatch interface and has it written as a native ".tlv" drawing, DXF,
// SXF ".sfc" or STEP ".p21"; it reads those files back.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#if defined(BRINDLE2_BUILDING)
#define BRINDLE2_EXPORT __attribute__((visibility("default")))
#else
#define BRINDLE2_EXPORT
#endif

class QWidget;

namespace Brindle {

inline constexpr const char* ProgId = "BRINDLE.BrindleCtrl2.1";
inline constexpr const char* ClassId = "{5E1A7C33-2B44-4D19-9C0E-7F3A21B6D410}";
// The class name under which the main program creates the later build.
inline constexpr const char* LaterBuildClassName = "Brindle6Lib.Brindle6";
// The class identifier under which the map viewer's CAD output hosts it.
inline constexpr const char* LaterBuildClassId = "{A4C3E9D2-5B17-4F60-8E2A-C91D7B3F0E58}";
inline constexpr const char* PropPageProgId = "BRINDLE.BrindlePropPage.1";
inline constexpr const char* PropPageClassId = "{5E1A7C34-2B44-4D19-9C0E-7F3A21B6D410}";
inline constexpr const char* TypeLibraryId = "{5E1A7C30-2B44-4D19-9C0E-7F3A21B6D410}";
inline constexpr const char* DispatchInterfaceId = "{5E1A7C31-2B44-4D19-9C0E-7F3A21B6D410}";
inline constexpr const char* EventInterfaceId = "{5E1A7C32-2B44-4D19-9C0E-7F3A21B6D410}";

// Dispatch identifiers of _DBrindle2: the binding contract of late-bound callers.
enum DispId : int32_t {
    DispClientBorder = 1,
    DispStaticBorder = 2,
    DispAddPoint = 3,
    DispEntryShape = 4,
    DispLoadFile = 5,
    DispSaveFile = 6,
    DispCreateLine = 7,
    DispUpdateView = 8,
    DispSetPaperInfo = 9,
    DispSetDefaultLineType = 10,
    DispInitLineType = 11,
    DispSetLayerName = 12,
    DispSetPropScale = 13,
    DispSetPropLineType = 14,
    DispSetPropLayer = 15,
    DispSetPropGroup = 16,
    DispCreateCircle = 17,
    DispCreateArc = 18,
    DispCreateEllipseCs = 19,
    DispCreateEllipseOp = 20,
    DispCreateSplineSc = 21,
    DispCreateSplineOp = 22,
    DispCreateCrossHatch = 23,
    DispCreatePatternHatch = 24,
    DispCreateArrow = 25,
    DispCreateSizeLine = 26,
    DispSetCoordSpacifyOnthePaper = 27,
    DispSetCoordSpacifyRealscale = 28,
    DispAddLineType = 29,
    DispCreateText = 30,
    DispInitialize = 31,
    DispQueryShape = 32,
    DispEndQueryShape = 33,
    DispPreQueryShape = 34,
    DispGetLayerInfo = 35,
    DispSetSizeLineExt = 36,
    DispSetDependLinetypeId = 37,
    DispCreateSizeLine2 = 38,
    DispSetUseColorType = 39,
    DispCreateArrow2 = 40,
    DispGetFieldOrignX = 41,
    DispGetFieldOrignY = 42,
    DispSetSenSyakudo = 43,
    DispSetDXFColorKind = 44,
    DispSetMouseWheel = 45,
    DispCreateArrow3 = 46,
    DispAddLineType2 = 47,
    // Called by the map viewer on the later build; accepted and ignored.
    DispLaterBuild48 = 48,
    DispLaterBuild55 = 55,
    DispBackColor = -501,
    DispAboutBox = -552,
};

// The shape record that the query members fill (kind 1 polyline with its
// points, kind 2 circle or arc; 0 for other kinds), in real coordinates.
struct ShapeRecordData {
    int32_t kind = 0;
    int32_t layer = 0;
    int32_t lineType = 0;
    int32_t scale = 0;
    int32_t pointCount = 0;
    std::vector<double> x;
    std::vector<double> y;
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

// The dispatch interface of the control, one member per dispatch identifier, in
// identifier order. BOOL results are true or false.
class BRINDLE2_EXPORT _DBrindle2 {
public:
    virtual ~_DBrindle2();

    virtual bool GetClientBorder() const = 0;                                     // 1
    virtual void SetClientBorder(bool value) = 0;
    virtual bool GetStaticBorder() const = 0;                                     // 2
    virtual void SetStaticBorder(bool value) = 0;
    virtual void AddPoint(double x, double y) = 0;                                // 3
    virtual void EntryShape() = 0;                                                // 4
    virtual bool LoadFile(const QString& lpFilename) = 0;                         // 5
    virtual bool SaveFile(const QString& lpFilename) = 0;                         // 6
    virtual void CreateLine() = 0;                                                // 7
    virtual void UpdateView() = 0;                                                // 8
    virtual void SetPaperInfo(int16_t nType, int16_t bAutoSize, double edgeSize, double xSize, double ySize) = 0; // 9
    virtual void SetDefaultLineType() = 0;                                        // 10
    virtual void InitLineType() = 0;                                              // 11
    virtual void SetLayerName(int16_t num, const QString& lpName, const QString& lpExportName) = 0; // 12
    virtual void SetPropScale(int16_t scale) = 0;                                 // 13
    virtual void SetPropLineType(int16_t lineType) = 0;                           // 14
    virtual void SetPropLayer(int16_t layer) = 0;                                 // 15
    virtual void SetPropGroup(int16_t group) = 0;                                 // 16
    virtual void CreateCircle(double ox, double oy, double rad) = 0;              // 17
    virtual void CreateArc(double ox, double oy, double rad, double angle1, double angle2) = 0; // 18
    virtual void CreateEllipseCs(double ox, double oy, double angleO, double lengthA, double lengthB) = 0; // 19
    virtual void CreateEllipseOp(double ox, double oy, double angleO, double angleS, double angleE, double lengthA,
                                 double lengthB) = 0;                             // 20
    virtual void CreateSplineSc() = 0;                                            // 21
    virtual void CreateSplineOp() = 0;                                            // 22
    virtual void CreateCrossHatch(int16_t nPtnID, double width1, double width2, double angle) = 0; // 23
    virtual void CreatePatternHatch(const QString& lpPathName) = 0;               // 24
    virtual void CreateArrow(const QString& lpText, double textWd, double textHt, double textBk) = 0; // 25
    virtual void CreateSizeLine(double LefTopX, double LeftTopY, double RightTopX, double RightTopY,
                                double LeftBottomX, double LeftBottomY, double RightBottomX, double RightBottomY,
                                int16_t Unit, int16_t Digit) = 0;                 // 26
    virtual void SetCoordSpacifyOnthePaper() = 0;                                 // 27
    virtual void SetCoordSpacifyRealscale(int16_t bMeter, double PaperOriX, double PaperOriY, double FieldX,
                                          double FieldY) = 0;                     // 28
    virtual int16_t AddLineType(const QString& lpName, int16_t nStyle, int16_t width, int32_t color1,
                                int32_t color2) = 0;                              // 29
    virtual void CreateText(const QString& lpText, double x, double y, double width, double hight, double blank,
                            double angle, int16_t position) = 0;                  // 30
    virtual void Initialize() = 0;                                                // 31
    virtual int16_t QueryShape(int32_t index, ShapeRecordData& lpVariantShape) = 0; // 32
    virtual void EndQueryShape(ShapeRecordData& lpVariantShape) = 0;              // 33
    virtual int32_t PreQueryShape(ShapeRecordData& lpValiantShape, int16_t nShapeType,
                                  const QString& lpLayerName) = 0;                // 34
    virtual QString GetLayerInfo(int16_t nLayerNum, int32_t& nItemCount) = 0;     // 35
    virtual void SetSizeLineExt(int16_t ArrowPos, int16_t AutoText, const QString& lpText, int16_t TextPosAuto,
                                double TextPosX, double TextPosY) = 0;            // 36
    virtual void SetDependLinetypeId(int16_t layer, int16_t lineType) = 0;        // 37
    virtual void CreateSizeLine2(double LefTopX, double LeftTopY, double RightTopX, double RightTopY,
                                 double LeftBottomX, double LeftBottomY, double RightBottomX, double RightBottomY,
                                 int16_t Unit, int16_t Digit, int16_t nKind, double dSubExt, double dSubBlk,
                                 double dLength, double dSizeExt, double dFSize) = 0; // 38
    virtual void SetUseColorType(int16_t nColorType) = 0;                         // 39
    virtual void CreateArrow2(const QString& lpText, double textWd, double textHt, double textBk,
                              double dLength) = 0;                                // 40
    virtual double GetFieldOrignX() = 0;                                          // 41
    virtual double GetFieldOrignY() = 0;                                          // 42
    virtual void SetSenSyakudo(double d1, double d2, double d3, double d4) = 0;   // 43
    virtual void SetDXFColorKind(int16_t nKind) = 0;                              // 44
    virtual void SetMouseWheel(int32_t bOn) = 0;                                  // 45
    virtual void CreateArrow3(const QString& lpText, double textWd, double textHt, double textBk, double dLength,
                              int16_t nArrows, int16_t nYobi, double dYobi) = 0;  // 46
    // `segment_len` holds the dash lengths; at most `segment` of them, and at
    // most 20, are taken.
    virtual int16_t AddLineType2(const QString& lpName, int16_t nStyle, int16_t width, double width2,
                                 int32_t color1, int32_t color2, int16_t segment,
                                 std::span<const double> segment_len) = 0;        // 47
    virtual int32_t GetBackColor() const = 0;                                     // -501 (0x00BBGGRR)
    virtual void SetBackColor(int32_t color) = 0;
    virtual void AboutBox() = 0;                                                  // -552

    // A late-bound call by dispatch identifier: converts the arguments to the
    // member's types, calls it and writes by-reference arguments back into
    // `args`. `ok` is false for an unknown identifier or arguments that do not
    // convert; nothing is called then. A property is read with no argument and
    // written with one.
    virtual QVariant Invoke(int32_t dispId, QVariantList& args, bool* ok = nullptr) = 0;

    // The control window, which shows the drawing on its paper.
    virtual QWidget* Window() = 0;
};

// Creates a control by its ProgID, class identifier or the later build's class
// name; nullptr for any other name. The window gets `parent`.
BRINDLE2_EXPORT std::unique_ptr<_DBrindle2> CreateBrindleControl(const QString& classNameOrId,
                                                                 QWidget* parent = nullptr);

} // namespace Brindle
