/*
 * Builds a live sheet window for tests and records what it does. The fixture installs its window
 * factory and site hooks before it creates the sheet, because the window is made through that
 * factory and receives a RecordingEvents. Calls from the window then reach the recorder, which
 * writes event names to the fixture's log and passes many of them on to the real sheet events.
 * Placements go to a callback that copies the clicked points and may mark the sheet as changed.
 * The sketched rows share one draw counter, so a test can tell a real redraw from a mere repaint.
 */
#pragma once

#include "common/CTervixOptions.h"
#include "common/ViewSettings.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/SheetViewEvents.h"
#include "document/sheetwindow/PaperForm.h"
#include "document/sheetwindow/PaperFormHooks.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/PaperModule.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

// A row of the graph that draws its frame, a wave of points across it and a
// caption, and counts how often it was drawn.
class SketchFigure : public CFigure {
public:
    // The counter belongs to the caller and must outlive the figure and its copies; null switches
    // counting off. Left is not set here, so the row keeps the base figure's left edge.
    SketchFigure(double bottom, double height, QString caption, int* draws)
        : caption_(std::move(caption)), draws_(draws)
    {
        SetBottom(bottom);
        SetHeight(height);
        SetWidth(300.0);
    }
    int16_t FigType() const override { return 150; }
    std::unique_ptr<CFigure> Copy() const override
    {
        // The copy shares the counter, so drawings of a copied row are added to those of its
        // source.
        return std::make_unique<SketchFigure>(Bottom(), Height(), caption_, draws_);
    }
    void Draw(CViewInfo& view, CGraphInfo&, double rate) override
    {
        if (draws_)
            ++*draws_;
        const double l = Left();
        const double b = Bottom();
        const double r = Right();
        const double t = Top();
        // SelectPen hands back the pen selected before. It is kept so that the view can get it
        // back at the end.
        const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 1, 0));
        DrawDC::DrawLine(view, 0, rate, l, b, r, b);
        DrawDC::DrawLine(view, 0, rate, r, b, r, t);
        DrawDC::DrawLine(view, 0, rate, r, t, l, t);
        DrawDC::DrawLine(view, 0, rate, l, t, l, b);
        // Selecting the wave's pen returns the frame's pen, which is deleted only now that another
        // has taken its place.
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 1, 4)));
        const int points = 200;
        // Joins neighbouring sample points with 199 segments. The wave stays between a tenth and
        // nine tenths of the height: in a row 60 high with its bottom at 0, between 6 and 54. The
        // last segment ends at 199/200 of the width, 298.5 of 300.
        for (int i = 1; i < points; ++i) {
            const double x0 = l + Width() * (i - 1) / points;
            const double x1 = l + Width() * i / points;
            const double y0 = b + Height() / 2 * (1 + 0.8 * std::sin((i - 1) / 12.0));
            const double y1 = b + Height() / 2 * (1 + 0.8 * std::sin(i / 12.0));
            DrawDC::DrawLine(view, 0, rate, x0, y0, x1, y1);
        }
        // Puts the caller's pen back first, then deletes the wave's pen that this returns.
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
        FontsModule::SelectTextFont(view, QStringLiteral("ＭＳ ゴシック"), 4.0, 0, rate);
        FontsModule::DrawFullWidthText(view, rate, l + 3, t - 3, 0.0, 4.0, 1, caption_);
    }

private:
    QString caption_;
    int* draws_;
};

// Three sketched rows one above the other, counting their drawings in `draws`.
inline void AddSketchRows(CDrawInfo& sheet, int* draws)
{
    // Bottoms at 0, 60 and 120 with a height of 60 make the rows touch without overlapping, from 0
    // up to 180. One full drawing of the sheet raises the counter by 3.
    sheet.LstFigure.Add(std::make_unique<SketchFigure>(0.0, 60.0, QStringLiteral("孔内傾斜計 B-1"), draws));
    sheet.LstFigure.Add(std::make_unique<SketchFigure>(60.0, 60.0, QStringLiteral("地下水位 W-1"), draws));
    sheet.LstFigure.Add(std::make_unique<SketchFigure>(120.0, 60.0, QStringLiteral("日雨量"), draws));
}

// What the window's add modes hand over, in the order of the sheet's placements.
enum class PlacedKind { Text, ArticleTexts, Quote, Dimension, Bar };

// The sheet's own answers, each event noted by name first. The add modes'
// placements go to `place` instead, which stands in for the sheet's dialogs.
class RecordingEvents final : public IPaperViewEvents {
public:
    // The log is kept by reference and must outlive the window that owns these events. The
    // callback must not be empty, since a placement calls it unchecked.
    RecordingEvents(CDrawInfo& sheet, QStringList& log, std::function<void(PlacedKind)> place)
        : real_(sheet), log_(log), place_(std::move(place))
    {
    }

    void SetActivate() override { real_.SetActivate(); }
    void SetDeactivate() override { real_.SetDeactivate(); }
    void IsShown(bool shown) override { real_.IsShown(shown); }
    void DrowView(CViewInfo& v, bool invalidate) override
    {
        // Logged before the call is passed on, so if the real answer raises further events, their
        // names follow this one.
        log_ << QStringLiteral("DrowView");
        real_.DrowView(v, invalidate);
    }
    // Passed on without a log entry, like activation, showing and GrRequestPaperPoint, so these
    // calls do not appear in a log that a test compares.
    void GetPaperSize(double& w, double& h) override { real_.GetPaperSize(w, h); }
    void GrShowProperty(bool& confirmed) override
    {
        log_ << QStringLiteral("GrShowProperty");
        real_.GrShowProperty(confirmed);
    }
    void GrZoomIn(CViewInfo& v) override { Note("GrZoomIn"); real_.GrZoomIn(v); }
    void GrZoomOut(CViewInfo& v) override { Note("GrZoomOut"); real_.GrZoomOut(v); }
    void GrZoomWhole(CViewInfo& v) override { Note("GrZoomWhole"); real_.GrZoomWhole(v); }
    void GrViewUpdate(CViewInfo& v) override { Note("GrViewUpdate"); real_.GrViewUpdate(v); }
    void GrCacheClear() override { Note("GrCacheClear"); real_.GrCacheClear(); }
    void GrAddText(CViewInfo&, bool article) override
    {
        // The flag is logged as a number: article texts give "GrAddText 1", plain text "GrAddText
        // 0".
        log_ << QStringLiteral("GrAddText %1").arg(article);
        place_(article ? PlacedKind::ArticleTexts : PlacedKind::Text);
    }
    void GrSetText() override { Note("GrSetText"); real_.GrSetText(); }
    void GrSetQuote() override { Note("GrSetQuote"); real_.GrSetQuote(); }
    void GrSetDimension() override { Note("GrSetDimension"); real_.GrSetDimension(); }
    void GrSetBar() override { Note("GrSetBar"); real_.GrSetBar(); }
    // Copying, DXF export and printing stop at the log. The real events are not called, so the
    // sheet's own clipboard, file and printer work does not run.
    void GrCopyToClipboad() override { Note("GrCopyToClipboad"); }
    void GrSaveAsDXF() override { Note("GrSaveAsDXF"); }
    void GrPrintOut(double zoom) override { log_ << QStringLiteral("GrPrintOut %1").arg(zoom); }
    void GrAddQuote(CViewInfo&) override
    {
        Note("GrAddQuote");
        place_(PlacedKind::Quote);
    }
    void GrAddBar(CViewInfo&) override
    {
        Note("GrAddBar");
        place_(PlacedKind::Bar);
    }
    void GrAddDimension(CViewInfo&, int32_t type) override
    {
        log_ << QStringLiteral("GrAddDimension %1").arg(type);
        place_(PlacedKind::Dimension);
    }
    void GrRequestPaperPoint(CViewInfo& v, QPointF& p) override { real_.GrRequestPaperPoint(v, p); }
    void GrRequestFigureIndexOnPoint(CViewInfo& v, QPointF p, QString& info) override
    {
        Note("GrRequestFigureIndexOnPoint");
        real_.GrRequestFigureIndexOnPoint(v, p, info);
    }
    void GrCancelCommand() override { Note("GrCancelCommand"); real_.GrCancelCommand(); }
    void GrZoomInAtPoint(CViewInfo& v, QPointF c) override { Note("GrZoomInAtPoint"); real_.GrZoomInAtPoint(v, c); }
    void GrZoomOutAtPoint(CViewInfo& v, QPointF c) override
    {
        Note("GrZoomOutAtPoint"); real_.GrZoomOutAtPoint(v, c);
    }
    void GrStartPanning(CViewInfo& v) override { Note("GrStartPanning"); real_.GrStartPanning(v); }
    void GrEndPanning(CViewInfo& v) override { Note("GrEndPanning"); real_.GrEndPanning(v); }
    void GrStartAddingFigure(CViewInfo& v, QSize s) override
    {
        Note("GrStartAddingFigure"); real_.GrStartAddingFigure(v, s);
    }
    void GrEdtingNewFigure(CViewInfo& v, double x, double y) override
    {
        Note("GrEdtingNewFigure"); real_.GrEdtingNewFigure(v, x, y);
    }
    void GrFixedScreen(CViewInfo& v, QSize s) override { Note("GrFixedScreen"); real_.GrFixedScreen(v, s); }
    void GrReleaseFixedScreen() override { Note("GrReleaseFixedScreen"); real_.GrReleaseFixedScreen(); }
    // The handle, the list and both indexes are results. They go through by reference, so the
    // window gets the sheet's own answer.
    void GrTestHitControlPoint(CViewInfo& v, double x, double y, std::shared_ptr<CHandle>& handle, ColFigure*& list,
                               int32_t& figureIndex, int32_t& handleIndex) override
    {
        Note("GrTestHitControlPoint");
        real_.GrTestHitControlPoint(v, x, y, handle, list, figureIndex, handleIndex);
    }
    void GrStartMovingControlPoint(CViewInfo& v, QSize s, const std::shared_ptr<CHandle>& handle, ColFigure* list,
                                   int32_t figureIndex, int32_t handleIndex) override
    {
        Note("GrStartMovingControlPoint");
        real_.GrStartMovingControlPoint(v, s, handle, list, figureIndex, handleIndex);
    }
    void GrMovingControlPoint(CViewInfo& v, double x, double y, int32_t moveType) override
    {
        // The move type is part of the entry, so a test can tell the kinds of move apart by the
        // log alone.
        log_ << QStringLiteral("GrMovingControlPoint %1").arg(moveType);
        real_.GrMovingControlPoint(v, x, y, moveType);
    }
    void GrFixedControlPoint(CViewInfo& v, double x, double y, int32_t moveType) override
    {
        log_ << QStringLiteral("GrFixedControlPoint %1").arg(moveType);
        real_.GrFixedControlPoint(v, x, y, moveType);
    }

private:
    void Note(const char* name) { log_ << QString::fromLatin1(name); }

    SheetViewEvents real_;
    QStringList& log_;
    std::function<void(PlacedKind)> place_;
};

// A shown sheet window over an A3 landscape sheet with three sketched rows, its
// events logged, placements and the site's changed mark recorded.
class SheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be set before the sheet exists: form is assigned in here and already used before
        // ShowView. The name sheet inside is the factory's parameter, not the fixture's pointer,
        // which is still empty while the CDrawInfo is being constructed.
        CDrawInfo::WindowFactory = [this](CDrawInfo& sheet) {
            auto window = std::make_shared<PaperForm>(
                sheet, std::make_unique<RecordingEvents>(sheet, log, [this, &sheet](PlacedKind kind) {
                    // Only the latest placement's points are kept, while placements grows with
                    // each one. The view counts its clicked points from 1, so the loop includes
                    // the count itself.
                    placedPoints.clear();
                    for (int32_t p = 1; p <= sheet.PaperView()->ClickedPointsCount(); ++p)
                        placedPoints << sheet.PaperView()->ClickedPoints(p);
                    placements << int(kind);
                    placedClick = QPointF(sheet.PaperView()->ClickPtX(), sheet.PaperView()->ClickPtY());
                    // Plays the user's answer: true marks the sheet as changed and counts one site
                    // change, false does neither. The placement is recorded in both cases.
                    if (confirmPlacement) {
                        sheet.IsChanged = true;
                        ++siteChanges;
                    }
                }));
            form = window.get();
            return window;
        };
        CDrawInfo::SetGenbaChanged = [this] { ++siteChanges; };
        // Reads siteNotes at each call, so a test can change the number while the window is open.
        PaperFormHooks::SiteNoteCount = [this] { return siteNotes; };
        PaperFormHooks::PopupGraphMenu = [this](QPoint) { ++graphMenus; };
        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("地すべり観測グラフ");
        sheet->PaperInfo().SetPaperSize(4);
        AddSketchRows(*sheet, &draws);
        form->resize(900, 640);
        sheet->ShowView(true, false);
        // A failure here ends SetUp and skips the test body, but TearDown still runs and clears
        // the global hooks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        Paint();
        // Drops what opening the window logged and drew, so that a test counts from zero. The
        // other counters are not reset.
        log.clear();
        draws = 0;
    }
    void TearDown() override
    {
        // The sheet goes first, while the hooks still stand for any call it makes on closing. The
        // hooks are global and capture this fixture; left in place, they would refer to a
        // destroyed object in the next test.
        sheet.reset();
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::SetGenbaChanged = nullptr;
        PaperFormHooks::SiteNoteCount = nullptr;
        PaperFormHooks::PopupGraphMenu = nullptr;
        // Global values too: a test's change to them would otherwise carry over into the next one.
        ViewSettings.IconCheck = 0;
        PaperModule::ScreenPixelsPerMm = 0.0;
    }

    // Delivers queued events, then paints at once rather than queuing a request, so results can be
    // checked right after. A repaint need not draw the rows again; draws may stay as it was.
    void Paint()
    {
        QCoreApplication::processEvents();
        form->Picture().repaint();
    }

    // A picture position in millimetres as the picture's pixels.
    QPoint Pixels(double xmm, double ymm) const
    {
        const QWidget& p = form->Picture();
        // At 96 dpi 10 mm is 37.8 pixels and becomes 38, where a plain cast would give 37.
        return QPoint(int(std::lround(xmm * p.logicalDpiX() / 25.4)), int(std::lround(ymm * p.logicalDpiY() / 25.4)));
    }
    // The picture position of a pixel, in millimetres.
    QPointF Millimetres(QPoint pixels) const
    {
        const QWidget& p = form->Picture();
        // Nothing is rounded on the way back: pixel 38 at 96 dpi gives 10.05 mm. A round trip is
        // off by up to half a pixel, about 0.13 mm, which comparisons must allow for.
        return QPointF(pixels.x() * 25.4 / p.logicalDpiX(), pixels.y() * 25.4 / p.logicalDpiY());
    }
    // Goes through the window's current ViewInfo, so the same pixel can give another graph point
    // after a zoom or a pan.
    QPointF GraphAt(QPoint pixels) const
    {
        const QPointF mm = Millimetres(pixels);
        return sheet->WindowToGraph(form->ViewInfo, mm.x(), mm.y());
    }
    // The view-frame point at the picture's centre.
    QPointF ViewCentre() const
    {
        const CViewInfo& v = form->ViewInfo;
        const QWidget& p = form->Picture();
        const double wmm = p.width() * 25.4 / p.logicalDpiX();
        const double hmm = p.height() * 25.4 / p.logicalDpiY();
        // The rate turns picture millimetres into view units, and y grows upwards, so half the
        // height is taken off Top. A picture 960 pixels wide at 96 dpi is 254 mm; at rate 2 its
        // centre lies 254 to the right of Left.
        return QPointF(v.Left + wmm / 2 * v.rate(), v.Top - hmm / 2 * v.rate());
    }
    // The key must name an action of the window, since the result is used directly.
    void Click(const char* key) { form->ToolbarAction(QString::fromLatin1(key))->trigger(); }

    QStringList log;
    // Does not own the window, which belongs to the shared pointer the factory returned. Do not
    // use it once the sheet is reset.
    PaperForm* form = nullptr;
    std::unique_ptr<CDrawInfo> sheet;
    int draws = 0;
    int siteChanges = 0;
    int graphMenus = 0;
    int32_t siteNotes = 2;
    bool confirmPlacement = true;
    QList<int> placements;
    QList<QPointF> placedPoints;
    QPointF placedClick;
};
