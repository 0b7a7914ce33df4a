// The all-instrument table in memory: the columns the site's instruments
// give, the cells of each kind, the widths and the progress captions.

#include "SoukanSiteFixture.h"

#include "analysis/correlation/SoukanAllCells.h"
#include "analysis/correlation/SoukanAllColumns.h"

#include <gtest/gtest.h>

namespace {

using namespace SoukanAllModule;

// Adds the two stages under test to the site fixture: collecting columns from the instruments, and
// filling the cells of one column. Collected columns start unchosen, so tests that build a whole
// table pass them through AllChosen first.
class SoukanAllTableTest : public SoukanSiteTest {
protected:
    // The cells of the first column of the kind's instrument, as text.
    static QStringList CellsOf(const SoukanColumnRecord& column, double start, double end)
    {
        // The result has one text per day from start to end, with an empty text for a day that has
        // no value, so a list comparison also checks on which day a value lies.
        ColumnCells cells;
        EXPECT_TRUE(FillColumnCells(column, TablePeriod::Of(start, end), cells));
        QStringList texts;
        for (int32_t row = 0; row < cells.RowCount(); ++row)
            texts << QString::fromLatin1(cells.Cell(row));
        return texts;
    }

    // Collects from the current tables on each call, so instruments added or changed since the
    // last call are taken into account.
    CollectedColumns Collect()
    {
        SoukanProgressCaption progress = Progress();
        return CollectColumns(progress);
    }

    // The column of that name and headings among the collected ones.
    SoukanColumnRecord Column(const QString& name, const QString& heading2, const QString& heading3 = {})
    {
        // The loop holds a member of the temporary result, which keeps the whole result alive
        // until the loop ends. The match is returned as a copy and outlives it.
        for (const SoukanColumnRecord& column : Collect().SoukanColumns)
            if (column.Name == name && column.Heading2 == heading2 && column.Heading3 == heading3)
                return column;
        // Marks the test as failed but does not stop it; the empty record below just satisfies the
        // return type.
        ADD_FAILURE() << "no column " << name.toStdString() << heading2.toStdString() << heading3.toStdString();
        return {};
    }

    // Joins the three headings so that one string identifies a column. An empty third heading
    // leaves the bar at the end, as in "W-1|(水位)|".
    static QString Row(const SoukanColumnRecord& column)
    {
        return column.Heading1 + u'|' + column.Heading2 + u'|' + column.Heading3;
    }
};

TEST_F(SoukanAllTableTest, TheColumnsFollowTheKindsAndTheDepthsOfEachInstrument)
{
    AddWater(QStringLiteral("W-1"), {{Date(2024, 4, 2), 1.0}});
    const int32_t b = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
    AddInclinoSurvey(b, Date(2024, 4, 1, 9), 1, {{0.5, 1, 1, 1, 1}, {12.5, 1, 1, 1, 1}});
    const int32_t p1 = DistModule::NewDistGauge(QStringLiteral("P-1"));
    // Layout 0 yields one column per depth, layout 1 an X and a Y column, as the rows for P-1 and
    // P-2 below show.
    DistModule::DistGauges[size_t(p1)].GaugeLayout = 0;
    AddDistSurvey(p1, Date(2024, 4, 3), 1, {{1.0, 1, 1}});
    const int32_t p2 = DistModule::NewDistGauge(QStringLiteral("P-2"));
    DistModule::DistGauges[size_t(p2)].GaugeLayout = 1;
    AddDistSurvey(p2, Date(2024, 4, 3), 1, {{2.0, 1, 1, 1, 1}});
    AddStratumSurvey(StratumModule::NewStratumGauge(QStringLiteral("S-1")), Date(2024, 4, 4), {{3.0, 1}});
    AddTilt(QStringLiteral("T-1"), 1, 0, {{Date(2024, 5, 1), 1, 1}});
    // An extensometer without readings still has to get its column.
    AddExpand(QStringLiteral("E-1"), 0, {});
    AddOther(QStringLiteral("O-1"), 1, {{Date(2024, 4, 5), 1}});
    AddRain(QStringLiteral("R-1"), {{Date(2024, 4, 6), 1}});

    const CollectedColumns collected = Collect();
    QStringList rows;
    for (const SoukanColumnRecord& column : collected.SoukanColumns) {
        rows << Row(column);
        EXPECT_FALSE(column.Chosen);
    }
    // Within an instrument the depths come first and X precedes Y at each depth. The tiltmeter has
    // no depth and always gives its two directions and their resultant.
    EXPECT_EQ(rows, (QStringList{"W-1|(水位)|", "B-1|(孔内傾斜)-X|0.50m", "B-1|(孔内傾斜)-Y|0.50m",
                                 "B-1|(孔内傾斜)-X|12.50m", "B-1|(孔内傾斜)-Y|12.50m", "P-1|(パイプ)|1.00m",
                                 "P-2|(パイプ)-X|2.00m", "P-2|(パイプ)-Y|2.00m", "S-1|(多層移動)|3.00m",
                                 "T-1|(地盤傾斜)|N-S 方向", "T-1|(地盤傾斜)|E-W 方向", "T-1|(地盤傾斜)|合成",
                                 "E-1|(地盤伸縮)|", "O-1|(その他)|", "R-1|(気象)|"}));
    // The depth is kept as a number beside its heading text, and the component as 0, 1 or 2 for X,
    // Y and resultant. Index 2 is B-1 Y at 0.50 m, index 11 the resultant of T-1.
    EXPECT_EQ(collected.SoukanColumns[1].Depth, 0.5);
    EXPECT_EQ(collected.SoukanColumns[2].Component, 1);
    EXPECT_EQ(collected.SoukanColumns[11].Component, 2);
    // An instrument without readings shows the empty term and widens nothing.
    EXPECT_EQ(collected.SoukanColumns[12].FirstDate, NoFirstDate);
    EXPECT_EQ(collected.SoukanColumns[12].LastDate, NoDate);
    // The period spans all instruments: it starts with the B-1 survey, whose 09:00 is kept, and
    // ends with the reading of T-1. The empty term of E-1 must not pull either end.
    EXPECT_EQ(collected.PeriodStart, Date(2024, 4, 1, 9));
    EXPECT_EQ(collected.PeriodEnd, Date(2024, 5, 1));
    EXPECT_EQ(captions.first(), QStringLiteral("[ 0:00 ] 観測情報収集中 - W-1"));
    EXPECT_EQ(captions.last(), QStringLiteral("[ 0:00 ] 観測情報収集中 - R-1"));
}

TEST_F(SoukanAllTableTest, AnInstrumentKeptOnDiskIsReadBeforeItsColumnsAreCollected)
{
    // The folder is removed when this object goes out of scope, so it must live as long as the
    // records may still read from it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int32_t b = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
    AddInclinoSurvey(b, Date(2024, 4, 1), 1, {{12.5, 4, 2, 1, 1}});
    AddInclinoSurvey(b, Date(2024, 4, 3), 1, {{12.5, 6, 2, 1, 1}});
    KeepInclinoOnDisk(b, folder);
    // Confirms that the surveys have left memory; otherwise the collection below would succeed
    // without reading the file.
    ASSERT_TRUE(InclinoModule::InclinoRecords[0].Surveys.empty());

    const CollectedColumns collected = Collect();
    // One depth gives two columns, X and Y.
    ASSERT_EQ(collected.SoukanColumns.size(), 2u);
    EXPECT_EQ(collected.SoukanColumns[0].Heading3, QStringLiteral("12.50m"));
    EXPECT_EQ(collected.SoukanColumns[0].FirstDate, Date(2024, 4, 1));
    EXPECT_EQ(collected.SoukanColumns[0].LastDate, Date(2024, 4, 3));
    EXPECT_EQ(collected.PeriodStart, Date(2024, 4, 1));
    EXPECT_TRUE(collected.UnreadInstruments.isEmpty());

    // A data file that cannot be read gives no column and is named.
    InclinoModule::InclinoRecords.clear();
    // Clearing both the records and the open site leaves B-9 as the sole instrument for the second
    // collection.
    OpenGenba = GenbaRecord{};
    const int32_t lost = InclinoModule::NewInclinoGauge(QStringLiteral("B-9"));
    // The record announces two surveys but points to a file that does not exist in the folder and
    // is marked as not loaded, so collecting has to attempt the read and fail.
    InclinoModule::InclinoRecords[size_t(lost)].SurveyCount = 2;
    InclinoModule::InclinoRecords[size_t(lost)].DataPath = folder.filePath(QStringLiteral("none.icl"));
    InclinoModule::InclinoRecords[size_t(lost)].Loaded = false;
    const CollectedColumns none = Collect();
    EXPECT_TRUE(none.SoukanColumns.empty());
    EXPECT_EQ(none.UnreadInstruments, QStringList{QStringLiteral("B-9")});
}

TEST_F(SoukanAllTableTest, EveryReadingLiesOnItsOwnDayAndTheLastDayCountsWhole)
{
    // The 10.0 on March 31 and the 3.0 on April 5 lie just outside the period and would give
    // conspicuous changes if they were used.
    AddWater(QStringLiteral("W-1"), {{Date(2024, 3, 31), 10.0},
                                     {Date(2024, 4, 1, 9), 1.0},
                                     {Date(2024, 4, 2, 15), 1.25},
                                     {Date(2024, 4, 3, 8), 1.5},
                                     {Date(2024, 4, 3, 20), 2.0},
                                     {Date(2024, 4, 4, 18), 1.0},
                                     {Date(2024, 4, 5), 3.0}});
    SoukanProgressCaption progress = Progress();
    // April 3 gives 2.0 - 1.5 = 0.500, and April 4 goes on from the later reading: 1.0 - 2.0 =
    // -1.000. The 18:00 reading counts although the end is given as midnight. The two observation
    // dates in the header show the instrument's whole term, not the chosen period.
    const SoukanTable table =
        BuildTable(AllChosen(Collect().SoukanColumns), Date(2024, 4, 1), Date(2024, 4, 4), progress);
    // Readings before the period count neither as cells nor as previous
    // values; the later of two readings of a day is written against the earlier.
    EXPECT_EQ(Lines(table), (QStringList{"          ,W-1       ,", "          ,(水位)    ,",
                                         "日付      ,          ,", "----------,----------,",
                                         "観測開始  ,2024/03/31,", "観測終了  ,2024/04/05,",
                                         "----------,----------,", "2024/04/01,     0.000,",
                                         "2024/04/02,     0.250,", "2024/04/03,     0.500,",
                                         "2024/04/04,    -1.000,"}));
    EXPECT_TRUE(table.LeftOutColumns.isEmpty());
}

TEST_F(SoukanAllTableTest, APeriodOfOneDayGivesOneLineAndAnEmptyPeriodTheHeaderOnly)
{
    AddWater(QStringLiteral("W-1"), {{Date(2024, 4, 1, 9), 1.0}});
    const SoukanColumnList columns = AllChosen(Collect().SoukanColumns);
    SoukanProgressCaption progress = Progress();
    // Start and end are the same instant at 09:00, yet the whole day forms one line.
    EXPECT_EQ(BuildTable(columns, Date(2024, 4, 1, 9), Date(2024, 4, 1, 9), progress).RowTexts.size(), 1u);
    // The dialog narrows a period that misses the observations to an end before its start.
    const SoukanTable empty = BuildTable(columns, Date(2024, 4, 10), Date(2024, 4, 1), progress);
    EXPECT_TRUE(empty.RowTexts.empty());
    // The seven header lines are written even when no day follows: three of headings, a rule, two
    // of observation dates and another rule.
    EXPECT_EQ(Lines(empty).size(), 7);
    EXPECT_EQ(Lines(empty)[0], QStringLiteral("          ,W-1       ,"));
}

TEST_F(SoukanAllTableTest, AColumnIsAsWideAsItsWidestHeadingOrValue)
{
    // Each of these characters takes two bytes in the output, so the column must be 24 wide and
    // not 12.
    const QString wide = QStringLiteral("観測孔観測孔観測孔観測孔"); // 12 full-width characters
    AddWater(wide, {{Date(2024, 4, 1), 1.0}, {Date(2024, 4, 2), 2.5}});
    // The change 123456789013.5 - 1.0 prints as 123456789012.500, which is 16 characters and wider
    // than the heading.
    AddOther(QStringLiteral("O-1"), 1, {{Date(2024, 4, 1), 1.0}, {Date(2024, 4, 2), 123456789013.5}});
    // Quotes and a comma in the name force quoting: the inner quotes are doubled and the whole is
    // enclosed, which makes 14 bytes. This column has no reading on the second day.
    AddOther(QStringLiteral("地点\"A\",北"), 1, {{Date(2024, 4, 1), 1.0}});
    SoukanProgressCaption progress = Progress();
    const SoukanTable table =
        BuildTable(AllChosen(Collect().SoukanColumns), Date(2024, 4, 1), Date(2024, 4, 2), progress);
    ASSERT_EQ(table.RowTexts.size(), 2u);
    // Every line has the date, the 24-byte heading, the widened value and the
    // quoted name, each followed by ",".
    for (const QByteArray& line : table.HeaderLines)
        EXPECT_EQ(line.size(), 10 + 24 + 16 + 14 + 4) << line.toStdString();
    // Widths count bytes of the encoded line, here 68, while the string comparisons further down
    // count characters.
    for (const QByteArray& line : table.RowTexts)
        EXPECT_EQ(line.size(), 10 + 24 + 16 + 14 + 4) << line.toStdString();
    const QStringList lines = Lines(table);
    // Headings are padded on the right: O-1 has 3 characters and 13 blanks to fill its 16.
    EXPECT_EQ(lines[0], QString(10, u' ') + u',' + wide + u',' + QStringLiteral("O-1") + QString(13, u' ') + u','
                            + QStringLiteral("\"地点\"\"A\"\",北\","));
    // Index 8 is the second day, after seven header lines. Values are padded on the left, 19
    // blanks and "1.500" making 24, and a day without a value is all blanks.
    EXPECT_EQ(lines[8], QStringLiteral("2024/04/02,") + QString(19, u' ') + QStringLiteral("1.500,")
                            + QStringLiteral("123456789012.500,") + QString(14, u' ') + u',');
}

TEST_F(SoukanAllTableTest, TheDecimalsFollowTheCoefficient)
{
    struct Case {
        double c;
        int32_t inclino, other, dist, tilt;
    };
    // Larger coefficients need fewer decimals and fractions more, within limits that differ by
    // kind. The inclinometer stays between 1 and 5, so 1000 still gives 1 and 0.125 gives 5, while
    // the other series goes from 0 to 6. A coefficient of 0 is treated like 1 for each kind.
    const Case cases[] = {{1, 3, 3, 0, 1},       {10, 2, 2, 0, 1},     {100, 1, 1, 0, 1}, {1000, 1, 0, 0, 1},
                          {0.5, 4, 4, 1, 2},     {0.25, 5, 5, 2, 2},   {0.125, 5, 6, 2, 2}, {0, 3, 3, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(InclinoDecimals(c.c), c.inclino) << c.c;
        EXPECT_EQ(OtherDecimals(c.c), c.other) << c.c;
        EXPECT_EQ(DistDecimals(c.c), c.dist) << c.c;
        EXPECT_EQ(TiltDecimals(c.c), c.tilt) << c.c;
    }
    // The zero text of the first survey carries the survey's own decimals.
    const int32_t b = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
    // The number of surveys already stored sets the next day, so the five coefficients fall on
    // April 1 to 5 in this order.
    for (double c : {1.0, 10.0, 100.0, 0.5, 0.25})
        AddInclinoSurvey(b, Date(2024, 4, int(InclinoModule::InclinoRecords[0].Surveys.size()) + 1), c,
                         {{12.5, 1, 1, 1, 1}});
    AddOther(QStringLiteral("O-1"), 1000, {{Date(2024, 4, 1), 1.0}, {Date(2024, 4, 2), 1.5}});
    const SoukanColumnRecord x = Column(QStringLiteral("B-1"), QStringLiteral("(孔内傾斜)-X"), QStringLiteral("12.50m"));
    // All surveys have the same reading, so each change is zero and the texts differ just in the
    // decimals of that survey's coefficient.
    EXPECT_EQ(CellsOf(x, Date(2024, 4, 1), Date(2024, 4, 5)),
              (QStringList{"0.000", "0.00", "0.0", "0.0000", "0.00000"}));
    // The change 0.5 times 1000 is 500, written without decimals.
    EXPECT_EQ(CellsOf(Column(QStringLiteral("O-1"), QStringLiteral("(その他)")), Date(2024, 4, 1), Date(2024, 4, 2)),
              (QStringList{"0", "500"}));
}

TEST_F(SoukanAllTableTest, DepthColumnsTakeTheChangeAgainstTheLastSurveyThatHadBothReadings)
{
    const int32_t b = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
    // The values after the depth are pairs of opposite readings, and half of their difference
    // counts: (10 - 4) / 2 = 3.
    AddInclinoSurvey(b, Date(2024, 4, 1), 1, {{12.5, 10, 4, 1, 1}});
    // The reading at 12.502 m belongs to the 12.50 m column. Its half difference is (12 - 4) / 2 =
    // 4, so the cell shows 4 - 3 = 1.000.
    AddInclinoSurvey(b, Date(2024, 4, 2), 1, {{0.5, 1, 1, 1, 1}, {12.502, 12, 4, 1, 1}});
    AddInclinoSurvey(b, Date(2024, 4, 3), 1, {{0.5, 1, 1, 1, 1}});
    AddInclinoSurvey(b, Date(2024, 4, 4), 10, {{12.5, MissingValue, 4, 1, 1}});
    // The survey without this depth and the one with a missing reading leave blanks, and the April
    // 2 value stays the reference. The cell is (5 - 4) * 10 = 10.00: the change is scaled by this
    // survey's coefficient, not each value by its own.
    AddInclinoSurvey(b, Date(2024, 4, 5), 10, {{12.5, 14, 4, 1, 1}});
    EXPECT_EQ(CellsOf(Column(QStringLiteral("B-1"), QStringLiteral("(孔内傾斜)-X"), QStringLiteral("12.50m")),
                      Date(2024, 4, 1), Date(2024, 4, 5)),
              (QStringList{"0.000", "1.000", "", "", "10.00"}));

    const int32_t p = DistModule::NewDistGauge(QStringLiteral("P-1"));
    DistModule::DistGauges[size_t(p)].GaugeLayout = 1;
    AddDistSurvey(p, Date(2024, 4, 1), 1, {{1.0, 100, 20, 10, 4}});
    // For Y the half differences are 3 and 6, and the change 3 times 0.5 gives 1.5. The X pair
    // would give 7.5, so a mixed-up pair would show. The first cell has no decimals because its
    // survey has coefficient 1.
    AddDistSurvey(p, Date(2024, 4, 2), 0.5, {{1.0, 130, 20, 16, 4}});
    EXPECT_EQ(CellsOf(Column(QStringLiteral("P-1"), QStringLiteral("(パイプ)-Y"), QStringLiteral("1.00m")),
                      Date(2024, 4, 1), Date(2024, 4, 2)),
              (QStringList{"0", "1.5"}));

    const int32_t s = StratumModule::NewStratumGauge(QStringLiteral("S-1"));
    AddStratumSurvey(s, Date(2024, 4, 1), {{3.0, 2}});
    AddStratumSurvey(s, Date(2024, 4, 2), {{3.0, MissingValue}});
    // The 9 at 3.004 m must not reach the 3.00m column, since this kind matches the depth exactly.
    AddStratumSurvey(s, Date(2024, 4, 3), {{3.0, 3}, {3.004, 9}});
    const SoukanColumnRecord layer = Column(QStringLiteral("S-1"), QStringLiteral("(多層移動)"), QStringLiteral("3.00m"));
    // In the default mode readings are increments, so the last cell is the reading 3.0 itself and
    // the first is still zero.
    EXPECT_EQ(CellsOf(layer, Date(2024, 4, 1), Date(2024, 4, 3)), (QStringList{"0.0", "", "3.0"}));
    // As cumulative readings the last cell becomes 3 - 2 = 1.0, reaching back over the missing
    // survey. The column record already held follows the changed mode.
    StratumModule::StratumRecords[size_t(s)].Header.ValueMode = 1;
    EXPECT_EQ(CellsOf(layer, Date(2024, 4, 1), Date(2024, 4, 3)), (QStringList{"0.0", "", "1.0"}));
}

TEST_F(SoukanAllTableTest, ATiltmeterIsScaledByItsCoefficientInBothReadingModes)
{
    // In this fixture the coefficient comes before the value mode, so both instruments have
    // coefficient 2; T-1 is cumulative and T-2 holds differences.
    AddTilt(QStringLiteral("T-1"), 2, 1, {{Date(2024, 4, 1), 1, 1}, {Date(2024, 4, 2), 4, 5}, {Date(2024, 4, 3), MissingValue, 6}});
    AddTilt(QStringLiteral("T-2"), 2, 0, {{Date(2024, 4, 1), 1, 1}, {Date(2024, 4, 2), 3, 4}});
    const auto cells = [&](const char* name, const char* heading) {
        return CellsOf(Column(QString::fromUtf8(name), QStringLiteral("(地盤傾斜)"), QString::fromUtf8(heading)),
                       Date(2024, 4, 1), Date(2024, 4, 3));
    };
    // Cumulative readings: the changes, scaled.
    EXPECT_EQ(cells("T-1", "N-S 方向"), (QStringList{"0.0", "6.0", ""}));
    // E-W is complete and continues with (6 - 5) * 2 = 2.0 on April 3.
    EXPECT_EQ(cells("T-1", "E-W 方向"), (QStringList{"0.0", "8.0", "2.0"}));
    // The resultant of 6.0 and 8.0 is 10.0. It needs both directions, so April 3 is blank although
    // E-W has a value.
    EXPECT_EQ(cells("T-1", "合成"), (QStringList{"0.0", "10.0", ""}));
    // Difference readings: the readings themselves, scaled.
    EXPECT_EQ(cells("T-2", "N-S 方向"), (QStringList{"0.0", "6.0", ""}));
    // The readings 3 and 4 scale to 6.0 and 8.0, and again give 10.0. T-2 has no reading on April
    // 3.
    EXPECT_EQ(cells("T-2", "合成"), (QStringList{"0.0", "10.0", ""}));
}

TEST_F(SoukanAllTableTest, SeriesWriteChangesOrReadingsByKind)
{
    // The number after the name is the value mode: E-0 holds increments and writes the 2 itself,
    // E-1 is cumulative and writes 2.5 - 1 = 1.5. A missing reading and a day without one both end
    // up blank.
    AddExpand(QStringLiteral("E-0"), 0, {{Date(2024, 4, 1), 1}, {Date(2024, 4, 2), 2}, {Date(2024, 4, 3), MissingValue}});
    AddExpand(QStringLiteral("E-1"), 1, {{Date(2024, 4, 1), 1}, {Date(2024, 4, 2), 2.5}});
    AddRain(QStringLiteral("R-1"), {{Date(2024, 4, 1), 5}, {Date(2024, 4, 3), 4.5}});
    AddOther(QStringLiteral("O-9"), MissingValue, {{Date(2024, 4, 1), 5}});
    const double s = Date(2024, 4, 1);
    const double e = Date(2024, 4, 3);
    EXPECT_EQ(CellsOf(Column(QStringLiteral("E-0"), QStringLiteral("(地盤伸縮)")), s, e), (QStringList{"0.0", "2.0", ""}));
    EXPECT_EQ(CellsOf(Column(QStringLiteral("E-1"), QStringLiteral("(地盤伸縮)")), s, e), (QStringList{"0.0", "1.5", ""}));
    // Weather has no zero text.
    EXPECT_EQ(CellsOf(Column(QStringLiteral("R-1"), QStringLiteral("(気象)")), s, e), (QStringList{"5.0", "", "4.5"}));
    // Without a coefficient an other series has nothing to scale.
    EXPECT_EQ(CellsOf(Column(QStringLiteral("O-9"), QStringLiteral("(その他)")), s, e), (QStringList{"", "", ""}));
}

TEST_F(SoukanAllTableTest, AColumnWhoseInstrumentWentIsLeftOutAndNamed)
{
    AddWater(QStringLiteral("W-1"), {{Date(2024, 4, 1), 1.0}});
    AddWater(QStringLiteral("W-2"), {{Date(2024, 4, 1), 2.0}});
    const SoukanColumnList columns = AllChosen(Collect().SoukanColumns);
    // The instrument goes after its column was collected and chosen, so the list still refers to a
    // gauge that no longer exists.
    ASSERT_TRUE(WaterModule::RemoveWaterGauge(QStringLiteral("W-1")));
    SoukanProgressCaption progress = Progress();
    const SoukanTable table = BuildTable(columns, Date(2024, 4, 1), Date(2024, 4, 1), progress);
    // W-2 moves into the first place; the dropped column leaves no blank column behind.
    EXPECT_EQ(Lines(table)[0], QStringLiteral("          ,W-2       ,"));
    EXPECT_EQ(table.LeftOutColumns, QStringList{QStringLiteral("W-1 (水位)")});
}

TEST_F(SoukanAllTableTest, TheCaptionTellsTheTimeAndTheColumnBeingWritten)
{
    // The time is in milliseconds and shown as minutes and two-digit seconds: 65000 is 1:05 and
    // 604400 is 10:04, with the fraction left out.
    EXPECT_EQ(SoukanProgressCaption::CaptionText(65000, QStringLiteral("観測情報収集中 - W-1")),
              QStringLiteral("[ 1:05 ] 観測情報収集中 - W-1"));
    EXPECT_EQ(SoukanProgressCaption::CaptionText(604400, QStringLiteral("x")), QStringLiteral("[ 10:04 ] x"));
    EXPECT_EQ(SoukanProgressCaption::CaptionText(499, QStringLiteral("x")), QStringLiteral("[ 0:00 ] x"));

    const int32_t b = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
    AddInclinoSurvey(b, Date(2024, 4, 1), 1, {{12.5, 1, 1, 1, 1}});
    AddInclinoSurvey(b, Date(2024, 4, 10), 1, {{12.5, 1, 1, 1, 1}});
    AddTilt(QStringLiteral("T-1"), 1, 0, {{Date(2024, 4, 1), 1, 1}});
    // The clock is set before the caption object is made and moved on afterwards. The caption
    // shows the time since its creation, 130000 - 65000 = 65 seconds, and not the clock itself.
    tick = 65000;
    SoukanProgressCaption progress = Progress();
    tick = 130000;
    const SoukanColumnList columns = AllChosen(CollectColumns(progress).SoukanColumns);
    EXPECT_EQ(captions.first(), QStringLiteral("[ 1:05 ] 観測情報収集中 - B-1"));
    // Drops the captions of the collecting stage so that the count at the end covers the table
    // alone.
    captions.clear();
    BuildTable(columns, Date(2024, 4, 1), Date(2024, 4, 10), progress);
    // The period has ten days, so each day done adds 10%, and 30% stands for the third. The
    // caption joins the depth directly to the second heading.
    EXPECT_TRUE(captions.contains(QStringLiteral("[ 1:05 ] テキスト作成中 - B-1 (孔内傾斜)-X12.50m  30% 完了")))
        << captions.join(u'\n').toStdString();
    // For a tiltmeter the caption leaves out the direction, so its three columns show the same
    // text.
    EXPECT_TRUE(captions.contains(QStringLiteral("[ 1:05 ] テキスト作成中 - T-1 (地盤傾斜)  90% 完了")));
    // Each step shows once: ten steps for each of the five columns.
    EXPECT_EQ(captions.size(), 50);
}

} // namespace
