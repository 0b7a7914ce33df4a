#include "site/entry/PendingEntry.h"

#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace PendingEntry {

namespace {

class LeaveFilter final : public QObject {
public:
    LeaveFilter(QLineEdit& box, std::function<void()> left) : QObject(&box), left_(std::move(left)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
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

void Take(QWidget& window, OpenEdits edits)
{
    const QPointer<QWidget> alive(&window);
    // A refused cell tells the user in a message box, while which anything may close.
    std::vector<QPointer<SpreadGrid>> grids;
    for (SpreadGrid* grid : window.findChildren<SpreadGrid*>())
        grids.emplace_back(grid);
    for (const QPointer<SpreadGrid>& grid : grids)
        if (grid) {
            if (edits == OpenEdits::GoOn)
                grid->TakeEditAndGoOn();
            else
                grid->EndEdit();
        }
    if (!alive)
        return;
    // Only the box with the caret can hold text that was not taken: every
    // other one was taken when the caret left it.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box || !window.isAncestorOf(box))
        return;
    for (QObject* child : box->children())
        if (const auto* filter = dynamic_cast<const LeaveFilter*>(child)) {
            filter->Left();
            return;
        }
}

void TakeAll(OpenEdits edits)
{
    std::vector<QPointer<QWidget>> windows;
    for (int kind = 0; kind < EditFormKindCount; ++kind)
        for (const EditFormSlot& slot : EditFormSlots::Table(EditFormKind(kind)))
            if (!slot.Free && slot.Window)
                windows.push_back(slot.Window);
    for (const QPointer<QWidget>& window : windows)
        if (window)
            Take(*window, edits);
}

} // namespace PendingEntry
