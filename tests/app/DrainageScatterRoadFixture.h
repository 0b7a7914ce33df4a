#pragma once

// The composed program on a site of a water level and a rain gauge read daily
// through two seasons, with the templates that ship with the program seeded
// into the user's template folder as a start of the program seeds them, and
// the main window open on it; and the user's way to a drainage-boring scatter
// sheet: the button "排水" on the main toolbar, then the sheet settings.

#include "SheetSiteFixture.h"
#include "WaterChartReadings.h"
#include "WeatherChartReadings.h"

#include "files/InstrumentKind.h"
#include "files/SystemModule.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

class DrainageScatterRoadFixture : public SheetSiteFixture,
                                   protected WaterChartReadings,
                                   protected WeatherChartReadings {
protected:
    static constexpr int DrainageButton = 18;
    static constexpr int ReadingDays = 120;
    static inline const QString TemplateFile = QStringLiteral("A3-散布図(排水ボーリング機能低下).tpl");

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SystemModule::SeedGraphTemplates());
        ASSERT_TRUE(QFileInfo(TemplatePath()).isFile()) << "the template ships with the program";
        // The borehole's level follows the day's rain, less so in the second season.
        MakeSite({}, [] {
            OpenGenba.StartDate = ChartRecordingView::Day0;
            std::vector<std::pair<double, double>> level;
            std::vector<std::pair<double, double>> rain;
            for (int d = 0; d < ReadingDays; ++d) {
                const double dayRain = 20.0 + 18.0 * std::sin(d / 6.0);
                rain.emplace_back(d, dayRain);
                level.emplace_back(d, (d < ReadingDays / 2 ? 0.05 : 0.02) * dayRain + 2.0);
            }
            Gauge(AddWater(QStringLiteral("W-1"), level)).Header.Position.Elevation = 120.0;
            AddWeather(KindRain, QStringLiteral("R-1"), rain);
        });
        ASSERT_NE(Open(), nullptr);
    }

    static QString TemplatePath() { return QDir(SystemModule::GraphTemplateFolder()).filePath(TemplateFile); }

    // Clicks "排水" on the main toolbar; `settings` acts in the settings dialog
    // of the new sheet and must close it. Without `settings` no dialog may
    // open. Nothing waits beyond the click: a later test meets no stray hook.
    static void ClickDrainage(std::function<void(TempWizardForm&)> settings = {})
    {
        ClickTemplateButton(DrainageButton, QStringLiteral("排水"), std::move(settings));
    }

    // A new sheet from the template, its settings confirmed as offered; null,
    // with a failure, when none was added.
    static CDrawInfo* NewDrainageSheet()
    {
        const int32_t before = ProgramSheets::Current().count();
        ClickDrainage([](TempWizardForm& settings) { Press(settings, QStringLiteral("Command3")); });
        if (ProgramSheets::Current().count() != before + 1) {
            ADD_FAILURE() << "no sheet was added";
            return nullptr;
        }
        return ProgramSheets::Current().Item(before + 1);
    }

    // The name the settings dialog offers for the new sheet.
    static QString OfferedName(TempWizardForm& settings)
    {
        return Child<QLineEdit>(settings, QStringLiteral("Text15"))->text();
    }

    static QStringList SheetCaptions()
    {
        QStringList captions;
        for (int32_t i = 1; i <= ProgramSheets::Current().count(); ++i)
            captions << ProgramSheets::Current().Item(i)->Caption;
        return captions;
    }
};
