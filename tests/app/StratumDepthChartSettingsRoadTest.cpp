// A user sets up the multi-layer gauge's variation-by-depth chart through the
// composed program: a survey typed into the gauge's entry window (opened from
// the site tree), then グラフ(&G)..., the sheet settings, 追加... with the
// chart kind and its own settings dialog: the gauge, a second reference date
// marked in the plot-date dialog and five depths. The sheet draws the chart,
// is saved and found again the same.

#include "DatePicking.h"
#include "FocusWalk.h"
#include "GridTyping.h"
#include "SheetBytes.h"
#include "SheetSiteFixture.h"

#include "document/dates/PlotDateForm.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/DrawDefine.h"
#include "files/KindRegistry.h"
#include "instruments/depthcharts/AccStraCtlForm.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/entry/StratumForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

constexpr double Day0 = 45000.0;

class StratumDepthChartSettingsRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Gauge M-1, cumulative, two surveys of six layers 1 m apart.
        MakeSite({QStringLiteral("W-1")}, [] {
            OpenGenba.StartDate = Day0;
            const int32_t index = KindRegistry::Find(KindStratum)->New(QStringLiteral("M-1"));
            ASSERT_GE(index, 0);
            StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
            record.Header.DrillDepth = 10;
            record.Header.ValueMode = 1;
            record.Loaded = true;
            for (int s = 0; s < 2; ++s) {
                StratumModule::AddSurvey(Day0 + 10 * s, index);
                StratumSurvey& survey = record.Surveys[size_t(s)];
                for (int r = 1; r <= 6; ++r) {
                    StratumModule::SetStratumCell(survey, r, 1, double(r));
                    StratumModule::SetStratumCell(survey, r, 2, s * (7 - r));
                }
            }
        });
        ASSERT_NE(Open(), nullptr);
    }

    // Marks or unmarks the reference date of a row of the plot-date grid, as a click does.
    static void ClickReferenceCell(PlotDateForm& dates, int32_t row)
    {
        auto* view = Child<SpreadGrid>(dates, QStringLiteral("vaSpread1"))->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QPoint cell = view->visualRect(view->model()->index(row - 1, 2)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
    }
};

TEST_F(StratumDepthChartSettingsRoadTest, AGaugeTypedInIsChosenWithTwoReferenceDatesAndFiveDepths)
{
    // A third survey typed into the gauge's own window.
    auto* entry = OpenEntryWindow<StratumForm>(KindStratum, QStringLiteral("M-1"));
    ASSERT_NE(entry, nullptr);
    PickDateThrough(*entry, "ComAdd", Day0 + 20);
    QApplication::setActiveWindow(entry->window());
    QApplication::processEvents();
    for (int r = 1; r <= 6; ++r) {
        GridTyping::TypeEnter(entry->Grid(), r, 1, QString::number(r));
        GridTyping::TypeEnter(entry->Grid(), r, 2, QString::number(3 * (7 - r)));
    }
    Press(*entry, QStringLiteral("ComClose"));
    Settle();
    const int32_t gauge = StratumModule::FindStratumGauge(QStringLiteral("M-1"), true);
    ASSERT_GE(gauge, 0);
    ASSERT_EQ(StratumModule::StratumRecords[size_t(gauge)].SurveyCount, 3);
    messages.clear();

    bool opened = false;
    NewGraph([&](TempWizardForm& settings) {
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            const int kind = DrawDefine::FigTypeToListIndex(CFigStraAcc::TypeCode);
            EXPECT_EQ(kinds->itemText(kind), QStringLiteral("多層移動量計(深度別変動図)"));
            ChooseEntry(kinds, kind);
            OnNextModal<AccStraCtlForm>([&](AccStraCtlForm& chart) {
                opened = true;
                ChooseEntry(Child<QComboBox>(chart, QStringLiteral("Combo1")), 0);
                OnNextModal<PlotDateForm>([](PlotDateForm& dates) {
                    ClickReferenceCell(dates, 3);
                    Press(dates, QStringLiteral("OKButton"));
                });
                Press(chart, QStringLiteral("CommandPick"));
                EXPECT_TRUE(Child<QLabel>(chart, QStringLiteral("LblRefDateText"))->isVisibleTo(&chart));
                for (int r = 0; r < 5; ++r)
                    ChooseEntry(Child<QComboBox>(chart, QStringLiteral("ExCombo3_%1").arg(r)), r);
                ChooseEntry(Child<QComboBox>(chart, QStringLiteral("ExCombo6_0")), 1);
                SaveShot(chart, QStringLiteral("AccStraCtlFormRoad"));
                // The keyboard user goes through the page before the dialog's buttons.
                FocusWalk::ExpectTabOrder(Child<QTabWidget>(chart, QStringLiteral("TabStrip1"))->tabBar(),
                                          {"Combo1", "Text1", "Command1", "CommandPick", "TextMarkSize", "Command2",
                                           "OKButton", "CANCELButton"});
                Press(chart, QStringLiteral("OKButton"));
            });
            Press(row, QStringLiteral("Command4"));
            Press(row, QStringLiteral("Command1"));
        });
        // Past the figure rows to their buttons and on to the bottom row, left to right.
        FocusWalk::ExpectTabOrder(Child<QTabWidget>(settings, QStringLiteral("TabStrip1"))->tabBar(),
                                  {"vaSpread1", "CommandItemAdd", "Text15", "Command2", "ComHelp", "Command4",
                                   "Command3"});
        Press(settings, QStringLiteral("CommandItemAdd"));
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(opened) << "詳細設定... opens the chart's own dialog";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigStraAcc::TypeCode);
    const auto& chart = static_cast<const CFigStraAcc&>(*sheet->LstFigure.Item(1));
    EXPECT_EQ(chart.fileName, QStringLiteral("M-1"));
    ASSERT_EQ(chart.CLSRefDateList.count(), 2);
    EXPECT_EQ(chart.CLSRefDateList.Item(1), Day0);
    EXPECT_EQ(chart.CLSRefDateList.Item(2), Day0 + 20);
    EXPECT_EQ(chart.DateStd, Day0);
    for (int16_t i = 0; i < 5; ++i)
        EXPECT_EQ(chart.Depth(i), i + 1.0) << "depth " << i;
    EXPECT_EQ(chart.Depth(5), MissingValue);
    EXPECT_EQ(chart.LMark(0), 1);
    EXPECT_GT(chart.DataYMax, chart.DataYMin) << "the scale was set from the data";
    int strokes = 0;
    const QString drawn = DrawnTexts(*sheet, &strokes);
    for (const char* legend : {"１ｍ", "３ｍ", "５ｍ"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(legend))) << legend << " in " << drawn.toStdString();
    EXPECT_GT(strokes, 20);

    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DrawnTexts(*reopened), drawn);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
