#include "common/forms/QvFocusManager.h"

#include <QPointer>
#include <QWidget>

namespace {

// A widget in the list. It forgets a widget that is destroyed, which then cannot
// take the focus.
class WidgetFocusTarget : public IqvFocusTarget {
public:
    explicit WidgetFocusTarget(QWidget* widget) : widget_(widget) {}
    QString name() const override { return widget_ ? widget_->objectName() : QString(); }
    bool Enabled() const override { return widget_ && widget_->isEnabled(); }
    bool Visible() const override { return widget_ && widget_->isVisible(); }
    void SetFocus() override
    {
        if (widget_)
            widget_->setFocus(Qt::TabFocusReason);
    }

private:
    QPointer<QWidget> widget_;
};

} // namespace

struct QvFocusManager::Entry {
    std::shared_ptr<IqvFocusTarget> target;
    const void* identity;
    QString name;
};

QvFocusManager::QvFocusManager() = default;
QvFocusManager::~QvFocusManager() = default;

int QvFocusManager::ListCount() const
{
    return static_cast<int>(list_.size());
}

IqvFocusTarget* QvFocusManager::List(int index) const
{
    return index >= 1 && index <= ListCount() ? list_[size_t(index - 1)].target.get() : nullptr;
}

bool QvFocusManager::AddControl(QWidget* theControl)
{
    return theControl && Add(std::make_shared<WidgetFocusTarget>(theControl), theControl);
}

bool QvFocusManager::AddControl(std::shared_ptr<IqvFocusTarget> theControl)
{
    const void* identity = theControl.get();
    return theControl && Add(std::move(theControl), identity);
}

bool QvFocusManager::Add(std::shared_ptr<IqvFocusTarget> target, const void* identity)
{
    const QString name = target->name();
    for (const Entry& e : list_) {
        if (e.identity == identity || (!name.isEmpty() && e.name == name))
            return false;
    }
    list_.push_back({std::move(target), identity, name});
    return true;
}

void QvFocusManager::Move(const QWidget* theControl, bool isMovingFoward)
{
    if (!theControl)
        return;
    if (isMovingFoward)
        MoveNext(theControl);
    else
        MovePrevious(theControl);
}

void QvFocusManager::MoveNext(const QWidget* theControl)
{
    MoveFrom(theControl, +1);
}

void QvFocusManager::MovePrevious(const QWidget* theControl)
{
    MoveFrom(theControl, -1);
}

void QvFocusManager::MoveNext(const IqvFocusTarget* theControl)
{
    MoveFrom(theControl, +1);
}

void QvFocusManager::MovePrevious(const IqvFocusTarget* theControl)
{
    MoveFrom(theControl, -1);
}

void QvFocusManager::SetFocus(int index)
{
    if (CanTakeFocus(index))
        list_[size_t(index - 1)].target->SetFocus();
}

void QvFocusManager::Clear()
{
    list_.clear();
}

int QvFocusManager::PositionOf(const void* identity) const
{
    for (size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].identity == identity)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool QvFocusManager::CanTakeFocus(int position) const
{
    const IqvFocusTarget* target = List(position);
    return target && target->Enabled() && target->Visible();
}

void QvFocusManager::MoveFrom(const void* identity, int step)
{
    const int p = identity ? PositionOf(identity) : 0;
    if (p == 0)
        return;
    // The candidates cycle through 0..count+1: one empty position lies between the
    // last and the first, and it counts as a failure like any other.
    const int count = ListCount();
    int candidate = p;
    for (int failed = 0; failed <= count;) {
        candidate += step;
        if (candidate > count + 1)
            candidate = 1;
        else if (candidate < 0)
            candidate = count;
        if (CanTakeFocus(candidate)) {
            SetFocus(candidate);
            return;
        }
        ++failed;
    }
}
