#pragma once

#include "document/IPaperViewEvents.h"
#include "document/ISheetWindow.h"
#include "document/sheetwindow/PaperViewGeometry.h"
#include "drawing/CViewInfo.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class CDrawInfo;
class PainterSurface;
class PaperPicture;
class PointInfoTip;
class QAction;
class QCheckBox;
class QMouseEvent;
class QKeyEvent;
class QScrollBar;
class QStatusBar;
class QToolBar;
class QWheelEvent;

// The window of one graph sheet. It shows the sheet at a zoom and scroll
// position of its own, passes every drawing and every command to the sheet,
// and collects the clicks of the add modes. The sheet is drawn into an
// off-screen picture only when the sheet, the zoom or the view position
// changed; a paint only copies that picture to the screen. A pan moves the
// picture by whole pixels and has only what that uncovers drawn.
//
// Picture coordinates are screen millimetres from the drawing area's top left,
// y down; the view frame is paper millimetres from the paper's centre, y up.
class PaperForm : public QWidget, public ISheetWindow {
    Q_OBJECT
public:
    // `events` stands in for the sheet's own answers when given.
    explicit PaperForm(CDrawInfo& sheet, std::unique_ptr<IPaperViewEvents> events = nullptr);
    ~PaperForm() override;

    // The window of a sheet as the sheet holds it. When the sheet lets it go
    // the window leaves its frame, stops answering for the sheet and is deleted
    // at the next turn of the event loop, never under a handler still running.
    static std::shared_ptr<PaperForm> ForSheet(CDrawInfo& sheet);

    CDrawInfo& DrawInfo() const { return sheet_; }
    CViewInfo ViewInfo;

    void ShowWindow(bool isShow, bool winMax) override;
    void Refresh() override;
    void SetCaption(const QString& caption) override;
    double Zoom() const override { return ViewInfo.Zoom; }
    // Ignored outside 0.01 to 100 or while the picture is hidden; keeps the view
    // point at the picture's centre where it was.
    void SetZoom(double zoom) override;
    void ReSetZoom() override;
    void StartCommand(int16_t commandId) override;
    QSize PaperSizeOnPixcel() const override;
    int16_t CommandID() const override { return commandId_; }
    int32_t ClickedPointsCount() const override { return int32_t(clicked_.size()); }
    QPointF ClickedPoints(int32_t index) const override;
    double ClickPtX() const override;
    double ClickPtY() const override;
    int16_t WindowState() const override;
    void SetWindowState(int16_t state) override;
    bool IsWindowVisible() const override;
    void SetWindowVisible(bool visible) override;
    void DoInvalidate() override;
    void FixedScreen() override;
    void ReleaseFixedScreen() override;

    // Ends any command: no clicked points, no pressed add button, the default pointer.
    void ResetCommand();
    bool isAddingNewFigure() const;
    // Scroll ranges for a visible extent of lX by lY paper millimetres.
    void SetScrollRange(double lX, double lY);
    double PosTop() const { return ViewInfo.Top; }
    void SetPosTop(double v);
    double PosLeft() const { return ViewInfo.Left; }
    void SetPosLeft(double v);
    PaperViewGeometry::ScrollRange VerticalRange() const { return vRange_; }
    PaperViewGeometry::ScrollRange HorizontalRange() const { return hRange_; }
    // The main window's document frame went active or inactive.
    void ActivationChanged(bool active);

    // How many times the sheet has been drawn into the window's picture.
    int32_t RedrawCount() const { return redrawCount_; }
    QWidget& Picture() const;
    QToolBar& Toolbar() const { return *Toolbar1; }
    QCheckBox& DspTitle() const { return *chkDspTitle; }
    QScrollBar& HorizontalBar() const { return *HScroll1; }
    QScrollBar& VerticalBar() const { return *VScroll1; }
    // The toolbar action of a key ("GR_ZOOMIN"); none for an unknown key.
    QAction* ToolbarAction(const QString& key) const;
    // The tip of the information text where the pointer rests over the picture.
    PointInfoTip& PointInfo() const { return *pointInfo_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class PaperPicture;

    void BuildWindow();
    void BuildToolbar();
    void Load();
    // Takes the window out of its document frame, which goes at the next turn
    // of the event loop.
    void ReleaseFrame();
    void Retire();
    QWidget* Frame() const;
    QRect RememberedGeometry() const;

    // Picture events.
    void PictureResized();
    void PaintPicture(QPainter& painter);
    void PicturePress(QMouseEvent* event);
    void PictureRelease(QMouseEvent* event);
    void PictureMove(QMouseEvent* event);
    void PictureWheel(QWheelEvent* event);
    bool HandleKey(QKeyEvent* event);
    static bool OwnsKey(const QKeyEvent& event);

    QPointF ToPicture(QPointF pixels) const;
    double PictureWidthMm() const;
    double PictureHeightMm() const;
    void LayoutControls();
    void SetScrollRangeAndSteps(double lX, double lY);
    void SyncScrollBars();
    void ScrollBarMoved();
    // Draws the sheet into the picture now; a paint then shows it.
    void RedrawPicture(bool invalidate);
    void MarkPictureStale();
    // The view moved at the same zoom: the next paint moves the picture and
    // draws what that uncovers.
    void ScrollPicture();
    void MarkPictureScrolled();
    // The sheet drew itself into the picture while answering an event.
    void SheetDrewPicture();
    void PanByScreenOffset(double dx, double dy);
    QPointF NewPaperPoint(double x, double y);
    // The sheet's information text at a pixel of the picture; empty unless the
    // window is idle: no command, drag, pan or open dialog.
    QString PointInfoAt(QPoint pixel);

    // Toolbar and commands.
    void ToolbarClicked(int buttonIndex);
    void ShowDialogCommand(void (IPaperViewEvents::*raise)());
    void ShowProperty();
    void ClearCommand();
    void SetCaptions(bool shown);
    // Buttons whose dialog or placement is not part of the program yet are disabled.
    void UpdateCommandStates();
    bool IsViewGestureBlocked() const;
    void FollowMouse(const QPointF& m, double x, double y, Qt::KeyboardModifiers modifiers);
    // A left press with no command: picks up the control point under it, if any.
    void PickControlPoint(const QPointF& at, Qt::KeyboardModifiers modifiers);
    // The ControlPointMoveType of a mouse event's keys.
    static int32_t MoveType(Qt::KeyboardModifiers modifiers);

    CDrawInfo& sheet_;
    std::unique_ptr<IPaperViewEvents> events_;

    QToolBar* Toolbar1 = nullptr;
    QCheckBox* chkDspTitle = nullptr;
    PaperPicture* Picture1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::unique_ptr<PointInfoTip> pointInfo_;
    std::vector<QAction*> actions_;
    QPointer<QWidget> host_;

    // The off-screen picture at the device's pixel ratio, and the surface the
    // sheet draws on.
    QImage image_;
    std::unique_ptr<PainterSurface> surface_;
    bool pictureStale_ = true;
    bool scrollPending_ = false;
    int32_t redrawCount_ = 0;
    // A report that memory ran out while drawing waits for the pass to end.
    bool memoryReportPending_ = false;

    PaperViewGeometry::ScrollRange vRange_;
    PaperViewGeometry::ScrollRange hRange_;
    // Outer geometry and state kept from one showing to the next, in pixels.
    QRect remembered_;
    bool rememberedMaximised_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool panning_ = false;
    bool busy_ = false;
    int16_t commandId_ = -1;
    std::vector<QPointF> clicked_;
    QPointF lastMove_{0.0, 0.0};
    QPointF pressPoint_{0.0, 0.0};
    QPointF lastPress_{-32768.0, -32768.0};
    int rememberedButton_ = -1;
};
