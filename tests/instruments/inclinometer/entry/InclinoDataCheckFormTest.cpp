// The data check of an inclinometer survey: what its plot holds for the
// survey's check sums and depths, and the dialog as it opens.

#include "WindowDriving.h"

#include "instruments/inclinometer/entry/InclinoDataCheckForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include "../../../support/EmptySiteTest.h"

#include <QLabel>

#include <algorithm>

namespace {

// Keeps one gauge in the global record list for each test. Survey() replaces its data, Plot()
// draws them without opening a dialog, and TextsAt() and Ticks() pick parts of the drawing by
// their horizontal position p.
class InclinoDataCheckTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // The list is global, so it is emptied before the gauge is added: the helpers rely on B1
        // being at index 0.
        InclinoModule::InclinoRecords.clear();
        InclinoModule::NewInclinoGauge(QStringLiteral("B1"));
    }
    void TearDown() override
    {
        InclinoModule::InclinoRecords.clear();
        EmptySiteTest::TearDown();
    }

    // One survey at the depths; X check sums alternate +deviation, -deviation
    // (mean 0), Y sums are all 2 unless `noY`.
    void Survey(const std::vector<double>& depths, double deviation, bool noY = false)
    {
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[0];
        InclinoSurvey survey;
        survey.SurveyDate = Day(2021, 3, 5);
        InclinoModule::ResizeSurveyRows(survey, int32_t(depths.size()));
        for (size_t r = 0; r < depths.size(); ++r) {
            survey.Depth[r] = depths[r];
            // X180 is 0, so X0 alone is the check sum. The alternation averages to 0 only over an
            // even number of rows; three rows would have a mean of a third of the deviation.
            survey.X0[r] = r % 2 ? -deviation : deviation;
            survey.X180[r] = 0;
            survey.Y0[r] = noY ? MissingValue : 1;
            survey.Y180[r] = 1;
        }
        // Assigning a new list instead of appending lets a test call this repeatedly with exactly
        // one survey at a time. The count and the current date have to be set along with it.
        record.Surveys = {survey};
        record.SurveyCount = 1;
        record.CurrentDate = survey.SurveyDate;
    }

    static InclinoCheckPlot Plot() { return InclinoDataCheckForm::DrawCheckPlot(0, 0); }

    static QStringList TextsAt(const InclinoCheckPlot& plot, double p)
    {
        QStringList texts;
        for (const InclinoCheckPlot::Text& t : plot.texts)
            if (t.p == p)
                texts << t.text;
        return texts;
    }
    // The depth ticks of the X side, as their q positions.
    static std::vector<double> Ticks(const InclinoCheckPlot& plot)
    {
        std::vector<double> q;
        // Ticks are recognised purely by their ends at p 21 and 29, so a change in the drawn tick
        // length would leave this list empty.
        for (const InclinoCheckPlot::Line& l : plot.lines)
            if (l.p1 == 21 && l.p2 == 29)
                q.push_back(l.q1);
        return q;
    }
};

// The scale is the next whole number strictly above the deviation, with a minimum of 5: 4.99 gives
// 5, but 5.0 already gives 6 and 12.4 gives 13.
TEST_F(InclinoDataCheckTest, TheFullScaleFollowsTheLargestDeviation)
{
    struct Case {
        double deviation;
        QString minus, plus;
    } cases[] = {{4.99, QStringLiteral("  -5"), QStringLiteral("  +5")},
                 {5.0, QStringLiteral("  -6"), QStringLiteral("  +6")},
                 {12.4, QStringLiteral(" -13"), QStringLiteral(" +13")},
                 {0, QStringLiteral("  -5"), QStringLiteral("  +5")}};
    for (const Case& c : cases) {
        Survey({0.5, 1.0, 1.5, 2.0}, c.deviation);
        const InclinoCheckPlot plot = Plot();
        EXPECT_EQ(TextsAt(plot, 1), QStringList{c.minus}) << c.deviation;
        EXPECT_EQ(TextsAt(plot, 40), QStringList{c.plus}) << c.deviation;
        // The deviation line reaches the full-scale line at the largest deviation.
        const double scale = InclinoDataCheckForm::FullScale(c.deviation);
        // The first black line in drawing order is taken as the deviation line, and its start
        // belongs to the first row, whose check sum is +deviation.
        const auto line = std::find_if(plot.lines.begin(), plot.lines.end(),
                                       [](const InclinoCheckPlot::Line& l) { return l.color == QColor(0, 0, 0); });
        ASSERT_NE(line, plot.lines.end());
        // The X axis is centred on p 25 with 20 units to full scale. A deviation of 5.0 on a scale
        // of 6 therefore starts at 25 + 20 * 5 / 6, about 41.67.
        EXPECT_DOUBLE_EQ(line->p1, 25 + 20 * c.deviation / scale);
        EXPECT_TRUE(plot.message.isEmpty());
    }
}

TEST_F(InclinoDataCheckTest, DepthTicksAndEndTextsFollowTheFirstAndLastDepth)
{
    Survey({0.5, 10, 30.5}, 1);
    InclinoCheckPlot plot = Plot();
    EXPECT_EQ(TextsAt(plot, 20), (QStringList{QStringLiteral("X 方向"), QStringLiteral("   0.50m"),
                                              QStringLiteral("  30.50m")}));
    // The ends at 0.50 m and 30.50 m are not multiples of 5, so all six ticks from 5 m to 30 m are
    // inner ones and get a label.
    EXPECT_EQ(TextsAt(plot, 31), (QStringList{QStringLiteral("5m"), QStringLiteral("10m"), QStringLiteral("15m"),
                                              QStringLiteral("20m"), QStringLiteral("25m"), QStringLiteral("30m")}));
    Survey({0, 10, 30}, 1);
    plot = Plot();
    // Ticks at 0, 5, 10 and so on to 30 make seven. The ones at 0 and 30 coincide with the end
    // texts, which leaves five labels.
    EXPECT_EQ(Ticks(plot).size(), 7u);
    EXPECT_EQ(TextsAt(plot, 31).size(), 5u) << "the ticks at the ends go unlabelled";

    struct Pitch {
        double last;
        double pitch;
    } pitches[] = {{71, 5}, {71.5, 10}, {151, 10}, {151.5, 20}};
    // The pitch grows from 5 to 10 m between 71 and 71.5 m, and from 10 to 20 m between 151 and
    // 151.5 m.
    for (const Pitch& c : pitches) {
        Survey({0, c.last}, 1);
        const std::vector<double> q = Ticks(Plot());
        ASSERT_GE(q.size(), 2u);
        // The depth range fills 80 units and q falls as depth grows, hence q[0] - q[1]. For 71 m
        // the ticks are 5 * 80 / 71, about 5.63 units apart, which converts back to 5 m.
        EXPECT_NEAR((q[0] - q[1]) * c.last / 80, c.pitch, 1E-9) << c.last;
    }
}

TEST_F(InclinoDataCheckTest, MissingDataAreReportedAndDrawNoPlot)
{
    // No survey at all: the frame alone.
    EXPECT_EQ(Plot().lines.size(), 6u);
    // A survey that exists but has no rows reports that there are no data.
    Survey({}, 0);
    EXPECT_EQ(Plot().message, QStringLiteral("データが存在しません。"));

    Survey({MissingValue, 5, 10}, 2);
    InclinoCheckPlot plot = Plot();
    EXPECT_EQ(plot.message, QStringLiteral("深度が設定されていないデータがあります。"));
    EXPECT_EQ(plot.lines.size(), 6u);
    // The first depth is missing, so its end text is left out while the last one is still written.
    EXPECT_EQ(TextsAt(plot, 20), (QStringList{QStringLiteral("X 方向"), QStringLiteral("  10.00m")}));

    // Decreasing depths draw the lines but no scale; absent Y readings leave the Y side bare.
    Survey({10, 5, 0}, 2, true);
    plot = Plot();
    EXPECT_TRUE(Ticks(plot).empty());
    // The X side still has its scale text at p 1; the Y side has none at p 51.
    EXPECT_TRUE(TextsAt(plot, 51).isEmpty());
    EXPECT_FALSE(TextsAt(plot, 1).isEmpty());

    // One row: both ends show its depth, no scale, no plot, no message.
    Survey({3}, 2);
    plot = Plot();
    EXPECT_EQ(TextsAt(plot, 20), (QStringList{QStringLiteral("X 方向"), QStringLiteral("   3.00m"),
                                              QStringLiteral("   3.00m")}));
    EXPECT_EQ(plot.lines.size(), 6u);
    EXPECT_TRUE(plot.message.isEmpty());
}

TEST_F(InclinoDataCheckTest, TheDialogShowsTheSurveyOfTheCurrentDate)
{
    Survey({0.5, 10, 30.5}, 4);
    // The stored 1.5 must appear with two decimals in the label.
    InclinoModule::InclinoRecords[0].Surveys[0].Coefficient = 1.5;
    InclinoDataCheckForm dialog;
    dialog.SettingData(QStringLiteral("B1"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("孔内傾斜計データチェック"));
    EXPECT_EQ(dialog.LabelInforName->text(), QStringLiteral("計器名 - B1"));
    EXPECT_EQ(dialog.LabelInforDate->text(), QStringLiteral("観測日 - 2021/03/05"));
    EXPECT_EQ(dialog.LabelInforHosei->text(), QStringLiteral("補正係数 = 1.50"));
    EXPECT_TRUE(dialog.LabelInforError->text().isEmpty());
    dialog.show();
    QApplication::processEvents();
    SaveShot(dialog, QStringLiteral("InclinoDataCheckForm"));
    dialog.close();

    InclinoModule::InclinoRecords[0].Surveys.clear();
    // The count is kept apart from the vector, so both have to be cleared to describe a gauge
    // without surveys.
    InclinoModule::InclinoRecords[0].SurveyCount = 0;
    InclinoDataCheckForm empty;
    empty.SettingData(QStringLiteral("B1"));
    EXPECT_TRUE(empty.LabelInforDate->text().isEmpty());
    EXPECT_EQ(empty.LabelInforError->text(), QStringLiteral("データが存在しません。"));
}

} // namespace
