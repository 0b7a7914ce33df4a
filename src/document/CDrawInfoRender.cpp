#include "document/CDrawInfo.h"

#include "document/CFigure.h"
#include "document/ISheetWindow.h"
#include "drawing/ApiScaling.h"
#include "drawing/CBitmapBuffer.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/PaperModule.h"
#include "drawing/ZColor_.h"

#include <QPointF>
#include <QRegion>

#include <algorithm>
#include <optional>

#include <cmath>

namespace {

constexpr uint32_t SheetWhite = 0x00FFFFFF;
constexpr int16_t CommandPlacingText = 11;
constexpr int16_t CommandLeader = 15;
constexpr int16_t CommandBar = 24;
// Below this length a direction has none.
constexpr double SheetVectorTolerance = 1e-12;

// Sets the view's origin back however the pass ends.
struct SheetOriginRestore {
    CViewInfo* view = nullptr;
    double dx = 0.0;
    double dy = 0.0;
    ~SheetOriginRestore()
    {
        if (view != nullptr) {
            view->Top += dy;
            view->Left += dx;
        }
    }
};

// Whole device pixels by which the window's raster is moved at the view's
// position: the raster is drawn from the anchor, the picture shows it from Left
// and Top.
QPoint RasterOffset(const CViewInfo& view, double rate)
{
    const double scale = rate / 10.0;
    const double shiftX = view.Left - view.Anchor.left;
    const double shiftY = view.Top - view.Anchor.top;
    const auto pixels = [](double v) { return std::isfinite(v) ? int(std::clamp(std::nearbyint(v), -1e9, 1e9)) : 0; };
    return {-pixels(shiftX / scale * PaperModule::DeviceFactorX), -pixels(shiftY / scale * PaperModule::DeviceFactorY)};
}

// Draws a window pass on its raster: converted from the anchor, moved by whole
// pixels and kept inside the part being drawn. Every other pass is left as it is.
class RasterPlacement {
public:
    RasterPlacement(CViewInfo& view, CBitmapBuffer& buffer, double rate, const QRegion& part)
    {
        if (!view.KeepsRaster)
            return;
        if (view.Anchor.zoom != view.Zoom)
            view.Anchor = {view.Zoom, view.Left, view.Top};
        view_ = &view;
        buffer_ = &buffer;
        offset_ = RasterOffset(view, rate);
        view.RasterShiftX = view.Left - view.Anchor.left;
        view.RasterShiftY = view.Top - view.Anchor.top;
        buffer.SetDeviceOffset(offset_, part);
    }
    ~RasterPlacement()
    {
        if (view_ == nullptr)
            return;
        view_->RasterShiftX = 0.0;
        view_->RasterShiftY = 0.0;
        buffer_->SetDeviceOffset(QPoint(), QRegion());
    }
    RasterPlacement(const RasterPlacement&) = delete;
    RasterPlacement& operator=(const RasterPlacement&) = delete;

    bool Placed() const { return view_ != nullptr; }
    QPoint Offset() const { return offset_; }

private:
    CViewInfo* view_ = nullptr;
    CBitmapBuffer* buffer_ = nullptr;
    QPoint offset_;
};

// Paper millimetres around the part being drawn within which figures are drawn
// too, for what they draw a little outside their boxes (screen millimetres).
constexpr double DirtyMarginMm = 5.0;
// Pixels along the seam of a scrolled picture that are drawn again.
constexpr int SeamPixels = 8;

void SheetLine(CViewInfo& view, double rate, QPointF a, QPointF b)
{
    DrawDC::DrawLine(view, 0, rate, a.x(), a.y(), b.x(), b.y());
}

// The rubber band of a dimension line being placed: extension lines from A and
// B through the third point's offset plus 2 mm, and the dimension line.
void DrawDimensionPreview(CViewInfo& view, double rate, QPointF p1, QPointF p2, QPointF p3)
{
    const QPointF a = p1.x() < p2.x() ? p1 : p2;
    const QPointF b = p1.x() < p2.x() ? p2 : p1;
    const QPointF d = b - a;
    QPointF u(-d.y(), d.x());
    const double length = std::hypot(u.x(), u.y());
    u = length < SheetVectorTolerance ? QPointF() : u / length;
    const QPointF w = p3 - b;
    const double s = std::hypot(w.x(), w.y()) * std::cos(std::atan2(w.y(), w.x()) - std::atan2(u.y(), u.x()));
    const double sign = s > 0 ? 1.0 : (s < 0 ? -1.0 : 0.0);
    const double e = s + 2.0 * sign;
    SheetLine(view, rate, a, a + e * u);
    SheetLine(view, rate, b, b + e * u);
    SheetLine(view, rate, a + s * u, b + s * u);
}

} // namespace

void CDrawInfo::FillArea(DrawSurface& dc, int32_t width, int32_t height, uint32_t colour)
{
    const uint32_t previous = dc.SetBkColor(colour);
    dc.FillWithBkColor(0, 0, width, height);
    dc.SetBkColor(previous);
}

void CDrawInfo::DrawOverlay(CViewInfo& view, double rate)
{
    const ISheetWindow& window = *paperView_;
    const int16_t command = window.CommandID();
    const int32_t points = window.ClickedPointsCount();
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 0, ZColor_::Instance().Orange()));
    if (command == CommandPlacingText) {
        DrawDC::DrawMark(view, 9, rate, std::nearbyint(window.ClickPtX()), std::nearbyint(window.ClickPtY()), 1.0,
                         false);
    } else if ((command == CommandLeader || (command >= 20 && command <= 22)) && points == 2) {
        SheetLine(view, rate, window.ClickedPoints(1), window.ClickedPoints(2));
    } else if (command >= 20 && command <= 22 && points == 3) {
        DrawDimensionPreview(view, rate, window.ClickedPoints(1), window.ClickedPoints(2), window.ClickedPoints(3));
    } else if (command == CommandBar && points == 2) {
        const QPointF p1 = window.ClickedPoints(1);
        const QPointF p2 = window.ClickedPoints(2);
        SheetLine(view, rate, p1, QPointF(p2.x(), p1.y()));
        SheetLine(view, rate, QPointF(p1.x(), p2.y()), p2);
        SheetLine(view, rate, p1, QPointF(p1.x(), p2.y()));
        SheetLine(view, rate, QPointF(p2.x(), p1.y()), p2);
    }
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

void CDrawInfo::DrawSheet(CViewInfo& view, bool movingOnly, bool overlayOnly)
{
    const bool whole = !movingOnly && !overlayOnly;
    const int16_t kind = view.Mode();
    const QSize area = paperView_ ? paperView_->PaperSizeOnPixcel() : QSize(0, 0);

    DrawSurface* remembered = nullptr;
    const bool buffered = whole && kind == 0;
    if (buffered) {
        // A scrolled picture keeps its pixels and has only the uncovered part drawn.
        if (scrolledPart_.isEmpty()) {
            buffer_->Invalidate();
            buffer_->ClearImage(area.width(), area.height(), SheetWhite);
        }
        remembered = view.hdc();
        view.SetHdc(buffer_->hdc());
    }
    const double rate = view.rate();
    DrawSurface* dc = view.hdc();
    const DrawSurface::Handle keptFont = FontsModule::SelectFontObject(view, -1, false);

    if (kind >= 0 && kind <= 2) {
        if (dc != nullptr)
            ApiScaling::PrepareDC(*dc, DrawSurface::MapMode::Text);
    } else if (kind != 50 && dc != nullptr) {
        ApiScaling::PrepareDC(*dc, DrawSurface::MapMode::LoMetric);
    }
    PaperModule::SetDeviceFactors(kind);
    drawnRaster_.reset();
    std::optional<RasterPlacement> raster;
    if (buffered)
        raster.emplace(view, *buffer_, rate, scrolledPart_);

    if (whole && dc != nullptr)
        FillArea(*dc, area.width(), area.height(), SheetWhite);
    if (whole && kind < 50)
        paperInfo_->Draw(view, rate);

    {
        SheetOriginRestore origin;
        if (kind < 100) {
            origin.view = &view;
            origin.dy = graphInfo_->OrgY + offsetY_;
            origin.dx = graphInfo_->OrgX + offsetX_;
            view.Top -= origin.dy;
            view.Left -= origin.dx;
        }
        if (kind < 10 && overlayOnly && paperView_ && paperView_->ClickedPointsCount() >= 1)
            DrawOverlay(view, rate);

        if (movingOnly) {
            if (CFigure* lent = lender_.MigratedFigure())
                lent->Draw(view, *graphInfo_, rate);
        } else if (!overlayOnly) {
            RecalcOperation();
            if (DrawFigureList)
                DrawFigureList(LstFigure, view, *graphInfo_, rate);
            else
                LstFigure.Draw(view, *graphInfo_, rate);
            LstText.Draw(view, *graphInfo_, rate);
            LstQuote.Draw(view, *graphInfo_, rate);
            LstDimension.Draw(view, *graphInfo_, rate);
            lstbar.Draw(view, *graphInfo_, rate);
        }
    }

    if (kind != 50 && dc != nullptr)
        ApiScaling::ResetMapMode(*dc);
    FontsModule::SelectFontObject(view, keptFont, true);

    if (raster && raster->Placed())
        drawnRaster_ = raster->Offset();
    raster.reset();
    if (buffered) {
        view.SetHdc(remembered);
        if (remembered != nullptr)
            buffer_->LoadImage(*remembered);
    }
}

bool CDrawInfo::RedrawScrolled(CViewInfo& view)
{
    if (FixedScreen || Moving || Adding || !view.KeepsRaster || view.Mode() != 0 || !paperView_ ||
        view.hdc() == nullptr || !drawnRaster_ || buffer_->IsInvalidate() || view.Anchor.zoom != view.Zoom)
        return false;
    const QSize area = paperView_->PaperSizeOnPixcel();
    if (buffer_->Width() != area.width() || buffer_->Height() != area.height())
        return false;
    const double rate = view.rate();
    PaperModule::SetDeviceFactors(view.Mode());
    const QPoint move = RasterOffset(view, rate) - *drawnRaster_;
    if (!buffer_->Scroll(move.x(), move.y(), SheetWhite))
        return false;
    // Lines the last picture cut at its edge may lie a pixel apart, near that
    // edge, from the same lines drawn through: a band along the seam is drawn
    // again with what the move uncovered.
    const QRect all(0, 0, area.width(), area.height());
    QRect kept = all.intersected(all.translated(move));
    if (move.x() > 0)
        kept.setLeft(kept.left() + SeamPixels);
    else if (move.x() < 0)
        kept.setRight(kept.right() - SeamPixels);
    if (move.y() > 0)
        kept.setTop(kept.top() + SeamPixels);
    else if (move.y() < 0)
        kept.setBottom(kept.bottom() - SeamPixels);
    scrolledPart_ = QRegion(all).subtracted(QRegion(kept));
    buffer_->Fill(scrolledPart_, SheetWhite);
    if (scrolledPart_.isEmpty()) {
        buffer_->LoadImage(*view.hdc());
        return true;
    }
    // Figures are skipped unless their boxes reach the uncovered part.
    const QRect part = scrolledPart_.boundingRect();
    const double paperPerPixel = PaperModule::ScreenPixelsPerMm > 0.0 ? rate / PaperModule::ScreenPixelsPerMm : 0.0;
    const double margin = DirtyMarginMm * rate;
    view.HasDirtyPart = true;
    view.DirtyFromLeft = part.left() * paperPerPixel - margin;
    view.DirtyToLeft = (part.right() + 1) * paperPerPixel + margin;
    view.DirtyFromTop = part.top() * paperPerPixel - margin;
    view.DirtyToTop = (part.bottom() + 1) * paperPerPixel + margin;
    // However the pass ends, the next one draws whole.
    struct PartDone {
        CDrawInfo& sheet;
        CViewInfo& view;
        ~PartDone()
        {
            view.HasDirtyPart = false;
            view.bDrawing = false;
            sheet.scrolledPart_ = QRegion();
        }
    } done{*this, view};
    view.bDrawing = true;
    DrawSheet(view, false, false);
    return true;
}

void CDrawInfo::Redraw(CViewInfo& view, bool viewChanged)
{
    view.bDrawing = true;
    if (FixedScreen) {
        if (!buffer_->IsInvalidate() && view.hdc() != nullptr)
            buffer_->LoadImage(*view.hdc());
        view.bDrawing = false;
        return;
    }
    const QSize area = paperView_ ? paperView_->PaperSizeOnPixcel() : QSize(0, 0);
    auto saveBackground = [&] {
        // The buffer then holds the window's picture with what is drawn over it.
        drawnRaster_.reset();
        if (view.hdc() != nullptr)
            buffer_->SaveImage(*view.hdc(), area.width(), area.height());
    };
    if (!viewChanged) {
        if (Moving && !Panning)
            DrawSheet(view, true, false);
        else if (Adding && !Panning)
            DrawSheet(view, false, true);
        else
            DrawSheet(view, false, false);
    } else if (Moving) {
        DrawSheet(view, false, false);
        saveBackground();
        DrawSheet(view, true, false);
    } else if (Adding) {
        DrawSheet(view, false, false);
        saveBackground();
        DrawSheet(view, false, true);
    } else {
        DrawSheet(view, false, false);
    }
    view.bDrawing = false;
}

void CDrawInfo::DrawSheetInto(CViewInfo& view, DrawSurface* dc)
{
    DrawSurface* own = view.hdc();
    view.SetHdc(dc);
    DrawSheet(view, false, false);
    view.SetHdc(own);
}
