/*
 * Implements the control as a thin layer over state_, which holds the document, the view and the
 * display settings. Shape, layer, line-type, paper and query calls are passed to the current
 * document, while the window is made over the same state and must be destroyed before it. Loading
 * and saving choose a format from the file extension. Those forwarding calls request no repaint
 * here; LoadFile and SetBackColor do so through UpdateView. Initialize swaps in a new document and
 * view, so a reference to the old ones must not be kept across it.
 */
#include "cadcontrol/module/CBrindleCtrl.h"

#include "cadcontrol/formats/CadFormats.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

namespace Brindle {

namespace {

// Message boxes are widgets and need a QApplication. The cast gives null both when no application
// object exists and when it is of a plainer kind, such as a console program's QCoreApplication.
bool IsGuiApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The extension as the platform's path split gives it: from the last dot of the
// last path component, dot included; empty when that component has no dot.
QString ExtensionOfPath(const QString& path)
{
    // lastIndexOf gives -1 when nothing is found, so a path without separators has its name start
    // at 0. Both kinds of slash count on every platform.
    const qsizetype nameStart = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the name start belongs to a folder: for "a.b/c" the dot is at 1 and the name at
    // 4, so the result is empty. A path with no dot has -1 here and also fails the test. A bare
    // ".dxf" counts wholly as an extension.
    return dot >= nameStart ? path.mid(dot) : QString();
}

} // namespace

// The window is created with state_ itself, so state_ has to be constructed before window_.
CBrindleCtrl::CBrindleCtrl(QWidget* parent) : window_(new CBrindleWindow(state_, parent))
{
    window_->ApplyBorders();
    // The lambda captures this, so a copy of it must not outlive the control. Without a widget
    // application the text is dropped silently.
    showMessage = [this](const QString& text) {
        if (IsGuiApplication())
            QMessageBox::warning(window_.data(), QStringLiteral("Brindle2 Control"), text);
    };
    // Can be replaced or emptied like showMessage, because AboutBox tests it before the call.
    showAboutBox = [this] {
        if (!IsGuiApplication())
            return;
        QMessageBox box(window_.data());
        box.setWindowTitle(QStringLiteral("About Brindle2 Control"));
        QFont font;
        // Qt tries the families in order, so the second serves systems that lack the first.
        font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
        font.setPointSize(9);
        box.setFont(font);
        box.setIcon(QMessageBox::Information);
        box.setText(QStringLiteral("Brindle2 Control, Version 2.0"));
        box.setStandardButtons(QMessageBox::Ok);
        // exec() blocks until the box is closed but keeps processing events, so other calls may
        // reach the control meanwhile.
        box.exec();
    };
}

// Deleting a null pointer does nothing, so this also holds when window_ is already empty.
CBrindleCtrl::~CBrindleCtrl()
{
    // The window refers to the state, so it goes first.
    delete window_.data();
}

// Only the all-lower-case and all-capital spellings match. "plan.DXF" is Dxf, but "plan.Dxf" is
// Unknown, and LoadFile and SaveFile then return false.
CBrindleCtrl::FileKind CBrindleCtrl::FileKindOf(const QString& path)
{
    const QString ext = ExtensionOfPath(path);
    if (ext == QLatin1String(".tlv") || ext == QLatin1String(".TLV"))
        return FileKind::Native;
    if (ext == QLatin1String(".dxf") || ext == QLatin1String(".DXF"))
        return FileKind::Dxf;
    if (ext == QLatin1String(".sfc") || ext == QLatin1String(".SFC") || ext == QLatin1String(".p21") ||
        ext == QLatin1String(".P21"))
        return FileKind::SxfStep;
    return FileKind::Unknown;
}

// The control keeps the right to delete this window and does so in its destructor, so callers must
// not hold the pointer longer than the control.
QWidget* CBrindleCtrl::Window()
{
    return window_.data();
}

// ---- Properties ----

bool CBrindleCtrl::GetClientBorder() const
{
    return state_.clientBorder;
}

// The window takes the border properties only when it is made.
void CBrindleCtrl::SetClientBorder(bool value)
{
    state_.clientBorder = value;
}

bool CBrindleCtrl::GetStaticBorder() const
{
    return state_.staticBorder;
}

void CBrindleCtrl::SetStaticBorder(bool value)
{
    state_.staticBorder = value;
}

int32_t CBrindleCtrl::GetBackColor() const
{
    return state_.backColor;
}

void CBrindleCtrl::SetBackColor(int32_t color)
{
    state_.backColor = color;
    // Setting the state alone does not redraw the window, so a repaint is requested.
    UpdateView();
}

// ---- Files ----

bool CBrindleCtrl::LoadFile(const QString& lpFilename)
{
    CFerruleWinDoc& doc = *state_.document;
    // The drawing is emptied whatever the file turns out to be.
    doc.ResetForLoad();
    // Stays false for an unknown extension, which is reported through the return value alone.
    bool loaded = false;
    switch (FileKindOf(lpFilename)) {
    case FileKind::Native:
        loaded = LoadNativeFile(doc, lpFilename);
        break;
    case FileKind::Dxf:
        loaded = ReadDxf(doc, lpFilename);
        break;
    case FileKind::SxfStep:
        // Only this format shows a message on failure, ending in "(-1)"; the other two just return
        // false. The message comes before the repaint below.
        loaded = ReadSxfStep(doc, lpFilename);
        if (!loaded && showMessage)
            showMessage(QStringLiteral("ファイルを読み込めませんでした。(%1)").arg(-1));
        break;
    case FileKind::Unknown:
        break;
    }
    // Needed after a failed load too, because the old drawing has already been cleared from the
    // document.
    UpdateView();
    return loaded;
}

// The format follows the extension alone, whatever the drawing was loaded from. An unknown
// extension writes nothing and gives false.
bool CBrindleCtrl::SaveFile(const QString& lpFilename)
{
    const CFerruleWinDoc& doc = *state_.document;
    switch (FileKindOf(lpFilename)) {
    case FileKind::Native:
        return SaveNativeFile(doc, lpFilename);
    case FileKind::Dxf:
        return WriteDxf(doc, lpFilename);
    case FileKind::SxfStep:
        // This writer is handed the non-const document, unlike the other two, so the const
        // reference above does not cover it.
        return WriteSxfStep(*state_.document, lpFilename);
    case FileKind::Unknown:
        break;
    }
    return false;
}

// ---- View ----

void CBrindleCtrl::UpdateView()
{
    // update() only queues a paint event, and Qt merges several requests made before the event
    // loop runs. A host can therefore call this after a batch of shapes at little cost.
    if (window_)
        window_->update();
}

// Centres the window on the paper origin, but only while the document is in real-scale mode;
// otherwise the call has no effect.
void CBrindleCtrl::LaterBuild55()
{
    const CFerruleWinDoc& doc = *state_.document;
    if (window_ && doc.realScale)
        window_->CentreOn(doc.paperOrigin.x, doc.paperOrigin.y);
}

// The setting goes to the window alone and is not kept in state_, so it is lost if there is no
// window.
void CBrindleCtrl::SetMouseWheel(int32_t bOn)
{
    if (window_)
        window_->SetMouseWheel(bOn);
}

void CBrindleCtrl::SetUseColorType(int16_t nColorType)
{
    // Stored only; unlike SetBackColor, this asks for no repaint.
    state_.colorMode = nColorType;
}

// The previous drawing and view are destroyed by these assignments. Borders, back colour and
// colour mode are separate members of state_ and keep their values.
void CBrindleCtrl::Initialize()
{
    state_.document = std::make_unique<CFerruleWinDoc>();
    state_.view = std::make_unique<CViewInfo>();
}

void CBrindleCtrl::AboutBox()
{
    if (showAboutBox)
        showAboutBox();
}

// ---- Next-shape properties ----

void CBrindleCtrl::SetPropScale(int16_t scale)
{
    // The only next-shape setter that touches the window. The view is reset while the document
    // still holds the old scale, and the new scale follows.
    if (window_)
        window_->ResetView();
    state_.document->SetPropScale(scale);
}

void CBrindleCtrl::SetPropLineType(int16_t lineType)
{
    state_.document->SetPropLineType(lineType);
}

void CBrindleCtrl::SetPropLayer(int16_t layer)
{
    state_.document->SetPropLayer(layer);
}

void CBrindleCtrl::SetPropGroup(int16_t group)
{
    state_.document->SetPropGroup(group);
}

void CBrindleCtrl::SetCoordSpacifyOnthePaper()
{
    state_.document->SetCoordSpacifyOnthePaper();
}

void CBrindleCtrl::SetCoordSpacifyRealscale(int16_t bMeter, double PaperOriX, double PaperOriY, double FieldX,
                                            double FieldY)
{
    state_.document->SetCoordSpacifyRealscale(bMeter, PaperOriX, PaperOriY, FieldX, FieldY);
}

// ---- Shapes ----

void CBrindleCtrl::AddPoint(double x, double y)
{
    state_.document->AddPoint(x, y);
}

void CBrindleCtrl::EntryShape()
{
    state_.document->EntryShape();
}

// Takes no coordinates, like the two spline calls, so the line can only come from what the
// document already holds.
void CBrindleCtrl::CreateLine()
{
    state_.document->CreateLine();
}

void CBrindleCtrl::CreateCircle(double ox, double oy, double rad)
{
    state_.document->CreateCircle(ox, oy, rad);
}

void CBrindleCtrl::CreateArc(double ox, double oy, double rad, double angle1, double angle2)
{
    state_.document->CreateArc(ox, oy, rad, angle1, angle2);
}

void CBrindleCtrl::CreateEllipseCs(double ox, double oy, double angleO, double lengthA, double lengthB)
{
    state_.document->CreateEllipseCs(ox, oy, angleO, lengthA, lengthB);
}

// The start and end angles sit between angleO and the two lengths, so the arguments do not line up
// with those of CreateEllipseCs.
void CBrindleCtrl::CreateEllipseOp(double ox, double oy, double angleO, double angleS, double angleE,
                                   double lengthA, double lengthB)
{
    state_.document->CreateEllipseOp(ox, oy, angleO, angleS, angleE, lengthA, lengthB);
}

void CBrindleCtrl::CreateSplineSc()
{
    state_.document->CreateSplineSc();
}

void CBrindleCtrl::CreateSplineOp()
{
    state_.document->CreateSplineOp();
}

void CBrindleCtrl::CreateCrossHatch(int16_t nPtnID, double width1, double width2, double angle)
{
    state_.document->CreateCrossHatch(nPtnID, width1, width2, angle);
}

void CBrindleCtrl::CreatePatternHatch(const QString& lpPathName)
{
    state_.document->CreatePatternHatch(lpPathName);
}

void CBrindleCtrl::CreateArrow(const QString& lpText, double textWd, double textHt, double textBk)
{
    state_.document->CreateArrow(lpText, textWd, textHt, textBk);
}

void CBrindleCtrl::CreateArrow2(const QString& lpText, double textWd, double textHt, double textBk, double dLength)
{
    state_.document->CreateArrow2(lpText, textWd, textHt, textBk, dLength);
}

void CBrindleCtrl::CreateArrow3(const QString& lpText, double textWd, double textHt, double textBk, double dLength,
                                int16_t nArrows, int16_t nYobi, double dYobi)
{
    state_.document->CreateArrow3(lpText, textWd, textHt, textBk, dLength, nArrows, nYobi, dYobi);
}

void CBrindleCtrl::CreateText(const QString& lpText, double x, double y, double width, double hight, double blank,
                              double angle, int16_t position)
{
    state_.document->CreateText(lpText, x, y, width, hight, blank, angle, position);
}

void CBrindleCtrl::CreateSizeLine(double LefTopX, double LeftTopY, double RightTopX, double RightTopY,
                                  double LeftBottomX, double LeftBottomY, double RightBottomX, double RightBottomY,
                                  int16_t Unit, int16_t Digit)
{
    // The eight coordinates travel as one braced argument of x, y pairs: left top, right top, left
    // bottom, right bottom. This is row by row and not a walk around the outline, so the order
    // must not be rearranged.
    state_.document->CreateSizeLine(
        {LefTopX, LeftTopY, RightTopX, RightTopY, LeftBottomX, LeftBottomY, RightBottomX, RightBottomY}, Unit, Digit);
}

void CBrindleCtrl::CreateSizeLine2(double LefTopX, double LeftTopY, double RightTopX, double RightTopY,
                                   double LeftBottomX, double LeftBottomY, double RightBottomX, double RightBottomY,
                                   int16_t Unit, int16_t Digit, int16_t nKind, double dSubExt, double dSubBlk,
                                   double dLength, double dSizeExt, double dFSize)
{
    // Packs the corners in the same order as CreateSizeLine; the two must stay alike.
    state_.document->CreateSizeLine2(
        {LefTopX, LeftTopY, RightTopX, RightTopY, LeftBottomX, LeftBottomY, RightBottomX, RightBottomY}, Unit, Digit,
        nKind, dSubExt, dSubBlk, dLength, dSizeExt, dFSize);
}

void CBrindleCtrl::SetSizeLineExt(int16_t ArrowPos, int16_t AutoText, const QString& lpText, int16_t TextPosAuto,
                                  double TextPosX, double TextPosY)
{
    state_.document->SetSizeLineExt(ArrowPos, AutoText, lpText, TextPosAuto, TextPosX, TextPosY);
}

// ---- Line types, layers, paper ----

void CBrindleCtrl::SetPaperInfo(int16_t nType, int16_t bAutoSize, double edgeSize, double xSize, double ySize)
{
    state_.document->SetPaperInfo(nType, bAutoSize, edgeSize, xSize, ySize);
}

void CBrindleCtrl::SetDefaultLineType()
{
    state_.document->SetDefaultLineType();
}

void CBrindleCtrl::InitLineType()
{
    state_.document->InitLineType();
}

int16_t CBrindleCtrl::AddLineType(const QString& lpName, int16_t nStyle, int16_t width, int32_t color1,
                                  int32_t color2)
{
    return state_.document->AddLineType(lpName, nStyle, width, color1, color2);
}

// The span does not own its numbers, so the caller's array must stay alive until the call returns.
int16_t CBrindleCtrl::AddLineType2(const QString& lpName, int16_t nStyle, int16_t width, double width2,
                                   int32_t color1, int32_t color2, int16_t segment,
                                   std::span<const double> segment_len)
{
    return state_.document->AddLineType2(lpName, nStyle, width, width2, color1, color2, segment, segment_len);
}

void CBrindleCtrl::SetSenSyakudo(double d1, double d2, double d3, double d4)
{
    state_.document->SetSenSyakudo(d1, d2, d3, d4);
}

void CBrindleCtrl::SetDXFColorKind(int16_t nKind)
{
    state_.document->SetDXFColorKind(nKind);
}

void CBrindleCtrl::SetLayerName(int16_t num, const QString& lpName, const QString& lpExportName)
{
    state_.document->SetLayerName(num, lpName, lpExportName);
}

void CBrindleCtrl::SetDependLinetypeId(int16_t layer, int16_t lineType)
{
    state_.document->SetDependLinetypeId(layer, lineType);
}

// ---- Queries ----

int32_t CBrindleCtrl::PreQueryShape(ShapeRecordData& lpValiantShape, int16_t nShapeType, const QString& lpLayerName)
{
    return state_.document->PreQueryShape(lpValiantShape, nShapeType, lpLayerName);
}

int16_t CBrindleCtrl::QueryShape(int32_t index, ShapeRecordData& lpVariantShape)
{
    return state_.document->QueryShape(index, lpVariantShape);
}

void CBrindleCtrl::EndQueryShape(ShapeRecordData& lpVariantShape)
{
    state_.document->EndQueryShape(lpVariantShape);
}

// There are two results: the returned string, and the count that the document can store through
// nItemCount.
QString CBrindleCtrl::GetLayerInfo(int16_t nLayerNum, int32_t& nItemCount)
{
    return state_.document->GetLayerInfo(nLayerNum, nItemCount);
}

// Both origin getters ask the current document on each call, so after Initialize they answer for
// the new one.
double CBrindleCtrl::GetFieldOrignX()
{
    return state_.document->GetFieldOrignX();
}

double CBrindleCtrl::GetFieldOrignY()
{
    return state_.document->GetFieldOrignY();
}

} // namespace Brindle
