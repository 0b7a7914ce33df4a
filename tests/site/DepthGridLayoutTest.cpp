#include "FakeDepthSurveys.h"

#include "common/Values.h"
#include "site/entry/DepthEntrySheet.h"
#include "site/entry/DepthGridLayout.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// A borehole kind of two columns kept as the stores keep theirs, for the
// adapter that lays the depths of every survey.
struct TwoColumnSurvey {
    double SurveyDate = NoDate;
    int16_t RowCount = 0;
    std::vector<double> Depth;
    std::vector<double> Value;
};

struct TwoColumnHeader {
    double DrillDepth = MissingValue;
};

struct TwoColumnRecord {
    TwoColumnHeader Header;
    std::vector<TwoColumnSurvey> Surveys;
    int32_t SurveyCount = 0;
    double CurrentDate = NoDate;
};

std::vector<TwoColumnRecord> TwoColumnGauges(1);
TwoColumnRecord& TwoColumnGauge = TwoColumnGauges[0];

int32_t FindTwoColumnGauge(const QString&, bool) { return 0; }

void ResizeTwoColumnSurvey(TwoColumnSurvey& survey, int32_t n)
{
    FakeDepthSurvey s(2);
    s.rowCount = survey.RowCount;
    s.columns[0] = survey.Depth;
    s.columns[1] = survey.Value;
    s.Resize(n);
    survey.RowCount = s.rowCount;
    survey.Depth = s.columns[0];
    survey.Value = s.columns[1];
}

void MarkTwoColumnGauge(TwoColumnRecord&) {}

struct TwoColumnKind {
    using Survey = TwoColumnSurvey;
    using Record = TwoColumnRecord;
    static constexpr auto Records = &TwoColumnGauges;
    static constexpr auto FindIndex = &FindTwoColumnGauge;
    static constexpr auto ResizeRows = &ResizeTwoColumnSurvey;
    static constexpr auto Mark = &MarkTwoColumnGauge;
    static DepthSurveyRows Rows(Survey& survey)
    {
        DepthSurveyRows rows;
        rows.RowCount = &survey.RowCount;
        rows.Columns = {&survey.Depth, &survey.Value};
        return rows;
    }
};

TEST(DepthGridLayoutTest, RowsRunFromTheStartAtThePitchAndEndAtTheDrilledDepth)
{
    struct Case {
        int32_t start, drilled, pitch;
        int32_t rows;
        double secondLast, last;
    } cases[] = {
        {100, 1000, 100, 10, 9.00, 10.00}, // a whole number of pitches: 10.00 once
        {50, 1030, 50, 21, 10.00, 10.30},
        {100, 1030, 100, 11, 10.00, 10.30},
        {500, 500, 50, 1, MissingValue, 5.00},
        {500, 480, 50, 1, MissingValue, 4.80}, // drilled less than a pitch above the start
        {500, 450, 50, 0, MissingValue, MissingValue},
        {-999, 32767, 25, 1352, 327.51, 327.67},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DepthGridLayout::RowCount(c.start, c.drilled, c.pitch), c.rows) << c.start << " " << c.drilled;
        const std::vector<double> depths = DepthGridLayout::Depths(c.start, c.drilled, c.pitch);
        ASSERT_EQ(int32_t(depths.size()), std::max(c.rows, 0)) << c.start << " " << c.drilled;
        if (c.rows >= 1) {
            EXPECT_DOUBLE_EQ(depths.front(), c.rows == 1 ? c.last : c.start / 100.0);
            EXPECT_DOUBLE_EQ(depths.back(), c.last);
        }
        if (c.rows >= 2) {
            EXPECT_DOUBLE_EQ(depths[depths.size() - 2], c.secondLast);
        }
    }
    EXPECT_EQ(DepthGridLayout::Centimetres(10.305), 1030) << "halves to even";
    EXPECT_EQ(DepthGridLayout::Centimetres(327.67), 32767);
    EXPECT_FALSE(DepthGridLayout::Centimetres(327.68));
    EXPECT_FALSE(DepthGridLayout::Centimetres(-327.69));
}

TEST(DepthGridLayoutTest, ApplyingKeepsTheReadingsAndRowsPastTheGridOnlyWhereTheyHoldOne)
{
    const std::vector<double> ten = DepthGridLayout::Depths(100, 1000, 100);
    // 30 rows, readings in the first 20: rows 10 to 19 stay without a depth.
    FakeDepthSurvey s = FakeDepthSurvey::Filled(2, 30);
    for (int32_t r = 20; r < 30; ++r)
        s.columns[1][size_t(r)] = MissingValue;
    DepthGridLayout::Apply(s.Rows(), [&s](int32_t n) { s.Resize(n); }, ten);
    ASSERT_EQ(s.rowCount, 20);
    EXPECT_EQ(s.columns[0][0], 1.0);
    EXPECT_EQ(s.columns[0][9], 10.0);
    EXPECT_EQ(s.columns[0][10], MissingValue);
    EXPECT_EQ(s.columns[1][19], 201);

    // 5 rows grow to 10 with missing readings; empty rows before the tenth stay.
    FakeDepthSurvey small = FakeDepthSurvey::Filled(2, 5);
    small.columns[0][4] = MissingValue;
    small.columns[1][4] = MissingValue;
    DepthGridLayout::Apply(small.Rows(), [&small](int32_t n) { small.Resize(n); }, ten);
    ASSERT_EQ(small.rowCount, 10);
    EXPECT_EQ(small.columns[1][3], 41);
    EXPECT_EQ(small.columns[1][4], MissingValue);
    EXPECT_EQ(small.columns[0][4], 5.0);

    FakeDepthSurvey none;
    DepthGridLayout::Apply(none.Rows(), [&none](int32_t n) { none.Resize(n); }, ten);
    EXPECT_EQ(none.rowCount, 10);
}

// Every survey of the instrument gets what laying it alone gives, whether it
// has the new rows already (laid without resizing), more or fewer.
TEST(DepthGridLayoutTest, AllSurveysOfAnInstrumentAreLaidAsEachAlone)
{
    // Ten rows from 0.50 m, none where the surveys have their depths now.
    const std::vector<double> ten = DepthGridLayout::Depths(50, 950, 100);
    ASSERT_EQ(ten.size(), 10u);
    std::vector<FakeDepthSurvey> alone;
    for (const int32_t rows : {10, 30, 5, 10, 0}) {
        FakeDepthSurvey s = FakeDepthSurvey::Filled(2, rows);
        if (rows == 30)
            for (int32_t r = 20; r < 30; ++r)
                s.columns[1][size_t(r)] = MissingValue;
        alone.push_back(s);
    }
    alone[3].columns[1][9] = MissingValue; // an empty last row among exactly ten
    TwoColumnGauge = {};
    for (size_t i = 0; i < alone.size(); ++i) {
        TwoColumnKind::Survey survey;
        survey.SurveyDate = 40000.0 + double(i);
        survey.RowCount = alone[i].rowCount;
        survey.Depth = alone[i].columns[0];
        survey.Value = alone[i].columns[1];
        TwoColumnGauge.Surveys.push_back(survey);
    }
    TwoColumnGauge.SurveyCount = int32_t(alone.size());

    RecordDepthGrid<TwoColumnKind> grid(QStringLiteral("B-1"));
    grid.LayDepths(0, grid.SurveyCount() - 1, ten);
    for (size_t i = 0; i < alone.size(); ++i) {
        FakeDepthSurvey& s = alone[i];
        DepthGridLayout::Apply(s.Rows(), [&s](int32_t n) { s.Resize(n); }, ten);
        const TwoColumnKind::Survey& laid = TwoColumnGauge.Surveys[i];
        EXPECT_EQ(laid.RowCount, s.rowCount) << i;
        EXPECT_EQ(laid.Depth, s.columns[0]) << i;
        EXPECT_EQ(laid.Value, s.columns[1]) << i;
    }
    EXPECT_EQ(TwoColumnGauge.Surveys[0].Depth[9], 9.5);
    EXPECT_EQ(TwoColumnGauge.Surveys[0].Value[9], 101);
}

} // namespace
