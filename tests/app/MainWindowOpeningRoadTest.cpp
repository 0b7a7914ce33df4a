// The main window as it opens on a small screen, from the placement that the
// settings hold and the first time: a child run of this test program on a
// virtual X server of 1024x600 or 1366x768, under openbox, whose frames have
// a title bar and borders known only once it has framed the window, and with
// no window manager, where frames have no margins. Under the window manager
// the whole frame, as it drew it, lies inside the screen's room to the pixel,
// moved the least and cut where the stored size does not fit; a placement
// stored where frames had none opens inside too, a maximised one maximised,
// and restored it comes back inside the room. What is stored on close opens
// the same frame again. Without a window manager every placement opens where
// it always has. A window the user moves after it opened stays where the
// user put it, and so does one whose least size is larger than the room,
// which opens with its title bar at the room's top-left corner.

#include "ChildScreen.h"
#include "RectText.h"
#include "SaveFrameFixture.h"
#include "ToldGeometry.h"

#include "common/forms/TwipsScale.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

namespace {

// How long the window manager may take to frame, move or size a window.
constexpr int FramingMs = 10 * 1000;

std::string Text(const QRect& rect) { return RectText(rect).toStdString(); }

bool UnderWindowManager() { return ChildScreen::DeskOf() == ChildScreen::Desk::Openbox; }

// A placement as the settings hold it: the window's own rectangle in twips,
// without the frame, as the program has always stored it on close.
void StorePlacement(const QRect& pixels, int16_t state)
{
    const double dpiX = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    const double dpiY = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    ProgramSettings.MainWindowState = state;
    ProgramSettings.MainLeft = TwipsScale::FromPixels(pixels.x(), dpiX);
    ProgramSettings.MainTop = TwipsScale::FromPixels(pixels.y(), dpiY);
    ProgramSettings.MainWidth = TwipsScale::FromPixels(pixels.width(), dpiX);
    ProgramSettings.MainHeight = TwipsScale::FromPixels(pixels.height(), dpiY);
}

// Gives the main window a least size, as its content may ask for one, as it
// is shown: the window is mapped with it.
class LeastSizeOnShow final : public QObject {
public:
    explicit LeastSizeOnShow(QSize size) : size_(size) { qApp->installEventFilter(this); }
    ~LeastSizeOnShow() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            if (auto* frame = qobject_cast<MainFrame*>(watched))
                frame->setMinimumSize(size_);
        return false;
    }

private:
    QSize size_;
};

} // namespace

class MainWindowOpeningRoadTest : public SaveFrameFixture {
protected:
    void SetUp() override
    {
        if (ChildScreen::Size().isEmpty())
            GTEST_SKIP() << "runs only as the child of a case below, on the screen it gives";
        ASSERT_TRUE(ChildScreen::WindowManagerReady()) << "the window manager never framed a window";
        SaveFrameFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        room = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(room.size(), ChildScreen::Size());
        MakeSite();
    }

    static MainFrame& Frame() { return *MainFrame::Current(); }
    static QRect FrameOf(MainFrame& frame) { return frame.windowHandle()->frameGeometry(); }

    static void Settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Opens the site's main window and waits, bounded, until the window
    // manager has framed it and `done` holds of its frame; false otherwise.
    bool OpenUntil(const std::function<bool(const QRect&)>& done)
    {
        MainFrame* frame = Open();
        if (!frame || !ChildScreen::Framed(*frame))
            return false;
        const bool held = QTest::qWaitFor([&] { return done(FrameOf(*frame)); }, FramingMs);
        Settle();
        return held;
    }

    // Where the frame of the window must lie, the window's own rectangle at
    // `unframed` where frames have no margins: under a window manager, moved
    // down and in the least where its title bar and borders run past the
    // room, and cut to the room where they do not fit in it.
    QRect Due(const QRect& unframed) const
    {
        if (!UnderWindowManager())
            return unframed;
        const QRect framed = unframed.marginsAdded(Frame().windowHandle()->frameMargins());
        const QSize size = framed.size().boundedTo(room.size());
        return QRect(QPoint(std::clamp(framed.x(), room.left(), room.right() + 1 - size.width()),
                            std::clamp(framed.y(), room.top(), room.bottom() + 1 - size.height())),
                     size);
    }

    QRect room;
};

// Each placement on the screen of the run and the first opening, normal and
// maximised: its frame where it is due, and where it was as it opens again
// after a close; maximised, it opens so again after a close maximised, and
// restored it lies inside the room.
TEST_F(MainWindowOpeningRoadTest, OnScreenTheMainWindowOpensWithItsWholeFrameInTheRoom)
{
    const bool small = room.width() < 1100;
    const QRect whole(room.topLeft(), room.size());
    const QRect at9008(room.topLeft() + QPoint(90, 8), QSize(1100, 760));
    const QRect centred(room.topLeft() + QPoint(133, 4), QSize(1100, 760));
    struct Case {
        const char* what;
        std::optional<QRect> stored;
        bool maximised;
        // Where the window's own rectangle has always opened on this screen
        // without frame margins: the placement moved onto the screen and cut,
        // or the first time centred.
        QRect unframed;
    };
    const Case cases[] = {
        {"stored at the screen's size", whole, false, whole},
        {"stored at (90,8) 1100x760", at9008, false, small ? whole : at9008},
        {"the first time", std::nullopt, false, small ? whole : centred},
        {"stored maximised at the screen's size", whole, true, whole},
        {"stored maximised at (90,8) 1100x760", at9008, true, small ? whole : at9008},
    };
    const auto inRoom = [this](const QRect& frame) { return room.contains(frame); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing maximises a window without a window manager.
        if (c.maximised && !UnderWindowManager())
            continue;
        // The window of the case before stores its own placement as it closes.
        CloseFrame();
        if (c.stored)
            StorePlacement(*c.stored, c.maximised ? 2 : 0);
        else
            ProgramSettings.MainWindowState = ProgramSettingsRecord::NotStored;
        if (c.maximised) {
            for (int opening = 1; opening <= 2; ++opening)
                ASSERT_TRUE(OpenUntil([this](const QRect& frame) { return Frame().isMaximized() && frame == room; }))
                    << "opening " << opening << ": " << Text(FrameOf(Frame()));
            // The window manager restores it to a place of its own, and may
            // tell the state before that place.
            const QRect maximised = Frame().geometry();
            Frame().showNormal();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !Frame().isMaximized() && Frame().geometry() != maximised && inRoom(FrameOf(Frame())); },
                FramingMs))
                << Text(FrameOf(Frame()));
            EXPECT_TRUE(OpenUntil(inRoom)) << "opened again: " << Text(FrameOf(Frame()));
            EXPECT_FALSE(Frame().isMaximized());
            continue;
        }
        // Centred the first time, to a pixel: the frame's own width may leave one over.
        const auto whereDue = [&](const QRect& frame) {
            const QRect due = Due(c.unframed);
            if (c.stored || !UnderWindowManager())
                return frame == due;
            return frame.size() == due.size() && frame.y() == due.y() &&
                   std::abs(frame.center().x() - room.center().x()) <= 1;
        };
        EXPECT_TRUE(OpenUntil(whereDue));
        EXPECT_FALSE(Frame().isMaximized());
        const QRect opened = FrameOf(Frame());
        EXPECT_TRUE(whereDue(opened)) << Text(opened) << ", due " << Text(Due(c.unframed));
        EXPECT_TRUE(inRoom(opened)) << Text(opened) << " in " << Text(room);
        if (!UnderWindowManager()) {
            EXPECT_EQ(Frame().geometry(), c.unframed) << Text(Frame().geometry());
        }

        EXPECT_TRUE(OpenUntil([&](const QRect& frame) { return frame == opened; }));
        EXPECT_EQ(FrameOf(Frame()), opened) << "opened again: " << Text(FrameOf(Frame()));
    }
}

// Moved by the user after it opened, partly past the screen's right and
// bottom edges, the window stays where the user put it: dragged by its title
// bar under the window manager; moved as the program moves it without one.
TEST_F(MainWindowOpeningRoadTest, OnScreenAWindowMovedAfterItOpenedStaysWhereItWasPut)
{
    StorePlacement(QRect(room.topLeft() + QPoint(40, 40), QSize(600, 400)), 0);
    ASSERT_TRUE(OpenUntil([this](const QRect& frame) { return room.contains(frame); })) << Text(FrameOf(Frame()));
    const QRect opened = FrameOf(Frame());
    const QPoint put = room.bottomRight() - QPoint(300, 200);
    if (UnderWindowManager()) {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        ASSERT_FALSE(xdotool.isEmpty()) << "needs xdotool (Debian package xdotool) to drag a title bar";
        // On the title bar, halfway along it.
        const int titleBar = Frame().windowHandle()->frameMargins().top();
        const QPoint grab = opened.topLeft() + QPoint(opened.width() / 2, titleBar / 2);
        const QPoint to = grab + put - opened.topLeft();
        const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
        // At a hand's pace: the window manager takes the press before the moves.
        const QStringList pause{QStringLiteral("sleep"), QStringLiteral("0.2")};
        const QStringList drag = QStringList{QStringLiteral("mousemove")} + at(grab) + pause +
                                 QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + pause +
                                 QStringList{QStringLiteral("mousemove")} + at((grab + to) / 2) + pause +
                                 QStringList{QStringLiteral("mousemove")} + at(to) + pause +
                                 QStringList{QStringLiteral("mouseup"), QStringLiteral("1")};
        ASSERT_EQ(QProcess::execute(xdotool, drag), 0);
    } else {
        Frame().move(put);
    }
    // The window manager lays the frame where the pointer leaves it, to a pixel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (FrameOf(Frame()).topLeft() - put).manhattanLength() <= 2; }, FramingMs))
        << Text(FrameOf(Frame())) << " put at " << put.x() << "," << put.y();
    const QRect moved = FrameOf(Frame());
    ASSERT_FALSE(room.contains(moved));
    // A fit would have asked for another place as the move was told.
    Settle();
    const QMargins margins = Frame().windowHandle()->frameMargins();
    EXPECT_EQ(FrameOf(Frame()), moved) << Text(FrameOf(Frame()));
    EXPECT_EQ(Frame().geometry(), moved.marginsRemoved(margins)) << Text(Frame().geometry());
}

// A main window whose least size is larger than the room opens the first time
// with its frame's top-left corner at the room's, its title bar where the user
// reaches it under the window manager; the first move the user makes after it
// appeared, partly past the room's left edge, stays, and so does the next. A
// move comes as a drag ends: the window manager moves the frame and tells the
// window its new place.
TEST_F(MainWindowOpeningRoadTest, OnScreenAWindowLargerThanTheRoomStaysWhereTheUserMovesIt)
{
    const QSize least(room.width() + 76, room.height() + 100);
    const LeastSizeOnShow leastSize(least);
    const ToldGeometry told;
    ProgramSettings.MainWindowState = ProgramSettingsRecord::NotStored;
    MainFrame* frame = Open();
    ASSERT_TRUE(frame != nullptr && ChildScreen::Framed(*frame));
    QWindow& window = *frame->windowHandle();
    const auto opened = [&] {
        return told.Answered(window) && (!UnderWindowManager() || FrameOf(*frame).topLeft() == room.topLeft());
    };
    ASSERT_TRUE(QTest::qWaitFor(opened, FramingMs)) << Text(FrameOf(*frame));
    Settle();
    EXPECT_EQ(frame->size(), least);
    if (UnderWindowManager()) {
        EXPECT_EQ(FrameOf(*frame).topLeft(), room.topLeft()) << Text(FrameOf(*frame));
    }

    const QMargins margins = window.frameMargins();
    for (const QPoint put : {room.topLeft() + QPoint(-150, 40), room.topLeft() + QPoint(60, 30)}) {
        SCOPED_TRACE(QStringLiteral("moved to %1,%2").arg(put.x()).arg(put.y()).toStdString());
        window.setPosition(put + QPoint(margins.left(), margins.top()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.Answered(window) && FrameOf(*frame).topLeft() == put; },
                                    FramingMs))
            << Text(FrameOf(*frame));
        // A fit would have asked for another place as the move was told.
        Settle();
        EXPECT_EQ(FrameOf(*frame).topLeft(), put) << Text(FrameOf(*frame));
        EXPECT_EQ(frame->geometry(), QRect(put + QPoint(margins.left(), margins.top()), least))
            << Text(frame->geometry());
    }
}

// Each screen under the window manager and without one.
TEST(MainWindowOpeningRoad, OnA1024x600Screen)
{
    for (const ChildScreen::Desk desk : {ChildScreen::Desk::Openbox, ChildScreen::Desk::X}) {
        SCOPED_TRACE(ChildScreen::NameOf(desk));
        ChildScreen::Run(desk, QSize(1024, 600), QStringLiteral("MainWindowOpeningRoadTest.OnScreen*"));
    }
}

TEST(MainWindowOpeningRoad, OnA1366x768Screen)
{
    for (const ChildScreen::Desk desk : {ChildScreen::Desk::Openbox, ChildScreen::Desk::X}) {
        SCOPED_TRACE(ChildScreen::NameOf(desk));
        ChildScreen::Run(desk, QSize(1366, 768), QStringLiteral("MainWindowOpeningRoadTest.OnScreen*"));
    }
}
