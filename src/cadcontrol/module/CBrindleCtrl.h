#pragma once

#include "cadcontrol/Brindle2.h"
#include "cadcontrol/module/ControlState.h"
#include "cadcontrol/window/CBrindleWindow.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace Brindle {

// The CAD output control: the members of the dispatch interface over one
// drawing document, and the window that shows it.
class CBrindleCtrl final : public _DBrindle2 {
public:
    explicit CBrindleCtrl(QWidget* parent = nullptr);
    ~CBrindleCtrl() override;
    CBrindleCtrl(const CBrindleCtrl&) = delete;
    CBrindleCtrl& operator=(const CBrindleCtrl&) = delete;

    // The file kinds that LoadFile and SaveFile know, by the exact extension
    // with its dot, in lower or upper case only.
    enum class FileKind { Unknown, Native, Dxf, SxfStep };
    static FileKind FileKindOf(const QString& path);

    bool GetClientBorder() const override;
    void SetClientBorder(bool value) override;
    bool GetStaticBorder() const override;
    void SetStaticBorder(bool value) override;
    void AddPoint(double x, double y) override;
    void EntryShape() override;
    bool LoadFile(const QString& lpFilename) override;
    bool SaveFile(const QString& lpFilename) override;
    void CreateLine() override;
    void UpdateView() override;
    void SetPaperInfo(int16_t nType, int16_t bAutoSize, double edgeSize, double xSize, double ySize) override;
    void SetDefaultLineType() override;
    void InitLineType() override;
    void SetLayerName(int16_t num, const QString& lpName, const QString& lpExportName) override;
    void SetPropScale(int16_t scale) override;
    void SetPropLineType(int16_t lineType) override;
    void SetPropLayer(int16_t layer) override;
    void SetPropGroup(int16_t group) override;
    void CreateCircle(double ox, double oy, double rad) override;
    void CreateArc(double ox, double oy, double rad, double angle1, double angle2) override;
    void CreateEllipseCs(double ox, double oy, double angleO, double lengthA, double lengthB) override;
    void CreateEllipseOp(double ox, double oy, double angleO, double angleS, double angleE, double lengthA,
                         double lengthB) override;
    void CreateSplineSc() override;
    void CreateSplineOp() override;
    void CreateCrossHatch(int16_t nPtnID, double width1, double width2, double angle) override;
    void CreatePatternHatch(const QString& lpPathName) override;
    void CreateArrow(const QString& lpText, double textWd, double textHt, double textBk) override;
    void CreateSizeLine(double LefTopX, double LeftTopY, double RightTopX, double RightTopY, double LeftBottomX,
                        double LeftBottomY, double RightBottomX, double RightBottomY, int16_t Unit,
                        int16_t Digit) override;
    void SetCoordSpacifyOnthePaper() override;
    void SetCoordSpacifyRealscale(int16_t bMeter, double PaperOriX, double PaperOriY, double FieldX,
                                  double FieldY) override;
    int16_t AddLineType(const QString& lpName, int16_t nStyle, int16_t width, int32_t color1,
                        int32_t color2) override;
    void CreateText(const QString& lpText, double x, double y, double width, double hight, double blank,
                    double angle, int16_t position) override;
    void Initialize() override;
    int16_t QueryShape(int32_t index, ShapeRecordData& lpVariantShape) override;
    void EndQueryShape(ShapeRecordData& lpVariantShape) override;
    int32_t PreQueryShape(ShapeRecordData& lpValiantShape, int16_t nShapeType, const QString& lpLayerName) override;
    QString GetLayerInfo(int16_t nLayerNum, int32_t& nItemCount) override;
    void SetSizeLineExt(int16_t ArrowPos, int16_t AutoText, const QString& lpText, int16_t TextPosAuto,
                        double TextPosX, double TextPosY) override;
    void SetDependLinetypeId(int16_t layer, int16_t lineType) override;
    void CreateSizeLine2(double LefTopX, double LeftTopY, double RightTopX, double RightTopY, double LeftBottomX,
                         double LeftBottomY, double RightBottomX, double RightBottomY, int16_t Unit, int16_t Digit,
                         int16_t nKind, double dSubExt, double dSubBlk, double dLength, double dSizeExt,
                         double dFSize) override;
    void SetUseColorType(int16_t nColorType) override;
    void CreateArrow2(const QString& lpText, double textWd, double textHt, double textBk, double dLength) override;
    double GetFieldOrignX() override;
    double GetFieldOrignY() override;
    void SetSenSyakudo(double d1, double d2, double d3, double d4) override;
    void SetDXFColorKind(int16_t nKind) override;
    void SetMouseWheel(int32_t bOn) override;
    void CreateArrow3(const QString& lpText, double textWd, double textHt, double textBk, double dLength,
                      int16_t nArrows, int16_t nYobi, double dYobi) override;
    int16_t AddLineType2(const QString& lpName, int16_t nStyle, int16_t width, double width2, int32_t color1,
                         int32_t color2, int16_t segment, std::span<const double> segment_len) override;
    int32_t GetBackColor() const override;
    void SetBackColor(int32_t color) override;
    void AboutBox() override;

    // The two members that the map viewer calls on the later build. 48 does
    // nothing; 55 shows the middle of a real-scale sheet, whose paper point at
    // the real origin is the sheet's centre, in the middle of the window.
    void LaterBuild48(int32_t /*value*/) {}
    void LaterBuild55();

    QVariant Invoke(int32_t dispId, QVariantList& args, bool* ok = nullptr) override;
    QWidget* Window() override;

    ControlState& State() { return state_; }
    CFerruleWinDoc& Document() { return *state_.document; }

    // The control's only message (an SXF or STEP file that could not be read)
    // and its about box go through these, so a host or a test can take them
    // over. By default they are modal boxes on the control window, shown only
    // in a GUI application.
    std::function<void(const QString& text)> showMessage;
    std::function<void()> showAboutBox;

private:
    ControlState state_;
    // The window may also be owned by its Qt parent, which can delete it first.
    QPointer<CBrindleWindow> window_;
};

} // namespace Brindle
