/*
 * Checks the plane map marks and the time line through the text blocks they are stored in. The
 * tests build lines in memory, load them with a TextLineReader and compare the objects, and
 * several save through a TextLineWriter to compare the bytes. Both loaders look for a header line
 * and answer false when it is not there, while a block that ends too early throws DataFileError.
 * They differ on values that do not convert: a mark line is skipped and listed, a time line
 * throws.
 */
#include "files/CPlaneMarkCol.h"
#include "files/CTimeLine.h"
#include "files/InstrumentKind.h"
#include "files/ItemRef.h"
#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"

#include "common/DataFileError.h"
#include "common/Values.h"

#include "SiteTextSupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

TEST(CPlaneMark, DefaultsAndSavedForm)
{
    CPlaneMarkCol marks;
    ASSERT_EQ(marks.count(), 15);
    // The saved form is the colour in hexadecimal without leading zeros, a comma and the shape.
    EXPECT_EQ(marks.Item(2)->SaveStr(), QStringLiteral("32BE32,4"));
    EXPECT_EQ(marks.Item(12)->SaveStr(), QStringLiteral("FF96FF,2"));
    EXPECT_EQ(marks.Item(8)->name, QStringLiteral("クリノポール"));
    // Positions run from 1 to 15; the numbers on either side give null rather than the nearest
    // mark.
    EXPECT_EQ(marks.Item(0), nullptr);
    EXPECT_EQ(marks.Item(16), nullptr);
    // The result is the position of the kind's mark, not the kind's code; a kind without a mark
    // gives -1.
    EXPECT_EQ(marks.itemIndex(KindGps), 7);
    EXPECT_EQ(marks.itemIndex(KindOther), 11);
    EXPECT_EQ(marks.itemIndex(KindGraph), -1);
}

TEST(CPlaneMark, SetBySaveStr)
{
    struct Case {
        const char* text;
        // The return value tells only whether a conversion failed, so a text with the wrong number
        // of fields gives true although nothing is taken from it.
        bool converted;
        // Eight hex digits fill all 32 bits, so FFFFFFFF becomes -1; the nine digits of 123456789
        // do not fit and fail.
        int32_t color;
        int16_t mark;
    };
    // Starting from the default inclinometer mark (32BE32, shape 4).
    const Case cases[] = {
        {"FF,7", true, 0xFF, 7},
        {"ff96ff, 2 ", true, 0xFF96FF, 2},
        {"FFFFFFFF,0", true, -1, 0},
        {"FF,7,1", true, 0x32BE32, 4}, // not two fields: unchanged
        {"", true, 0x32BE32, 4},
        {"XYZ,1", false, 0x32BE32, 4},
        {"FF,x", false, 0x32BE32, 4},
        {",1", false, 0x32BE32, 4},
        {"123456789,1", false, 0x32BE32, 4},
    };
    for (const Case& c : cases) {
        CPlaneMark mark;
        // Set afresh for each case, so the unchanged cases must show 32BE32 and 4; "FF,x" proves
        // that a good colour is not kept when the shape fails.
        mark.InitData(KindInclino);
        EXPECT_EQ(mark.SetBySaveStr(QString::fromUtf8(c.text)), c.converted) << c.text;
        EXPECT_EQ(mark.Color, c.color) << c.text;
        EXPECT_EQ(mark.Mark, c.mark) << c.text;
    }
}

TEST(CPlaneMarkCol, OlderBlockLeavesTheAddedKindsAtTheirDefaults)
{
    QStringList lines = SiteText::List({"x", "[平面図マーク]"});
    // The older block has no count line and holds twelve marks. Its eighth mark line goes to
    // position 11, because positions 8 to 10 are not in the block.
    for (int i = 0; i < 12; ++i)
        lines.append(QStringLiteral("%1,%2").arg(i + 1).arg(i % 10));
    TextLineReader file(SiteText::Lines(lines));
    CPlaneMarkCol marks;
    ASSERT_TRUE(marks.LoadPlaneMarkV6(file));
    EXPECT_EQ(marks.Item(7)->SaveStr(), QStringLiteral("7,6"));
    for (int position = 8; position <= 10; ++position)
        EXPECT_EQ(marks.Item(position)->SaveStr(), QStringLiteral("32BE32,3"));
    EXPECT_EQ(marks.Item(11)->SaveStr(), QStringLiteral("8,7"));
    EXPECT_EQ(marks.Item(15)->SaveStr(), QStringLiteral("12,1"));

    // SavePlaneMark writes this same twelve-line form, so marks 8 to 10 are not stored. The
    // leading x was only there to be searched past and is taken off before the comparison.
    TextLineWriter out;
    marks.SavePlaneMark(out);
    lines.removeFirst();
    EXPECT_EQ(out.Bytes(), SiteText::Lines(lines));
}

TEST(CPlaneMarkCol, LoadFailures)
{
    CPlaneMarkCol marks;
    // Changed from its default 4 so that the reset shows even when no block is found.
    marks.Item(1)->Mark = 7;
    TextLineReader none(SiteText::Lines(SiteText::List({"[タイムライン]", "15"})));
    EXPECT_FALSE(marks.LoadPlaneMarkV7(none));
    EXPECT_EQ(marks.Item(1)->Mark, 4); // reset first

    const QStringList bad[] = {
        SiteText::List({"[平面図マーク]", " 2 ", "FF,1"}),        // ends inside
        SiteText::List({"[平面図マーク]", "x"}),                  // no count
    };
    for (const QStringList& lines : bad) {
        TextLineReader file(SiteText::Lines(lines));
        EXPECT_THROW(marks.LoadPlaneMarkV7(file), DataFileError) << lines.join('|').toStdString();
    }
    TextLineReader shortOld(SiteText::Lines(SiteText::List({"[平面図マーク]", "FF,1"})));
    EXPECT_THROW(marks.LoadPlaneMarkV6(shortOld), DataFileError);
}

// A mark line that cannot be converted costs only its own mark: it stays at
// its default, the lines after it are read, and the line is listed.
TEST(CPlaneMarkCol, AnUnconvertibleMarkLineIsPassedOverAndListed)
{
    QStringList lines = SiteText::List({"[平面図マーク]", " 15 "});
    for (int i = 1; i <= 15; ++i)
        lines.append(QStringLiteral("%1,%2").arg(i).arg(i % 10));
    // The header and the count take indexes 0 and 1, so position p stands at index p + 1: 2 + 1 is
    // position 2 and 2 + 5 is position 6.
    lines[2 + 1] = QStringLiteral("GG,1");     // position 2: no colour
    lines[2 + 5] = QStringLiteral("FF,40000"); // position 6: a shape beyond 16 bits
    lines.append(QStringLiteral("after"));
    TextLineReader file(SiteText::Lines(lines));
    CPlaneMarkCol marks;
    ASSERT_TRUE(marks.LoadPlaneMarkV7(file));
    EXPECT_EQ(marks.Item(1)->SaveStr(), QStringLiteral("1,1"));
    EXPECT_EQ(marks.Item(2)->SaveStr(), QStringLiteral("32BE32,4"));
    // FF alone would convert, yet the colour stays 32BE32 too: a line is taken whole or not at
    // all.
    EXPECT_EQ(marks.Item(6)->SaveStr(), QStringLiteral("32BE32,1"));
    EXPECT_EQ(marks.Item(15)->SaveStr(), QStringLiteral("15,5"));
    ASSERT_EQ(marks.SkippedLines().size(), 2u);
    EXPECT_EQ(marks.SkippedLines()[0].position, 2);
    EXPECT_EQ(marks.SkippedLines()[0].line, QStringLiteral("GG,1"));
    EXPECT_EQ(marks.SkippedLines()[1].position, 6);
    EXPECT_EQ(marks.SkippedLines()[1].line, QStringLiteral("FF,40000"));
    QString next;
    ASSERT_TRUE(file.ReadLine(next));
    EXPECT_EQ(next, QStringLiteral("after"));

    // The older form the same way; a new load forgets the lines of the last.
    QStringList older = SiteText::List({"[平面図マーク]"});
    // The bad line is the eighth, i = 7, which belongs to position 11; the listed position is that
    // of the mark, not of the line.
    for (int i = 0; i < 12; ++i)
        older.append(i == 7 ? QStringLiteral("FF,x") : QStringLiteral("FF,1"));
    TextLineReader oldFile(SiteText::Lines(older));
    ASSERT_TRUE(marks.LoadPlaneMarkV6(oldFile));
    ASSERT_EQ(marks.SkippedLines().size(), 1u);
    EXPECT_EQ(marks.SkippedLines()[0].position, 11);
    EXPECT_EQ(marks.Item(11)->SaveStr(), QStringLiteral("32BE32,8"));
}

// Lines counted beyond the fifteen marks are read past, so that the blocks
// after them are found, and counted for the message; a new load forgets them.
TEST(CPlaneMarkCol, LinesBeyondFifteenArePassedOver)
{
    QStringList lines = SiteText::List({"[平面図マーク]", " 18 "});
    for (int i = 1; i <= 18; ++i)
        lines.append(QStringLiteral("%1,%2").arg(i).arg(i % 10));
    lines.append(QStringLiteral("after"));
    TextLineReader file(SiteText::Lines(lines));
    CPlaneMarkCol marks;
    ASSERT_TRUE(marks.LoadPlaneMarkV7(file));
    EXPECT_EQ(marks.count(), 15);
    EXPECT_EQ(marks.Item(15)->SaveStr(), QStringLiteral("15,5"));
    EXPECT_EQ(marks.PassedOverLines(), 3);
    EXPECT_TRUE(marks.SkippedLines().empty());
    QString next;
    ASSERT_TRUE(file.ReadLine(next));
    EXPECT_EQ(next, QStringLiteral("after"));

    // 17 are counted but 16 follow. The missing one is among the surplus lines and the load still
    // fails, so surplus lines must be present as well.
    TextLineReader shortFile(SiteText::Lines(SiteText::List({"[平面図マーク]", " 17 "}) + lines.mid(2, 16)));
    EXPECT_THROW(marks.LoadPlaneMarkV7(shortFile), DataFileError);
    TextLineReader fifteen(SiteText::Lines(SiteText::List({"[平面図マーク]", " 15 "}) + lines.mid(2, 15)));
    ASSERT_TRUE(marks.LoadPlaneMarkV7(fifteen));
    EXPECT_EQ(marks.PassedOverLines(), 0);
}

TEST(CTimeLine, NewTimeLineSpansTheLastYear)
{
    const CTimeLine timeLine;
    const QDate today = QDate::currentDate();
    EXPECT_EQ(timeLine.LineType, 0);
    EXPECT_EQ(timeLine.WidthType, 0);
    EXPECT_EQ(timeLine.LineEnd, SiteText::Day(today.year(), today.month(), today.day()));
    // addYears turns 29 February into 28 February in a common year, and the time line has to start
    // on the same day.
    const QDate start = today.addYears(-1);
    EXPECT_EQ(timeLine.LineStart, SiteText::Day(start.year(), start.month(), start.day()));
    EXPECT_EQ(timeLine.ItemCol().count(), 0);
}

TEST(CTimeLine, BlockRoundTripAndDuplicateItems)
{
    const QByteArray block = SiteText::Lines(SiteText::List(
        {"[タイムライン]", "1,2,2024/01/01,2024/12/31", " 3 ", "0,W-1", "7,雨量", "0,W-1"}));
    TextLineReader file(SiteText::Lines(SiteText::List({"other", "lines"})) + block);
    CTimeLine timeLine;
    ASSERT_TRUE(timeLine.LoadTimeLine(file));
    EXPECT_EQ(timeLine.LineType, 1);
    EXPECT_EQ(timeLine.WidthType, 2);
    EXPECT_EQ(timeLine.LineStart, SiteText::Day(2024, 1, 1));
    EXPECT_EQ(timeLine.LineEnd, SiteText::Day(2024, 12, 31));
    // The second "0,W-1" repeats both kind and name and is dropped, so a block that counted 3
    // items is saved with 2.
    const std::vector<ItemRef> items = {{0, QStringLiteral("W-1")}, {7, QStringLiteral("雨量")}};
    EXPECT_EQ(timeLine.ItemCol().Refs(), items);

    TextLineWriter out;
    timeLine.SaveTimeLine(out);
    EXPECT_EQ(out.Bytes(), SiteText::Lines(SiteText::List(
                               {"[タイムライン]", "1,2,2024/01/01,2024/12/31", " 2 ", "0,W-1", "7,雨量"})));
}

// Shape and values fail differently: three settings fields or an item without a comma give false,
// while four fields with "abc" as a date or "x" as a kind throw.
TEST(CTimeLine, RefusedAndFailedBlocks)
{
    // Refused (false): no block, a settings line or an item line of the wrong shape.
    const QStringList refused[] = {
        SiteText::List({"[平面図マーク]"}),
        SiteText::List({"[タイムライン]", "1,2,2024/01/01"}),
        SiteText::List({"[タイムライン]", "1,2,2024/01/01,2024/12/31", " 1 ", "W-1"}),
    };
    for (const QStringList& lines : refused) {
        TextLineReader file(SiteText::Lines(lines));
        CTimeLine timeLine;
        EXPECT_FALSE(timeLine.LoadTimeLine(file)) << lines.join('|').toStdString();
    }
    // Failed (error): a value that is no number or date, or the file ending inside.
    const QStringList failed[] = {
        SiteText::List({"[タイムライン]", "a,2,2024/01/01,2024/12/31"}),
        SiteText::List({"[タイムライン]", "1,2,abc,2024/12/31"}),
        SiteText::List({"[タイムライン]", "1,2,2024/01/01,2024/12/31", " 3 ", "0,W-1"}),
        SiteText::List({"[タイムライン]", "1,2,2024/01/01,2024/12/31", " 1 ", "x,W-1"}),
        SiteText::List({"[タイムライン]", "1,2,2024/01/01,2024/12/31"}),
    };
    for (const QStringList& lines : failed) {
        TextLineReader file(SiteText::Lines(lines));
        CTimeLine timeLine;
        EXPECT_THROW(timeLine.LoadTimeLine(file), DataFileError) << lines.join('|').toStdString();
    }
}

TEST(CTimeLine, SettingsOfAnyPeriodAndWidthReadBack)
{
    struct Case {
        const char* line; // as written
        int32_t lineType;
        int32_t widthType;
        // NoDate is stored as an empty field between the commas.
        double start;
        double end;
    };
    const Case cases[] = {
        {"1,0,,", 1, 0, NoDate, NoDate},
        {"0,1,,2024/12/31", 0, 1, NoDate, SiteText::Day(2024, 12, 31)},
        {"2,2,1850/01/01,2150/12/31", 2, 2, SiteText::Day(1850, 1, 1), SiteText::Day(2150, 12, 31)},
        {"70000,-100000,2024/01/01,2024/12/31", 70000, -100000, SiteText::Day(2024, 1, 1), SiteText::Day(2024, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CTimeLine written;
        written.LineType = c.lineType;
        written.WidthType = c.widthType;
        written.LineStart = c.start;
        written.LineEnd = c.end;
        TextLineWriter out;
        written.SaveTimeLine(out);
        // Numbers are neither clamped nor narrowed to 16 bits: 70000 and -100000 come back as they
        // were. An empty list still writes its count line, which the loader needs.
        EXPECT_EQ(out.Bytes(), SiteText::Lines(SiteText::List({"[タイムライン]", c.line, " 0 "})));

        TextLineReader file(out.Bytes());
        CTimeLine read;
        ASSERT_TRUE(read.LoadTimeLine(file));
        EXPECT_EQ(read.LineType, c.lineType);
        EXPECT_EQ(read.WidthType, c.widthType);
        EXPECT_EQ(read.LineStart, c.start);
        EXPECT_EQ(read.LineEnd, c.end);
    }
}

TEST(CTimeLine, ItemNamesHoldingCommasReadBack)
{
    CTimeLine written;
    // Only the first comma separates kind and name: the third name is saved as "0,a,,b," and must
    // come back as "a,,b,".
    for (const char* name : {"W,1", ",", "a,,b,", "W-2"})
        written.AddNew(KindWater, QString::fromUtf8(name));
    TextLineWriter out;
    written.SaveTimeLine(out);

    // A comma right after the kind leaves an empty name, which is dropped.
    TextLineReader file(out.Bytes() + SiteText::Lines(SiteText::List({"7,"})));
    CTimeLine read;
    ASSERT_TRUE(read.LoadTimeLine(file));
    EXPECT_EQ(read.ItemCol().Refs(), written.ItemCol().Refs());
}

TEST(CTimeLine, LongListReadsInLinearTime)
{
    constexpr int count = 80000;
    QStringList lines = SiteText::List({"[タイムライン]", "1,0,2024/01/01,2024/12/31"});
    lines.append(QStringLiteral(" %1 ").arg(count + 2));
    // Each number appears once as water and once as rain, so items differ by kind as well as by
    // name; i = 79999 gives the rain item 39999.
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("%1,観測点%2").arg(i % 2 == 0 ? KindWater : KindRain).arg(i / 2));
    lines.append(QStringLiteral("0,観測点7"));    // listed already
    lines.append(QStringLiteral("12,観測点7"));   // another kind: a new item
    TextLineReader file(SiteText::Lines(lines));

    CTimeLine timeLine;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(timeLine.LoadTimeLine(file));
    // Comparing every item with those before it takes minutes here.
    EXPECT_LT(timer.elapsed(), 5000);

    const std::vector<ItemRef> items = timeLine.ItemCol().Refs();
    // Of the 80002 item lines one repeats a kind and name, which leaves 80001.
    ASSERT_EQ(items.size(), size_t(count + 1));
    EXPECT_EQ(items[1], (ItemRef{KindRain, QStringLiteral("観測点0")}));
    EXPECT_EQ(items[count - 1], (ItemRef{KindRain, QStringLiteral("観測点39999")}));
    EXPECT_EQ(items[count], (ItemRef{KindGps, QStringLiteral("観測点7")}));

    // Emptying the list must also forget which items were seen, or AddNew would refuse this pair
    // as a repeat.
    timeLine.RemoveItemAll();
    EXPECT_TRUE(timeLine.AddNew(KindWater, QStringLiteral("観測点7")));
}
