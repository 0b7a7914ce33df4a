/*
 * Drives a control resizer and a mouse wheel watcher with real widgets and events sent to them.
 * QvResizer places a control by the owner's size relative to that at Initialize, once Resize is
 * called after the owner changed. CWheelMouse listens to a window without taking its events and
 * raises signals, which WheelLog collects. A window has one watcher at a time; Terminate or the
 * end of the watcher frees it for another.
 */
#include "common/forms/CWheelMouse.h"
#include "common/forms/QvResizer.h"
#include "common/forms/WheelMouse.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(QvResizer, AnchorsMoveOrStretchTheControl)
{
    struct Case {
        int16_t anchors;
        QRect afterGrowth; // owner 400 x 300 grown by 20 x 30
    };
    // Anchors are bits added together: 1 left, 2 right, 4 top, 8 bottom. Left with right
    // stretches, 100 + 20 = 120 wide, while right alone moves, 10 + 20 = 30. With neither of a
    // pair the control stays where it was.
    const Case cases[] = {
        {15, QRect(10, 20, 120, 80)}, // both margins kept: stretched both ways
        {10, QRect(30, 50, 100, 50)}, // follows the bottom-right corner
        {9, QRect(10, 50, 100, 50)},  // stays left, follows the bottom
        {1, QRect(10, 20, 100, 50)},  // stays
        {3, QRect(10, 20, 120, 50)},
        {2, QRect(30, 20, 100, 50)},
        {0, QRect(10, 20, 100, 50)},
    };
    for (const Case& c : cases) {
        QWidget owner;
        owner.resize(400, 300);
        QPushButton control("閉じる", &owner);
        control.setGeometry(10, 20, 100, 50);
        QvResizer resizer;
        resizer.Initialize(&owner, &control, c.anchors);
        EXPECT_EQ(resizer.Anchors(), c.anchors);
        owner.resize(420, 330);
        resizer.Resize();
        EXPECT_EQ(control.geometry(), c.afterGrowth) << c.anchors;
        // Back to the first size: back to the first place.
        owner.resize(400, 300);
        resizer.Resize();
        EXPECT_EQ(control.geometry(), QRect(10, 20, 100, 50)) << c.anchors;
    }
}

TEST(QvResizer, ShrinkingKeepsTheLastPositiveSize)
{
    QWidget owner;
    owner.resize(400, 300);
    QWidget control(&owner);
    control.setGeometry(10, 20, 100, 50);
    QvResizer resizer;
    resizer.Initialize(&owner, &control, QvResizer::AnchorLeft | QvResizer::AnchorRight | QvResizer::AnchorTop |
                                             QvResizer::AnchorBottom);
    // The margins are 10 + 290 across and 20 + 230 down, so this owner leaves 305 - 300 = 5 by 255
    // - 250 = 5.
    owner.resize(305, 255);
    resizer.Resize();
    EXPECT_EQ(control.size(), QSize(5, 5));
    // Now 0 by 0 would be left, and below that a negative size; the last positive size stays
    // instead.
    owner.resize(300, 250);
    resizer.Resize();
    EXPECT_EQ(control.size(), QSize(5, 5));
    owner.resize(200, 100);
    resizer.Resize();
    EXPECT_EQ(control.size(), QSize(5, 5));
    // The full size returns because it is worked out from the first frames, not from the 5 by 5 in
    // between.
    owner.resize(400, 300);
    resizer.Resize();
    EXPECT_EQ(control.size(), QSize(100, 50));
}

namespace {

// A drawing area that counts what reaches it, to show the watcher only listens.
class CountingArea : public QWidget {
public:
    int wheels = 0;
    int presses = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++wheels;
        e->accept();
    }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct WheelLog {
    std::vector<int> turns;
    std::vector<QPointF> downs, ups;
    void Listen(CWheelMouse& wheel)
    {
        // These connections have no receiver object that would end them, so the log must neither
        // move nor go away while the watcher can still raise signals.
        QObject::connect(&wheel, &CWheelMouse::MouseWheel, [this](int16_t d) { turns.push_back(d); });
        QObject::connect(&wheel, &CWheelMouse::MouseWheelButtonDown,
                         [this](float x, float y) { downs.emplace_back(x, y); });
        QObject::connect(&wheel, &CWheelMouse::MouseWheelButtonUp, [this](float x, float y) { ups.emplace_back(x, y); });
    }
};

// sendEvent delivers before it returns, so counts can be checked right after a call. The angle is
// in eighths of a degree, 120 for one notch of a common wheel.
void TurnWheel(QWidget* w, QPoint angle, Qt::KeyboardModifiers modifiers = {})
{
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(CWheelMouse, RaisesWheelTurnsAndMiddleButtonInTwips)
{
    CountingArea area;
    area.resize(200, 150);
    area.show();
    area.grab().save(QDir::currentPath() + "/WheelArea.png");
    CWheelMouse wheel;
    WheelLog log;
    log.Listen(wheel);
    ASSERT_TRUE(wheel.Initialize(&area));
    EXPECT_EQ(wheel.OwnerhWnd(), &area);
    EXPECT_FALSE(wheel.Initialize(&area)) << "already watching";

    // Only the direction is passed on, -1 for a negative angle and +1 for a positive one; neither
    // its size nor the modifier keys change that.
    TurnWheel(&area, QPoint(0, -120));
    TurnWheel(&area, QPoint(0, 120), Qt::ControlModifier | Qt::ShiftModifier);
    TurnWheel(&area, QPoint(0, -15)); // a fine step still counts as a turn
    TurnWheel(&area, QPoint(120, 0)); // sideways: no notch
    TurnWheel(&area, QPoint(0, 0));   // touchpad begin or end: no notch
    EXPECT_EQ(log.turns, (std::vector<int>{-1, +1, -1}));
    EXPECT_EQ(area.wheels, 5) << "the window still gets every turn";

    // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and x = 10 gives 150. The two
    // directions have their own factors since their resolutions may differ.
    const double twipsX = 1440.0 / area.logicalDpiX();
    const double twipsY = 1440.0 / area.logicalDpiY();
    QTest::mousePress(&area, Qt::MiddleButton, {}, QPoint(10, 20));
    // Released 4 pixels left of the area: the position must keep its negative sign through the
    // conversion.
    QTest::mouseRelease(&area, Qt::MiddleButton, {}, QPoint(-4, 20));
    QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(log.downs.size(), 1u);
    ASSERT_EQ(log.ups.size(), 1u);
    EXPECT_FLOAT_EQ(log.downs[0].x(), float(10 * twipsX));
    EXPECT_FLOAT_EQ(log.downs[0].y(), float(20 * twipsY));
    EXPECT_LT(log.ups[0].x(), 0) << "captured left of the window";
    // The middle and the left press both reach the area, while the left one adds nothing to the
    // log.
    EXPECT_EQ(area.presses, 2);
    if (area.logicalDpiX() == 96) {
        EXPECT_FLOAT_EQ(log.downs[0].x(), 150);
        EXPECT_FLOAT_EQ(log.downs[0].y(), 300);
    }

    wheel.Terminate();
    TurnWheel(&area, QPoint(0, -120));
    EXPECT_EQ(log.turns.size(), 3u) << "no event after Terminate";
    EXPECT_EQ(area.wheels, 6);
}

TEST(CWheelMouse, OneWatcherPerWindow)
{
    CountingArea area;
    CWheelMouse first, second;
    WheelLog firstLog, secondLog;
    firstLog.Listen(first);
    secondLog.Listen(second);
    EXPECT_FALSE(first.Initialize(nullptr));
    ASSERT_TRUE(first.Initialize(&area));
    EXPECT_FALSE(second.Initialize(&area));
    // A refused watcher must not keep the window, or its Terminate could end a watch that is not
    // its own.
    EXPECT_EQ(second.OwnerhWnd(), nullptr);
    // Ending the refused watcher leaves the first one's watch in place.
    second.Terminate();
    TurnWheel(&area, QPoint(0, 120));
    EXPECT_EQ(firstLog.turns, std::vector<int>{1});
    EXPECT_TRUE(secondLog.turns.empty());

    // Once the first stops, the window can be watched again; a watcher that ends
    // stops watching by itself.
    first.Terminate();
    {
        // Terminate is not called on this one; its destructor has to release the window, or the
        // next Initialize would be refused.
        auto third = std::make_unique<CWheelMouse>();
        EXPECT_TRUE(third->Initialize(&area));
    }
    EXPECT_TRUE(second.Initialize(&area));
    TurnWheel(&area, QPoint(0, -120));
    EXPECT_EQ(secondLog.turns, std::vector<int>{-1});
    EXPECT_EQ(firstLog.turns.size(), 1u);
}

TEST(CWheelMouse, WindowClosedBeforeItsWatcher)
{
    CWheelMouse wheel;
    {
        CountingArea area;
        ASSERT_TRUE(wheel.Initialize(&area));
    }
    // The area was destroyed at the end of the inner block, so the watcher must have let go of its
    // pointer by itself, and Terminate has to cope with having no window.
    EXPECT_EQ(wheel.OwnerhWnd(), nullptr);
    wheel.Terminate();
    CountingArea another;
    CWheelMouse next;
    // The new area may lie at the address of the destroyed one; an entry left behind for that
    // address would make this Initialize fail.
    EXPECT_TRUE(next.Initialize(&another));
}
