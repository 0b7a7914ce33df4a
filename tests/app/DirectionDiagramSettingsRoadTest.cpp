// A user sets up a direction diagram through the composed program: a survey
// typed in the gauge's window (opened from the site tree), then グラフ(&G)...,
// the sheet settings, 追加... with the diagram's kind and its 詳細設定...: the
// borehole and a depth chosen in the diagram's own dialog, OK. The sheet
// draws the diagram at that depth, up to the survey just typed.

#include "ChartRecordingView.h"
#include "DatePicking.h"
#include "GridTyping.h"
#include "SheetSiteFixture.h"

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

#include <functional>

namespace {

// Follows a typed reading until it is drawn, once for each of the two kinds of diagram. AddGauges
// fills the stores with surveys on days 0 and 10, and a Road carries what differs between the
// kinds: how the third survey is typed and which names and texts to expect. TakeTheRoad types that
// survey first, so that the settings dialogs opened next find it, then checks the figure's
// settings, the drawn texts and a recorded screen pass.
constexpr double TypedDay = 20.0; // the survey the user types, days after the first

class DirectionDiagramSettingsRoadTest : public SheetSiteFixture, protected ChartRecordingView {
protected:
    // One kind's input and expectations. typeSurvey hands back the entry window still open, or
    // null if it did not open; TakeTheRoad closes it. The two plain strings are UTF-8 and become
    // QStrings where they are compared.
    struct Road {
        int16_t type;
        QString caption;
        QString gauge;
        // Opens the gauge's window from the site tree, adds the survey and types it.
        std::function<QWidget*()> typeSurvey;
        const char* label; // the name written after the title, as drawn
        const char* title;
    };

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // An ASSERT that fails in the base's SetUp returns from that function alone, so the
        // failure has to be asked for here before a site is made.
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1")}, [] {
            OpenGenba.StartDate = ChartRecordingView::Day0;
            AddGauges();
        });
        ASSERT_NE(Open(), nullptr);
    }
    void TearDown() override
    {
        // SetUpView runs late in TakeTheRoad, behind asserts that can leave early, so this call
        // also comes when no view was set up.
        TearDownView();
        SheetSiteFixture::TearDown();
    }

    // An inclinometer, a two-direction pipe strain gauge and a one-direction
    // one, each of two surveys ten days apart at 1 to 5 m.
    static void AddGauges()
    {
        const int32_t b = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
        const int32_t p = KindRegistry::Find(KindDist)->New(QStringLiteral("P-1"));
        const int32_t q = KindRegistry::Find(KindDist)->New(QStringLiteral("P-2"));
        // New gives an index, negative on failure. Unchecked, a -1 cast to size_t would point far
        // past the end of the store.
        ASSERT_TRUE(b >= 0 && p >= 0 && q >= 0);
        InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(b)];
        DistModule::DistGauges[size_t(p)].GaugeLayout = 1;
        // P-2 gets the same readings as P-1, so the layout is what sets the two apart. It is there
        // to be left out: the strain diagram's dialog is expected to offer P-1 alone.
        DistModule::DistGauges[size_t(q)].GaugeLayout = 0;
        for (int k = 0; k < 2; ++k) {
            const double date = ChartRecordingView::Day0 + 10 * k;
            InclinoSurvey a;
            a.SurveyDate = date;
            InclinoModule::ResizeSurveyRows(a, 5);
            DistSurvey d;
            d.SurveyDate = date;
            DistModule::SizeSurveyRows(d, 5, false);
            for (size_t r = 0; r < 5; ++r) {
                a.Depth[r] = d.Depth[r] = double(r + 1);
                // The first survey reads 0 and 0 on the inclinometer and 100 and 100 on the strain
                // gauges, the second 2 and -4, and 120 and 110. Both directions move, and all five
                // rows are alike, so the depth chosen later does not change the readings.
                a.X0[r] = 2.0 * k;
                a.Y0[r] = -4.0 * k;
                a.X180[r] = a.Y180[r] = 0.0;
                d.XN[r] = 100.0 + 20.0 * k;
                d.YN[r] = 100.0 + 10.0 * k;
                d.XR[r] = d.YR[r] = 0.0;
            }
            inclino.Surveys.push_back(a);
            for (const int32_t g : {p, q})
                DistModule::DistGauges[size_t(g)].Surveys.push_back(d);
        }
        // The count is kept beside the vector and has to be set by hand to the two surveys pushed
        // above.
        inclino.SurveyCount = 2;
        inclino.Loaded = true;
        for (const int32_t g : {p, q}) {
            DistModule::DistGauges[size_t(g)].SurveyCount = 2;
            DistModule::DistGauges[size_t(g)].Loaded = true;
        }
    }

    // A survey TypedDay on whose readings 0 are `reading` and readings 180 are 0.
    template <class Form>
    static QWidget* TypeNewSurvey(int16_t kind, const QString& gauge, const QString& reading)
    {
        auto* entry = OpenEntryWindow<Form>(kind, gauge);
        if (!entry)
            return nullptr;
        PickDateThrough(*entry, "ComAdd", ChartRecordingView::Day0 + TypedDay);
        // Typed keys need an active window, so the entry window is activated and the activation
        // processed before the first cell is typed.
        QApplication::setActiveWindow(entry->window());
        QApplication::processEvents();
        // Columns 2 and 4 take the reading, columns 3 and 5 the zero, and column 1 is passed over.
        // The five rows match the five depths of the earlier surveys.
        for (int row = 1; row <= 5; ++row)
            for (int column = 2; column <= 5; ++column)
                GridTyping::TypeEnter(entry->Grid(), row, column, column % 2 == 0 ? reading : QStringLiteral("0"));
        return entry;
    }

    void TakeTheRoad(const Road& road)
    {
        // The survey is typed and its window closed before the new sheet is begun, because the
        // period is expected to take it in: surveys on days 0, 10 and 20 give an end on day 20.
        QWidget* entry = road.typeSurvey();
        ASSERT_NE(entry, nullptr);
        Press(*entry, QStringLiteral("ComClose"));
        Settle();

        // Filled inside the dialog's handler and compared after all dialogs have closed. If the
        // dialog never came up, both stay empty and the comparisons fail.
        QString opened;
        QStringList offered;
        NewGraph([&](TempWizardForm& settings) {
            // The handlers are nested in the order the dialogs come up: CommandItemAdd brings the
            // row dialog, whose Command4 brings the diagram's own. Each is set before its press,
            // since a modal dialog holds the press until it is closed.
            OnNextModal<TempItemForm>([&](TempItemForm& row) {
                ChooseEntry(Child<QComboBox>(row, QStringLiteral("Combo1")), DrawDefine::FigTypeToListIndex(road.type));
                OnNextModal<PolarSettingsForm>([&](PolarSettingsForm& dialog) {
                    opened = dialog.windowTitle();
                    auto* boreholes = Child<QComboBox>(dialog, QStringLiteral("Combo1"));
                    for (int i = 0; i < boreholes->count(); ++i)
                        offered << boreholes->itemText(i);
                    ChooseEntry(boreholes, boreholes->findText(road.gauge));
                    auto* depths = Child<QComboBox>(dialog, QStringLiteral("Combo4"));
                    // findText matches the whole text, so the depth has to be written as the list
                    // shows it, with two decimals; 2 or 2.0 would not be found.
                    ChooseEntry(depths, depths->findText(QStringLiteral("2.00")));
                    // The picture has to be taken before OK closes the dialog.
                    SaveShot(dialog, QStringLiteral("DirectionDiagramRoad%1").arg(road.type));
                    Press(dialog, QStringLiteral("OKButton"));
                });
                Press(row, QStringLiteral("Command4"));
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemAdd"));
            Press(settings, QStringLiteral("Command3"));
        });
        EXPECT_EQ(opened, road.caption) << "詳細設定... opens the diagram's own dialog";
        // The whole list is compared, not just searched, so a gauge of the other kind or the
        // one-direction P-2 among the entries fails the test.
        EXPECT_EQ(offered, road.type == CFigCircleA::TypeCode ? QStringList{QStringLiteral("B-1")}
                                                              : QStringList{QStringLiteral("P-1")});
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

        CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->LstFigure.count(), 1);
        auto* diagram = dynamic_cast<CDirectionDiagram*>(sheet->LstFigure.Item(1));
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(diagram->FigType(), road.type);
        EXPECT_EQ(diagram->fileName, road.gauge);
        // No title is typed on this road; it follows from the chosen gauge. With the depth it is
        // drawn in full width, B-1 at 2.0 as Ｂ－１（２ｍ）.
        EXPECT_EQ(diagram->KoName, road.gauge);
        EXPECT_EQ(diagram->DrawDepth, 2.0);
        EXPECT_EQ(diagram->DateStart, ChartRecordingView::Day0);
        EXPECT_EQ(diagram->DateEnd, ChartRecordingView::Day0 + TypedDay) << "up to the survey just typed";
        EXPECT_GT(diagram->DataMax, 0.0) << "the scale proposed from the readings";

        const QString drawn = DrawnTexts(*sheet);
        for (const char* text : {road.title, road.label})
            EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text << "\n" << drawn.toStdString();
        // A screen pass draws and records the track of the period.
        SetUpView();
        UseDrawingCache = true;
        // A copy is moved and drawn, so the sheet's own figure keeps its place.
        const std::unique_ptr<CFigure> copy = diagram->Copy();
        auto* shown = static_cast<CPolarFigure*>(copy.get());
        shown->SetLeft(0.0);
        shown->SetBottom(-200.0);
        shown->Draw(view, graph, 1.0);
        ASSERT_TRUE(shown->DrawCache().IsCache());
        int segments = 0;
        // Counts entries, not lines: a line takes two entries of this command, so a track of two
        // lines would count 4. The check below asks no more than that a track is there.
        for (const auto& e : shown->DrawCache().Entries())
            segments += e.cmd == 9;
        EXPECT_GT(segments, 0);
    }
};

// The typed 20 stands well apart from the earlier readings of 0, 2 and -4, so the third survey is
// a point of its own on the track.
TEST_F(DirectionDiagramSettingsRoadTest, TheInclinometerDiagramIsSetUpInItsDialogAndDrawn)
{
    TakeTheRoad({CFigCircleA::TypeCode, QStringLiteral("孔内傾斜計(変動方向図)の詳細設定"), QStringLiteral("B-1"),
                 [] { return TypeNewSurvey<InclinoForm>(KindInclino, QStringLiteral("B-1"), QStringLiteral("20")); },
                 "Ｂ－１（２ｍ）", "孔内傾斜計深度別変動方向図"});
}

// The typed 300 lies far from the earlier 100 to 120. The title and the label differ from the
// inclinometer's, so a diagram of the wrong kind would not pass.
TEST_F(DirectionDiagramSettingsRoadTest, ThePipeStrainDiagramIsSetUpInItsDialogAndDrawn)
{
    TakeTheRoad({CFigCircleB::TypeCode, QStringLiteral("パイプ式歪計(歪方向図)の詳細設定"), QStringLiteral("P-1"),
                 [] { return TypeNewSurvey<DistForm>(KindDist, QStringLiteral("P-1"), QStringLiteral("300")); },
                 "Ｐ－１（２ｍ）", "パイプ式歪計深度別歪方向図"});
}

} // namespace
