// The period-split scatter figure's settings through the composed program: a
// new sheet's settings take a row of the figure from the figure-row dialog,
// whose 詳細設定... opens the split-scatter settings dialog; two periods added
// there reach the sheet's figure, which a second 詳細設定... shows again.

#include "ChartSheetRoadFixture.h"
#include "GridTyping.h"
#include "WaterChartReadings.h"
#include "WeatherChartReadings.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "analysis/scatter/ScatterSpanCtlForm.h"
#include "files/InstrumentKind.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QTabWidget>

#include <utility>
#include <vector>

namespace {

// It only bounds the loop in SetUp; no expectation below depends on the number of days.
constexpr int RoadDays = 10;

class ScatterSpanSettingsRoadTest : public ChartSheetRoadFixture,
                                    protected WaterChartReadings,
                                    protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the site would be built on a half-made fixture.
        if (HasFatalFailure())
            return;
        MakeSite({}, [] {
            OpenGenba.StartDate = Day0;
            std::vector<std::pair<double, double>> level;
            std::vector<std::pair<double, double>> rain;
            for (int d = 0; d < RoadDays; ++d) {
                // Over days 0 to 9 the level climbs from 1.0 to 5.5 and the rain from 0 to 90.
                level.emplace_back(d, 1.0 + 0.5 * d);
                rain.emplace_back(d, 10.0 * d);
            }
            AddWater(QStringLiteral("W-1"), level);
            AddWeather(KindRain, QStringLiteral("R-1"), rain);
        });
        // A fatal failure here keeps googletest from running the test body, which needs the opened
        // site.
        ASSERT_NE(Open(), nullptr);
    }
};

TEST_F(ScatterSpanSettingsRoadTest, TheFigureRowsSettingsOpenTheDialogAndItsPeriodsReachTheSheet)
{
    // Declared outside the callbacks so the title can be compared after the dialogs; it stays
    // empty, and the comparison fails, if the inner callback never runs.
    QString caption;
    NewGraph([&](TempWizardForm& settings) {
        AddRowWithoutPartner<ScatterSpanCtlForm>(
            settings, CFigScatterSpan::TypeCode, QStringLiteral("散布図(排水ボーリング機能低下)"),
            [&](ScatterSpanCtlForm& dialog) {
                caption = dialog.windowTitle();
                // No instrument kind is chosen first, so the dialog must open with R-1 on offer
                // for axis 0 and W-1 for axis 1. The suffix is the axis index that ScatAxis takes
                // below.
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("Combo2_0")), QStringLiteral("R-1"));
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("Combo2_1")), QStringLiteral("W-1"));
                // Tab indexes count from 0, so this is the third page; the events are processed
                // before its grid is typed into.
                Child<QTabWidget>(dialog, QStringLiteral("TabStrip1"))->setCurrentIndex(2);
                QApplication::processEvents();
                auto* periods = Child<SpreadGrid>(dialog, QStringLiteral("vaSpreadPeriod"));
                for (const char* name : {"前", "後"}) {
                    Press(dialog, QStringLiteral("CommandAddPeriod"));
                    // MaxRows is read after each press, so the name goes into the row just added:
                    // row 1 for 前, row 2 for 後.
                    GridTyping::TypeEnter(*periods, periods->MaxRows(), 1, QString::fromUtf8(name));
                }
                SaveShot(dialog, QStringLiteral("ScatterSpanSettingsRoad"));
                Press(dialog, QStringLiteral("OKButton"));
            });
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_EQ(caption, QStringLiteral("散布図(排水ボーリング機能低下)の詳細設定"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    // The cast yields null for a figure of another type, which the assertion stops before it is
    // used.
    auto* figure = dynamic_cast<CFigScatterSpan*>(sheet->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    // Fatal, because the next lines index both periods.
    ASSERT_EQ(figure->mColSpan.size(), 2u);
    EXPECT_EQ(figure->mColSpan[0].SpanName, QStringLiteral("前"));
    EXPECT_EQ(figure->mColSpan[1].SpanName, QStringLiteral("後"));
    EXPECT_EQ(figure->ScatAxis(0).fileName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->ScatAxis(1).fileName, QStringLiteral("W-1"));

    // The figure's own settings show its periods again.
    OnNextModal<ScatterSpanCtlForm>([](ScatterSpanCtlForm& dialog) {
        auto* periods = Child<SpreadGrid>(dialog, QStringLiteral("vaSpreadPeriod"));
        EXPECT_EQ(periods->MaxRows(), 2);
        // Grid rows count from 1, so row 2 shows mColSpan[1].
        EXPECT_EQ(GridTyping::CellText(*periods, 2, 1), QStringLiteral("後"));
        Press(dialog, QStringLiteral("CANCELButton"));
    });
    // The handler above has to be registered before this call, which opens the dialog; cancelling
    // it returns false and leaves both periods in the figure.
    EXPECT_FALSE(figure->ShowProperty());
    EXPECT_EQ(figure->mColSpan.size(), 2u);
}

} // namespace
