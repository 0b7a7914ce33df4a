/*
 * Checks reading text held in memory by line or by item, converting items to numbers, truth values
 * and dates, and writing such text back. The reading tests move one reader forward call by call,
 * so an expectation depends on the reads before it. The conversion tests are tables run through
 * static functions, where an empty optional stands for text that does not convert. The last test
 * compares the writer's bytes with a literal and then with the file it saves.
 */
#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"

#include "common/Values.h"

#include "SiteTextSupport.h"

#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>

TEST(TextLineReader, SiteLinesEndOnlyAtCrLf)
{
    // Without a second argument a lone LF or CR does not end a line, so both stay inside the
    // second one. Three CR LF pairs and the unterminated "last" make four lines.
    TextLineReader file(QByteArray("  7 , abc\r\none\ntwo\rthree \r\n 2 ,tail\r\nlast"));
    EXPECT_EQ(file.LinesLeft(), 4);
    QString value;
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("7")); // the rest of the line goes with it
    // ReadLine keeps the trailing blank; ReadItem above trimmed the blanks around the 7.
    ASSERT_TRUE(file.ReadLine(value));
    EXPECT_EQ(value, QStringLiteral("one\ntwo\rthree "));
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("2"));
    EXPECT_EQ(file.LinesLeft(), 1);
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("last"));
    EXPECT_TRUE(file.AtEnd());
    EXPECT_FALSE(file.ReadLine(value));
    EXPECT_FALSE(file.ReadItem(value));
}

// The count asked before every list agrees, at every position of texts of
// runs of CR, LF and other bytes, with counting the lines as they are read.
TEST(TextLineReader, LinesLeftCountsTheLinesThatAreRead)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated. Lengths run
    // from 0 to 39 bytes.
    std::mt19937 random(58);
    const char pieces[] = {'\r', '\n', 'a', ','};
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            bytes += pieces[random() % std::size(pieces)];
        for (auto breaks : {TextLineReader::LineBreaks::CrLf, TextLineReader::LineBreaks::Any}) {
            TextLineReader file(bytes, breaks);
            do {
                // Reading goes on in a copy, so SkipLine alone moves file. The do loop checks the
                // starting position even when the text is empty.
                TextLineReader rest = file;
                int64_t read = 0;
                for (QString line; rest.ReadLine(line);)
                    ++read;
                ASSERT_EQ(file.LinesLeft(), read) << bytes.toStdString();
            } while (file.SkipLine());
        }
    }
}

TEST(TextLineReader, OtherTextFilesEndLinesAtAnyBreak)
{
    // CR LF counts as one break here, not two, and the closing LF does not open a fifth, empty
    // line.
    TextLineReader file(QByteArray("a,b\r\nwhole line \nlast\rtail\n"), TextLineReader::LineBreaks::Any);
    EXPECT_EQ(file.LinesLeft(), 4);
    QString value;
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("a"));
    for (const char* line : {"whole line ", "last", "tail"}) {
        ASSERT_TRUE(file.ReadLine(value));
        EXPECT_EQ(value, QString::fromLatin1(line));
    }
    EXPECT_TRUE(file.AtEnd());
}

TEST(TextLineReader, JapaneseTextAndEmptyLines)
{
    TextLineReader file(SiteText::Lines({QStringLiteral("[現場情報]"), QString(), QStringLiteral("ﾃｽﾄ,表")}));
    QString value;
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("[現場情報]"));
    ASSERT_TRUE(file.ReadLine(value));
    EXPECT_EQ(value, QString());
    ASSERT_TRUE(file.ReadLine(value));
    EXPECT_EQ(value, QStringLiteral("ﾃｽﾄ,表"));
    EXPECT_FALSE(file.ReadLine(value));
}

TEST(TextLineReader, SkipToLineStopsAtTheEnd)
{
    TextLineReader file(SiteText::Lines({QStringLiteral("a"), QStringLiteral("[x]"), QStringLiteral("b")}));
    EXPECT_TRUE(file.SkipToLine(QStringLiteral("[x]")));
    EXPECT_FALSE(file.SkipToLine(QStringLiteral("[x]")));
    EXPECT_TRUE(file.AtEnd());
}

TEST(TextLineReader, Conversions)
{
    struct Case {
        const char* text;
        std::optional<int16_t> integer;
        std::optional<bool> boolean;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 32768 does not fit int16_t,
    // so it has no integer value but is still true.
    const Case cases[] = {
        {" 15 ", 15, true},       {"15", 15, true},       {"-3 ", -3, true},   {"0", 0, false},
        {"2.5", 2, true},         {"3.5", 4, true},       {"32768", {}, true}, {"", {}, {}},
        {"abc", {}, {}},          {"True", {}, true},     {"false", {}, false}, {" TRUE ", {}, true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TextLineReader::ToInteger(text), c.integer) << c.text;
        EXPECT_EQ(TextLineReader::ToBoolean(text), c.boolean) << c.text;
    }
    // 2147483648 is one more than an int32_t can hold.
    EXPECT_EQ(TextLineReader::ToLong(QStringLiteral("16777215")), 16777215);
    EXPECT_EQ(TextLineReader::ToLong(QStringLiteral("2147483648")), std::nullopt);
}

TEST(TextLineReader, DatesOfEveryYearTheConversionHolds)
{
    struct Case {
        const char* text;
        std::optional<double> date;
    };
    // Blank text is a valid "no date" and gives NoDate, while text that is no date, or has a month
    // 13, gives nullopt.
    const Case cases[] = {
        {"", NoDate},
        {"  ", NoDate},
        {"2024/04/01", SiteText::Day(2024, 4, 1)},
        {"1850/01/02", SiteText::Day(1850, 1, 2)},
        {"2150/12/31", SiteText::Day(2150, 12, 31)},
        {"0850/06/01", SiteText::Day(850, 6, 1)},
        {"2005年4月1日", SiteText::Day(2005, 4, 1)},
        {"abc", std::nullopt},
        {"2024/13/01", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLineReader::ToDate(QString::fromUtf8(c.text)), c.date) << c.text;
}

TEST(TextLineWriter, PrintedValuesAndWholeFileSave)
{
    TextLineWriter out;
    out.WriteInteger(15);
    out.WriteInteger(-3);
    out.WriteBoolean(true);
    out.WriteDate(SiteText::Day(2005, 4, 1));
    out.WriteDate(NoDate);
    out.WriteLine(QStringLiteral("表"));
    out.WriteLine(QStringLiteral("a\r\nb\nc\rd"));
    // A positive number gets a blank in the place of the minus sign, and a blank follows the
    // digits. NoDate leaves an empty line. CR and LF inside a text are dropped, so the last call
    // still writes one line.
    EXPECT_EQ(out.Bytes(), QByteArray(" 15 \r\n-3 \r\nTrue\r\n2005/04/01\r\n\r\n\x95\x5C\r\nabcd\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    ASSERT_TRUE(out.SaveTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), out.Bytes());
    // SaveTo does not make the missing folder; it reports failure.
    EXPECT_FALSE(out.SaveTo(dir.filePath(QStringLiteral("missing/a.gen"))));
}
