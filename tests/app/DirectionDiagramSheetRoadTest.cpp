// The direction diagrams through the composed program: a saved sheet holding
// the inclinometer's and the pipe strain gauge's diagrams opens from its leaf
// in the main window, draws both tracks and saves as it was opened; the
// figure-row dialog places both without a partner, and 詳細設定... opens each
// one's settings dialog; and a survey typed in each gauge's
// window, opened from the site tree, is drawn on the next pass.

#include "BoreholePairGauges.h"
#include "ChartSheetRoadFixture.h"
#include "DatePicking.h"
#include "GridTyping.h"
#include "SheetBytes.h"

#include "document/polar/PolarSettingsForm.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/DrawDefine.h"
#include "files/KindRegistry.h"
#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/CFigCircleB.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/entry/DistForm.h"

#include <QComboBox>

namespace {

// Tests both direction diagrams on a sheet that already exists, on one built through the row
// dialog, and while new readings arrive. SetUp opens a site with one saved sheet and two gauges
// surveyed on days 0, 10, 20 and 30; the survey typed later falls on day 40 and becomes the fifth.
// The diagrams read from the shared gauge stores, so a survey typed in an entry window has to show
// in a figure that has already been drawn and recorded. The marks on the recording surface tell
// the two states apart: three before, four after.
constexpr int RoadSurveys = 4;

class DirectionDiagramSheetRoadTest : public ChartSheetRoadFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The lambda gives the diagrams the gauge names that AddGauges creates. A name changed in
        // one place has to be changed in the other, and in the tests that look the gauges up.
        OpenSiteWithSheets({QStringLiteral("方向図")}, AddGauges, [](CDrawInfo& sheet) {
            auto inclino = std::make_unique<CFigCircleA>();
            inclino->fileName = QStringLiteral("B-1");
            inclino->KoName = QStringLiteral("B-1");
            // The depths differ, 1 m here and 2 m for the strain gauge, so each label on the page
            // can be traced to its diagram.
            inclino->DrawDepth = 1.0;
            inclino->DateStart = ChartRecordingView::Day0;
            // No DateEnd is set. The flag makes the period end at the last survey, day 30 at first
            // and day 40 once another has been typed; the tests rely on both.
            inclino->IsFigureDateLatest = true;
            inclino->DataMax = 50.0;
            // Five steps to the full scale, 50 / 10 here and 500 / 100 below.
            inclino->MePitch = 10.0;
            inclino->LMark = 1;
            sheet.LstFigure.Add(std::move(inclino));
            auto strain = std::make_unique<CFigCircleB>();
            strain->fileName = QStringLiteral("P-1");
            strain->KoName = QStringLiteral("P-1");
            strain->DrawDepth = 2.0;
            strain->DrawStyle = 1;
            strain->DateStart = ChartRecordingView::Day0;
            strain->IsFigureDateLatest = true;
            strain->DataMax = 500.0;
            strain->MePitch = 100.0;
            strain->LMark = 5;
            sheet.LstFigure.Add(std::move(strain));
        });
    }

    // An inclinometer and a two-direction pipe strain gauge of five rows,
    // surveyed every ten days, moving by a step a survey in X and Y.
    static void AddGauges()
    {
        // The last survey, k = 3, falls on day 30 with 6 and -12 for the inclinometer and 160 and
        // 130 for the strain gauge. Subtracting the first survey leaves steady steps, so no two
        // points of a track coincide.
        AddBoreholePair(QStringLiteral("B-1"), QStringLiteral("P-1"), RoadSurveys, [](int k) {
            return BoreholePairSurvey{ChartRecordingView::Day0 + 10 * k, 2.0 * k, -4.0 * k, 100.0 + 20.0 * k,
                                      100.0 + 10.0 * k};
        });
    }

    // The marks a screen pass of the diagram draws: one a survey after the first.
    int MarksDrawn(CFigure& diagram)
    {
        // Calls of an earlier pass would be counted again if they were left on the surface.
        surface.Clear();
        diagram.Draw(view, graph, 1.0);
        int marks = 0;
        for (const SurfaceCall& c : surface.Calls())
            marks += c.name == QLatin1String("Ellipse") && std::abs(c.args[2] - c.args[0]) < 20;
        return marks;
    }
    // Opens the gauge's window from its leaf in the site tree and adds a
    // survey 40 days on whose readings 0 are `reading` and readings 180 are 0.
    template <class Form>
    static Form* TypeNewSurvey(int16_t kind, const QString& gauge, const QString& reading)
    {
        auto* entry = OpenEntryWindow<Form>(kind, gauge);
        if (!entry)
            return nullptr;
        // Day 40 lies after the last survey on day 30, so the new one comes at the end, at index
        // 4, where the test looks for it.
        PickDateThrough(*entry, "ComAdd", ChartRecordingView::Day0 + 40.0);
        QApplication::setActiveWindow(entry->window());
        QApplication::processEvents();
        // Fills 5 x 4 = 20 cells. The reading goes into columns 2 and 4 and a zero into 3 and 5,
        // so the new survey moves in both directions.
        for (int row = 1; row <= 5; ++row)
            for (int column = 2; column <= 5; ++column)
                GridTyping::TypeEnter(entry->Grid(), row, column, column % 2 == 0 ? reading : QStringLiteral("0"));
        return entry;
    }
    // Puts the diagram at the top left of a 200 by 220 view: a bottom of -200 and a height of 200
    // bring its top to 0. The view's size is set after SetUpView, so that this size is the one
    // that holds. The diagram itself is moved, not a copy, because the test follows the recording
    // it keeps between passes.
    void PlaceOnScreen(CPolarFigure& diagram)
    {
        SetUpView();
        view.Width = 200;
        view.Height = 220;
        UseDrawingCache = true;
        diagram.SetLeft(0.0);
        diagram.SetBottom(-200.0);
        diagram.SetHeight(200.0);
    }
};

TEST_F(DirectionDiagramSheetRoadTest, ASavedSheetWithBothDiagramsOpensDrawsAndSavesAsItWas)
{
    DoubleClick(SheetLeaf(QStringLiteral("方向図")));
    Settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("方向図"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->PaperView(), nullptr) << "the sheet's window is open";
    ASSERT_EQ(sheet->LstFigure.count(), 2);
    // Item counts from 1 and follows the order in which SetUp added the diagrams. A figure of
    // another kind gives null here and stops the test at the assert below.
    const auto* inclino = dynamic_cast<const CFigCircleA*>(sheet->LstFigure.Item(1));
    const auto* strain = dynamic_cast<const CFigCircleB*>(sheet->LstFigure.Item(2));
    ASSERT_TRUE(inclino && strain);
    EXPECT_EQ(inclino->fileName, QStringLiteral("B-1"));
    EXPECT_EQ(strain->DrawDepth, 2.0);
    EXPECT_EQ(strain->DrawStyle, 1);

    // Both draw their frames, labels and units on the page.
    const QString drawn = DrawnTexts(*sheet);
    for (const char* text : {"孔内傾斜計深度別変動方向図", "パイプ式歪計深度別歪方向図", "Ｂ－１（１ｍ）",
                             "Ｐ－１（２ｍ）", "（ｍｍ）", "strain"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text << "\n" << drawn.toStdString();

    double start = 0.0;
    double end = 0.0;
    strain->GetDataTerm(start, end);
    // The period is worked out from the surveys: four of them ten days apart end on day 30, though
    // the sheet holds no such date.
    EXPECT_EQ(start, ChartRecordingView::Day0);
    EXPECT_EQ(end, ChartRecordingView::Day0 + 30.0);

    // The bytes are taken before the sheet is saved and opened again, to be the measure for what
    // comes back.
    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("方向図"), saved, true);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(DirectionDiagramSheetRoadTest, TheRowDialogPlacesBothDiagramsWithoutAPartner)
{
    struct Row {
        int16_t type;
        const char* kind;
        const char* dialog;
    };
    const Row rows[] = {
        {CFigCircleA::TypeCode, "孔内傾斜計(変動方向図)", "孔内傾斜計(変動方向図)の詳細設定"},
        {CFigCircleB::TypeCode, "パイプ式歪計(歪方向図)", "パイプ式歪計(歪方向図)の詳細設定"},
    };
    // Both lists are filled while the dialogs are open and checked after they have closed. A
    // settings dialog that does not open leaves its caption out, and the comparison fails.
    QStringList told;
    QStringList opened;
    NewGraph([&](TempWizardForm& settings) {
        for (const Row& r : rows) {
            // A handler serves one dialog, so each pass of the loop sets a new one before
            // CommandItemAdd is pressed.
            OnNextModal<TempItemForm>([&](TempItemForm& row) {
                auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
                const int entry = DrawDefine::FigTypeToListIndex(r.type);
                EXPECT_EQ(kinds->itemText(entry), QString::fromUtf8(r.kind));
                ChooseEntry(kinds, entry);
                EXPECT_EQ(kinds->currentIndex(), entry) << "the kind is taken, not refused";
                // One entry at most in the partner list means there is no real choice of a figure
                // to share with.
                EXPECT_LE(Child<QComboBox>(row, QStringLiteral("Combo2"))->count(), 1) << r.kind;
                OnNextModal<PolarSettingsForm>([&](PolarSettingsForm& dialog) {
                    opened += dialog.windowTitle();
                    // Cancelling leaves the diagram without a chosen gauge, and the row still has
                    // to be accepted and placed.
                    Press(dialog, QStringLiteral("CANCELButton"));
                });
                Press(row, QStringLiteral("Command4"));
                // The settings dialog had the focus; the row dialog is made active again before
                // its own button is pressed.
                QApplication::setActiveWindow(&row);
                // Messages shown so far are moved to told, so a later failure shows whether they
                // came while a row was being set up or after it.
                told += messages;
                messages.clear();
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemAdd"));
        }
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_EQ(opened, (QStringList{QString::fromUtf8(rows[0].dialog), QString::fromUtf8(rows[1].dialog)}));
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // The saved sheet from SetUp is the first, so the new one is the second.
    ASSERT_EQ(ProgramSheets::Current().count(), 2);
    CDrawInfo* sheet = ProgramSheets::Current().Item(2);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const CFigure* figure = sheet->LstFigure.Item(i + 1);
        EXPECT_EQ(figure->FigType(), rows[i].type);
        EXPECT_EQ(figure->FigShare(), nullptr);
        // Even a diagram whose settings were cancelled must get a height it can be drawn in.
        EXPECT_GE(figure->Height(), 1.0);
    }
}

TEST_F(DirectionDiagramSheetRoadTest, ASurveyTypedInEachGaugesWindowIsDrawnOnTheNextPass)
{
    DoubleClick(SheetLeaf(QStringLiteral("方向図")));
    Settle();
    CDrawInfo* sheet = Sheet(QStringLiteral("方向図"));
    ASSERT_NE(sheet, nullptr);
    for (int i = 0; i < 2; ++i) {
        auto* diagram = dynamic_cast<CDirectionDiagram*>(sheet->LstFigure.Item(i + 1));
        ASSERT_NE(diagram, nullptr);
        SCOPED_TRACE(diagram->fileName.toStdString());
        PlaceOnScreen(*diagram);
        // Four surveys give three marks, because the first is the centre and has none.
        EXPECT_EQ(MarksDrawn(*diagram), RoadSurveys - 1);
        // Without a recording here, the second count would not show that an outdated one is
        // dropped.
        ASSERT_TRUE(diagram->DrawCache().IsCache()) << "the screen pass keeps its recording";

        QWidget* form = nullptr;
        if (i == 0)
            form = TypeNewSurvey<InclinoForm>(KindInclino, QStringLiteral("B-1"), QStringLiteral("20"));
        else
            form = TypeNewSurvey<DistForm>(KindDist, QStringLiteral("P-1"), QStringLiteral("300"));
        ASSERT_NE(form, nullptr);
        Press(*form, QStringLiteral("ComClose"));
        Settle();
        // Replaying the recording would give three marks again; four prove that the track was
        // drawn anew from the store.
        EXPECT_EQ(MarksDrawn(*diagram), RoadSurveys) << "the new survey, not the kept recording";
        EXPECT_DOUBLE_EQ(diagram->DrawEndDate(), ChartRecordingView::Day0 + 40.0);
    }
    const InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(InclinoModule::FindInclinoGauge(QStringLiteral("B-1"), true))];
    // Asserted before index 4 is read, which exists only if the typed survey reached the record.
    ASSERT_EQ(inclino.SurveyCount, RoadSurveys + 1);
    EXPECT_EQ(inclino.Surveys[4].X0[0], 20.0);
    const DistGaugeRecord& dist = DistModule::DistGauges[size_t(DistModule::FindDistGauge(QStringLiteral("P-1"), true))];
    ASSERT_EQ(dist.SurveyCount, RoadSurveys + 1);
    EXPECT_EQ(dist.Surveys[4].YN[0], 300.0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
