/*
 * Checks the window that shows how a graph line is joined or broken at a missing reading. The
 * example pictures come from a static function, so their pixels are read without a window. The
 * window itself is run modally and ended by a click queued beforehand.
 */
#include "drawing/frmRefConnectLine.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The colour halfway along the segment that bridges the missing reading.
QColor BridgeMiddle(const QImage& picture, int y1, int y2)
{
    // Both pictures are read at x 110. The integer middle of 56 and 34 is y 45, that of 118 and 96
    // is y 107.
    return picture.pixelColor(110, (y1 + y2) / 2);
}

} // namespace

TEST(frmRefConnectLineTest, LeftPictureJoinsAcrossTheBlankAndRightBreaks)
{
    const QImage join = frmRefConnectLine::ExamplePicture(true);
    const QImage broken = frmRefConnectLine::ExamplePicture(false);
    // The sizes come first because pixelColor needs a point inside the picture.
    ASSERT_EQ(join.size(), QSize(200, 150));
    ASSERT_EQ(broken.size(), QSize(200, 150));
    // Blue runs from y 56 to 34 across the gap, red from 118 to 96.
    EXPECT_EQ(BridgeMiddle(join, 56, 34), QColor(0, 0, 255));
    EXPECT_EQ(BridgeMiddle(join, 118, 96), QColor(255, 0, 0));
    EXPECT_EQ(BridgeMiddle(broken, 56, 34), QColor(Qt::white));
    EXPECT_EQ(BridgeMiddle(broken, 118, 96), QColor(Qt::white));
}

TEST(frmRefConnectLineTest, CloseButtonEndsTheModalWindow)
{
    frmRefConnectLine window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("グラフ描画設定"));
    QTimer::singleShot(0, &window, [&window] {
        window.grab().save(QDir::currentPath() + QStringLiteral("/frmRefConnectLine.png"));
        auto* join = window.findChild<QLabel*>(QStringLiteral("PictureJoin"));
        ASSERT_NE(join, nullptr);
        EXPECT_EQ(join->pixmap().size(), QSize(200, 150));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("CommandClose")), Qt::LeftButton);
    });
    window.exec();
    EXPECT_FALSE(window.isVisible());
}
