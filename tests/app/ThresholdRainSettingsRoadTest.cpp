// The settings of the threshold effective-rainfall figure through the composed
// program: "しきい" makes the sheet, 変更... of its threshold row and the
// row's 詳細設定... open "しきい実効雨量グラフの詳細設定" on the figure; the
// rain chosen there reaches the figure with OK and stays out with Cancel.

#include "SheetSiteFixture.h"
#include "WeatherChartReadings.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "document/templates/TempItemForm.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Each test gets a fresh site with one gauge W-1 and the rain R-1, already open in the program.
// The helpers work from the outer dialog inwards: MakeSheetThroughTheSettings drives the whole
// chain, SelectThresholdRow picks the row in it, and ThresholdFigureOf finds the result on the
// finished sheet.
class ThresholdRainSettingsRoadTest : public SheetSiteFixture, protected WeatherChartReadings {
protected:
    static constexpr int ThresholdButton = 17;

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so its outcome has
        // to be asked for before the site is built on it.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SystemModule::SeedGraphTemplates());
        // The highest and lowest rain, 40 and 0, are neither the first reading (12) nor the last
        // (5), so a figure that looked at the end readings alone would fail the MaxData and
        // MinData checks.
        MakeSite({QStringLiteral("W-1")},
                 [] { AddWeather(KindRain, QStringLiteral("R-1"), {{0, 12.0}, {1, 0.0}, {2, 40.0}, {3, 5.0}}); });
        ASSERT_NE(Open(), nullptr);
    }

    static void SelectThresholdRow(TempWizardForm& settings)
    {
        auto* rows = Child<QTableWidget>(settings, QStringLiteral("vaSpread1"));
        for (int r = 0; r < rows->rowCount(); ++r) {
            // A table cell that was never filled has no item, hence the null check before its text
            // is read.
            if (rows->item(r, 1) && rows->item(r, 1)->text() == QStringLiteral("しきい実効雨量")) {
                rows->setCurrentCell(r, 0);
                return;
            }
        }
        ADD_FAILURE() << "no row of the threshold figure";
    }

    static CFigWaterExclusion* ThresholdFigureOf(CDrawInfo& sheet)
    {
        // LstFigure is counted from 1, with count() itself the last valid index.
        for (int32_t i = 1; i <= sheet.LstFigure.count(); ++i)
            if (auto* figure = dynamic_cast<CFigWaterExclusion*>(sheet.LstFigure.Item(i)))
                return figure;
        return nullptr;
    }

    // A new water-level sheet whose threshold row's 詳細設定... chooses the
    // rain "R-1" and closes with `button`; true once the dialog opened.
    bool MakeSheetThroughTheSettings(const QString& button)
    {
        // Set in the innermost handler alone, so a true result means every dialog of the chain
        // came up.
        bool reached = false;
        ClickChooserButton<SelectWaterExclusionClass>(
            ThresholdButton, QStringLiteral("しきい"),
            [](SelectWaterExclusionClass& form) {
                ChooseAndPress(form, QStringLiteral("optCalcClass_1"), QStringLiteral("cmdOk"));
            },
            [&](TempWizardForm& settings) {
                SelectThresholdRow(settings);
                // Each handler is registered before the press that opens its dialog, because that
                // press does not return until the dialog has closed. The code therefore reads
                // inside out: CommandItemChange below opens the row form, and Command4 there opens
                // the settings.
                OnNextModal<TempItemForm>([&](TempItemForm& row) {
                    OnNextModal<WaterExclusionForm>([&](WaterExclusionForm& dialog) {
                        reached = true;
                        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("しきい実効雨量グラフの詳細設定"));
                        ChooseText(Child<QComboBox>(dialog, QStringLiteral("cmbRainDataName")), QStringLiteral("R-1"));
                        SaveShot(dialog, QStringLiteral("ThresholdRainFigureSettings"));
                        Press(dialog, button);
                    });
                    Press(row, QStringLiteral("Command4"));
                    // The settings dialog was the active modal until now; the row form is made
                    // active again before its own button is pressed.
                    QApplication::setActiveWindow(&row);
                    Press(row, QStringLiteral("Command1"));
                });
                Press(settings, QStringLiteral("CommandItemChange"));
                Press(settings, QStringLiteral("Command3"));
            });
        return reached;
    }
};

TEST_F(ThresholdRainSettingsRoadTest, TheFigureRowsSettingsOpenTheJudgementDialogOnTheFigure)
{
    ASSERT_TRUE(MakeSheetThroughTheSettings(QStringLiteral("cmdOKButton")))
        << "変更... and 詳細設定... reach the figure's own dialog";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    CFigWaterExclusion* figure = ThresholdFigureOf(*sheet);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->RainDataName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->fileName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->MaxData, 40.0);
    EXPECT_EQ(figure->MinData, 0.0);

    // R-1 is chosen in this run too before Cancel is pressed, so an empty RainDataName shows that
    // the choice was dropped, not that none was made.
    ASSERT_TRUE(MakeSheetThroughTheSettings(QStringLiteral("cmdCANCELButton")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* second = Sheet(QStringLiteral("無題2"));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(ThresholdFigureOf(*second), nullptr);
    EXPECT_TRUE(ThresholdFigureOf(*second)->RainDataName.isEmpty()) << "Cancel leaves the figure as it was";
}

} // namespace
