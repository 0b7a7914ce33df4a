// The values and texts of the six sheets, computed from ticked readings as
// the print dialogs leave the work tables.

#include "TsSheetFixture.h"

#include "reports/timeseries/AnchorLdmRptModule.h"
#include "reports/timeseries/ClinopoleRptModule.h"
#include "reports/timeseries/ExpandRptModule.h"
#include "reports/timeseries/GpsRptModule.h"
#include "reports/timeseries/OtherRptModule.h"
#include "reports/timeseries/TiltRptModule.h"

#include <cmath>

namespace {


// Feeds short made-up series to the report modules and compares the computed rows with numbers
// that can be worked out by hand. A test adds a gauge, points a print header at it with Whole,
// runs the module's prepare step, ticks rows where the sheet needs it, runs the calculation and
// then reads the module's table or a copy of it. Gauges, print headers and tables are shared
// state, so a test with several cases clears the gauge list and its names before each one. M is
// the missing value, which has to show up in the results as M and not as a number.
class TsSheetValuesTest : public TsSheetFixture {
protected:
    // The other series of the values, every reading ticked.
    void OtherOf(const std::vector<double>& values, int16_t mode, double coef = 1.0, int32_t decimals = 1)
    {
        std::vector<std::pair<double, double>> readings;
        for (size_t i = 0; i < values.size(); ++i)
            readings.emplace_back(double(i), values[i]);
        AddOther(QStringLiteral("O-1"), readings, 0, coef);
        Whole(PrintModule::OtherPrintHeader, QStringLiteral("O-1"), int32_t(values.size()));
        // The mode belongs to the print header, not to the gauge, so it has to be in place before
        // CalcSheet runs.
        PrintModule::OtherPrintHeader.ChangeMode = mode;
        OtherRptModule::SetDecimals(decimals);
        // Ticks go between the two steps: PrepareCalcSheet sets the sheet up for the chosen gauge,
        // and CalcSheet then works from the ticks it finds.
        OtherRptModule::PrepareCalcSheet();
        for (size_t i = 0; i < values.size(); ++i)
            OtherRptModule::SetPrintFlag(true, int32_t(i));
        OtherRptModule::CalcSheet();
    }

    // A tiltmeter of (day, N-S, E-W) with the ticks given (all when empty).
    TiltRptModule::TiltSheetValues TiltOf(const std::vector<std::tuple<double, double, double>>& readings,
                                          int16_t valueMode, double coef, std::vector<bool> ticks = {})
    {
        // Starting from no tiltmeters lets a test call this several times: T-1 is added afresh
        // each time and is again TiltGauges[0].
        TiltGauges.clear();
        OpenGenba.NameList[KindTilt].clear();
        AddTilt(QStringLiteral("T-1"), readings, valueMode, coef);
        Whole(PrintModule::SheetPrintHeader, QStringLiteral("T-1"), int32_t(readings.size()));
        TiltRptModule::PrepareCalcSheet();
        // A non-empty ticks list must be at least as long as the readings, because its entries are
        // read without a bounds check.
        for (size_t i = 0; i < readings.size(); ++i)
            TiltRptModule::SetPrintFlag(ticks.empty() || ticks[i], int32_t(i));
        TiltRptModule::CalcSheet();
        TiltRptModule::TiltSheetValues values;
        TiltRptModule::GetSheetValues(values, true);
        return values;
    }
};

TEST_F(TsSheetValuesTest, OtherSeriesChangesByMode)
{
    struct Case {
        std::vector<double> values;
        int16_t mode;
        std::vector<double> changes;
    };
    // Mode 0 adds the readings up: 1, 1+2=3, 3+3=6. Mode 1 subtracts the reading before, and the
    // first row keeps its own value: 1, 2-1=1, 3-2=1. A missing reading gives a missing row but
    // does not break the chain, so the 8 after it still meets the 5: 8-5=3 in mode 1, 5+8=13 in
    // mode 0.
    const Case cases[] = {
        {{1, 2, 3}, 0, {1, 3, 6}},
        {{1, 2, 3}, 1, {1, 1, 1}},
        {{5, M, 8}, 1, {5, M, 3}},
        {{5, M, 8}, 0, {5, M, 13}},
    };
    for (const Case& c : cases) {
        OtherGauges.clear();
        OpenGenba.NameList[KindOther].clear();
        OtherOf(c.values, c.mode);
        std::vector<double> changes;
        for (const auto& row : OtherRptModule::Table().Rows)
            changes.push_back(row.Change);
        // The vectors are compared exactly, M included, which works only because M is an ordinary
        // number equal to itself and not a NaN.
        EXPECT_EQ(changes, c.changes) << "mode " << c.mode;
    }
}

TEST_F(TsSheetValuesTest, TiltChangesAndCumulativesByValueMode)
{
    struct Case {
        int16_t valueMode;
        std::vector<double> changes, cumulative;
    };
    // The readings 1, 2, 3 are scaled by the coefficient 2. In mode 0 each is itself a change: 2,
    // 4, 6. In mode 1 a change is the step from the reading before, with the first row keeping its
    // own 2. In both modes the cumulative value starts at 0 on the first row, leaving that row's
    // change out: 0, 0+4=4, 4+6=10 against 0, 2, 4.
    const Case cases[] = {{0, {2, 4, 6}, {0, 4, 10}}, {1, {2, 2, 2}, {0, 2, 4}}};
    for (const Case& c : cases) {
        const auto values = TiltOf({{0, 1, 0}, {1, 2, 0}, {2, 3, 0}}, c.valueMode, 2.0);
        std::vector<double> changes, cumulative;
        for (const auto& row : values.Rows) {
            changes.push_back(row.NSHeni);
            cumulative.push_back(row.NSRuiseki);
        }
        EXPECT_EQ(changes, c.changes) << "ValueMode " << c.valueMode;
        EXPECT_EQ(cumulative, c.cumulative) << "ValueMode " << c.valueMode;
    }
}

TEST_F(TsSheetValuesTest, TiltDailyAverageAndDeviation)
{
    // Difference readings: composites 0, 2 and 2 on days 0, 1 and 3.
    auto values = TiltOf({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}}, 0, 1.0);
    // The average goes by days, not by rows: 2+2=4 over 3 days is 1.33 at two decimals. The
    // deviation agrees with daily rates of 2, 1 and 1, the last change being spread over its two
    // days: the square root of (4/9+1/9+1/9)/3 is 0.47.
    EXPECT_EQ(values.AveHeni, 1.33);
    EXPECT_EQ(values.AveHeniStdDev, 0.47);
    EXPECT_EQ(values.FirstIndex, 0);
    EXPECT_EQ(values.LastIndex, 2);
    // An unticked reading between two ticked ones leaves the average alone.
    values = TiltOf({{0, 0, 0}, {1, 2, 0}, {2, 1, 0}, {3, 2, 0}}, 0, 1.0, {true, true, false, true});
    EXPECT_NE(values.AveHeni, M);
    EXPECT_EQ(values.AveHeniStdDev, M);
    // Hourly readings within half a day: no deviation.
    values = TiltOf({{0, 0, 0}, {0.25, 2, 0}}, 0, 1.0);
    // A quarter of a day counts as 0 passed days, which leaves no daily rate to take a deviation
    // from.
    EXPECT_EQ(values.Rows[1].PassDay, 0);
    EXPECT_EQ(values.AveHeniStdDev, M);
}

TEST_F(TsSheetValuesTest, TiltDirectionOfMotion)
{
    struct Case {
        double x, y;
        int16_t kyakuX, kyakuY;
        const char16_t* fai;
    };
    // A positive x points south and a positive y west, so (-10, 10) lies between north and west.
    // KyakuX or KyakuY set to 1 turns its own axis round: x=10 becomes north, and (3, 3) with y
    // turned becomes south-east. Motion along one axis is written without minutes, and no motion
    // gives an empty text.
    const Case cases[] = {
        {-10, 10, 0, 0, u"N45° 0′W"},
        {10, 0, 0, 0, u"S 0°"},
        {0, -4, 0, 0, u"E 0°"},
        {10, 0, 1, 0, u"N 0°"},
        {3, 3, 0, 1, u"S45° 0′E"},
        {0, 0, 0, 0, u""},
    };
    for (const Case& c : cases) {
        TiltGauges.clear();
        OpenGenba.NameList[KindTilt].clear();
        TiltGaugeRecord& gauge = AddTilt(QStringLiteral("T-1"), {{0, 0, 0}, {1, c.x, c.y}}, 1, 1.0);
        gauge.Header.KyakuX = c.kyakuX;
        gauge.Header.KyakuY = c.kyakuY;
        Whole(PrintModule::SheetPrintHeader, QStringLiteral("T-1"), 2);
        TiltRptModule::PrepareCalcSheet();
        TiltRptModule::SetPrintFlag(true, 0);
        TiltRptModule::SetPrintFlag(true, 1);
        TiltRptModule::CalcSheet();
        TiltRptModule::TiltSheetValues values;
        TiltRptModule::GetSheetValues(values, true);
        EXPECT_EQ(values.LastFai, QString::fromUtf16(c.fai)) << c.x << ", " << c.y;
        EXPECT_EQ(values.Rows[0].Fai, QString()) << "the first reading has no direction";
    }
    // This reads the gauge left by the last case, whose two flags are 0, so a case with other
    // flags put at the end of the table would change the expected text.
    EXPECT_EQ(TiltRptModule::GetSyukyakuHoukou(), QStringLiteral("  N，E"));
    TiltGauges[0].Header.KyakuX = 1;
    TiltGauges[0].Header.KyakuY = 1;
    EXPECT_EQ(TiltRptModule::GetSyukyakuHoukou(), QStringLiteral("  S，W"));
}

TEST_F(TsSheetValuesTest, TiltWithoutADatedFirstTickKeepsNothingOfAnEarlierSheet)
{
    // The result is dropped on purpose: the call only leaves a computed average and cumulative
    // values in the module, which the next calculation must not carry over.
    TiltOf({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}}, 0, 1.0);
    TiltGaugeRecord& gauge = TiltGauges[0];
    gauge.Points[0].Date = NoDate;
    TiltRptModule::PrepareCalcSheet();
    for (int i = 0; i < 3; ++i)
        TiltRptModule::SetPrintFlag(true, i);
    TiltRptModule::CalcSheet();
    TiltRptModule::TiltSheetValues values;
    TiltRptModule::GetSheetValues(values, true);
    EXPECT_EQ(values.FirstIndex, -1);
    EXPECT_EQ(values.AveHeni, M);
    // The rows still count as printed although none of them has a value, since the count follows
    // the ticks and not the dates.
    EXPECT_EQ(values.PrintCount, 3);
    for (const auto& row : values.Rows) {
        EXPECT_EQ(row.NSHeni, M);
        EXPECT_EQ(row.NSRuiseki, M);
        EXPECT_EQ(row.PassDay, TiltRptModule::NoPassDay);
    }
}

TEST_F(TsSheetValuesTest, TheXmlWriterGetsTheDatedReadingsOfTheRange)
{
    AddTilt(QStringLiteral("T-1"), {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}}, 0, 1.0);
    TiltGauges[0].Points[1].Date = NoDate;
    Whole(PrintModule::SheetPrintHeader, QStringLiteral("T-1"), 3);
    // No prepare step and no ticks come first here; CalcSheetValues picks the rows itself and
    // leaves out the undated one.
    TiltRptModule::CalcSheetValues();
    TiltRptModule::TiltSheetValues copy;
    TiltRptModule::GetSheetValues(copy, true);
    ASSERT_EQ(copy.RowCount, 3);
    EXPECT_EQ(copy.Rows[1].PrintFlag, 0);
    // Only the last reading adds to the sum, 0+2=2; had the undated row been counted as well, this
    // would be 4.
    EXPECT_EQ(copy.Rows[2].NSRuiseki, 2);
    TiltRptModule::ClearSheetValues();
    // The copy still holds three rows from the call above, so this also shows that an empty sheet
    // overwrites what the caller passes in.
    TiltRptModule::GetSheetValues(copy, false);
    EXPECT_EQ(copy.RowCount, 0);
    EXPECT_TRUE(copy.Rows.empty());
}

TEST_F(TsSheetValuesTest, ExtensometerChainsByValueMode)
{
    struct Case {
        int16_t valueMode;
        std::vector<double> readings;
        std::vector<double> changes, cumulative;
    };
    // Mode 0 readings are changes and get summed: 0, 1.5, 1.5-0.5=1.0. Mode 1 readings are already
    // cumulative and are kept, while the changes are their steps: 3.5-2=1.5, 3-3.5=-0.5. The first
    // change is 0 here, unlike the other series, where it is the reading itself. Across a gap the
    // step reaches back to the last reading present: 3-2=1.
    const Case cases[] = {
        {0, {0.0, 1.5, -0.5}, {0.0, 1.5, -0.5}, {0.0, 1.5, 1.0}},
        {1, {2.0, 3.5, 3.0}, {0.0, 1.5, -0.5}, {2.0, 3.5, 3.0}},
        {1, {2.0, M, 3.0}, {0.0, M, 1.0}, {2.0, M, 3.0}},
    };
    for (const Case& c : cases) {
        ExpandGauges.clear();
        OpenGenba.NameList[KindExpand].clear();
        std::vector<std::pair<double, double>> readings;
        for (size_t i = 0; i < c.readings.size(); ++i)
            readings.emplace_back(double(i), c.readings[i]);
        AddExpand(QStringLiteral("E-1"), readings, c.valueMode);
        Whole(PrintModule::SheetPrintHeader, QStringLiteral("E-1"), 3);
        ExpandRptModule::PrepareCalcSheet();
        for (int i = 0; i < 3; ++i)
            ExpandRptModule::SetPrintFlag(true, i);
        ExpandRptModule::CalcSheet();
        std::vector<double> changes, cumulative;
        for (const auto& row : ExpandRptModule::Table().Rows) {
            changes.push_back(row.Change);
            cumulative.push_back(row.Ruiseki);
        }
        EXPECT_EQ(changes, c.changes) << "ValueMode " << c.valueMode;
        EXPECT_EQ(cumulative, c.cumulative) << "ValueMode " << c.valueMode;
    }
}

TEST_F(TsSheetValuesTest, ExtensometerChangeFromAMissingFirstReadingIsMissing)
{
    AddExpand(QStringLiteral("E-1"), {{0, M}, {1, 1e5}, {2, 1e5 + 2}}, 1);
    Whole(PrintModule::SheetPrintHeader, QStringLiteral("E-1"), 3);
    ExpandRptModule::PrepareCalcSheet();
    // Reading 0 stays unticked, yet the change of reading 1 is still taken from it and so is
    // missing; taking the gap as zero would print a jump of 100000.
    ExpandRptModule::SetPrintFlag(true, 1);
    ExpandRptModule::SetPrintFlag(true, 2);
    ExpandRptModule::CalcSheet();
    EXPECT_EQ(ExpandRptModule::Table().Rows[1].Change, M);
    EXPECT_EQ(ExpandRptModule::Table().Rows[2].Change, 2);
}

TEST_F(TsSheetValuesTest, GpsDifferencesFromTheFirstReading)
{
    AddGps(QStringLiteral("G-1"), {{0, 10, 20, 5}, {1, 10.003, 19.996, 5}, {2, 10.002, M, 5.001}});
    Whole(PrintModule::GpsPrintHeader, QStringLiteral("G-1"), 3);
    GpsRptModule::SetDecimals(3);
    GpsRptModule::PrepareCalcSheet();
    // The first reading is left unticked but remains the base of the differences, and it is not in
    // the print count of 2.
    GpsRptModule::SetPrintFlag(true, 1);
    GpsRptModule::SetPrintFlag(true, 2);
    GpsRptModule::CalcSheet();
    const auto& rows = GpsRptModule::Table().Rows;
    EXPECT_NEAR(rows[1].DX, 0.003, 1e-12);
    EXPECT_NEAR(rows[1].DY, -0.004, 1e-12);
    EXPECT_EQ(rows[1].DZ, 0);
    // The differences 0.003 and -0.004 make a 3-4-5 triangle, hence 0.005; with no change in Z the
    // total is the same.
    EXPECT_NEAR(rows[1].Horizontal, 0.005, 1e-12);
    EXPECT_NEAR(rows[1].Total, 0.005, 1e-12);
    // A reading without Y: no ΔEW and no composites.
    EXPECT_EQ(rows[2].DY, M);
    EXPECT_EQ(rows[2].Horizontal, M);
    EXPECT_EQ(rows[2].Total, M);
    EXPECT_EQ(GpsRptModule::Table().PrintCount, 2);
}

TEST_F(TsSheetValuesTest, ListsRoundTheirValuesToTheDecimals)
{
    AddClino(QStringLiteral("C-1"), {{0, 0.26, -1.2345, M}});
    Whole(PrintModule::ClinoPolePrintHeader, QStringLiteral("C-1"), 1);
    ClinopoleRptModule::SetDecimals(1);
    ClinopoleRptModule::PrepareDataList();
    ClinopoleRptModule::CalcDataList();
    // The comparison is exact, so 0.26 has to be stored as 0.3 in the table and not merely shown
    // that way. M passes the rounding untouched.
    EXPECT_EQ(ClinopoleRptModule::Table().Rows[0].X, 0.3);
    EXPECT_EQ(ClinopoleRptModule::Table().Rows[0].Y, -1.2);
    EXPECT_EQ(ClinopoleRptModule::Table().Rows[0].Temperature, M);

    AddAnchor(QStringLiteral("A-1"), {{0, 12.34567}, {1, M}});
    Whole(PrintModule::AnchorLdmPrintHeader, QStringLiteral("A-1"), 2);
    AnchorLdmRptModule::SetDecimals(2);
    AnchorLdmRptModule::PrepareDataList();
    AnchorLdmRptModule::CalcDataList();
    EXPECT_EQ(AnchorLdmRptModule::Table().Rows[0].Load, 12.35);
    EXPECT_EQ(AnchorLdmRptModule::Table().Rows[1].Load, M);
}

} // namespace
