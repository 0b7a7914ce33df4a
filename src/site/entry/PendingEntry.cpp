#include "site/entry/PendingEntry.h"

#include "common/FormModule.h"
#include "common/forms/DocumentHost.h"
#include "common/forms/RefusedInput.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

#include <vector>

namespace PendingEntry {

namespace {

// Counts every refusal told: a take that saw the count move was refused.
int refusals = 0;

class LeaveFilter final : public QObject {
public:
    LeaveFilter(QLineEdit& box, std::function<void()> left) : QObject(&box), box_(box), left_(std::move(left))
    {
        // Only the user's own edits: a redisplay's setText is no typing.
        connect(&box, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // A menu or another window taking the keys (the warning of a
            // refusal among them), or the box's window minimised, has not
            // left the box: the text stays for the user, and the next take
            // finds it.
            if (!FormModule::FocusMoved(*event))
                Mark();
            else
                Left();
        } else if (event->type() == QEvent::FocusIn) {
            // The caret is back: leaving the box takes it from now on.
            Unmark();
        }
        return QObject::eventFilter(watched, event);
    }

    // Whether the box may hold text that was not taken. Keys may reach it
    // while its window is not the active one, and then it never had the focus.
    bool Pending() const { return untaken_ || typed_ || box_.hasFocus(); }
    // Whether the user changed the text since it was last taken.
    bool Typed() const { return typed_; }
    // Whether the caret is in the box, or will be once its window is active again.
    bool HasCaret() const
    {
        return box_.hasFocus() ||
               ((untaken_ || typed_) && box_.window() && box_.window()->focusWidget() == &box_);
    }

    void Left()
    {
        // Whatever moves the focus while a refusal is told checks nothing again.
        if (running_)
            return;
        const QPointer<LeaveFilter> alive(this);
        const int before = refusals;
        running_ = true;
        left_();
        if (!alive)
            return;
        running_ = false;
        typed_ = false;
        Unmark();
        // The caret given back to a refused box shows it again where the user
        // had scrolled it away, though its window may not be the active one.
        if (refusals != before && box_.window() && box_.window()->focusWidget() == &box_)
            DocumentHost::ShowControl(box_);
    }

private:
    void Mark()
    {
        untaken_ = true;
        // The keys coming back to the box's window anywhere but the box are
        // the user leaving it: after a dialog, or a click past a message box.
        // A menu taking them, or the keys handed on inside the box's document
        // window as it is minimised or brought back, leave nothing.
        if (!focusWatch_)
            focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
                if (now && FormModule::MovedOnFrom(box_, *now))
                    Left();
            });
    }

    void Unmark()
    {
        untaken_ = false;
        if (focusWatch_)
            disconnect(focusWatch_);
        focusWatch_ = {};
    }

    QLineEdit& box_;
    std::function<void()> left_;
    QMetaObject::Connection focusWatch_;
    bool untaken_ = false;
    bool typed_ = false;
    bool running_ = false;
};

LeaveFilter* FilterOf(const QLineEdit& box)
{
    for (QObject* child : box.children())
        if (auto* filter = dynamic_cast<LeaveFilter*>(child))
            return filter;
    return nullptr;
}

std::vector<QPointer<QWidget>> OpenWindows()
{
    std::vector<QPointer<QWidget>> windows;
    for (int kind = 0; kind < EditFormKindCount; ++kind)
        for (const EditFormSlot& slot : EditFormSlots::Table(EditFormKind(kind)))
            if (!slot.Free && slot.Window)
                windows.push_back(slot.Window);
    return windows;
}

// A cell or item editor has the caret: it is a child of an item view's viewport.
bool InItemEditor(const QWidget* focus)
{
    for (const QWidget* w = focus ? focus->parentWidget() : nullptr; w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// A refusal is told, and its box entered anew, with the owner's document
// window in sight: one that is away (minimised, hidden) comes back first.
void BringBack(QWidget& owner)
{
    for (QWidget* w = &owner; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
            QWidget* form = DocumentHost::FormOf(frame);
            if (form && (frame->isMinimized() || frame->isHidden()))
                DocumentHost::BringToFront(*form, [](QWidget& window) { window.showNormal(); });
            return;
        }
}

} // namespace

void WhenLeft(QLineEdit& box, std::function<void()> left)
{
    box.installEventFilter(new LeaveFilter(box, std::move(left)));
    RefusedInput::Watch();
}

void Refuse(QWidget* owner, const QString& text, MessageBoxes::Icon icon)
{
    ++refusals;
    if (owner)
        BringBack(*owner);
    RefusedInput::Tell(owner, text, icon);
}

namespace {

// Ends the open cell edits of the window's grids and runs the leave step of
// every box `chosen` picks, up to the first refusal.
bool TakeBoxes(QWidget& window, const std::function<bool(const LeaveFilter&)>& chosen)
{
    const int before = refusals;
    const QPointer<QWidget> alive(&window);
    // A refused cell tells the user in a message box, while which anything may close.
    std::vector<QPointer<SpreadGrid>> grids;
    for (SpreadGrid* grid : window.findChildren<SpreadGrid*>())
        grids.emplace_back(grid);
    for (const QPointer<SpreadGrid>& grid : grids) {
        if (grid)
            grid->EndEdit();
        if (refusals != before)
            return false;
    }
    if (!alive)
        return true;
    std::vector<QPointer<QLineEdit>> boxes;
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        if (const LeaveFilter* filter = FilterOf(*box); filter && chosen(*filter))
            boxes.emplace_back(box);
    for (const QPointer<QLineEdit>& box : boxes) {
        if (LeaveFilter* filter = box ? FilterOf(*box) : nullptr)
            filter->Left();
        if (refusals != before)
            return false;
    }
    return true;
}

} // namespace

bool Take(QWidget& window)
{
    // Every other box was taken when the caret left it for another control.
    return TakeBoxes(window, [](const LeaveFilter& filter) { return filter.Pending(); });
}

bool TakeTyped(QWidget& window)
{
    // A box that shows what the records held is not checked against records
    // that may just have changed under it.
    return TakeBoxes(window, [](const LeaveFilter& filter) { return filter.Typed(); });
}

bool TakeAll()
{
    for (const QPointer<QWidget>& window : OpenWindows())
        if (window && !Take(*window))
            return false;
    return true;
}

bool IsTyping()
{
    for (const QPointer<QWidget>& window : OpenWindows()) {
        if (!window)
            continue;
        for (const SpreadGrid* grid : window->findChildren<SpreadGrid*>())
            if (grid->IsEditing())
                return true;
        for (const QLineEdit* box : window->findChildren<QLineEdit*>())
            if (const LeaveFilter* filter = FilterOf(*box); filter && filter->HasCaret() && !box->text().isEmpty())
                return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (const auto* box = qobject_cast<const QLineEdit*>(focus); box && !box->isReadOnly() && !box->text().isEmpty())
        return true;
    return InItemEditor(focus);
}

} // namespace PendingEntry
