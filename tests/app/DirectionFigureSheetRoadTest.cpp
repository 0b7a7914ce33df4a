// The direction figures through the composed program: a saved sheet holding
// the tiltmeter, GPS and clinopole figures opens from its leaf in the main
// window as it was saved and draws their paths, and the figure-row dialog
// offers the three without a partner, telling that their settings dialogs
// are not there yet.

#include "ChartRecordingView.h"
#include "GridTyping.h"
#include "SheetBytes.h"
#include "SheetSiteFixture.h"

#include "document/polar/PolarSettingsForm.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/DrawDefine.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/charts/CFigClinoPoleB.h"
#include "instruments/timeseries/charts/CFigGpsB.h"
#include "instruments/timeseries/charts/CFigTiltB.h"
#include "instruments/timeseries/entry/TiltForm.h"

#include <QComboBox>

namespace {

class DirectionFigureSheetRoadTest : public SheetSiteFixture, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets({QStringLiteral("方向図")}, [](CDrawInfo& sheet) {
            OpenGenba.StartDate = ChartRecordingView::Day0;
            AddInstruments();
            sheet.GraphInfo().DateStart = ChartRecordingView::Day0;
            sheet.GraphInfo().DateEnd = ChartRecordingView::Day0 + 60.0;
            const double from = ChartRecordingView::Day0;
            const double to = ChartRecordingView::Day0 + 3.0;
            auto tilt = std::make_unique<CFigTiltB>();
            tilt->fileName = QStringLiteral("T-1");
            tilt->KoName = QStringLiteral("地盤傾斜計T-1");
            auto gps = std::make_unique<CFigGpsB>();
            gps->fileName = QStringLiteral("G-1");
            gps->gpsPlane = 2;
            auto clino = std::make_unique<CFigClinoPoleB>();
            clino->fileName = QStringLiteral("C-1");
            clino->ListDateStandard.Add(ChartRecordingView::Day0 + 1.0);
            for (CPolarFigure* f : std::initializer_list<CPolarFigure*>{tilt.get(), gps.get(), clino.get()}) {
                f->DateStart = from;
                f->DateEnd = to;
                f->DataMax = 10.0;
                f->MePitch = 2.0;
                f->LMark = 1;
                f->SetHeight(100.0);
            }
            sheet.LstFigure.Add(std::move(tilt));
            sheet.LstFigure.Add(std::move(gps));
            sheet.LstFigure.Add(std::move(clino));
            sheet.LstFigure.SetGraphWidth(sheet.GraphInfo().WidthTotal());
            sheet.LstFigure.SetGraphsHeight();
        });
        ASSERT_NE(Open(), nullptr);
    }
    void TearDown() override
    {
        TearDownView();
        SheetSiteFixture::TearDown();
    }

    // A tiltmeter, a GPS point and a clinopole read daily for four days.
    static void AddInstruments()
    {
        const int32_t t = KindRegistry::Find(KindTilt)->New(QStringLiteral("T-1"));
        const int32_t g = KindRegistry::Find(KindGps)->New(QStringLiteral("G-1"));
        const int32_t c = KindRegistry::Find(KindClinoPole)->New(QStringLiteral("C-1"));
        ASSERT_TRUE(t >= 0 && g >= 0 && c >= 0);
        TiltGaugeRecord& tilt = TiltGauges[size_t(t)];
        GpsGaugeRecord& gps = GpsGauges[size_t(g)];
        ClinoPoleGaugeRecord& clino = ClinoPoleModule::Gauges()[size_t(c)];
        tilt.Header.ValueMode = 1;
        tilt.Coef = gps.Coef = 1.0;
        TiltModule::ResizeTiltPoints(tilt, 4);
        GpsModule::ResizeGpsPoints(gps, 4);
        ClinoPoleModule::ResizeClinoPolePoints(clino, 4);
        for (size_t k = 0; k < 4; ++k) {
            const double date = ChartRecordingView::Day0 + double(k);
            tilt.Points[k] = {date, 2.0 * double(k), double(k), {}};
            gps.Points[k] = {date, 0.5 * double(k), 0.2 * double(k), 0.1 * double(k), {}};
            clino.Points[k].date = date;
            clino.Points[k].X = 1.5 * double(k);
            clino.Points[k].Y = -0.5 * double(k);
        }
        tilt.LoadedFlg = gps.LoadedFlg = clino.Loaded = true;
    }
};

TEST_F(DirectionFigureSheetRoadTest, ASavedSheetWithTheThreeFiguresOpensDrawsAndSavesAsItWas)
{
    DoubleClick(SheetLeaf(QStringLiteral("方向図")));
    Settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("方向図"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->PaperView(), nullptr) << "the sheet's window is open";
    ASSERT_EQ(sheet->LstFigure.count(), 3);
    auto* tilt = dynamic_cast<CFigTiltB*>(sheet->LstFigure.Item(1));
    auto* gps = dynamic_cast<CFigGpsB*>(sheet->LstFigure.Item(2));
    auto* clino = dynamic_cast<CFigClinoPoleB*>(sheet->LstFigure.Item(3));
    ASSERT_TRUE(tilt && gps && clino);
    EXPECT_EQ(tilt->KoName, QStringLiteral("地盤傾斜計T-1"));
    EXPECT_EQ(gps->gpsPlane, 2);
    ASSERT_EQ(clino->ListDateStandard.count(), 1);

    // Each draws its path, with the name and the unit in the frame.
    int strokes = 0;
    const QString drawn = DrawnTexts(*sheet, &strokes);
    EXPECT_TRUE(drawn.contains(QStringLiteral("地盤傾斜計Ｔ－１"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("（秒）"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("（ｍ）"))) << drawn.toStdString();
    const QByteArray saved = SheetBytes(*sheet);
    SetUpView();
    UseDrawingCache = true;
    for (CPolarFigure* shown : std::initializer_list<CPolarFigure*>{tilt, gps, clino}) {
        // A copy on the recording view, so that the sheet keeps its boxes.
        const std::unique_ptr<CFigure> copy = shown->Copy();
        auto* f = static_cast<CPolarFigure*>(copy.get());
        f->SetLeft(0.0);
        f->SetBottom(-100.0);
        f->Draw(view, graph, 1.0);
        ASSERT_TRUE(f->DrawCache().IsCache()) << f->FigType();
        int segments = 0;
        for (const auto& e : f->DrawCache().Entries())
            segments += e.cmd == 9;
        EXPECT_EQ(segments, 6) << "three segments of the path of figure type " << f->FigType();
    }

    double start = 0.0;
    double end = 0.0;
    clino->GetDataTerm(start, end);
    EXPECT_EQ(start, ChartRecordingView::Day0);
    EXPECT_EQ(end, ChartRecordingView::Day0 + 3.0);

    // Saved again and opened again, byte for byte the same.
    ASSERT_TRUE(Frame().SaveGenba());
    Open();
    DoubleClick(SheetLeaf(QStringLiteral("方向図")));
    Settle();
    CDrawInfo* reopened = Sheet(QStringLiteral("方向図"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(SheetBytes(*reopened), saved);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(DirectionFigureSheetRoadTest, TheRowDialogOffersTheThreeFiguresWithoutAPartner)
{
    struct Row {
        int16_t type;
        const char* kind;
    };
    const Row rows[] = {
        {CFigTiltB::TypeCode, "地盤傾斜計(傾斜方向図)"},
        {CFigGpsB::TypeCode, "ＧＰＳ(変動方向図)"},
        {CFigClinoPoleB::TypeCode, "クリノポール(傾斜方向図)"},
    };
    QStringList told;
    QStringList captions;
    NewGraph([&](TempWizardForm& settings) {
        for (const Row& r : rows) {
            OnNextModal<TempItemForm>([&](TempItemForm& row) {
                auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
                const int entry = DrawDefine::FigTypeToListIndex(r.type);
                EXPECT_EQ(kinds->itemText(entry), QString::fromUtf8(r.kind));
                ChooseEntry(kinds, entry);
                EXPECT_EQ(kinds->currentIndex(), entry) << "the kind is taken, not refused";
                auto* partners = Child<QComboBox>(row, QStringLiteral("Combo2"));
                EXPECT_LE(partners->count(), 1) << r.kind;
                OnNextModal<PolarSettingsForm>([&](PolarSettingsForm& dialog) {
                    captions << dialog.windowTitle();
                    auto* instruments = Child<QComboBox>(dialog, QStringLiteral("Combo1"));
                    const int tiltEntry = instruments->findText(QStringLiteral("T-1"));
                    if (r.type == CFigTiltB::TypeCode && tiltEntry >= 0) {
                        ChooseEntry(instruments, tiltEntry);
                        Press(dialog, QStringLiteral("OKButton"));
                    } else {
                        Press(dialog, QStringLiteral("CANCELButton"));
                    }
                });
                Press(row, QStringLiteral("Command4"));
                QApplication::setActiveWindow(&row);
                told += messages;
                messages.clear();
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemAdd"));
        }
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_EQ(captions, (QStringList{QStringLiteral("地盤傾斜計(傾斜方向図)の詳細設定"),
                                     QStringLiteral("ＧＰＳ(変動方向図)の詳細設定"),
                                     QStringLiteral("クリノポール(傾斜方向図)の詳細設定")}));
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    ASSERT_EQ(ProgramSheets::Current().count(), 2);
    CDrawInfo* sheet = ProgramSheets::Current().Item(2);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const CFigure* figure = sheet->LstFigure.Item(i + 1);
        EXPECT_EQ(figure->FigType(), rows[i].type);
        EXPECT_EQ(figure->FigShare(), nullptr);
    }

    // The tiltmeter the dialog chose is drawn: its path through the four readings.
    auto* tilt = dynamic_cast<CFigTiltB*>(sheet->LstFigure.Item(1));
    ASSERT_NE(tilt, nullptr);
    EXPECT_EQ(tilt->fileName, QStringLiteral("T-1"));
    SetUpView();
    UseDrawingCache = true;
    tilt->Draw(view, graph, 1.0);
    ASSERT_TRUE(tilt->DrawCache().IsCache());
    int lines = 0;
    for (const auto& e : tilt->DrawCache().Entries())
        lines += e.cmd == 9;
    EXPECT_EQ(lines / 2, 3);
}

TEST_F(DirectionFigureSheetRoadTest, AReadingTypedInTheTiltmeterWindowDrawsThePathAfresh)
{
    DoubleClick(SheetLeaf(QStringLiteral("方向図")));
    Settle();
    CDrawInfo* sheet = Sheet(QStringLiteral("方向図"));
    ASSERT_NE(sheet, nullptr);
    auto* tilt = dynamic_cast<CFigTiltB*>(sheet->LstFigure.Item(1));
    ASSERT_NE(tilt, nullptr);
    tilt->IsFigureDateLatest = true;

    // On a screen view the figure keeps its recording between passes.
    SetUpView();
    UseDrawingCache = true;
    tilt->SetLeft(0.0);
    tilt->SetBottom(-100.0);
    tilt->Draw(view, graph, 1.0);
    ASSERT_TRUE(tilt->DrawCache().IsCache());
    const auto segments = [&] {
        int n = 0;
        for (const auto& e : tilt->DrawCache().Entries())
            n += e.cmd == 9;
        return n / 2;
    };
    EXPECT_EQ(segments(), 3);

    auto* form = OpenEntryWindow<TiltForm>(KindTilt, QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());
    QApplication::processEvents();
    GridTyping::TypeEnter(form->Grid(), 5, 1, QStringLiteral("2024"));
    GridTyping::TypeEnter(form->Grid(), 5, 2, QStringLiteral("4"));
    GridTyping::TypeEnter(form->Grid(), 5, 3, QStringLiteral("5"));
    GridTyping::TypeEnter(form->Grid(), 5, 6, QStringLiteral("9"));
    GridTyping::TypeEnter(form->Grid(), 5, 7, QStringLiteral("1"));
    Press(*form, QStringLiteral("ComClose"));
    Settle();
    const TiltGaugeRecord& record = TiltGauges[size_t(TiltModule::FindTiltGauge(QStringLiteral("T-1"), true))];
    ASSERT_EQ(record.PointCount, 5);

    surface.Clear();
    tilt->Draw(view, graph, 1.0);
    EXPECT_EQ(segments(), 4) << "the next pass draws the new reading, not the kept recording";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
