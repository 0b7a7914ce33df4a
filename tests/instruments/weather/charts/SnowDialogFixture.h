#pragma once

// A site with gauges of every weather kind for the snow depth and snow melt
// chart dialogs, help topics recorded, and the user's moves on those dialogs.

#include "WeatherSiteFixture.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "common/ProgramSettings.h"
#include "instruments/weather/charts/CWeatherChartFigure.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <utility>
#include <vector>

class SnowDialogFixture : public WeatherSiteFixture {
protected:
    void SetUp() override
    {
        WeatherSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        // Gauges of the other kinds around the blocks: each list holds its own kind only.
        AddGauge(CWeatherChartFigure::RainKind, QStringLiteral("R1"), {{Jan10, 31.0}});
        AddGauge(CWeatherChartFigure::SnowKind, QStringLiteral("S1"),
                 {{Jan10, 20.0}, {Jan10 + 1.0, MissingValue}, {Jan10 + 2.0, 150.0}, {Jan10 + 3.0, 80.0}});
        AddGauge(CWeatherChartFigure::SnowKind, QStringLiteral("S2"), {{Jan10, 0.4}, {Jan10 + 5.0, 33.0}});
        AddGauge(CWeatherChartFigure::SnowKind, QStringLiteral("S3"),
                 {{Jan10, MissingValue}, {Jan10 + 1.0, MissingValue}});
        AddGauge(CWeatherChartFigure::MeltSnowKind, QStringLiteral("M1"),
                 {{Mar1, 12.5}, {Mar1 + 1.0, 3.0}, {Mar1 + 2.0, MissingValue}});
        AddGauge(CWeatherChartFigure::MeltSnowKind, QStringLiteral("M2"), {{Mar1, 0.4}, {Mar1 + 5.0, 33.0}});
        AddGauge(CWeatherChartFigure::MeltSnowKind, QStringLiteral("M3"), {{Mar1, MissingValue}});
        AddGauge(CWeatherChartFigure::TempKind, QStringLiteral("T1"), {{Jan10, -3.5}});
    }
    void TearDown() override
    {
        HelpTopics::ShowTopic = nullptr;
        ProgramSettings.DateFormat = 1;
        WeatherSiteFixture::TearDown();
    }

    // A gauge of the kind in memory with a reading per (day, value).
    static void AddGauge(int kind, const QString& name, const std::vector<std::pair<double, double>>& readings)
    {
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        ASSERT_GE(index, 0);
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
        for (const auto& [date, value] : readings)
            gauge.Points.push_back(ObservationPoint{date, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    static QString Shown(QWidget& form, const QString& name) { return Box(form, name)->text().trimmed(); }
    static bool Ticked(QWidget& form, const QString& name) { return Child<QAbstractButton>(form, name)->isChecked(); }
    static void Click(QWidget& form, const QString& name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    static QTabWidget* Tabs(QWidget& form) { return Child<QTabWidget>(form, QStringLiteral("TabStrip1")); }
    static void ToWholePage(QWidget& form) { Tabs(form)->setCurrentIndex(1); }
    // Chooses the gauge list's entry as a user does with the keys.
    static void ChooseGauge(QWidget& form, int entry)
    {
        auto* combo = Child<QComboBox>(form, QStringLiteral("Combo1"));
        Tabs(form)->setCurrentIndex(0);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    // Types into a scale box and leaves it for another one, which runs its check.
    static void TypeScale(QWidget& form, const QString& box, const QString& text)
    {
        ToWholePage(form);
        TypeInto(Box(form, box), text);
        ClickInto(Box(form, box == QStringLiteral("Text6") ? QStringLiteral("Text8") : QStringLiteral("Text6")));
    }

    // The chart's record as the sheet saves it: equal bytes, equal settings.
    static QByteArray Record(const CFigure& chart)
    {
        BinaryWriter writer;
        chart.FileSave(writer, 0, QStringLiteral("7.03.000"));
        return writer.TakeData();
    }

    static inline const double Jan10 = Day(2024, 1, 10);
    static inline const double Mar1 = Day(2024, 3, 1);
    static inline const QString RangeLine = QStringLiteral("\r入力範囲(0.0～9999.9)");
    static inline const QString CrossedScale = QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。");
    static inline const QString NoGauge = QStringLiteral("作図データを設定してください。");
    std::vector<int32_t> helpTopics;
};
