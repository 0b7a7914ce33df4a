#include "common/FormModule.h"

#include <algorithm>

#include "common/WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace {

// The form's controls in tab order. Controls that hand their focus to another
// (focus proxies) are left out: the control they hand it to stands in the order.
QList<QWidget*> FormTabOrder(QWidget* form)
{
    QList<QWidget*> order;
    const qsizetype limit = form->findChildren<QWidget*>().size() + 1;
    for (QWidget* w = form->nextInFocusChain(); w && w != form && order.size() < limit; w = w->nextInFocusChain()) {
        if (form->isAncestorOf(w) && !w->focusProxy())
            order.append(w);
    }
    return order;
}

bool CanTakeTabFocus(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible();
}

void MoveFocusInTabOrder(QWidget* form, int step)
{
    if (!form)
        return;
    const QList<QWidget*> order = FormTabOrder(form);
    const qsizetype n = order.size();
    if (n == 0)
        return;
    QWidget* active = QApplication::focusWidget();
    if (!active || !form->isAncestorOf(active))
        active = form->focusWidget();
    const qsizetype current = active ? order.indexOf(active) : -1;
    // Without an active control the move starts just outside the order.
    qsizetype target = current >= 0 ? current : (step > 0 ? n - 1 : 0);
    // At most one round: a form where nothing can take the focus keeps it as it is.
    for (qsizetype tried = 0; tried < n; ++tried) {
        target = (target + step + n) % n;
        QWidget* candidate = order[target];
        if (CanTakeTabFocus(candidate)) {
            candidate->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// Carries the convention for one control, or its selection alone; a child of that control.
class EntryConventionFilter : public QObject {
public:
    EntryConventionFilter(QWidget* control, bool navigate) : QObject(control), navigate_(navigate)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control)
            return false;
        if (event->type() == QEvent::KeyPress && navigate_)
            return FormModule::NavigateByKey(control->window(), static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::FocusIn && FormModule::FocusMoved(*event)) {
            if (auto* box = qobject_cast<QLineEdit*>(control))
                FormModule::SelectAllOnFocus(box);
        }
        return false;
    }

private:
    bool navigate_;
};

} // namespace

namespace FormModule {

void CenterForm(QWidget* form)
{
    if (!form)
        return;
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    // A form centred before it is first shown has not taken its laid-out size
    // yet: centre the size it will show with, or its right part lands off-screen.
    QSize size = form->frameGeometry().size();
    if (!form->isVisible()) {
        if (!form->testAttribute(Qt::WA_Resized))
            size = size.expandedTo(form->sizeHint());
        // A form resized below what its layout needs grows to that when shown.
        size = size.expandedTo(form->minimumSizeHint());
    }
    // A form taller or wider than the screen keeps its top-left corner on it.
    WindowPlacement::MoveWindow(*form, QPoint(whole.left() + std::max(0, (whole.width() - size.width()) / 2),
                                              whole.top() + std::max(0, (whole.height() - size.height()) / 2)));
}

Qt::CheckState BoolToCheck(int16_t flag)
{
    return flag != 0 ? Qt::Checked : Qt::Unchecked;
}

bool CheckToBool(Qt::CheckState value)
{
    return value != Qt::Unchecked;
}

void FocusNext(QWidget* form)
{
    MoveFocusInTabOrder(form, +1);
}

void FocusPrevious(QWidget* form)
{
    MoveFocusInTabOrder(form, -1);
}

bool NavigateByKey(QWidget* form, int key)
{
    switch (key) {
    case Qt::Key_Up:
        FocusPrevious(form);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FocusNext(form);
        return true;
    default:
        return false;
    }
}

void UseEntryConvention(QWidget* control)
{
    if (control)
        new EntryConventionFilter(control, true);
}

void SelectAllOnEntry(QLineEdit* box)
{
    if (box)
        new EntryConventionFilter(box, false);
}

} // namespace FormModule
