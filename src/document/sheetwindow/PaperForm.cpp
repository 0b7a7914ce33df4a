#include "document/sheetwindow/PaperForm.h"

#include "common/ErrorMessages.h"
#include "common/ProgramSettings.h"
#include "common/ViewSettings.h"
#include "document/CDrawInfo.h"
#include "document/IPaperViewEvents.h"
#include "document/SheetViewEvents.h"
#include "document/sheetwindow/PaperFormHooks.h"
#include "document/sheetwindow/detail/PaperPicture.h"
#include "document/sheetwindow/detail/PointInfoTip.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <cmath>
#include <new>

namespace {

// Twips of the remembered outer size of a new window, at 15 twips a pixel.
constexpr int TwipsPerPixel = 15;
constexpr int DefaultWidthTwips = 12000;
constexpr int DefaultHeightTwips = 8000;
constexpr int MinWidthTwips = 2000;
constexpr int MinHeightTwips = 1500;
constexpr uint32_t PictureWhite = 0x00FFFFFF;

} // namespace

PaperForm::PaperForm(CDrawInfo& sheet, std::unique_ptr<IPaperViewEvents> events)
    : sheet_(sheet), events_(events ? std::move(events) : std::make_unique<SheetViewEvents>(sheet)),
      image_(1, 1, QImage::Format_RGB32)
{
    ViewInfo.SetMode(0);
    // Scrolling moves the last picture, which must then be what a fresh drawing shows.
    ViewInfo.KeepsRaster = true;
    image_.fill(Qt::white);
    surface_ = std::make_unique<PainterSurface>(image_);
    ViewInfo.SetHdc(surface_.get());
    remembered_ = QRect(0, 0, DefaultWidthTwips / TwipsPerPixel, DefaultHeightTwips / TwipsPerPixel);
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildWindow();
}

PaperForm::~PaperForm()
{
    // Activation news of the closing frame must find the window unloaded.
    loaded_ = false;
    ViewInfo.SetHdc(nullptr);
    ReleaseFrame();
}

std::shared_ptr<PaperForm> PaperForm::ForSheet(CDrawInfo& sheet)
{
    return std::shared_ptr<PaperForm>(new PaperForm(sheet), [](PaperForm* form) { form->Retire(); });
}

void PaperForm::Retire()
{
    // The sheet is going: nothing may reach it through this window any more.
    if (loaded_ && PaperFormHooks::CloseChildForm)
        PaperFormHooks::CloseChildForm(11);
    loaded_ = false;
    commandId_ = -1;
    clicked_.clear();
    ReleaseFrame();
    hide();
    deleteLater();
}

void PaperForm::ReleaseFrame()
{
    if (!host_)
        return;
    QWidget* frame = host_;
    host_ = nullptr;
    setParent(nullptr);
    frame->hide();
    frame->deleteLater();
}

void PaperForm::BuildWindow()
{
    BuildToolbar();
    Picture1 = new PaperPicture(*this);
    HScroll1 = new QScrollBar(Qt::Horizontal);
    VScroll1 = new QScrollBar(Qt::Vertical);
    // Keys belong to the picture and the window, never to the bars.
    HScroll1->setFocusPolicy(Qt::NoFocus);
    VScroll1->setFocusPolicy(Qt::NoFocus);
    StatusBar1 = new QStatusBar;
    StatusBar1->setSizeGripEnabled(false);
    pointInfo_ = std::make_unique<PointInfoTip>(*Picture1, [this](QPoint pixel) { return PointInfoAt(pixel); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The toolbar row: the buttons, then the captions box just right of the last
    // one that shows; a window too narrow for every button moves buttons, never
    // the box, into the toolbar's overflow menu.
    auto* toolbarRow = new QWidget;
    auto* row = new QHBoxLayout(toolbarRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    row->addWidget(Toolbar1);
    row->addWidget(chkDspTitle);
    row->addStretch(1);
    grid->addWidget(toolbarRow, 0, 0, 1, 2);
    grid->addWidget(Picture1, 1, 0);
    grid->addWidget(VScroll1, 1, 1);
    grid->addWidget(HScroll1, 2, 0);
    grid->addWidget(StatusBar1, 3, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    setMinimumSize(MinWidthTwips / TwipsPerPixel, MinHeightTwips / TwipsPerPixel);

    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        ViewInfo.Left = value;
        ScrollBarMoved();
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        ViewInfo.Top = -value;
        ScrollBarMoved();
    });
    setFocusProxy(Picture1);
}

QWidget& PaperForm::Picture() const
{
    return *Picture1;
}

QWidget* PaperForm::Frame() const
{
    return host_ ? host_.data() : const_cast<PaperForm*>(this);
}

// ---- Life ------------------------------------------------------------------

void PaperForm::Load()
{
    loading_ = true;
    commandId_ = -1;
    clicked_.clear();
    lastPress_ = QPointF(-32768.0, -32768.0);
    Picture1->unsetCursor();
    if (PaperFormHooks::ShowAsDocument && !host_)
        host_ = PaperFormHooks::ShowAsDocument(*this);
    Frame()->setGeometry(remembered_);
    if (ViewInfo.Top < -10000.0 && ViewInfo.Left < -10000.0) {
        ViewInfo.Zoom = PaperViewGeometry::ZoomToFit;
    } else {
        // The view keeps its zoom and position; the bars take them back.
        SyncScrollBars();
        if (rememberedMaximised_)
            Frame()->setWindowState(Frame()->windowState() | Qt::WindowMaximized);
    }
    // Captions under the icons as the view settings keep them for every sheet window.
    const bool captions = ViewSettings.IconCheck != 0;
    chkDspTitle->setChecked(captions);
    SetCaptions(captions);
    UpdateCommandStates();
    loading_ = false;
    loaded_ = true;
    pictureStale_ = true;
}

void PaperForm::ShowWindow(bool isShow, bool winMax)
{
    if (!isShow) {
        if (loaded_)
            close();
        return;
    }
    if (!loaded_)
        Load();
    SetCaption(sheet_.Caption);
    QWidget* frame = Frame();
    frame->show();
    show();
    if (frame->isMinimized())
        frame->showNormal();
    if (isEnabled())
        Picture1->setFocus();
    if (winMax) {
        frame->showMaximized();
        PictureResized();
        ReSetZoom();
        DoInvalidate();
    }
}

void PaperForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    Frame()->setWindowTitle(caption);
}

void PaperForm::closeEvent(QCloseEvent* event)
{
    if (loaded_) {
        events_->IsShown(false);
        events_->SetDeactivate();
        rememberedMaximised_ = Frame()->isMaximized();
        if (PaperFormHooks::CloseChildForm)
            PaperFormHooks::CloseChildForm(11);
        events_->GrCacheClear();
        loaded_ = false;
    }
    event->accept();
    // The frame goes; the window lives on with its sheet.
    ReleaseFrame();
}

void PaperForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !host_)
        ActivationChanged(isActiveWindow());
    QWidget::changeEvent(event);
}

void PaperForm::ActivationChanged(bool active)
{
    if (!loaded_)
        return;
    if (!active) {
        events_->SetDeactivate();
        return;
    }
    events_->SetActivate();
    if (PaperFormHooks::SetTreeActiveNodes)
        PaperFormHooks::SetTreeActiveNodes(11, sheet_.Caption);
}

void PaperForm::mousePressEvent(QMouseEvent* event)
{
    events_->SetActivate();
    QWidget::mousePressEvent(event);
}

int16_t PaperForm::WindowState() const
{
    const Qt::WindowStates state = Frame()->windowState();
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & Qt::WindowMaximized)
        return 2;
    return 0;
}

void PaperForm::SetWindowState(int16_t state)
{
    QWidget* frame = Frame();
    if (state == 1)
        frame->showMinimized();
    else if (state == 2)
        frame->showMaximized();
    else
        frame->showNormal();
}

bool PaperForm::IsWindowVisible() const
{
    return Frame()->isVisible();
}

void PaperForm::SetWindowVisible(bool visible)
{
    Frame()->setVisible(visible);
    if (Frame() != this)
        setVisible(visible);
}

// ---- Layout and view -------------------------------------------------------

QPointF PaperForm::ToPicture(QPointF pixels) const
{
    const double dpiX = Picture1->logicalDpiX();
    const double dpiY = Picture1->logicalDpiY();
    return QPointF(pixels.x() * 25.4 / dpiX, pixels.y() * 25.4 / dpiY);
}

double PaperForm::PictureWidthMm() const
{
    return Picture1->width() * 25.4 / Picture1->logicalDpiX();
}

double PaperForm::PictureHeightMm() const
{
    return Picture1->height() * 25.4 / Picture1->logicalDpiY();
}

QSize PaperForm::PaperSizeOnPixcel() const
{
    const qreal ratio = Picture1->devicePixelRatioF();
    return QSize(int(std::lround(Picture1->width() * ratio)), int(std::lround(Picture1->height() * ratio)));
}

void PaperForm::LayoutControls()
{
    const double wmm = PictureWidthMm();
    const double hmm = PictureHeightMm();
    const QSize pixels = PaperSizeOnPixcel();
    const double across = wmm > 0.0 ? pixels.width() / wmm : 0.0;
    const double down = hmm > 0.0 ? pixels.height() / hmm : 0.0;
    PaperModule::ScreenPixelsPerMm = (across + down) / 2.0;
    ViewInfo.Width = int32_t(std::lround(wmm));
    ViewInfo.Height = int32_t(std::lround(hmm));
    if (image_.size() != pixels && !pixels.isEmpty()) {
        // The surface lets go of the old picture and paints on the new one.
        surface_->End();
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.fill(Qt::white);
        ViewInfo.SetHdc(surface_.get());
    }
}

void PaperForm::PictureResized()
{
    if (loading_ || !loaded_)
        return;
    // The window's own state only: a minimised main window keeps its children's
    // sizes, and its state is the platform's word, which X without a window
    // manager leaves at minimised once it was minimised and shown again (as
    // around an outside program).
    if (Frame()->isMinimized()) {
        events_->IsShown(false);
        return;
    }
    events_->IsShown(true);
    if (!Picture1->isVisible())
        return;
    LayoutControls();
    if (ViewInfo.Zoom > PaperViewGeometry::ZoomToFit)
        SetZoom(ViewInfo.Zoom);
    else
        ReSetZoom();
    if (!Frame()->isMaximized() && !Frame()->isMinimized())
        remembered_ = Frame()->geometry();
    MarkPictureStale();
}

void PaperForm::ReSetZoom()
{
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    events_->GetPaperSize(paperWidth, paperHeight);
    SetZoom(PaperViewGeometry::FitZoom(PictureWidthMm(), PictureHeightMm(), paperWidth, paperHeight,
                                       ViewInfo.RateBlank));
}

void PaperForm::SetZoom(double zoom)
{
    if (!PaperViewGeometry::ZoomAccepted(zoom) || !Picture1->isVisible())
        return;
    const double r0 = ViewInfo.rate();
    const double w = ViewInfo.Width;
    const double h = ViewInfo.Height;
    const double hw = w / 2.0 * r0;
    const double hh = h / 2.0 * r0;
    if (ViewInfo.Top < -10000.0 || ViewInfo.Left < -10000.0) {
        // Never placed: centred on the paper.
        SetScrollRange(2.0 * hw, 2.0 * hh);
        SetPosTop(hh);
        SetPosLeft(-hw);
    }
    const double t = PosTop();
    const double l = PosLeft();
    ViewInfo.Zoom = zoom;
    const double r1 = 1.0 / zoom;
    const double hh1 = h / 2.0 * r1;
    const double hw1 = w / 2.0 * r1;
    const double top = (t - hh) + hh1;
    const double left = (hw + l) - hw1;
    SetScrollRangeAndSteps(2.0 * hw1, 2.0 * hh1);
    // Placed inside the new ranges, so that the centre stays where it was as
    // far as they allow.
    SetPosTop(top);
    SetPosLeft(left);
}

void PaperForm::SetScrollRange(double lX, double lY)
{
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    events_->GetPaperSize(paperWidth, paperHeight);
    vRange_ = PaperViewGeometry::VerticalRange(paperHeight, lY, ViewInfo.RateBlank);
    hRange_ = PaperViewGeometry::HorizontalRange(paperWidth, lX, ViewInfo.RateBlank);
    SyncScrollBars();
}

void PaperForm::SetScrollRangeAndSteps(double lX, double lY)
{
    SetScrollRange(lX, lY);
    const PaperViewGeometry::ScrollSteps vertical = PaperViewGeometry::Steps(lY);
    const PaperViewGeometry::ScrollSteps horizontal = PaperViewGeometry::Steps(lX);
    VScroll1->setPageStep(vertical.large);
    VScroll1->setSingleStep(vertical.small);
    HScroll1->setPageStep(horizontal.large);
    HScroll1->setSingleStep(horizontal.small);
}

void PaperForm::SetPosTop(double v)
{
    ViewInfo.Top = PaperViewGeometry::ClampTop(vRange_, v);
    SyncScrollBars();
}

void PaperForm::SetPosLeft(double v)
{
    ViewInfo.Left = PaperViewGeometry::ClampLeft(hRange_, v);
    SyncScrollBars();
}

void PaperForm::SyncScrollBars()
{
    // The bars follow the view without asking for a drawing: whoever moved the
    // view draws.
    const QSignalBlocker blockV(VScroll1);
    const QSignalBlocker blockH(HScroll1);
    VScroll1->setRange(-vRange_.minimum, -vRange_.maximum);
    HScroll1->setRange(hRange_.minimum, hRange_.maximum);
    VScroll1->setValue(PaperViewGeometry::RoundPosition(-ViewInfo.Top));
    HScroll1->setValue(PaperViewGeometry::RoundPosition(ViewInfo.Left));
}

void PaperForm::ScrollBarMoved()
{
    events_->GrStartPanning(ViewInfo);
    if (pictureStale_)
        RedrawPicture(true);
    else
        ScrollPicture();
    events_->GrEndPanning(ViewInfo);
}

// ---- Drawing ---------------------------------------------------------------

void PaperForm::RedrawPicture(bool invalidate)
{
    if (!Picture1->isVisible())
        return;
    if (image_.size() != PaperSizeOnPixcel())
        LayoutControls();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ViewInfo.SetHdc(surface_.get());
    surface_->SetBkColor(PictureWhite);
    bool outOfMemory = false;
    try {
        events_->DrowView(ViewInfo, invalidate);
    } catch (const std::bad_alloc&) {
        // The pass is given up with what it drew; the picture is drawn again
        // only when something changes.
        ViewInfo.bDrawing = false;
        outOfMemory = true;
    }
    ++redrawCount_;
    pictureStale_ = false;
    scrollPending_ = false;
    QApplication::restoreOverrideCursor();
    Picture1->update();
    if (outOfMemory && !memoryReportPending_) {
        // Told after the drawing pass, never from inside it.
        memoryReportPending_ = true;
        QTimer::singleShot(0, this, [this] {
            ErrorMessages::ReportOutOfMemory(this);
            memoryReportPending_ = false;
        });
    }
}

void PaperForm::ScrollPicture()
{
    if (!Picture1->isVisible())
        return;
    if (image_.size() != PaperSizeOnPixcel()) {
        RedrawPicture(true);
        return;
    }
    ViewInfo.SetHdc(surface_.get());
    surface_->SetBkColor(PictureWhite);
    events_->DrowScrolledView(ViewInfo);
    ++redrawCount_;
    scrollPending_ = false;
    Picture1->update();
}

void PaperForm::MarkPictureScrolled()
{
    scrollPending_ = true;
    Picture1->update();
}

void PaperForm::MarkPictureStale()
{
    pictureStale_ = true;
    Picture1->update();
}

void PaperForm::DoInvalidate()
{
    MarkPictureStale();
}

void PaperForm::Refresh()
{
    MarkPictureStale();
}

void PaperForm::PaintPicture(QPainter& painter)
{
    if (pictureStale_ || image_.size() != PaperSizeOnPixcel())
        RedrawPicture(true);
    else if (scrollPending_)
        ScrollPicture();
    // The painter on the picture is ended so that the copy reads finished pixels.
    surface_->End();
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(Picture1->size())), image_);
}

void PaperForm::FixedScreen()
{
    events_->GrFixedScreen(ViewInfo, PaperSizeOnPixcel());
    ProgramSettings.SheetScreenFixed = -1;
}

void PaperForm::ReleaseFixedScreen()
{
    events_->GrReleaseFixedScreen();
    ProgramSettings.SheetScreenFixed = 0;
    MarkPictureStale();
}

// ---- Panning and the wheel -------------------------------------------------

void PaperForm::PanByScreenOffset(double dx, double dy)
{
    ViewInfo.Left += dx / ViewInfo.Zoom;
    ViewInfo.Top -= dy / ViewInfo.Zoom;
}

QPointF PaperForm::NewPaperPoint(double x, double y)
{
    QPointF p(x, y);
    events_->GrRequestPaperPoint(ViewInfo, p);
    return p;
}

QString PaperForm::PointInfoAt(QPoint pixel)
{
    // No button needs checking: a press ends the wait for the rest.
    if (!loaded_ || busy_ || panning_ || commandId_ != -1 || QApplication::activeModalWidget() != nullptr
        || QApplication::activePopupWidget() != nullptr || !Picture1->isVisible() || !Picture1->rect().contains(pixel))
        return QString();
    const QPointF at = ToPicture(QPointF(pixel));
    QString info;
    events_->GrRequestFigureIndexOnPoint(ViewInfo, at, info);
    return info;
}

bool PaperForm::IsViewGestureBlocked() const
{
    switch (commandId_) {
    case -1:
    case 15:
    case 19:
    case 20:
    case 21:
    case 22:
    case 24: return false;
    default: return true;
    }
}

void PaperForm::PictureWheel(QWheelEvent* event)
{
    event->accept();
    if (IsViewGestureBlocked())
        return;
    const QPointF pixels = event->position();
    if (!(pixels.x() > 0 && pixels.x() < Picture1->width() && pixels.y() > 0 && pixels.y() < Picture1->height()))
        return;
    const int turn = event->angleDelta().y();
    if (turn == 0)
        return;
    const QPointF at = ToPicture(pixels);
    const QPointF p = NewPaperPoint(at.x(), at.y());
    if (turn > 0)
        events_->GrZoomInAtPoint(ViewInfo, p);
    else
        events_->GrZoomOutAtPoint(ViewInfo, p);
    SheetDrewPicture();
}

void PaperForm::SheetDrewPicture()
{
    SyncScrollBars();
    pictureStale_ = false;
    scrollPending_ = false;
    ++redrawCount_;
    Picture1->update();
}
