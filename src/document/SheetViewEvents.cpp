#include "document/SheetViewEvents.h"

#include "common/CTervixOptions.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/CacheModule.h"
#include "document/IPointInfoFigure.h"
#include "document/ISheetWindow.h"
#include "document/elements/IFigText.h"
#include "document/geometry/CHandle.h"
#include "document/geometry/IControlPoint.h"
#include "drawing/CBitmapBuffer.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "drawing/Vector.h"
#include "drawing/ZColor_.h"

#include <cmath>

namespace {

constexpr uint32_t SheetWhite = 0x00FFFFFF;
// A handle is hit within this many screen pixels across and up.
constexpr double HitPixels = 10.0;
// Only rain charts answer the information text.
constexpr int16_t RainFigureType = 11;

} // namespace

SheetViewEvents::SheetViewEvents(CDrawInfo& sheet) : sheet_(sheet) {}

SheetViewEvents::~SheetViewEvents() = default;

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

void SheetViewEvents::DrowScrolledView(CViewInfo& vinfo)
{
    if (!sheet_.RedrawScrolled(vinfo))
        DrowView(vinfo, true);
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

void SheetViewEvents::Place(const std::function<bool()>& placement)
{
    // The next paint draws everything again, with or without the new annotation.
    sheet_.BitmapBuffer().Invalidate();
    placement();
    sheet_.BitmapBuffer().Invalidate();
}

void SheetViewEvents::GrAddText(CViewInfo& vinfo, bool article)
{
    Place([this, &vinfo, article] {
        return article ? sheet_.AddArticleTextsAtClick(vinfo) : sheet_.AddTextAtClick(vinfo);
    });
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
    Place([this, &vinfo] { return sheet_.AddQuoteFromClicks(vinfo); });
    sheet_.Adding = false;
}

void SheetViewEvents::GrAddBar(CViewInfo& vinfo)
{
    Place([this, &vinfo] { return sheet_.AddBarFromClicks(vinfo); });
    sheet_.Adding = false;
}

void SheetViewEvents::GrAddDimension(CViewInfo& vinfo, int32_t dimensionType)
{
    Place([this, &vinfo, dimensionType] { return sheet_.AddDimensionFromClicks(vinfo, dimensionType); });
}

void SheetViewEvents::GrRequestPaperPoint(CViewInfo& vinfo, QPointF& p)
{
    p = sheet_.WindowToGraph(vinfo, p.x(), p.y());
}

void SheetViewEvents::GrRequestFigureIndexOnPoint(CViewInfo& vinfo, QPointF p, QString& info)
{
    const QPointF g = sheet_.WindowToGraph(vinfo, p.x(), p.y());
    const Vector point{g.x(), g.y()};
    // Every rain chart whose height band holds the point answers, the last one
    // in list order winning; the point's x is not checked against the chart.
    for (int32_t i = 1; i <= sheet_.LstFigure.count(); ++i) {
        const CFigure* figure = sheet_.LstFigure.Item(i);
        if (figure == nullptr || figure->FigType() != RainFigureType)
            continue;
        if (!(figure->Bottom() <= point.Y && point.Y <= figure->Top()))
            continue;
        if (const auto* chart = dynamic_cast<const IPointInfoFigure*>(figure))
            info = chart->GetInfoOnPoint(vinfo, sheet_.GraphInfo(), 0.0, point);
    }
}

void SheetViewEvents::GrCancelCommand()
{
    if (pickedHandle_ != nullptr) {
        IControlPoint* element = pickedHandle_->Figure();
        auto* before = dynamic_cast<IControlPoint*>(pickedCopy_.get());
        if (element != nullptr && before != nullptr) {
            const int16_t index = pickedHandle_->HandledPointIndex();
            const Vector back = before->ControlPoint(index);
            element->MoveControlPoint(index, back.X, back.Y, ControlPointMoveType::Restore, sheet_.GraphInfo());
        }
        EndPick();
    }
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

void SheetViewEvents::GrTestHitControlPoint(CViewInfo& vinfo, double x, double y,
                                            std::shared_ptr<CHandle>& hittedHandle,
                                            ColFigure*& collectionHasHittedFigure, int32_t& hittedFigureIndex,
                                            int32_t& hittedHandleIndex)
{
    hittedHandle.reset();
    collectionHasHittedFigure = nullptr;
    hittedFigureIndex = -1;
    hittedHandleIndex = -1;
    if (pickedHandle_ != nullptr)
        EndPick();
    sheet_.FigureLender().ReturnFigure();
    sheet_.Moving = false;

    const QPointF p = sheet_.WindowToGraph(vinfo, x, y);
    const Vector mouse{p.x(), p.y()};
    // Without a known screen resolution only a handle's own area counts.
    const double pixelsPerMm = PaperModule::ScreenPixelsPerMm;
    const double reach = pixelsPerMm > 0.0 ? std::abs(HitPixels / pixelsPerMm * vinfo.rate()) : 0.0;
    const Vector area{reach, reach};
    // Bars lie over dimension lines, these over leaders, and leaders over texts.
    for (ColFigure* list : {&sheet_.lstbar, &sheet_.LstDimension, &sheet_.LstQuote, &sheet_.LstText}) {
        for (int32_t i = 1; i <= list->count(); ++i) {
            CFigure* figure = list->Item(i);
            auto* element = dynamic_cast<IControlPoint*>(figure);
            if (element == nullptr)
                continue;
            for (int16_t h = 1; h <= element->HandleCount(); ++h) {
                std::unique_ptr<CHandle> handle = element->Handle(h, sheet_.GraphInfo());
                if (handle == nullptr || !handle->IsHit(mouse, area))
                    continue;
                hittedHandle = std::move(handle);
                collectionHasHittedFigure = list;
                hittedFigureIndex = i;
                hittedHandleIndex = h;
                pickedCopy_ = figure->Copy();
                return;
            }
        }
    }
}

void SheetViewEvents::GrStartMovingControlPoint(CViewInfo& vinfo, QSize screenSizeOnPixcel,
                                                const std::shared_ptr<CHandle>& hittedHandle,
                                                ColFigure* collectionHasHittedFigure, int32_t hittedFigureIndex,
                                                int32_t /*hittedHandleIndex*/)
{
    if (hittedHandle == nullptr || collectionHasHittedFigure == nullptr)
        return;
    CFigure* figure = collectionHasHittedFigure->Item(hittedFigureIndex);
    if (figure == nullptr || dynamic_cast<IControlPoint*>(figure) != hittedHandle->Figure())
        return;
    pickedHandle_ = hittedHandle;
    savedColor_ = figure->Color();
    auto* text = dynamic_cast<IFigText*>(figure);
    savedFontColor_ = text != nullptr ? text->Font().Color : savedColor_;
    figure->SetColor(ZColor_::Instance().activeFigure());
    if (text != nullptr)
        text->Font().Color = ZColor_::Instance().activeFigure();
    sheet_.FigureLender().Migrate(*collectionHasHittedFigure, hittedFigureIndex);
    sheet_.Moving = true;
    SnapshotSheet(vinfo, screenSizeOnPixcel);
}

void SheetViewEvents::MovePickedPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType)
{
    IControlPoint* element = pickedHandle_->Figure();
    if (element == nullptr)
        return;
    const QPointF p = sheet_.WindowToGraph(vinfo, x, y);
    element->MoveControlPoint(pickedHandle_->HandledPointIndex(), p.x(), p.y(), ControlPointMoveType(aMoveType),
                              sheet_.GraphInfo());
}

void SheetViewEvents::GrMovingControlPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType)
{
    if (pickedHandle_ == nullptr || !sheet_.FigureLender().HasMigrated())
        return;
    if (vinfo.hdc() != nullptr)
        sheet_.BitmapBuffer().LoadImage(*vinfo.hdc());
    MovePickedPoint(vinfo, x, y, aMoveType);
    sheet_.DrawSheet(vinfo, true, false);
}

void SheetViewEvents::GrFixedControlPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType)
{
    if (pickedHandle_ == nullptr)
        return;
    if (sheet_.FigureLender().HasMigrated())
        MovePickedPoint(vinfo, x, y, aMoveType);
    EndPick();
    sheet_.FigureLender().ReturnFigure();
    sheet_.Moving = false;
    sheet_.BitmapBuffer().Invalidate();
    if (ISheetWindow* window = sheet_.PaperView()) {
        window->StartCommand(-1);
        window->DoInvalidate();
    }
}

void SheetViewEvents::EndPick()
{
    if (CFigure* figure = sheet_.FigureLender().MigratedFigure()) {
        figure->SetColor(savedColor_);
        if (auto* text = dynamic_cast<IFigText*>(figure))
            text->Font().Color = savedFontColor_;
    }
    pickedHandle_.reset();
    pickedCopy_.reset();
}
