// A box being typed in is not left while its window is away, on a virtual X
// server with openbox and without a window manager: M-1's 孔内水位 typed
// "abcd" (which its check refuses) or "2.255" (valid, off the box's format),
// the caret moved back and a letter selected, M-1 minimised by its title-bar
// button, the site tree clicked and a key typed there, and M-1 brought back by
// its bar, from the tree, by Ctrl+Tab from W-1 or by its bar's window menu.
// M-1 comes back normal with the box as the user left it and no check run on
// the way, no key lands in a box of a window that is away, "7" typed right
// after replaces the selection, and the box is checked once the user leaves
// it. A refusal that a command must tell for the box brings M-1 back first.
// A cell of W-1's grid being typed in stays open through a click on W-1's own
// title bar, its minimising and its coming back, and is checked once left.

#include "OnScreenSiteFixture.h"

#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryForm.h"
#include "site/entry/EntrySheet.h"

#include <QLineEdit>
#include <QTableView>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <algorithm>

namespace {

class BoxAwayRoadTest : public OnScreenSiteFixture {
protected:
    static void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(Frame().windowHandle(), c.toLatin1());
        Settle();
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Frame().windowHandle(), key, modifiers);
        Settle();
    }

    static void ClickAt(QWidget& widget, QPoint at)
    {
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&Frame(), at));
        Settle();
    }

    // The middle of a part of the window's title bar, or of its bar once minimised.
    static QPoint TitleBarPart(const QMdiSubWindow& frame, QStyle::SubControl part)
    {
        QStyleOptionTitleBar options;
        options.initFrom(&frame);
        options.titleBarFlags = frame.windowFlags();
        options.titleBarState = int(frame.windowState());
        options.rect = QRect(0, 0, frame.width(), frame.isMinimized() ? frame.height() : frame.contentsMargins().top());
        return frame.style()->subControlRect(QStyle::CC_TitleBar, &options, part, &frame).center();
    }

    // Clicks a button of the window's title bar with the pointer brought over
    // it first, as a hand moves it there: the title bar presses the part it
    // last saw the pointer over.
    static void ClickTitleBarButton(QMdiSubWindow& frame, QStyle::SubControl part)
    {
        const QPoint button = frame.mapTo(&Frame(), TitleBarPart(frame, part));
        QTest::mouseMove(Frame().windowHandle(), button - QPoint(1, 0));
        QTest::mouseMove(Frame().windowHandle(), button);
        ClickAt(frame, TitleBarPart(frame, part));
    }

    // Opens the window's own menu by its icon and clicks its item whose text
    // starts with `item` (Japanese, or Qt's own where no translation is loaded).
    static void ChooseFromWindowMenu(QMdiSubWindow& frame, const QStringList& item)
    {
        QTimer::singleShot(0, &frame, [&frame, item] {
            QMenu* menu = frame.systemMenu();
            if (!menu || !menu->isVisible()) {
                ADD_FAILURE() << "no window menu";
                return;
            }
            for (QAction* action : menu->actions())
                if (std::any_of(item.begin(), item.end(), [action](const QString& name) {
                        return action->text().remove(u'&').startsWith(name);
                    })) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            QStringList texts;
            for (QAction* action : menu->actions())
                texts << action->text();
            ADD_FAILURE() << "no " << item.join(u'/').toStdString() << " in the window menu: "
                          << texts.join(u'|').toStdString();
            menu->close();
        });
        ClickAt(frame, TitleBarPart(frame, QStyle::SC_TitleBarSysMenu));
    }

    // The boxes' texts of the form.
    static QStringList Texts(const QWidget& form)
    {
        QStringList texts;
        for (const QLineEdit* box : form.findChildren<QLineEdit*>())
            texts << box->objectName() + QLatin1Char('=') + box->text();
        return texts;
    }

    static QString BoxState(const QLineEdit& box)
    {
        return QStringLiteral("\"%1\", the caret at %2, \"%3\" selected")
            .arg(box.text())
            .arg(box.cursorPosition())
            .arg(box.selectedText());
    }
};

TEST_F(BoxAwayRoadTest, OnScreenABoxOfAMinimisedWindowStaysAsTheUserLeftIt)
{
    QMdiSubWindow* other = OpenFromTree({KindWater, "W-1"});
    QMdiSubWindow* frame = OpenFromTree({KindStratum, "M-1"});
    ASSERT_TRUE(other && frame);
    ASSERT_TRUE(BackIn(Frame()));
    QWidget& form = *DocumentHost::FormOf(frame);
    auto* box = Child<QLineEdit>(form, QStringLiteral("Text1"));
    ASSERT_NE(box, nullptr);
    struct Way {
        const char* what;
        std::function<void()> back;
    };
    const Way ways[] = {
        {"its bar's restore button", [frame] { ClickAt(*frame, TitleBarPart(*frame, QStyle::SC_TitleBarNormalButton)); }},
        {"its leaf in the tree", [] { DoubleClickThroughWindow({KindStratum, "M-1"}); }},
        {"Ctrl+Tab from W-1",
         [other] {
             ClickAt(*other, TitleBarPart(*other, QStyle::SC_TitleBarLabel));
             Key(Qt::Key_Tab, Qt::ControlModifier);
         }},
        {"its bar's window menu",
         [frame] { ChooseFromWindowMenu(*frame, {QStringLiteral("元に戻す"), QStringLiteral("Restore")}); }},
    };
    QStringList faults;
    for (const char* typed : {"abcd", "2.255"}) {
        for (const Way& way : ways) {
            const QString done = QString::fromUtf8(typed) + QStringLiteral(", ") + QString::fromUtf8(way.what);
            ClickAt(*box, box->rect().center());
            ASSERT_TRUE(box->hasFocus()) << done.toStdString() << '\n' << faults.join(u'\n').toStdString();
            box->selectAll();
            Type(QString::fromLatin1(typed));
            Key(Qt::Key_Left);
            Key(Qt::Key_Left, Qt::ShiftModifier);
            const QString left = BoxState(*box);
            messages.clear();
            ClickAt(*frame, TitleBarPart(*frame, QStyle::SC_TitleBarMinButton));
            if (!frame->isMinimized())
                faults << done + QStringLiteral(": not minimised");
            // Keys typed while M-1 is away, as it went and with the tree clicked.
            const QStringList away = Texts(form);
            Type(QStringLiteral("8"));
            QTreeWidget& view = *Tree().GenbaTreeView;
            QTreeWidgetItem* leaf = Tree().Node(Tree().SearthTreeNodes(KindStratum, QStringLiteral("M-1")));
            ClickAt(*view.viewport(), view.visualItemRect(leaf).center());
            Type(QStringLiteral("9"));
            if (Texts(form) != away)
                faults << done + QStringLiteral(": typed while away, ") + Texts(form).join(u' ');
            way.back();
            if ((frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) ||
                Frame().MdiArea().activeSubWindow() != frame)
                faults << done + QStringLiteral(": M-1 not back in front, normal");
            if (!messages.isEmpty())
                faults << done + QStringLiteral(": told ") + messages.join(u'|');
            if (!box->hasFocus())
                faults << done + QStringLiteral(": the keys not in the box");
            if (BoxState(*box) != left)
                faults << done + QStringLiteral(": ") + BoxState(*box) + QStringLiteral(" for ") + left;
            const QStringList others = Texts(*DocumentHost::FormOf(other));
            Type(QStringLiteral("7"));
            if (Texts(*DocumentHost::FormOf(other)) != others)
                faults << done + QStringLiteral(": typed on into W-1");
            QString typedOn = QString::fromLatin1(typed);
            typedOn.replace(typedOn.size() - 2, 1, QLatin1Char('7'));
            if (box->text() != typedOn)
                faults << done + QStringLiteral(": typed on, \"%1\"").arg(box->text());
            // Left now, the box is checked: refused with one warning, or
            // taken and shown in its own format.
            Key(Qt::Key_Tab);
            const qsizetype told = QString::fromLatin1(typed).startsWith(u'a') ? 1 : 0;
            if (messages.size() != told || box->text() == typedOn)
                faults << done + QStringLiteral(": left, \"%1\", told %2").arg(box->text(), messages.join(u'|'));
            ASSERT_TRUE(BackIn(Frame())) << done.toStdString() << '\n' << faults.join(u'\n').toStdString();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// "abc" typed into W-1's water level cell, its editor open: W-1's own title
// bar clicked, W-1 minimised by its button, a key typed while it is away and
// W-1 brought back from the tree leave the cell being edited with "abc" and
// tell nothing; "7" typed on goes into it, and Enter refuses it once.
TEST_F(BoxAwayRoadTest, OnScreenACellOfAMinimisedWindowStaysAsTheUserLeftIt)
{
    ASSERT_NE(OpenFromTree({KindStratum, "M-1"}), nullptr);
    QMdiSubWindow* frame = OpenFromTree({KindWater, "W-1"});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(BackIn(Frame()));
    auto* form = qobject_cast<EntryForm*>(DocumentHost::FormOf(frame));
    ASSERT_NE(form, nullptr);
    SpreadGrid& grid = form->Grid();
    auto* view = grid.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QModelIndex cell = view->model()->index(1, form->Sheet().Kind().ValueCol(0) - 1);
    view->scrollTo(cell);
    ClickAt(*view->viewport(), view->visualRect(cell).center());
    Type(QStringLiteral("abc"));
    ASSERT_TRUE(grid.IsEditing());
    messages.clear();
    QStringList faults;
    auto check = [&](const QString& done, const QString& typed) {
        if (!messages.isEmpty())
            faults << done + QStringLiteral(": told ") + messages.join(u'|');
        if (!grid.IsEditing() || grid.EditText() != typed)
            faults << done + QStringLiteral(": the cell holds \"%1\"%2")
                                 .arg(grid.EditText(), grid.IsEditing() ? QString() : QStringLiteral(", its edit ended"));
    };
    ClickAt(*frame, TitleBarPart(*frame, QStyle::SC_TitleBarLabel));
    check(QStringLiteral("its own title bar clicked"), QStringLiteral("abc"));
    ClickTitleBarButton(*frame, QStyle::SC_TitleBarMinButton);
    if (!frame->isMinimized())
        faults << QStringLiteral("not minimised");
    Type(QStringLiteral("9"));
    check(QStringLiteral("minimised, a key typed"), QStringLiteral("abc"));
    DoubleClickThroughWindow({KindWater, "W-1"});
    if ((frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) ||
        Frame().MdiArea().activeSubWindow() != frame)
        faults << QStringLiteral("W-1 not back in front, normal");
    check(QStringLiteral("brought back from the tree"), QStringLiteral("abc"));
    Type(QStringLiteral("7"));
    check(QStringLiteral("typed on"), QStringLiteral("abc7"));
    Key(Qt::Key_Return);
    if (messages.size() != 1)
        faults << QStringLiteral("left by Enter, told ") + messages.join(u'|');
    ASSERT_TRUE(BackIn(Frame()));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// "abc" typed into M-1's 孔内水位, M-1 minimised by its button and a command
// of the menu bar chosen, which takes what is being typed first: M-1 is back
// normal before the warning tells of the refusal, and once it is answered the
// box holds its last accepted value whole and selected, the keys in it.
TEST_F(BoxAwayRoadTest, OnScreenARefusalForAnAwayBoxBringsItsWindowBackFirst)
{
    ASSERT_NE(OpenFromTree({KindWater, "W-1"}), nullptr);
    QMdiSubWindow* frame = OpenFromTree({KindStratum, "M-1"});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(BackIn(Frame()));
    auto* box = Child<QLineEdit>(*DocumentHost::FormOf(frame), QStringLiteral("Text1"));
    ASSERT_NE(box, nullptr);
    const QString shown = box->text();
    ClickAt(*box, box->rect().center());
    ASSERT_TRUE(box->hasFocus());
    box->selectAll();
    Type(QStringLiteral("abc"));
    ClickAt(*frame, TitleBarPart(*frame, QStyle::SC_TitleBarMinButton));
    ASSERT_TRUE(frame->isMinimized());
    messages.clear();
    bool awayAtWarning = false;
    const QMetaObject::Connection told = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now && qobject_cast<QMessageBox*>(now->window()))
            awayAtWarning = awayAtWarning || frame->isMinimized() || !frame->isVisible();
    });
    ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuCascade"));
    QObject::disconnect(told);
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    EXPECT_FALSE(awayAtWarning) << "M-1 still away as the warning told of its box";
    ASSERT_TRUE(BackIn(Frame()));
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(Frame().MdiArea().activeSubWindow(), frame);
    EXPECT_TRUE(box->hasFocus()) << "the keys back in the box";
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(box->selectedText(), shown) << "selected whole";
    Type(QStringLiteral("7"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    box->setText(shown);
}

// A window minimised by its title-bar button or its own menu stays the
// area's active one; Ctrl+Tab or Ctrl+Shift+Tab pressed at once is a switch
// to the other window and no leaving of what is being typed there: M-1's
// 孔内水位 holding "abcd" (refused) or "2.255" (valid, off its format), or W-1's
// water level cell being edited with "abc", stays as left with nothing told,
// the switch goes to the other window, and the away window brought back from
// the tree has it as left, checked once the user leaves it.
TEST_F(BoxAwayRoadTest, OnScreenASwitchFromAWindowJustMinimisedLeavesWhatIsTypedThere)
{
    QMdiSubWindow* water = OpenFromTree({KindWater, "W-1"});
    QMdiSubWindow* stratum = OpenFromTree({KindStratum, "M-1"});
    ASSERT_TRUE(water && stratum);
    ASSERT_TRUE(BackIn(Frame()));
    auto* box = Child<QLineEdit>(*DocumentHost::FormOf(stratum), QStringLiteral("Text1"));
    auto* entry = qobject_cast<EntryForm*>(DocumentHost::FormOf(water));
    ASSERT_TRUE(box && entry);
    SpreadGrid& grid = entry->Grid();
    auto* view = grid.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    struct Minimise {
        const char* what;
        std::function<void(QMdiSubWindow&)> away;
    };
    const Minimise minimises[] = {
        {"its title-bar button",
         [](QMdiSubWindow& frame) { ClickTitleBarButton(frame, QStyle::SC_TitleBarMinButton); }},
        {"its own menu's 最小化",
         [](QMdiSubWindow& frame) {
             ChooseFromWindowMenu(frame, {QStringLiteral("最小化"), QStringLiteral("Minimize")});
         }},
    };
    const Qt::KeyboardModifiers switches[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier};
    QStringList faults;
    for (const char* typed : {"abcd", "2.255", "abc in a cell"}) {
        const bool inCell = QByteArray(typed).endsWith("cell");
        QMdiSubWindow* frame = inCell ? water : stratum;
        QMdiSubWindow* other = inCell ? stratum : water;
        for (const Minimise& minimise : minimises) {
            for (const Qt::KeyboardModifiers modifiers : switches) {
                const QString done = QStringLiteral("%1, minimised by %2, %3")
                                         .arg(QString::fromUtf8(typed), QString::fromUtf8(minimise.what),
                                              modifiers & Qt::ShiftModifier ? QStringLiteral("Ctrl+Shift+Tab")
                                                                            : QStringLiteral("Ctrl+Tab"));
                auto fail = [&](const QString& what) { faults << done + QStringLiteral(": ") + what; };
                QString left;
                if (inCell) {
                    const QModelIndex cell = view->model()->index(1, entry->Sheet().Kind().ValueCol(0) - 1);
                    view->scrollTo(cell);
                    ClickAt(*view->viewport(), view->visualRect(cell).center());
                    Type(QStringLiteral("abc"));
                    ASSERT_TRUE(grid.IsEditing()) << done.toStdString();
                    left = QStringLiteral("abc");
                } else {
                    ClickAt(*box, box->rect().center());
                    ASSERT_TRUE(box->hasFocus()) << done.toStdString();
                    box->selectAll();
                    Type(QString::fromLatin1(typed));
                    Key(Qt::Key_Left);
                    Key(Qt::Key_Left, Qt::ShiftModifier);
                    left = BoxState(*box);
                }
                auto asLeft = [&] {
                    return inCell ? grid.IsEditing() && grid.EditText() == left : BoxState(*box) == left;
                };
                auto state = [&] {
                    if (!inCell)
                        return BoxState(*box);
                    return grid.IsEditing() ? QStringLiteral("the cell edited with \"%1\"").arg(grid.EditText())
                                            : QStringLiteral("the cell's edit ended");
                };
                messages.clear();
                minimise.away(*frame);
                if (!frame->isMinimized() || Frame().MdiArea().activeSubWindow() != frame)
                    fail(QStringLiteral("not minimised and still the area's active window"));
                Key(Qt::Key_Tab, modifiers);
                if (!messages.isEmpty())
                    fail(QStringLiteral("told ") + messages.join(u'|'));
                if (Frame().MdiArea().activeSubWindow() != other || other->isMinimized())
                    fail(QStringLiteral("the switch did not go to the other window"));
                if (!frame->isMinimized())
                    fail(QStringLiteral("brought back by the switch from it"));
                // Away, the box keeps its text; its selection comes back with it.
                if (inCell ? !asLeft() : box->text() != QString::fromLatin1(typed))
                    fail(QStringLiteral("away, ") + state());
                DoubleClickThroughWindow({inCell ? KindWater : KindStratum, inCell ? "W-1" : "M-1"});
                if (!messages.isEmpty())
                    fail(QStringLiteral("brought back, told ") + messages.join(u'|'));
                if (!asLeft())
                    fail(QStringLiteral("brought back, ") + state() + QStringLiteral(" for ") + left);
                // Left now, it is checked once: "abcd" and "abc" refused,
                // "2.255" taken and shown in the box's own format.
                Key(inCell ? Qt::Key_Return : Qt::Key_Tab);
                const qsizetype told = QByteArray(typed).startsWith("abc") ? 1 : 0;
                if (messages.size() != told)
                    fail(QStringLiteral("left, told \"%1\"").arg(messages.join(u'|')));
                if (!inCell && told == 0 && box->text() == QString::fromLatin1(typed))
                    fail(QStringLiteral("left, not taken"));
                ASSERT_TRUE(BackIn(Frame())) << done.toStdString() << '\n' << faults.join(u'\n').toStdString();
                if (inCell && grid.IsEditing())
                    Key(Qt::Key_Escape);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(BoxAwayRoad, UnderAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1440, 900), QStringLiteral("BoxAwayRoadTest.OnScreen*"));
}

TEST(BoxAwayRoad, WithoutAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::X, QSize(1440, 900), QStringLiteral("BoxAwayRoadTest.OnScreen*"));
}

} // namespace
