#include "document/SheetViewEvents.h"

#include "common/CTervixOptions.h"
#include "document/CDrawInfo.h"
#include "document/CacheModule.h"
#include "document/ISheetWindow.h"
#include "drawing/CBitmapBuffer.h"
#include "drawing/CViewInfo.h"

namespace {

constexpr uint32_t SheetWhite = 0x00FFFFFF;

} // namespace

SheetViewEvents::SheetViewEvents(CDrawInfo& sheet) : sheet_(sheet) {}

void SheetViewEvents::SetActivate()
{
    sheet_.SetActivate(true);
}

void SheetViewEvents::SetDeactivate()
{
    sheet_.SetActivate(false);
}

void SheetViewEvents::IsShown(bool shown)
{
    sheet_.IsShown = shown;
}

void SheetViewEvents::DrowView(CViewInfo& vinfo, bool invalidate)
{
    // A dropped picture is drawn whole, with what is being placed or dragged
    // over it; a frozen screen keeps its snapshot.
    if (invalidate && !sheet_.FixedScreen)
        sheet_.BitmapBuffer().Invalidate();
    sheet_.Redraw(vinfo, invalidate);
}

void SheetViewEvents::GetPaperSize(double& papWidth, double& papHeight)
{
    papWidth = sheet_.PaperInfo().Length_X();
    papHeight = sheet_.PaperInfo().Length_Y();
}

void SheetViewEvents::GrShowProperty(bool& confirmed)
{
    confirmed = sheet_.ShowProperty(1);
}

void SheetViewEvents::GrZoomIn(CViewInfo& vinfo)
{
    sheet_.BitmapBuffer().Invalidate();
    sheet_.ZoomInWithoutRefresh();
    sheet_.Redraw(vinfo, true);
}

void SheetViewEvents::GrZoomOut(CViewInfo& vinfo)
{
    sheet_.BitmapBuffer().Invalidate();
    sheet_.ZoomOutWithoutRefresh();
    sheet_.Redraw(vinfo, true);
}

void SheetViewEvents::GrZoomWhole(CViewInfo& vinfo)
{
    sheet_.BitmapBuffer().Invalidate();
    sheet_.ViewWholePaperWithoutRefresh();
    sheet_.Redraw(vinfo, true);
}

void SheetViewEvents::GrViewUpdate(CViewInfo& vinfo)
{
    if (UseDrawingCache)
        sheet_.CacheClear();
    sheet_.Redraw(vinfo, true);
}

void SheetViewEvents::GrCacheClear()
{
    if (UseDrawingCache)
        sheet_.CacheClear();
}

void SheetViewEvents::Place(CViewInfo& vinfo, Placement placement, int32_t dimensionType)
{
    sheet_.BitmapBuffer().Invalidate();
    if (PlaceAnnotation && PlaceAnnotation(sheet_, vinfo, placement, dimensionType)) {
        sheet_.IsChanged = true;
        if (CDrawInfo::SetGenbaChanged)
            CDrawInfo::SetGenbaChanged();
    }
    sheet_.BitmapBuffer().Invalidate();
}

void SheetViewEvents::GrAddText(CViewInfo& vinfo, bool article)
{
    Place(vinfo, article ? Placement::ArticleTexts : Placement::Text, 0);
}

void SheetViewEvents::GrSetText()
{
    sheet_.ShowTextForm();
}

void SheetViewEvents::GrSetQuote()
{
    sheet_.ShowTextQuote();
}

void SheetViewEvents::GrSetDimension()
{
    sheet_.ShowDimensionForm();
}

void SheetViewEvents::GrSetBar()
{
    sheet_.ShowBarForm();
}

void SheetViewEvents::GrCopyToClipboad()
{
    sheet_.CopyToClipboad();
}

void SheetViewEvents::GrSaveAsDXF()
{
    sheet_.SaveAsDXF(QString());
}

void SheetViewEvents::GrPrintOut(double zoom)
{
    sheet_.PrintOut(zoom);
}

void SheetViewEvents::GrAddQuote(CViewInfo& vinfo)
{
    Place(vinfo, Placement::Quote, 0);
    sheet_.Adding = false;
}

void SheetViewEvents::GrAddBar(CViewInfo& vinfo)
{
    Place(vinfo, Placement::Bar, 0);
    sheet_.Adding = false;
}

void SheetViewEvents::GrAddDimension(CViewInfo& vinfo, int32_t dimensionType)
{
    Place(vinfo, Placement::Dimension, dimensionType);
}

void SheetViewEvents::GrRequestPaperPoint(CViewInfo& vinfo, QPointF& p)
{
    p = sheet_.WindowToGraph(vinfo, p.x(), p.y());
}

void SheetViewEvents::GrCancelCommand()
{
    sheet_.FigureLender().ReturnFigure();
    sheet_.Moving = false;
    sheet_.Adding = false;
    ISheetWindow* window = sheet_.PaperView();
    if (window == nullptr)
        return;
    // The window's picture is drawn again either way; with buffering the sheet
    // is redrawn at the window's next paint from a dropped buffer.
    sheet_.BitmapBuffer().Invalidate();
    window->DoInvalidate();
}

void SheetViewEvents::ZoomAboutPoint(CViewInfo& vinfo, QPointF centre, bool out)
{
    ISheetWindow* window = sheet_.PaperView();
    if (window == nullptr)
        return;
    const double baseX = sheet_.GraphInfo().OrgX + sheet_.PaperOffsetX();
    const double baseY = sheet_.GraphInfo().OrgY + sheet_.PaperOffsetY();
    const QPointF d = centre - QPointF(vinfo.Left - baseX, vinfo.Top - baseY);
    const double z0 = window->Zoom();
    window->SetZoom(out ? z0 / 1.5 : z0 * 1.5);
    const double z1 = window->Zoom();
    if (!(z1 > 0.0) || z1 == z0)
        return;
    vinfo.Left = centre.x() - (z0 / z1) * d.x() + baseX;
    vinfo.Top = centre.y() - (z0 / z1) * d.y() + baseY;
}

void SheetViewEvents::SnapshotSheet(CViewInfo& vinfo, QSize pixels)
{
    CBitmapBuffer& buffer = sheet_.BitmapBuffer();
    buffer.Invalidate();
    buffer.ClearImage(pixels.width(), pixels.height(), SheetWhite);
    sheet_.DrawSheetInto(vinfo, buffer.hdc());
}

void SheetViewEvents::GrZoomInAtPoint(CViewInfo& vinfo, QPointF centre)
{
    ZoomAboutPoint(vinfo, centre, false);
    if (sheet_.FixedScreen && sheet_.PaperView())
        SnapshotSheet(vinfo, sheet_.PaperView()->PaperSizeOnPixcel());
    sheet_.Redraw(vinfo, true);
}

void SheetViewEvents::GrZoomOutAtPoint(CViewInfo& vinfo, QPointF centre)
{
    ZoomAboutPoint(vinfo, centre, true);
    if (sheet_.FixedScreen && sheet_.PaperView())
        SnapshotSheet(vinfo, sheet_.PaperView()->PaperSizeOnPixcel());
    sheet_.Redraw(vinfo, true);
}

void SheetViewEvents::GrStartPanning(CViewInfo& /*vinfo*/)
{
    sheet_.Panning = true;
}

void SheetViewEvents::GrEndPanning(CViewInfo& vinfo)
{
    sheet_.Panning = false;
    if ((sheet_.FigureLender().MigratedFigure() != nullptr || sheet_.Adding) && sheet_.PaperView()) {
        SnapshotSheet(vinfo, sheet_.PaperView()->PaperSizeOnPixcel());
        sheet_.Redraw(vinfo, false);
    }
}

void SheetViewEvents::GrStartAddingFigure(CViewInfo& vinfo, QSize screenSizeOnPixcel)
{
    SnapshotSheet(vinfo, screenSizeOnPixcel);
    sheet_.Adding = true;
}

void SheetViewEvents::GrEdtingNewFigure(CViewInfo& vinfo, double /*x*/, double /*y*/)
{
    if (vinfo.hdc() != nullptr)
        sheet_.BitmapBuffer().LoadImage(*vinfo.hdc());
    sheet_.DrawSheet(vinfo, false, true);
}

void SheetViewEvents::GrFixedScreen(CViewInfo& vinfo, QSize screenSizeOnPixcel)
{
    SnapshotSheet(vinfo, screenSizeOnPixcel);
    sheet_.FixedScreen = true;
}

void SheetViewEvents::GrReleaseFixedScreen()
{
    sheet_.FixedScreen = false;
}
