#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"

#include "common/Values.h"

#include "SiteTextSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TextLineReader, LinesAndItemsWithEveryLineEnd)
{
    TextLineReader file(QByteArray("  7 , abc\r\nwhole line \nlast\rtail"));
    QString value;
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("7"));
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("abc"));
    ASSERT_TRUE(file.ReadLine(value));
    EXPECT_EQ(value, QStringLiteral("whole line "));
    EXPECT_EQ(file.LinesLeft(), 2);
    ASSERT_TRUE(file.ReadLine(value));
    EXPECT_EQ(value, QStringLiteral("last"));
    ASSERT_TRUE(file.ReadItem(value));
    EXPECT_EQ(value, QStringLiteral("tail"));
    EXPECT_TRUE(file.AtEnd());
    EXPECT_FALSE(file.ReadLine(value));
    EXPECT_FALSE(file.ReadItem(value));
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
    EXPECT_EQ(TextLineReader::ToLong(QStringLiteral("16777215")), 16777215);
    EXPECT_EQ(TextLineReader::ToLong(QStringLiteral("2147483648")), std::nullopt);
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
    EXPECT_EQ(out.Bytes(), QByteArray(" 15 \r\n-3 \r\nTrue\r\n2005/04/01\r\n\r\n\x95\x5C\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    ASSERT_TRUE(out.SaveTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), out.Bytes());
    EXPECT_FALSE(out.SaveTo(dir.filePath(QStringLiteral("missing/a.gen"))));
}
