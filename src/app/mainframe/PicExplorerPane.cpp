/*
 * Builds the tree pane and keeps its width, held in twips in widthTwips_ and turned into a fixed
 * pixel width by PicExplorer_Resize. A press on the splitter label records where the drag began,
 * and the release computes the new width, so the pane does not follow the mouse in between. Both
 * mouse events and changes of the window's state arrive through eventFilter. BuildPane needs
 * GenbaTreeView to exist already.
 */
#include "app/mainframe/PicExplorer.h"

#include "common/forms/TwipsScale.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t NarrowestPaneTwips = 1000;
constexpr int32_t WidestPaneTwips = 6000;
// What a drop that would leave no width gives.
constexpr int32_t DroppedPaneTwips = 1000;
constexpr int TitleMarginTwips = 60;
constexpr int SplitterTwips = 50;

// To the nearest whole number, halves to the even one.
double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

} // namespace

void PicExplorer::BuildPane()
{
    // At 15 twips per pixel the 60 twips give 4 pixels left and above, and half of that, 2, below.
    const int margin = int(RoundHalfEven(TitleMarginTwips / TwipsPerPixel()));

    Label2 = new QLabel(QStringLiteral("データ一覧"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont title = GenbaTreeView->font();
    title.setBold(true);
    Label2->setFont(title);
    Label2->setContentsMargins(margin, margin, 0, margin / 2);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCursor(Qt::SizeHorCursor);
    // At 15 twips per pixel, 50 twips round to 3 pixels; the floor of 3 keeps the strip wide
    // enough to grab on coarser scales.
    Label1->setFixedWidth(std::max(3, int(RoundHalfEven(SplitterTwips / TwipsPerPixel()))));
    Label1->installEventFilter(this);

    toolbarSlot_ = new QVBoxLayout;
    toolbarSlot_->setContentsMargins(0, 0, 0, 0);

    auto* treeRow = new QHBoxLayout;
    treeRow->setContentsMargins(0, 0, 0, 0);
    treeRow->setSpacing(0);
    treeRow->addWidget(GenbaTreeView, 1);
    treeRow->addWidget(Label1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Label2);
    layout->addLayout(toolbarSlot_);
    layout->addLayout(treeRow, 1);

    PicExplorer_Resize();
}

void PicExplorer::SetToolbar(QToolBar* toolbar)
{
    if (toolbar_ == toolbar)
        return;
    if (toolbar_) {
        // Leaving the layout does not change the toolbar's parent or hide it, so without the hide
        // it would stay painted over the pane. Passing null only takes the old toolbar away.
        toolbarSlot_->removeWidget(toolbar_);
        toolbar_->hide();
    }
    toolbar_ = toolbar;
    if (!toolbar)
        return;
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Placed before its style sheet is set: a toolbar that moves in with one
    // has every button styled again.
    toolbarSlot_->addWidget(toolbar);
    // Every button must fit the pane's narrowest width without an overflow arrow.
    toolbar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                                          " QToolButton { padding: 1px; margin: 0px; }"));
    toolbar->show();
}

void PicExplorer::Label1_MouseDown(double xTwips)
{
    SplitterDragging = true;
    // Saturated before the cast, since converting a double outside the int16_t range is undefined.
    SplitterStartX = int16_t(std::clamp<double>(RoundHalfEven(xTwips), std::numeric_limits<int16_t>::min(),
                                                std::numeric_limits<int16_t>::max()));
}

void PicExplorer::Label1_MouseUp(double xTwips)
{
    if (!SplitterDragging)
        return;
    // The label stays put during the drag, so both positions share one origin. Pressed at 20 and
    // released at 320 with a width of 3000, this gives 3300. A negative result becomes 1000, while
    // 0 to 999 passes on and is raised only if the window is normal.
    const double width = RoundHalfEven(xTwips - SplitterStartX + PaneWidthTwips());
    SplitterDragging = false;
    SetPaneWidthTwips(width < 0 ? DroppedPaneTwips
                                : int32_t(std::min<double>(width, std::numeric_limits<int32_t>::max())));
}

void PicExplorer::SetPaneWidthTwips(int32_t width)
{
    widthTwips_ = width;
    PicExplorer_Resize();
}

void PicExplorer::PicExplorer_Resize()
{
    // The limited value is written back, so the former width is lost. In a minimized, maximized or
    // full-screen window a width outside the limits is kept, until a call with the window normal
    // again pulls it in.
    if (IsWindowNormal())
        widthTwips_ = std::clamp(widthTwips_, NarrowestPaneTwips, WidestPaneTwips);
    const int pixels = int(std::clamp(RoundHalfEven(widthTwips_ / TwipsPerPixel()), 0.0, double(QWIDGETSIZE_MAX)));
    // setFixedWidth can bring a resizeEvent, which calls this method again; the second call finds
    // both bounds equal and stops there.
    if (minimumWidth() != pixels || maximumWidth() != pixels)
        setFixedWidth(pixels);
}

bool PicExplorer::IsWindowNormal() const
{
    return !(window()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

double PicExplorer::TwipsPerPixel() const
{
    return TwipsScale::TwipsPerPixel(*this);
}

// The limits depend on the state of the window the pane stands in, which may
// change whenever the pane is placed in another.
void PicExplorer::WatchWindowState()
{
    // This is the pane itself while it has no parent. Called at each show, so an unchanged window
    // is left alone.
    QWidget* top = window();
    if (watchedWindow_ == top)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top;
    top->installEventFilter(this);
}

bool PicExplorer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            // Qt gives the position in logical pixels relative to the label; the drag is reckoned
            // in twips, like the width.
            const double x = static_cast<QMouseEvent*>(event)->position().x() * TwipsPerPixel();
            if (event->type() == QEvent::MouseButtonPress)
                Label1_MouseDown(x);
            else
                Label1_MouseUp(x);
            // The press and release end here and never reach the label. Window state changes below
            // are only observed and pass on to the window.
            return true;
        }
    } else if (watched == watchedWindow_ && event->type() == QEvent::WindowStateChange) {
        PicExplorer_Resize();
    }
    return QWidget::eventFilter(watched, event);
}

void PicExplorer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PicExplorer_Resize();
}

void PicExplorer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WatchWindowState();
    PicExplorer_Resize();
}
