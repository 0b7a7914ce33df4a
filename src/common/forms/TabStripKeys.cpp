#include "common/forms/TabStripKeys.h"

#include "common/forms/RefusedInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace TabStripKeys {

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab, by which a tab widget shows its next or
// previous page from wherever the keys are inside it.
bool SwitchesPage(const QKeyEvent& key)
{
    return (key.modifiers() & Qt::ControlModifier) && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
}

// The tab strip that the input would make show another page, or null.
QTabBar* StripOf(QObject* receiver, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton)
            return qobject_cast<QTabBar*>(receiver);
        return nullptr;
    case QEvent::Wheel:
        return qobject_cast<QTabBar*>(receiver);
    case QEvent::KeyPress:
        if (auto* tabs = qobject_cast<QTabWidget*>(receiver); tabs && tabs->count() > 1 &&
                                                                SwitchesPage(static_cast<const QKeyEvent&>(event)))
            return tabs->tabBar();
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

bool TakeKeysFirst(QObject& receiver, QEvent& event)
{
    QTabBar* strip = receiver.isWidgetType() ? StripOf(&receiver, event) : nullptr;
    if (!strip || !strip->isEnabled() || strip->focusPolicy() == Qt::NoFocus)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == strip || focus->window() != strip->window())
        return false;
    const QPointer<QTabBar> alive(strip);
    const int refusals = RefusedInput::Count();
    strip->setFocus(event.type() == QEvent::KeyPress ? Qt::ShortcutFocusReason : Qt::MouseFocusReason);
    // The box's check refused what it holds, or kept the keys: the page it
    // lies on stays.
    return !alive || RefusedInput::Count() != refusals || QApplication::focusWidget() != strip;
}

} // namespace TabStripKeys
