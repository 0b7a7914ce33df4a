#include "site/entry/PendingEntry.h"

#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace PendingEntry {

namespace {

// Counts every refusal told: a take that saw the count move was refused.
int refusals = 0;

class LeaveFilter final : public QObject {
public:
    LeaveFilter(QLineEdit& box, std::function<void()> left) : QObject(&box), left_(std::move(left)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A menu popping up has not left the box: its command takes the box
        // itself, and may stop on a refusal.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            left_();
        return QObject::eventFilter(watched, event);
    }
    void Left() const { left_(); }

private:
    std::function<void()> left_;
};

} // namespace

void WhenLeft(QLineEdit& box, std::function<void()> left)
{
    box.installEventFilter(new LeaveFilter(box, std::move(left)));
}

void Refuse(QWidget* owner, const QString& text, MessageBoxes::Icon icon)
{
    ++refusals;
    MessageBoxes::Show(owner, text, icon);
}

bool Take(QWidget& window)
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
    // Only the box with the caret can hold text that was not taken: every
    // other one was taken when the caret left it.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box || !window.isAncestorOf(box))
        return true;
    for (QObject* child : box->children())
        if (const auto* filter = dynamic_cast<const LeaveFilter*>(child)) {
            filter->Left();
            break;
        }
    return refusals == before;
}

bool TakeAll()
{
    std::vector<QPointer<QWidget>> windows;
    for (int kind = 0; kind < EditFormKindCount; ++kind)
        for (const EditFormSlot& slot : EditFormSlots::Table(EditFormKind(kind)))
            if (!slot.Free && slot.Window)
                windows.push_back(slot.Window);
    for (const QPointer<QWidget>& window : windows)
        if (window && !Take(*window))
            return false;
    return true;
}

} // namespace PendingEntry
