#include "platform/StrokeFont.h"

#include "platform/RecordingSurface.h"

#include "TestBytes.h"

#include <QFile>
#include <QRect>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Every point the text's strokes visit, and how many strokes were drawn.
struct StrokePoints {
    QRect box;
    int lines = 0;
    int moves = 0;
};

StrokePoints PointsOf(const RecordingSurface& surface)
{
    StrokePoints points;
    for (const SurfaceCall& call : surface.Calls()) {
        if (call.name != QLatin1String("MoveTo") && call.name != QLatin1String("LineTo"))
            continue;
        (call.name == QLatin1String("LineTo") ? points.lines : points.moves) += 1;
        const QRect p(int(call.args[0]), int(call.args[1]), 1, 1);
        points.box = points.box.isNull() ? p : points.box.united(p);
    }
    return points;
}

} // namespace

class StrokeFontTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(StrokeFont::OpenGfont(QStringLiteral("futural")), 0); }
    void TearDown() override { StrokeFont::CloseGfont(); }

    static bool WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static QByteArray FontFileBytes()
    {
        QFile file(StrokeFont::HersheyFontFolder() + QStringLiteral("/futural.jhf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // 0.1 mm units, y up, as on a printer.
    const StrokeFont::DeviceScale paper{10.0, 10.0};
};

// A Latin and a Japanese text are drawn as lines inside their run of cells: the
// Latin letters in half-width cells, the Japanese characters in full-width
// ones, centred on the point.
TEST_F(StrokeFontTest, TextsAreDrawnAsLinesInsideTheirCells)
{
    struct Case {
        const char16_t* text;
        double runWidth;  // mm, for characters 10 mm wide and 10 mm high, no spacing
        int fewestLines;
    };
    const Case cases[] = {
        {u"AB", 10.0, 8},
        {u"地すべり", 40.0, 200},
        {u"Ｈ2", 15.0, 5},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        ASSERT_EQ(StrokeFont::GTextOut(surface, paper, QString::fromUtf16(c.text), 50.0, -20.0, 10.0, 10.0, 0.0, 0.0,
                                       StrokeFont::CentredText),
                  0);
        const StrokePoints points = PointsOf(surface);
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_GE(points.lines, c.fewestLines);
        const QRect cells(int(std::lround((50.0 - c.runWidth / 2) * 10)), -250, int(std::lround(c.runWidth * 10)),
                          101);
        EXPECT_TRUE(cells.adjusted(-1, -1, 1, 1).contains(points.box))
            << points.box.x() << " " << points.box.y() << " " << points.box.width() << " " << points.box.height();
        // The glyphs fill most of the run, not a corner of it.
        EXPECT_GT(points.box.width(), cells.width() * 6 / 10);
        EXPECT_GT(points.box.height(), 50);
    }
}

// On a device whose y runs down the text stays upright: the apex of an "A" is
// its highest point on either device.
TEST_F(StrokeFontTest, TextIsUprightOnDevicesOfEitherDirection)
{
    for (const double ySign : {1.0, -1.0}) {
        RecordingSurface surface;
        StrokeFont::GTextOut(surface, {10.0, 10.0 * ySign}, QStringLiteral("A"), 20.0, -20.0, 10.0, 10.0, 0.0, 0.0,
                             StrokeFont::CentredText);
        // Highest on the output: the largest y on a y-up device, the smallest on a y-down one.
        int apexX = 0;
        double apexHeight = -std::numeric_limits<double>::infinity();
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("MoveTo") || call.name == QLatin1String("LineTo")) {
                const double height = double(call.args[1]) * ySign;
                if (height > apexHeight) {
                    apexHeight = height;
                    apexX = int(call.args[0]);
                }
            }
        }
        EXPECT_NEAR(apexX, 200, 3) << "device y " << ySign;
    }
}

TEST_F(StrokeFontTest, SpacingWidensTheRunAndBadSizesDrawNothing)
{
    RecordingSurface tight;
    RecordingSurface spaced;
    StrokeFont::GTextOut(tight, paper, QStringLiteral("HH"), 0.0, 0.0, 10.0, 10.0, 0.0, 0.0, 22);
    StrokeFont::GTextOut(spaced, paper, QStringLiteral("HH"), 0.0, 0.0, 10.0, 10.0, 4.0, 0.0, 22);
    EXPECT_NEAR(PointsOf(spaced).box.width() - PointsOf(tight).box.width(), 40, 1);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double size : {0.0, -3.0, nan}) {
        RecordingSurface surface;
        EXPECT_EQ(StrokeFont::GTextOut(surface, paper, QStringLiteral("AB"), 0.0, 0.0, size, size, 0.0, 0.0, 22), -1);
        EXPECT_TRUE(surface.Calls().empty());
    }
    RecordingSurface surface;
    EXPECT_EQ(StrokeFont::GTextOut(surface, paper, QStringLiteral("AB"), nan, 0.0, 5.0, 5.0, 0.0, 0.0, 22), -1);
    EXPECT_EQ(StrokeFont::GTextOut(surface, paper, QString(), 0.0, 0.0, 5.0, 5.0, 0.0, 0.0, 22), 0);
    EXPECT_TRUE(surface.Calls().empty());
}

// A missing font fails cleanly and leaves no font open: texts draw nothing.
TEST_F(StrokeFontTest, MissingOrBrokenFontFilesFailCleanly)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.jhf"));
    const QString garbage = dir.filePath(QStringLiteral("garbage.jhf"));
    const QString tooLong = dir.filePath(QStringLiteral("long.jhf"));
    ASSERT_TRUE(WriteFile(empty, {}));
    ASSERT_TRUE(WriteFile(garbage, "garbage\n"));
    // More glyph lines than the codes 32 to 255 hold.
    ASSERT_TRUE(WriteFile(tooLong, FontFileBytes().repeated(3)));

    struct Case {
        QString font;
        int32_t result;
    };
    const Case cases[] = {
        {QStringLiteral("no-such-font"), -1},
        {dir.filePath(QStringLiteral("ZFont.fon")), -1},
        {QString(), -1},
        {empty, -2},
        {garbage, -2},
        {tooLong, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.toStdString());
        EXPECT_EQ(StrokeFont::OpenGfont(c.font), c.result);
        EXPECT_FALSE(StrokeFont::IsGfontOpen());
        RecordingSurface surface;
        EXPECT_EQ(StrokeFont::GTextOut(surface, paper, QStringLiteral("A地"), 0.0, 0.0, 5.0, 5.0, 0.0, 0.0, 22), -1);
        EXPECT_TRUE(surface.Calls().empty());
    }
    EXPECT_EQ(StrokeFont::CloseGfont(), -1);
    EXPECT_EQ(StrokeFont::OpenGfont(StrokeFont::HersheyFontFolder() + QStringLiteral("/futural.jhf")), 0);
    EXPECT_EQ(StrokeFont::CloseGfont(), 0);
}

// Damaged font files open or fail; whatever opens draws without fault.
TEST_F(StrokeFontTest, DamagedFontFilesOpenOrFailCleanly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.jhf"));
    // The first twenty glyphs keep the run short.
    const QByteArray valid = FontFileBytes().split('\n').mid(0, 20).join('\n') + '\n';
    ASSERT_GT(valid.size(), 200);
    TestBytes::ForEachDamagedCopy(valid, 600, [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        const int32_t result = StrokeFont::OpenGfont(path);
        ASSERT_TRUE(result == 0 || result == -2) << result;
        RecordingSurface surface;
        StrokeFont::GTextOut(surface, paper, QStringLiteral("!\"#$%&'()*+,-./0123"), 0.0, 0.0, 5.0, 5.0, 0.0, 0.0,
                             22);
    });
}
