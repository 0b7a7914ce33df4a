#pragma once

// The settings dialog opened on a figure that keeps the results of a real
// calculation run over a small site, as a figure does once a case has been
// adopted and saved, with the helpers that read its result grids.

#include "DrainageSite.h"
#include "WaterExclusionFigureFixture.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace WaterExclusionResults {

using namespace DrainageSite;

template <class T>
T* Find(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline QString Text(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString text;
    grid.GetText(col, row, text);
    return text;
}

inline QColor Back(const SpreadGrid& grid, int32_t col, int32_t row)
{
    const QTableView* view = grid.findChild<QTableView*>();
    return view->model()->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
}

inline QString LabelText(QWidget& form, const char* name)
{
    return Find<QLabel>(form, name)->text();
}

inline QImage Picture(QWidget& form, const char* name)
{
    return Find<QLabel>(form, name)->pixmap().toImage();
}

// Moves the grid's active cell as a user's click does.
inline void Enter(SpreadGrid& grid, int32_t col, int32_t row)
{
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetAction(SpreadActionActiveCell);
}

inline void SavePng(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(widget.grab().save(QDir::currentPath() + QLatin1Char('/') + name));
}

const QColor Green{128, 255, 128};

class ResultsFixture : public DrainageFixture {
protected:
    // TrialSite with the periods split at day `split` (before: the days ahead of it).
    WaterExclusionSettings TrialSite(const std::vector<double>& rain, const std::vector<double>& changes, int split)
    {
        WaterExclusionSettings settings = DrainageFixture::TrialSite(rain, changes);
        settings.EndDateInBeforeExec = Day(split - 1);
        settings.BeginDateInAfterExec = Day(split);
        return settings;
    }

    // Forty days of rain whose displacement days (a change of 1) follow the
    // wetter days, so that the trials part.
    WaterExclusionSettings MixedTrialSite()
    {
        std::vector<double> rain;
        std::vector<double> changes;
        for (int i = 0; i < 40; ++i) {
            rain.push_back(double((i * 37) % 61));
            changes.push_back(i > 0 && rain[size_t(i - 1)] > 35 ? 1.0 : 0.0);
        }
        return TrialSite(rain, changes, 20);
    }

    // The figure keeps the run of `settings` and adopts (alpha, n), -1 for
    // none, as a saved figure does.
    static void KeepRun(CFigWaterExclusion& figure, const WaterExclusionSettings& settings, int32_t alpha = -1,
                        int32_t n = -1, int32_t kind = 3)
    {
        CWaterExclusionCalc calc;
        ASSERT_TRUE(RunStratum(calc, settings));
        figure.AlphaTrialBegin = settings.AlphaTrialBegin;
        figure.AlphaTrialEnd = settings.AlphaTrialEnd;
        figure.AlphaTrialInc = settings.AlphaTrialInc;
        figure.NTrialBegin = settings.NTrialBegin;
        figure.NTrialEnd = settings.NTrialEnd;
        figure.NTrialInc = settings.NTrialInc;
        figure.CalcEffectRainClass = settings.CalcEffectRainClass;
        figure.RainDataName = figure.fileName = settings.RainDataName;
        figure.EffectRainDataName = figure.fileName_EffectRain = settings.EffectRainDataName;
        figure.FluctuationDataType = kind;
        figure.FluctuationDataName = settings.FluctuationDataName;
        figure.FluctuationForJudge = settings.FluctuationForJudge;
        figure.DepthForJudge = settings.DepthForJudge;
        figure.BeginDateInBeforeExec = settings.BeginDateInBeforeExec;
        figure.EndDateInBeforeExec = settings.EndDateInBeforeExec;
        figure.BeginDateInAfterExec = settings.BeginDateInAfterExec;
        figure.EndDateInAfterExec = settings.EndDateInAfterExec;
        figure.BeforeTrialTable(calc.BeforeTrialTable());
        figure.AfterTrialTable(calc.AfterTrialTable());
        figure.lngTrialAlphaSelectedIndex = alpha;
        figure.lngTrialNSelectedIndex = n;
        figure.PBLNKeepTrialInfoFlg(true);
    }

    // The dialog opened on the figure and shown on the page of `stage`.
    static void Open(WaterExclusionForm& form, CFigWaterExclusion& figure, int stage)
    {
        form.Load(figure);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Find<QTabBar>(form, "tabAnalyzeStage")->setCurrentIndex(stage);
        // The page's grids lay themselves out once shown.
        QTest::qWait(20);
    }

    // The row holding the trial's keys, 0 for none.
    static int32_t RowOf(const SpreadGrid& grid, int32_t alpha, int32_t n)
    {
        for (int32_t row = 1; row <= grid.MaxRows(); ++row)
            if (Text(grid, 7, row) == QString::number(alpha) && Text(grid, 8, row) == QString::number(n))
                return row;
        return 0;
    }
};

} // namespace WaterExclusionResults
