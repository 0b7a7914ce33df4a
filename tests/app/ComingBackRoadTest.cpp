// Coming back to the program changes nothing the user left, through the real
// main window: another program clicked and left, or the main window minimised
// and restored, the box typed in keeps its text, its caret and its selection,
// and the site tree its selection and the keys. So does a menu of the menu bar
// opened and closed by the mouse or the keys, or the box's own menu, which
// runs no check either; and so does the box's window brought back from the
// tree after a minimise, by Ctrl+Tab or by its title bar, no other control of
// it taking the keys on the way. A window left and brought back gives the keys
// to the box the user typed in last, also where the keys reached that box as
// the program turned off the one they were in.

#include "ChildScreen.h"
#include "WindowArrangeRoadFixture.h"

#include "app/mainframe/AutoSaveForm.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextWriteForm.h"
#include "exchange/legacy/StratumTXForm.h"
#include "exchange/xml/XmlSaveFrame.h"
#include "site/GenbaPropertyForm.h"

#include <QCheckBox>
#include <QTabWidget>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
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

    // Types the text where the keys are, through the window, the main one
    // unless named.
    static void Type(const QString& text, QWidget& top = Frame())
    {
        for (const QChar c : text)
            QTest::keyClick(top.windowHandle(), c.toLatin1());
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

    // "abcd" typed into the box clicked, the caret moved back after "ab" and
    // "c" selected leftwards, as a user leaves a box to look elsewhere.
    static void TypeAndSelect(QLineEdit& box)
    {
        QWidget& top = *box.window();
        box.clear();
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(4, box.height() / 2));
        Settle();
        ASSERT_TRUE(box.hasFocus()) << ControlName(QApplication::focusWidget()).toStdString();
        Type(QStringLiteral("abcd"), top);
        QTest::keyClick(top.windowHandle(), Qt::Key_Left);
        QTest::keyClick(top.windowHandle(), Qt::Key_Left, Qt::ShiftModifier);
        Settle();
        ASSERT_EQ(box.selectedText(), QStringLiteral("c"));
    }

    // What differs from the box as TypeAndSelect left it, each led by `done`.
    static QStringList ChangesOf(const QLineEdit& box, const QString& done)
    {
        QStringList faults;
        if (!box.hasFocus())
            faults << done + QStringLiteral(": the keys in ") + ControlName(QApplication::focusWidget());
        if (box.text() != QStringLiteral("abcd") || box.cursorPosition() != 2 ||
            box.selectedText() != QStringLiteral("c"))
            faults << done + QStringLiteral(": \"%1\", the caret at %2, \"%3\" selected")
                                 .arg(box.text())
                                 .arg(box.cursorPosition())
                                 .arg(box.selectedText());
        return faults;
    }

    // The menu bar's ヘルプ clicked, as the mouse does it.
    static void ClickHelpMenu()
    {
        QMenuBar& bar = *Frame().menuBar();
        for (QAction* top : bar.actions())
            if (top->text().startsWith(QStringLiteral("ヘルプ"))) {
                QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {},
                                  bar.mapTo(&Frame(), bar.actionGeometry(top).center()));
                Settle();
                return;
            }
        ADD_FAILURE() << "no ヘルプ in the menu bar";
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Frame().windowHandle(), key, modifiers);
        Settle();
    }

    // Alt pressed and let go alone, which gives the menu bar the keys.
    static void Alt()
    {
        QTest::keyPress(Frame().windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(Frame().windowHandle(), Qt::Key_Alt);
        Settle();
    }

    // The box's own menu opened by a right click and closed with Escape.
    static void BoxMenu(QLineEdit& box)
    {
        QTimer::singleShot(0, &box, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        QWidget& top = *box.window();
        QTest::mouseClick(top.windowHandle(), Qt::RightButton, {}, box.mapTo(&top, box.rect().center()));
        Settle();
    }

    // A click on the middle of the window's title bar, through the main window.
    static void ClickTitleBar(QMdiSubWindow& frame)
    {
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {},
                          frame.mapTo(&Frame(), QPoint(frame.width() / 2, frame.contentsMargins().top() / 2)));
        Settle();
    }
};

// Records the controls of a form that take the keys while it lives.
class KeysTaken : public QObject {
public:
    explicit KeysTaken(const QWidget& form)
    {
        connect(qApp, &QApplication::focusChanged, this, [this, &form](QWidget*, QWidget* now) {
            if (now && form.isAncestorOf(now))
                controls << now;
        });
    }

    QList<QPointer<QWidget>> controls;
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
        TypeAndSelect(*box);
        ASSERT_FALSE(HasFatalFailure());
        way.leave();
        Settle();
        way.back();
        Settle();
        faults << ChangesOf(*box, done);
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

// "abcd" typed into M-1's 孔内水位, whose check refuses it, or into its 記事,
// the caret after "ab" and "c" selected; then a menu of the menu bar opened
// and closed, by the mouse and by the keys, or the box's own menu; or M-1's
// window left and brought back: minimised and brought back from the tree,
// Ctrl+Tab to R-1's window and back, R-1's title bar clicked and then M-1's.
// The box has the keys back with its text, caret and selection as they were,
// no check has run, no other control of M-1 took the keys on the way back or
// is left with text selected, and "7" typed replaces the selection.
TEST_F(ComingBackRoadTest, AMenuOrTheWindowBroughtBackLeavesTheBoxAsTheUserLeftIt)
{
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    QMdiSubWindow* other = OpenFromTree({KindRain, "R-1"});
    QMdiSubWindow* frame = OpenFromTree({KindStratum, "M-1"});
    ASSERT_TRUE(other && frame);
    ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuTileUd"));
    Settle();
    QWidget& form = *DocumentHost::FormOf(frame);
    struct Back {
        const char* what;
        const char* box;
        std::function<void()> away;
        std::function<void()> back;
    };
    const auto level = [&form] { return Child<QLineEdit>(form, QStringLiteral("Text1")); };
    const Back ways[] = {
        {"ヘルプ clicked, closed by one Escape and by a second", "Text1",
         [] {
             ClickHelpMenu();
             Key(Qt::Key_Escape);
         },
         [] { Key(Qt::Key_Escape); }},
        {"ヘルプ clicked and clicked again", "Text1", ClickHelpMenu, ClickHelpMenu},
        {"the menu bar taken by Alt and left by Escape", "Text1", Alt, [] { Key(Qt::Key_Escape); }},
        {"ヘルプ opened by Alt+H, closed by two Escapes", "Text1",
         [] {
             Key(Qt::Key_H, Qt::AltModifier);
             Key(Qt::Key_Escape);
         },
         [] { Key(Qt::Key_Escape); }},
        // The offscreen screen leaves no window active once the menu has
        // closed, as a window system does not.
        {"the box's own menu opened and closed", "Text1", [&level] { BoxMenu(*level()); },
         [] { QApplication::setActiveWindow(&Frame()); }},
        {"minimised and brought back from the tree", "Text2", [frame] { frame->showMinimized(); },
         [] { DoubleClickThroughWindow({KindStratum, "M-1"}); }},
        {"Ctrl+Tab to R-1 and back", "Text2", [] { Key(Qt::Key_Tab, Qt::ControlModifier); },
         [] { Key(Qt::Key_Tab, Qt::ControlModifier); }},
        {"R-1's title bar clicked, then M-1's", "Text2", [other] { ClickTitleBar(*other); },
         [frame] { ClickTitleBar(*frame); }},
    };
    QStringList faults;
    for (const Back& way : ways) {
        const QString done = QString::fromUtf8(way.what);
        auto* box = Child<QLineEdit>(form, QString::fromLatin1(way.box));
        ASSERT_NE(box, nullptr);
        const QString shown = box->text();
        TypeAndSelect(*box);
        ASSERT_FALSE(HasFatalFailure());
        messages.clear();
        way.away();
        {
            const KeysTaken taken(form);
            way.back();
            for (const QPointer<QWidget>& control : taken.controls)
                if (control && control != box)
                    faults << done + QStringLiteral(": the keys passed through ") + ControlName(control);
        }
        if (!messages.isEmpty())
            faults << done + QStringLiteral(": told ") + messages.join(u'|');
        faults << ChangesOf(*box, done);
        for (const QLineEdit* shownBox : form.findChildren<QLineEdit*>())
            if (shownBox != box && shownBox->hasSelectedText())
                faults << done + QStringLiteral(": ") + ControlName(shownBox) + QStringLiteral(" left selected");
        Type(QStringLiteral("7"));
        if (box->text() != QStringLiteral("ab7d"))
            faults << done + QStringLiteral(": typed on, \"%1\"").arg(box->text());
        // What the window showed, which no check refuses.
        box->setText(shown);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The program left and come back to while a dialog's box is being typed in:
// another window activated and left, the main window minimised and restored,
// or the box's own menu opened and closed, in 自動保存の設定, 現場情報's
// 観測開始日, テキストファイル書出's file name, the older edition converter's
// depth box and the XML sheet's boring number. "abcd" typed with the caret
// after "ab" and "c" selected: each box keeps its text, caret and selection,
// no check runs or rewrites it, no other control takes the keys on the way
// back, and "7" typed replaces the selection.
TEST_F(ComingBackRoadTest, ADialogsBoxStaysAsTypedWhenTheUserLeavesTheProgramAndComesBack)
{
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    // On the offscreen screen the activation moves as the window system would
    // move it; on an X server the window manager moves it: another program's
    // window mapped takes it, and a window's request gets it back.
    const bool windowSystem = ChildScreen::DeskOf() != ChildScreen::Desk::Offscreen;
    QWidget otherWindow;
    otherWindow.resize(200, 100);
    QProcess otherProgram;
    const auto activate = [windowSystem](QWidget& window) {
        window.activateWindow();
        if (!windowSystem)
            QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        Settle();
    };
    const auto inactive = [] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
        Settle();
    };
    struct Way {
        const char* what;
        std::function<void(QLineEdit& box)> away;
    };
    const Way ways[] = {
        {"another program clicked and left",
         [&](QLineEdit&) {
             if (!windowSystem) {
                 otherWindow.show();
                 activate(otherWindow);
                 return;
             }
             otherProgram.start(QStandardPaths::findExecutable(QStringLiteral("xmessage")),
                                {QStringLiteral("-geometry"), QStringLiteral("+0+0"), QStringLiteral("other")});
             ASSERT_TRUE(otherProgram.waitForStarted());
             inactive();
         }},
        {"the main window minimised and restored",
         [&](QLineEdit&) {
             Frame().showMinimized();
             if (windowSystem)
                 inactive();
             else
                 Deactivate();
             Settle();
             Frame().showNormal();
             Settle();
         }},
        {"the box's own menu opened and closed", [](QLineEdit& box) { BoxMenu(box); }},
    };
    QStringList faults;
    // Each way out and back on the dialog's box, then the dialog cancelled.
    const auto walk = [&](QDialog& dialog, const char* name, const char* title) {
        auto* box = Child<QLineEdit>(dialog, QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << title;
        // The page that holds the box, as the user picks it.
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->widget(page)->isAncestorOf(box))
                    tabs->setCurrentIndex(page);
        activate(dialog);
        for (const Way& way : ways) {
            const QString done = QString::fromUtf8(title) + QStringLiteral(", ") + QString::fromUtf8(way.what);
            TypeAndSelect(*box);
            ASSERT_FALSE(HasFatalFailure()) << done.toStdString();
            messages.clear();
            way.away(*box);
            {
                const KeysTaken taken(dialog);
                activate(dialog);
                for (const QPointer<QWidget>& control : taken.controls)
                    if (control && control != box)
                        faults << done + QStringLiteral(": the keys passed through ") + ControlName(control);
            }
            otherWindow.hide();
            if (otherProgram.state() != QProcess::NotRunning) {
                otherProgram.kill();
                otherProgram.waitForFinished();
            }
            if (!messages.isEmpty())
                faults << done + QStringLiteral(": told ") + messages.join(u'|');
            faults << ChangesOf(*box, done);
            Type(QStringLiteral("7"), dialog);
            if (box->text() != QStringLiteral("ab7d"))
                faults << done + QStringLiteral(": typed on, \"%1\"").arg(box->text());
        }
        dialog.reject();
    };
    // The dialog of type T opened by `open`, walked on its box `name`.
    const auto opened = [&]<class T>(T*, const char* name, const char* title, const std::function<void()>& open) {
        bool shown = false;
        OnModalOnceShown<T>([&](T& dialog) {
            shown = true;
            walk(dialog, name, title);
        });
        open();
        Settle();
        EXPECT_TRUE(shown) << title;
    };
    opened(static_cast<AutoSaveForm*>(nullptr), "Text1", "自動保存の設定",
           [] { ClickSubmenuItem(QStringLiteral("mnuSetting"), QStringLiteral("mnuDataAutoSave")); });
    opened(static_cast<GenbaPropertyForm*>(nullptr), "Text5", "現場情報",
           [] { ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(3)); });
    QWidget* water = DocumentHost::FormOf(OpenFromTree({KindWater, "W-1"}));
    ASSERT_NE(water, nullptr);
    opened(static_cast<XmlSaveFrame*>(nullptr), "TextLocation1", "XMLファイル保存", [water] {
        OnModalOnceShown<QDialog>([](QDialog& chooser) {
            QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandSave")), Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(*water, QStringLiteral("ComXML")), Qt::LeftButton);
    });
    // テキスト操作... of the window, and in its chooser the button that opens T.
    const auto fromChooser = [&]<class T>(T* kind, QWidget& form, QPushButton* TextFileForm::*button,
                                          const char* name, const char* title) {
        OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
            opened(kind, name, title, [&] { QTest::mouseClick(chooser.*button, Qt::LeftButton); });
            if (chooser.isVisible())
                chooser.reject();
        });
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComLoad")), Qt::LeftButton);
        Settle();
    };
    fromChooser(static_cast<TextWriteForm*>(nullptr), *water, &TextFileForm::CommandOutput, "Text1",
                "テキストファイル書出");
    QWidget* layers = DocumentHost::FormOf(OpenFromTree({KindStratum, "M-1"}));
    ASSERT_NE(layers, nullptr);
    fromChooser(static_cast<StratumTXForm*>(nullptr), *layers, &TextFileForm::CommandInputDos, "txtStart",
                "MS-DOS版 Tervix のデータファイル読込");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Under a window manager the activation moves as on a user's desktop, another
// program's window (xmessage) taking it. The screen holds the framed main
// window at the size the cases give it, which a smaller one would cut.
TEST(ComingBackRoad, TheSameUnderAWindowManager)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty())
        GTEST_SKIP() << "needs xmessage (Debian package x11-utils)";
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1440, 900), QStringLiteral("ComingBackRoadTest.*"));
}
