#pragma once

// A site whose borehole level follows the effective rain of the last days,
// open in the composed program, and the road into a new regression sheet:
// "回帰" on the main toolbar, the template dialog, the sheet settings and the
// regression figure's row among them.

#include "SheetSiteFixture.h"
#include "WaterChartReadings.h"
#include "WeatherChartReadings.h"

#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/regression/figure/SelectCorrelationForm.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"

#include <QRadioButton>
#include <QTableWidget>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

class RegressionRoadFixture : public SheetSiteFixture, protected WaterChartReadings, protected WeatherChartReadings {
protected:
    static constexpr int RegressionButton = 15;
    static constexpr int ReadingDays = 120;

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SystemModule::SeedGraphTemplates());
        MakeSite({}, [] {
            OpenGenba.StartDate = ChartRecordingView::Day0;
            std::vector<std::pair<double, double>> level;
            std::vector<std::pair<double, double>> rain;
            for (int d = 0; d < ReadingDays; ++d) {
                const double dayRain = std::max(0.0, 30.0 * std::sin(d / 5.0) + 8.0);
                rain.emplace_back(d, dayRain);
                level.emplace_back(d, 3.0 - 0.02 * dayRain);
            }
            Gauge(AddWater(QStringLiteral("W-1"), level)).Header.Position.Elevation = 120.0;
            AddWeather(KindRain, QStringLiteral("R-1"), rain);
        });
        ASSERT_NE(Open(), nullptr);
    }

    // Clicks "回帰" on the main toolbar; `choice` acts in the template dialog
    // and must close it, `settings` in the settings of the new sheet. Without
    // `settings` those settings may not open.
    static void ClickRegression(std::function<void(SelectCorrelationForm&)> choice,
                                std::function<void(TempWizardForm&)> settings = {})
    {
        ClickChooserButton<SelectCorrelationForm>(RegressionButton, QStringLiteral("回帰"), std::move(choice),
                                                  std::move(settings));
    }

    // Chooses the combination (0 to 5) and presses OK.
    static std::function<void(SelectCorrelationForm&)> Choose(int option)
    {
        return [option](SelectCorrelationForm& form) {
            ChooseAndPress(form, QStringLiteral("OptionCorrelation_%1").arg(option), QStringLiteral("ComOK"));
        };
    }

    // Selects the regression figure's row among the sheet settings' figure rows.
    static void SelectRegressionRow(TempWizardForm& settings)
    {
        auto* rows = Child<QTableWidget>(settings, QStringLiteral("vaSpread1"));
        for (int r = 0; r < rows->rowCount(); ++r) {
            if (rows->item(r, 1) && rows->item(r, 1)->text() == QStringLiteral("回帰分析図")) {
                rows->setCurrentCell(r, 0);
                return;
            }
        }
        ADD_FAILURE() << "no row of the regression figure";
    }

    static CFigCorrelation* RegressionOf(CDrawInfo& sheet)
    {
        for (int32_t i = 1; i <= sheet.LstFigure.count(); ++i)
            if (auto* figure = dynamic_cast<CFigCorrelation*>(sheet.LstFigure.Item(i)))
                return figure;
        return nullptr;
    }
};
