// The failure-time prediction through the composed program: a new sheet's
// settings place the figure from the figure-row dialog, whose 詳細設定...
// opens the prediction's settings dialog; the figure, set on an
// accelerating extensometer, is computed by the sheet's recalculation before
// the sheet draws; a reading changed in the extensometer's window marks it to
// compute again; the site saved and opened again keeps its answers.

#include "ChartSheetRoadFixture.h"
#include "GridTyping.h"
#include "SeriesChartReadings.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseCtlForm.h"
#include "files/InstrumentKind.h"

#include <QComboBox>

#include <cmath>
#include <vector>

namespace {

constexpr int RoadDays = 15;
constexpr double FailureDay = 20.0;

// A slope that creeps faster each day towards its failure on day 20.
double Displacement(int d)
{
    return -10.0 * std::log(1.0 - d / FailureDay);
}

class CollapseSheetRoadTest : public ChartSheetRoadFixture, protected SeriesChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSite({}, [] {
            OpenGenba.StartDate = Day0;
            std::vector<std::pair<double, double>> readings;
            for (int d = 0; d < RoadDays; ++d)
                readings.emplace_back(d, Displacement(d));
            AddExpand(QStringLiteral("E-1"), readings);
        });
        ASSERT_NE(Open(), nullptr);
    }

    // 追加... of the sheet settings: a prediction row, its 詳細設定..., OK.
    void AddPredictionRow(TempWizardForm& settings)
    {
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            const int entry = DrawDefine::FigTypeToListIndex(CFigCollapse::TypeCode);
            EXPECT_EQ(kinds->itemText(entry), QStringLiteral("崩壊予測"));
            ChooseEntry(kinds, entry);
            EXPECT_EQ(kinds->currentIndex(), entry) << "the kind is taken, not refused";
            // The prediction's settings dialog opens, and is cancelled here.
            OnNextModal<CollapseCtlForm>([](CollapseCtlForm& dialog) {
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("崩壊予測グラフの詳細設定"));
                QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
            });
            Press(row, QStringLiteral("Command4"));
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
    }

    // Everything the prediction shows, as the sheet file keeps it.
    struct Answers {
        double time;
        double kaiki;
        double collapse;
        int32_t index;
        size_t trials;
        size_t readings;
        bool operator==(const Answers&) const = default;
    };
    static Answers AnswersOf(const CFigCollapse& figure)
    {
        return {figure.AnswerTime,
                figure.AnswerKaiki,
                figure.AnswerCollapse,
                figure.AnswerTimeIndex,
                figure.CollapseDataArray(CollapseSeriesTrials).size(),
                figure.CollapseDataArray(CollapseSeriesAllReadings).size()};
    }

    static void ExpectAPrediction(const CFigCollapse& figure)
    {
        EXPECT_FALSE(figure.bRecalcNeed);
        EXPECT_EQ(figure.CollapseDataArray(CollapseSeriesAllReadings).size(), size_t(RoadDays));
        EXPECT_EQ(figure.CollapseDataArray(CollapseSeriesPicked).size(), size_t(RoadDays));
        EXPECT_FALSE(figure.CollapseDataArray(CollapseSeriesTrials).empty());
        EXPECT_GT(figure.AnswerTime, Day0 + RoadDays - 1) << "after the last reading";
        EXPECT_TRUE(std::isfinite(figure.AnswerTime));
        EXPECT_GT(figure.AnswerKaiki, 0.9);
        // |r| of a line that the readings follow exactly may pass 1 by rounding.
        EXPECT_LE(figure.AnswerKaiki, 1.0 + 1E-12);
        EXPECT_GE(figure.AnswerTimeIndex, 1);
        EXPECT_NE(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), MissingValue)
            << "the run renewed the automatic scales";
    }

    static void DrawSheet(CDrawInfo& sheet)
    {
        RecordingSurface page(420, 420);
        DrawOnPage(sheet, page);
    }
};

TEST_F(CollapseSheetRoadTest, PlacedFromTheSheetSettingsComputedMarkedByAnEntrySavedAndReopened)
{
    // ---- グラフ(&G)...: a prediction row, OK.
    NewGraph([&](TempWizardForm& settings) {
        AddPredictionRow(settings);
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    auto* figure = dynamic_cast<CFigCollapse*>(sheet->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_GE(figure->Height(), 1.0);
    EXPECT_FALSE(figure->bRecalcNeed) << "a new figure has nothing to compute";

    // ---- The instrument, creep start and interval are set here as the
    // settings dialog's OK sets them, marking the figure for a computation.
    figure->DataType = CFigCollapse::ExtensometerKind;
    figure->fileName = QStringLiteral("E-1");
    figure->CalcStartTime = Day0;
    figure->CalcStepType = 0;
    figure->CalcStep = 1;
    figure->bRecalcNeed = true;

    // ---- The sheet draws: its recalculation computes the prediction first.
    Settle();
    DrawSheet(*sheet);
    ExpectAPrediction(*figure);
    const Answers first = AnswersOf(*figure);

    // ---- The last day's reading changed in E-1's window marks the figure;
    // nothing computes before the sheet draws again.
    auto* entry = OpenEntryWindow(KindExpand, QStringLiteral("E-1"));
    ASSERT_NE(entry, nullptr);
    QApplication::setActiveWindow(entry->window());
    QApplication::processEvents();
    GridTyping::TypeEnter(entry->Grid(), RoadDays, 6, QStringLiteral("14.0"));
    EXPECT_TRUE(figure->bRecalcNeed) << "the change marked the figure";
    EXPECT_TRUE(AnswersOf(*figure) == first) << "nothing computes before a drawing";
    Press(*entry, QStringLiteral("ComClose"));
    Settle();
    DrawSheet(*sheet);
    ExpectAPrediction(*figure);
    const Answers changed = AnswersOf(*figure);
    EXPECT_NE(changed.time, first.time) << "the faster last day moves the failure time";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // ---- Saved and opened again from its leaf: the same bytes, computed
    // again when drawn, to the same answers.
    const QString name = sheet->Caption;
    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(name, saved, true);
    ASSERT_NE(reopened, nullptr);
    figure = dynamic_cast<CFigCollapse*>(reopened->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(AnswersOf(*figure) == changed);
    DrawSheet(*reopened);
    EXPECT_FALSE(figure->bRecalcNeed);
    EXPECT_TRUE(AnswersOf(*figure) == changed);
    EXPECT_EQ(SheetBytes(*reopened), saved) << "the computation gives what was saved";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
