// One site holding an instrument of every kind at once (time series, weather
// and depth), saved and opened again through the whole-site save and load,
// whole and on demand, and copied in every older format; and an item of each
// kind made after the site was opened, written by every save that follows.

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "document/ProgramSheets.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/PipeStrainKinds.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"
#include "site/OpenSite.h"
#include "TempSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// ---- Readings of every reading type, filled and shown the same way ----

// Whole days and values that every layout holds exactly (the oldest water
// layout keeps three decimals).
constexpr double AllKindsValues[] = {1.25, -0.5, 2.125};
constexpr int AllKindsReadingCount = 3;

QString RemarkOfReading(int i)
{
    return i == 1 ? QStringLiteral("点検") : QString();
}

void SetReading(ObservationPoint& p, int i)
{
    p.date = 45000.0 + i;
    p.value = AllKindsValues[i];
    p.remark = RemarkOfReading(i);
}

void SetReading(TiltObservationPoint& p, int i)
{
    p.Date = 45000.0 + i;
    p.TiltNS = AllKindsValues[i];
    p.TiltEW = -AllKindsValues[i];
    p.Comment = RemarkOfReading(i);
}

void SetReading(GpsObservationPoint& p, int i)
{
    p.Date = 45000.0 + i;
    p.X = AllKindsValues[i];
    p.Y = 2 * AllKindsValues[i];
    p.Z = 100.0 + AllKindsValues[i];
    p.Comment = RemarkOfReading(i);
}

void SetReading(ClinoPoleObservationPoint& p, int i)
{
    p.date = 45000.0 + i;
    p.X = AllKindsValues[i];
    p.Y = -AllKindsValues[i];
    p.Temperature = 10.0 + i;
    p.remark = RemarkOfReading(i);
}

// An edit of the first reading, as the entry window makes it; every layout
// still holds the value exactly.
void EditReading(ObservationPoint& p)
{
    p.value += 1.0;
}

void EditReading(TiltObservationPoint& p)
{
    p.TiltNS += 1.0;
}

void EditReading(GpsObservationPoint& p)
{
    p.X += 1.0;
}

void EditReading(ClinoPoleObservationPoint& p)
{
    p.X += 1.0;
}

QString Num(double value)
{
    return QString::number(value, 'g', 17);
}

QString ReadingText(const ObservationPoint& p)
{
    return QStringList{Num(p.date), Num(p.value), p.remark}.join(u'|');
}

QString ReadingText(const TiltObservationPoint& p)
{
    return QStringList{Num(p.Date), Num(p.TiltNS), Num(p.TiltEW), p.Comment}.join(u'|');
}

QString ReadingText(const GpsObservationPoint& p)
{
    return QStringList{Num(p.Date), Num(p.X), Num(p.Y), Num(p.Z), p.Comment}.join(u'|');
}

QString ReadingText(const ClinoPoleObservationPoint& p)
{
    return QStringList{Num(p.date), Num(p.X), Num(p.Y), Num(p.Temperature), p.remark}.join(u'|');
}

// The readings in memory, the empty spare left out.
template <typename Point>
QStringList ReadingTexts(const std::vector<Point>& points)
{
    QStringList texts;
    for (const Point& p : points)
        if (!p.IsBlank())
            texts.append(ReadingText(p));
    return texts;
}

// Grows the record to the sample readings through the kind's own resize,
// which keeps the spare behind them.
template <typename Record>
void FillReadings(Record& record, void (*resize)(Record&, int32_t))
{
    resize(record, AllKindsReadingCount);
    for (int i = 0; i < AllKindsReadingCount; ++i)
        SetReading(record.Points[size_t(i)], i);
}

// ---- Surveys of the depth kinds, filled and shown the same way ----

// Two surveys, of three rows and of two, whose depths and readings every
// layout holds exactly (the older inclinometer layouts keep three decimals).
constexpr int AllKindsSurveyCount = 2;

int SurveyRowCount(int survey)
{
    return survey == 0 ? 3 : 2;
}

double SurveyDateOf(int survey)
{
    return 45000.0 + 10 * survey;
}

// Column 0 is the depth, the others the readings.
double SurveyCell(int survey, int row, int column)
{
    if (column == 0)
        return 0.5 * (row + 1);
    return AllKindsValues[size_t((row + survey) % AllKindsReadingCount)] + column;
}

std::vector<std::vector<double>*> SurveyColumns(InclinoSurvey& s)
{
    return {&s.Depth, &s.X0, &s.X180, &s.Y0, &s.Y180};
}

std::vector<std::vector<double>*> SurveyColumns(DistSurvey& s)
{
    return {&s.Depth, &s.XN, &s.XR, &s.YN, &s.YR};
}

std::vector<std::vector<double>*> SurveyColumns(StratumSurvey& s)
{
    return {&s.Depth, &s.Value};
}

void ResizeRows(InclinoSurvey& s, int32_t n)
{
    InclinoModule::ResizeSurveyRows(s, n);
}

void ResizeRows(DistSurvey& s, int32_t n)
{
    DistModule::ResizeSurveyRows(s, n);
}

void ResizeRows(StratumSurvey& s, int32_t n)
{
    StratumModule::ResizeSurveyRows(s, n);
}

// One line a survey: date, row count, then each row's depth and readings.
template <typename Survey>
QString SurveyText(Survey& survey)
{
    QStringList parts{Num(survey.SurveyDate), QString::number(survey.RowCount)};
    const auto columns = SurveyColumns(survey);
    for (int r = 0; r < survey.RowCount; ++r) {
        QStringList cells;
        for (const std::vector<double>* column : columns)
            cells.append(size_t(r) < column->size() ? Num((*column)[size_t(r)]) : QStringLiteral("-"));
        parts.append(cells.join(u','));
    }
    return parts.join(u'|');
}

// The surveys in memory (none while they wait on disk), the spare left out.
template <typename Record>
QStringList SurveyTexts(Record& record)
{
    QStringList texts;
    const size_t held = std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size());
    for (size_t i = 0; i < held; ++i)
        texts.append(SurveyText(record.Surveys[i]));
    return texts;
}

// Adds the sample surveys through the kind's own survey and row operations,
// which keep the spare row (and spare survey) behind them.
template <typename Record, typename AddFn>
void FillSurveys(Record& record, int32_t slot, AddFn add)
{
    for (int s = 0; s < AllKindsSurveyCount; ++s) {
        add(SurveyDateOf(s), slot);
        ASSERT_EQ(record.SurveyCount, s + 1);
        auto& survey = record.Surveys[size_t(s)];
        ResizeRows(survey, SurveyRowCount(s));
        const auto columns = SurveyColumns(survey);
        for (int r = 0; r < SurveyRowCount(s); ++r)
            for (size_t c = 0; c < columns.size(); ++c)
                (*columns[c])[size_t(r)] = SurveyCell(s, r, int(c));
    }
}

// ---- The kinds of the site ----

struct SiteKind {
    int kind;
    QString name;
    // Gives the record at `slot` the sample readings.
    std::function<void(int32_t slot)> fill;
    // Changes the first reading of the record at `slot`.
    std::function<void(int32_t slot)> edit;
    // The readings of the record at `slot` as they stand in memory.
    std::function<QStringList(int32_t slot)> readings;
    // The readings of a data file's body (the reader after the file header).
    std::function<std::optional<QStringList>(BinaryReader& file, const QString& version)> readBody;
    // The first save version that writes the kind's files (null: every one)
    // and the first whose site file lists the kind.
    const char* writtenFrom = nullptr;
    const char* listedFrom = nullptr;
    // How many lines `readings` gives for the sample.
    int readingLines = AllKindsReadingCount;
};

// Clinopoles, anchor load meters and flow meters came with this version; no
// older format holds them.
constexpr char AddedKindsVersion[] = "6.90.009";

// A kind whose records stand in `table`, grown by `resize` and read from a
// body by `read` (file, record, version, path).
template <typename Record, typename ReadFn>
SiteKind KindOf(int kind, const QString& name, std::vector<Record>& table, void (*resize)(Record&, int32_t),
                ReadFn read, const char* writtenFrom = nullptr, const char* listedFrom = nullptr)
{
    std::vector<Record>* records = &table;
    return SiteKind{kind,
                    name,
                    [records, resize](int32_t slot) { FillReadings((*records)[size_t(slot)], resize); },
                    [records](int32_t slot) { EditReading((*records)[size_t(slot)].Points.at(0)); },
                    [records](int32_t slot) { return ReadingTexts((*records)[size_t(slot)].Points); },
                    [read](BinaryReader& file, const QString& version) -> std::optional<QStringList> {
                        Record record;
                        if (!read(file, record, version, QString()))
                            return std::nullopt;
                        return ReadingTexts(record.Points);
                    },
                    writtenFrom,
                    listedFrom};
}

SiteKind WeatherKindOf(int kind, const QString& name)
{
    return KindOf(kind, name, WeatherModule::WeatherRecords, WeatherModule::ResizeWeatherPoints,
                  [kind](BinaryReader& file, WeatherGaugeRecord& record, const QString& version, const QString& path) {
                      return WeatherModule::ReadWeatherRecord(file, record, version, path, KindDataSignature(kind));
                  });
}

// A depth kind, whose records keep surveys: added by `add` (date, slot),
// read from a body by `read` (file, record, version, path).
template <typename Record, typename AddFn, typename ReadFn>
SiteKind SurveyKindOf(int kind, const QString& name, std::vector<Record>& table, AddFn add, ReadFn read)
{
    std::vector<Record>* records = &table;
    return SiteKind{kind,
                    name,
                    [records, add](int32_t slot) { FillSurveys((*records)[size_t(slot)], slot, add); },
                    [records](int32_t slot) {
                        auto& survey = (*records)[size_t(slot)].Surveys.at(0);
                        SurveyColumns(survey)[1]->at(0) += 1.0;
                    },
                    [records](int32_t slot) { return SurveyTexts((*records)[size_t(slot)]); },
                    [read](BinaryReader& file, const QString& version) -> std::optional<QStringList> {
                        Record record;
                        if (!read(file, record, version, QString()))
                            return std::nullopt;
                        return SurveyTexts(record);
                    },
                    nullptr,
                    nullptr,
                    AllKindsSurveyCount};
}

// To add a kind: register it in RegisterAllKinds and give it a line here.
std::vector<SiteKind> AllSiteKinds()
{
    using namespace AnchorLdmModule;
    using namespace ClinoPoleModule;
    using namespace FlowMeterModule;
    using namespace WaterModule;
    return {
        KindOf(KindTilt, QStringLiteral("傾斜-1"), TiltGauges, TiltModule::ResizeTiltPoints, TiltModule::ReadTiltRecord),
        KindOf(KindExpand, QStringLiteral("伸縮-1"), ExpandGauges, ExpandModule::ResizeExpandPoints,
               ExpandModule::ReadExpandRecord),
        KindOf(KindOther, QStringLiteral("他-1"), OtherGauges, OtherModule::ResizeOtherPoints,
               OtherModule::ReadOtherRecord),
        // Written in every format, though site files list stations only from "5.92.000".
        KindOf(KindGps, QStringLiteral("GPS-1"), GpsGauges, GpsModule::ResizeGpsPoints, GpsModule::ReadGpsRecord,
               nullptr, "5.92.000"),
        KindOf(KindAnchorLdm, QStringLiteral("アンカー-1"), AnchorLdmModule::Gauges(), ResizeAnchorLdmPoints,
               ReadAnchorLdmRecord, AddedKindsVersion, AddedKindsVersion),
        KindOf(KindClinoPole, QStringLiteral("クリノ-1"), ClinoPoleModule::Gauges(), ResizeClinoPolePoints,
               ReadClinoPoleRecord, AddedKindsVersion, AddedKindsVersion),
        KindOf(KindWater, QStringLiteral("水位-1"), WaterRecords, ResizeWaterPoints, ReadWaterRecord),
        WeatherKindOf(KindRain, QStringLiteral("雨-1")),
        WeatherKindOf(KindSnow, QStringLiteral("雪-1")),
        WeatherKindOf(KindMeltSnow, QStringLiteral("融雪-1")),
        WeatherKindOf(KindTemperat, QStringLiteral("気温-1")),
        KindOf(KindFlowMeter, QStringLiteral("流量-1"), FlowMeterTable, ResizeFlowMeterPoints, ReadFlowMeterRecord,
               AddedKindsVersion, AddedKindsVersion),
        // The depth kinds: every format writes their files and lists them.
        SurveyKindOf(KindInclino, QStringLiteral("孔内傾斜-1"), InclinoModule::InclinoRecords,
                     [](double date, int32_t slot) { InclinoModule::AddSurvey(date, slot); },
                     InclinoModule::ReadInclinoRecord),
        SurveyKindOf(KindDist, QStringLiteral("歪-1"), DistModule::DistGauges,
                     [](double date, int32_t slot) { DistModule::AddSurvey(date, slot); }, DistModule::ReadDistRecord),
        SurveyKindOf(KindStratum, QStringLiteral("多層-1"), StratumModule::StratumRecords,
                     [](double date, int32_t slot) { StratumModule::AddSurvey(date, slot); },
                     StratumModule::ReadStratumRecord),
    };
}

void RegisterAllKinds()
{
    RegisterTiltExpandGpsOtherKinds();
    RegisterAnchorLdmClinoPoleKinds();
    WaterModule::RegisterWaterKinds();
    RegisterWeatherKinds();
    RegisterFlowMeterKinds();
    InclinoModule::RegisterInclinometerKinds();
    DistModule::RegisterPipeStrainKinds();
    RegisterMultiLayerKinds();
}

// A temporary site-list folder and data folder, every kind above registered
// over an empty open site, and message boxes that record their texts.
class AllKindsSiteTest : public TempSiteTest<> {
protected:
    AllKindsSiteTest() { siteName = QStringLiteral("全計器"); }

    void SetUp() override
    {
        TempSiteTest::SetUp();
        if (HasFatalFailure())
            return;
        FileModule::LoadDynaActive = false;
        KindRegistry::Reset();
        RegisterAllKinds();
        ClearTables();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        GenbaModule::InitEditFormSlots();
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        ClearTables();
        KindRegistry::Reset();
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        TempSiteTest::TearDown();
    }

    static const KindDescriptor& Ops(int kind)
    {
        const KindDescriptor* ops = KindRegistry::Find(kind);
        EXPECT_NE(ops, nullptr) << kind;
        return *ops;
    }

    // Empties every kind's records; the site's name lists stay, as reopening wants them.
    void ClearTables()
    {
        for (const SiteKind& c : kinds)
            if (const KindDescriptor* ops = KindRegistry::Find(c.kind))
                ops->Clear();
    }

    // One instrument of every kind with its readings, all unsaved; their readings.
    std::vector<QStringList> AddInstruments()
    {
        std::vector<QStringList> readings;
        for (const SiteKind& c : kinds) {
            const int32_t slot = Ops(c.kind).New(c.name);
            EXPECT_GE(slot, 0) << c.kind;
            c.fill(slot);
            Ops(c.kind).SetUnsaved(slot, true);
            readings.push_back(c.readings(slot));
            EXPECT_EQ(readings.back().size(), c.readingLines) << c.kind;
        }
        OpenGenba.Changed = true;
        return readings;
    }

    QString FilePath(const QString& folder, const SiteKind& c) const
    {
        return folder + QLatin1Char('/') + c.name + QString::fromLatin1(InstrumentKinds[size_t(c.kind)].extension);
    }

    static bool IsWrittenIn(const SiteKind& c, const QString& version)
    {
        return !c.writtenFrom || version >= QLatin1String(c.writtenFrom);
    }

    static ::testing::AssertionResult Saved()
    {
        const auto result = FileModule::SaveGenbaData();
        if (result.ok)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "save failed: " << result.failures.join(',').toStdString();
    }

    // Saves a copy of the site in the older format `code`; the copy's folder.
    QString SaveOlderCopy(int32_t code)
    {
        FileModule::SaveFormatCode = code;
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(Saved()) << code;
        return folder;
    }

    // The kind's file in an older-format copy: none when the format does not
    // know the kind, else exactly one body of `version` holding `expected`.
    void ExpectOlderCopy(const QString& folder, const SiteKind& c, const QString& version,
                         const QStringList& expected) const
    {
        const QByteArray bytes = ReadFile(FilePath(folder, c));
        if (!IsWrittenIn(c, version)) {
            EXPECT_TRUE(bytes.isEmpty()) << "no file of a kind the format does not know";
            return;
        }
        ASSERT_GT(bytes.size(), FileModule::HeaderLength);
        BinaryReader reader(bytes);
        QString read;
        ASSERT_EQ(FileModule::ReadFileHeader(reader, KindDataSignature(c.kind), read),
                  FileModule::HeaderCheckResult::OlderVersion);
        EXPECT_EQ(read, version);
        const std::optional<QStringList> readings = c.readBody(reader, version);
        ASSERT_TRUE(readings.has_value());
        EXPECT_EQ(*readings, expected);
        EXPECT_TRUE(reader.AtEnd()) << "the body is exactly what its layout holds";
    }

    // A site of its own, opened with loading on demand, for one item made after
    // the site was opened: saved, edited and saved, copied in every older format,
    // saved with everything marked changed, then opened again, whole and on
    // demand, with its last readings.
    void SaveNewItemAgainAndAgain(const SiteKind& c, const QString& site)
    {
        siteName = site;
        ASSERT_TRUE(QDir().mkpath(SiteFolder()));
        ClearTables();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        FileModule::SaveFormatCode = 0;
        FileModule::LoadDynaActive = true;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));

        const int32_t slot = Ops(c.kind).New(c.name);
        ASSERT_GE(slot, 0);
        c.fill(slot);
        Ops(c.kind).SetUnsaved(slot, true);
        ASSERT_TRUE(Saved()) << "first save";
        c.edit(slot);
        Ops(c.kind).SetUnsaved(slot, true);
        const QStringList edited = c.readings(slot);
        ASSERT_TRUE(Saved()) << "save after an edit";
        EXPECT_EQ(c.readings(slot), edited) << "the save keeps what is in memory";

        for (int32_t code = 1; code <= 6; ++code)
            ExpectOlderCopy(SaveOlderCopy(code), c, SystemModule::SaveFormatVersionText(code), edited);
        FileModule::SaveFormatCode = 0;
        FileModule::MarkAllChanged();
        ASSERT_TRUE(Saved()) << "save with everything marked changed";
        EXPECT_FALSE(Ops(c.kind).IsUnsaved(slot));

        for (bool onDemand : {false, true}) {
            SCOPED_TRACE(onDemand ? "opened on demand" : "opened whole");
            ClearTables();
            FileModule::LoadDynaActive = onDemand;
            ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
            const int32_t opened = Ops(c.kind).Find(c.name, true);
            ASSERT_GE(opened, 0);
            EXPECT_EQ(c.readings(opened), edited);
        }
    }

    const std::vector<SiteKind> kinds = AllSiteKinds();
    QStringList messages;
};

TEST_F(AllKindsSiteTest, EveryKindSavesAndOpensAgainWholeAndOnDemand)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const std::vector<QStringList> saved = AddInstruments();
    const auto result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    for (const SiteKind& c : kinds) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(QFileInfo::exists(FilePath(SiteFolder(), c)));
        EXPECT_FALSE(Ops(c.kind).IsUnsaved(Ops(c.kind).Find(c.name, false)));
    }

    for (bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand ? "on demand" : "whole");
        ClearTables();
        FileModule::LoadDynaActive = onDemand;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        for (size_t k = 0; k < kinds.size(); ++k) {
            const SiteKind& c = kinds[k];
            SCOPED_TRACE(c.kind);
            ASSERT_EQ(OpenGenba.NameList[c.kind], QStringList{c.name});
            const int32_t listed = Ops(c.kind).Find(c.name, false);
            ASSERT_GE(listed, 0);
            EXPECT_EQ(c.readings(listed).isEmpty(), onDemand) << "on demand the readings wait for first use";
            const int32_t slot = Ops(c.kind).Find(c.name, true);
            ASSERT_EQ(slot, listed);
            EXPECT_EQ(c.readings(slot), saved[k]);
            EXPECT_FALSE(Ops(c.kind).IsUnsaved(slot));
        }
    }
}

TEST_F(AllKindsSiteTest, OlderFormatsWriteEachKindInItsLayoutAndLeaveOutTheKindsTheyDoNotKnow)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const std::vector<QStringList> saved = AddInstruments();
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        const QString version = SystemModule::SaveFormatVersionText(code);
        const QString folder = SaveOlderCopy(code);
        ASSERT_FALSE(HasFailure());

        GenbaRecord site;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(folder + QLatin1Char('/') + siteName + QStringLiteral(".gen"), site));
        for (size_t k = 0; k < kinds.size(); ++k) {
            const SiteKind& c = kinds[k];
            SCOPED_TRACE(c.kind);
            const int32_t slot = Ops(c.kind).Find(c.name, false);
            EXPECT_TRUE(Ops(c.kind).IsUnsaved(slot)) << "an older-format copy saves nothing of the site";
            const bool listed = IsWrittenIn(c, version) && (!c.listedFrom || version >= QLatin1String(c.listedFrom));
            EXPECT_EQ(site.NameList[c.kind], listed ? QStringList{c.name} : QStringList());
            ExpectOlderCopy(folder, c, version, saved[k]);
        }
    }
}

TEST_F(AllKindsSiteTest, AnItemMadeInTheSessionIsWrittenByEveryLaterSave)
{
    for (const SiteKind& c : kinds) {
        SCOPED_TRACE(c.kind);
        SaveNewItemAgainAndAgain(c, QStringLiteral("新規%1").arg(c.kind));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

} // namespace
