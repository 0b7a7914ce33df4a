/*
 * Saves CDataARW records with BinaryWriter, reads them back with BinaryReader and compares bytes
 * and objects. The version text chooses among record layouts of 292, 306 and 308 bytes, and fields
 * a layout lacks keep what the object held before loading. Most tests build on Saved, Loaded and
 * Filled, a record whose values differ from the defaults so that a lost field shows. The later
 * tests cover the template mode, damaged bytes and the failure text, which is stored and copied
 * like a field.
 */
#include "analysis/regression/CDataARW.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "../../support/TestBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const QString Current = QStringLiteral("7.03.000");
// This version and the next stand on either side of a change of layout: 6.90.010 writes 306 bytes
// and 6.90.009 writes 292.
const QString RulesVersion = QStringLiteral("6.90.010");
const QString BeforeRules = QStringLiteral("6.90.009");

// Mode 0 writes the whole record. TemplateMode leaves out the two kinds at its start.
QByteArray Saved(const CDataARW& data, const QString& version, int16_t mode = 0)
{
    BinaryWriter writer;
    data.ARWdataFileSave(writer, mode, version);
    return writer.TakeData();
}

// Loads into a fresh object, so fields missing from the version show their defaults. The check for
// the end matters because bytes left unread would shift whatever follows the record in a file.
CDataARW Loaded(const QByteArray& bytes, const QString& version)
{
    CDataARW data;
    BinaryReader reader(bytes);
    data.ARWdataFileLoad(reader, 0, version, version);
    EXPECT_TRUE(reader.AtEnd()) << version.toStdString();
    return data;
}

QByteArray DoubleBytes(double value)
{
    // Takes the bytes as they lie in memory, so the comparison is exact, and the machine's byte
    // order has to be that of the record.
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

// Every field away from its default, with texts in both code-page widths.
CDataARW Filled()
{
    CDataARW d;
    d.MinIndexCheck = WaterLevelKind;
    d.MaxIndexCheck = FlowMeterKind;
    d.AnalyzeSetting = QStringLiteral("W-01孔");
    d.AnalyzeSampling = QStringLiteral("流量ａ");
    d.dateSpan = 1;
    d.DateAnaStart = 43000.5;
    d.DateAnaEnd = 43100.25;
    d.DateSamplingStart = 42990;
    d.DateSamplingEnd = 43050;
    d.AnalyzeSamplingTarget = 1;
    d.FormulaChoice = 1;
    d.JiAlpha = 0.85;
    d.JiDays = 14;
    d.JiDelayDays = 2;
    d.JiPracticalFormulaType = 1;
    d.WaterDelayDays = 3;
    d.TiltAnaTarget = 2;
    d.TiltBaseOption = 0;
    d.WaterSampling = 1;
    d.TiltSampling = 2;
    d.ExpandSampling = 1;
    d.AnchorSampling = 2;
    d.FlowSampling = 1;
    d.otherSampling = 2;
    d.SnowSampling = 1;
    d.MeltSnowSampling = 2;
    d.TemperatSampling = 1;
    d.CorA = 0.05;
    d.CorB = 1.99;
    d.corr = 0.998652;
    d.corExpA = 0.5085208;
    d.corExpB = 0.3834344;
    d.corExpR = 0.976935;
    d.AnalyzeDraw = 1;
    d.JiAlphaFor = 0.5;
    d.JiAlphaTo = 0.95;
    d.JiAlphaStep = 0.05;
    d.JiDaysFor = 5;
    d.JiDaysTo = 60;
    d.JiDaysStep = 5;
    d.JiDelayFor = 0;
    d.JiDelayTo = 3;
    d.JiDelayStep = 1;
    d.DelayWaterFor = 0;
    d.DelayWaterTo = 2;
    d.DelayWaterStep = 1;
    d.ScanningPatterns = 4321;
    d.AveX = 3;
    d.AveY = 6.02;
    d.vx = 2;
    d.vy = 7.9416;
    d.vxy = 3.98;
    d.numbersampling = 5;
    d.FinalActionSgn = -1;
    d.SetCorrelationErrorText(QStringLiteral("サンプリングできるデータがありません"));
    return d;
}

} // namespace

TEST(CDataARWRecordTest, DefaultRecordBytesAndSizesByVersion)
{
    const CDataARW fresh;
    const QByteArray bytes = Saved(fresh, Current);
    // Two kinds of two bytes, 0 and 1 with the low byte first, then two names. Each name is a
    // count of 2 followed by four bytes, because the count is in characters and not in bytes.
    const QByteArray head = TestBytes::FromHex("00 00 01 00 02 00 82 C8 82 B5 02 00 82 C8 82 B5");
    // The 16 bytes of the head and four dates of 8 bytes make 48. Checked first so that the slices
    // below exist.
    ASSERT_GE(bytes.size(), 48);
    EXPECT_EQ(TestBytes::ToHex(bytes.left(16)), TestBytes::ToHex(head));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bytes.mid(16 + 8 * i, 8), DoubleBytes(NoDate)) << i;

    // Seven two-byte fields, the later rules and the tilt base option, make the step from 292 to
    // 306. The step unit adds the last two bytes.
    const struct {
        const char* version;
        qsizetype size;
    } sizes[] = {{"7.03.000", 308}, {"6.90.021", 308}, {"6.90.020", 306}, {"6.90.010", 306},
                 {"6.90.009", 292}, {"6.00.000", 292}};
    for (const auto& c : sizes)
        EXPECT_EQ(Saved(fresh, QString::fromLatin1(c.version)).size(), c.size) << c.version;
    // The longer records only append: the older layout is a prefix.
    EXPECT_EQ(Saved(fresh, BeforeRules), bytes.left(292));
    EXPECT_EQ(Saved(fresh, RulesVersion), bytes.left(306));
}

TEST(CDataARWRecordTest, RoundTripsInEveryLayout)
{
    const CDataARW source = Filled();
    EXPECT_EQ(Loaded(Saved(source, Current), Current), source);

    // Without the step unit the hourly setting is not kept.
    CDataARW expected = source;
    // Both older layouts lack the step unit, so this expectation holds for the second comparison
    // too.
    expected.dateSpan = 0;
    EXPECT_EQ(Loaded(Saved(source, RulesVersion), RulesVersion), expected);

    // Before the later rules a fresh object keeps its defaults for them.
    expected.AnchorSampling = expected.FlowSampling = expected.otherSampling = 0;
    expected.SnowSampling = expected.MeltSnowSampling = expected.TemperatSampling = 0;
    // Filled sets this to 0, so a 1 after loading can only be the default.
    expected.TiltBaseOption = 1;
    const CDataARW old = Loaded(Saved(source, BeforeRules), BeforeRules);
    EXPECT_EQ(old, expected);
    EXPECT_EQ(old.CorrelationErrorText(), QStringLiteral("サンプリングできるデータがありません"));
}

TEST(CDataARWRecordTest, FieldsTheVersionLacksKeepTheirValues)
{
    // The reverse case: the object holds the odd values and the record the defaults. Fields in the
    // old layout are overwritten, which the kind and the emptied text show, and the others stay as
    // they were.
    CDataARW target = Filled();
    BinaryReader reader(Saved(CDataARW(), BeforeRules));
    target.ARWdataFileLoad(reader, 0, BeforeRules, BeforeRules);
    EXPECT_EQ(target.AnchorSampling, 2);
    EXPECT_EQ(target.TiltBaseOption, 0);
    EXPECT_EQ(target.dateSpan, 1);
    EXPECT_EQ(target.MaxIndexCheck, WaterLevelKind);
    EXPECT_TRUE(target.CorrelationErrorText().isEmpty());
}

TEST(CDataARWRecordTest, TemplateModeLeavesTheKindsToTheFigure)
{
    const CDataARW source = Filled();
    for (const QString& version : {Current, RulesVersion, BeforeRules}) {
        const QByteArray full = Saved(source, version);
        const QByteArray templ = Saved(source, version, CDataARW::TemplateMode);
        // Starts with the counted base name: 5 characters, 6 bytes.
        EXPECT_EQ(templ.left(2), TestBytes::FromHex("05 00")) << version.toStdString();
        // The four bytes left out are the two kinds; everything after them is the same.
        EXPECT_EQ(templ, full.mid(4)) << version.toStdString();

        // The figure writes its two kinds first; the reader needs no mode.
        BinaryWriter figure;
        figure.WriteInt16(source.MinIndexCheck);
        figure.WriteInt16(source.MaxIndexCheck);
        source.ARWdataFileSave(figure, CDataARW::TemplateMode, version);
        CDataARW back;
        BinaryReader reader(figure.TakeData());
        back.ARWdataFileLoad(reader, CDataARW::TemplateMode, version, version);
        // Compared with a load of the full record and not with source, because the older layouts
        // do not hold all of its fields.
        CDataARW direct;
        BinaryReader directReader(full);
        direct.ARWdataFileLoad(directReader, 0, version, version);
        EXPECT_EQ(back, direct) << version.toStdString();
    }
}

TEST(CDataARWRecordTest, DamagedRecordIsAClearErrorAndChangesNothing)
{
    const CDataARW before = Filled();
    for (const QString& version : {Current, RulesVersion, BeforeRules}) {
        const QByteArray valid = Saved(CDataARW(), version);
        // Tries each length short of the full record, from no bytes at all to one byte missing.
        for (qsizetype len = 0; len < valid.size(); ++len) {
            CDataARW data = before;
            BinaryReader reader(valid.left(len));
            EXPECT_THROW(data.ARWdataFileLoad(reader, 0, version, version), DataFileError)
                << version.toStdString() << " at " << len;
            // The record holds defaults and the object does not, so a field assigned before the
            // error would show. A load has to read everything before it changes the object.
            EXPECT_EQ(data, before) << len;
        }
    }

    // A string count the file cannot hold, and a negative one.
    QByteArray longCount = Saved(CDataARW(), Current);
    // The count of the first name is at bytes 4 and 5. It becomes 0x7FFF, or 32767 characters in a
    // record of 308 bytes.
    longCount[4] = char(0xFF);
    longCount[5] = char(0x7F);
    QByteArray negativeCount = Saved(CDataARW(), Current);
    // The count of the second name is at bytes 10 and 11, after the first name's four bytes. All
    // bits set make it -1.
    negativeCount[10] = char(0xFF);
    negativeCount[11] = char(0xFF);
    for (const QByteArray& bad : {longCount, negativeCount, QByteArray(300, char(0xFF))}) {
        CDataARW data = before;
        BinaryReader reader(bad);
        try {
            data.ARWdataFileLoad(reader, 0, Current, Current);
            ADD_FAILURE() << "no error for " << TestBytes::ToHex(bad.left(16)).toStdString();
        } catch (const DataFileError& error) {
            EXPECT_FALSE(error.Message().isEmpty());
        }
        EXPECT_EQ(data, before);
    }

    // Random damage never crashes: it reads or fails cleanly.
    TestBytes::ForEachDamagedCopy(Saved(before, Current), 300, [](const QByteArray& bytes) {
        CDataARW data;
        BinaryReader reader(bytes);
        // Only DataFileError is caught, so an exception of another type would fail the test.
        try {
            data.ARWdataFileLoad(reader, 0, Current, Current);
        } catch (const DataFileError&) {
        }
    });
}

TEST(CDataARWRecordTest, AFailureTextTooLongForTheFieldLeavesNothingWritten)
{
    CDataARW data;
    // The count in front of a text is a signed two-byte number and reaches 32767, so 40000
    // characters do not fit.
    data.SetCorrelationErrorText(QString(40000, QLatin1Char('x')));
    BinaryWriter writer;
    // Bytes already in the writer have to survive the failure, and nothing of the record may
    // follow them.
    writer.WriteInt16(7);
    EXPECT_THROW(data.ARWdataFileSave(writer, 0, Current), DataFileError);
    EXPECT_EQ(writer.Data(), TestBytes::FromHex("07 00"));
}

TEST(CDataARWRecordTest, InitDataAndCopyCarryTheFailureText)
{
    CDataARW failed = Filled();
    // Clears the results but leaves the failure text, which the copy then has to carry as well.
    failed.CorrelationValueClear();
    CDataARW copy;
    copy.CopyData(failed);
    EXPECT_EQ(copy, failed);
    EXPECT_EQ(copy.corr, MissingValue);
    EXPECT_EQ(copy.CorrelationErrorText(), QStringLiteral("サンプリングできるデータがありません"));

    failed.InitData();
    CDataARW fresh;
    // InitData sets everything but the failure text back, so the fresh object needs that text
    // before the two can be equal.
    fresh.SetCorrelationErrorText(failed.CorrelationErrorText());
    EXPECT_EQ(failed, fresh);
    EXPECT_EQ(failed.CorrelationErrorText(), QStringLiteral("サンプリングできるデータがありません"));
}
