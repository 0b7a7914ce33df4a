/*
 * Shows a text beside the pointer once it has rested over the picture. PointerMoved stores the
 * pixel and restarts a one-shot timer; when that fires, Rested asks the callback for the text and
 * either shows the label or hides it. An event filter on the picture ends the tip and the wait
 * when the pointer leaves or acts otherwise. The label is created once, at the first text, and
 * reused after that.
 */
#include "document/sheetwindow/detail/PointInfoTip.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace {

// Where a tip stands from the pointer's hot spot, as the toolkit's tips stand.
const QPoint TipOffset(2, 16);

} // namespace

PointInfoTip::PointInfoTip(QWidget& picture, std::function<QString(QPoint pixel)> ask)
    : picture_(picture), ask_(std::move(ask))
{
    // One rest asks once; without this the timer would keep asking while the pointer stands still.
    rest_.setSingleShot(true);
    // The pointer rests as long as it takes a tool tip to wake.
    rest_.setInterval(picture.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &picture));
    connect(&rest_, &QTimer::timeout, this, [this] { Rested(); });
    picture_.installEventFilter(this);
}

PointInfoTip::~PointInfoTip() = default;

void PointInfoTip::PointerMoved(QPoint pixel)
{
    if (label_ != nullptr && label_->isVisible())
        label_->hide();
    restingAt_ = pixel;
    // Starting a running timer begins its interval anew, so a steady movement never reaches
    // Rested.
    rest_.start();
}

void PointInfoTip::Hide()
{
    rest_.stop();
    if (label_ != nullptr && label_->isVisible())
        label_->hide();
}

QString PointInfoTip::Text() const
{
    return label_ != nullptr && label_->isVisible() ? label_->text() : QString();
}

void PointInfoTip::Rested()
{
    const QString text = ask_ ? ask_(restingAt_) : QString();
    if (text.isEmpty())
        Hide();
    else
        ShowAt(restingAt_, text);
}

void PointInfoTip::ShowAt(QPoint pixel, const QString& text)
{
    if (label_ == nullptr) {
        // The picture is the parent and deletes the label, which is why the destructor has nothing
        // to free.
        label_ = new QLabel(&picture_, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        label_->setObjectName(QStringLiteral("PointInfoTip"));
        label_->setForegroundRole(QPalette::ToolTipText);
        label_->setBackgroundRole(QPalette::ToolTipBase);
        label_->setPalette(QToolTip::palette());
        label_->setFont(QToolTip::font());
        label_->setAutoFillBackground(true);
        label_->setFrameStyle(QFrame::Box | QFrame::Plain);
        label_->setMargin(2);
        label_->setTextFormat(Qt::PlainText);
    }
    label_->setText(text);
    // The size must follow the new text before it is read for the placement below.
    label_->adjustSize();
    // Beside the pointer, kept on the pointer's screen.
    const QPoint hotSpot = picture_.mapToGlobal(pixel);
    QPoint at = hotSpot + TipOffset;
    const QSize size = label_->size();
    if (const QScreen* screen = picture_.screen()) {
        const QRect room = screen->availableGeometry();
        // With the hot spot at 1900, a width of 100 and a right edge of 1919, the tip would end at
        // 2002, so it flips to the pointer's left and starts at 1796.
        if (at.x() + size.width() > room.right())
            at.setX(hotSpot.x() - 4 - size.width());
        if (at.y() + size.height() > room.bottom())
            at.setY(hotSpot.y() - 4 - size.height());
        // Applied after the flip, so a tip too large for the screen keeps its upper left corner
        // visible.
        at.setX(qMax(at.x(), room.left()));
        at.setY(qMax(at.y(), room.top()));
    }
    label_->move(at);
    label_->show();
}

bool PointInfoTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &picture_) {
        switch (event->type()) {
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: Hide(); break;
        case QEvent::ActivationChange:
            // The event also comes when the window gains the activation; only the loss hides the
            // tip.
            if (!picture_.isActiveWindow())
                Hide();
            break;
        default: break;
        }
    }
    // The event is watched, not consumed, so the picture still handles its own presses and wheel
    // turns.
    return QObject::eventFilter(watched, event);
}
