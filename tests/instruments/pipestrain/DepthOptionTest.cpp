/*
 * Checks the binary form of the depth option table and that its copies share no options. A table
 * is saved as a 4-byte count, then for each option an 8-byte depth, a 2-byte colour index and a
 * comment with a 2-byte character count. SaveOptions writes a table to memory, a BinaryReader over
 * such bytes feeds Load, and SameDepthOptions compares the results. Bytes that Load cannot accept
 * end in a DataFileError.
 */
#include "DistTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

namespace {

QByteArray SaveOptions(const CDistDepthOptionTable& table)
{
    BinaryWriter writer;
    table.Save(writer, QStringLiteral("7.03.000"));
    return writer.Data();
}

} // namespace

TEST(DepthOptionTest, TheDefaultTableTakes1204BytesAndReadsBackUnchanged)
{
    const auto table = CDistDepthOptionTable::MakeDefault();
    const QByteArray bytes = SaveOptions(*table);
    // 4 bytes of count + 100 options of 12 bytes each (8 depth, 2 colour, 2 for the length of an
    // empty comment) = 1204.
    ASSERT_EQ(bytes.size(), 1204);
    EXPECT_EQ(TestBytes::ToHex(bytes.left(16)), QStringLiteral("64 00 00 00 A0 C8 EB 85 F3 CC E1 FF 00 00 00 00"));
    EXPECT_EQ(TestBytes::ToHex(bytes.right(12)), QStringLiteral("A0 C8 EB 85 F3 CC E1 FF 03 00 00 00"));

    // The same bytes must read alike under both version strings, and AtEnd shows that neither
    // reading stops short.
    for (const char* version : {"4.00.001", "7.03.000"}) {
        BinaryReader reader(bytes);
        CDistDepthOptionTable read;
        read.Load(reader, QString::fromLatin1(version));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_TRUE(SameDepthOptions(&read, table.get()));
    }
}

TEST(DepthOptionTest, AFullWidthCommentIsCountedInCharacters)
{
    CDistDepthOptionTable table;
    auto item = std::make_unique<CDistDepthOptionItem>();
    item->SetDepth(5.0);
    item->SetColorIndex(3);
    item->SetComment(QStringLiteral("確定"));
    // The second argument of Add has no counterpart in the expected bytes; the record ends with
    // the comment text.
    table.Add(std::move(item), QStringLiteral("5"));
    const QByteArray expected = TestBytes::FromHex("01 00 00 00  00 00 00 00 00 00 14 40  03 00  02 00 8A 6D 92 E8");
    EXPECT_EQ(TestBytes::ToHex(SaveOptions(table)), TestBytes::ToHex(expected));
    BinaryReader reader(expected);
    CDistDepthOptionTable read;
    read.Load(reader, QStringLiteral("4.00.001"));
    EXPECT_TRUE(SameDepthOptions(&read, &table));
}

TEST(DepthOptionTest, ClonesAndCopiesAreIndependent)
{
    const auto table = CDistDepthOptionTable::MakeDefault();
    const auto clone = table->GetClone();
    clone->Item(1)->SetComment(QStringLiteral("潜在(C)-ややあり"));
    clone->Item(2)->SetDepth(3.0);
    // The clone's edits must not show here, so GetClone has to copy the options themselves and not
    // just pointers to them.
    EXPECT_TRUE(table->Item(1)->Comment().isEmpty());
    EXPECT_EQ(table->Item(2)->Depth(), MissingValue);

    CDistDepthOptionTable target;
    // These three options must be gone after CopyTo: the count becomes 100, not 103.
    for (int i = 0; i < 3; ++i)
        target.Add(std::make_unique<CDistDepthOptionItem>());
    clone->CopyTo(target);
    EXPECT_EQ(target.count(), 100);
    EXPECT_TRUE(SameDepthOptions(&target, clone.get()));
    target.Remove(1);
    EXPECT_EQ(target.count(), 99);
    // The option with depth 3.0 was second and moves up to 1, which leaves 99 options and makes
    // 100 an outside position.
    EXPECT_EQ(target.Item(1)->Depth(), 3.0);
    EXPECT_EQ(target.Item(0), nullptr);
    EXPECT_EQ(target.Item(100), nullptr);
    target.Clear();
    EXPECT_EQ(target.count(), 0);
}

TEST(DepthOptionTest, BadTablesAreCleanErrorsThatLeaveTheTableAlone)
{
    const QByteArray cases[] = {
        TestBytes::FromHex("FF FF FF FF"),                         // negative count
        TestBytes::FromHex("00 00 00 10  00 00"),                  // a count the file cannot hold
        TestBytes::FromHex("02 00 00 00") + QByteArray(12, '\0'),  // ends after one option
        TestBytes::FromHex("01 00 00 00") + QByteArray(10, '\0') + TestBytes::FromHex("05 00 41"),
        QByteArray("ab"),
    };
    for (const QByteArray& bytes : cases) {
        CDistDepthOptionTable table;
        table.Add(std::make_unique<CDistDepthOptionItem>());
        BinaryReader reader(bytes);
        EXPECT_THROW(table.Load(reader, QStringLiteral("7.03.000")), DataFileError);
        // The option added before the load is still the only one, even where a whole option was
        // read before the data ran out.
        EXPECT_EQ(table.count(), 1);
    }
    const QByteArray valid = SaveOptions(*CDistDepthOptionTable::MakeDefault());
    TestBytes::ForEachDamagedCopy(valid, 2000, [](const QByteArray& bytes) {
        BinaryReader reader(bytes);
        CDistDepthOptionTable table;
        try {
            table.Load(reader, QStringLiteral("7.03.000"));
        } catch (const DataFileError&) {
        }
    });
}
