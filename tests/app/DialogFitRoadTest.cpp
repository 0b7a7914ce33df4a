// Dialogs and message boxes on small screens under a window manager, whose
// frames have margins known only once it has framed a window: the composed
// program on a virtual X server with openbox, a child run of this test program
// on each screen. Every frame lies inside the screen's room to the pixel, cut
// where it does not fit and no more, and every button is reachable:
// - a message of 60 lines keeps its title, icon and buttons in view and its
//   text whole in width, scrolling with the keys; Return answers it; a message
//   of one line opens as it always has;
// - the print preview is cut by its size alone, fills the room maximised and
//   comes back inside it restored;
// - 計器の新規登録 on every kind page, opened twice, over a maximised and a
//   normal main window; 平面直角座標系番号の選択 and タイムライン;
// - dialogs and a message box that fit open where Qt places them over the
//   main window as the window manager frames it, maximised and normal, each
//   time it is maximised again.
// The dialogs of a 1024x600 screen fit it the same way on an X server without
// a window manager, where frames have no margins and nothing maximises.

#include "DialogRoomRoadFixture.h"
#include "EventLoopWait.h"
#include "RectText.h"
#include "ToldGeometry.h"

#include "platform/MessageBoxes.h"
#include "print/PreviewDlg.h"

#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>

#include <optional>

namespace {

// How long the window manager may take to frame, move or size a window.
constexpr int FramingMs = 10 * 1000;

QRect FrameOf(QWidget& window) { return window.windowHandle()->frameGeometry(); }

std::string Text(const QRect& rect) { return RectText(rect).toStdString(); }

class DialogFitRoadTest : public DialogRoomRoadFixture {
protected:
    void SetUp() override
    {
        DialogRoomRoadFixture::SetUp();
        told.emplace();
    }

    // Waits until the window is framed and the window system tells that its
    // frame lies inside the room.
    bool FramedInRoom(QWidget& window) const
    {
        const auto inRoom = [&] { return told->Answered(*window.windowHandle()) && room.contains(FrameOf(window)); };
        return ChildScreen::Framed(window) && QTest::qWaitFor(inRoom, FramingMs);
    }

    // The dialog's frame inside the room, as large as it opened, with the bars
    // of its scroll area where it scrolls, and cut to the room no more than
    // where it did not fit.
    void ExpectFitted(QDialog& dialog, const OpeningRecorder& recorder) const
    {
        ASSERT_TRUE(FramedInRoom(dialog)) << Text(FrameOf(dialog)) << " in " << Text(room);
        Settle();
        const QRect frame = FrameOf(dialog);
        EXPECT_TRUE(room.contains(frame)) << Text(frame) << " in " << Text(room);
        ASSERT_TRUE(recorder.openings.contains(&dialog));
        // A layout of a fixed size sizes the dialog to what it holds, which
        // its controls polished as it was shown may have changed.
        const QLayout* layout = dialog.layout();
        const QScrollArea* area = DialogRoom::AreaOf(dialog);
        QSize expected = !area && layout && layout->sizeConstraint() == QLayout::SetFixedSize
                             ? layout->totalSizeHint()
                             : recorder.openings[&dialog].geometry.size();
        expected = expected.grownBy(dialog.windowHandle()->frameMargins());
        if (area) {
            if (area->verticalScrollBar()->isVisible())
                expected.rwidth() += area->verticalScrollBar()->width();
            if (area->horizontalScrollBar()->isVisible())
                expected.rheight() += area->horizontalScrollBar()->height();
        }
        EXPECT_EQ(frame.size(), expected.boundedTo(room.size()))
            << Text(frame) << " opened " << Text(recorder.openings[&dialog].geometry);
    }

    void ExpectReachable(QDialog& dialog, std::initializer_list<const char*> buttons) const
    {
        for (const char* name : buttons)
            Reach(dialog, *Child<QPushButton>(dialog, QString::fromLatin1(name)));
    }

    // Without a window manager nothing maximises a window.
    static QList<bool> MainWindowStates()
    {
        if (ChildScreen::DeskOf() == ChildScreen::Desk::Openbox)
            return {true, false};
        return {false};
    }

    // The main window maximised or not, framed where the window system tells
    // it lies: filling the room, or fitted inside it. Changed, it leaves the
    // place of the other state, and restored, it has its frame drawn anew,
    // with the borders that a maximised window goes without. False when it
    // did not become so.
    bool ShowFrame(bool maximised) const
    {
        const bool change = Frame().isMaximized() != maximised;
        const QRect before = Frame().geometry();
        const QMargins marginsBefore = Frame().windowHandle()->frameMargins();
        maximised ? Frame().showMaximized() : Frame().showNormal();
        const auto shownSo = [&] {
            const QRect frame = FrameOf(Frame());
            if (Frame().isMaximized() != maximised || !told->Answered(*Frame().windowHandle()))
                return false;
            if (change && (Frame().geometry() == before ||
                           (!maximised && Frame().windowHandle()->frameMargins() == marginsBefore)))
                return false;
            return maximised ? frame == room : room.contains(frame);
        };
        const bool shown = ChildScreen::Framed(Frame()) && WaitWithEvents(shownSo, FramingMs);
        Settle();
        return shown;
    }

    // Where Qt places a dialog of `size` over the main window, the one window
    // shown: centred over it and up and left by the frame Qt reckons that the
    // dialog will get, the main window's left and top borders, or 10 and 40
    // pixels where it has none on a side, as maximised or without a window
    // manager.
    static QPoint QtPlace(QSize size)
    {
        const QMargins frame = Frame().windowHandle()->frameMargins();
        const bool none = frame.left() == 0 || frame.top() == 0;
        const QPoint borders = none ? QPoint(10, 40) : QPoint(frame.left(), frame.top());
        const QRect main = Frame().geometry();
        return main.topLeft() + QPoint(main.width() / 2 - size.width() / 2, main.height() / 2 - size.height() / 2) -
               borders;
    }

    // Made after the program's watch over its dialogs.
    std::optional<ToldGeometry> told;

    // The program's warning of `text`, shown as the user sees it, `user`
    // acting on the box and answering it.
    static QMessageBox::StandardButton Warn(const QString& text, std::function<void(QMessageBox&)> user)
    {
        MessageBoxes::SetHandler({});
        OnModalOnceShown<QMessageBox>(user);
        return MessageBoxes::Show(&Frame(), text, MessageBoxes::Icon::Warning);
    }
};

TEST_F(DialogFitRoadTest, OnScreenALongMessageScrollsItsTextWithItsButtonsInView)
{
    QStringList lines{QStringLiteral("保存に失敗しました。")};
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("W-%1.wat").arg(i);
    const OpeningRecorder recorder;
    const QMessageBox::StandardButton answered = Warn(lines.join(QStringLiteral("\r\n")), [&](QMessageBox& box) {
        ASSERT_TRUE(FramedInRoom(box)) << Text(FrameOf(box)) << " in " << Text(room);
        Settle();
        EXPECT_EQ(FrameOf(box).height(), room.height()) << "cut no more than the room";
        QScrollArea* area = DialogRoom::AreaOf(box);
        ASSERT_NE(area, nullptr);
        auto* text = qobject_cast<QLabel*>(area->widget());
        ASSERT_NE(text, nullptr) << "the text alone scrolls";
        EXPECT_EQ(text->text(), lines.join(QStringLiteral("\r\n")));
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "every line whole in width";
        EXPECT_GE(box.width(), recorder.openings[&box].geometry.width()) << "no narrower than it opened";
        auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_TRUE(room.contains(QRect(icon->mapToGlobal(QPoint(0, 0)), icon->size())));
        Reach(box, *box.button(QMessageBox::Ok));

        // The keys that the buttons leave alone page through the text.
        QScrollBar& bar = *area->verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0);
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        QTest::keyClick(keys, Qt::Key_End);
        EXPECT_EQ(bar.value(), bar.maximum());
        QTest::keyClick(keys, Qt::Key_PageUp);
        EXPECT_LT(bar.value(), bar.maximum());
        QTest::keyClick(keys, Qt::Key_Home);
        EXPECT_EQ(bar.value(), 0);
        QTest::keyClick(keys, Qt::Key_PageDown);
        EXPECT_GT(bar.value(), 0);
        QTest::keyClick(keys, Qt::Key_Return);
    });
    EXPECT_EQ(answered, QMessageBox::Ok) << "Return took the box's default";
}

TEST_F(DialogFitRoadTest, OnScreenAShortMessageOpensAsItAlwaysHas)
{
    const OpeningRecorder recorder;
    Warn(QStringLiteral("保存に失敗しました。"), [&](QMessageBox& box) {
        ASSERT_TRUE(FramedInRoom(box));
        Settle();
        EXPECT_EQ(DialogRoom::AreaOf(box), nullptr);
        EXPECT_EQ(box.geometry(), recorder.openings[&box].geometry);
        EXPECT_EQ(OpeningRecorder::ParentsOf(box), recorder.openings[&box].parents);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

TEST_F(DialogFitRoadTest, OnScreenThePrintPreviewIsCutByItsSizeAndMaximisesAndRestores)
{
    const OpeningRecorder recorder;
    PreviewDlg preview(&Frame());
    preview.show();
    ExpectFitted(preview, recorder);
    EXPECT_EQ(DialogRoom::AreaOf(preview), nullptr) << "its view scrolls on its own";
    EXPECT_EQ(OpeningRecorder::ParentsOf(preview), recorder.openings[&preview].parents);
    ExpectReachable(preview, {"Command6", "Command5", "CommandPdf"});
    const QRect normal = FrameOf(preview);

    preview.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.isMaximized() && FrameOf(preview) == room; }, FramingMs))
        << Text(FrameOf(preview));
    Settle();
    EXPECT_TRUE(preview.isMaximized());
    EXPECT_EQ(FrameOf(preview), room) << "the maximise fills the room and stays";

    preview.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.isMaximized() && FrameOf(preview) == normal; }, FramingMs))
        << Text(FrameOf(preview));
    EXPECT_TRUE(room.contains(FrameOf(preview)));
    ExpectReachable(preview, {"Command6"});
    preview.reject();
}

TEST_F(DialogFitRoadTest, OnScreenNewInstrumentFitsEveryKindPageOverAMaximisedAndANormalMainWindow)
{
    for (const bool maximised : MainWindowStates()) {
        SCOPED_TRACE(maximised ? "over a maximised main window" : "over a normal main window");
        ASSERT_TRUE(ShowFrame(maximised));
        for (const KindPage& page : KindPages)
            for (int opening = 1; opening <= 2; ++opening) {
                SCOPED_TRACE(std::string(page.item) + " opening " + std::to_string(opening));
                const OpeningRecorder recorder;
                NewInstrumentFrom(page.kind, [&](InstPropertyForm& form) {
                    ExpectFitted(form, recorder);
                    ExpectReachable(form, {"ComOK", "ComCancel"});
                    ClickThroughWindow(form, *Child<QPushButton>(form, QStringLiteral("ComCancel")));
                    Settle();
                    EXPECT_FALSE(form.isVisible()) << "キャンセル closed it";
                });
            }
    }
}

TEST_F(DialogFitRoadTest, OnScreenTheZoneChoiceAndTheTimeLineFit)
{
    ASSERT_TRUE(ShowFrame(MainWindowStates().front()));
    const struct {
        const char* menu;
        const char* item;
        std::initializer_list<const char*> buttons;
    } dialogs[] = {
        {"mnuGenba", "mnuSelectJpCoordNo", {"cmdOK", "cmdCancel"}},
        {"mnuData", "mnuTimeLine", {"ComExcel", "ComClose"}},
    };
    for (const auto& opened : dialogs) {
        SCOPED_TRACE(opened.item);
        const OpeningRecorder recorder;
        bool shown = false;
        OnModalOnceShown<QDialog>([&](QDialog& dialog) {
            shown = true;
            ExpectFitted(dialog, recorder);
            ExpectReachable(dialog, opened.buttons);
            dialog.reject();
        });
        ClickSubmenuItem(QString::fromLatin1(opened.menu), QString::fromLatin1(opened.item));
        EXPECT_TRUE(shown);
    }
}

// 自動保存の設定, 名前を付けて保存 and its one-line warning on a name that
// has its folder already, from the menus as the user opens them: each opens
// where Qt places it over the main window as it is, its frame inside the room,
// and stays there once framed. A maximised window's borders are drawn anew
// after its last move, so the main window is maximised again a few times.
TEST_F(DialogFitRoadTest, OnScreenDialogsThatFitOpenWhereQtPlacesThemOverTheMainWindow)
{
    MessageBoxes::SetHandler({});
    const auto expectPlaced = [this](QDialog& dialog, const OpeningRecorder& recorder, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(recorder.openings.contains(&dialog));
        const QRect opened = recorder.openings[&dialog].geometry;
        EXPECT_EQ(opened.topLeft(), QtPlace(opened.size())) << Text(opened) << " over " << Text(Frame().geometry());
        ASSERT_TRUE(FramedInRoom(dialog)) << Text(FrameOf(dialog)) << " in " << Text(room);
        Settle();
        EXPECT_EQ(dialog.geometry(), opened) << Text(dialog.geometry());
    };
    for (int round = 1; round <= 6; ++round)
        for (const bool maximised : MainWindowStates()) {
            SCOPED_TRACE(std::string(maximised ? "over a maximised main window" : "over a normal main window") +
                         ", round " + std::to_string(round));
            if (maximised) {
                ASSERT_NE(Open(), nullptr);
                ASSERT_TRUE(ShowFrame(false));
            }
            ASSERT_TRUE(ShowFrame(maximised));
            const OpeningRecorder recorder;
            bool shown = false;
            OnModalOnceShown<QDialog>([&](QDialog& dialog) {
                shown = true;
                expectPlaced(dialog, recorder, "自動保存の設定");
                dialog.reject();
            });
            ClickSubmenuItem(QStringLiteral("mnuSetting"), QStringLiteral("mnuDataAutoSave"));
            EXPECT_TRUE(shown);

            shown = false;
            bool warned = false;
            OnModalOnceShown<QInputDialog>([&](QInputDialog& input) {
                shown = true;
                expectPlaced(input, recorder, "名前を付けて保存");
                OnModalOnceShown<QMessageBox>([&](QMessageBox& box) {
                    warned = box.text().contains(QStringLiteral("フォルダが存在します。"));
                    expectPlaced(box, recorder, "the warning");
                    box.reject();
                });
                // The site's own name, which has its folder.
                input.accept();
            });
            ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaSaveAs"));
            EXPECT_TRUE(shown);
            EXPECT_TRUE(warned);
        }
}

TEST(DialogFitRoad, DialogsAndMessagesFitA1024x600ScreenUnderAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1024, 600), QStringLiteral("DialogFitRoadTest.OnScreen*"));
}

TEST(DialogFitRoad, DialogsAndMessagesFitA1024x600ScreenWithoutAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::X, QSize(1024, 600),
                     QStringLiteral("DialogFitRoadTest.OnScreen*:-DialogFitRoadTest.OnScreen*Preview*"));
}

TEST(DialogFitRoad, MessagesAndThePrintPreviewFitA1366x768ScreenUnderAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1366, 768),
                     QStringLiteral("DialogFitRoadTest.OnScreen*Message*:DialogFitRoadTest.OnScreen*Preview*"));
}

} // namespace
