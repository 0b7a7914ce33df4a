// The sheet readers against mangled sheets: from a sheet the water-level
// writer made, seeded mutations (flipped and dropped bytes, cut ends, stray
// markup, repeated pieces, entity tricks) go to every kind's reader. None may
// crash or run away (the sanitizers watch), and a refused sheet leaves the
// record exactly as it was. TERVIX_FUZZ_ROUNDS asks for a longer run.

#include "XmlWaterSheetFixture.h"

#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "exchange/xml/XMLWaterModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"

#include <QFile>

#include <random>

namespace {

// Turns one good water-level sheet into many damaged ones and hands each to four readers through a
// file on disk. Mutate makes one to four random edits on a copy of the seed; the test writes the
// result, reads it into fresh records and checks what a refusal leaves behind. The generator
// starts from a fixed number, so a failing round comes back when the test is run again with the
// same build.
QByteArray Mutate(const QByteArray& seed, std::mt19937& random)
{
    QByteArray bytes = seed;
    static const QByteArray pieces[] = {"<", ">", "&", "&amp;", "&#0;", "&x;", "<!DOCTYPE a [<!ENTITY x \"y\">]>",
                                        "<![CDATA[", "]]>", "</測定>", "<測定>", "<?xml?>", "\x81", "\xff\xfe",
                                        "<e><e><e><e><e><e><e><e>", "<!--", "-->", "\"", "\r\n"};
    std::uniform_int_distribution<int> kinds(0, 5);
    const int steps = 1 + int(random() % 4);
    // A cut at 0 or a removal can empty the sheet. The loop must then end, because the position is
    // drawn modulo the size.
    for (int s = 0; s < steps && !bytes.isEmpty(); ++s) {
        const qsizetype at = qsizetype(random() % uint32_t(bytes.size()));
        switch (kinds(random)) {
        case 0:
            bytes[at] = char(random() & 0xFF);
            break;
        case 1:
            // Up to 16 bytes go. Near the end QByteArray removes just what is left, so the length
            // needs no bound here.
            bytes.remove(at, qsizetype(1 + random() % 16));
            break;
        case 2:
            bytes.truncate(at);
            break;
        case 3:
            bytes.insert(at, pieces[random() % std::size(pieces)]);
            break;
        case 4: {
            // Clipped to what remains: at byte 95 of 100 a draw of 200 becomes 5. The copy goes in
            // front of the original, so the piece stands twice in a row.
            const qsizetype length = std::min<qsizetype>(qsizetype(1 + random() % 200), bytes.size() - at);
            bytes.insert(at, bytes.mid(at, length));
            break;
        }
        default:
            // Gives the sheet another kind's test code, so that a reader which would turn B1312
            // away can get further into the content.
            bytes.replace(QByteArray("B1312"), QByteArray(random() % 2 ? "B1725" : "B1731"));
            break;
        }
    }
    return bytes;
}

class XmlReaderFuzzTest : public XmlWaterSheetFixture {};

TEST_F(XmlReaderFuzzTest, MangledSheetsNeverHurtTheReaders)
{
    std::vector<std::pair<double, double>> readings;
    // Forty hourly readings from midnight: the last, i = 39, falls at 15:00 on 2 May, inside the
    // sheet's period.
    for (int i = 0; i < 40; ++i)
        readings.emplace_back(Day(2012, 5, 1) + i / 24.0, 1 + i / 10.0);
    const int32_t w = AddGauge(QStringLiteral("W-1"), readings);
    BeginSheet(w, Day(2012, 5, 1), Day(2012, 5, 3));
    XMLStandardModule::CurXmlHeader.LocalX = 3;
    XMLStandardModule::CurXmlWater.Comment = QStringLiteral("コメント");
    const QByteArray seed = XMLWaterModule::ComposeWaterXmlSheet();
    ASSERT_FALSE(seed.isEmpty());

    // A value that is not a number reads as 0. No round runs then, and the closing check on
    // refused fails.
    const int rounds = qEnvironmentVariableIsSet("TERVIX_FUZZ_ROUNDS") ? qEnvironmentVariableIntValue("TERVIX_FUZZ_ROUNDS") : 150;
    const QString path = folder.filePath(QStringLiteral("fuzz.xml"));
    std::mt19937 random(20260101);
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray bytes = Mutate(seed, random);
        {
            // The block closes the file, and so flushes it, before a reader opens the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        WaterGaugeRecord water;
        // One reading beforehand gives a refusal something to spoil. Count and vector are checked
        // apart, as either could change alone.
        water.Points = {{Day(2000, 1, 1), 1, {}}};
        water.PointCount = 1;
        const bool readWater = XMLWaterModule::ReadWaterXml(path, water, 1, true);
        if (!readWater) {
            ++refused;
            EXPECT_EQ(water.PointCount, 1);
            EXPECT_EQ(water.Points.size(), 1u);
        }
        TiltGaugeRecord tilt;
        // This record starts empty, so a refusal must leave it at zero readings. A sheet that is
        // accepted passes whatever it holds.
        EXPECT_TRUE(XMLTiltModule::ReadTiltXml(path, tilt, 0, true) || tilt.PointCount == 0);
        ExpandGaugeRecord expand;
        EXPECT_TRUE(XMLExpandModule::ReadExpandXml(path, expand, 0, true) || expand.PointCount == 0);
        DistGaugeRecord dist;
        dist.GaugeLayout = 1;
        EXPECT_TRUE(XMLDistModule::ReadDistXml(path, dist, 2, true) || dist.SurveyCount == 0);
    }
    // The mutations reach both roads: some sheets are refused, some still read.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, rounds);
}

} // namespace
