// The variation-by-depth charts through the composed program: a saved sheet
// holding the inclinometer, pipe strain and multi-layer charts beside the
// inclinometer's displacement figure opens from its leaf in the main window
// as it was saved, and the figure-row dialog offers the three charts with
// their partners, each opening its own settings dialog.

#include "ChartSheetRoadFixture.h"
#include "DatePicking.h"
#include "GridTyping.h"
#include "SheetBytes.h"

#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/DrawDefine.h"
#include "files/KindRegistry.h"
#include "instruments/depthcharts/AccStraCtlForm.h"
#include "instruments/depthcharts/DepthChartCtlForm.h"
#include "instruments/depthcharts/CFigDstAcc.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <QComboBox>

namespace {

// Checks the three variation-by-depth charts on sheets that are saved, reopened, drawn and edited.
// SetUp stores a sheet of four figures over three gauges, which AddGauges fills with matching
// dates and depths. The tests open that sheet from its tree leaf and address the figures by
// position, so the order in which SetUp adds them matters. One test leaves the saved sheet closed
// and builds a second one through the dialogs instead. The last one types a survey into the shared
// gauge record and expects a chart with a kept recording to draw again.
class DepthChartSheetRoadTest : public ChartSheetRoadFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        OpenSiteWithSheets({QStringLiteral("深度別")}, AddGauges, [](CDrawInfo& sheet) {
            auto inclino = std::make_unique<CFigIncacc>();
            inclino->fileName = QStringLiteral("B-1");
            inclino->DateStd = ChartRecordingView::Day0;
            // The list is replaced by an empty one before Day0 is added, so the chart is saved
            // with exactly one reference date whatever a new figure starts with.
            inclino->CLSRefDateList = ColDate();
            inclino->CLSRefDateList.Add(ChartRecordingView::Day0);
            // Depths 1 and 3 are what the profile test expects to find in the sheet's depth list
            // and, as １ｍ and ３ｍ, in the drawn texts.
            inclino->SetDepth(0, 1.0);
            inclino->SetDepth(1, 3.0);
            inclino->DrawStyle = 1;
            auto partner = std::make_unique<CFigStraAcc>();
            partner->fileName = QStringLiteral("S-1");
            // The partner is moved into the chart, which owns it from here on. Its gauge name has
            // to be set before this line, because the local pointer is empty afterwards.
            inclino->SetFigShare(std::move(partner));
            sheet.LstFigure.Add(std::move(inclino));
            // The profile reads the same gauge, B-1, as the first chart. It stands second on the
            // sheet and is the figure that marks the first chart's depths.
            auto profile = std::make_unique<CFigInclino>();
            profile->fileName = QStringLiteral("B-1");
            sheet.LstFigure.Add(std::move(profile));
            auto strain = std::make_unique<CFigDstAcc>();
            strain->fileName = QStringLiteral("P-1");
            strain->DrawHistGram = 1;
            strain->AccumFromBottom = true;
            sheet.LstFigure.Add(std::move(strain));
            auto layers = std::make_unique<CFigStraAcc>();
            layers->fileName = QStringLiteral("S-1");
            // Depth 2 differs from the first chart's 1 and 3, so a ２ｍ among the drawn texts can be
            // traced to this chart's legend.
            layers->SetDepth(0, 2.0);
            sheet.LstFigure.Add(std::move(layers));
        });
    }

    // An inclinometer, a pipe strain gauge and a multi-layer gauge of five
    // rows each, surveyed every ten days.
    static void AddGauges()
    {
        // New gives back the index of the created record, or a negative number if there is none.
        // The three indexes are checked together before they are used on the record vectors.
        const int32_t b = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
        const int32_t p = KindRegistry::Find(KindDist)->New(QStringLiteral("P-1"));
        const int32_t s = KindRegistry::Find(KindStratum)->New(QStringLiteral("S-1"));
        ASSERT_TRUE(b >= 0 && p >= 0 && s >= 0);
        InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(b)];
        DistGaugeRecord& dist = DistModule::DistGauges[size_t(p)];
        dist.GaugeLayout = 1;
        StratumGaugeRecord& layers = StratumModule::StratumRecords[size_t(s)];
        // Four surveys fall on Day0, Day0 + 10, + 20 and + 30. The last of these is the end of the
        // data term that the first test expects.
        for (int k = 0; k < 4; ++k) {
            const double date = ChartRecordingView::Day0 + 10 * k;
            InclinoSurvey a;
            a.SurveyDate = date;
            InclinoModule::ResizeSurveyRows(a, 5);
            DistSurvey d;
            d.SurveyDate = date;
            DistModule::SizeSurveyRows(d, 5, false);
            StratumSurvey m;
            m.SurveyDate = date;
            StratumModule::ResizeSurveyRows(m, 5);
            for (size_t r = 0; r < 5; ++r) {
                // The three gauges get the same depths, 1 to 5, so one depth setting means the
                // same row in each chart.
                a.Depth[r] = d.Depth[r] = m.Depth[r] = double(r + 1);
                // The tilt grows with the survey and shrinks with depth. Survey k = 3 holds 15,
                // 12, 9, 6, 3, and survey k = 0 is all zeros.
                a.X0[r] = a.Y0[r] = k * (5.0 - double(r));
                a.X180[r] = a.Y180[r] = 0.0;
                // The strain grows with both survey and row: k = 2 and r = 3 give 100 + 60 = 160.
                // The top row stays at 100 in all four surveys.
                d.XN[r] = d.YN[r] = 100.0 + 10.0 * k * double(r);
                d.XR[r] = d.YR[r] = 0.0;
                // The layer value is the same in all five rows and rises by 0.5 from one survey to
                // the next: 0, 0.5, 1, 1.5.
                m.Value[r] = 0.5 * k;
            }
            inclino.Surveys.push_back(a);
            dist.Surveys.push_back(d);
            layers.Surveys.push_back(m);
        }
        // The counts stand apart from the vectors and have to equal the four surveys pushed into
        // each of them.
        inclino.SurveyCount = dist.SurveyCount = layers.SurveyCount = 4;
        inclino.Loaded = dist.Loaded = layers.Loaded = true;
    }
};

// Compares the reopened figures with the values SetUp gave them, figure by figure, then saves the
// opened sheet again. Reading the fields one at a time shows which setting was lost, which a
// comparison of bytes alone would not.
TEST_F(DepthChartSheetRoadTest, ASavedSheetWithTheThreeChartsOpensAsItWasSaved)
{
    DoubleClick(SheetLeaf(QStringLiteral("深度別")));
    Settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("深度別"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->PaperView(), nullptr) << "the sheet's window is open";
    // Four, not five: the partner S-1 hangs on the first chart and is reached through FigShare,
    // not through the sheet's list.
    ASSERT_EQ(sheet->LstFigure.count(), 4);

    const auto* inclino = dynamic_cast<const CFigIncacc*>(sheet->LstFigure.Item(1));
    ASSERT_NE(inclino, nullptr);
    EXPECT_EQ(inclino->fileName, QStringLiteral("B-1"));
    EXPECT_EQ(inclino->Depth(1), 3.0);
    EXPECT_EQ(inclino->DrawStyle, 1);
    EXPECT_EQ(inclino->DateStd, ChartRecordingView::Day0);
    const auto* partner = dynamic_cast<const CFigStraAcc*>(inclino->FigShare());
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->fileName, QStringLiteral("S-1"));
    // The first chart's partner and the fourth figure have the same type and gauge. What sets the
    // partner apart is that it is marked as shared.
    EXPECT_TRUE(partner->IsShared());
    EXPECT_EQ(sheet->LstFigure.Item(2)->FigType(), CFigInclino::TypeCode);
    const auto* strain = dynamic_cast<const CFigDstAcc*>(sheet->LstFigure.Item(3));
    ASSERT_NE(strain, nullptr);
    EXPECT_EQ(strain->DrawHistGram, 1);
    EXPECT_TRUE(strain->AccumFromBottom);
    const auto* layers = dynamic_cast<const CFigStraAcc*>(sheet->LstFigure.Item(4));
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->Depth(0), 2.0);

    // The sheet widens its period over the charts' gauges.
    double start = 0.0;
    double end = 0.0;
    inclino->GetDataTerm(start, end);
    EXPECT_EQ(start, ChartRecordingView::Day0);
    EXPECT_EQ(end, ChartRecordingView::Day0 + 30.0);

    // Saved again and opened again, byte for byte the same.
    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("深度別"), saved, true);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// Builds one sheet with three rows, and in each row picks a chart kind and a partner and opens the
// settings dialog. The partners form a ring (inclinometer to pipe strain, pipe strain to
// multi-layer, multi-layer to inclinometer), so each chart is tried once as the main figure and
// once as the partner.
TEST_F(DepthChartSheetRoadTest, TheRowDialogOffersTheThreeChartsWithTheirPartners)
{
    // The kind is both the text expected in the dialog's list and the front part of the settings
    // dialog's title. It is stored as UTF-8 bytes and is turned into a QString where it is
    // compared.
    struct Row {
        int16_t type;
        const char* kind;
        int16_t partner;
    };
    const Row rows[] = {
        {CFigIncacc::TypeCode, "孔内傾斜計(深度別変動図)", CFigDstAcc::TypeCode},
        {CFigDstAcc::TypeCode, "パイプ式歪計(深度別歪量図)", CFigStraAcc::TypeCode},
        {CFigStraAcc::TypeCode, "多層移動量計(深度別変動図)", CFigIncacc::TypeCode},
    };
    QStringList told;
    QStringList opened;
    NewGraph([&](TempWizardForm& settings) {
        for (const Row& r : rows) {
            // The handler refers to the loop's row r. That works because the press at the end of
            // the same pass opens the dialog and returns after it has closed.
            OnNextModal<TempItemForm>([&](TempItemForm& row) {
                auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
                // The position in the list is worked out from the type code. The text at that
                // position is compared first, so a shifted list shows up as a wrong name and not
                // as a wrong figure later.
                const int entry = DrawDefine::FigTypeToListIndex(r.type);
                EXPECT_EQ(kinds->itemText(entry), QString::fromUtf8(r.kind));
                ChooseEntry(kinds, entry);
                EXPECT_EQ(kinds->currentIndex(), entry) << "the kind is taken, not refused";
                ChooseEntry(Child<QComboBox>(row, QStringLiteral("Combo2")), TempItemForm::FigShareComboIdx(r.partner));
                // The multi-layer chart is awaited under its own form type, the other two under
                // DepthChartCtlForm. The handler has to be queued before Command4 is pressed.
                if (r.type == CFigStraAcc::TypeCode) {
                    OnNextModal<AccStraCtlForm>([&](AccStraCtlForm& own) {
                        opened += own.windowTitle();
                        // Cancelling drops the settings dialog alone. The row itself is still
                        // accepted with Command1, which is why the sheet ends up with three
                        // figures.
                        Press(own, QStringLiteral("CANCELButton"));
                    });
                } else {
                    OnNextModal<DepthChartCtlForm>([&](DepthChartCtlForm& chart) {
                        opened += chart.windowTitle();
                        Press(chart, QStringLiteral("CANCELButton"));
                    });
                }
                Press(row, QStringLiteral("Command4"));
                // Messages shown up to this point are moved to a separate list for each row. Those
                // that come after Command1 are gathered by the next row or by the final check of
                // messages, so none is lost.
                told += messages;
                messages.clear();
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemAdd"));
        }
        Press(settings, QStringLiteral("Command3"));
    });
    // The size is asserted first because the loop below indexes the titles 0 to 2.
    ASSERT_EQ(opened.size(), 3) << opened.join(u'|').toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(opened[i], QString::fromUtf8(rows[i].kind) + QStringLiteral("の詳細設定"));
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // The new sheet stands after the saved one.
    ASSERT_EQ(ProgramSheets::Current().count(), 2);
    CDrawInfo* sheet = ProgramSheets::Current().Item(2);
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->Caption, QStringLiteral("深度別"));
    ASSERT_EQ(sheet->LstFigure.count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].kind);
        // The sheet's list counts from 1 and the rows array from 0, hence i + 1.
        const CFigure* chart = sheet->LstFigure.Item(i + 1);
        EXPECT_EQ(chart->FigType(), rows[i].type);
        ASSERT_NE(chart->FigShare(), nullptr);
        EXPECT_EQ(chart->FigShare()->FigType(), rows[i].partner);
        EXPECT_TRUE(chart->FigShare()->IsShared());
    }
}

// Draws the sheet twice with a changed depth in between. The first chart hands its depths to the
// profile through the sheet's shared graph information, so the test checks both that list and the
// texts that come out of the drawing.
TEST_F(DepthChartSheetRoadTest, TheProfileBesideTheChartMarksTheChartsDepthsAndFollowsTheirChange)
{
    DoubleClick(SheetLeaf(QStringLiteral("深度別")));
    Settle();
    CDrawInfo* sheet = Sheet(QStringLiteral("深度別"));
    ASSERT_NE(sheet, nullptr);
    auto* inclino = dynamic_cast<CFigIncacc*>(sheet->LstFigure.Item(1));
    ASSERT_NE(inclino, nullptr);

    // The profile draws a mark with its depth for each of the chart's depths,
    // and the chart names the same depths in its legend.
    const CGraphInfo& received = sheet->GraphInfo();
    QString drawn = DrawnTexts(*sheet);
    ASSERT_EQ(received.LstDepth.count(), 2);
    EXPECT_EQ(received.LstDepth.Item(1), 1.0);
    EXPECT_EQ(received.LstDepth.Item(2), 3.0);
    // Two hits for each depth: one in the chart's legend and one at the profile's mark.
    EXPECT_EQ(drawn.count(QStringLiteral("１ｍ")), 2) << drawn.toStdString();
    EXPECT_EQ(drawn.count(QStringLiteral("３ｍ")), 2) << drawn.toStdString();
    EXPECT_EQ(drawn.count(QStringLiteral("２ｍ")), 1) << "the multi-layer chart's depth is its own legend's only";

    // Slot 1 goes from 3 to 4 without reopening the sheet. The list must then hold 1 and 4, still
    // two entries, which shows that a pass replaces the earlier depths and does not add to them.
    inclino->SetDepth(1, 4.0);
    drawn = DrawnTexts(*sheet);
    ASSERT_EQ(received.LstDepth.count(), 2);
    EXPECT_EQ(received.LstDepth.Item(2), 4.0);
    EXPECT_EQ(drawn.count(QStringLiteral("１ｍ")), 2) << drawn.toStdString();
    EXPECT_EQ(drawn.count(QStringLiteral("４ｍ")), 2) << drawn.toStdString();
    EXPECT_EQ(drawn.count(QStringLiteral("３ｍ")), 0) << drawn.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// Records a chart once, changes its gauge through the entry window, and draws it again. The test
// does not drop the recording itself, so new strokes can appear only if the edit reached the
// chart.
TEST_F(DepthChartSheetRoadTest, ASurveyTypedInTheInclinometerWindowDrawsTheChartAfresh)
{
    DoubleClick(SheetLeaf(QStringLiteral("深度別")));
    Settle();
    CDrawInfo* sheet = Sheet(QStringLiteral("深度別"));
    ASSERT_NE(sheet, nullptr);
    auto* inclino = dynamic_cast<CFigIncacc*>(sheet->LstFigure.Item(1));
    ASSERT_NE(inclino, nullptr);

    // The chart on a screen view keeps its recording between passes.
    SetUpView();
    // Recording has to be switched on before the first Draw, otherwise there would be no kept
    // picture for the edit to outdate.
    UseDrawingCache = true;
    PlaceInView(*inclino);
    inclino->Draw(view, graph, 1.0);
    ASSERT_TRUE(inclino->Cache().IsCache());
    // Taken after the first pass, so a later rise comes from the edit and not from making the
    // recording.
    const int32_t counter = inclino->GetCacheNo();
    // The surveys' noons stand 38 pixels apart from 77: the new one's at 229.
    auto reachesNewSurvey = [&] {
        int n = 0;
        for (const QString& stroke : Strokes())
            n += stroke.section(u' ', 2, 2) == QStringLiteral("229") ? 1 : 0;
        return n;
    };
    // Other strokes may already touch 229, so the later check asks for more than this number and
    // not for more than zero.
    const int before = reachesNewSurvey();

    auto* form = OpenEntryWindow<InclinoForm>(KindInclino, QStringLiteral("B-1"));
    ASSERT_NE(form, nullptr);
    PickDateThrough(*form, "ComAdd", ChartRecordingView::Day0 + 40.0);
    QApplication::setActiveWindow(form->window());
    QApplication::processEvents();
    for (int row = 1; row <= 5; ++row) {
        // Rows 1 to 5 get 40, 32, 24, 16 and 8. The 40 of the first row is looked up in the stored
        // record below.
        const QString tilt = QString::number(8 * (6 - row));
        GridTyping::TypeEnter(form->Grid(), row, 2, tilt);
        GridTyping::TypeEnter(form->Grid(), row, 3, QStringLiteral("0"));
        GridTyping::TypeEnter(form->Grid(), row, 4, tilt);
        GridTyping::TypeEnter(form->Grid(), row, 5, QStringLiteral("0"));
    }
    Press(*form, QStringLiteral("ComClose"));
    Settle();
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(InclinoModule::FindInclinoGauge(QStringLiteral("B-1"), true))];
    // Four surveys from SetUp and the typed one make five. The count is asserted before the fifth
    // survey is read at index 4.
    ASSERT_EQ(record.SurveyCount, 5);
    EXPECT_EQ(record.Surveys[4].X0[0], 40.0);

    EXPECT_GT(inclino->GetCacheNo(), counter) << "the edit counter is raised";
    // The surface gathers strokes over passes. Without clearing it, the strokes of the first pass
    // would be counted again and the comparison with the earlier number would prove nothing.
    surface.Clear();
    inclino->Draw(view, graph, 1.0);
    EXPECT_GT(reachesNewSurvey(), before) << "the next pass draws the new survey, not the kept recording\n"
                                          << Strokes().join(u'\n').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
