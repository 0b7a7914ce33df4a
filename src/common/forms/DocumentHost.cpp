#include "common/forms/DocumentHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSizePolicy>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

// How far past a control that takes the caret the view scrolls, so that a
// box reached by the keys or given the caret back shows with a little room.
constexpr int FocusMargin = 10;

// The least size a layout gives the form, as the frame's layout and the
// scroll area reckon it: its minimum hint unless its policy cannot shrink, an
// explicit minimum in place of either, never past its maximum.
QSize LeastSize(const QWidget& form)
{
    const QSizePolicy policy = form.sizePolicy();
    const QSize hint = form.sizeHint();
    const QSize least = form.minimumSizeHint();
    auto along = [](QSizePolicy::Policy direction, int hinted, int leastHinted) {
        if (direction == QSizePolicy::Ignored)
            return 0;
        return (direction & QSizePolicy::ShrinkFlag) ? leastHinted : std::max(hinted, leastHinted);
    };
    QSize size(along(policy.horizontalPolicy(), hint.width(), least.width()),
               along(policy.verticalPolicy(), hint.height(), least.height()));
    size = size.boundedTo(form.maximumSize());
    if (form.minimumWidth() > 0)
        size.setWidth(form.minimumWidth());
    if (form.minimumHeight() > 0)
        size.setHeight(form.minimumHeight());
    return size.expandedTo(QSize(0, 0));
}

} // namespace

DocumentHost::DocumentHost(QWidget& form) : form_(&form)
{
    setObjectName(QStringLiteral("DocumentHost"));
    setFrameShape(QFrame::NoFrame);
    // The form's controls take the keys; the host is no stop of its own.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The form paints as it did straight on its frame.
    const bool filled = form.autoFillBackground();
    setWidget(&form);
    form.setAutoFillBackground(filled);
    setWindowTitle(form.windowTitle());
    setWindowIcon(form.windowIcon());
    setWindowModified(form.isWindowModified());
    form.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

QMdiSubWindow* DocumentHost::AddTo(QMdiArea& area, QWidget& form)
{
    return area.addSubWindow(new DocumentHost(form));
}

QMdiSubWindow* DocumentHost::FrameOf(const QWidget& form)
{
    QWidget* parent = form.parentWidget();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parent))
        return frame;
    auto* host = parent ? qobject_cast<DocumentHost*>(parent->parentWidget()) : nullptr;
    if (!host || host->Form() != &form)
        return nullptr;
    return qobject_cast<QMdiSubWindow*>(host->parentWidget());
}

QWidget* DocumentHost::FormOf(const QMdiSubWindow* frame)
{
    if (!frame)
        return nullptr;
    if (auto* host = qobject_cast<DocumentHost*>(frame->widget()))
        return host->Form();
    return frame->widget();
}

QWidget& DocumentHost::WindowOf(QWidget& form)
{
    if (QMdiSubWindow* frame = FrameOf(form))
        return *frame;
    return form;
}

void DocumentHost::BringToFront(QWidget& form)
{
    QMdiSubWindow* frame = FrameOf(form);
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area) {
        form.raise();
        form.activateWindow();
        return;
    }
    frame->raise();
    area->setActiveSubWindow(frame);
}

QSize DocumentHost::sizeHint() const
{
    if (!form_)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return form_->sizeHint() + QSize(frame, frame);
}

QSize DocumentHost::minimumSizeHint() const
{
    // Maximised, the window follows the area however small the main window is
    // made, and scrolls the form.
    if (!form_ || (frame_ && frame_->isMaximized()))
        return QScrollArea::minimumSizeHint();
    const int frame = 2 * frameWidth();
    return LeastSize(*form_) + QSize(frame, frame);
}

bool DocumentHost::event(QEvent* event)
{
    // The form's layout changed what it needs: the frame reckons its limits again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    // The frame tells the host each state it takes; the form hears it as the
    // frame's own widget did, so that a form asked whether it is minimised or
    // maximised answers for its window, and shown normal it restores it.
    if (event->type() == QEvent::WindowStateChange && form_ && form_->parentWidget() == viewport() &&
        form_->windowState() != windowState())
        form_->overrideWindowState(windowState());
    if (event->type() == QEvent::ParentChange) {
        if (frame_)
            frame_->removeEventFilter(this);
        frame_ = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (frame_)
            frame_->installEventFilter(this);
    }
    return QScrollArea::event(event);
}

bool DocumentHost::eventFilter(QObject* watched, QEvent* event)
{
    // The least size differs between a maximised frame and a normal one.
    if (watched == frame_ && event->type() == QEvent::WindowStateChange)
        updateGeometry();
    if (watched != form_ || !form_)
        return QScrollArea::eventFilter(watched, event);
    QWidget& form = *form_;
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        setWindowTitle(form.windowTitle());
        break;
    case QEvent::WindowIconChange:
        setWindowIcon(form.windowIcon());
        break;
    case QEvent::ModifiedChange:
        setWindowModified(form.isWindowModified());
        break;
    case QEvent::WindowStateChange:
        // A form that shows itself normal or maximised asks its frame.
        if (!static_cast<QWindowStateChangeEvent*>(event)->isOverride())
            setWindowState(form.windowState());
        break;
    case QEvent::ShowToParent:
        if (QMdiSubWindow* frame = FrameOf(form); frame && frame->isHidden())
            frame->show();
        break;
    case QEvent::Show:
        if (QMdiSubWindow* frame = FrameOf(form); frame && frame->isVisible())
            if (QMdiArea* area = frame->mdiArea())
                area->setActiveSubWindow(frame);
        break;
    case QEvent::LayoutRequest:
        updateGeometry();
        break;
    case QEvent::ParentChange:
        // The form went elsewhere (a sheet window outlives its frame).
        if (form.parentWidget() != viewport())
            LetGo();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void DocumentHost::closeEvent(QCloseEvent* event)
{
    // A close of the frame is the form's to refuse, as it was with the form as
    // the frame's own widget.
    if (form_ && form_->parentWidget() == viewport())
        event->setAccepted(form_->close());
    else
        event->accept();
}

void DocumentHost::FollowFocus(QWidget* now)
{
    if (!now || !form_ || !form_->isAncestorOf(now))
        return;
    if (horizontalScrollBar()->isVisible() || verticalScrollBar()->isVisible())
        ensureWidgetVisible(now, FocusMargin, FocusMargin);
}

void DocumentHost::LetGo()
{
    // Neither this host's watch nor the scroll area's own may size the form
    // that lives on elsewhere.
    if (form_)
        form_->removeEventFilter(this);
    setWidgetResizable(false);
    form_ = nullptr;
}
