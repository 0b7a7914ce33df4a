/*
 * Composes the whole program on an empty site, then acts on one module and checks what arrives in
 * another: sheets, figures, print builders, instrument stores, entry windows and dialogs. The
 * modules meet through process-wide state, namely the open site, the current sheets, the pending
 * deletions and static hooks. The fixture therefore resets the site around each test, and a test
 * that swaps a hook puts the former or an empty one back. Handlers for modal dialogs are queued
 * before the call that opens the dialog, since that call returns only once the dialog has closed.
 */
#include "EmptySiteTest.h"
#include "FakeSheetWindow.h"
#include "RecordedMessageBoxes.h"
#include "TempSite.h"
#include "WindowDriving.h"

#include "analysis/regression/ARWcalcModuleReport.h"
#include "analysis/regression/figure/ARWCtlFormHooks.h"
#include "analysis/regression/scan/ARWScanForm.h"
#include "platform/printdoc/PrintDocument.h"
#include "analysis/scatter/CFigScatter.h"
#include "app/startup/ProgramComposition.h"
#include "common/HtmlHelpModule.h"
#include "app/startup/WeatherEntryWindows.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/OleDate.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/SheetViewEvents.h"
#include "document/elements/AddTextForm.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/CFigText.h"
#include "document/dates/DateForm.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigLine.h"
#include "document/elements/CFigTitle.h"
#include "drawing/CViewInfo.h"
#include "platform/grid/SpreadGrid.h"
#include "files/CGenbaItem.h"
#include "files/RecInfoModule.h"
#include "files/SiteLoad.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "print/PrintModule.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"
#include "site/OpenSite.h"
#include "site/SiteFormHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

class ProgramCompositionTest : public EmptySiteTest {
protected:
    // The base fixture goes first, then the composition fills the hooks and registrations, and
    // last the open site and the entry window slots are reset so that no test starts with
    // another's data.
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        GenbaModule::InitGenba();
        GenbaModule::InitEditFormSlots();
    }

    // Sites and slots live in globals that outlast the fixture object, so they are reset here too,
    // before the base takes down what it set up.
    void TearDown() override
    {
        GenbaModule::InitGenba();
        GenbaModule::InitEditFormSlots();
        EmptySiteTest::TearDown();
    }

    // The open site's collection shares ownership of the sheet; the pointer handed back is
    // borrowed and good only while the sheet stays in that collection. The caption is set after
    // the sheet has joined.
    static CDrawInfo* AddSheet(const QString& caption)
    {
        CDrawInfo* sheet = ProgramSheets::Current().Add(std::make_shared<CDrawInfo>());
        sheet->Caption = caption;
        return sheet;
    }
};

// The result of FromParts is dereferenced unchecked, so pass only days that exist in the calendar.
double Date(int year, int month, int day)
{
    return *OleDate::FromParts(year, month, day);
}

TEST_F(ProgramCompositionTest, ANewGraphFrameSpansTwelveMonthsFromTheOpenSitesStart)
{
    // A leap day is the hard case: twelve months after 29 February 2024 would be 29 February 2025,
    // which does not exist, so the end falls back to 28 February 2025. The start is set before the
    // sheet is made, as a new frame takes it from the open site.
    OpenGenba.StartDate = Date(2024, 2, 29);
    const CDrawInfo sheet;
    EXPECT_EQ(sheet.GraphInfo().DateStart, Date(2024, 2, 29));
    EXPECT_EQ(sheet.GraphInfo().DateEnd, Date(2025, 2, 28));
}

// The regression report is registered by its title and prints the open scan
// dialog's last scan; with no scan dialog open it prints nothing.
TEST_F(ProgramCompositionTest, TheRegressionReportIsRegisteredAndPrintsOnlyAnOpenScan)
{
    EXPECT_TRUE(PrintModule::HasPageBuilder(QStringLiteral("回帰解析報告書")));
    ASSERT_TRUE(bool(ARWcalcModule::ScanReportBuilder));
    ASSERT_EQ(ARWScanForm::LoadedInstance(), nullptr);
    PrintDocument document;
    PrintModule::PrintSheetByTitle(document, QStringLiteral("回帰解析報告書"), QString(), nullptr);
    // Printing must look for an open scan dialog without creating one as a side effect, so there
    // is still no instance afterwards.
    EXPECT_EQ(ARWScanForm::LoadedInstance(), nullptr);
    EXPECT_TRUE(bool(ARWCtlFormHooks::RunConditionScan));
}

TEST_F(ProgramCompositionTest, RemovingOrMovingASheetMarksTheSiteChangedAndRemovalQueuesItsFile)
{
    struct Case {
        const char* what;
        std::function<void(ColDrawInfo&)> act;
        // The file names expected in the deletion queue after the action, in order.
        QStringList pending;
    };
    // All four actions must mark the site changed, but only removal by name queues a file: taking
    // out G2 leaves G2.grf pending, while removal by position and both moves leave the queue
    // empty.
    const std::vector<Case> cases = {
        {"remove by name", [](ColDrawInfo& s) { s.RemoveFromName(QStringLiteral("G2")); }, {QStringLiteral("G2.grf")}},
        {"remove at position", [](ColDrawInfo& s) { s.Remove(1); }, {}},
        {"move up", [](ColDrawInfo& s) { s.UpItem(QStringLiteral("G2")); }, {}},
        {"move down", [](ColDrawInfo& s) { s.DownItem(QStringLiteral("G2")); }, {}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh site. Without the reset, the G2.grf queued by the first case
        // would still be pending in the second, which expects an empty queue.
        GenbaModule::InitGenba();
        for (const char* caption : {"G1", "G2", "G3"})
            AddSheet(QString::fromLatin1(caption));
        // Cleared after the three sheets are added, so that a set flag can come only from the
        // action under test.
        OpenGenba.Changed = false;
        c.act(ProgramSheets::Current());
        EXPECT_TRUE(OpenGenba.Changed) << c.what;
        EXPECT_EQ(PendingDeletions::Current().Items(), c.pending) << c.what;
    }
}

// A figure type whose drawing cache counts its clearings.
class CachedFigure : public CFigure {
public:
    // The cache clearing is registered under this number and FigType answers the same one; that
    // match is what leads from a figure to its counter.
    static constexpr int16_t Type = 0;
    int16_t FigType() const override { return Type; }
    int clears = 0;
};

TEST_F(ProgramCompositionTest, ClearingASheetsCacheReachesEveryFigureOfItsGraphsList)
{
    // The cast in the callback relies on every figure of this type number in the test being a
    // CachedFigure.
    ASSERT_TRUE(CacheModule::RegisterCacheClear(CachedFigure::Type,
                                                [](CFigure& figure) { ++static_cast<CachedFigure&>(figure).clears; }));
    // The registry outlives the test, so the entry is taken back on every way out. The guard
    // stands after the assertion and so undoes only a registration that succeeded.
    const auto unregister = qScopeGuard([] { CacheModule::UnregisterCacheClear(CachedFigure::Type); });

    CDrawInfo* first = AddSheet(QStringLiteral("G1"));
    CDrawInfo* second = AddSheet(QStringLiteral("G2"));
    // The list takes ownership of the figure and returns a pointer to it, which is kept only to
    // read the counter later.
    auto* graph1 = static_cast<CachedFigure*>(first->LstFigure.Add(std::make_unique<CachedFigure>()));
    auto* graph2 = static_cast<CachedFigure*>(first->LstFigure.Add(std::make_unique<CachedFigure>()));
    // Same type, but in the text list: its counter must stay at 0, which shows that the clearing
    // goes by list and not by type alone.
    auto* text = static_cast<CachedFigure*>(first->LstText.Add(std::make_unique<CachedFigure>()));
    auto* other = static_cast<CachedFigure*>(second->LstFigure.Add(std::make_unique<CachedFigure>()));

    // Clears one sheet only: both graphs of G1 go from 0 to 1, while the text of G1 and the figure
    // of G2 stay at 0.
    first->CacheClear();
    EXPECT_EQ(graph1->clears, 1);
    EXPECT_EQ(graph2->clears, 1);
    EXPECT_EQ(text->clears, 0);
    EXPECT_EQ(other->clears, 0);

    // Clears every sheet of the site, so G1's graph goes from 1 to 2 and G2's, untouched so far,
    // from 0 to 1.
    ProgramSheets::Current().CacheClearAll();
    EXPECT_EQ(graph1->clears, 2);
    EXPECT_EQ(other->clears, 1);
}

// A graph figure of a type that older formats cannot hold.
class NewerFigure : public CFigure {
public:
    // The height of 40 differs from the blank row's 10 on purpose: the height read back then tells
    // whether the blank wrote its own default or took over the figure's.
    explicit NewerFigure(int16_t type) : type_(type) { SetHeight(40.0); }
    int16_t FigType() const override { return type_; }

private:
    int16_t type_;
};

TEST_F(ProgramCompositionTest, AnOlderFormatGetsABlankRowForAFigureItCannotHoldAndReadsTheSheetBack)
{
    struct Case {
        int16_t type;
        const char* version;
    };
    // Each pair is a figure type and a format version that cannot hold it, so the save has to
    // replace the figure instead of throwing.
    for (const Case c : {Case{23, "3.01.000"}, Case{24, "3.99.999"}, Case{22, "1.12.000"}}) {
        CDrawInfo sheet;
        sheet.Caption = QStringLiteral("変位図");
        // A title before the doubtful figure and a line after it. If the replacement record were
        // too long or too short, the line behind it would be read from the wrong offset.
        auto* title = static_cast<CFigTitle*>(sheet.LstFigure.Add(std::make_unique<CFigTitle>()));
        title->Title = QStringLiteral("北山地区");
        sheet.LstFigure.Add(std::make_unique<NewerFigure>(c.type));
        auto* line = static_cast<CFigLine*>(sheet.LstFigure.Add(std::make_unique<CFigLine>()));
        line->StartX = 1.0;
        line->EndX = 2.0;
        BinaryWriter w;
        ASSERT_NO_THROW(sheet.FileSave(w, 0, QString::fromLatin1(c.version))) << c.type;

        // The blank row stands in the figure's place with its own default record.
        const QByteArray bytes = w.TakeData();
        const QByteArray blank = QByteArray::fromHex("1200"
                                                     "0000000000000000" "0000000000000000"
                                                     "0000000000005940" "0000000000002440"
                                                     "0000000000000000" "FFFFFFFFFFFFFFFF");
        // This only proves that the record is somewhere in the data; its position between title
        // and line is checked by the reading below.
        EXPECT_TRUE(bytes.contains(blank)) << c.type;

        CDrawInfo read;
        BinaryReader r(bytes);
        // The reader must be given the version the bytes were written for, as the layout depends
        // on it. Ending exactly at the last byte shows that no record was read too long or too
        // short.
        read.FileLoad(r, 0, QString::fromLatin1(c.version), QString());
        EXPECT_TRUE(r.AtEnd());
        // The list counts from 1: title, blank, line. Three entries mean that the figure was
        // replaced and not dropped, so the rows after it keep their places.
        ASSERT_EQ(read.LstFigure.count(), 3);
        EXPECT_EQ(read.LstFigure.Item(1)->FigType(), CFigTitle::TypeCode);
        EXPECT_EQ(static_cast<CFigTitle*>(read.LstFigure.Item(1))->Title, QStringLiteral("北山地区"));
        EXPECT_EQ(read.LstFigure.Item(2)->FigType(), CFigBlank::TypeCode);
        EXPECT_EQ(read.LstFigure.Item(2)->Height(), 10.0);
        EXPECT_EQ(read.LstFigure.Item(3)->FigType(), CFigLine::TypeCode);
        EXPECT_EQ(static_cast<CFigLine*>(read.LstFigure.Item(3))->EndX, 2.0);
    }
}

TEST_F(ProgramCompositionTest, WeatherWindowsOpenThroughTheEntryWindowPoolOnePerKindAndName)
{
    std::vector<std::tuple<int, QString, int32_t>> made;
    // A QPointer turns null when its widget is destroyed. The test uses that to see a window go,
    // and the clean-up can delete each one without freeing any twice.
    std::vector<QPointer<QWidget>> windows;
    // Stands in for the real window factory: it notes what was asked for and returns a plain
    // widget, so only the pool's handling is tested.
    WeatherModule::CreateWeatherWindowHook = [&](int kind, const QString& name, int32_t slot) {
        made.emplace_back(kind, name, slot);
        windows.emplace_back(new QWidget);
        return windows.back().data();
    };
    // The hook holds references to the two vectors above. Declared after them, the guard runs
    // before they are destroyed and leaves no hook pointing at dead locals.
    const auto cleanUp = qScopeGuard([&windows] {
        WeatherModule::CreateWeatherWindowHook = nullptr;
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    });

    // Both gauges carry the same name, so the pool can tell their windows apart only by kind.
    const int32_t rain = WeatherModule::NewRainGauge(QStringLiteral("観測所"));
    const int32_t snow = WeatherModule::NewSnowGauge(QStringLiteral("観測所"));
    WeatherModule::OpenWeatherWindow(rain);
    // Opening the rain gauge again must find its existing window: three calls make two windows, in
    // slots 1 and 2.
    WeatherModule::OpenWeatherWindow(rain);
    WeatherModule::OpenWeatherWindow(snow);

    using Made = std::tuple<int, QString, int32_t>;
    ASSERT_EQ(made, (std::vector<Made>{{KindRain, QStringLiteral("観測所"), 1}, {KindSnow, QStringLiteral("観測所"), 2}}));
    QWidget* rainWindow = windows[0];
    EXPECT_TRUE(rainWindow->isVisible());
    // The pool labels the window with name, kind and slot as dynamic properties; the slot is kept
    // as text.
    EXPECT_EQ(rainWindow->property("InfoName").toString(), QStringLiteral("観測所"));
    EXPECT_EQ(rainWindow->property("Kind").toInt(), KindRain);
    EXPECT_EQ(rainWindow->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(WeatherEntryWindows::Find(KindSnow, QStringLiteral("観測所")), 2);

    // Removing the rain gauge closes its window only.
    ASSERT_TRUE(WeatherModule::RemoveRainGauge(QStringLiteral("観測所")));
    // The window is destroyed through a deferred delete, which waits for an event loop. None runs
    // here, so the posted event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows[0].isNull());
    // Slots count from 1 and the table from 0, so the window tagged 1 frees entry 0. The snow
    // gauge keeps slot 2; nothing moves up.
    EXPECT_TRUE(EditFormSlots::Table(EditFormKind::Weather)[0].Free);
    EXPECT_EQ(WeatherEntryWindows::Find(KindRain, QStringLiteral("観測所")), -1);
    EXPECT_EQ(WeatherEntryWindows::Find(KindSnow, QStringLiteral("観測所")), 2);
}

TEST_F(ProgramCompositionTest, AWeatherChangeTakesTheInstrumentsRecalculationRoute)
{
    std::vector<std::pair<int16_t, QString>> told;
    // The recorder captures a local vector by reference, hence the guard below that empties the
    // hook before the vector is gone.
    InstrumentHooks::SetRecalcNeedByKeiki = [&told](int16_t kind, const QString& name) { told.emplace_back(kind, name); };
    const auto reset = qScopeGuard([] { InstrumentHooks::SetRecalcNeedByKeiki = nullptr; });

    const int32_t index = WeatherModule::NewTempGauge(QStringLiteral("T1"));
    WeatherModule::MarkWeatherModified(WeatherModule::WeatherRecords[size_t(index)]);
    // Comparing the whole list also checks that one change is reported exactly once.
    EXPECT_EQ(told, (std::vector<std::pair<int16_t, QString>>{{int16_t(KindTemperat), QStringLiteral("T1")}}));
}

// A change in a store reaches the scatter figures of the open site's sheets
// that plot the instrument, and only those.
TEST_F(ProgramCompositionTest, AnInstrumentsChangeMarksTheScatterFiguresThatPlotIt)
{
    const int32_t water = WaterModule::NewWaterGauge(QStringLiteral("A"));
    const int32_t rain = WeatherModule::NewRainGauge(QStringLiteral("B"));
    // The indexes are cast to size_t further down, where a negative one would become a huge
    // subscript.
    ASSERT_GE(water, 0);
    ASSERT_GE(rain, 0);
    // Builds a scatter figure with the named water gauge on the first axis and rain gauge B on the
    // second. A figure refers to its instruments by kind and name, so C needs no gauge in the
    // store.
    const auto plotting = [](const QString& x) {
        auto figure = std::make_unique<CFigScatter>();
        figure->ScatAxis(0).FileKind = KindWater;
        figure->ScatAxis(0).fileName = x;
        figure->ScatAxis(1).FileKind = KindRain;
        figure->ScatAxis(1).fileName = QStringLiteral("B");
        return figure;
    };
    CDrawInfo* sheet = AddSheet(QStringLiteral("散布"));
    auto* ofA = static_cast<CFigScatter*>(sheet->LstFigure.Add(plotting(QStringLiteral("A"))));
    auto* ofC = static_cast<CFigScatter*>(AddSheet(QStringLiteral("散布2"))->LstFigure.Add(plotting(QStringLiteral("C"))));

    // Only the first figure plots water gauge A, so the second one must stay unmarked although it
    // also has a water gauge on its first axis.
    WaterModule::MarkWaterModified(WaterModule::WaterRecords[size_t(water)]);
    EXPECT_EQ(ofA->bRecalcNeed, FileTrue);
    EXPECT_EQ(ofC->bRecalcNeed, FileFalse);

    // The first figure is already marked by the step above, so only the second can show the effect
    // of the rain gauge.
    WeatherModule::MarkWeatherModified(WeatherModule::WeatherRecords[size_t(rain)]);
    EXPECT_EQ(ofC->bRecalcNeed, FileTrue) << "the rain gauge is on both";
}

TEST_F(ProgramCompositionTest, TheSiteDialogsPickTheirDatesOnTheCalendar)
{
    const double start = *OleDate::FromParts(2024, 9, 15);
    int16_t mode = -1;
    // The timer fires inside the calendar's own event loop, the only time at which it is the
    // active modal window. The mode starts at -1, so reading 0 afterwards proves that this handler
    // ran.
    QTimer::singleShot(0, [&mode] {
        auto* calendar = qobject_cast<DateForm*>(QApplication::activeModalWidget());
        ASSERT_NE(calendar, nullptr);
        mode = calendar->InpMode;
        calendar->findChild<QPushButton*>(QStringLiteral("ComOK"))->click();
    });
    // OK is pressed without picking another day, so the start date must come back unchanged; the
    // last argument reaches the calendar as its input mode.
    EXPECT_EQ(SiteFormHooks::ShowDateForm(nullptr, start, 0), start);
    EXPECT_EQ(mode, 0);
}

TEST_F(ProgramCompositionTest, RemovingABoreholeInstrumentRemovesItsWaterLevel)
{
    const int32_t inclino = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
    // With this field at -1, removing the borehole instrument takes the water gauge of the same
    // name along. B-2 shares no name with it and has to stay, both in the store and in the site's
    // name list.
    InclinoModule::InclinoRecords[size_t(inclino)].Header.WaterObserve = -1;
    WaterModule::NewWaterGauge(QStringLiteral("B-1"));
    WaterModule::NewWaterGauge(QStringLiteral("B-2"));

    ASSERT_TRUE(InclinoModule::RemoveInclinoGauge(QStringLiteral("B-1")));
    EXPECT_EQ(WaterModule::FindWaterGauge(QStringLiteral("B-1"), false), -1);
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{QStringLiteral("B-2")});
}

// Puts the temporary site on top of the composed program, so that the save has a real site folder
// to write to.
class CompositionSaveTest : public TempSiteTest<ProgramCompositionTest> {};

TEST_F(CompositionSaveTest, SavingOnCloseWritesTheSiteThroughTheWholeSiteSave)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // The site counts as changed and the message box is answered with Yes, so the confirmation
    // takes the path that saves; a completed save clears the flag again.
    OpenGenba.Changed = true;
    answer = QMessageBox::Yes;
    EXPECT_TRUE(GenbaModule::ConfirmSaveGenba());
    EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen")));
    EXPECT_FALSE(OpenGenba.Changed);
}

// A click in the add-text mode of a shown sheet: the text dialog writes the
// new text, which joins the sheet's texts on OK only.
std::shared_ptr<ISheetWindow> ClickedSheetWindow()
{
    auto window = std::make_shared<FakeSheetWindow>();
    window->areaPixels = {400, 300};
    window->command = 10;
    // The clicked point is held twice, as a list and as a pair of coordinates; keep the two the
    // same.
    window->clicked = {QPointF(30.0, 20.0)};
    window->clickX = 30.0;
    window->clickY = 20.0;
    return window;
}

TEST_F(ProgramCompositionTest, AFreeTextPlacedOnASheetIsWrittenInTheTextDialogAndKeptOnOkOnly)
{
    const auto factory = CDrawInfo::WindowFactory;
    // The sheet asks this factory for its window. With the fake one it appears to be shown, with a
    // click waiting at (30, 20).
    CDrawInfo::WindowFactory = [](CDrawInfo&) { return ClickedSheetWindow(); };
    CDrawInfo sheet;
    CViewInfo view;
    SheetViewEvents events(sheet);
    // Cancel comes first on the same sheet: a text wrongly kept then would show at once as a count
    // of 1, and again as 2 after OK.
    for (const bool ok : {false, true}) {
        OnNextModal<QDialog>([ok](QDialog& dialog) {
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("Text_0")), QStringLiteral("地すべり活動期"));
            QTest::mouseClick(Child<QPushButton>(dialog, ok ? QStringLiteral("Command2") : QStringLiteral("Command3")),
                              Qt::LeftButton);
        });
        events.GrAddText(view, false);
        EXPECT_EQ(sheet.IsChanged, ok);
        EXPECT_EQ(sheet.LstText.count(), ok ? 1 : 0);
    }
    const auto* text = dynamic_cast<const CFigText*>(sheet.LstText.Item(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->str(), QStringLiteral("地すべり活動期"));
    CDrawInfo::WindowFactory = factory;
}

TEST_F(ProgramCompositionTest, TheSiteNotesBecomeFreeTextsOfTheSheetOnOkOnly)
{
    const auto factory = CDrawInfo::WindowFactory;
    CDrawInfo::WindowFactory = [](CDrawInfo&) { return ClickedSheetWindow(); };
    // The notes and the factory are both global, so both are put back even if an assertion leaves
    // the test early.
    const auto restore = qScopeGuard([factory] {
        CDrawInfo::WindowFactory = factory;
        RecInfoModule::ClearRireki();
    });
    RecInfoModule::RirekiItems = {{Day(2024, 3, 5), QStringLiteral("一般"), QStringLiteral("亀裂発見")},
                                  {Day(2024, 3, 9), QStringLiteral("観測"), QStringLiteral("変位増大")}};
    CDrawInfo sheet;
    CViewInfo view;
    for (const bool ok : {false, true}) {
        OnNextModal<QDialog>([ok](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("現場記事から文字列を追加"));
            QTest::mouseClick(Child<QPushButton>(dialog, ok ? QStringLiteral("CommandOk") : QStringLiteral("CommandCancel")),
                              Qt::LeftButton);
        });
        // The second argument chooses the source: true opens the dialog of site notes, false in
        // the test above the one for typing a text.
        SheetViewEvents(sheet).GrAddText(view, true);
        EXPECT_EQ(sheet.IsChanged, ok);
    }
    // Two notes give two texts in the order of the notes. A third would mean that the text serving
    // as their pattern had been added as well.
    ASSERT_EQ(sheet.LstText.count(), 2) << "one text per note, never the base text";
    EXPECT_EQ(dynamic_cast<const CFigText*>(sheet.LstText.Item(1))->str(), QStringLiteral("亀裂発見"));
    EXPECT_EQ(dynamic_cast<const CFigText*>(sheet.LstText.Item(2))->str(), QStringLiteral("変位増大"));
}

TEST_F(ProgramCompositionTest, TheTextListEditorChecksAnchorDatesWithTheSiteRuleAndOkMarksTheSheet)
{
    ASSERT_TRUE(CDrawInfo::HasDialog(CDrawInfo::SheetDialog::TextList));
    CDrawInfo sheet;
    auto text = std::make_unique<CFigText>();
    text->SetSpecifyDate(true);
    // The anchor is 9:30, a valid time that must survive the refused entry below.
    const double date = *OleDate::FromParts(2024, 3, 5, 9, 30);
    text->Setmdate(date);
    sheet.LstText.Add(std::move(text));
    // Hides the fixture's own messages for the rest of this test, so the expectation below reads
    // from this recorder.
    RecordedMessageBoxes messages;
    OnNextModal<QDialog>([](QDialog& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("グラフ内文字列一覧"));
        auto* view = Child<SpreadGrid>(editor, QStringLiteral("figSpread"))->findChild<QTableView*>();
        // The hour cell of the first text.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 4)).center());
        // Types 25 as the hour, which no day has. The focused widget is looked up for each key
        // because typing into a cell can move the focus to its editor.
        for (const char* key : {"2", "5"})
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(key));
        // Return hands the typed value over to the check, and the events are processed before OK
        // so that the refusal is dealt with first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QTest::mouseClick(Child<QPushButton>(editor, QStringLiteral("OkButton")), Qt::LeftButton);
    });
    sheet.ShowTextForm();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("その値では日時が正しく認識できません。")});
    // The refused hour leaves the anchor at 9:30, yet the sheet is marked changed because the
    // editor was closed with OK.
    EXPECT_EQ(dynamic_cast<const CFigText*>(sheet.LstText.Item(1))->mdate(), date);
    EXPECT_TRUE(sheet.IsChanged);
}

// Opening a shipped document on a desktop that has no program for it says so
// (the headless platform of the tests has none).
TEST_F(ProgramCompositionTest, ADocumentThatNoProgramCanOpenIsToldByName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Readme.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Tervix\r\n");
    // Closed before opening, so that the text is on disk and no handle is held when the document
    // is looked up.
    file.close();
    RecordedMessageBoxes boxes;
    HtmlHelpModule::OpenDocument(path);
    // Stops here unless there is exactly one message, as the next line reads the first entry.
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(boxes.Texts()[0], QStringLiteral("「") + path + QStringLiteral("」 を開くプログラムが見つかりません。"));
}

// The failure-prediction sheet is registered by its title and prints the
// report of the sheet dialog it is given; without one it prints nothing.
TEST_F(ProgramCompositionTest, TheFailurePredictionSheetIsRegisteredAndPrintsOnlyFromItsDialog)
{
    EXPECT_TRUE(PrintModule::HasPageBuilder(QStringLiteral("崩壊予測計算書")));
    PrintDocument document;
    PrintModule::PrintSheetByTitle(document, QStringLiteral("崩壊予測計算書"), QString(), nullptr);
    // The document may have no page or a single empty one; either counts as printing nothing.
    // Pages are numbered from 1.
    EXPECT_LE(document.PageCount(), 1);
    for (int32_t page = 1; page <= document.PageCount(); ++page)
        EXPECT_TRUE(document.Elements(page).empty());
    // The missing dialog is passed over silently, without a message to the user.
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
