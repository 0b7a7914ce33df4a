#include "analysis/regression/PlotPictureBox.h"

#include "ReadOnlyFolder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PlotPictureBoxTests {

// A box of 6795 x 6435 twips with a line, a circle and a text on it.
struct DrawnBox {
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
    EXPECT_GT(drawn.box.CurrentY(), 150 + 12 * PlotPictureBox::TwipsPerPixel - 1);
    int dark = 0;
    for (int y = 10; y < 24; ++y)
        for (int x = 10; x < 70; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);

    drawn.box.Cls();
    EXPECT_EQ(drawn.box.Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(drawn.box.CurrentY(), 0);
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
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), drawn.box.Image());
}

TEST(PlotPictureBoxTest, AFailedSaveSaysSoAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    DrawnBox drawn;
    const QString missingFolder = dir.filePath(QStringLiteral("none/plot.bmp"));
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
    ReadOnlyFolder locked(dir.path());
    if (!locked.Held())
        GTEST_SKIP() << "the folder could not be made read-only";
    EXPECT_FALSE(drawn.box.SaveBitmap(old).saved);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old picture"));
}

} // namespace PlotPictureBoxTests
