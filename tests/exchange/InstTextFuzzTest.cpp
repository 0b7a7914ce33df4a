// Random and mutated lines and files through the splitters and every reader:
// no crash, no read past a field, and a reader that refuses a file leaves the
// instrument exactly as it was; one that takes it keeps the dated readings in
// date order.

#include "InstTextTestSite.h"

#include "exchange/InstTextLines.h"
#include "exchange/InstTextReader.h"
#include "exchange/InstTextSeries.h"
#include "exchange/InstTextWriter.h"
#include "files/FileModule.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

const QStringList Fragments = {"2021", "/",  ":",  ",",  " ",  "  ", "03", "4",  "12.5", "-", "- 1", "",   "a",
                               "あ",   "ｱ",  "\t", "1e5", ".",  "R3", "令和", "99999999", "0.0001", "/,", ",/"};

QString RandomLine(std::mt19937& rng)
{
    auto pick = [&rng](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(rng); };
    QString line;
    const qsizetype n = pick(14);
    for (qsizetype k = 0; k < n; ++k)
        line += Fragments[pick(Fragments.size())];
    return line;
}

// A file's bytes with a few bytes inserted, dropped or replaced by any byte.
QByteArray Mutated(QByteArray bytes, std::mt19937& rng)
{
    auto pick = [&rng](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(rng); };
    const qsizetype edits = 1 + pick(6);
    for (qsizetype e = 0; e < edits; ++e) {
        const qsizetype at = pick(bytes.size() + 1);
        const char byte = char(pick(256));
        switch (pick(3)) {
        case 0: bytes.insert(at, byte); break;
        case 1:
            if (at < bytes.size())
                bytes.remove(at, 1 + pick(4));
            break;
        default:
            if (at < bytes.size())
                bytes[at] = byte;
            break;
        }
    }
    return bytes;
}

class InstTextFuzzTest : public InstTextTestSite {};

TEST_F(InstTextFuzzTest, TheSplittersHoldForAnyLine)
{
    std::mt19937 rng(41);
    QStringList fields;
    for (int i = 0; i < 4000; ++i) {
        const QString line = RandomLine(rng);
        const int count = 2 + i % 9;
        const int blank = i % 2;
        SCOPED_TRACE(line.toStdString());
        const QString dated = FileModule::SplitDataLine(line, count, fields, blank);
        ASSERT_GE(fields.size(), count);
        EXPECT_TRUE(dated.isEmpty() || (dated == QStringLiteral("@") && line.contains(QLatin1Char('/'))));
        for (int f = 0; f < count; ++f) {
            EXPECT_FALSE(fields[f].startsWith(QLatin1Char(' ')) || fields[f].endsWith(QLatin1Char(' ')));
            EXPECT_TRUE(line.contains(fields[f]));
        }
        FileModule::TakeLastField(line, fields, count, 2 + i % 5, blank);
        EXPECT_TRUE(fields[count - 1] == QStringLiteral(" ") || line.contains(fields[count - 1]));
    }
}

TEST_F(InstTextFuzzTest, ReadersRefuseOrTakeMutatedFilesWhole)
{
    std::mt19937 rng(4141);
    const int16_t kinds[] = {KindWater, KindTilt,     KindExpand,    KindOther,     KindRain,     KindGps,
                             KindClinoPole, KindAnchorLdm, KindFlowMeter, KindInclino, KindDist, KindStratum};
    const QStringList seriesLines = {QStringLiteral("2021/03/04,05:06,1.5,2.5,3.5,memo"),
                                     QStringLiteral("2021/03/05,07:08,-1.5,,0.5,"), QString(),
                                     QStringLiteral("2021/03/06,09:10,,1,2,あいう,えお")};
    const QStringList depthLines = {QStringLiteral("2021/03/04,05:06,r"), QStringLiteral("0.5,1,2,3,4"), QString(),
                                    QStringLiteral("1.5,5,6,7,8"), QStringLiteral("2021/03/05,07:08,,x,"),
                                    QStringLiteral("0.5,1,2,3,4")};
    for (const int16_t kind : kinds) {
        ClearTables();
        OpenGenba = GenbaRecord{};
        const int32_t index = New(kind, QStringLiteral("F"));
        const bool depth = kind == KindInclino || kind == KindDist || kind == KindStratum;
        const char* codes[] = {"WAT", "ICL", "DST", "STA", "TLT", "EXP", "OTH", "RIN", "", "", "", "", "GPS", "", "",
                               "CLN", "ANW", "FLW"};
        QStringList lines{QString::fromLatin1(codes[kind])};
        lines += depth ? depthLines : seriesLines;
        const QByteArray seed = Cp932::EncodeLines(lines);
        for (int round = 0; round < 150; ++round) {
            const QByteArray bytes = Mutated(seed, rng);
            const QString path = WriteBytes(QStringLiteral("f.txt"), bytes);
            const QByteArray before = InstTextWriter::FileBytes(kind, index, QStringLiteral(","));
            InstTextReader reader;
            reader.Kind = kind;
            reader.InfoName = QStringLiteral("F");
            reader.Row = round % 3;
            reader.Separator = int16_t(round % 2);
            reader.ReadStyle = int16_t(round % 4 == 0);
            reader.AskDuplicate = [round](int16_t& duplicate) {
                duplicate = int16_t(round % 2);
                return true;
            };
            const int16_t resolution = int16_t(round % 4);
            const bool read = depth ? reader.ReadDepth(path, resolution) : reader.ReadSeries(path, resolution);
            const QByteArray after = InstTextWriter::FileBytes(kind, index, QStringLiteral(","));
            if (!read) {
                ASSERT_EQ(after, before) << "kind " << kind << ": " << bytes.toHex().toStdString();
            }
            if (!depth) {
                double last = -1e300;
                InstTextSeriesAccess::For(kind).forEach(index, [&last](const InstTextReading& r) {
                    if (r.date == NoDate)
                        return;
                    EXPECT_GE(r.date, last);
                    last = r.date;
                });
            }
            // Start the next round from an instrument that is not too large.
            if (after.size() > 20000) {
                ClearTables();
                OpenGenba = GenbaRecord{};
                New(kind, QStringLiteral("F"));
            }
        }
    }
}

// The readers take plainly written dates and numbers by a short road: it
// must give what the program's date-text and number checks give.
TEST_F(InstTextFuzzTest, PlainDatesAndNumbersReadAsTheFullChecksReadThem)
{
    std::mt19937 rng(414141);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int32_t index = New(KindOther, QStringLiteral("P"));
    OtherGauges[size_t(index)].Header.DecimalDigits = 2;
    QStringList lines{QStringLiteral("OTH")};
    std::vector<std::pair<double, double>> expected;
    for (int i = 0; i < 3000; ++i) {
        const QString year = QString::number(pick(0, 3) == 0 ? pick(1890, 2110) : pick(1990, 2030));
        const QString month = QString::number(pick(0, 13));
        const QString day = QString::number(pick(0, 32));
        const QString hour = QString::number(pick(0, 25)); // an empty hour before ":" makes no field
        const QString minute = pick(0, 5) == 0 ? QString() : QString::number(pick(0, 61));
        QString value = QString::number(pick(-120000, 120000) / std::pow(10.0, pick(0, 4)), 'f', pick(0, 4));
        if (pick(0, 6) == 0)
            value += QLatin1Char('0');
        if (pick(0, 9) == 0)
            value = QLatin1Char('0') + value;
        lines << year + QLatin1Char('/') + month + QLatin1Char('/') + day + QLatin1Char(',') + hour + QLatin1Char(':') +
                     minute + QLatin1Char(',') + value + QStringLiteral(",x");
        const QString dateText = year + QLatin1Char('/') + month + QLatin1Char('/') + day + QLatin1Char(' ') +
                                 hour + QLatin1Char(':') +
                                 (minute.isEmpty() ? QStringLiteral("00") : minute) + QStringLiteral(":00");
        const double date =
            TypeModule::CheckDateTimeText(dateText) == CheckValid ? TypeModule::TextToDateOr(dateText, NoDate) : NoDate;
        QString checked = value;
        TypeModule::NormalizeNumericText(checked, -99999.9999, 99999.9999, 5, 2);
        expected.emplace_back(date, TypeModule::TextToDoubleOr(checked, MissingValue));
    }
    InstTextReader reader;
    reader.Kind = KindOther;
    reader.InfoName = QStringLiteral("P");
    // Read at the end, one reading after the other, so that file order is kept where dates are missing.
    ASSERT_TRUE(reader.ReadSeries(WriteLines(QStringLiteral("p.tot"), lines), 2));
    std::vector<std::pair<double, double>> read;
    InstTextSeriesAccess::For(KindOther).forEach(index, [&read](const InstTextReading& r) {
        read.emplace_back(r.date, r.values[0]);
    });
    std::stable_sort(expected.begin(), expected.end());
    std::stable_sort(read.begin(), read.end());
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].first, expected[i].first) << i;
        EXPECT_EQ(read[i].second, expected[i].second) << i;
    }
}

// Text held in memory gives the lines, numbers, stops and refusals a file of
// the same bytes gives, read in pieces: line ends of every kind, a CR LF
// split where a piece ends, lines too long, and a callback that stops.
TEST_F(InstTextFuzzTest, TextInMemoryGivesTheLinesOfAFileOfIt)
{
    std::mt19937 rng(58);
    auto pick = [&rng](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(rng); };
    const QStringList ends = {"\r\n", "\r", "\n", "\n\r", ""};
    using Lines = std::vector<std::pair<int64_t, QByteArray>>;
    const auto cut = [](bool fromFile, const QString& path, const QByteArray& bytes, int64_t stopAt, Lines& lines,
                        QString& error) {
        lines.clear();
        error.clear();
        const auto take = [&](int64_t number, QByteArrayView line) {
            lines.emplace_back(number, line.toByteArray());
            return number != stopAt;
        };
        return fromFile ? InstTextLines::ForEachBytes(path, QStringLiteral("t.txt"), take, error)
                        : InstTextLines::ForEachBytesIn(bytes, QStringLiteral("t.txt"), take, error);
    };
    for (int round = 0; round < 40; ++round) {
        QByteArray bytes;
        const qsizetype count = pick(12);
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype kind = pick(8);
            if (kind == 0)
                bytes += QByteArray(InstTextLines::MaxLineBytes - 2 + pick(5), 'x');
            else if (kind == 1) // a CR ending the file's first piece of 1 MB
                bytes += QByteArray((1 << 20) - 1 - bytes.size() % (1 << 20), 'y') + "\r";
            else
                bytes += Cp932::Encode(RandomLine(rng));
            bytes += ends[pick(ends.size())].toLatin1();
        }
        WriteBytes(QStringLiteral("t.txt"), bytes);
        const int64_t stopAt = pick(3) == 0 ? 1 + pick(count + 1) : 0;
        Lines fromFile;
        Lines fromText;
        QString fileError;
        QString textError;
        const bool fileRead = cut(true, Path(QStringLiteral("t.txt")), bytes, stopAt, fromFile, fileError);
        const bool textRead = cut(false, {}, bytes, stopAt, fromText, textError);
        ASSERT_EQ(textRead, fileRead) << round;
        ASSERT_EQ(textError, fileError) << round;
        ASSERT_EQ(fromText, fromFile) << round;
    }
}

} // namespace
