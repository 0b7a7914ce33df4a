/*
 * Builds regression formulas with child formulas, writes them to bytes with BinaryWriter, reads
 * them back with BinaryReader and compares the results. Most of the tests start from one formula
 * with three children, whose saved bytes are either loaded as they are or damaged first. The byte
 * offsets and sizes depend on the CP932 length of the titles, so a changed title changes them too.
 */
#include "analysis/correlation/CRegFormula.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

CRegFormula Formula(const QString& title, double r, double a, double b, int32_t spanIndex)
{
    CRegFormula f;
    f.Title = title;
    f.analyzeR = r;
    f.analyzeA = a;
    f.analyzeB = b;
    f.spanIndex = spanIndex;
    return f;
}

CRegFormula YearlyFormula()
{
    CRegFormula f = Formula(QStringLiteral("全体"), 0.987654, 1.2345679, -0.1 + 0.2, 2);
    f.ColRegFormula.push_back(Formula(QStringLiteral("2022年"), 0.5, 2, 5E-09, 0));
    f.ColRegFormula.push_back(Formula(QStringLiteral("2023年"), MissingValue, MissingValue, MissingValue, 0));
    f.ColRegFormula.push_back(Formula(QStringLiteral("2024年"), 1, -3, 8, 0));
    return f;
}

QByteArray Saved(const CRegFormula& f)
{
    BinaryWriter writer;
    f.DataFileSave(writer, 1, QStringLiteral("5.96.000"));
    return writer.Data();
}

TEST(CRegFormulaTest, RecordRoundTripsWithItsChildren)
{
    const CRegFormula f = YearlyFormula();
    const QByteArray bytes = Saved(f);
    // Five fields and the count, then three children of five fields, no counts
    // of their own ("全体" four bytes, "2022年" six).
    EXPECT_EQ(bytes.size(), (2 + 4 + 28) + 4 + 3 * (2 + 6 + 28));

    BinaryReader reader(bytes);
    CRegFormula back;
    // Saved as 5.96.000 and loaded as 7.03.000, so the layout must not depend on the version.
    back.DataFileLoad(reader, 0, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(back, f);
    // Compares the bit patterns, so a value that is only close or compares equal does not pass.
    EXPECT_EQ(std::bit_cast<uint64_t>(back.analyzeB), std::bit_cast<uint64_t>(f.analyzeB));
    ASSERT_EQ(back.ColRegFormula.size(), 3u);
    for (const CRegFormula& child : back.ColRegFormula)
        EXPECT_TRUE(child.ColRegFormula.empty());
    EXPECT_EQ(Saved(back), bytes);

    // The children are appended to those the formula holds.
    BinaryReader again(bytes);
    // The formula's own title is replaced while its child stays in front: 1 held + 3 loaded = 4.
    CRegFormula holding = Formula(QStringLiteral("前"), 0, 0, 0, 0);
    holding.ColRegFormula.push_back(Formula(QStringLiteral("既存"), 0, 0, 0, 0));
    holding.DataFileLoad(again, 0, {});
    ASSERT_EQ(holding.ColRegFormula.size(), 4u);
    EXPECT_EQ(holding.ColRegFormula[0].Title, QStringLiteral("既存"));
    EXPECT_EQ(holding.Title, QStringLiteral("全体"));
}

TEST(CRegFormulaTest, BadRecordsThrowAndChangeNothing)
{
    const QByteArray bytes = Saved(YearlyFormula());
    // Offset 34: the title's two-byte length and four bytes, three doubles, then the four-byte
    // spanIndex.
    const qsizetype countAt = 2 + 4 + 24 + 4; // "全体" is four bytes
    auto withCount = [&](int32_t count) {
        QByteArray b = bytes;
        // data() detaches b, so the shared bytes stay intact for the other cases.
        qToLittleEndian(count, b.data() + countAt);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        // Null where any DataFileError will do, whatever its text.
        const char* message;
    };
    // Three children of 36 bytes leave 108 bytes after the count. Four would need at least 4 * 30
    // = 120 even with empty titles, so 4 is already too many.
    const Case cases[] = {
        {"cut in the title", bytes.left(3), nullptr},
        {"cut in a child", bytes.left(bytes.size() - 5), nullptr},
        {"negative count", withCount(-1), "件数が正しくありません。"},
        {"count beyond the file", withCount(4), "件数が正しくありません。"},
        {"garbage count", withCount(0x7fffffff), "件数が正しくありません。"},
    };
    for (const Case& c : cases) {
        BinaryReader reader(c.bytes);
        CRegFormula f;
        try {
            f.DataFileLoad(reader, 0, {});
            ADD_FAILURE() << c.name << " read";
        } catch (const DataFileError& e) {
            if (c.message)
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.name;
        }
        // The cut in a child comes after the formula's own fields were readable, so a load must
        // not leave even those behind.
        EXPECT_EQ(f, CRegFormula()) << c.name;
    }
}

TEST(CRegFormulaTest, CsvLineAndValidity)
{
    EXPECT_EQ(Formula(QStringLiteral("全体"), 0.9, 1.5, -2, 1).CsvString(), QStringLiteral("全体,0.9,1.5,-2"));
    // A missing value becomes an empty cell and keeps its comma; spanIndex is not part of the
    // line.
    EXPECT_EQ(Formula(QStringLiteral("全体"), MissingValue, MissingValue, MissingValue, 1).CsvString(),
              QStringLiteral("全体,,,"));
    EXPECT_EQ(Formula(QStringLiteral("2024年3月"), 1, 0.33333333, 5E-09, 0).CsvString(),
              QStringLiteral("2024年3月,1,0.33333333,5E-09"));
    EXPECT_TRUE(CRegFormula().IsValid());
    // One missing value is enough, here b and below r.
    EXPECT_FALSE(Formula({}, 1, 1, MissingValue, 0).IsValid());
    EXPECT_FALSE(Formula({}, MissingValue, 1, 1, 0).IsValid());
}

TEST(CRegFormulaTest, CopyMakesNewChildren)
{
    const CRegFormula f = YearlyFormula();
    CRegFormula copy = f.Copy();
    EXPECT_EQ(copy, f);
    copy.ColRegFormula[1].Title = QStringLiteral("変更");
    // Gives the copy a grandchild, so that the second Copy below has one to drop.
    copy.ColRegFormula[1].ColRegFormula.push_back(CRegFormula());
    EXPECT_EQ(f.ColRegFormula[1].Title, QStringLiteral("2023年"));
    // A grandchild, which no record holds, is not copied either.
    EXPECT_TRUE(copy.Copy().ColRegFormula[1].ColRegFormula.empty());
}

} // namespace
