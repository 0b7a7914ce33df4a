// Coming back to the program changes nothing the user left, through the real
// main window: another program clicked and left, or the main window minimised
// and restored, the box typed in keeps its text, its caret and its selection,
// and the site tree its selection and the keys. A window left and brought back
// gives the keys to the box the user typed in last, also where the keys
// reached that box as the program turned off the one they were in.

#include "WindowArrangeRoadFixture.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QWindow>


class ComingBackRoadTest : public WindowArrangeRoadFixture {
protected:
    // A way out of the program and back into it, as the window system tells
    // it: the main window loses the keys and the program goes inactive, then
    // both come back.
    struct Away {
        const char* what;
        std::function<void()> leave;
        std::function<void()> back;
    };

    static void Deactivate()
    {
        QApplication::setActiveWindow(nullptr);
        QEvent left(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &left);
    }

    static void Activate()
    {
        QEvent back(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &back);
        QApplication::setActiveWindow(&Frame());
    }

    static const std::vector<Away>& WaysAway()
    {
        static const std::vector<Away> ways = {
            {"another program clicked and left", Deactivate, Activate},
            {"the main window minimised and restored",
             [] {
                 Frame().showMinimized();
                 Deactivate();
             },
             [] {
                 Frame().showNormal();
                 Activate();
             }},
        };
        return ways;
    }

    static QString ControlName(const QWidget* control)
    {
        return control ? QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') +
                             control->objectName()
                       : QStringLiteral("nothing");
    }

    // Types the text where the keys are, through the main window.
    static void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(Frame().windowHandle(), c.toLatin1());
        QApplication::processEvents();
    }

    // M-1's window opened from the tree, and its 記事 box.
    static std::pair<QMdiSubWindow*, QLineEdit*> OpenRemark()
    {
        QMdiSubWindow* frame = OpenFromTree({KindStratum, "M-1"});
        if (!frame)
            return {};
        return {frame, Child<QLineEdit>(*DocumentHost::FormOf(frame), QStringLiteral("Text2"))};
    }
};

// Typed into M-1's 記事 box, its caret moved back and a letter selected, the
// box keeps its text, caret and selection across leaving the program and
// coming back, and what is typed next goes where the caret was.
TEST_F(ComingBackRoadTest, TheBoxTypedInKeepsItsTextCaretAndSelection)
{
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    QLineEdit* box = OpenRemark().second;
    ASSERT_NE(box, nullptr);
    QStringList faults;
    for (const Away& way : WaysAway()) {
        const QString done = QString::fromLatin1(way.what);
        box->clear();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        Settle();
        ASSERT_TRUE(box->hasFocus()) << ControlName(QApplication::focusWidget()).toStdString();
        Type(QStringLiteral("abcd"));
        QTest::keyClick(Frame().windowHandle(), Qt::Key_Left);
        QTest::keyClick(Frame().windowHandle(), Qt::Key_Left, Qt::ShiftModifier);
        Settle();
        ASSERT_EQ(box->selectedText(), QStringLiteral("c"));
        way.leave();
        Settle();
        way.back();
        Settle();
        if (!box->hasFocus())
            faults << done + QStringLiteral(": the keys in ") + ControlName(QApplication::focusWidget());
        if (box->text() != QStringLiteral("abcd") || box->cursorPosition() != 2 ||
            box->selectedText() != QStringLiteral("c"))
            faults << done + QStringLiteral(": \"%1\", the caret at %2, \"%3\" selected")
                                 .arg(box->text())
                                 .arg(box->cursorPosition())
                                 .arg(box->selectedText());
        Type(QStringLiteral("7"));
        if (box->text() != QStringLiteral("ab7d"))
            faults << done + QStringLiteral(": typed on, \"%1\"").arg(box->text());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// With M-1's window the active one, I-1's leaf clicked in the site tree: the
// tree keeps the keys and I-1's leaf selected across leaving the program and
// coming back, so that Return or Delete acts on I-1.
TEST_F(ComingBackRoadTest, TheSiteTreeKeepsItsSelectionAndTheKeys)
{
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(OpenFromTree({KindStratum, "M-1"}), nullptr);
    QTreeWidget& view = *Tree().GenbaTreeView;
    QTreeWidgetItem* leaf = Tree().Node(Tree().SearthTreeNodes(KindInclino, QStringLiteral("I-1")));
    ASSERT_NE(leaf, nullptr);
    QStringList faults;
    for (const Away& way : WaysAway()) {
        view.scrollToItem(leaf);
        const QPoint at = view.viewport()->mapTo(&Frame(), view.visualItemRect(leaf).center());
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, at);
        Settle();
        ASSERT_EQ(view.currentItem(), leaf);
        ASSERT_EQ(QApplication::focusWidget(), &view);
        way.leave();
        Settle();
        way.back();
        Settle();
        const QString done = QString::fromLatin1(way.what);
        if (view.currentItem() != leaf || !leaf->isSelected())
            faults << done + QStringLiteral(": the tree's selection on ") +
                          (view.currentItem() ? view.currentItem()->text(0) : QStringLiteral("nothing"));
        if (QApplication::focusWidget() != &view)
            faults << done + QStringLiteral(": the keys in ") + ControlName(QApplication::focusWidget());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// M-1's 記事 box turned off by the program while it has the keys sends them on
// to the next box; the user types there and leaves the window, to R-1's window
// opened from the tree or by minimising it: M-1 brought back from the tree
// gives the keys to that box.
TEST_F(ComingBackRoadTest, TheKeysComeBackToTheBoxTypedInAfterTheProgramMovedThem)
{
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const std::pair<const char*, std::function<void(QMdiSubWindow&)>> waysOut[] = {
        {"to R-1's window", [](QMdiSubWindow&) { ASSERT_NE(OpenFromTree({KindRain, "R-1"}), nullptr); }},
        {"minimised",
         [](QMdiSubWindow& frame) {
             frame.showMinimized();
             Settle();
         }},
    };
    QStringList faults;
    for (const auto& [what, leave] : waysOut) {
        const auto [frame, remark] = OpenRemark();
        ASSERT_TRUE(frame && remark);
        QTest::mouseClick(remark, Qt::LeftButton, {}, QPoint(4, remark->height() / 2));
        Settle();
        ASSERT_TRUE(remark->hasFocus());
        remark->setEnabled(false);
        Settle();
        auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(next && DocumentHost::FormOf(frame)->isAncestorOf(next) && !next->isReadOnly())
            << ControlName(QApplication::focusWidget()).toStdString();
        next->selectAll();
        Type(QStringLiteral("7"));
        ASSERT_EQ(next->text(), QStringLiteral("7"));
        leave(*frame);
        ASSERT_FALSE(HasFatalFailure());
        DoubleClickThroughWindow({KindStratum, "M-1"});
        if (Frame().MdiArea().activeSubWindow() != frame || frame->isMinimized())
            faults << QString::fromLatin1(what) + QStringLiteral(": M-1 not back in front");
        else if (QApplication::focusWidget() != next)
            faults << QString::fromLatin1(what) + QStringLiteral(": the keys in ") +
                          ControlName(QApplication::focusWidget());
        Frame().MdiArea().closeAllSubWindows();
        Settle();
        ASSERT_TRUE(Documents().isEmpty());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
