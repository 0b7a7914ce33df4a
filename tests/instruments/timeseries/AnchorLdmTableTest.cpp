/*
 * Exercises the table of anchor gauges: date search, date range, resizing, naming, removal, entry
 * windows and change marking. The names in OpenGenba and the records in Gauges() run in parallel,
 * so a row number means the same instrument in both, and the fixture resets the two together.
 * Message boxes are replaced by a recorder, so the tests run without a user and can check the
 * texts shown.
 */
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"
#include "site/OpenSite.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each test starts from an empty site, an empty gauge table and fresh window slots, because these
// are globals that would otherwise carry rows from one test into the next.
class AnchorLdmTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenGenba = GenbaRecord{};
        AnchorLdmModule::Gauges().clear();
        FileModule::LoadDynaActive = false;
        GenbaModule::InitEditFormSlots();
        // Answers Ok at once and keeps the text; a real box would block the run.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture is destroyed.
        MessageBoxes::SetHandler({});
        AnchorLdmModule::Gauges().clear();
        GaugeSeriesHooks::CreateEntryWindow = {};
        OpenGenba = GenbaRecord{};
        GenbaModule::InitEditFormSlots();
    }

    // An instrument whose readings carry the given dates (values 1, 2, ...).
    static int32_t GaugeWithDates(const std::vector<double>& dates)
    {
        // The current count makes the name unique: the first gauge is G0, the next G1.
        const int32_t index = AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("G%1").arg(OpenGenba.Count(KindAnchorLdm)));
        // Taken after the new gauge is added, since growing the table can move its records.
        AnchorLdmGaugeRecord& record = AnchorLdmModule::Gauges()[size_t(index)];
        AnchorLdmModule::ResizeAnchorLdmPoints(record, int32_t(dates.size()));
        // Each reading gets a value, so even an undated one is not blank and a later trim would
        // keep it.
        for (size_t i = 0; i < dates.size(); ++i)
            record.Points[i] = {dates[i], double(i + 1), QString()};
        return index;
    }

    static std::vector<double> Ascending(int count)
    {
        std::vector<double> dates;
        for (int i = 0; i < count; ++i)
            dates.push_back(40000.0 + i);
        return dates;
    }

    QStringList messages;
};

TEST_F(AnchorLdmTableTest, FindsEveryDatedReadingWhateverTheCount)
{
    // The counts 99, 100 and 101 straddle one hundred, the size that the test of equal dates also
    // names as a boundary.
    for (int count : {1, 99, 100, 101, 200, 1000}) {
        SCOPED_TRACE(count);
        std::vector<double> dates = Ascending(count);
        // Undated readings may stand anywhere.
        if (count > 10) {
            dates[3] = NoDate;
            dates[size_t(count) / 2] = NoDate;
            dates[size_t(count) - 2] = NoDate;
        }
        const int32_t index = GaugeWithDates(dates);
        for (int i = 0; i < count; ++i) {
            if (dates[size_t(i)] != NoDate) {
                EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(dates[size_t(i)], index), i) << i;
            }
        }
        // One date before the first reading, one that falls on no reading, and the unset date. The
        // last must give -1 even though undated readings are present, so NoDate never counts as a
        // match.
        EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(39999.0, index), -1);
        EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(40000.5, index), -1);
        EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(NoDate, index), -1);
    }
    // A row of -1, the answer of a failed name search, is accepted and finds nothing.
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(40000.0, -1), -1);
}

TEST_F(AnchorLdmTableTest, ASearchEndsOnUndatedOrUnsortedReadings)
{
    // Every reading undated: the range narrows to nothing instead of running on.
    const int32_t undated = GaugeWithDates(std::vector<double>(500, NoDate));
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(40000.0, undated), -1);

    // Dated only in the end probes, undated in between.
    std::vector<double> sparse(500, NoDate);
    sparse[0] = 40000.0;
    sparse[499] = 40500.0;
    const int32_t ends = GaugeWithDates(sparse);
    // 40250 lies between the two dated ends, so the range looks promising but holds only undated
    // readings.
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(40250.0, ends), -1);

    // Descending and shuffled dates: the search ends, finding what the ends hold.
    std::vector<double> descending = Ascending(500);
    std::reverse(descending.begin(), descending.end());
    const int32_t down = GaugeWithDates(descending);
    // Position 10 holds 40489 and is near enough to the start to be found despite the wrong order.
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(descending[10], down), 10);
    // In unsorted data the middle may or may not be found. What matters is that the call returns,
    // with -1 or a position.
    EXPECT_GE(AnchorLdmModule::FindAnchorLdmPointAtDate(descending[250], down), -1);

    // Gives 40000, 29999, 40002, 29997 and so on, so neighbouring probes point in opposite
    // directions. 35000 lies between the two groups and matches nothing.
    std::vector<double> zigzag;
    for (int i = 0; i < 500; ++i)
        zigzag.push_back(i % 2 == 0 ? 40000.0 + i : 30000.0 - i);
    const int32_t mixed = GaugeWithDates(zigzag);
    EXPECT_GE(AnchorLdmModule::FindAnchorLdmPointAtDate(35000.0, mixed), -1);
}

TEST_F(AnchorLdmTableTest, TwoEqualDatesAnswerTheLowerPositionBelowAHundred)
{
    // Positions 1 and 2 both hold 2.0, and the lower one is the answer.
    const int32_t index = GaugeWithDates({1.0, 2.0, 2.0, 3.0});
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(2.0, index), 1);
}

TEST_F(AnchorLdmTableTest, DataTermAndPointDatesSkipUndatedReadingsInAnyOrder)
{
    // The earliest date stands at position 2 and the latest at position 1, so taking the first and
    // last dated readings would give 300 and 200 instead of 100 and 300.
    const int32_t index = GaugeWithDates({NoDate, 300.0, 100.0, NoDate, 200.0});
    double first = 0;
    double last = 0;
    AnchorLdmModule::GetAnchorLdmDataTerm(index, first, last);
    EXPECT_EQ(first, 100.0);
    EXPECT_EQ(last, 300.0);
    EXPECT_EQ(AnchorLdmModule::GetAnchorLdmPointDate(index, 1), 300.0);
    // Five readings occupy positions 0 to 4. Position 5 is the blank spare at the end of Points
    // and 6 is past the vector; neither may give a date.
    for (int32_t position : {-1, 5, 6})
        EXPECT_EQ(AnchorLdmModule::GetAnchorLdmPointDate(index, position), NoDate) << position;
    EXPECT_EQ(AnchorLdmModule::GetAnchorLdmPointDate(-1, 0), NoDate);

    // first and last still hold 100 and 300 here, so the checks below show that an empty gauge
    // overwrites them with NoDate.
    const int32_t none = GaugeWithDates({});
    AnchorLdmModule::GetAnchorLdmDataTerm(none, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
}

// Points holds one more entry than Count while there are readings. A larger n grows the table;
// otherwise blank readings are dropped from the end, whatever n is.
TEST_F(AnchorLdmTableTest, ResizingGrowsWithEmptyReadingsAndTrimsTrailingBlanks)
{
    AnchorLdmGaugeRecord record;
    AnchorLdmModule::ResizeAnchorLdmPoints(record, 3);
    ASSERT_EQ(record.Count, 3);
    ASSERT_EQ(record.Points.size(), 4u);
    for (const ObservationPoint& p : record.Points)
        EXPECT_TRUE(p.IsBlank());
    record.Points[0].value = 1.0;
    record.Points[1].value = 2.0;
    // Only position 2 is blank, so Count goes from 3 to 2, although 1 was asked for.
    AnchorLdmModule::ResizeAnchorLdmPoints(record, 1); // n not used when not larger
    EXPECT_EQ(record.Count, 2);
    EXPECT_EQ(record.Points.size(), 3u);
    AnchorLdmModule::ResizeAnchorLdmPoints(record, 0);
    EXPECT_EQ(record.Count, 2) << "no trailing blanks: unchanged";
    // Dates and remarks were never set, so removing the values makes both readings blank again.
    record.Points[0].value = MissingValue;
    record.Points[1].value = MissingValue;
    AnchorLdmModule::ResizeAnchorLdmPoints(record, 0);
    EXPECT_EQ(record.Count, 0);
    // With nothing left the spare entry goes too, unlike the Count + 1 entries kept otherwise.
    EXPECT_TRUE(record.Points.empty());
}

// CheckAnchorLdmNameUnique returns true when the name is already taken, the reverse of what its
// name suggests, and then shows the message. It ignores case and leaves out the row passed to it,
// while the search by name tells ABC from abc.
TEST_F(AnchorLdmTableTest, NamesAreUniqueInAnyCaseButFoundExactly)
{
    // Adding a gauge does not check the name itself, which lets the test set up two names
    // differing only in case.
    AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("ABC"));
    AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("abc"));
    EXPECT_EQ(OpenGenba.NameList[KindAnchorLdm], (QStringList{QStringLiteral("ABC"), QStringLiteral("abc")}));
    EXPECT_TRUE(AnchorLdmModule::CheckAnchorLdmNameUnique(QStringLiteral("Abc"), -1));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
    EXPECT_FALSE(AnchorLdmModule::CheckAnchorLdmNameUnique(QStringLiteral("XYZ"), -1));
    EXPECT_TRUE(AnchorLdmModule::CheckAnchorLdmNameUnique(QStringLiteral("ABC"), 0)) << "abc is another";
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmGauge(QStringLiteral("abc"), true), 1);
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmGauge(QStringLiteral("Abc"), true), -1);
}

TEST_F(AnchorLdmTableTest, RemovingShiftsLaterRecordsAndClosesTheWindow)
{
    AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("A"));
    AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("B"));
    // Marks B's record, so the test can tell that the record moved down together with its name.
    AnchorLdmModule::Gauges()[1].InpType = 2;
    QWidget* made = nullptr;
    GaugeSeriesHooks::CreateEntryWindow = [&made](int16_t, const QString&, int32_t) -> QWidget* {
        return made = new QWidget;
    };
    AnchorLdmModule::OpenAnchorLdmWindow(0);
    ASSERT_NE(made, nullptr);
    // Window numbers start at 1, so window 1 is entry 0 of the slot table.
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmWindow(QStringLiteral("A")), 1);
    AnchorLdmModule::OpenAnchorLdmWindow(0); // brought to the front, not opened twice
    // Had the second open taken a slot of its own, the next free number would be 3.
    EXPECT_EQ(AnchorLdmModule::AllocAnchorLdmWindow(), 2);

    EXPECT_TRUE(AnchorLdmModule::RemoveAnchorLdmGauge(QStringLiteral("A")));
    EXPECT_EQ(OpenGenba.NameList[KindAnchorLdm], QStringList{QStringLiteral("B")});
    ASSERT_EQ(AnchorLdmModule::Gauges().size(), 1u);
    EXPECT_EQ(AnchorLdmModule::Gauges()[0].InpType, 2);
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmWindow(QStringLiteral("A")), -1);
    EXPECT_TRUE(EditFormSlots::Table(EditFormKind::AnchorLdm)[0].Free);
    // The name is gone, so a second removal reports false and leaves B in place.
    EXPECT_FALSE(AnchorLdmModule::RemoveAnchorLdmGauge(QStringLiteral("A")));
    // B has moved down to row 0 and is removed by position this time.
    AnchorLdmModule::RemoveAnchorLdmRow(0);
    EXPECT_EQ(OpenGenba.Count(KindAnchorLdm), 0);
    EXPECT_TRUE(AnchorLdmModule::Gauges().empty());
    delete made;
}

TEST_F(AnchorLdmTableTest, MarkingModifiedFlagsTheRecordTellsTheSamplersAndTheSite)
{
    AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("A"));
    QString told;
    // The hook captures a local string by reference and TearDown does not reset it, so it is
    // cleared below before the test ends.
    InstrumentHooks::SetRecalcNeedByKeiki = [&told](int kind, const QString& name) {
        told = QString::number(kind) + name;
    };
    AnchorLdmModule::MarkAnchorLdmModified(AnchorLdmModule::Gauges()[0]);
    InstrumentHooks::SetRecalcNeedByKeiki = {};
    EXPECT_TRUE(AnchorLdmModule::Gauges()[0].NeedSave);
    EXPECT_TRUE(AnchorLdmModule::Gauges()[0].ChangedSinceOpen);
    // The text joins the kind number 16 and the name A, which shows that the hook received both.
    EXPECT_EQ(told, QStringLiteral("16A"));
    EXPECT_TRUE(OpenGenba.Changed);
}

} // namespace
