// The caret stays in view in a document window that scrolls its form, through
// the real main window with two entry windows side by side: a box clicked,
// reached by Tab or given the caret back after a refusal shows whole, and the
// view follows the caret as the user types, in a box and in a cell of the
// grid, while a click on the window's scroll bar leaves the caret in place.
// Ctrl+Tab and Ctrl+Shift+Tab, the area's switch to another window, stop at a
// refused value as a click on the other window does, and that click, a right
// press or a wheel step there moves nothing in the other window.

#include "PendingEntryRoadFixture.h"
#include "RealMessageBoxes.h"

#include "common/forms/DocumentHost.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace {

// A remark of 40 characters.
const QString LongRemark = QStringLiteral("法面に亀裂あり、排水路の詰まりを確認。降雨の後に再度観測する予定。記録写真は三枚");

// What a scroll bar pressed down repeats until its button is let go.
struct PressedAction : QAbstractSlider {
    static SliderAction Of(const QAbstractSlider& bar) { return (bar.*&PressedAction::repeatAction)(); }
};

// Closes each menu or list that pops up while it lives, and names the first:
// a window menu runs a loop of its own until it is closed.
class PopupCloser {
public:
    PopupCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Close(); });
        timer_.start(1);
    }
    QString Opened()
    {
        Close();
        return opened_;
    }

private:
    void Close()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (opened_.isEmpty())
                opened_ = QString::fromLatin1(popup->metaObject()->className());
            popup->close();
        }
    }

    QTimer timer_;
    QString opened_;
};

class CaretInViewRoadTest : public PendingEntryRoadFixture {
protected:
    // The site of every family with the borehole levels, opened in the shown
    // main window as it opens, with the two windows (I-1's and M-1's unless
    // named) side by side and the first the active one. Null, with a failure,
    // when they did not open.
    DocumentHost* OpenSideBySide(int16_t firstKind = KindInclino, const char* first = "I-1",
                                 int16_t secondKind = KindStratum, const char* second = "M-1")
    {
        MakeEveryFamily(PairLevels);
        if (HasFatalFailure() || !Open())
            return nullptr;
        Frame().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        // The client area of the main window as it opens on the user's screen.
        const QSize area(877, 692);
        Frame().resize(Frame().size() + area - Frame().MdiArea().viewport()->size());
        Settle();
        EXPECT_EQ(Frame().MdiArea().viewport()->size(), area);
        QWidget* front = OpenEntryWindow<QWidget>(firstKind, QString::fromLatin1(first));
        QWidget* beside = OpenEntryWindow<QWidget>(secondKind, QString::fromLatin1(second));
        if (!front || !beside)
            return nullptr;
        ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuTileLr"));
        QMdiSubWindow* frame = DocumentHost::FrameOf(*front);
        Frame().MdiArea().setActiveSubWindow(frame);
        QApplication::setActiveWindow(&Frame());
        Settle();
        auto* host = qobject_cast<DocumentHost*>(frame->widget());
        EXPECT_NE(host, nullptr);
        return host;
    }

    // The host of the other of the two windows.
    static DocumentHost* OtherHost(const DocumentHost& host)
    {
        for (QMdiSubWindow* document : Frame().MdiArea().subWindowList())
            if (document->widget() != &host)
                return qobject_cast<DocumentHost*>(document->widget());
        return nullptr;
    }

    static QLineEdit& Box(const DocumentHost& host, const char* name)
    {
        auto* box = Child<QLineEdit>(*host.Form(), QString::fromLatin1(name));
        EXPECT_NE(box, nullptr);
        return *box;
    }

    // The rectangle of `control`'s coordinates on the host's viewport.
    static QRect OnView(const DocumentHost& host, const QWidget& control, const QRect& rect)
    {
        return {control.mapTo(host.viewport(), rect.topLeft()), rect.size()};
    }

    static bool ShowsWhole(const DocumentHost& host, const QWidget& control)
    {
        return host.viewport()->rect().contains(OnView(host, control, control.rect()));
    }

    static bool ShowsPart(const DocumentHost& host, const QWidget& control)
    {
        return host.viewport()->rect().intersects(OnView(host, control, control.rect()));
    }

    // Whether the caret, where the control draws it, lies inside the window's view.
    static bool ShowsCaret(const DocumentHost& host, const QWidget& control)
    {
        Settle();
        const QRect caret = control.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return host.viewport()->rect().contains(OnView(host, control, caret));
    }

    static std::string Where(const DocumentHost& host, const QWidget& control)
    {
        const QRect at = OnView(host, control, control.rect());
        const QRect caret = OnView(host, control, control.inputMethodQuery(Qt::ImCursorRectangle).toRect());
        return QStringLiteral("%1 at %2,%3 %4x%5, caret at %6,%7, view %8x%9")
            .arg(control.objectName())
            .arg(at.x())
            .arg(at.y())
            .arg(at.width())
            .arg(at.height())
            .arg(caret.x())
            .arg(caret.y())
            .arg(host.viewport()->width())
            .arg(host.viewport()->height())
            .toStdString();
    }

    // A user's click into the part of `control` that the view shows, through
    // the window system as a mouse delivers it.
    static void ClickShownPart(const DocumentHost& host, QWidget& control)
    {
        const QRect shown = OnView(host, control, control.rect()).intersected(host.viewport()->rect());
        ASSERT_FALSE(shown.isEmpty()) << Where(host, control);
        const QPoint at = host.viewport()->mapTo(&Frame(), shown.center());
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, at);
        Settle();
        ASSERT_TRUE(control.hasFocus()) << Where(host, control);
    }
};

// Clicked into the remark box, which the window cut, the box shows whole, and
// the caret stays in view through a long remark, also after the user scrolled
// the view away with the scroll bars; so does it in a cell of the grid.
TEST_F(CaretInViewRoadTest, TheViewFollowsTheCaretAsTheUserTypes)
{
    DocumentHost* host = OpenSideBySide();
    ASSERT_NE(host, nullptr);
    QScrollBar& across = *host->horizontalScrollBar();
    ASSERT_TRUE(across.isVisible()) << "half the area is narrower than the window's form";
    QLineEdit& remark = Box(*host, "Text2");
    ASSERT_TRUE(ShowsPart(*host, remark) && !ShowsWhole(*host, remark)) << Where(*host, remark);
    ClickShownPart(*host, remark);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ShowsWhole(*host, remark)) << "the clicked box shows whole: " << Where(*host, remark);
    for (int typed = 0; typed < LongRemark.size(); ++typed) {
        TypeText(&remark, LongRemark.mid(typed, 1));
        ASSERT_TRUE(ShowsCaret(*host, remark)) << typed + 1 << " characters: " << Where(*host, remark);
        // Halfway, the user looks at the start of the form and types on.
        if (typed == LongRemark.size() / 2) {
            across.setValue(0);
            host->verticalScrollBar()->setValue(host->verticalScrollBar()->maximum());
        }
    }
    EXPECT_EQ(remark.text(), LongRemark);
    remark.clear();

    // A cell of the grid beyond the view's edge, typed into.
    SpreadGrid* grid = host->Form()->findChild<SpreadGrid*>();
    ASSERT_NE(grid, nullptr);
    across.setValue(0);
    GridTyping::Activate(*grid, 1, grid->MaxCols());
    GridTyping::Type(QStringLiteral("12"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(grid->IsEditing() && editor);
    across.setValue(0);
    host->verticalScrollBar()->setValue(host->verticalScrollBar()->maximum());
    GridTyping::Type(QStringLiteral("345"));
    EXPECT_TRUE(ShowsCaret(*host, *editor)) << Where(*host, *editor);
    EXPECT_EQ(grid->EditText(), QStringLiteral("12345"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// Tab through the window cut by its neighbour, from the survey date to the
// grid: every control shows whole as the caret reaches it.
TEST_F(CaretInViewRoadTest, TabShowsEachControlItReachesWhole)
{
    DocumentHost* host = OpenSideBySide();
    ASSERT_NE(host, nullptr);
    QWidget& form = *host->Form();
    QWidget* first = Child<QWidget>(form, QStringLiteral("Combo1"));
    SpreadGrid* grid = form.findChild<SpreadGrid*>();
    ASSERT_TRUE(first && grid);
    first->setFocus(Qt::OtherFocusReason);
    Settle();
    QStringList reached;
    QStringList cut;
    for (QWidget* focus = first; focus && form.isAncestorOf(focus) && !grid->isAncestorOf(focus) && reached.size() < 40;
         focus = QApplication::focusWidget()) {
        reached << focus->objectName();
        if (!ShowsWhole(*host, *focus))
            cut << QString::fromStdString(Where(*host, *focus));
        QTest::keyClick(focus, Qt::Key_Tab);
        Settle();
    }
    for (const char* name : {"Combo2", "Command2", "Text2", "Text1"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name << " in " << reached.join(u' ').toStdString();
    EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget())) << "the keys went on to the grid";
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

// A value refused in a box that the user had scrolled out of view: the box
// shows whole again with the caret back in it, told by a real message box
// after which the main window is not the active one until the user is back.
TEST_F(CaretInViewRoadTest, ARefusedBoxScrolledAwayComesBackWholeIntoView)
{
    RealMessageBoxes::Show(messages, answer);
    DocumentHost* host = OpenSideBySide();
    ASSERT_NE(host, nullptr);
    const WayOut ways[] = {
        {"the toolbar's 保存", [] { ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(2)); },
         [] { return !OpenGenba.Changed; }},
        {"Ctrl+S", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
         [] { return !OpenGenba.Changed; }},
    };
    for (const WayOut& way : ways)
        for (const char* name : {"Text1", "Text2"}) {
            SCOPED_TRACE(std::string(way.what) + ", " + name);
            QLineEdit& box = Box(*host, name);
            QApplication::setActiveWindow(&Frame());
            Settle();
            TypeInto(&box, QString(name) == QLatin1String("Text1") ? QStringLiteral("abc") : LongRemark);
            SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
            // The user drags the bars to the corner away from the box.
            const QPoint middle = box.mapTo(host->Form(), box.rect().center());
            const QSize form = host->Form()->size();
            host->horizontalScrollBar()->setValue(middle.x() < form.width() / 2 ? form.width() : 0);
            host->verticalScrollBar()->setValue(middle.y() < form.height() / 2 ? form.height() : 0);
            Settle();
            ASSERT_FALSE(ShowsWhole(*host, box)) << Where(*host, box);
            messages.clear();
            way.take();
            Settle();
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages.front().startsWith(QStringLiteral("値が有効"))) << messages.front().toStdString();
            EXPECT_FALSE(way.done());
            EXPECT_EQ(host->Form()->focusWidget(), &box) << "the caret is back in the box";
            EXPECT_TRUE(ShowsWhole(*host, box)) << Where(*host, box);
        }
}

// With a value its check refuses in the water-level box, or a cell's editor
// open, the user clicks the window's scroll bar to look at the rest of the
// form: the clicks scroll, the caret stays where it was and nothing is told,
// and the next key goes on with the text and brings the caret back into view.
TEST_F(CaretInViewRoadTest, ClicksOnTheWindowsScrollBarLeaveTheCaretInPlace)
{
    RealMessageBoxes::Show(messages, answer);
    DocumentHost* host = OpenSideBySide();
    ASSERT_NE(host, nullptr);
    QScrollBar& across = *host->horizontalScrollBar();
    // The bar's right arrow, clicked through the window system as a mouse does.
    const auto scrollAway = [&](const QPointer<QWidget>& control) {
        across.setValue(0);
        const QPoint arrow = across.mapTo(&Frame(), QPoint(across.width() - 4, across.height() / 2));
        for (int click = 0; click < 50 && control && ShowsPart(*host, *control); ++click)
            QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, arrow);
        Settle();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        ASSERT_TRUE(control && control->hasFocus()) << "the caret stays in place";
        EXPECT_FALSE(ShowsPart(*host, *control)) << "scrolled out of view: " << Where(*host, *control);
    };

    QLineEdit& box = Box(*host, "Text1");
    const QString shown = box.text();
    TypeInto(&box, QStringLiteral("abc"));
    scrollAway(&box);
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.text(), QStringLiteral("abc5"));
    EXPECT_TRUE(ShowsCaret(*host, box)) << Where(*host, box);
    TypeInto(&box, shown);

    SpreadGrid* grid = host->Form()->findChild<SpreadGrid*>();
    ASSERT_NE(grid, nullptr);
    GridTyping::Activate(*grid, 1, 2);
    GridTyping::Type(QStringLiteral("12"));
    const QPointer<QWidget> editor = QApplication::focusWidget();
    ASSERT_TRUE(grid->IsEditing() && editor);
    scrollAway(editor);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(grid->IsEditing()) << "the cell's editor stays open";
    GridTyping::Type(QStringLiteral("3"));
    EXPECT_EQ(grid->EditText(), QStringLiteral("123"));
    EXPECT_TRUE(ShowsCaret(*host, *editor)) << Where(*host, *editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// "abc" in the water-level box, then one click on the other window's scroll
// bar, on its down arrow or in its trough, with the windows one above the
// other. The press takes the caret from the box before it reaches the bar, and
// the user lets the button go while the warning is up: one warning, the window
// stays in front with the caret back in its box, nothing is stored, and the
// other window's view stays where it was, its bar not left pressed.
TEST_F(CaretInViewRoadTest, ARefusedClickOnAnotherWindowsScrollBarMovesNothing)
{
    RealMessageBoxes::Show(messages, answer);
    DocumentHost* host = OpenSideBySide();
    ASSERT_NE(host, nullptr);
    ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuTileUd"));
    QMdiSubWindow* frame = DocumentHost::FrameOf(*host->Form());
    DocumentHost* otherHost = OtherHost(*host);
    ASSERT_TRUE(frame && otherHost);
    QScrollBar& bar = *otherHost->verticalScrollBar();
    ASSERT_TRUE(bar.isVisible()) << "half the area is lower than the other window's form";
    QLineEdit& box = Box(*host, "Text1");
    const QString shown = box.text();
    const QString before = Levels("I-1");
    const struct {
        const char* what;
        QPoint at;
    } spots[] = {
        {"its down arrow", {bar.width() / 2, bar.height() - bar.width() / 2}},
        {"its trough", {bar.width() / 2, bar.height() * 3 / 4}},
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.what);
        Frame().MdiArea().setActiveSubWindow(frame);
        QApplication::setActiveWindow(&Frame());
        Settle();
        bar.setValue(0);
        TypeInto(&box, QStringLiteral("abc"));
        messages.clear();
        const QPoint at = bar.mapTo(&Frame(), spot.at);
        PressLetGoDuringWarning(Frame(), Qt::LeftButton, at);
        Settle();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages.front().startsWith(QStringLiteral("値が有効"))) << messages.front().toStdString();
        EXPECT_EQ(bar.value(), 0) << "the other window's view does not move";
        EXPECT_EQ(PressedAction::Of(bar), QAbstractSlider::SliderNoAction) << "nor is its bar left pressed";
        EXPECT_EQ(box.text(), shown) << "the stored level is shown again";
        EXPECT_EQ(Levels("I-1"), before);
        QApplication::setActiveWindow(&Frame());
        Settle();
        EXPECT_EQ(Frame().MdiArea().activeSubWindow(), frame) << "the window stays in front";
        EXPECT_EQ(host->Form()->focusWidget(), &box) << "the caret is back in the box";
        EXPECT_EQ(bar.value(), 0);
    }
}

// "abc" in M-1's water-level box and D-1's window beside it: a right press on
// D-1's title bar or on its remark box, or a wheel step over its list of
// survey days, which takes the caret on the wheel, takes the caret from the
// box. One warning, and the input reaches nothing: no window menu or edit menu
// opens, D-1 stays at its survey, and M-1 stays in front with the caret back
// in its box. With a value the check takes, the same input acts at once.
TEST_F(CaretInViewRoadTest, ARefusedValueStopsARightPressOrAWheelStepOnAnotherWindow)
{
    RealMessageBoxes::Show(messages, answer);
    DocumentHost* host = OpenSideBySide(KindStratum, "M-1", KindDist, "D-1");
    ASSERT_NE(host, nullptr);
    QMdiSubWindow* frame = DocumentHost::FrameOf(*host->Form());
    DocumentHost* otherHost = OtherHost(*host);
    ASSERT_TRUE(frame && otherHost);
    auto* days = Child<QComboBox>(*otherHost->Form(), QStringLiteral("Combo2"));
    ASSERT_TRUE(days && days->count() == 2);
    QLineEdit& box = Box(*host, "Text1");
    const QString shown = box.text();
    const QString before = Levels("M-1");
    // Where on the main window the user points at a control of D-1 that the view shows.
    const auto pointAt = [&](QWidget& control) {
        const QRect part = OnView(*otherHost, control, control.rect()).intersected(otherHost->viewport()->rect());
        EXPECT_FALSE(part.isEmpty()) << Where(*otherHost, control);
        return otherHost->viewport()->mapTo(&Frame(), part.center());
    };
    QMdiSubWindow& other = *DocumentHost::FrameOf(*otherHost->Form());
    const QPoint titleBar = other.mapTo(&Frame(), QPoint(other.width() / 2, other.contentsMargins().top() / 2));
    const struct {
        const char* what;
        QPoint at;
        bool wheel;
        const char* opens;
    } inputs[] = {
        {"a right press on its title bar", titleBar, false, "its window menu"},
        {"a right press on its remark box", pointAt(Box(*otherHost, "Text2")), false, "the box's edit menu"},
        {"a wheel step over its survey days", pointAt(*days), true, nullptr},
    };
    ASSERT_FALSE(HasFailure());
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.what);
        const int day = days->currentIndex();
        const int step = day > 0 ? 120 : -120;
        for (const bool refused : {true, false}) {
            SCOPED_TRACE(refused ? "refused" : "taken");
            Frame().MdiArea().setActiveSubWindow(frame);
            QApplication::setActiveWindow(&Frame());
            Settle();
            TypeInto(&box, refused ? QStringLiteral("abc") : shown);
            messages.clear();
            PopupCloser popups;
            if (input.wheel)
                WheelOn(Frame(), input.at, step);
            else if (refused)
                PressLetGoDuringWarning(Frame(), Qt::RightButton, input.at);
            else
                QTest::mouseClick(Frame().windowHandle(), Qt::RightButton, {}, input.at);
            Settle();
            const QString opened = popups.Opened();
            if (!refused) {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
                if (input.opens) {
                    EXPECT_FALSE(opened.isEmpty()) << input.opens << " opens at once";
                } else {
                    EXPECT_NE(days->currentIndex(), day) << "the wheel steps to the other survey at once";
                }
                days->setCurrentIndex(day);
                continue;
            }
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages.front().startsWith(QStringLiteral("値が有効"))) << messages.front().toStdString();
            EXPECT_TRUE(opened.isEmpty()) << opened.toStdString() << " opened";
            EXPECT_EQ(days->currentIndex(), day) << "D-1 stays at its survey";
            EXPECT_EQ(box.text(), shown) << "the stored level is shown again";
            EXPECT_EQ(Levels("M-1"), before);
            QApplication::setActiveWindow(&Frame());
            Settle();
            EXPECT_EQ(Frame().MdiArea().activeSubWindow(), frame) << "the window stays in front";
            EXPECT_EQ(host->Form()->focusWidget(), &box) << "the caret is back in the box";
        }
    }
}

// "abc" in the water-level box, then Ctrl+Tab or Ctrl+Shift+Tab, with the
// windows side by side and maximised: one warning, the window stays the
// active one, and the next key goes into the box. A value the check takes is
// stored, and the switch goes ahead.
TEST_F(CaretInViewRoadTest, ARefusedValueStopsTheSwitchToAnotherWindowByKeys)
{
    RealMessageBoxes::Show(messages, answer);
    DocumentHost* host = OpenSideBySide();
    ASSERT_NE(host, nullptr);
    QMdiSubWindow* frame = DocumentHost::FrameOf(*host->Form());
    ASSERT_NE(frame, nullptr);
    QLineEdit& box = Box(*host, "Text1");
    const QString shown = box.text();
    const QString before = Levels("I-1");
    for (const bool maximised : {false, true}) {
        if (maximised)
            frame->showMaximized();
        const Qt::KeyboardModifiers chords[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier};
        for (const Qt::KeyboardModifiers keys : chords) {
            SCOPED_TRACE(testing::Message() << (maximised ? "maximised, " : "side by side, ")
                                            << (keys & Qt::ShiftModifier ? "Ctrl+Shift+Tab" : "Ctrl+Tab"));
            QApplication::setActiveWindow(&Frame());
            Settle();
            ASSERT_EQ(Frame().MdiArea().activeSubWindow(), frame);
            TypeInto(&box, QStringLiteral("abc"));
            messages.clear();
            QTest::keyClick(&box, keys & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, keys);
            Settle();
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages.front().startsWith(QStringLiteral("値が有効"))) << messages.front().toStdString();
            EXPECT_EQ(box.text(), shown) << "the stored level is shown again";
            EXPECT_EQ(Levels("I-1"), before);
            // The user back in the main window after the warning.
            QApplication::setActiveWindow(&Frame());
            Settle();
            EXPECT_EQ(Frame().MdiArea().activeSubWindow(), frame) << "the window stays in front";
            EXPECT_EQ(frame->isMaximized(), maximised);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_End);
            QTest::keyClick(focus, Qt::Key_5);
            EXPECT_EQ(box.text(), shown + QLatin1Char('5')) << "the next key goes into the box";
            EXPECT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        }
    }
    // A value its check takes is stored, and the switch goes ahead.
    TypeInto(&box, QStringLiteral("2.25"));
    messages.clear();
    QTest::keyClick(&box, Qt::Key_Tab, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_NE(Frame().MdiArea().activeSubWindow(), frame) << "the next window is in front";
    EXPECT_TRUE(Levels("I-1").split(u' ').contains(QStringLiteral("2.25"))) << Levels("I-1").toStdString();
}

} // namespace
