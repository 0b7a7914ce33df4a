/*
 * Draws in twips on a PlotPictureBox and checks pixels of its image, which pins the scale, pen,
 * font and position rules. DrawnBox gives the scale and save tests one shared drawing, while the
 * pen and font test builds its own box. The save tests work in temporary folders, one reading the
 * bitmap back and the other making the save fail. Pen, font and position carry over between calls
 * on a box, so statement order within a test matters.
 */
#include "analysis/regression/PlotPictureBox.h"

#include "ReadOnlyFolder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PlotPictureBoxTests {

// A box of 6795 x 6435 twips with a line, a circle and a text on it.
struct DrawnBox {
    // At 15 twips to the pixel this is 6795 / 15 = 453 by 6435 / 15 = 429 pixels.
    PlotPictureBox box{6795, 6435};
    DrawnBox()
    {
        box.Line(0, 0, 6795, 6435, QColor(255, 0, 0));
        box.Circle(3000, 3000, 300, QColor(0, 128, 0));
        box.SetCurrentX(150);
        box.SetCurrentY(150);
        box.Print(QStringLiteral("回帰 12.5"));
    }
};

TEST(PlotPictureBoxTest, TwipsDrawAtNinetySixDotsPerInchWithTheBoxFont)
{
    DrawnBox drawn;
    const QImage& image = drawn.box.Image();
    EXPECT_EQ(image.size(), QSize(453, 429));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(200, 180), qRgb(0, 128, 0));  // the circle's top: centre 200, 200 radius 20
    // The text's line advanced the position to the next line's start.
    EXPECT_EQ(drawn.box.CurrentX(), 0);
    // The line must be at least twelve pixels high: 150 + 12 * 15 = 330, and the -1 lets exactly
    // 330 pass the strict comparison.
    EXPECT_GT(drawn.box.CurrentY(), 150 + 12 * PlotPictureBox::TwipsPerPixel - 1);
    int dark = 0;
    for (int y = 10; y < 24; ++y)
        for (int x = 10; x < 70; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    // The red diagonal crosses this area too and its grey value of 87 counts as dark, but it adds
    // only about 15 pixels, so passing 20 takes the text as well.
    EXPECT_GT(dark, 20);

    drawn.box.Cls();
    EXPECT_EQ(drawn.box.Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(drawn.box.CurrentY(), 0);
}

TEST(PlotPictureBoxTest, BoxesPenWidthStyleAndAMadeFont)
{
    PlotPictureBox box{3000, 1500};
    box.FilledBox(150, 150, 450, 300, QColor(10, 20, 30));
    EXPECT_EQ(box.Image().pixel(20, 15), qRgb(10, 20, 30));
    box.Box(1500, 150, 2250, 750, QColor(200, 0, 0));
    EXPECT_EQ(box.Image().pixel(100, 10), qRgb(200, 0, 0));
    EXPECT_EQ(box.Image().pixel(125, 30), qRgb(255, 255, 255)); // an outline only

    // Two pixels wide, and a dotted line leaves gaps.
    box.SetDrawWidth(2);
    box.Line(0, 1200, 3000, 1200, QColor(0, 0, 200));
    // 1200 / 15 puts the line at pixel row 80, and the two-pixel pen covers rows 79 and 80.
    EXPECT_EQ(box.Image().pixel(100, 79), qRgb(0, 0, 200));
    EXPECT_EQ(box.Image().pixel(100, 80), qRgb(0, 0, 200));
    box.SetDrawWidth(0);
    EXPECT_EQ(box.DrawWidth(), 1);
    box.SetDrawStyle(PlotPictureBox::LineStyle::Dot);
    box.Line(0, 900, 3000, 900, QColor(0, 0, 200));
    int gaps = 0;
    for (int x = 0; x < 100; ++x)
        gaps += box.Image().pixel(x, 60) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(gaps, 20);

    // A made font measures and prints in place of the box's own until it goes.
    box.SetFontSize(8);
    const QSizeF own = box.TextExtent(QStringLiteral("累積"));
    {
        // The selection lasts as long as this object, so it needs a name: an unnamed temporary
        // would be gone before the next statement measured the text.
        const PlotPictureBox::FontSelection turned(box, {QStringLiteral("@ＭＳ 明朝"), -20, 2700});
        const QSizeF made = box.TextExtent(QStringLiteral("累積"));
        EXPECT_GT(made.width(), own.width() * 1.5);
        box.SetCurrentX(2700);
        box.SetCurrentY(150);
        box.Print(QStringLiteral("累積"));
    }
    EXPECT_EQ(box.TextExtent(QStringLiteral("累積")), own);
    // Turned to run down: the column lies left of the position, below it.
    int dark = 0;
    // The position is pixel 180, 10, so this scans the 20 columns to its left and 40 rows down,
    // where nothing else in this test has drawn.
    for (int y = 10; y < 50; ++y)
        for (int x = 160; x < 180; ++x)
            dark += qGray(box.Image().pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

TEST(PlotPictureBoxTest, ASavedBitmapReadsBackAsTheDrawnImage)
{
    QTemporaryDir dir;
    DrawnBox drawn;
    const QString path = dir.filePath(QStringLiteral("plot.bmp"));
    const PlotPictureBox::SaveResult result = drawn.box.SaveBitmap(path);
    ASSERT_TRUE(result.saved) << result.errorText.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    QImage back;
    ASSERT_TRUE(back.load(path, "BMP"));
    // QImage equality also compares the pixel format, and a loaded bitmap may use another one than
    // the box, hence the conversion.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), drawn.box.Image());
}

TEST(PlotPictureBoxTest, AFailedSaveSaysSoAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    DrawnBox drawn;
    const QString missingFolder = dir.filePath(QStringLiteral("none/plot.bmp"));
    // The targets are a file in a folder that does not exist, a null path, a path of blanks and a
    // folder itself.
    for (const QString& path : {missingFolder, QString(), QStringLiteral("  "), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        const PlotPictureBox::SaveResult result = drawn.box.SaveBitmap(path);
        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(result.errorText.startsWith(QStringLiteral("図形を保存できませんでした。")));
    }
    EXPECT_FALSE(QFile::exists(missingFolder));

    const QString old = dir.filePath(QStringLiteral("old.bmp"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old picture");
    }
    // The old file is written and closed before this, since the setup itself needs write access to
    // the folder.
    ReadOnlyFolder locked(dir.path());
    if (!locked.Held())
        GTEST_SKIP() << "the folder could not be made read-only";
    EXPECT_FALSE(drawn.box.SaveBitmap(old).saved);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old picture"));
}

} // namespace PlotPictureBoxTests
