// New items from data the program has, through the composed program: a right
// click on a water level's leaf, "データ操作(&W)" and its daily item open the
// daily-conversion dialog, whose "作成" adds the daily set as the last leaf of
// its kind, saved and read back whole; the kind folder's "ファイルからデータ取込
// (&F)..." takes another site's saved items into the open site, a water level
// with its inclinometer; the plan-view folder offers that import too.

#include "LargeFileBound.h"
#include "SheetSiteFixture.h"

#include "common/OleDate.h"
#include "common/forms/DocumentHost.h"
#include "site/OpenSite.h"
#include "exchange/derived/DataConvertDay.h"
#include "exchange/derived/FileImpoter.h"
#include "exchange/planview/PlaneModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/weather/WeatherModule.h"
#include "GridTyping.h"
#include "site/entry/EntryForm.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Makes new items out of existing data in two ways, by turning hourly gauges into daily ones and
// by importing files that another site has saved. SetUp writes both sites with the program's own
// save, so the imported files have the real format, and then opens the first one. The tests set a
// callback for the coming dialog, open it from a tree pop-up or the Data menu, and compare leaves,
// records and the changed mark afterwards. The last test makes sure that an open window keeps its
// gauge when a new set shifts the shared weather table.
const QString OtherSite = QStringLiteral("他現場");

class DataWorkRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Another site's folder, written by the program's own save.
        const QString own = siteName;
        // WriteSite and SiteFolder go by siteName, so it is switched to the other site for this
        // block and put back before MakeSite. Without the way back the open site would be written
        // into the folder meant for import.
        siteName = OtherSite;
        ASSERT_TRUE(QDir().mkpath(SiteFolder()));
        WriteSite([] {
            const int32_t b = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
            InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(b)];
            inclino.Header.WaterObserve = 1;
            InclinoSurvey survey;
            survey.SurveyDate = *OleDate::FromParts(2020, 4, 1);
            inclino.Surveys = {survey};
            inclino.SurveyCount = 1;
            // The water level shares the name B-1 with the inclinometer and has it as owner, so
            // importing the one file B-1.wat has a partner to bring along.
            const int32_t w = WaterModule::NewWaterGauge(QStringLiteral("B-1"));
            WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(w)];
            water.Header.WaterObserve = 1;
            water.OwnerKind = KindInclino;
            water.Points = {{*OleDate::FromParts(2020, 4, 1), 7.5, {}}};
            water.PointCount = 1;
            TiltModule::NewTiltGauge(QStringLiteral("T-9"));
            // A sheet named like an instrument of the open site.
            ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = QStringLiteral("W-1");
            GenbaModule::SetGraphNameList();
        });
        siteName = own;
        MakeSite({QStringLiteral("W-1"), QStringLiteral("W-2")}, [] {
            WaterGaugeRecord& w = WaterModule::WaterRecords[0];
            // Hourly data, two points a day. The division hour / 6 is done in integers and gives 1
            // at 6:00 and 3 at 18:00, so day 1 has 11 and 13, day 2 has 21 and 23, and day 3 has
            // 31 and 33.
            w.InputInterval = 1;
            for (int day = 1; day <= 3; ++day)
                for (int hour : {6, 18})
                    w.Points.push_back({*OleDate::FromParts(2020, 5, day, hour), day * 10.0 + hour / 6, {}});
            w.PointCount = int32_t(w.Points.size());
            PlaneModule::AddPlane(QStringLiteral("平面図1"));
            WeatherGaugeRecord& snow =
                WeatherModule::WeatherRecords[size_t(WeatherModule::NewSnowGauge(QStringLiteral("S-1")))];
            snow.InputInterval = 1;
            // Two values on one day, 30 and 40: their mean, 35, differs from both, so the daily
            // set cannot be mistaken for a copied point.
            snow.Points = {{*OleDate::FromParts(2020, 1, 5, 9), 30, {}}, {*OleDate::FromParts(2020, 1, 5, 15), 40, {}}};
            snow.PointCount = 2;
            WeatherGaugeRecord& melt =
                WeatherModule::WeatherRecords[size_t(WeatherModule::NewMeltSnowGauge(QStringLiteral("M-1")))];
            melt.InputInterval = 0;
            // This value, 2, is the one that the last test types over.
            melt.Points = {{*OleDate::FromParts(2020, 1, 5), 2, {}}};
            melt.PointCount = 1;
        });
        ASSERT_NE(Open(), nullptr);
    }
};

// The option picked in the dialog takes the largest value of each day, so the six hourly points
// become 13, 23 and 33. The result is read back from disk before it is checked.
TEST_F(DataWorkRoadTest, TheDailyItemOfTheDataWorkMenuAddsTheDailySetLastOfItsKind)
{
    OnModalOnceShown<DataConvertDay>([](DataConvertDay& dialog) {
        SaveShot(dialog, QStringLiteral("DataConvertDayRoad"));
        QTest::mouseClick(dialog.OptInputType[2], Qt::LeftButton); // "最低水位": the largest value
        TypeInto(dialog.txtDataName, QStringLiteral("W-1日"));
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    });
    QMenu& popup = PopUpOn(Tree().Node(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"))));
    QAction* work = ItemOf(popup, QStringLiteral("mnuPopupDataWork"));
    Click(popup, work);
    ASSERT_NE(work->menu(), nullptr);
    // A submenu opens once its entry is taken.
    ASSERT_TRUE(QTest::qWaitFor([work] { return work->menu()->isVisible(); }, 2000));
    // The submenu has to be visible before this click, as its items are hit by position.
    Click(*work->menu(), ItemOf(*work->menu(), QStringLiteral("mnuPopupDataWork_Day")));
    Settle();

    EXPECT_EQ(Leaves(KindWater), (QStringList{"W-1", "W-2", "W-1日"}));
    EXPECT_TRUE(OpenGenba.Changed);
    ASSERT_TRUE(Frame().SaveGenba());
    ASSERT_NE(Open(), nullptr);
    const int32_t made = WaterModule::FindWaterGauge(QStringLiteral("W-1日"), true);
    ASSERT_GE(made, 0);
    const WaterGaugeRecord& daily = WaterModule::WaterRecords[size_t(made)];
    EXPECT_EQ(daily.InputInterval, 0);
    ASSERT_EQ(daily.PointCount, 3);
    for (int day = 1; day <= 3; ++day) {
        // The daily points carry the bare date; the hours 6 and 18 of the source are gone.
        EXPECT_EQ(daily.Points[size_t(day - 1)].date, *OleDate::FromParts(2020, 5, day));
        EXPECT_EQ(daily.Points[size_t(day - 1)].value, day * 10.0 + 3);
    }
    const int32_t source = WaterModule::FindWaterGauge(QStringLiteral("W-1"), true);
    // The source keeps its six hourly points, so the conversion made a new gauge and did not thin
    // out the old one.
    EXPECT_EQ(WaterModule::WaterRecords[size_t(source)].PointCount, 6);
}

TEST_F(DataWorkRoadTest, AnotherSitesSavedItemsAreTakenFromTheirFiles)
{
    const QString folder = SiteFolder(OtherSite);
    QStringList filters;
    QString selected;
    OnModalOnceShown<QFileDialog>([&](QFileDialog& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("データファイルを開く"));
        filters = picker.nameFilters();
        selected = picker.selectedNameFilter();
        SaveShot(picker, QStringLiteral("DataFileDialog"));
        // The test finds the dialog's name field by its object name, which exists in Qt's own file
        // dialog.
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // Marks any text already in the field, so that the typed path replaces it and is not added
        // to it.
        name->selectAll();
        TypeText(name, folder + QStringLiteral("/B-1.wat"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QMenu& popup = PopUpOn(Tree().FolderNode(KindWater));
    Click(popup, ItemOf(popup, QStringLiteral("mnuPopupAddFromFile")));
    Settle();
    // The filters were gathered inside the callback and are checked here, once the dialog is
    // closed.
    ASSERT_EQ(filters.size(), 18);
    EXPECT_EQ(filters.first(), QStringLiteral("孔内水位 (*.wat)"));
    EXPECT_EQ(filters.at(6), QStringLiteral("ＧＰＳ (*.gps)"));
    EXPECT_EQ(filters.last(), QStringLiteral("断面図 (*.crs)"));
    EXPECT_EQ(selected, QStringLiteral("孔内水位 (*.wat)"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Leaves(KindWater), (QStringList{"W-1", "W-2", "B-1"}));
    // Only the .wat file was named, yet the inclinometer B-1 arrives as well, because the water
    // level belongs to it.
    EXPECT_EQ(Leaves(KindInclino), QStringList{"B-1"});
    EXPECT_TRUE(OpenGenba.Changed);

    // The Data menu's item opens in the folder chosen last.
    QString startedIn;
    OnModalOnceShown<QFileDialog>([&](QFileDialog& picker) {
        // Noted before anything is typed, so it shows where the dialog started and not where the
        // test led it.
        startedIn = picker.directory().absolutePath();
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // A bare file name is enough this time; it is found because the dialog starts in the other
        // site's folder.
        TypeText(name, QStringLiteral("T-9.tlt"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewFromFile")));
    Settle();
    EXPECT_EQ(startedIn, QDir(folder).absolutePath());
    EXPECT_EQ(Leaves(KindTilt), QStringList{"T-9"});

    // Graph names are compared with graph names only.
    OnModalOnceShown<QFileDialog>([&](QFileDialog& picker) {
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // The open site already has a water level W-1, so this import would be refused if names
        // were compared across kinds.
        TypeText(name, QStringLiteral("W-1.grf"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewFromFile")));
    Settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(GraphLeaves(), QStringList{"W-1"});
    ASSERT_NE(SheetLeaf(QStringLiteral("W-1")), nullptr);
    // The imported sheet must count as changed, since the open site's folder does not have it yet.
    // Item counts from 1.
    EXPECT_TRUE(ProgramSheets::Current().Item(1)->IsChanged);
}

TEST_F(DataWorkRoadTest, AFileLargerThanItsFormatHoldsIsRefusedBeforeAnyOfItIsRead)
{
    // The other site's tiltmeter file, grown by a hole behind its record.
    const QString big = SiteFolder(OtherSite) + QStringLiteral("/T-9.tlt");
    // One byte over the limit is the smallest size that must be refused. Growing the file with
    // resize writes no data, so the test stays quick.
    ASSERT_TRUE(QFile::resize(big, FileImpoter::MaxFileBytes + 1));
    OnModalOnceShown<QFileDialog>([&](QFileDialog& picker) {
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        TypeText(name, big);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QMenu& popup = PopUpOn(Tree().FolderNode(KindWater));
    // Read after the pop-up is open and just before the click, to keep other reading out of the
    // difference. A negative value means there is no count to compare, and the check on bytes is
    // then left out.
    const int64_t before = LargeFileBound::BytesReadSoFar();
    Click(popup, ItemOf(popup, QStringLiteral("mnuPopupAddFromFile")));
    Settle();
    // The file dialog reads icons and the type database meanwhile; the file
    // itself would be gigabytes.
    if (before >= 0) {
        // The bound is 64 * 1024 * 1024 = 67,108,864 bytes, far above what the dialog itself reads
        // and far below the size of the file.
        EXPECT_LT(LargeFileBound::BytesReadSoFar() - before, 64 << 20);
    }
    EXPECT_EQ(messages, QStringList{QDir::toNativeSeparators(big) +
                                    QStringLiteral("\r\nは大きすぎるため読み込めません（2 GB まで）。")});
    // The refusal must leave nothing half done: no tiltmeter leaf and no changed mark.
    EXPECT_TRUE(Leaves(KindTilt).isEmpty());
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(DataWorkRoadTest, ThePlanViewFolderOffersTheImport)
{
    QMenu& popup = PopUpOn(Tree().FolderNode(KindPlane));
    QAction* item = ItemOf(popup, QStringLiteral("mnuPopupAddFromFile"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuDataNewFromFile"))->isEnabled());
    // The pop-up was opened but no item was clicked, so the test has to close it itself.
    popup.close();
}

// A snow-melt entry window open while a daily snow set joins the end of the
// snow block, which moves the melt gauges one place on, still edits its own gauge.
TEST_F(DataWorkRoadTest, AnOpenMeltWindowStillEditsItsOwnGaugeAfterASnowSetIsAdded)
{
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindMeltSnow, QStringLiteral("M-1"))));
    Settle();
    EntryForm* melt = nullptr;
    QMdiSubWindow* meltWindow = nullptr;
    // Looks for an entry form whose window title has M-1 in it, and keeps the sub-window too,
    // which is needed later to bring the form to the front.
    for (QMdiSubWindow* child : Documents())
        if (auto* form = qobject_cast<EntryForm*>(DocumentHost::FormOf(child));
            form && child->windowTitle().contains("M-1")) {
            melt = form;
            meltWindow = child;
        }
    ASSERT_NE(melt, nullptr);

    OnModalOnceShown<DataConvertDay>([](DataConvertDay& dialog) {
        // Only the name is typed; the dialog's preset choice is used, and for this gauge it gives
        // the mean, (30 + 40) / 2 = 35.
        TypeInto(dialog.txtDataName, QStringLiteral("S-1日"));
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    });
    QMenu& popup = PopUpOn(Tree().Node(Tree().SearthTreeNodes(KindSnow, QStringLiteral("S-1"))));
    QAction* work = ItemOf(popup, QStringLiteral("mnuPopupDataWork"));
    Click(popup, work);
    ASSERT_TRUE(QTest::qWaitFor([work] { return work->menu()->isVisible(); }, 2000));
    Click(*work->menu(), ItemOf(*work->menu(), QStringLiteral("mnuPopupDataWork_Day")));
    Settle();
    ASSERT_EQ(OpenGenba.NameList[KindSnow], (QStringList{"S-1", "S-1日"}));
    const int32_t daily = WeatherModule::FindWeatherGauge(KindSnow, QStringLiteral("S-1日"), true);
    ASSERT_GE(daily, 0);
    EXPECT_EQ(WeatherModule::WeatherRecords[size_t(daily)].Points[0].value, 35);

    // The user goes back to the melt window and types a value.
    QApplication::setActiveWindow(&Frame());
    // The melt window has to be the active sub-window before its cell is entered; otherwise the
    // keys could go elsewhere.
    Frame().MdiArea().setActiveSubWindow(meltWindow);
    Settle();
    GridTyping::Activate(melt->Grid(), 1, 6);
    Settle();
    // Type and Enter below are not told which grid to use, so the test first makes sure that some
    // widget has the focus.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    GridTyping::Type(QStringLiteral("9"));
    GridTyping::Enter();
    // Looked up again by kind and name, since the index the gauge had before the snow set was
    // added no longer fits.
    const int32_t m = WeatherModule::FindWeatherGauge(KindMeltSnow, QStringLiteral("M-1"), true);
    ASSERT_GE(m, 0);
    EXPECT_EQ(WeatherModule::WeatherRecords[size_t(m)].Points[0].value, 9);
    // The daily set now stands where M-1 stood. Had the window kept its old index, the 9 would
    // have landed here in place of 35.
    EXPECT_EQ(WeatherModule::WeatherRecords[size_t(daily)].Points[0].value, 35);
}

} // namespace
