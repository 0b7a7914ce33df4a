#include "common/forms/detail/DialogContentArea.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString ContentAreaName = QStringLiteral("DialogRoomArea");

// The scroll area of a dialog too large for its room. It asks for what its
// content wants, scroll bars added where the room cuts it, and never more than
// the room: the dialog, sized by its layout, follows the content up to the room.
// It keeps what the dialog was before, to give it back.
class ContentArea final : public QScrollArea {
public:
    explicit ContentArea(QDialog& dialog) : QScrollArea(&dialog)
    {
        setObjectName(ContentAreaName);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The controls take the caret, not the frame around them.
        setFocusPolicy(Qt::NoFocus);
    }

    void SetRoom(QSize room)
    {
        if (room == room_)
            return;
        room_ = room;
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        const QWidget* content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        const QSize wanted = content->sizeHint()
                                 .expandedTo(content->minimumSizeHint())
                                 .expandedTo(content->minimumSize())
                                 .boundedTo(content->maximumSize());
        const int frame = 2 * frameWidth();
        QSize hint = wanted + QSize(frame, frame);
        const int barWidth = verticalScrollBar()->sizeHint().width();
        const int barHeight = horizontalScrollBar()->sizeHint().height();
        bool across = hint.width() > room_.width();
        const bool down = hint.height() + (across ? barHeight : 0) > room_.height();
        across = across || hint.width() + (down ? barWidth : 0) > room_.width();
        if (down)
            hint.rwidth() += barWidth;
        if (across)
            hint.rheight() += barHeight;
        return hint.boundedTo(room_);
    }

    // The area never holds out for more than its content needs.
    QSize minimumSizeHint() const override { return QScrollArea::minimumSizeHint().boundedTo(sizeHint()); }

    // What the dialog was before its content moved in.
    QPointer<QLayout> layout;
    QSize least;
    QSize largest;
    QPoint place;
    QSize size;
    bool moved = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A content that grows or shrinks changes what the area asks for.
        if (watched == widget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

ContentArea* ContentAreaOf(const QDialog& dialog)
{
    return dynamic_cast<ContentArea*>(dialog.findChild<QScrollArea*>(ContentAreaName, Qt::FindDirectChildrenOnly));
}

// Moving a control to another parent takes the focus from it; the focus comes
// straight back, and nothing may take the passing loss for the user's leaving
// the control (a check on leaving, an edit finished).
class FocusHush final : public QObject {
public:
    FocusHush() : blocker_(qApp) { qApp->installEventFilter(this); }
    ~FocusHush() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
               event->type() == QEvent::FocusAboutToChange;
    }

private:
    QSignalBlocker blocker_;
};

// A style may space a window's layout otherwise than a control's: the layout
// keeps the margins and spacing it had on the dialog.
void KeepSpacing(QLayout& layout)
{
    layout.setContentsMargins(layout.contentsMargins());
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        grid->setHorizontalSpacing(grid->horizontalSpacing());
        grid->setVerticalSpacing(grid->verticalSpacing());
    } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        form->setHorizontalSpacing(form->horizontalSpacing());
        form->setVerticalSpacing(form->verticalSpacing());
    } else {
        layout.setSpacing(layout.spacing());
    }
}

// Controls, each with whether it was hidden.
using ControlList = QList<std::pair<QWidget*, bool>>;

// The controls directly in `parent`.
ControlList ControlsIn(const QWidget& parent)
{
    ControlList controls;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !qobject_cast<QSizeGrip*>(child))
            controls.push_back({child, child->isHidden()});
    return controls;
}

// The controls moved to `parent`, showing what showed, stacked as they were.
void MoveControls(const ControlList& controls, QWidget& parent)
{
    for (const auto& [control, hidden] : controls) {
        if (control->parentWidget() != &parent)
            control->setParent(&parent);
        if (!hidden)
            control->show();
        control->raise();
    }
}

} // namespace

namespace DialogContentArea {

QScrollArea* Of(const QDialog& dialog) { return ContentAreaOf(dialog); }

QScrollArea& Wrap(QDialog& dialog)
{
    QLayout* layout = dialog.layout();
    const bool fixed = (layout && layout->sizeConstraint() == QLayout::SetFixedSize) ||
                       dialog.minimumSize() == dialog.maximumSize();
    const QSize size = dialog.size();
    QWidget* const focused = dialog.focusWidget();
    const ControlList controls = ControlsIn(dialog);

    auto* area = new ContentArea(dialog);
    area->layout = layout;
    area->least = dialog.minimumSize();
    // A least size that the dialog's own layout set is its layout's to set again.
    if (layout && layout->sizeConstraint() == QLayout::SetDefaultConstraint) {
        const QSize layoutLeast = layout->totalMinimumSize();
        if (area->least.width() == layoutLeast.width())
            area->least.setWidth(0);
        if (area->least.height() == layoutLeast.height())
            area->least.setHeight(0);
    }
    area->largest = dialog.maximumSize();
    area->place = dialog.pos();
    area->size = size;
    area->moved = dialog.testAttribute(Qt::WA_Moved);

    // Made inside the dialog, so that the controls never leave its window and
    // its tab order on the way.
    auto* content = new QWidget(&dialog);
    content->setObjectName(QStringLiteral("DialogRoomContent"));
    content->resize(size);
    const FocusHush hush;
    // The layout first: a control taken from the dialog alone leaves its layout.
    if (layout) {
        KeepSpacing(*layout);
        content->setLayout(layout);
    }
    MoveControls(controls, *content);
    // A dialog whose own least size is below its layout's may have been made
    // smaller than its controls need: in the area they take what they need.
    content->setMinimumSize(layout ? size.expandedTo(layout->totalMinimumSize()) : size);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    area->setWidget(content);
    auto* box = new QVBoxLayout(&dialog);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(area);
    if (fixed)
        box->setSizeConstraint(QLayout::SetFixedSize);
    area->show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return *area;
}

void Cut(QDialog& dialog, QScrollArea& area, QSize inner)
{
    auto& content = static_cast<ContentArea&>(area);
    content.SetRoom(inner);
    dialog.layout()->activate();
    if (dialog.layout()->sizeConstraint() != QLayout::SetFixedSize)
        dialog.resize(content.sizeHint().boundedTo(inner).expandedTo(dialog.minimumSizeHint()));
}

void Unwrap(QDialog& dialog)
{
    ContentArea* area = ContentAreaOf(dialog);
    if (!area)
        return;
    QWidget* const focused = dialog.focusWidget();
    QWidget* const content = area->takeWidget();
    const ControlList controls = content ? ControlsIn(*content) : ControlList{};
    const FocusHush hush;
    delete dialog.layout();
    if (area->layout)
        dialog.setLayout(area->layout);
    MoveControls(controls, dialog);
    dialog.setMinimumSize(area->least);
    dialog.setMaximumSize(area->largest);
    dialog.resize(area->size);
    dialog.move(area->place);
    dialog.setAttribute(Qt::WA_Moved, area->moved);
    delete content;
    delete area;
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

} // namespace DialogContentArea
