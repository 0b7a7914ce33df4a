// The column's layers, its record inside an owner's figure record, its copies.
#include "TestBytes.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "document/soil/CHistogramFigure.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Layers 0 to count - 1 each 1 m thick, with a symbol and a name.
void FillLayers(CHistogramFigure& column, int16_t count)
{
    // Layer i runs from i to i + 1, so each layer starts where the one above ends. A full column
    // gets the soil ids 60 to 159, inside the range 0 to 210 that a load accepts.
    for (int16_t i = 0; i < count; ++i) {
        column.SetUpperDepth(i, i);
        column.SetLowerDepth(i, i + 1.0);
        column.SetSoilId(i, 60 + i);
        column.SetSoilName(i, QStringLiteral("層%1").arg(i));
    }
}

// Mode 0 writes the layers as they are; mode 1 writes a template, with blank layers and the real
// font.
QByteArray Saved(const CHistogramFigure& column, int16_t mode)
{
    BinaryWriter writer;
    column.FileSave(writer, mode, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

// A DataFileError passes through to the caller, which the tests on damaged records rely on.
void Load(CHistogramFigure& column, const QByteArray& bytes)
{
    BinaryReader reader(bytes);
    column.FileLoad(reader, 0, 0, QStringLiteral("7.03.000"));
}

// Everything a column holds in layers 0 to 99 and its font, for comparing.
QByteArray Contents(const CHistogramFigure& column)
{
    return Saved(column, 0);
}

} // namespace

TEST(CHistogramFigure, ANewColumnIsEmptyWithTheDefaultFont)
{
    CHistogramFigure column;
    // -1 means no used layer, so a loop from 0 up to this index does nothing.
    EXPECT_EQ(column.HistMaxIndex(), -1);
    for (int16_t i : {0, 50, 99}) {
        EXPECT_EQ(column.UpperDepth(i), MissingValue);
        EXPECT_EQ(column.LowerDepth(i), MissingValue);
        EXPECT_EQ(column.soilId(i), 0);
        EXPECT_TRUE(column.SoilName(i).isEmpty());
    }
    // The slots beyond the column start as zeros.
    EXPECT_EQ(column.UpperDepth(100), 0.0);
    EXPECT_EQ(column.LowerDepth(198), 0.0);
    EXPECT_EQ(column.TextFont, CFontParam());
    EXPECT_EQ(column.TextFont.name, QStringLiteral("ＭＳ Ｐ明朝"));
}

TEST(CHistogramFigure, TheUsedLayersEndAtTheFirstMissingLowerDepth)
{
    struct Case {
        const char* what;
        int16_t filled;       // layers 0 .. filled - 1 get depths
        int16_t missingLayer; // then this layer's lower depth is missing (-1: none)
        int32_t expected;
    };
    // In the second case layer 6 still has its depths, but the search stops at layer 5 and gives
    // 4. In the full case slot 100 holds 0.0, which is not MissingValue, so 99 also shows that the
    // search ends with the column's 100 layers.
    const Case cases[] = {
        {"empty", 0, -1, -1},
        {"layer 5 missing, layer 6 set", 7, 5, 4},
        {"all 100", 100, -1, 99},
        {"only layer 0 missing", 3, 0, -1},
    };
    for (const Case& c : cases) {
        CHistogramFigure column;
        FillLayers(column, c.filled);
        if (c.missingLayer >= 0)
            column.SetLowerDepth(c.missingLayer, MissingValue);
        EXPECT_EQ(column.HistMaxIndex(), c.expected) << c.what;
    }
    CHistogramFigure column;
    column.SetLowerDepth(0, 2.0); // the upper depth stays missing
    EXPECT_EQ(column.HistMaxIndex(), 0) << "a lower depth alone makes a layer used";
}

TEST(CHistogramFigure, IndexesOutsideTheSlotsAreRefused)
{
    CHistogramFigure column;
    // The slots run from 0 to 198, so 199 is the first index past them. 32767 is the largest value
    // an int16_t holds.
    for (int16_t idx : {int16_t(-1), int16_t(199), int16_t(32767)}) {
        EXPECT_THROW(column.UpperDepth(idx), std::out_of_range) << idx;
        EXPECT_THROW(column.SetLowerDepth(idx, 1.0), std::out_of_range) << idx;
        EXPECT_THROW(column.SetSoilId(idx, 1), std::out_of_range) << idx;
        EXPECT_THROW(column.SoilName(idx), std::out_of_range) << idx;
    }
    // The last slot can be written and read although it lies beyond the 100 layers that are saved.
    column.SetUpperDepth(198, 5.0);
    EXPECT_EQ(column.UpperDepth(198), 5.0);
}

TEST(CHistogramFigure, ATemplateKeepsTheFontButNoLayer)
{
    CHistogramFigure column;
    FillLayers(column, 30);
    column.TextFont.Size = 4.5;
    const QByteArray bytes = Saved(column, 1);
    // 2 bytes for the last index, 100 entries of 22 bytes and 25 for the font. An ASSERT, because
    // the slices below count on these offsets.
    ASSERT_EQ(bytes.size(), 2227);
    EXPECT_EQ(TestBytes::ToHex(bytes.left(2)), QStringLiteral("63 00"));
    // MissingValue, MissingValue, soil id 0 and an empty name.
    BinaryWriter w;
    // The order of these writes is the layout of an entry: 16 bytes of depths, 4 of soil id and 2
    // of name count make 22.
    w.WriteDoubles(MissingValue, MissingValue);
    w.WriteInt32(0);
    w.WriteInt16(0);
    const QByteArray entry = w.TakeData();
    ASSERT_EQ(entry.size(), 22);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(bytes.mid(2 + 22 * i, 22), entry) << "layer " << i;
    // The font record: an 11-byte face name with its count, size, colour, direction.
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(2202, 2)), QStringLiteral("06 00"));

    CHistogramFigure loaded;
    // Filled first, so that -1 below shows the template's blank entries replacing existing layers.
    FillLayers(loaded, 10);
    Load(loaded, bytes);
    EXPECT_EQ(loaded.HistMaxIndex(), -1);
    EXPECT_EQ(loaded.TextFont.Size, 4.5);
}

TEST(CHistogramFigure, RecordsReadBackEqual)
{
    CHistogramFigure column;
    FillLayers(column, 100);
    // Mixes wide characters with a space and brackets, so the name's character count differs from
    // its byte count.
    column.SetSoilName(3, QStringLiteral("風化した砂岩 (上部)"));
    // 210 is the highest soil id a load accepts; 211 is refused among the damaged records below.
    column.SetSoilId(4, 210);
    column.TextFont = CFontParam{QStringLiteral("ＭＳ ゴシック"), 2.5, 4, 0};
    const QByteArray bytes = Saved(column, 0);

    CHistogramFigure loaded;
    Load(loaded, bytes);
    // Saving again must give the same bytes. The checks after it read single values, which a fault
    // shared by saving and loading could otherwise hide.
    EXPECT_EQ(Contents(loaded), bytes);
    EXPECT_EQ(loaded.HistMaxIndex(), 99);
    EXPECT_EQ(loaded.SoilName(3), QStringLiteral("風化した砂岩 (上部)"));
    EXPECT_EQ(loaded.TextFont, column.TextFont);
}

TEST(CHistogramFigure, AShortRecordLeavesTheLaterLayersAsTheyWere)
{
    struct Case {
        int16_t last;
        int32_t expectedMax;
    };
    // Written by hand: the last index, then its entries, then the font.
    for (const Case& c : {Case{49, 99}, Case{-1, 99}, Case{150, 99}}) {
        // With a last index of -1 the loop writes no entry and the record is just the index and
        // the font, which is still valid.
        BinaryWriter writer;
        writer.WriteInt16(c.last);
        for (int i = 0; i <= c.last; ++i) {
            writer.WriteDoubles(i * 2.0, i * 2.0 + 2.0);
            writer.WriteInt32(51);
            writer.WriteLengthString(QStringLiteral("砂"));
        }
        CFontParam().FileSave(writer, 0);

        CHistogramFigure column;
        FillLayers(column, 100);
        Load(column, writer.TakeData());
        // 99 in each case: the old layers after a short record stay in use, and the entries up to
        // 150 count only as far as layer 99.
        EXPECT_EQ(column.HistMaxIndex(), c.expectedMax) << c.last;
        if (c.last >= 49) {
            // The record's layer 49 ends at 49 * 2 + 2 = 100, while the old layer 50 starts at 50.
            // The load accepts depths that do not join up.
            EXPECT_EQ(column.LowerDepth(49), 100.0);
            EXPECT_EQ(column.soilId(49), 51);
        }
        // Layer 50 keeps its own values unless the record reached it.
        EXPECT_EQ(column.LowerDepth(50), c.last >= 50 ? 102.0 : 51.0) << c.last;
        EXPECT_EQ(column.SoilName(99), c.last >= 99 ? QStringLiteral("砂") : QStringLiteral("層99")) << c.last;
        // Entries past layer 99 are stored in the extra slots: 150 * 2 = 300.
        if (c.last == 150) {
            EXPECT_EQ(column.UpperDepth(150), 300.0);
        }
    }
}

TEST(CHistogramFigure, DamagedRecordsAreReadErrorsAndChangeNothing)
{
    CHistogramFigure source;
    FillLayers(source, 3);
    const QByteArray valid = Saved(source, 0);

    // Swaps only the leading last index; the entries behind it stay as they were.
    const auto withLast = [&](int16_t last) {
        QByteArray bytes = valid;
        BinaryWriter w;
        w.WriteInt16(last);
        bytes.replace(0, 2, w.TakeData());
        return bytes;
    };
    const auto withSoil = [&](int32_t id) {
        QByteArray bytes = valid;
        BinaryWriter w;
        w.WriteInt32(id);
        bytes.replace(2 + 16, 4, w.TakeData()); // layer 0's soil id
        return bytes;
    };
    const auto withNameCount = [&](int16_t count) {
        // Keeps the index and layer 0's depths and soil id, 22 bytes, then adds the given count
        // with only three bytes of name behind it.
        QByteArray bytes = valid.left(2 + 20); // up to layer 0's name
        BinaryWriter w;
        w.WriteInt16(count);
        return bytes + w.TakeData() + QByteArray("abc");
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The cuts fail at different depths of the read. With 30 bytes layer 0 is complete and layer 1
    // is not; in the font case every layer has been read before the error. The garbage bytes give
    // a negative last index.
    const Case cases[] = {
        {"nothing", QByteArray()},
        {"half a count", valid.left(1)},
        {"cut inside a layer", valid.left(30)},
        {"cut inside the font", valid.left(valid.size() - 3)},
        {"last index -2", withLast(-2)},
        {"last index 199", withLast(199)},
        {"last index 32767", withLast(32767)},
        {"soil id -1", withSoil(-1)},
        {"soil id 211", withSoil(211)},
        {"name count past the file", withNameCount(200)},
        {"negative name count", withNameCount(-5)},
        {"garbage", QByteArray(2227, '\xA5')},
    };
    for (const Case& c : cases) {
        CHistogramFigure column;
        FillLayers(column, 100);
        // Differs from the size in the records, so a font taken over before the error would show
        // in the comparison.
        column.TextFont.Size = 7.0;
        const QByteArray before = Contents(column);
        try {
            Load(column, c.bytes);
            ADD_FAILURE() << c.what << ": read without an error";
        } catch (const DataFileError& e) {
            EXPECT_FALSE(e.Message().isEmpty()) << c.what;
        }
        // A load must therefore read and check the whole record, font included, before it changes
        // the column.
        EXPECT_EQ(Contents(column), before) << c.what;
    }

    // Every damaged copy ends in a clean result or a clean error.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        // Either outcome is accepted, but only DataFileError is caught; another exception would
        // fail the test.
        CHistogramFigure column;
        try {
            Load(column, bytes);
        } catch (const DataFileError&) {
        }
    });
}

TEST(CHistogramFigure, ACopyHasItsOwnLayersAndFont)
{
    CHistogramFigure source;
    FillLayers(source, 12);
    source.TextFont.Size = 6.0;
    // Slots 100 and 150 lie outside the copied layers. The target gets its own value in slot 100,
    // so that an unwanted copy would be noticed.
    source.SetUpperDepth(100, 77.0);
    source.SetSoilName(150, QStringLiteral("外"));

    CHistogramFigure copy;
    copy.SetUpperDepth(100, 5.0);
    FillLayers(copy, 40);
    copy.CopyData(source);
    EXPECT_EQ(Contents(copy), Contents(source));
    // The target had 40 layers; the source's missing depths replace layers 12 to 39, so 11 is the
    // last one used.
    EXPECT_EQ(copy.HistMaxIndex(), 11);
    EXPECT_EQ(copy.UpperDepth(100), 5.0) << "slots beyond the column are not copied";
    EXPECT_TRUE(copy.SoilName(150).isEmpty());

    // Changes to the copy must not reach the source, so layers and font may not be shared.
    copy.TextFont.Size = 9.0;
    copy.SetSoilName(0, QStringLiteral("変更"));
    EXPECT_EQ(source.TextFont.Size, 6.0);
    EXPECT_EQ(source.SoilName(0), QStringLiteral("層0"));

    copy.CopyData(copy);
    EXPECT_EQ(copy.SoilName(0), QStringLiteral("変更")) << "a copy onto itself keeps the column";

    // Resets the 100 layers and the font but leaves the extra slots alone, so slot 100 keeps its
    // 5.0.
    copy.InitData();
    EXPECT_EQ(copy.HistMaxIndex(), -1);
    EXPECT_EQ(copy.TextFont, CFontParam());
    EXPECT_EQ(copy.UpperDepth(100), 5.0);
}
