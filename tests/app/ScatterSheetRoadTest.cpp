// The scatter figure through the composed program: a new sheet's settings
// place it from the figure-row dialog, its 詳細設定... plots the water level
// against the rain gauge, and the sheet draws a mark for each day both were
// read; the site saved and opened again keeps the pairs; a reading changed in
// the water level's window, opened from the site tree, is sampled at the
// next paint.

#include "ChartSheetRoadFixture.h"
#include "GridTyping.h"
#include "WaterChartReadings.h"
#include "WeatherChartReadings.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/CFigScatter.h"
#include "analysis/scatter/ScatterCtlForm.h"
#include "files/InstrumentKind.h"

#include <QComboBox>
#include <QImage>

#include <utility>
#include <vector>

namespace {

constexpr int RoadDays = 10;

// The water level of day d and the day's rain.
double Level(int d)
{
    return 1.0 + 0.5 * d;
}
double Rain(int d)
{
    return 10.0 * d + 5.0;
}

class ScatterSheetRoadTest : public ChartSheetRoadFixture,
                             protected WaterChartReadings,
                             protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // W-1 and R-1 read daily for ten days.
        MakeSite({}, [] {
            OpenGenba.StartDate = Day0;
            std::vector<std::pair<double, double>> level;
            std::vector<std::pair<double, double>> rain;
            for (int d = 0; d < RoadDays; ++d) {
                level.emplace_back(d, Level(d));
                rain.emplace_back(d, Rain(d));
            }
            AddWater(QStringLiteral("W-1"), level);
            AddWeather(KindRain, QStringLiteral("R-1"), rain);
        });
        ASSERT_NE(Open(), nullptr);
    }

    // One axis of the settings dialog: the kind, the instrument and its data item.
    static void ChooseSeries(ScatterCtlForm& dialog, int axis, int16_t kind, const QString& name, const QString& item)
    {
        const QString suffix = QStringLiteral("_%1").arg(axis);
        ChooseEntry(Child<QComboBox>(dialog, QStringLiteral("Combo1") + suffix),
                    SoukanAllModule2nd::FileKindToComboIndex(kind));
        ChooseText(Child<QComboBox>(dialog, QStringLiteral("Combo2") + suffix), name);
        ChooseText(Child<QComboBox>(dialog, QStringLiteral("ComboKind") + suffix), item);
    }

    // The pairs as (date, X, Y).
    static std::vector<std::tuple<double, double, double>> Pairs(const CFigScatter& figure)
    {
        std::vector<std::tuple<double, double, double>> pairs;
        for (const CElementScatter& p : figure.samplingArray)
            pairs.emplace_back(p.PlotDate, p.DataX, p.DataY);
        return pairs;
    }
    static std::vector<std::tuple<double, double, double>> ExpectedPairs(int changedDay = -1, double changed = 0.0)
    {
        std::vector<std::tuple<double, double, double>> pairs;
        for (int d = 0; d < RoadDays; ++d)
            pairs.emplace_back(Day0 + d, d == changedDay ? changed : Level(d), Rain(d));
        return pairs;
    }

    // The marks the sheet draws on a printer page.
    static int MarksOnPage(CDrawInfo& sheet)
    {
        RecordingSurface page(420, 420);
        DrawOnPage(sheet, page);
        return page.Count(QStringLiteral("Ellipse"));
    }
};

TEST_F(ScatterSheetRoadTest, PlacedFromTheSheetSettingsDrawnSavedReopenedAndResampledAfterAnEntry)
{
    // ---- グラフ(&G)...: a scatter row, its settings, OK.
    QString caption;
    NewGraph([&](TempWizardForm& settings) {
        AddRowWithoutPartner<ScatterCtlForm>(settings, CFigScatter::TypeCode, QStringLiteral("散布図"),
                                             [&](ScatterCtlForm& dialog) {
                                                 caption = dialog.windowTitle();
                                                 ChooseSeries(dialog, 0, KindWater, QStringLiteral("W-1"),
                                                              QStringLiteral("観測値"));
                                                 ChooseSeries(dialog, 1, KindRain, QStringLiteral("R-1"),
                                                              QStringLiteral("降水量"));
                                                 SaveShot(dialog, QStringLiteral("ScatterSheetRoadSettings"));
                                                 Press(dialog, QStringLiteral("OKButton"));
                                             });
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_EQ(caption, QStringLiteral("散布図の詳細設定"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    auto* figure = dynamic_cast<CFigScatter*>(sheet->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ScatAxis(0).fileName, QStringLiteral("W-1"));
    EXPECT_EQ(figure->ScatAxis(1).FileKind, KindRain);
    EXPECT_GE(figure->Height(), 1.0);

    // ---- The sheet draws: the figure samples first, one mark a day.
    Settle();
    EXPECT_EQ(MarksOnPage(*sheet), RoadDays);
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(Pairs(*figure), ExpectedPairs());
    if (!Documents().isEmpty())
        SaveShot(*Documents().first(), QStringLiteral("ScatterSheetRoadWindow"));

    // ---- Saved and opened again from its leaf: the same pairs, not resampled.
    const QString name = sheet->Caption;
    CDrawInfo* reopened = SavedAndOpenedAgain(name, SheetBytes(*sheet), true);
    ASSERT_NE(reopened, nullptr);
    figure = dynamic_cast<CFigScatter*>(reopened->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(Pairs(*figure), ExpectedPairs());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // ---- The fifth day's level changed in W-1's window: the next paint resamples.
    auto* entry = OpenEntryWindow(KindWater, QStringLiteral("W-1"));
    ASSERT_NE(entry, nullptr);
    QApplication::setActiveWindow(entry->window());
    QApplication::processEvents();
    GridTyping::TypeEnter(entry->Grid(), 5, 6, QStringLiteral("9.5"));
    EXPECT_EQ(figure->bRecalcNeed, FileTrue) << "the change marked the figure";
    EXPECT_EQ(Pairs(*figure), ExpectedPairs()) << "nothing samples before a paint";
    // The sheet's window repaints once the entry window is gone.
    Press(*entry, QStringLiteral("ComClose"));
    Settle();
    EXPECT_EQ(MarksOnPage(*reopened), RoadDays);
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(Pairs(*figure), ExpectedPairs(4, 9.5));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
