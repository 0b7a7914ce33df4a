#pragma once

// A site holding an instrument of every kind at once (time series, weather and
// depth): the kinds, how their sample readings and surveys are made and shown,
// and a fixture that registers them over an empty open site.

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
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
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace AllKindsSite {

// ---- Readings of every reading type, filled and shown the same way ----

// Values that every layout holds exactly (the oldest water layout keeps three
// decimals).
inline constexpr double SampleValues[] = {1.25, -0.5, 2.125};
inline constexpr int SampleReadingCount = 3;
inline constexpr int SampleSurveyCount = 2;

// The dates and remarks of the sample readings and the dates of the sample
// surveys, each in ascending order.
struct SiteSample {
    std::array<double, SampleReadingCount> readingDates = {45000.0, 45001.0, 45002.0};
    std::array<QString, SampleReadingCount> readingRemarks = {QString(), QStringLiteral("点検"), QString()};
    std::array<double, SampleSurveyCount> surveyDates = {45000.0, 45010.0};
};

inline void SetReading(ObservationPoint& p, int i, const SiteSample& s)
{
    p.date = s.readingDates[size_t(i)];
    p.value = SampleValues[i];
    p.remark = s.readingRemarks[size_t(i)];
}

inline void SetReading(TiltObservationPoint& p, int i, const SiteSample& s)
{
    p.Date = s.readingDates[size_t(i)];
    p.TiltNS = SampleValues[i];
    p.TiltEW = -SampleValues[i];
    p.Comment = s.readingRemarks[size_t(i)];
}

inline void SetReading(GpsObservationPoint& p, int i, const SiteSample& s)
{
    p.Date = s.readingDates[size_t(i)];
    p.X = SampleValues[i];
    p.Y = 2 * SampleValues[i];
    p.Z = 100.0 + SampleValues[i];
    p.Comment = s.readingRemarks[size_t(i)];
}

inline void SetReading(ClinoPoleObservationPoint& p, int i, const SiteSample& s)
{
    p.date = s.readingDates[size_t(i)];
    p.X = SampleValues[i];
    p.Y = -SampleValues[i];
    p.Temperature = 10.0 + i;
    p.remark = s.readingRemarks[size_t(i)];
}

// An edit of the first reading, as the entry window makes it; every layout
// still holds the value exactly.
inline void EditReading(ObservationPoint& p)
{
    p.value += 1.0;
}

inline void EditReading(TiltObservationPoint& p)
{
    p.TiltNS += 1.0;
}

inline void EditReading(GpsObservationPoint& p)
{
    p.X += 1.0;
}

inline void EditReading(ClinoPoleObservationPoint& p)
{
    p.X += 1.0;
}

inline QString Num(double value)
{
    return QString::number(value, 'g', 17);
}

inline QString ReadingText(const ObservationPoint& p)
{
    return QStringList{Num(p.date), Num(p.value), p.remark}.join(u'|');
}

inline QString ReadingText(const TiltObservationPoint& p)
{
    return QStringList{Num(p.Date), Num(p.TiltNS), Num(p.TiltEW), p.Comment}.join(u'|');
}

inline QString ReadingText(const GpsObservationPoint& p)
{
    return QStringList{Num(p.Date), Num(p.X), Num(p.Y), Num(p.Z), p.Comment}.join(u'|');
}

inline QString ReadingText(const ClinoPoleObservationPoint& p)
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
void FillReadings(Record& record, void (*resize)(Record&, int32_t), const SiteSample& sample)
{
    resize(record, SampleReadingCount);
    for (int i = 0; i < SampleReadingCount; ++i)
        SetReading(record.Points[size_t(i)], i, sample);
}

// ---- Surveys of the depth kinds, filled and shown the same way ----

// Two surveys, of three rows and of two, whose depths and readings every
// layout holds exactly (the older inclinometer layouts keep three decimals).
inline int SurveyRowCount(int survey)
{
    return survey == 0 ? 3 : 2;
}

// Column 0 is the depth, the others the readings.
inline double SurveyCell(int survey, int row, int column)
{
    if (column == 0)
        return 0.5 * (row + 1);
    return SampleValues[size_t((row + survey) % SampleReadingCount)] + column;
}

inline std::vector<std::vector<double>*> SurveyColumns(InclinoSurvey& s)
{
    return {&s.Depth, &s.X0, &s.X180, &s.Y0, &s.Y180};
}

inline std::vector<std::vector<double>*> SurveyColumns(DistSurvey& s)
{
    return {&s.Depth, &s.XN, &s.XR, &s.YN, &s.YR};
}

inline std::vector<std::vector<double>*> SurveyColumns(StratumSurvey& s)
{
    return {&s.Depth, &s.Value};
}

inline void ResizeRows(InclinoSurvey& s, int32_t n)
{
    InclinoModule::ResizeSurveyRows(s, n);
}

inline void ResizeRows(DistSurvey& s, int32_t n)
{
    DistModule::ResizeSurveyRows(s, n);
}

inline void ResizeRows(StratumSurvey& s, int32_t n)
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
auto HeldSurveys(Record& record)
{
    const size_t held = std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size());
    std::vector<typename decltype(record.Surveys)::value_type*> surveys;
    for (size_t i = 0; i < held; ++i)
        surveys.push_back(&record.Surveys[i]);
    return surveys;
}

template <typename Record>
QStringList SurveyTexts(Record& record)
{
    QStringList texts;
    for (auto* survey : HeldSurveys(record))
        texts.append(SurveyText(*survey));
    return texts;
}

// Adds the sample surveys through the kind's own survey and row operations,
// which keep the spare row (and spare survey) behind them.
template <typename Record, typename AddFn>
void FillSurveys(Record& record, int32_t slot, AddFn add, const SiteSample& sample)
{
    for (int s = 0; s < SampleSurveyCount; ++s) {
        add(sample.surveyDates[size_t(s)], slot);
        ASSERT_EQ(record.SurveyCount, s + 1);
        auto& survey = record.Surveys[size_t(s)];
        ResizeRows(survey, SurveyRowCount(s));
        const auto columns = SurveyColumns(survey);
        for (int r = 0; r < SurveyRowCount(s); ++r)
            for (size_t c = 0; c < columns.size(); ++c)
                (*columns[c])[size_t(r)] = SurveyCell(s, r, int(c));
    }
}

// ---- The free texts of every record ----

// The texts a record of each kind keeps in every format that holds the kind:
// its header's, its own and those of its surveys in memory.
using TextFields = std::vector<QString*>;

inline TextFields HeaderTexts(InstHeader& h, TextFields more = {})
{
    TextFields texts{&h.InstallPlace, &h.LineName, &h.BlockName, &h.Remark};
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

inline TextFields RecordTexts(TiltGaugeRecord& r)
{
    return HeaderTexts(r.Header, {&r.Memo, &r.CoefMaker, &r.CoefType});
}

inline TextFields RecordTexts(ExpandGaugeRecord& r)
{
    return HeaderTexts(r.Header, {&r.Memo});
}

inline TextFields RecordTexts(OtherGaugeRecord& r)
{
    return HeaderTexts(r.Header, {&r.Memo, &r.CoefMaker, &r.CoefType, &r.ValueName, &r.ValueUnit});
}

inline TextFields RecordTexts(GpsGaugeRecord& r)
{
    return HeaderTexts(r.Header, {&r.Memo, &r.CoefMaker, &r.CoefType, &r.ValueName});
}

inline TextFields RecordTexts(AnchorLdmGaugeRecord& r)
{
    TextFields texts = HeaderTexts(r.Header, {&r.Spec.Text1, &r.Spec.Text2, &r.Spec.Text3, &r.Spec.Text4,
                                              &r.Spec.Text5, &r.RefLoads.Text5});
    for (QString& text : r.RefLoads.Texts)
        texts.push_back(&text);
    return texts;
}

inline TextFields RecordTexts(ClinoPoleGaugeRecord& r)
{
    return HeaderTexts(r.Header);
}

inline TextFields RecordTexts(WaterGaugeRecord& r)
{
    return HeaderTexts(r.Header, {&r.Memo});
}

inline TextFields RecordTexts(WeatherGaugeRecord& r)
{
    return {&r.PointName, &r.Remarks, &r.Memo, &r.Unit};
}

inline TextFields RecordTexts(FlowMeterGaugeRecord& r)
{
    return HeaderTexts(r.Header, {&r.Header.FlowMeterUnit});
}

inline TextFields RecordTexts(InclinoGaugeRecord& r)
{
    TextFields texts = HeaderTexts(r.Header, {&r.Memo});
    for (InclinoSurvey* s : HeldSurveys(r))
        texts.insert(texts.end(), {&s->Remark1, &s->Remark2, &s->Note});
    return texts;
}

inline TextFields RecordTexts(DistGaugeRecord& r)
{
    TextFields texts = HeaderTexts(r.Header, {&r.Memo});
    for (DistSurvey* s : HeldSurveys(r))
        texts.insert(texts.end(), {&s->CoefText1, &s->CoefText2, &s->Remark});
    return texts;
}

inline TextFields RecordTexts(StratumGaugeRecord& r)
{
    TextFields texts = HeaderTexts(r.Header, {&r.Memo});
    for (StratumSurvey* s : HeldSurveys(r))
        texts.push_back(&s->Remark);
    return texts;
}

// ---- The kinds of the site ----

struct SiteKind {
    int kind;
    QString name;
    // Gives the record at `slot` the sample readings or surveys.
    std::function<void(int32_t slot, const SiteSample& sample)> fill;
    // Changes the first reading of the record at `slot`.
    std::function<void(int32_t slot)> edit;
    // The readings of the record at `slot` as they stand in memory.
    std::function<QStringList(int32_t slot)> readings;
    // The free texts of the record at `slot`, to set or to look at.
    std::function<TextFields(int32_t slot)> texts;
    // The readings of a data file's body (the reader after the file header).
    std::function<std::optional<QStringList>(BinaryReader& file, const QString& version)> readBody;
    // The first save version that writes the kind's files (null: every one)
    // and the first whose site file lists the kind.
    const char* writtenFrom = nullptr;
    const char* listedFrom = nullptr;
    // How many lines `readings` gives for the sample.
    int readingLines = SampleReadingCount;

    bool IsWrittenIn(const QString& version) const { return !writtenFrom || version >= QLatin1String(writtenFrom); }
    // Whether a site saved in `version` still holds the kind when opened again.
    bool IsListedIn(const QString& version) const
    {
        return IsWrittenIn(version) && (!listedFrom || version >= QLatin1String(listedFrom));
    }
};

// Clinopoles, anchor load meters and flow meters came with this version; no
// older format holds them.
inline constexpr char AddedKindsVersion[] = "6.90.009";

// A kind whose records stand in `table`, grown by `resize` and read from a
// body by `read` (file, record, version, path).
template <typename Record, typename ReadFn>
SiteKind KindOf(int kind, const QString& name, std::vector<Record>& table, void (*resize)(Record&, int32_t),
                ReadFn read, const char* writtenFrom = nullptr, const char* listedFrom = nullptr)
{
    std::vector<Record>* records = &table;
    return SiteKind{kind,
                    name,
                    [records, resize](int32_t slot, const SiteSample& sample) {
                        FillReadings((*records)[size_t(slot)], resize, sample);
                    },
                    [records](int32_t slot) { EditReading((*records)[size_t(slot)].Points.at(0)); },
                    [records](int32_t slot) { return ReadingTexts((*records)[size_t(slot)].Points); },
                    [records](int32_t slot) { return RecordTexts((*records)[size_t(slot)]); },
                    [read](BinaryReader& file, const QString& version) -> std::optional<QStringList> {
                        Record record;
                        if (!read(file, record, version, QString()))
                            return std::nullopt;
                        return ReadingTexts(record.Points);
                    },
                    writtenFrom,
                    listedFrom};
}

inline SiteKind WeatherKindOf(int kind, const QString& name)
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
                    [records, add](int32_t slot, const SiteSample& sample) {
                        FillSurveys((*records)[size_t(slot)], slot, add, sample);
                    },
                    [records](int32_t slot) {
                        auto& survey = (*records)[size_t(slot)].Surveys.at(0);
                        SurveyColumns(survey)[1]->at(0) += 1.0;
                    },
                    [records](int32_t slot) { return SurveyTexts((*records)[size_t(slot)]); },
                    [records](int32_t slot) { return RecordTexts((*records)[size_t(slot)]); },
                    [read](BinaryReader& file, const QString& version) -> std::optional<QStringList> {
                        Record record;
                        if (!read(file, record, version, QString()))
                            return std::nullopt;
                        return SurveyTexts(record);
                    },
                    nullptr,
                    nullptr,
                    SampleSurveyCount};
}

// To add a kind: register it in RegisterAllKinds and give it a line here.
inline std::vector<SiteKind> AllSiteKinds()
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

inline void RegisterAllKinds()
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
class AllKindsSiteFixture : public TempSiteTest<> {
protected:
    AllKindsSiteFixture() { siteName = QStringLiteral("全計器"); }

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

    // One instrument of every kind with the sample's readings, all unsaved;
    // their readings.
    std::vector<QStringList> AddInstruments(const SiteSample& sample = {})
    {
        std::vector<QStringList> readings;
        for (const SiteKind& c : kinds) {
            const int32_t slot = Ops(c.kind).New(c.name);
            EXPECT_GE(slot, 0) << c.kind;
            c.fill(slot, sample);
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

    const std::vector<SiteKind> kinds = AllSiteKinds();
    QStringList messages;
};

} // namespace AllKindsSite
