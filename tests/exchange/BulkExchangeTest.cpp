/*
 * Runs items of the site through the bulk exchange and back: the tests fill the global gauge
 * tables, export an item to a file, mostly wipe the site, then import the file and compare what
 * arrives. The gauge tables and OpenGenba, which holds the name lists, are shared global state, so
 * a test that plays "another site" has to empty both before importing. Refusals are tested by
 * patching exported bytes at fixed offsets, which ties those tests to the field order checked in
 * the first one. The last two tests feed in damaged files drawn from fixed seeds, so that a
 * failing round can be repeated.
 */
#include "BulkTestSite.h"
#include "RandomTextFiles.h"

#include "common/BinaryWriter.h"
#include "exchange/BulkExchange.h"
#include "exchange/InstTextSeries.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/OtherModule.h"
#include "platform/Cp932.h"

#include <QCryptographicHash>
#include <QDir>

#include <limits>

using namespace BulkExchange;

namespace {

// Adds to the site fixture the export and import calls and two snapshot helpers. Surveys and
// Readings return the same type, a list of date and text pairs, so a test can pick either by kind
// and compare states before and after with a plain ==.
class BulkExchangeTest : public BulkTestSite {
protected:

    // A depth item with one survey of two rows on each day given; row values
    // carry the survey's number.
    static int32_t SurveyItem(int16_t kind, const QString& name, const std::vector<const char*>& days)
    {
        // Any kind other than KindInclino and KindDist is handled as a stratum item below, so
        // callers may pass only the three depth kinds.
        const int32_t index = New(kind, name);
        double v = 1;
        for (const char* day : days) {
            const std::vector<double> depth{0.5, 1.0};
            const std::vector<double> values{v, v + 0.5};
            // The remark must come after the value lists, because v++ moves on to the next survey
            // here. The first survey gets values 1 and 1.5 with remark "s1", the second 2 and 2.5
            // with "s2".
            const QString remark = QStringLiteral("s%1").arg(v++);
            if (kind == KindInclino) {
                const int32_t at = InclinoModule::AddSurvey(D(day), index);
                InclinoSurvey& s = InclinoModule::InclinoRecords[size_t(index)].Surveys[size_t(at)];
                s.RowCount = 2;
                s.Depth = depth;
                s.X0 = s.X180 = s.Y0 = s.Y180 = values;
                s.Note = remark;
                // A fixed value that Surveys puts into its text, so a correction depth lost on the
                // way through a file shows up as a difference.
                s.CorrectionDepth = 3.5;
            } else if (kind == KindDist) {
                DistModule::AddSurvey(D(day), index);
                DistSurvey& s = DistModule::DistGauges[size_t(index)].Surveys[size_t(DistModule::FindSurveyAtDate(D(day), index))];
                s.RowCount = 2;
                s.Depth = depth;
                s.XN = s.XR = s.YN = s.YR = values;
                s.Remark = remark;
                s.CoefText1 = QStringLiteral("maker");
            } else {
                StratumModule::AddSurvey(D(day), index);
                StratumSurvey& s =
                    StratumModule::StratumRecords[size_t(index)].Surveys[size_t(StratumModule::FindSurveyAtDate(D(day), index))];
                s.RowCount = 2;
                s.Depth = depth;
                s.Value = values;
                s.Remark = remark;
            }
        }
        return index;
    }

    // Date and remark of each survey.
    static std::vector<std::pair<double, QString>> Surveys(int16_t kind, const QString& name)
    {
        // The text is more than the remark: it joins the second row's value and, for two of the
        // kinds, one more field. A first survey from SurveyItem reads "s11.53.5" for an
        // inclinometer, "s11.5maker" for KindDist and "s11.5" for a stratum item.
        std::vector<std::pair<double, QString>> out;
        const int32_t index = GenbaModule::FindItemIndex(kind, name, false);
        if (index < 0)
            return out;
        // Goes by SurveyCount and not by the size of Surveys, because a record can hold a spare
        // entry behind its counted surveys, as the stratum check further down shows.
        auto collect = [&out](const auto& record, auto remark) {
            for (int32_t i = 0; i < record.SurveyCount; ++i)
                out.emplace_back(record.Surveys[size_t(i)].SurveyDate, remark(record.Surveys[size_t(i)]));
        };
        if (kind == KindInclino)
            collect(InclinoModule::InclinoRecords[size_t(index)], [](const InclinoSurvey& s) {
                return s.Note + QString::number(s.X0[1]) + QString::number(s.CorrectionDepth);
            });
        else if (kind == KindDist)
            collect(DistModule::DistGauges[size_t(index)],
                    [](const DistSurvey& s) { return s.Remark + QString::number(s.YR[1]) + s.CoefText1; });
        else
            collect(StratumModule::StratumRecords[size_t(index)],
                    [](const StratumSurvey& s) { return s.Remark + QString::number(s.Value[1]); });
        return out;
    }

    // Date and "remark=value" of each reading, such as "r1=1", with only the first value of the
    // reading. An unknown item gives an empty list, so a state without the item can be compared
    // too.
    static std::vector<std::pair<double, QString>> Readings(int16_t kind, const QString& name)
    {
        std::vector<std::pair<double, QString>> out;
        const int32_t index = GenbaModule::FindItemIndex(kind, name, false);
        if (index < 0)
            return out;
        InstTextSeriesAccess::For(kind).forEach(index, [&out](const InstTextReading& r) {
            out.emplace_back(r.date, r.remark + QLatin1Char('=') + QString::number(r.values[0]));
        });
        return out;
    }

    // Exports one item under its own name and the extension of its kind, and expects the call to
    // succeed. Success does not mean there is a file: a period without readings also returns true,
    // and the returned path then leads to nothing.
    QString Export(int16_t kind, const QString& name, bool restricted = false, double start = NoDate,
                   double end = NoDate)
    {
        BulkExportItem row;
        row.kind = kind;
        row.selected = true;
        row.name = name;
        row.periodRestricted = restricted;
        row.periodStart = start;
        row.periodEnd = end;
        const QString file = name + Extension(kind);
        EXPECT_TRUE(ExportBulkDataFile(row, dir.path(), file, name));
        return Path(file);
    }

    // Type 0 adds the file's readings or surveys to an item of that name, type 1 replaces them.
    // With either type an item the site lacks is created.
    bool Import(const QString& path, int16_t type = 0, QString* error = nullptr)
    {
        BulkImportItem row;
        row.importType = type;
        return ImportBulkDataFile(path, row, error);
    }

    // The file's bytes with the item name `name` in place of the one-character name it was written with.
    static QByteArray WithName(const QByteArray& file, const QByteArray& name)
    {
        // The marker takes 12 bytes, a two-byte count and ten characters, so the name's count and
        // its single character are bytes 12 to 14. A file exported with a longer name would be
        // patched wrongly. The high count byte is fixed at zero, which limits the new name to 255
        // bytes.
        QByteArray bytes = file;
        bytes.replace(12, 3, QByteArray(1, char(name.size())) + QByteArray(1, '\0') + name);
        return bytes;
    }

    // A 16-bit little-endian value at `at`.
    static void Put16(QByteArray& bytes, qsizetype at, int16_t value)
    {
        // Low byte first: 30000 is 0x7530 and is stored as 30 75.
        bytes[at] = char(value & 0xFF);
        bytes[at + 1] = char((value >> 8) & 0xFF);
    }

    // The same for four bytes: 1000 is stored as E8 03 00 00, and -1 as four FF bytes.
    static void Put32(QByteArray& bytes, qsizetype at, int32_t value)
    {
        for (int k = 0; k < 4; ++k)
            bytes[at + k] = char((value >> (8 * k)) & 0xFF);
    }
};

TEST_F(BulkExchangeTest, TheFileIsLaidOutFieldByField)
{
    const int32_t w = Item(KindWater, QStringLiteral("W"), {"2021/03/01", "2021/03/02", "2021/03/03"});
    // The interval is expected back as the first 16-bit field behind the two dates.
    WaterModule::WaterRecords[size_t(w)].InputInterval = 1;
    // Set beforehand so that the check after the export can tell whether the flag was cleared.
    WaterModule::WaterRecords[size_t(w)].Unsaved = true;
    const QString path = Export(KindWater, QStringLiteral("W"), true, D("2021/03/02"), D("2021/03/03"));
    EXPECT_TRUE(WaterModule::WaterRecords[size_t(w)].Unsaved); // the export leaves it to be saved
    const QByteArray bytes = ReadBytes(QFileInfo(path).fileName());
    // The expected header is built with the writer field by field, so a field that is moved,
    // widened or dropped breaks the prefix match.
    BinaryWriter head;
    head.WriteByteCountString(QStringLiteral("OUTIN_V700"));
    head.WriteByteCountString(QStringLiteral("W"));
    head.WriteInt16(KindWater);
    head.WriteDate(D("2021/03/02")); // the first and last exported reading, both ends of the period in
    head.WriteDate(D("2021/03/03"));
    head.WriteInt16(1);
    head.WriteInt16(0);
    head.WriteInt16(0);
    ASSERT_TRUE(bytes.startsWith(head.Data()));
    // Checks the marker against literal bytes as well, independently of BinaryWriter: count 10
    // with the low byte first, then the ten characters.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x0A\x00OUTIN_V700", 12)));
    BinaryWriter tail;
    for (int i = 2; i <= 3; ++i) {
        tail.WriteDoubles(D(i == 2 ? "2021/03/02" : "2021/03/03"), double(i));
        tail.WriteByteCountString(QStringLiteral("r%1").arg(i));
    }
    // A reading is 8 bytes of date, 8 of value, a two-byte count and the remark. With "r2" and
    // "r3" that makes 20 bytes each, 40 in all; later tests compute their offsets from these
    // sizes.
    EXPECT_EQ(tail.Size(), 2 * (18 + 2));
    EXPECT_TRUE(bytes.endsWith(tail.Data()));

    // An older, longer file of the name is replaced whole; an empty period leaves none.
    QFile::resize(path, bytes.size() + 5000);
    Export(KindWater, QStringLiteral("W"), true, D("2021/03/02"), D("2021/03/03"));
    EXPECT_EQ(ReadBytes(QFileInfo(path).fileName()), bytes);
    Export(KindWater, QStringLiteral("W"), true, D("2022/01/01"), D("2022/02/01"));
    EXPECT_FALSE(QFile::exists(path));

    // A row not ticked, or of an item the site lacks, writes nothing.
    BulkExportItem row;
    row.kind = KindWater;
    row.name = QStringLiteral("W");
    EXPECT_FALSE(ExportBulkDataFile(row, dir.path(), QStringLiteral("W.ewa"), QStringLiteral("W")));
    row.selected = true;
    EXPECT_FALSE(ExportBulkDataFile(row, dir.path(), QStringLiteral("X.ewa"), QStringLiteral("X")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("X.ewa"))));
}

TEST_F(BulkExchangeTest, EveryKindCarriesItsPeriodIntoAnotherSite)
{
    // The kinds stored as series of single readings. The three depth kinds hold surveys instead
    // and have their own test below.
    const int16_t kinds[] = {KindWater, KindTilt,     KindExpand,   KindOther,    KindRain,     KindSnow,
                             KindMeltSnow, KindTemperat, KindGps, KindClinoPole, KindAnchorLdm, KindFlowMeter};
    for (const int16_t kind : kinds) {
        SCOPED_TRACE(kind);
        ClearTables();
        OpenGenba = GenbaRecord{};
        Item(kind, QStringLiteral("A-1"), {"2021/03/01", "2021/03/02", "2021/03/03", "2021/03/04"});
        // Taken before the tables are wiped, since the imported readings are compared with it. The
        // period drops the first and last of four readings, so entries 1 and 2 are the ones
        // expected back.
        const auto before = Readings(kind, QStringLiteral("A-1"));
        const QString path = Export(kind, QStringLiteral("A-1"), true, D("2021/03/02"), D("2021/03/03"));
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("A-1") + Extension(kind));
        BulkImportItem header;
        ASSERT_TRUE(ReadBulkHeader(path, header));
        EXPECT_EQ(header.kind, kind);
        EXPECT_EQ(header.firstDate, D("2021/03/02"));
        EXPECT_EQ(header.lastDate, D("2021/03/03"));

        // Another site: a new item with only the period's readings.
        ClearTables();
        OpenGenba = GenbaRecord{};
        QString error;
        ASSERT_TRUE(Import(path, 0, &error)) << error.toStdString();
        const auto after = Readings(kind, QStringLiteral("A-1"));
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0], before[1]);
        EXPECT_EQ(after[1], before[2]);
        // An item created by an import has to count as unsaved, otherwise nothing would show that
        // it still needs saving.
        EXPECT_TRUE(KindRegistry::Find(kind)->IsUnsaved(GenbaModule::FindItemIndex(kind, QStringLiteral("A-1"), false)));
    }
}

TEST_F(BulkExchangeTest, AddKeepsDateOrderAndReplaceLeavesTheFilesReadings)
{
    // The file holds 03/02 as "r1=1" and 03/04 as "r2=2"; the item built below numbers its own
    // readings from 1 again. The same remark can therefore come from either side, and only its
    // position in the list tells which.
    Item(KindOther, QStringLiteral("O"), {"2021/03/02", "2021/03/04"});
    const QString path = Export(KindOther, QStringLiteral("O"));
    OtherGauges.clear();
    OpenGenba = GenbaRecord{};
    const int32_t o = Item(KindOther, QStringLiteral("O"), {"2021/03/01", "2021/03/02", "2021/03/03"});
    // A setting of the item that is not a reading. Adding the file must leave it at 2.
    OtherGauges[size_t(o)].InpType = 2;
    ASSERT_TRUE(Import(path, 0));
    std::vector<QString> remarks;
    for (const auto& r : Readings(KindOther, QStringLiteral("O")))
        remarks.push_back(r.second);
    // The shared date twice, the reading already there first.
    EXPECT_EQ(remarks, (std::vector<QString>{"r1=1", "r2=2", "r1=1", "r3=3", "r2=2"}));
    EXPECT_EQ(OtherGauges[size_t(o)].InpType, 2); // its own settings stay
    ASSERT_TRUE(Import(path, 1));
    // Replacing leaves the file's two readings and none of the five, and still works on the one
    // existing item.
    EXPECT_EQ(Readings(KindOther, QStringLiteral("O")).size(), 2u);
    EXPECT_EQ(OtherGauges.size(), 1u);

    // A name held by another kind makes a new item of the file's kind.
    ClearTables();
    OpenGenba = GenbaRecord{};
    New(KindTilt, QStringLiteral("O"));
    ASSERT_TRUE(Import(path, 0));
    EXPECT_EQ(OtherGauges.size(), 1u);
    EXPECT_EQ(TiltGauges.size(), 1u);

    // The site lists an item of the name whose data cannot be read: no second one beside it.
    ClearTables();
    OpenGenba = GenbaRecord{};
    // Only the name list gets the entry and no record is made, which is how the site looks when an
    // item is listed but its data is not there. The assertion below confirms that the lookup fails
    // before the import is tried.
    OpenGenba.NameList[KindOther].append(QStringLiteral("O"));
    ASSERT_LT(GenbaModule::FindItemIndex(KindOther, QStringLiteral("O"), false), 0);
    QString error;
    EXPECT_FALSE(Import(path, 0, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("データを読み込めません"))) << error.toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindOther].size(), 1);
    EXPECT_TRUE(OtherGauges.empty());
}

TEST_F(BulkExchangeTest, TheReadingsTakenAreTheFilesWhereverTheRecordsReadingsDiffer)
{
    // The item's record holds every reading; the file's readings may be its
    // first ones, or leave some out.
    struct Case {
        const char* what;
        bool restricted;
        const char* to;
        bool blankSecond;
        // The days whose readings the import must leave, in file order.
        std::vector<const char*> taken;
    };
    const Case cases[] = {
        {"all", false, nullptr, false, {"2021/03/01", "2021/03/02", "2021/03/03"}},
        {"the first two", true, "2021/03/02", false, {"2021/03/01", "2021/03/02"}},
        {"a blank row left out", false, nullptr, true, {"2021/03/01", "2021/03/03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTables();
        OpenGenba = GenbaRecord{};
        // Three readings in the record for every case. What differs is which of them the file
        // carries, so an import that trusts the record's own rows and not the file's readings
        // fails in the second or third case.
        const int32_t o = Item(KindOther, QStringLiteral("O"), {"2021/03/01", "2021/03/02", "2021/03/03"});
        if (c.blankSecond)
            OtherGauges[size_t(o)].Points[1] = ObservationPoint{};
        const QString path = Export(KindOther, QStringLiteral("O"), c.restricted, D("2021/03/01"), c.to ? D(c.to) : NoDate);
        ClearTables();
        OpenGenba = GenbaRecord{};
        // Type 1 on an empty site: there is nothing to replace, and the item is created with the
        // file's readings.
        ASSERT_TRUE(Import(path, 1));
        std::vector<double> dates;
        for (const auto& [date, remark] : Readings(KindOther, QStringLiteral("O")))
            dates.push_back(date);
        std::vector<double> expected;
        for (const char* day : c.taken)
            expected.push_back(D(day));
        EXPECT_EQ(dates, expected);
    }
}

TEST_F(BulkExchangeTest, ANewRainGaugeGoesToTheEndOfTheRainBlock)
{
    Item(KindRain, QStringLiteral("R2"), {"2021/03/01"});
    const QString path = Export(KindRain, QStringLiteral("R2"));
    ClearTables();
    OpenGenba = GenbaRecord{};
    // Rain and snow gauges share WeatherRecords, here R1 at 0 and S1 at 1. The imported R2 must go
    // in at 1 and push S1 to 2, because appending it at the end would put a rain gauge behind the
    // snow block.
    New(KindRain, QStringLiteral("R1"));
    New(KindSnow, QStringLiteral("S1"));
    ASSERT_TRUE(Import(path, 0));
    ASSERT_EQ(WeatherModule::WeatherRecords.size(), 3u);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindRain, QStringLiteral("R2"), false), 1);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindSnow, QStringLiteral("S1"), false), 2);
    // The new gauge takes the same kind text as the rain gauge already there.
    EXPECT_EQ(WeatherModule::WeatherRecords[1].KindText, WeatherModule::WeatherRecords[0].KindText);
}

TEST_F(BulkExchangeTest, ARowWithoutADateIsNoReadingOfTheFile)
{
    // A weather record keeps every row it holds, a blank last row too.
    const int32_t rain = Item(KindRain, QStringLiteral("R1"), {"2021/03/01", "2021/03/02"});
    WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(rain)];
    record.Points.resize(3);
    record.Points[2] = ObservationPoint{};
    // The blank row is counted, so it does take part in the export. The header's last date must
    // still be 03/02, the last row that has a date.
    record.PointCount = 3;
    BulkImportItem header;
    ASSERT_TRUE(ReadBulkHeader(Export(KindRain, QStringLiteral("R1")), header));
    EXPECT_EQ(header.firstDate, D("2021/03/01"));
    EXPECT_EQ(header.lastDate, D("2021/03/02"));
}

TEST_F(BulkExchangeTest, DepthItemsCarryTheirSurveysAndAddSkipsTheDatesHeld)
{
    for (const int16_t kind : {KindInclino, KindDist, KindStratum}) {
        SCOPED_TRACE(kind);
        ClearTables();
        OpenGenba = GenbaRecord{};
        const int32_t index = SurveyItem(kind, QStringLiteral("B"), {"2021/03/01", "2021/03/02", "2021/03/03"});
        // Set in the exporting site only. The new item made by the import is expected to have 0,
        // so this setting does not travel with the surveys.
        if (kind == KindInclino)
            InclinoModule::InclinoRecords[size_t(index)].CasingTiltCorrection = 1;
        const auto before = Surveys(kind, QStringLiteral("B"));
        const QString path = Export(kind, QStringLiteral("B"), true, D("2021/03/02"), D("2021/03/03"));
        ClearTables();
        OpenGenba = GenbaRecord{};
        QString error;
        ASSERT_TRUE(Import(path, 0, &error)) << error.toStdString();
        const auto after = Surveys(kind, QStringLiteral("B"));
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0], before[1]);
        EXPECT_EQ(after[1], before[2]);
        if (kind == KindInclino) {
            EXPECT_EQ(InclinoModule::InclinoRecords[0].CasingTiltCorrection, 0);
            // The current date of a new inclinometer item is that of its last survey.
            EXPECT_EQ(InclinoModule::InclinoRecords[0].CurrentDate, D("2021/03/03"));
        }
        if (kind == KindStratum) {
            EXPECT_EQ(StratumModule::StratumRecords[0].Surveys.size(), 3u); // the spare behind
        }

        // Add into an item holding one of the dates: its own survey stays.
        ClearTables();
        OpenGenba = GenbaRecord{};
        // SurveyItem numbers from 1 again, so the item's survey of 03/03 is "s1" while the file's
        // survey of that date is "s3". The remark thus shows which of the two was kept.
        SurveyItem(kind, QStringLiteral("B"), {"2021/03/03", "2021/03/04"});
        ASSERT_TRUE(Import(path, 0));
        const auto added = Surveys(kind, QStringLiteral("B"));
        // Two held and two in the file with 03/03 in common make three: 03/02 from the file, then
        // the item's own 03/03 and 03/04.
        ASSERT_EQ(added.size(), 3u);
        EXPECT_EQ(added[0], before[1]);
        EXPECT_EQ(added[1].first, D("2021/03/03"));
        EXPECT_EQ(added[1].second, before[0].second); // the item's own first survey
        EXPECT_EQ(added[2].first, D("2021/03/04"));
        // Replace leaves exactly the file's surveys.
        ASSERT_TRUE(Import(path, 1));
        EXPECT_EQ(Surveys(kind, QStringLiteral("B")), after);
    }
}

TEST_F(BulkExchangeTest, ABadFileIsRefusedByNameAndTheSiteStaysAsItWas)
{
    // The name has to be one character long, as WithName and the offsets below count on it.
    Item(KindTilt, QStringLiteral("T"), {"2021/03/01", "2021/03/02"});
    const QByteArray good = ReadBytes(QFileInfo(Export(KindTilt, QStringLiteral("T"))).fileName());
    ClearTables();
    OpenGenba = GenbaRecord{};

    auto withName = [&](const QByteArray& name) { return WithName(good, name); };
    QByteArray hugeCount = good;
    // Bytes 12 and 13 are the name's count. FF 7F is 32767, far more than the file holds, so
    // reading the name must stop at the end of the data.
    hugeCount[12] = '\xFF';
    hugeCount[13] = '\x7F';
    QByteArray unknownKind = good;
    // The kind follows the one-character name, so its low byte is at 15.
    unknownKind[15] = char(11);
    const struct {
        const char* what;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"empty", QByteArray(), "一括データファイルではありません"},
        {"wrong marker", QByteArray("\x0A\x00OUTIN_V600", 12) + good.mid(12), "一括データファイルではありません"},
        {"garbage", QByteArray(300, '\x5A'), "一括データファイルではありません"},
        {"cut in the header", good.left(20), "途中で切れている"},
        {"cut in the record", good.left(60), "計器データを読み取れません"},
        {"huge name count", hugeCount, "途中で切れている"},
        {"kind without a file", unknownKind, "計器の種類を読み取れません"},
        {"a path for a name", withName("../x"), "使用できません"},
        {"a reference for a name", withName("<x"), "使用できません"},
        {"a control character", withName("a\tb"), "使用できません"},
    };
    // The tables are not cleared between cases: a refused file must leave nothing behind, neither
    // a record nor a listed name, and a leftover would also fail the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(Import(WriteBytes(QStringLiteral("bad.etl"), c.bytes), 0, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("bad.etl"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        EXPECT_TRUE(TiltGauges.empty());
        EXPECT_TRUE(OpenGenba.NameList[KindTilt].isEmpty());
    }
    // A last record cut short is dropped; the complete ones are taken.
    ASSERT_TRUE(Import(WriteBytes(QStringLiteral("cut.etl"), good.left(good.size() - 3)), 0));
    EXPECT_EQ(Readings(KindTilt, QStringLiteral("T")).size(), 1u);
}

TEST_F(BulkExchangeTest, ALengthRunningPastTheEndIsAReadErrorAndNothingComesIn)
{
    // Three readings "r1".."r3" of 20 bytes each end the file of a series; two
    // surveys of 164 bytes each (date, rows, five lists of two, coefficient,
    // two empty texts, the note "s1", correction depth) end an inclinometer's.
    Item(KindOther, QStringLiteral("O"), {"2021/03/01", "2021/03/02", "2021/03/03"});
    const QByteArray series = ReadBytes(QFileInfo(Export(KindOther, QStringLiteral("O"))).fileName());
    SurveyItem(KindInclino, QStringLiteral("B"), {"2021/03/01", "2021/03/02"});
    const QByteArray surveys = ReadBytes(QFileInfo(Export(KindInclino, QStringLiteral("B"))).fileName());
    // Offsets are counted back from the end, because the readings and surveys come last and the
    // length of the record before them then does not matter.
    const qsizetype firstReading = series.size() - 3 * 20;
    const qsizetype firstSurvey = surveys.size() - 2 * 164;
    // Behind the survey's 8-byte date and 2-byte row count. The element count follows the two
    // bytes of the dimension count, hence firstList + 2 in the cases.
    const qsizetype firstList = firstSurvey + 8 + 2; // the depth list's dimension count
    struct Case {
        const char* what;
        // Has to stay a reference: the loop tells a series from an inclinometer file by comparing
        // this address with that of series, and a copy would never match.
        const QByteArray& good;
        qsizetype at;
        int width;
        int32_t value;
    };
    // In a reading the remark's count sits at 16, behind date and value. The last one is 4 bytes
    // from the end, its 2 bytes and the 2 of "r3"; a count of 3 asks for just one byte too many,
    // the smallest overrun there is.
    const Case cases[] = {
        {"the first remark's byte count", series, firstReading + 16, 2, 30000},
        {"the last remark's byte count", series, series.size() - 4, 2, 3},
        {"a survey's row count", surveys, firstSurvey + 8, 2, 30000},
        {"a list's element count", surveys, firstList + 2, 4, 1000},
        {"a negative element count", surveys, firstList + 2, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.good;
        if (c.width == 2)
            Put16(bytes, c.at, int16_t(c.value));
        else
            Put32(bytes, c.at, c.value);
        const bool isSeries = &c.good == &series;
        const int16_t kind = isSeries ? KindOther : KindInclino;
        const QString name = isSeries ? QStringLiteral("O") : QStringLiteral("B");
        for (const int16_t type : {int16_t(0), int16_t(1)}) {
            // Into another site as a new item, and into an item of the name, added or replaced.
            for (const bool held : {false, true}) {
                ClearTables();
                OpenGenba = GenbaRecord{};
                if (held && isSeries)
                    Item(kind, name, {"2020/01/01"});
                else if (held)
                    SurveyItem(kind, name, {"2020/01/01"});
                // Empty when the site has no such item. The last check then asks that a failed
                // import has not created one with readings, and otherwise that the held reading or
                // survey is unchanged.
                const auto before = isSeries ? Readings(kind, name) : Surveys(kind, name);
                QString error;
                EXPECT_FALSE(Import(WriteBytes(QStringLiteral("bad.bin"), bytes), type, &error));
                EXPECT_TRUE(error.contains(QStringLiteral("「bad.bin」の観測データを読み取れません"))) << error.toStdString();
                EXPECT_EQ(OpenGenba.NameList[kind].size(), held ? 1 : 0);
                EXPECT_EQ(isSeries ? Readings(kind, name) : Surveys(kind, name), before);
            }
        }
    }
}

TEST_F(BulkExchangeTest, NamesFromTheFileGetTheChecksOfTypedNames)
{
    // The file's reading is dated 03/05, later than those of the items set up below, so it is the
    // last one wherever it ends up.
    Item(KindTilt, QStringLiteral("X"), {"2021/03/05"});
    const QByteArray file = ReadBytes(QFileInfo(Export(KindTilt, QStringLiteral("X"))).fileName());
    struct Case {
        const char* what;
        QByteArray name;
        const char* becomes; // nullptr: refused
        const char* says;
    };
    // The limit lies between 60 and 61 bytes. Blanks go first and the clash check comes after: "
    // T2" becomes T2 and joins that item, while " t2 " becomes t2 and is refused because it
    // differs from T2 only in case.
    const Case cases[] = {
        {"a blank in front joins the item", " T2", "T2", nullptr},
        {"a blank behind makes a new item", "T3 ", "T3", nullptr},
        {"full-width blanks and a tab go too", "\xE3\x80\x80T3\t", "T3", nullptr},
        {"60 bytes", QByteArray(60, 'a'), "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", nullptr},
        {"61 bytes", QByteArray(61, 'a'), nullptr, "使用できません"},
        {"200 bytes", QByteArray(200, 'a'), nullptr, "使用できません"},
        {"blanks only", "   ", nullptr, "使用できません"},
        {"another letter case of an item", "t", nullptr, "「T」"},
        {"another letter case after the blanks go", " t2 ", nullptr, "「T2」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTables();
        OpenGenba = GenbaRecord{};
        Item(KindTilt, QStringLiteral("T"), {"2021/03/01"});
        Item(KindTilt, QStringLiteral("T2"), {"2021/03/01"});
        // Another kind's item of the name in any case is no clash: its file has another extension.
        Item(KindExpand, QStringLiteral("t3"), {"2021/03/01"});
        // The name is from the file: CP932 bytes, the full-width blank E3 80 80 in UTF-8 is 81 40.
        QByteArray name = c.name;
        // Turns the three UTF-8 bytes of the test text into the two bytes the blank has in the
        // file's encoding. WithName takes the count from the result, so this must be done first.
        name.replace("\xE3\x80\x80", "\x81\x40");
        const QString path = WriteBytes(QStringLiteral("n.etl"), WithName(file, name));
        BulkImportItem header;
        // The header reads well even with a name the import then refuses; the name is judged only
        // on import.
        ASSERT_TRUE(ReadBulkHeader(path, header));
        QString error;
        const bool taken = Import(path, 0, &error);
        if (!c.becomes) {
            EXPECT_FALSE(taken);
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
            EXPECT_EQ(OpenGenba.NameList[KindTilt], (QStringList{"T", "T2"}));
            EXPECT_EQ(Readings(KindTilt, QStringLiteral("T")).size(), 1u);
            continue;
        }
        ASSERT_TRUE(taken) << error.toStdString();
        const QString becomes = QString::fromUtf8(c.becomes);
        EXPECT_EQ(header.name, becomes); // the list shows the name the item takes
        EXPECT_TRUE(OpenGenba.NameList[KindTilt].contains(becomes));
        // T2 joins an existing item and leaves two names; any other accepted name makes a third
        // item.
        EXPECT_EQ(OpenGenba.NameList[KindTilt].size(), becomes == QLatin1String("T2") ? 2 : 3);
        const int32_t slot = GenbaModule::FindItemIndex(KindTilt, becomes, false);
        ASSERT_GE(slot, 0);
        // The name stored in the record must be the trimmed one too, not just the entry in the
        // list.
        EXPECT_EQ(TiltGauges[size_t(slot)].Header.Name, becomes);
        EXPECT_EQ(Readings(KindTilt, becomes).back().first, D("2021/03/05"));
    }
}

TEST_F(BulkExchangeTest, EveryCutAndChangedByteEndsInAnAnswer)
{
    for (const int16_t kind : {KindClinoPole, KindInclino}) {
        SCOPED_TRACE(kind);
        ClearTables();
        OpenGenba = GenbaRecord{};
        if (kind == KindInclino)
            SurveyItem(kind, QStringLiteral("C"), {"2021/03/01", "2021/03/02"});
        else
            Item(kind, QStringLiteral("C"), {"2021/03/01", "2021/03/02"});
        const QByteArray good = ReadBytes(QFileInfo(Export(kind, QStringLiteral("C"))).fileName());
        // A fixed seed and wrapping 32-bit arithmetic give the same changes in every run, so a
        // failing round can be repeated.
        uint32_t seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int round = 0; round < good.size() + 400; ++round) {
            ClearTables();
            OpenGenba = GenbaRecord{};
            QByteArray bytes = good;
            // Rounds 0 to good.size() try every length from the empty file to the whole one. The
            // 399 rounds after them keep the length and overwrite up to four bytes, fewer when a
            // position is drawn twice.
            if (round <= good.size()) {
                bytes.truncate(round);
            } else {
                for (int k = 0; k < 4; ++k)
                    bytes[qsizetype(next() % uint32_t(bytes.size()))] = char(next() >> 16);
            }
            QString error;
            // A damaged file may still be taken, as a changed value byte leaves it readable, and
            // then nothing more is checked. If it is refused, there must be a message and neither
            // table may hold an item.
            if (!Import(WriteBytes(QStringLiteral("f.bin"), bytes), 0, &error)) {
                EXPECT_FALSE(error.isEmpty());
                EXPECT_TRUE(ClinoPoleModule::Gauges().empty());
                EXPECT_TRUE(InclinoModule::InclinoRecords.empty());
            }
        }
    }
}

// Random other-series items, their readings mostly without a remark, their
// files' readings now and then changed in a date or value bit or cut short:
// what the site takes digests as it did before the repeated readings were
// compared as they stand.
TEST_F(BulkExchangeTest, RandomFilesOfRepeatedReadingsAreTakenAsRecorded)
{
    uint32_t seed = 58;
    // Each call advances the seed, so the order and number of calls fix all later draws. Adding,
    // dropping or moving one changes the files that follow and with them the recorded digest.
    auto below = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const double values[] = {0.0, -0.0, 1.5, -2.25, 1e300, std::numeric_limits<double>::quiet_NaN()};
    const QString remarks[] = {QString(), QString(), QString(), QString(), QStringLiteral("r"), QStringLiteral("備考")};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int round = 0; round < 150; ++round) {
        ClearTables();
        OpenGenba = GenbaRecord{};
        OtherGaugeRecord& record = OtherGauges[size_t(OtherModule::NewOtherGauge(QStringLiteral("O")))];
        const auto n = int32_t(below(30));
        record.Points.resize(size_t(n) + 1);
        double date = 44197;
        qsizetype tail = 0; // the bytes of the readings at the file's end
        for (int32_t k = 0; k < n; ++k) {
            // Moves on by 0, 1 or 2 hours, and by nothing at all in one draw of five. Equal dates
            // in a row are therefore common, and dates never go backwards.
            date += below(5) == 0 ? 0.0 : double(below(3)) / 24.0;
            const QString& remark = remarks[below(std::size(remarks))];
            // Adding the row number keeps ordinary values apart, 1.5 in row 3 giving 4.5, while
            // 1e300 and NaN swallow it and stay the same from row to row.
            record.Points[size_t(k)] = ObservationPoint{date, values[below(std::size(values))] + k, remark};
            // Counts the remark in the file's encoding, not in characters: an empty one makes 18
            // bytes, "r" 19 and the two-character one 22.
            tail += 18 + Cp932::Encode(remark).size();
        }
        record.PointCount = n;
        const bool restricted = below(4) == 0;
        const QString path = Export(KindOther, QStringLiteral("O"), restricted, 44197, 44197 + double(below(4)) / 24.0);
        QByteArray bytes = ReadBytes(QFileInfo(path).fileName());
        // Only an unrestricted export holds all n readings, so only then does tail match the end
        // of the file. With no readings tail is 0, and below(0) would divide by zero.
        if (!restricted && n > 0) {
            // A bit of a reading's date or value, or a cut through the readings.
            const uint32_t change = below(4);
            if (change == 1)
                bytes[bytes.size() - tail + qsizetype(below(uint32_t(tail)))] ^= char(1 << below(8));
            else if (change == 2)
                bytes.chop(qsizetype(below(uint32_t(tail)) + 1));
        }
        ClearTables();
        OpenGenba = GenbaRecord{};
        QString error;
        // -1 stands for a round without any file bytes, which is kept apart from 0 for a refused
        // and 1 for a taken file. Import fills error here, so the message can only be digested
        // afterwards.
        AddToDigest(digest, double(bytes.isEmpty() ? -1 : Import(WriteBytes(QStringLiteral("f.bin"), bytes), 0, &error)));
        AddToDigest(digest, error);
        for (const OtherGaugeRecord& taken : OtherGauges) {
            AddToDigest(digest, double(taken.PointCount));
            // Goes over all rows of Points, not just the first PointCount, so rows behind the
            // counted ones are part of the recorded result too.
            for (const ObservationPoint& point : taken.Points) {
                // Hashes the raw bytes of the doubles, so NaN and the sign of zero count bit by
                // bit where == could not tell.
                digest.addData(QByteArrayView(reinterpret_cast<const char*>(&point.date), sizeof point.date));
                digest.addData(QByteArrayView(reinterpret_cast<const char*>(&point.value), sizeof point.value));
                AddToDigest(digest, point.remark);
            }
        }
    }
    EXPECT_EQ(digest.result().toHex().toStdString(), "6f6691f55d1f2845317aa863a673e522d822c6aa899898f553188b99c57db80a");
}

} // namespace
