// The direction figures through the composed program: a saved sheet holding
// the tiltmeter, GPS and clinopole figures opens from its leaf in the main
// window as it was saved and draws their paths; the figure-row dialog offers
// the three without a partner; and for each kind the user's whole road:
// readings typed in the instrument's window, the figure placed in the sheet
// settings and its instrument chosen in 詳細設定..., the path drawn in the
// sheet's window (DirectionRoad-<type>.png in the build folder) and drawn
// afresh after another reading.

#include "ChartSheetRoadFixture.h"
#include "GridTyping.h"
#include "SheetBytes.h"

#include "common/forms/DocumentHost.h"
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
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include <algorithm>
#include <vector>

namespace {

// A direction figure's kind on the user's road: its instrument, which the
// site holds without readings, the columns of its entry window that take a
// reading's values, and the values of the k-th daily reading from 1 April,
// first + k x step, typed with the window's decimals.
struct DirectionRoad {
    int16_t instrumentKind;
    int16_t figType;
    const char* instrument;
    std::vector<int32_t> valueCols;
    std::vector<double> first;
    std::vector<double> step;
    int decimals;
    const char* closeButton; // of the entry window
    int32_t (*readings)(const QString& name); // the readings the instrument holds
};

const DirectionRoad DirectionRoads[] = {
    {KindTilt, CFigTiltB::TypeCode, "T-2", {6, 7}, {0.0, 0.0}, {3.0, -2.0}, 1, "ComClose",
     [](const QString& name) { return TiltGauges[size_t(TiltModule::FindTiltGauge(name, true))].PointCount; }},
    {KindGps, CFigGpsB::TypeCode, "G-2", {7, 8, 9}, {-1200.5, 3500.25, 84.0}, {0.012, 0.008, -0.003}, 3, "ComClose",
     [](const QString& name) { return GpsGauges[size_t(GpsModule::FindGpsGauge(name, true))].PointCount; }},
    {KindClinoPole, CFigClinoPoleB::TypeCode, "C-2", {6, 7}, {0.25, -0.5}, {0.125, 0.05}, 3, "cmdFormClose",
     [](const QString& name) {
         return ClinoPoleModule::Gauges()[size_t(ClinoPoleModule::FindClinoPoleGauge(name, true))].Count;
     }},
};

// The segments of the path in the figure's recording: a line takes two entries.
int PathSegments(const CPolarFigure& figure)
{
    int entries = 0;
    for (const auto& e : figure.DrawCache().Entries())
        entries += e.cmd == 9;
    return entries / 2;
}

class DirectionFigureSheetRoadTest : public ChartSheetRoadFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        OpenSiteWithSheets({QStringLiteral("方向図")}, AddInstruments, [](CDrawInfo& sheet) {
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
        });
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
        for (const DirectionRoad& road : DirectionRoads)
            ASSERT_GE(KindRegistry::Find(road.instrumentKind)->New(QString::fromUtf8(road.instrument)), 0);
    }

    // Opens the instrument's window by a double-click on its leaf, types the
    // readings from..to - 1 into their rows as a user does and closes it.
    static void EnterReadings(const DirectionRoad& road, int from, int to)
    {
        auto* form = OpenEntryWindow(road.instrumentKind, QString::fromUtf8(road.instrument));
        ASSERT_NE(form, nullptr);
        QApplication::setActiveWindow(form->window());
        QApplication::processEvents();
        for (int k = from; k < to; ++k) {
            const int32_t row = k + 1;
            GridTyping::TypeEnter(form->Grid(), row, 1, QStringLiteral("2024"));
            GridTyping::TypeEnter(form->Grid(), row, 2, QStringLiteral("4"));
            GridTyping::TypeEnter(form->Grid(), row, 3, QString::number(k + 1));
            for (size_t c = 0; c < road.valueCols.size(); ++c) {
                const double value = road.first[c] + k * road.step[c];
                GridTyping::TypeEnter(form->Grid(), row, road.valueCols[c], QString::number(value, 'f', road.decimals));
            }
        }
        Press(*form, QString::fromUtf8(road.closeButton));
        Settle();
    }

    // A new sheet through the sheet settings with one row of the kind, whose
    // 詳細設定... chooses the instrument, drawn to its latest reading; the
    // figure as the new sheet holds it.
    CPolarFigure* PlaceFigure(const DirectionRoad& road)
    {
        const int32_t sheets = ProgramSheets::Current().count();
        NewGraph([&](TempWizardForm& settings) {
            OnNextModal<TempItemForm>([&](TempItemForm& row) {
                ChooseEntry(Child<QComboBox>(row, QStringLiteral("Combo1")), DrawDefine::FigTypeToListIndex(road.figType));
                OnNextModal<PolarSettingsForm>([&](PolarSettingsForm& dialog) {
                    auto* instruments = Child<QComboBox>(dialog, QStringLiteral("Combo1"));
                    ChooseEntry(instruments, instruments->findText(QString::fromUtf8(road.instrument)));
                    QTest::mouseClick(Child<QCheckBox>(dialog, QStringLiteral("CheckFigLatest")), Qt::LeftButton);
                    Press(dialog, QStringLiteral("OKButton"));
                });
                Press(row, QStringLiteral("Command4"));
                QApplication::setActiveWindow(&row);
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemAdd"));
            Press(settings, QStringLiteral("Command3"));
        });
        EXPECT_EQ(ProgramSheets::Current().count(), sheets + 1);
        CDrawInfo* sheet = ProgramSheets::Current().Item(ProgramSheets::Current().count());
        if (sheet == nullptr || sheet->LstFigure.count() != 1)
            return nullptr;
        return dynamic_cast<CPolarFigure*>(sheet->LstFigure.Item(1));
    }

    // Brings the sheet's window to the front, as a click on it does, and
    // paints it as the screen does.
    static PaperForm* Repainted(CDrawInfo& sheet)
    {
        if (sheet.PaperView() == nullptr) {
            DoubleClick(SheetLeaf(sheet.Caption));
            Settle();
        }
        auto* window = dynamic_cast<PaperForm*>(sheet.PaperView());
        if (window == nullptr)
            return nullptr;
        for (QMdiSubWindow* sub : Documents())
            if (DocumentHost::FormOf(sub) == window)
                Frame().MdiArea().setActiveSubWindow(sub);
        Settle();
        window->Picture().repaint();
        return window;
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
        EXPECT_EQ(PathSegments(*f), 3) << "three segments of the path of figure type " << f->FigType();
    }

    double start = 0.0;
    double end = 0.0;
    clino->GetDataTerm(start, end);
    EXPECT_EQ(start, ChartRecordingView::Day0);
    EXPECT_EQ(end, ChartRecordingView::Day0 + 3.0);

    // Saved again and opened again, byte for byte the same.
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("方向図"), saved, true);
    ASSERT_NE(reopened, nullptr);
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
    EXPECT_EQ(PathSegments(*tilt), 3);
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
    EXPECT_EQ(PathSegments(*tilt), 3);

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
    EXPECT_EQ(PathSegments(*tilt), 4) << "the next pass draws the new reading, not the kept recording";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// For each kind: readings typed in the instrument's window opened from the
// site tree, the figure placed in the sheet settings and its instrument
// chosen in 詳細設定...; the sheet's window draws the path through them, and
// another reading typed and closed has the window draw it afresh.
TEST_F(DirectionFigureSheetRoadTest, ReadingsTypedInEachKindsWindowAreDrawnByTheFigureTheSheetSettingsPlace)
{
    UseDrawingCache = true; // the window's pass keeps what it drew in each figure's recording
    for (const DirectionRoad& road : DirectionRoads) {
        SCOPED_TRACE(road.instrument);
        const QString name = QString::fromUtf8(road.instrument);
        EnterReadings(road, 0, 4);
        ASSERT_EQ(road.readings(name), 4);

        CPolarFigure* figure = PlaceFigure(road);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->FigType(), road.figType);
        EXPECT_EQ(figure->fileName, name);
        EXPECT_TRUE(figure->IsFigureDateLatest);
        EXPECT_GT(figure->DataMax, 0.0) << "the scale proposed from the readings";
        CDrawInfo* sheet = ProgramSheets::Current().Item(ProgramSheets::Current().count());
        PaperForm* window = Repainted(*sheet);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(figure->DrawCache().IsCache()) << "the window's pass drew the path";
        EXPECT_EQ(PathSegments(*figure), 3);
        const auto start = std::find_if(figure->DrawCache().Entries().begin(), figure->DrawCache().Entries().end(),
                                        [](const auto& e) { return e.cmd == 9; });
        ASSERT_NE(start, figure->DrawCache().Entries().end());
        EXPECT_NEAR(start->x, figure->Geometry().cx, 1e-6) << "the path begins at the centre";
        EXPECT_NEAR(start->y, figure->Geometry().cy, 1e-6) << "the path begins at the centre";
        // Large, the paper whole (全体), for a look at the figure's texts.
        Frame().resize(1400, 1100);
        if (auto* frame = DocumentHost::FrameOf(*window))
            frame->showMaximized();
        window->ToolbarAction(QStringLiteral("GR_ZOOMZEN"))->trigger();
        Repainted(*sheet);
        window->grab().save(QDir::currentPath() + QStringLiteral("/DirectionRoad-%1.png").arg(road.figType));

        EnterReadings(road, 4, 5);
        ASSERT_EQ(road.readings(name), 5);
        Repainted(*sheet);
        EXPECT_EQ(PathSegments(*figure), 4) << "the window draws the new reading, not the kept recording";
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
