/*
 * Saves a scatter period under several file versions and loads it again, checking both the
 * record's length and the fields that come back. The rain fields JiAlpha, JiRDays and JiTodayNoadd
 * are in the record from 5.97.000 on. For older versions a load has to leave them at the defaults
 * that the first test pins down.
 */
#include "analysis/correlation/CScatterSpan.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "platform/Cp932.h"
#include "common/DataFileError.h"

#include <gtest/gtest.h>

namespace {

// The three rain values differ from the defaults 0.9, 30 and FileFalse, otherwise a field lost in
// the file would go unnoticed.
CScatterSpan RainyPeriod()
{
    CScatterSpan span;
    span.SpanName = QStringLiteral("梅雨期");
    span.StaDate = 45444;
    span.EndDate = 45504.5;
    span.Color = 5;
    span.DivType = 2;
    span.KinjiFlg = FileTrue;
    span.JiAlpha = 0.75;
    span.JiRDays = 12;
    span.JiTodayNoadd = FileTrue;
    return span;
}

QByteArray Saved(const CScatterSpan& span, const QString& version)
{
    BinaryWriter writer;
    span.DataFileSave(writer, 0, version);
    return writer.Data();
}

TEST(CScatterSpanTest, NewPeriodHasTheRainDefaults)
{
    const CScatterSpan span;
    EXPECT_EQ(span.JiAlpha, 0.9);
    EXPECT_EQ(span.JiRDays, 30);
    EXPECT_EQ(span.JiTodayNoadd, FileFalse);
    EXPECT_EQ(span.KinjiFlg, FileFalse);
    EXPECT_EQ(span.StaDate, 0);
    EXPECT_EQ(RainyPeriod().Copy(), RainyPeriod());
}

TEST(CScatterSpanTest, RainFieldsStandFromTheirVersionOn)
{
    const CScatterSpan span = RainyPeriod();
    // A two-byte length and the CP932 bytes: 2 + 6 = 8 for this name.
    const qsizetype nameBytes = 2 + qsizetype(Cp932::ByteLength(span.SpanName));
    struct Case {
        const char* version;
        qsizetype afterName;
    };
    // The step from 24 to 38 bytes is the 14 bytes of the three rain fields.
    const Case cases[] = {{"5.96.000", 24}, {"5.97.000", 38}, {"5.98.000", 38}, {"7.03.000", 38}, {"4.90.000", 24}};
    for (const Case& c : cases) {
        const QString version = QString::fromLatin1(c.version);
        const QByteArray bytes = Saved(span, version);
        EXPECT_EQ(bytes.size() - nameBytes, c.afterName) << c.version;

        BinaryReader reader(bytes);
        CScatterSpan back;
        back.DataFileLoad(reader, 0, version);
        EXPECT_TRUE(reader.AtEnd()) << c.version;
        CScatterSpan expected = span;
        if (c.afterName == 24) {
            expected.JiAlpha = 0.9;
            expected.JiRDays = 30;
            expected.JiTodayNoadd = FileFalse;
        }
        EXPECT_EQ(back, expected) << c.version;
    }
}

TEST(CScatterSpanTest, CutRecordThrowsAndChangesNothing)
{
    const QByteArray bytes = Saved(RainyPeriod(), QStringLiteral("7.03.000"));
    // Nothing at all, half of the name's length, a cut behind the eight name bytes, and one byte
    // short of the full 46.
    for (qsizetype keep : {qsizetype(0), qsizetype(1), qsizetype(12), bytes.size() - 1}) {
        BinaryReader reader(bytes.left(keep));
        CScatterSpan span;
        EXPECT_THROW(span.DataFileLoad(reader, 0, QStringLiteral("7.03.000")), DataFileError) << keep;
        // Fields read before the cut must not show in the period.
        EXPECT_EQ(span, CScatterSpan()) << keep;
    }
}

} // namespace
