#include "common/FormModule.h"

#include "common/forms/RefusedInput.h"
#include "common/forms/TabStripKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// Reasons that tell of the keys' window losing the activation or taking it
// back, of a menu or a pop-up taking them and giving them back: the keys stay
// where they are as far as the window's controls are concerned.
bool HeldInPlace(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason || reason == Qt::NoFocusReason;
}

// Reasons that a click or a key of the user's gives.
bool UsersOwn(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// The window the keys move in: the document window of the main window's area
// that holds the control (its frame belonging to the main window), or else
// its top-level window.
const QWidget* WindowOf(const QWidget* control)
{
    if (!control)
        return nullptr;
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))
            return w;
    return control;
}

// Whether the control's window is going out of sight (hidden, or a document
// window minimised): the window system hands the keys on inside it.
bool GoingOutOfSight(const QWidget& control)
{
    if (!control.window()->isVisible())
        return true;
    for (const QWidget* w = control.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w))
            return !w->isVisible() || w->isMinimized();
    return false;
}

// Where the user left a box's caret and selection as the keys went elsewhere:
// a menu bar, a title bar or another window takes the selection from the box.
struct Caret {
    QPointer<QLineEdit> box;
    QString text;
    int anchor = 0;
    int position = 0;
};

// Follows every move of the keys in the program, before any control hears of
// it: tells the user's own moves from the keys passing elsewhere and coming
// back, gives a box its selection back where the keys come back to it, and
// lets a tab strip take the keys before it shows another page.
class KeysWatch final : public QObject {
public:
    static KeysWatch* Get()
    {
        static QPointer<KeysWatch> watch;
        if (!watch && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            watch = new KeysWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    std::optional<bool> VerdictOf(const QEvent& event) const
    {
        const auto reason = static_cast<const QFocusEvent&>(event).reason();
        for (size_t i = 0; i < verdicts_.size(); ++i) {
            const Verdict& v = verdicts_[(next_ + verdicts_.size() - 1 - i) % verdicts_.size()];
            if (v.event == &event && v.type == event.type() && v.reason == reason)
                return v.moved;
        }
        return std::nullopt;
    }

    bool Known(const QWidget* window) const
    {
        return std::any_of(known_.begin(), known_.end(),
                           [window](const QPointer<const QWidget>& w) { return w && w == window; });
    }

    // Whether the keys, last come into `now`, came by a move that takes
    // them from `control`: the user's own, or the program's or the window
    // system's outside `control`'s document window; not the menu bar taking
    // them, nor a hand-on inside the window, nor the window's own frame (a
    // title-bar click, the window shown again), nor any move while the
    // window is away (minimised, hidden).
    bool TakenFrom(const QWidget& control, const QWidget& now) const
    {
        const QWidget* window = WindowOf(&control);
        if (lastEntered_ != &now || lastReason_ == Qt::MenuBarFocusReason || lastReason_ == Qt::NoFocusReason ||
            &now == window || GoingOutOfSight(control))
            return false;
        return lastMoved_ || (WindowOf(&now) != window && !GoingOutOfSight(now));
    }

    void Forget(const QLineEdit& box)
    {
        std::erase_if(carets_, [&box](const Caret& c) { return !c.box || c.box == &box; });
    }

    // Held while the program gives the keys back to a window.
    int givingBack = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (receiver->isWidgetType())
                Follow(*static_cast<QWidget*>(receiver), *static_cast<QFocusEvent*>(event));
            return false;
        default:
            // One watch of the program's input serves the tab strips too:
            // every further watch adds a pass of its own to every event.
            return TabStripKeys::HeldBack(*receiver, *event);
        }
    }

private:
    // Kept out of the watch's own test, which every event of the program
    // passes.
    Q_NEVER_INLINE void Follow(QWidget& control, QFocusEvent& event)
    {
        if (event.type() == QEvent::FocusOut)
            LeftBy(control, event.reason(), event);
        else
            EnteredBy(control, event.reason(), event);
    }

    struct Verdict {
        const QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        Qt::FocusReason reason = Qt::NoFocusReason;
        bool moved = false;
    };

    explicit KeysWatch(QObject* parent) : QObject(parent) {}

    void Note(const QEvent& event, Qt::FocusReason reason, bool moved)
    {
        verdicts_[next_] = {&event, event.type(), reason, moved};
        next_ = (next_ + 1) % verdicts_.size();
    }

    // The keys leave the control for another control of its top-level
    // window, another document window's among them, or are taken from it
    // there (Ctrl+Tab passes them through none).
    bool Leaves(const QWidget& control, Qt::FocusReason reason) const
    {
        if (HeldInPlace(reason) || givingBack > 0 || GoingOutOfSight(control))
            return false;
        const QWidget* next = QApplication::focusWidget();
        if (!next)
            return control.window()->isActiveWindow();
        // A click on the control's own title bar hands the keys straight back.
        return next != &control && next != WindowOf(&control) && next->window() == control.window();
    }

    // The keys come into the control by the user's own move, or by the
    // program's within the window or into a window that never had them.
    bool Enters(const QWidget& control, Qt::FocusReason reason) const
    {
        if (HeldInPlace(reason) || givingBack > 0 || GoingOutOfSight(control))
            return false;
        if (UsersOwn(reason))
            return true;
        const QWidget* window = WindowOf(&control);
        const bool fromOutside = !from_ || WindowOf(from_) != window;
        return !(fromOutside && Known(window));
    }

    void LeftBy(QWidget& control, Qt::FocusReason reason, const QEvent& event)
    {
        const bool moved = Leaves(control, reason);
        Note(event, reason, moved);
        if (auto* box = qobject_cast<QLineEdit*>(&control)) {
            Forget(*box);
            // Qt drops the selection as the keys go to a menu bar, a title
            // bar or another window, for the keys to bring back; a box the
            // keys were only passed through keeps none.
            const QWidget* next = QApplication::focusWidget();
            const bool away = !moved || !next || WindowOf(next) != WindowOf(box);
            if (away && box != pushedInto_ && box->hasSelectedText()) {
                const int start = box->selectionStart();
                const int end = start + int(box->selectedText().size());
                const int position = box->cursorPosition();
                carets_.push_back({box, box->text(), position == start ? end : start, position});
            }
        }
        if (pushedInto_ == &control)
            pushedInto_ = nullptr;
        from_ = &control;
    }

    void EnteredBy(QWidget& control, Qt::FocusReason reason, const QEvent& event)
    {
        const bool moved = Enters(control, reason);
        Note(event, reason, moved);
        lastEntered_ = &control;
        lastReason_ = reason;
        lastMoved_ = moved;
        pushedInto_ = !moved && GoingOutOfSight(control) ? &control : nullptr;
        if (auto* box = qobject_cast<QLineEdit*>(&control)) {
            const auto at =
                std::find_if(carets_.begin(), carets_.end(), [box](const Caret& c) { return c.box == box; });
            if (at != carets_.end()) {
                const Caret caret = *at;
                carets_.erase(at);
                if (!moved && !box->hasSelectedText() && box->text() == caret.text)
                    box->setSelection(caret.anchor, caret.position - caret.anchor);
            }
        }
        const QWidget* window = WindowOf(&control);
        std::erase_if(known_, [](const QPointer<const QWidget>& w) { return !w; });
        if (!Known(window))
            known_.emplace_back(window);
    }

    // The latest verdicts, newest last: a check run as the keys leave a box
    // may move them again (its warning) before the box's other watchers ask.
    std::array<Verdict, 64> verdicts_{};
    size_t next_ = 0;
    // The control that last lost the keys.
    QPointer<QWidget> from_;
    // The control the keys last came into, how, and whether by a move.
    QPointer<QWidget> lastEntered_;
    Qt::FocusReason lastReason_ = Qt::NoFocusReason;
    bool lastMoved_ = false;
    // A box the keys were handed into inside a window going out of sight.
    QPointer<QWidget> pushedInto_;
    // The windows that have had the keys: the program's move into one of
    // them from outside brings the keys back.
    std::vector<QPointer<const QWidget>> known_;
    std::vector<Caret> carets_;
};

// The watch sees every focus change and every tab strip's input from the
// application's start.
void StartKeysWatch()
{
    KeysWatch::Get();
}

Q_COREAPP_STARTUP_FUNCTION(StartKeysWatch)

void SelectWhole(QLineEdit& box)
{
    if (box.isReadOnly())
        return;
    QString text = box.text();
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    if (blanks > 0)
        box.setText(text.mid(blanks));
    box.setCursorPosition(0);
    box.selectAll();
}

} // namespace

namespace FormModule {

void SelectAllOnFocus(QLineEdit* box)
{
    if (!box)
        return;
    // Queued on the box, so that nothing runs for a box that is gone by then;
    // the keys passed through on their way elsewhere leave it as it was.
    QTimer::singleShot(0, box, [box] {
        if (box->window()->focusWidget() == box)
            SelectWhole(*box);
    });
}

bool FocusMoved(const QEvent& event)
{
    if (KeysWatch* watch = KeysWatch::Get())
        if (const std::optional<bool> moved = watch->VerdictOf(event))
            return *moved;
    return !HeldInPlace(static_cast<const QFocusEvent&>(event).reason());
}

bool MovedOnFrom(const QWidget& control, const QWidget& now)
{
    const KeysWatch* watch = KeysWatch::Get();
    return &now != &control && now.window() == control.window() && watch && watch->TakenFrom(control, now);
}

void GiveKeysBack(QWidget& control)
{
    KeysWatch* watch = KeysWatch::Get();
    if (!watch || !watch->Known(WindowOf(&control))) {
        control.setFocus(Qt::OtherFocusReason);
        return;
    }
    const QScopedValueRollback back(watch->givingBack, watch->givingBack + 1);
    control.setFocus(Qt::OtherFocusReason);
}

void EnterAnew(QWidget& control)
{
    auto* box = qobject_cast<QLineEdit*>(&control);
    if (KeysWatch* watch = KeysWatch::Get(); watch && box)
        watch->Forget(*box);
    control.setFocus(Qt::OtherFocusReason);
    RefusedInput::TakeActivationBack(control);
    if (!box || box->isReadOnly())
        return;
    // The last accepted value, as it was given back, whole and selected; once
    // more after the move being delivered, whose end (the box's own
    // focus-out, as a refusal is told on leaving it) drops the selection.
    box->selectAll();
    QTimer::singleShot(0, box, [box, given = box->text()] {
        if (box->window()->focusWidget() == box && box->text() == given)
            box->selectAll();
    });
}

} // namespace FormModule
