/*
 * Exercises the gauge tables in memory: date searches, resizing, cell storage, names, date texts,
 * entry windows, change marks and reading on demand. The first fixture builds records directly in
 * the global tables; the second writes a real file, then leaves only its leading part in
 * TiltGauges, so that the next access to the readings has to fetch the rest. Lookups take an index
 * into the table and answer -1, NoDate or an empty text when there is nothing to give. Tests that
 * install a hook capture locals by reference, so they clear it before returning.
 */
#include "SeriesTestSupport.h"

#include "files/SafeFile.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

constexpr double Second = 1.0 / 86400.0;

class SeriesStoreTest : public SeriesTest {
protected:
    // A tiltmeter of `n` readings a day apart from day 45000.
    int32_t TiltWithDays(int32_t n, int16_t interval = 0)
    {
        // The table's size makes the names differ: T-0, then T-1. The reference is taken after the
        // gauge is added, because adding can move the records.
        const int32_t index = TiltModule::NewTiltGauge(QStringLiteral("T-%1").arg(TiltGauges.size()));
        TiltGaugeRecord& record = TiltGauges[size_t(index)];
        record.InpType = interval;
        TiltModule::ResizeTiltPoints(record, n);
        for (int32_t i = 0; i < n; ++i)
            record.Points[size_t(i)].Date = 45000 + i;
        return index;
    }
};

TEST_F(SeriesStoreTest, EveryReadingIsFoundAtItsDateByScanProbesAndBisection)
{
    // The sizes lie on both sides of 100 and reach well past it, so short and long series are both
    // searched, from a single reading up to 5000.
    for (int32_t n : {1, 99, 100, 101, 257, 5000}) {
        SCOPED_TRACE(n);
        const int32_t index = TiltWithDays(n);
        for (int32_t i = 0; i < n; ++i)
            ASSERT_EQ(TiltModule::FindTiltPointAtDate(45000 + i, index), i);
        EXPECT_EQ(TiltModule::FindTiltPointAtDate(45000 + n, index), -1);
        EXPECT_EQ(TiltModule::FindTiltPointAtDate(44999.5, index), -1);
        EXPECT_EQ(TiltModule::FindTiltPointAtDate(NoDate, index), -1);
    }
    EXPECT_EQ(TiltModule::FindTiltPointAtDate(45000, -1), -1);
}

TEST_F(SeriesStoreTest, DateSearchesStepOverUndatedReadingsAndEndOnSeriesWithoutDates)
{
    const int32_t index = TiltWithDays(400);
    TiltGaugeRecord& record = TiltGauges[size_t(index)];
    // Undated readings in the middle and at the end, where bisection lands.
    for (int32_t i = 150; i < 260; ++i)
        record.Points[size_t(i)].Date = NoDate;
    // A value without a date makes a reading that is not blank, but date searches must pass over
    // it all the same.
    for (int32_t i = 300; i < 400; ++i) {
        record.Points[size_t(i)].Date = NoDate;
        record.Points[size_t(i)].TiltNS = 1;
    }
    for (int32_t i : {0, 100, 149, 260, 299})
        EXPECT_EQ(TiltModule::FindTiltPointAtDate(45000 + i, index), i) << i;
    EXPECT_EQ(TiltModule::FindTiltPointAtDate(45200, index), -1);
    // Day 45200 falls in the undated gap. True asks for the last reading at or before it, 45149 at
    // index 149; false for the first at or after it, 45260 at index 260.
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45200, true), 149);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45200, false), 260);

    for (auto& point : record.Points)
        point.Date = NoDate;
    EXPECT_EQ(TiltModule::FindTiltPointAtDate(45010, index), -1);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45010, true), -1);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45010, false), -1);

    // Readings out of order give some answer or none, never a hang or a crash.
    for (int32_t i = 0; i < 400; ++i)
        record.Points[size_t(i)].Date = 45000 + ((i * 7919) % 400);
    // 7919 and 400 share no factor, so each of the 400 days occurs once, but shuffled: index 1
    // holds 45319 and index 2 holds 45238. A search may miss a date, yet an index it returns must
    // hold the date asked for.
    for (int32_t i = 0; i < 400; ++i) {
        const int32_t found = TiltModule::FindTiltPointAtDate(45000 + i, index);
        EXPECT_TRUE(found == -1 || record.Points[size_t(found)].Date == 45000 + i);
        TiltModule::FindTiltPointNearDate(index, 45000 + i + 0.5, i % 2 == 0);
    }
}

TEST_F(SeriesStoreTest, SamenessFollowsTheInputIntervalForTiltAndExtensometerAndIsExactForOthers)
{
    const int32_t daily = TiltWithDays(3, 0);
    TiltGauges[size_t(daily)].Points[1].Date = 45001 + 10.0 / 24;
    EXPECT_EQ(TiltModule::FindTiltPointAtDate(45001, daily), -1) << "10:00 is not 00:00 of the day";
    const int32_t hourly = TiltWithDays(3, 1);
    // With interval 1 a difference of 0.2 seconds still counts as the same time; with interval 0
    // above, ten hours do not.
    TiltGauges[size_t(hourly)].Points[1].Date = 45001.5 + 0.2 * Second;
    EXPECT_EQ(TiltModule::FindTiltPointAtDate(45001.5, hourly), 1) << "equal to the second";

    const int32_t other = OtherModule::NewOtherGauge(QStringLiteral("O"));
    OtherModule::ResizeOtherPoints(OtherGauges[size_t(other)], 2);
    // The interval is set to 1 here too, to show that it gives this kind no tolerance: the same
    // 0.2 seconds now miss, and the identical value is found.
    OtherGauges[size_t(other)].InpType = 1;
    OtherGauges[size_t(other)].Points[1].date = 45001.5 + 0.2 * Second;
    EXPECT_EQ(OtherModule::FindOtherPointAtDate(45001.5, other), -1);
    EXPECT_EQ(OtherModule::FindOtherPointAtDate(45001.5 + 0.2 * Second, other), 1);

    const int32_t gps = GpsModule::NewGpsGauge(QStringLiteral("G"));
    GpsModule::ResizeGpsPoints(GpsGauges[size_t(gps)], 2);
    GpsGauges[size_t(gps)].Points[0].Date = 45000;
    EXPECT_EQ(GpsModule::FindGpsPointAtDate(45000, gps), 0);
    EXPECT_EQ(GpsModule::FindGpsPointAtDate(45000 + Second, gps), -1);
}

TEST_F(SeriesStoreTest, NearDateSearchesCountAReadingWithinTheToleranceBothWays)
{
    const int32_t index = TiltWithDays(150);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 44999, true), -1);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45150, false), -1);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45010.5, true), 10);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45010.5, false), 11);
    // The reading is now about 0.09 milliseconds late. Taken strictly, the last one at or before
    // 45020 would be index 19; the tolerance makes it 20 in both directions.
    TiltGauges[size_t(index)].Points[20].Date = 45020 + 1e-9;
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45020, true), 20);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, 45020, false), 20);
    EXPECT_EQ(TiltModule::FindTiltPointNearDate(index, NoDate, true), -1);
}

TEST_F(SeriesStoreTest, ResizingGrowsWithEmptyReadingsOrTrimsTheEmptyOnesAtTheEnd)
{
    TiltGaugeRecord record;
    TiltModule::ClearTiltRecord(record);
    TiltModule::ResizeTiltPoints(record, 5);
    EXPECT_EQ(record.PointCount, 5);
    // Points keeps one blank entry past PointCount, so 5 readings take 6 entries.
    EXPECT_EQ(record.Points.size(), 6u);
    record.Points[0].Date = 45000;
    record.Points[1].Comment = QStringLiteral("c");
    // The date in reading 0 and the remark in reading 1 stop the trimming there; readings 2 to 4
    // are blank and go.
    TiltModule::ResizeTiltPoints(record, 2);
    EXPECT_EQ(record.PointCount, 2);
    EXPECT_EQ(record.Points.size(), 3u);
    EXPECT_TRUE(record.Points[2].IsBlank());

    for (auto& point : record.Points)
        point.TiltEW = 1;
    TiltModule::ResizeTiltPoints(record, 5);
    for (int32_t i = 2; i < 5; ++i)
        record.Points[size_t(i)].TiltEW = 1;
    // Every reading up to index 4 now has a value, so asking for 2 drops nothing: shrinking
    // discards only blank readings at the end, and the count stays 5.
    TiltModule::ResizeTiltPoints(record, 2);
    EXPECT_EQ(record.PointCount, 5) << "nothing to trim";
    EXPECT_TRUE(record.Points[5].IsBlank());
}

TEST_F(SeriesStoreTest, StoringCellsGrowsAndTrimsTheReadings)
{
    TiltGaugeRecord record;
    TiltModule::ClearTiltRecord(record);
    TiltModule::SetTiltCell(record, 2, 6, MissingValue);
    TiltModule::SetTiltCell(record, 2, 8, QString());
    EXPECT_EQ(record.PointCount, 0) << "an empty value below the last reading changes nothing";

    TiltModule::SetTiltCell(record, 3, 1, 45000.0);
    EXPECT_EQ(record.PointCount, 3);
    EXPECT_TRUE(record.Points[0].IsBlank());
    EXPECT_TRUE(record.Points[1].IsBlank());
    EXPECT_EQ(record.Points[2].Date, 45000);
    TiltModule::SetTiltCell(record, 3, 6, 1.5);
    TiltModule::SetTiltCell(record, 3, 8, QStringLiteral("雨"));
    TiltModule::SetTiltCell(record, 3, 9, 7.0);
    EXPECT_EQ(record.Points[2].TiltNS, 1.5);
    EXPECT_EQ(record.Points[2].Comment, QStringLiteral("雨"));

    TiltModule::SetTiltCell(record, 3, 1, NoDate);
    TiltModule::SetTiltCell(record, 3, 8, QString());
    EXPECT_EQ(record.PointCount, 3) << "N-S still holds a value";
    // Row 3 is now blank like rows 1 and 2, so trimming runs back to the start and Points is
    // emptied, without the extra entry seen after ResizeTiltPoints.
    TiltModule::SetTiltCell(record, 3, 6, MissingValue);
    EXPECT_EQ(record.PointCount, 0) << "every reading became empty";
    EXPECT_TRUE(record.Points.empty());
    // Rows start at 1, so row 0 is ignored.
    TiltModule::SetTiltCell(record, 0, 1, 45000.0);
    EXPECT_EQ(record.PointCount, 0);

    GpsGaugeRecord gps;
    GpsModule::ClearGpsRecord(gps);
    // Column 6 sets the date with its time, 45000.25 being 06:00. The two fields before Z are not
    // stored to and stay MissingValue.
    GpsModule::SetGpsCell(gps, 1, 6, 45000.25);
    GpsModule::SetGpsCell(gps, 1, 9, 3.0);
    GpsModule::SetGpsCell(gps, 1, 10, QStringLiteral("z"));
    EXPECT_EQ(gps.Points[0], (GpsObservationPoint{45000.25, MissingValue, MissingValue, 3, QStringLiteral("z")}));
}

TEST_F(SeriesStoreTest, NamesAreFoundExactlyAndCheckedWithoutRegardToCase)
{
    for (const char* name : {"A", "b", "C", "B"})
        TiltModule::NewTiltGauge(QString::fromLatin1(name));
    EXPECT_EQ(OpenGenba.NameList[KindTilt], QStringList({"A", "b", "C", "B"}));
    EXPECT_EQ(TiltGauges[2].Coef, 1.0);
    EXPECT_EQ(TiltModule::FindTiltGauge(QStringLiteral("B"), false), 3);
    EXPECT_EQ(TiltModule::FindTiltGauge(QStringLiteral("c"), false), -1);
    // True means that the name is already taken. Row 3 is the one being named and is skipped, but
    // b in row 1 matches B without regard to case. For c the only match is row 2 itself, so the
    // answer is false.
    EXPECT_TRUE(TiltModule::CheckTiltNameUnique(QStringLiteral("B"), 3));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
    EXPECT_FALSE(TiltModule::CheckTiltNameUnique(QStringLiteral("c"), 2));

    TiltModule::RemoveTiltRow(1);
    EXPECT_EQ(OpenGenba.NameList[KindTilt], QStringList({"A", "C", "B"}));
    EXPECT_EQ(TiltGauges[1].Header.Name, QStringLiteral("C"));
    EXPECT_TRUE(TiltModule::RemoveTiltGauge(QStringLiteral("A")));
    EXPECT_FALSE(TiltModule::RemoveTiltGauge(QStringLiteral("A")));
    EXPECT_EQ(TiltGauges.size(), 2u);
}

TEST_F(SeriesStoreTest, DataTermAndDateTextsIgnoreReadingsWithoutDates)
{
    const int32_t index = TiltWithDays(4, 1);
    TiltGaugeRecord& record = TiltGauges[size_t(index)];
    record.Points[0].Date = NoDate;
    record.Points[1].Date = 45003.5;
    record.Points[3].Date = 45001;
    double first = 0;
    double last = 0;
    // The dates stand as none, 45003.5, 45002, 45001, so the term must come from the smallest and
    // largest, not the first and last.
    TiltModule::GetTiltDataTerm(index, first, last);
    EXPECT_EQ(first, 45001);
    EXPECT_EQ(last, 45003.5);
    TiltModule::GetTiltDataTerm(-1, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);

    OpenGenba.DateFormat = 1;
    EXPECT_EQ(TiltModule::FormatTiltPointDate(index, 1), QStringLiteral("2023/03/18 12:00"));
    EXPECT_EQ(TiltModule::FormatTiltPointDate(index, 0), QString());
    EXPECT_EQ(TiltModule::FormatTiltPointDate(index, 4), QString());
    record.InpType = 0;
    EXPECT_EQ(TiltModule::FormatTiltPointDate(index, 1), QStringLiteral("2023/03/18"));
    EXPECT_EQ(TiltModule::GetTiltPointDate(index, -1), NoDate);
}

TEST_F(SeriesStoreTest, WindowSlotsReuseTheLowestFreeOneAndAnInstrumentHasOneWindow)
{
    EXPECT_EQ(TiltModule::AllocTiltWindow(), 1);
    EXPECT_EQ(TiltModule::AllocTiltWindow(), 2);
    EXPECT_EQ(TiltModule::AllocTiltWindow(), 3);
    // Slot numbers start at 1, so entry 1 of the table is slot 2. It is handed out again before
    // slot 4 is opened.
    EditFormSlots::Table(EditFormKind::Tilt)[1].Free = true;
    EXPECT_EQ(TiltModule::AllocTiltWindow(), 2);
    EXPECT_EQ(TiltModule::AllocTiltWindow(), 4);

    GenbaModule::InitEditFormSlots();
    int created = 0;
    GaugeSeriesHooks::CreateEntryWindow = [&created](int16_t kind, const QString&, int32_t) -> QWidget* {
        EXPECT_EQ(kind, KindGps);
        ++created;
        return new QWidget;
    };
    const int32_t index = GpsModule::NewGpsGauge(QStringLiteral("G-1"));
    GpsModule::OpenGpsWindow(index);
    GpsModule::OpenGpsWindow(index);
    EXPECT_EQ(created, 1);
    const int32_t slot = GpsModule::FindGpsWindow(QStringLiteral("G-1"));
    ASSERT_EQ(slot, 1);
    QWidget* window = EditFormSlots::Table(EditFormKind::Gps)[0].Window;
    EXPECT_EQ(window->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_TRUE(GpsModule::RemoveGpsGauge(QStringLiteral("G-1")));
    EXPECT_TRUE(EditFormSlots::Table(EditFormKind::Gps)[0].Free);
    EXPECT_EQ(GpsModule::FindGpsWindow(QStringLiteral("G-1")), -1);
    GaugeSeriesHooks::CreateEntryWindow = nullptr;
    // No event loop runs here, so a window waiting in deleteLater is destroyed only when these
    // events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SeriesStoreTest, MarkingAChangeFlagsTheRecordTheSiteAndTheCorrelationFigures)
{
    std::vector<std::pair<int16_t, QString>> calls;
    InstrumentHooks::SetRecalcNeedByKeiki = [&calls](int16_t kind, const QString& name) {
        calls.emplace_back(kind, name);
    };
    OtherModule::NewOtherGauge(QStringLiteral("O-1"));
    OtherModule::MarkOtherModified(OtherGauges[0]);
    EXPECT_TRUE(OtherGauges[0].UnsavedFlg);
    EXPECT_TRUE(OtherGauges[0].EditedFlg);
    EXPECT_TRUE(OpenGenba.Changed);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, KindOther);
    EXPECT_EQ(calls[0].second, QStringLiteral("O-1"));
    InstrumentHooks::SetRecalcNeedByKeiki = nullptr;
}

// Leaves TiltGauges[0] as a site load on demand would: LoadedFlg false, the count and path known,
// no readings. The file itself holds the name T-1, two dated readings and the fields after them.
class SeriesOnDemandTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        TiltGauges.resize(1);
        TiltModule::ClearTiltRecord(TiltGauges[0]);
        TiltGauges[0].Header.Name = QStringLiteral("T-1");
        TiltModule::ResizeTiltPoints(TiltGauges[0], 2);
        TiltGauges[0].Points[0].Date = 45000;
        TiltGauges[0].Points[1].Date = 45001;
        TiltGauges[0].Coef = 2.5;
        TiltGauges[0].CoefType = QStringLiteral("type");
        BinaryWriter body;
        ASSERT_TRUE(TiltModule::WriteTiltRecord(body, 0, QStringLiteral("7.03.000")));
        path = temp.filePath(QStringLiteral("T-1.tlt"));
        WriteFile(path, FileBytes(KindTilt, QStringLiteral("7.03.000"), body.Data()));
        // As the site load leaves it: a zero-valued record holding what the header said.
        TiltGauges.assign(1, TiltGaugeRecord{});
        OpenGenba.NameList[KindTilt] = QStringList{QStringLiteral("T-1")};
        // Has to be set before ReadTiltRecord, which then stops short of the readings and keeps
        // the path for later.
        FileModule::LoadDynaActive = true;
        const QByteArray bytes = ReadFile(path);
        BinaryReader reader(bytes);
        reader.Seek(FileModule::HeaderLength);
        ASSERT_TRUE(TiltModule::ReadTiltRecord(reader, TiltGauges[0], QStringLiteral("7.03.000"), path));
        // The name now differs from the one in the file, so a full read that took it over from
        // there would show.
        TiltGauges[0].Header.Name = QStringLiteral("T-renamed");
    }

    QTemporaryDir temp;
    QString path;
};

TEST_F(SeriesOnDemandTest, ARecordKeptOnDemandIsReadOnFirstUseAndKeepsItsName)
{
    const TiltGaugeRecord& record = TiltGauges[0];
    EXPECT_FALSE(record.LoadedFlg);
    EXPECT_EQ(record.PointCount, 2);
    EXPECT_TRUE(record.Points.empty());
    EXPECT_EQ(record.Coef, 0) << "fields after the readings wait for the full read";
    EXPECT_TRUE(record.CoefType.isEmpty());
    EXPECT_EQ(record.FilePath, path);

    EXPECT_EQ(TiltModule::FindTiltGauge(QStringLiteral("T-renamed"), false), 0);
    // Asking for a date needs the readings, so by now the whole file has been read into the same
    // record, which the reference above sees.
    EXPECT_EQ(TiltModule::GetTiltPointDate(0, 1), 45001);
    EXPECT_TRUE(record.LoadedFlg);
    EXPECT_EQ(record.Coef, 2.5);
    EXPECT_EQ(record.CoefType, QStringLiteral("type"));
    EXPECT_EQ(record.Header.Name, QStringLiteral("T-renamed"));
}

TEST_F(SeriesOnDemandTest, AnUnreadableFileLeavesTheRecordUnloadedAndIsTriedAgain)
{
    const QByteArray bytes = ReadFile(path);
    // The cut is at the end of the file, yet the whole read counts as failed and not even the
    // first date is given out.
    WriteFile(path, bytes.left(bytes.size() - 5));
    EXPECT_EQ(TiltModule::FindTiltGauge(QStringLiteral("T-renamed"), true), -1);
    EXPECT_EQ(TiltModule::GetTiltPointDate(0, 0), NoDate);
    EXPECT_EQ(TiltModule::FindTiltPointAtDate(45000, 0), -1);
    double first = 0;
    double last = 0;
    TiltModule::GetTiltDataTerm(0, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_FALSE(TiltModule::RemoveTiltGauge(QStringLiteral("T-renamed"))) << "nothing removed, and said so";
    BinaryWriter writer;
    EXPECT_FALSE(TiltModule::WriteTiltRecord(writer, 0, QStringLiteral("7.03.000")))
        << "a header without its readings is never written";
    ASSERT_EQ(TiltGauges.size(), 1u);
    EXPECT_FALSE(TiltGauges[0].LoadedFlg);
    EXPECT_EQ(TiltGauges[0].Header.Name, QStringLiteral("T-renamed"));

    // With the file whole again the next search succeeds, so a failed read must not be remembered.
    WriteFile(path, bytes);
    EXPECT_EQ(TiltModule::FindTiltPointAtDate(45000, 0), 0);
    EXPECT_TRUE(TiltModule::RemoveTiltGauge(QStringLiteral("T-renamed")));
    EXPECT_TRUE(TiltGauges.empty());
}

} // namespace
