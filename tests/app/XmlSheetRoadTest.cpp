// A user saves a water level's survey data sheet and reads it into a second
// gauge through the composed program: the gauge's leaf opens its entry window,
// "XML 操作..." opens the chooser, "XMLファイル保存" the save dialog on its
// three pages, "XML保存" writes the sheet with its DTDs and keeps the settings
// with the gauge; the second gauge's "XMLファイル読込" takes the sheet's
// readings. Cancel leaves everything as it was.

#include "SheetSiteFixture.h"

#include "common/HtmlHelpModule.h"
#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "common/forms/DocumentHost.h"
#include "exchange/xml/XMLDistForm.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSelectForm.h"
#include "exchange/xml/XMLWaterForm.h"
#include "exchange/xml/XMLWaterModule.h"
#include "instruments/water/XmlWaterDefaults.h"
#include "files/InstrumentKind.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "platform/Cp932.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "site/InstPropertyForm.h"
#include "site/entry/EntryForm.h"
#include "site/entry/EntryFormHooks.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>

namespace {

// Drives the saving and reading of XML data sheets for water level, tilt and pipe strain gauges
// through the program's own windows, and checks both the files and the gauges' records. SetUp
// makes one site whose figures the tests count on: W-1 with ten readings, W-2 with none, T-1 with
// five days and D-1 with two surveys. A modal dialog holds up the click that opens it, so a test
// first arms a handler for each dialog to come, then clicks, and looks at the results once the
// click has returned. Every armed handler has to close its dialog or the test hangs. Sheets go to
// a temporary folder and are read back from there.
class XmlSheetRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the site is built on a half-made fixture.
        if (HasFatalFailure())
            return;
        ResourceFolder::SetPath(QStringLiteral(TERVIX_SOURCE_DIR "/../resources"));
        // The function passed in fills the records by index, W-1 at 0 and W-2 at 1, so it relies
        // on the two named gauges being there when it runs.
        MakeSite({QStringLiteral("W-1"), QStringLiteral("W-2")}, [] {
            OpenGenba.InCharge = QStringLiteral("担当者");
            OpenGenba.Contractor = QStringLiteral("受注者");
            OpenGenba.Client = QStringLiteral("発注者");
            for (int k = 0; k < 2; ++k) {
                WaterGaugeRecord& g = WaterModule::WaterRecords[size_t(k)];
                g.InputInterval = 2;
                g.Header.Position.Elevation = 100;
                g.Header.Position.Latitude = {35, 40, 5, 0};
                g.Header.Position.Longitude = {139, 45, 12, 3456};
                g.Header.DrillDepth = 20;
            }
            const int32_t t = TiltModule::NewTiltGauge(QStringLiteral("T-1"));
            TiltGaugeRecord& tilt = TiltGauges[size_t(t)];
            tilt.LoadedFlg = true;
            tilt.Header.Position.Elevation = 50;
            tilt.Header.Position.Latitude = {35, 40, 5, 0};
            tilt.Header.Position.Longitude = {139, 45, 12, 3456};
            // Day by day the N-S values are 0, 1, 2, 3, 4 and the E-W values 0, -0.5, -1, -1.5,
            // -2. The tilt test looks for their sums, 10.0 and -5.0, in the saved sheet, so a
            // change here has to be carried over there.
            for (int day = 0; day < 5; ++day)
                tilt.Points.push_back({*OleDate::FromParts(2012, 5, 1 + day), 1.0 * day, -0.5 * day, {}});
            // The count is taken before the blank point is appended: PointCount is 5 while Points
            // holds 6. Swapping the two lines would count the blank row as a reading.
            tilt.PointCount = int32_t(tilt.Points.size());
            tilt.Points.push_back({});
            // A two-direction pipe strain gauge of two surveys at 1 m and 2 m.
            const int32_t d = DistModule::NewDistGauge(QStringLiteral("D-1"));
            DistGaugeRecord& dist = DistModule::DistGauges[size_t(d)];
            dist.GaugeLayout = 1;
            dist.Header.Position = tilt.Header.Position;
            dist.Header.DrillDepth = 3;
            // Indexed by survey, then depth, then XN, XR, YN, YR. A strain is half of N less R: at
            // 1 m the first survey has X (110 - 100) / 2 = 5 and Y (120 - 100) / 2 = 10, the
            // second X (116 - 100) / 2 = 8 and Y (120 - 110) / 2 = 5. The expected sheet texts of
            // the pipe strain test are worked out from these.
            const double readings[2][2][4] = {{{110, 100, 120, 100}, {130, 100, 100, 100}},
                                              {{116, 100, 120, 110}, {134, 100, 104, 100}}};
            for (int k = 0; k < 2; ++k) {
                DistSurvey survey;
                survey.SurveyDate = *OleDate::FromParts(2021, 4, 1 + 10 * k);
                // The rows have to be sized before the loop below, which writes into them by index
                // and does not append.
                DistModule::SizeSurveyRows(survey, 2, false);
                for (int r = 0; r < 2; ++r) {
                    survey.Depth[size_t(r)] = 1.0 + r;
                    survey.XN[size_t(r)] = readings[k][r][0];
                    survey.XR[size_t(r)] = readings[k][r][1];
                    survey.YN[size_t(r)] = readings[k][r][2];
                    survey.YR[size_t(r)] = readings[k][r][3];
                }
                dist.Surveys.push_back(std::move(survey));
            }
            // The count is kept by hand beside the vector and has to match the two surveys pushed
            // above.
            dist.SurveyCount = 2;
            // W-1 alone gets readings, ten of them from 3.0 on 1 May to 3.9 on 10 May 2012, at
            // 9:30. W-2 is left empty on purpose of the tests: its chooser must refuse to save,
            // and what it holds after a load can have come from the sheet alone.
            WaterGaugeRecord& w1 = WaterModule::WaterRecords[0];
            for (int day = 0; day < 10; ++day)
                w1.Points.push_back({*OleDate::FromParts(2012, 5, 1 + day, 9, 30), 3.0 + day / 10.0, {}});
            w1.PointCount = int32_t(w1.Points.size());
        });
        ASSERT_NE(Open(), nullptr);
    }
    // Undoes SetUp in reverse: help windows go first, then objects waiting in deleteLater are
    // destroyed at once, as no event loop may run again to do it. The resource path outlives the
    // fixture object, so it is emptied before the base class closes down.
    void TearDown() override
    {
        HtmlHelpModule::CloseAllHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResourceFolder::SetPath({});
        SheetSiteFixture::TearDown();
    }

    // The save dialog of the instrument's kind, opened from its entry window
    // through "XML 操作..." and "XMLファイル保存"; `user` must close it.
    template <class Form>
    void OnSaveDialog(const QString& name, int16_t kind, const std::function<void(Form&)>& user)
    {
        EntryForm* entry = OpenEntry(name, kind);
        // This returns from the helper alone; the calling test goes on, and its `user` function is
        // then not run.
        ASSERT_NE(entry, nullptr);
        OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
            QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandSave")), Qt::LeftButton);
        });
        // Without this flag a dialog that did not appear would let every check inside `user` be
        // skipped unnoticed. The handler may capture it by reference because it runs during the
        // click below, while this function is still active.
        bool shown = false;
        OnModalOnceShown<Form>([&](Form& form) {
            shown = true;
            user(form);
        });
        QTest::mouseClick(Child<QPushButton>(*entry, QStringLiteral("ComXML")), Qt::LeftButton);
        Settle();
        EXPECT_TRUE(shown);
    }

    // The footnote's three lines.
    static QStringList Note(QDialog& form)
    {
        QStringList lines;
        for (int line = 0; line < 3; ++line) {
            const auto* label = form.findChild<QLabel*>(QStringLiteral("LabelComment%1").arg(line));
            // A missing label yields an empty text, so the list has three entries whatever the
            // form holds and an index into it is the label's own number.
            lines << (label ? label->text() : QString());
        }
        return lines;
    }

    // Opens the gauge's entry window from its leaf; the window.
    EntryForm* OpenEntry(const QString& name, int16_t kind = KindWater)
    {
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(kind, name)));
        Settle();
        // Other documents may be open too, so the window is picked by its form's type and by the
        // name in its title. A part match is enough while no gauge name is contained in another,
        // as with W-1, W-2, T-1 and D-1; a W-10 beside W-1 would make the choice depend on the
        // order of the windows.
        for (QMdiSubWindow* child : Documents())
            if (auto* form = qobject_cast<EntryForm*>(DocumentHost::FormOf(child));
                form && child->windowTitle().contains(name))
                return form;
        ADD_FAILURE() << "no entry window of " << name.toStdString();
        // Callers have to check for null before they use the window; the failure is recorded but
        // does not stop the test.
        return nullptr;
    }

    // The record is looked up anew at each call, so the result is right even after the vector has
    // grown. Keep a copy, not the reference, to compare a gauge before and after a step.
    static WaterGaugeRecord& Gauge(int k) { return WaterModule::WaterRecords[size_t(k)]; }

    // Google Test makes a new fixture object for each test, so each starts with an empty folder,
    // which is removed with its contents when the object goes.
    QTemporaryDir out;
};

TEST_F(XmlSheetRoadTest, SaveASheetAndReadItIntoASecondGauge)
{
    EntryForm* first = OpenEntry(QStringLiteral("W-1"));
    ASSERT_NE(first, nullptr);
    // The save puts the sheet in a folder of its own under the chosen one, named BRG and the
    // boring number in four digits. The 7 typed into TextLocation1 below gives BRG0007; the tests
    // that type 3 and 4 expect BRG0003 and BRG0004.
    const QString sheet = out.path() + QStringLiteral("/BRG0007/Water1.xml");

    OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("XML操作 (孔内水位)"));
        EXPECT_TRUE(Child<QPushButton>(chooser, QStringLiteral("CommandSave"))->isEnabled());
        EXPECT_TRUE(Child<QLabel>(chooser, QStringLiteral("LabelReason"))->text().isEmpty());
        SaveShot(chooser, QStringLiteral("XMLSelectForm"));
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandSave")), Qt::LeftButton);
    });
    OnModalOnceShown<XMLWaterForm>([this](XMLWaterForm& form) {
        auto* tabs = Child<QTabWidget>(form, QStringLiteral("TabStrip"));
        auto* grid = Child<QTableWidget>(form, QStringLiteral("SpreadTitle"));
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("B1312"));
        EXPECT_EQ(grid->item(5, 0)->text(), QStringLiteral("2012/05/01"));
        SaveShot(form, QStringLiteral("XMLWaterFormTitle"));
        // A save without a destination names it on the first page.
        tabs->setCurrentIndex(2);
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        // The save was pressed on the last page, so landing on the first shows that the dialog
        // itself turned to the field it complains about.
        EXPECT_EQ(tabs->currentIndex(), 0);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.last().contains(QStringLiteral("( 入力欄：XMLファイルの保存先 )")));
        Child<QLineEdit>(form, QStringLiteral("TextFolder"))->setText(out.path());
        Child<QLineEdit>(form, QStringLiteral("TextFile"))->setText(QStringLiteral("Water1.xml"));
        auto* number = Child<QLineEdit>(form, QStringLiteral("TextLocation1"));
        number->setFocus();
        number->setText(QStringLiteral("7"));
        tabs->setCurrentIndex(1);
        // 12.345 is one decimal too many for the elevation: refused, the old text back.
        auto* elevation = Child<QLineEdit>(form, QStringLiteral("TextLocation2"));
        // The field gets the focus before its text is set and loses it to another field after, as
        // when a user leaves it. Text set on a field without the focus would bring no focus-out
        // when the next field takes it.
        elevation->setFocus();
        elevation->setText(QStringLiteral("12.345"));
        Child<QLineEdit>(form, QStringLiteral("TextLocation0"))->setFocus();
        EXPECT_EQ(messages.last(), QStringLiteral("値の精度が有効ではありません。\r入力範囲(-999.99～ 9999.99)"));
        EXPECT_EQ(elevation->text(), QStringLiteral("100.00"));
        SaveShot(form, QStringLiteral("XMLWaterFormLocation"));
        tabs->setCurrentIndex(2);
        SaveShot(form, QStringLiteral("XMLWaterFormInstrument"));
        // The two refusals above left their messages in the list; they have to go, or the check
        // after the save would take them for new ones.
        messages.clear();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(form.isVisible()); // the dialog stays open after a save
        // The save has already taken effect, so this closes the dialog without taking anything
        // back, as the XmlHeader checks after the click confirm. It is also what lets the click on
        // ComXML return.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(Child<QPushButton>(*first, QStringLiteral("ComXML")), Qt::LeftButton);
    Settle();
    // Fatal, because the second half of the test reads this very file.
    ASSERT_TRUE(QFileInfo::exists(sheet));
    EXPECT_TRUE(QFileInfo::exists(out.path() + QStringLiteral("/BRG0007/B1312_04.DTD")));
    EXPECT_EQ(Gauge(0).XmlHeader.TestCode, QStringLiteral("B1312"));
    EXPECT_EQ(Gauge(0).XmlHeader.BoringNo, 7);
    EXPECT_EQ(Gauge(0).XmlHeader.TargetFile[1], QStringLiteral("Water1.xml"));

    EntryForm* second = OpenEntry(QStringLiteral("W-2"));
    ASSERT_NE(second, nullptr);
    OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
        // Nothing to save yet, so saving is disabled with its reason.
        EXPECT_FALSE(Child<QPushButton>(chooser, QStringLiteral("CommandSave"))->isEnabled());
        EXPECT_EQ(Child<QLabel>(chooser, QStringLiteral("LabelReason"))->text(),
                  QStringLiteral("（保存） 孔内水位データがありません。"));
        SaveShot(chooser, QStringLiteral("XMLSelectFormNoReadings"));
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandLoad")), Qt::LeftButton);
    });
    OnModalOnceShown<QFileDialog>([sheet](QFileDialog& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("XMLファイルの読み込み"));
        // This is the object name Qt gives the name field in its own file dialog. A native
        // platform dialog has no such child, and the lookup would give null.
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // Selected text is replaced by typing, so anything the picker had put in the field does
        // not end up in front of the path.
        name->selectAll();
        TypeText(name, sheet);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(Child<QPushButton>(*second, QStringLiteral("ComXML")), Qt::LeftButton);
    Settle();
    // Fatal, as Points[9] is read next and must exist.
    ASSERT_EQ(Gauge(1).PointCount, 10);
    EXPECT_DOUBLE_EQ(Gauge(1).Points[9].value, Gauge(0).Points[9].value);
    // Dates are days held as floating point, so a value written as text and read back may differ
    // in the last digits. The tolerance of 1e-9 day is under a tenth of a millisecond.
    EXPECT_NEAR(Gauge(1).Points[0].date, Gauge(0).Points[0].date, 1e-9);
    EXPECT_TRUE(Gauge(1).Unsaved);
}

TEST_F(XmlSheetRoadTest, CancelLeavesTheGaugeAsItWas)
{
    EntryForm* first = OpenEntry(QStringLiteral("W-1"));
    ASSERT_NE(first, nullptr);
    // Has to be a copy: a reference would be compared with itself below and the checks would pass
    // whatever Cancel did.
    const WaterGaugeRecord before = Gauge(0);
    OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandSave")), Qt::LeftButton);
    });
    OnModalOnceShown<XMLWaterForm>([](XMLWaterForm& form) {
        // Gives Cancel an edit to discard; with the form untouched the checks would hold even if
        // Cancel kept its fields.
        Child<QLineEdit>(form, QStringLiteral("TextFolder"))->setText(QStringLiteral("/tmp"));
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(Child<QPushButton>(*first, QStringLiteral("ComXML")), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Gauge(0).XmlHeader, before.XmlHeader);
    EXPECT_EQ(Gauge(0).Unsaved, before.Unsaved);
    OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandLoad")), Qt::LeftButton);
        EXPECT_TRUE(chooser.isVisible()); // a cancelled file choice keeps the chooser open
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    OnModalOnceShown<QFileDialog>([](QFileDialog& picker) { picker.reject(); });
    QTest::mouseClick(Child<QPushButton>(*first, QStringLiteral("ComXML")), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Gauge(0).PointCount, before.PointCount);
}

// The Data menu's 孔内水位 import: a sheet chosen, the real property dialog
// names the new gauge and its leaf is selected; cancelling the dialog leaves
// the lists as they were.
TEST_F(XmlSheetRoadTest, MenuImportMakesANewGaugeFromASheet)
{
    // A sheet of W-1, as its save writes it.
    XMLStandardModule::BeginWaterXmlSettings(0);
    XMLStandardModule::CurXmlHeader.BoringNo = 1;
    const QString sheet = out.path() + QStringLiteral("/w1.xml");
    // Written straight to the given path, without the BRG folder that a save through the dialog
    // adds.
    ASSERT_TRUE(XMLWaterModule::WriteWaterXmlSheet(sheet).ok);

    QAction* item = Frame().Menus().Item(QStringLiteral("mnuDataNewFromXMLsub(0)"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    auto choose = [sheet](QFileDialog& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("孔内水位 XMLファイルを開く"));
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        TypeText(name, sheet);
        QTest::keyClick(name, Qt::Key_Return);
    };
    // A copy from before both runs. The first run cancels the naming and must leave this list and
    // the record count equal to it; the second names the gauge and must add exactly one entry at
    // the end.
    const QStringList before = OpenGenba.NameList[KindWater];
    OnModalOnceShown<QFileDialog>(choose);
    OnModalOnceShown<InstPropertyForm>([](InstPropertyForm& form) {
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComCancel")), Qt::LeftButton);
    });
    item->trigger();
    Settle();
    EXPECT_EQ(OpenGenba.NameList[KindWater], before);
    EXPECT_EQ(WaterModule::WaterRecords.size(), size_t(before.size()));

    OnModalOnceShown<QFileDialog>(choose);
    OnModalOnceShown<InstPropertyForm>([](InstPropertyForm& form) {
        auto* name = Child<QLineEdit>(form, QStringLiteral("Text1"));
        name->setFocus();
        TypeText(name, QStringLiteral("W-9"));
        SaveShot(form, QStringLiteral("XmlImportPropertyForm"));
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
    });
    item->trigger();
    Settle();
    ASSERT_EQ(OpenGenba.NameList[KindWater], before + QStringList{QStringLiteral("W-9")});
    // The new record is taken from the back, in line with its name, which the check above found
    // last in the list.
    const WaterGaugeRecord& made = WaterModule::WaterRecords.back();
    EXPECT_EQ(made.PointCount, 10);
    EXPECT_EQ(made.InputInterval, 2);
    QTreeWidgetItem* current = Tree().GenbaTreeView->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(0), QStringLiteral("W-9"));
}

// A tiltmeter's XML 操作... → XMLファイル保存 → its save dialog → XML保存
// writes the sheet from the real calculation sheet, keeps the settings with
// the tiltmeter, and the sheet reads back into a fresh one.
TEST_F(XmlSheetRoadTest, TiltmeterSheetSavedThroughItsEntryWindow)
{
    EntryForm* tilt = OpenEntry(QStringLiteral("T-1"), KindTilt);
    ASSERT_NE(tilt, nullptr);
    OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("XML操作 (地盤傾斜計)"));
        EXPECT_TRUE(Child<QPushButton>(chooser, QStringLiteral("CommandLoad"))->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(chooser, QStringLiteral("CommandSave"))->isEnabled());
        EXPECT_TRUE(Child<QLabel>(chooser, QStringLiteral("LabelReason"))->text().isEmpty());
        SaveShot(chooser, QStringLiteral("XMLSelectFormTilt"));
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandSave")), Qt::LeftButton);
    });
    // The handler accepts any QDialog, so the object name is checked first to make sure the
    // tiltmeter's own form has come up.
    OnModalOnceShown<QDialog>([this](QDialog& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("XMLTiltForm"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("XML保存 (地盤傾斜計)"));
        Child<QLineEdit>(form, QStringLiteral("TextFolder"))->setText(out.path());
        Child<QLineEdit>(form, QStringLiteral("TextFile"))->setText(QStringLiteral("tilt1.xml"));
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("3"));
        Child<QTabWidget>(form, QStringLiteral("TabStrip"))->setCurrentIndex(2);
        Child<QCheckBox>(form, QStringLiteral("CheckSketch1"))->setChecked(true);
        SaveShot(form, QStringLiteral("XMLTiltFormRoad"));
        messages.clear();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(Child<QPushButton>(*tilt, QStringLiteral("ComXML")), Qt::LeftButton);
    Settle();
    const QString sheet = out.path() + QStringLiteral("/BRG0003/tilt1.xml");
    ASSERT_TRUE(QFileInfo::exists(sheet));
    EXPECT_TRUE(QFileInfo::exists(out.path() + QStringLiteral("/BRG0003/B1721_04.DTD")));
    EXPECT_EQ(TiltGauges[0].XmlHeader.TestCode, QStringLiteral("B1721"));
    // Index 1 matches the CheckSketch1 box ticked in the dialog.
    EXPECT_EQ(TiltGauges[0].XmlTilt.Sketch[1], 1);
    EXPECT_TRUE(TiltGauges[0].UnsavedFlg);
    // Read as bytes and decoded as code page 932, since the tags searched for are Japanese.
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = Cp932::Decode(file.readAll());
    // The readings are differences: the calculation sheet sums them.
    EXPECT_TRUE(text.contains(QStringLiteral("<N-S方向傾斜角_累積変動量>10.0</N-S方向傾斜角_累積変動量>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<E-W方向傾斜角_累積変動量>-5.0</E-W方向傾斜角_累積変動量>")));
    // The size of the two sums taken together: the root of 10.0 squared plus 5.0 squared is 11.18,
    // written as 11.2.
    EXPECT_TRUE(text.contains(QStringLiteral("<累積傾斜角変動量>11.2</累積傾斜角変動量>")));
    // From 1 May to 5 May 2012, the first and last readings, is 4 days.
    EXPECT_TRUE(text.contains(QStringLiteral("<経過日数>4</経過日数>")));

    TiltGaugeRecord fresh;
    ASSERT_TRUE(XMLTiltModule::ReadTiltXml(sheet, fresh, 0, true));
    // Five, not six: the blank point after the readings did not come back as one.
    ASSERT_EQ(fresh.PointCount, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(fresh.Points[size_t(i)].Date, TiltGauges[0].Points[size_t(i)].Date, 1e-9);
        // The daily values return, not the running sums that the sheet also carries.
        EXPECT_DOUBLE_EQ(fresh.Points[size_t(i)].TiltNS, TiltGauges[0].Points[size_t(i)].TiltNS) << i;
        EXPECT_DOUBLE_EQ(fresh.Points[size_t(i)].TiltEW, TiltGauges[0].Points[size_t(i)].TiltEW) << i;
    }
}

// The Data menu's two-direction pipe strain import asks for the X-side and
// then the Y-side sheet and makes one gauge of both, joined by depth.
TEST_F(XmlSheetRoadTest, TwoDirectionPipeStrainImportJoinsBothSheets)
{
    auto sheet = [this](const QString& file, const QString& n) {
        const QString path = out.path() + QLatin1Char('/') + file;
        QFile f(path);
        // An ASSERT cannot stand here, because it returns without a value and this lambda has to
        // return the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp932::Encode(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<s><試験コード>B1731</試験コード>"
                           "<経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>1</経度_秒><緯度_度>35</緯度_度>"
                           "<緯度_分>40</緯度_分><緯度_秒>5</緯度_秒><標高>10</標高><下端深度>20</下端深度><測定><測定日>2021-04-05</測定日>"
                           "<測定値><設置深度>1.00</設置深度><地中ひずみ計の測定値Nμ>") +
            n + QStringLiteral("</地中ひずみ計の測定値Nμ><地中ひずみ計の測定値Rμ>7</地中ひずみ計の測定値Rμ></測定値></測定></s>")));
        // The file is closed, and so fully written, as `f` goes out of scope on return, before the
        // import opens it.
        return path;
    };
    // The sheets share the survey date and the depth of 1.00 and differ in N alone, so the import
    // can join them into one row, and 10 or 20 tells which side a value came from.
    const QString x = sheet(QStringLiteral("x.xml"), QStringLiteral("10"));
    const QString y = sheet(QStringLiteral("y.xml"), QStringLiteral("20"));
    auto type = [](QFileDialog& picker, const QString& path) {
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        TypeText(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
    // Both pickers are of the same class, so the second handler is armed from inside the first,
    // and the naming dialog's from inside the second. Each is armed before the path is typed,
    // since Return closes the picker and the import goes on to the next dialog.
    OnModalOnceShown<QFileDialog>([&](QFileDialog& first) {
        EXPECT_EQ(first.windowTitle(), QStringLiteral("パイプ式歪計 XMLファイルを開く （X側）"));
        OnModalOnceShown<QFileDialog>([&](QFileDialog& second) {
            EXPECT_EQ(second.windowTitle(), QStringLiteral("パイプ式歪計 XMLファイルを開く （Y側）"));
            OnModalOnceShown<InstPropertyForm>([](InstPropertyForm& form) {
                auto* name = Child<QLineEdit>(form, QStringLiteral("Text1"));
                name->setFocus();
                TypeText(name, QStringLiteral("D-9"));
                QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
            });
            type(second, y);
        });
        type(first, x);
    });
    Frame().Menus().Item(QStringLiteral("mnuDataNewFromXMLsub(2)"))->trigger();
    Settle();
    const int32_t index = DistModule::FindDistGauge(QStringLiteral("D-9"), true);
    ASSERT_GE(index, 0) << messages.join(QLatin1Char('|')).toStdString();
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    EXPECT_EQ(gauge.GaugeLayout, 1);
    ASSERT_EQ(gauge.SurveyCount, 1);
    // One row shows that the two sides were matched by depth; simply appended they would make two.
    ASSERT_EQ(gauge.Surveys[0].RowCount, 1);
    EXPECT_DOUBLE_EQ(gauge.Surveys[0].XN[0], 10);
    EXPECT_DOUBLE_EQ(gauge.Surveys[0].YN[0], 20);
    EXPECT_EQ(Tree().GenbaTreeView->currentItem()->text(0), QStringLiteral("D-9"));
}

// A two-direction pipe strain gauge's "XML 操作..." (the hook its entry
// window calls) → XMLファイル保存 → its save dialog → XML保存 writes the X-side
// and Y-side sheets from the real calculation sheet against the first survey,
// keeps the settings with the gauge, and both sheets read back into a fresh one.
TEST_F(XmlSheetRoadTest, PipeStrainSheetsSavedThroughTheXmlCommand)
{
    OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("XML操作 (パイプ式歪計)"));
        EXPECT_TRUE(Child<QPushButton>(chooser, QStringLiteral("CommandSave"))->isEnabled());
        EXPECT_TRUE(Child<QLabel>(chooser, QStringLiteral("LabelReason"))->text().isEmpty());
        SaveShot(chooser, QStringLiteral("XMLSelectFormDist"));
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandSave")), Qt::LeftButton);
    });
    OnModalOnceShown<XMLDistForm>([this](XMLDistForm& form) {
        Child<QLineEdit>(form, QStringLiteral("TextFolder"))->setText(out.path());
        Child<QLineEdit>(form, QStringLiteral("TextFile"))->setText(QStringLiteral("distX.xml"));
        // The two directions are two sheets, each with its own folder and file name, but one
        // boring number serves both and puts them in BRG0004.
        Child<QLineEdit>(form, QStringLiteral("TextFolder2"))->setText(out.path());
        Child<QLineEdit>(form, QStringLiteral("TextFile2"))->setText(QStringLiteral("distY.xml"));
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("4"));
        Child<QTabWidget>(form, QStringLiteral("TabStrip"))->setCurrentIndex(2);
        Child<QCheckBox>(form, QStringLiteral("CheckSketch1"))->setChecked(true);
        SaveShot(form, QStringLiteral("XMLDistFormRoad"));
        messages.clear();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    ASSERT_TRUE(EntryFormHooks::ShowXml);
    // The hook is called directly, without an entry window, and returns after both dialogs have
    // closed. It answers false here although the sheets are written and the gauge is marked
    // unsaved.
    EXPECT_FALSE(EntryFormHooks::ShowXml(&Frame(), QStringLiteral("D-1"), KindDist, 0));
    Settle();
    const int32_t index = DistModule::FindDistGauge(QStringLiteral("D-1"), true);
    ASSERT_GE(index, 0);
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    EXPECT_EQ(gauge.XmlHeader.TestCode, QStringLiteral("B1731"));
    EXPECT_TRUE(gauge.Unsaved);
    auto text = [this](const QString& name) {
        QFile file(out.path() + QStringLiteral("/BRG0004/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return Cp932::Decode(file.readAll());
    };
    // X: strains 5, 15 then 8, 17; changes 3, 2; summed from the bottom 5, 2.
    // Y: strains 10, 0 then 5, 2; changes -5, 2; summed -3, 2.
    const QString x = text(QStringLiteral("distX.xml"));
    const QString y = text(QStringLiteral("distY.xml"));
    // The searched text is the 1 m row of the second survey. It spans four neighbouring elements,
    // so their order and the absence of space between them are checked with the values.
    EXPECT_TRUE(x.contains(QStringLiteral("<地中ひずみ計の測定値Iμ>8</地中ひずみ計の測定値Iμ><初期値>5</初期値>"
                                          "<各深さでの変動量>3</各深さでの変動量><累積変動量>5</累積変動量>")));
    EXPECT_TRUE(y.contains(QStringLiteral("<地中ひずみ計の測定値Iμ>5</地中ひずみ計の測定値Iμ><初期値>10</初期値>"
                                          "<各深さでの変動量>-5</各深さでの変動量><累積変動量>-3</累積変動量>")));
    EXPECT_TRUE(QFileInfo::exists(out.path() + QStringLiteral("/BRG0004/B1731_04.DTD")));

    DistGaugeRecord fresh;
    // The layout is set before reading, as the two calls below each fill one direction, 1 for X
    // and 2 for Y, of the same record. The second adds to the surveys of the first, so the count
    // stays 2 and does not become 4.
    fresh.GaugeLayout = 1;
    ASSERT_TRUE(XMLDistModule::ReadDistXml(out.path() + QStringLiteral("/BRG0004/distX.xml"), fresh, 1, true));
    ASSERT_TRUE(XMLDistModule::ReadDistXml(out.path() + QStringLiteral("/BRG0004/distY.xml"), fresh, 2, true));
    ASSERT_EQ(fresh.SurveyCount, 2);
    for (int k = 0; k < 2; ++k)
        for (int r = 0; r < 2; ++r) {
            // One value from each sheet is compared, XN from the X side and YR from the Y side,
            // which also shows that reading Y left X in place.
            EXPECT_EQ(fresh.Surveys[size_t(k)].XN[size_t(r)], gauge.Surveys[size_t(k)].XN[size_t(r)]);
            EXPECT_EQ(fresh.Surveys[size_t(k)].YR[size_t(r)], gauge.Surveys[size_t(k)].YR[size_t(r)]);
        }
}

// The tiltmeter's save dialog has "ヘルプ", which opens the page of the data
// sheets; the water level's has none, and ends the line that names its test
// at the closing quote.
TEST_F(XmlSheetRoadTest, TheSaveDialogsOfferHelpAndBreakTheirNotesAsTheirKindsDo)
{
    // Both results are declared outside the handler because they are checked after the dialog has
    // gone. Their starting values fail those checks, so a handler that does not get this far is
    // noticed.
    QString helpText;
    bool stayedOpen = false;
    OnSaveDialog<QDialog>(QStringLiteral("T-1"), KindTilt, [&](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("XML保存 (地盤傾斜計)"));
        auto* help = form.findChild<QPushButton*>(QStringLiteral("CommandHelp"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("ヘルプ"));
        QTest::mouseClick(help, Qt::LeftButton);
        // The help is a window of its own and not a child of the dialog, so it is searched for
        // among the top-level widgets while the dialog is still open.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* browser = top->findChild<QTextBrowser*>(); browser && top->isVisible())
                helpText = browser->toPlainText();
        stayedOpen = form.isVisible();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(helpText.contains(QStringLiteral("XMLと計器参照リスト"))) << helpText.left(200).toStdString();

    OnSaveDialog<XMLWaterForm>(QStringLiteral("W-1"), KindWater, [&](XMLWaterForm& form) {
        EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("CommandHelp")), nullptr);
        const QStringList note = Note(form);
        // value() gives an empty text for a missing entry where an index would abort. The line has
        // to end at the closing quote, with the words that follow it starting the next one.
        EXPECT_EQ(note.value(1), QStringLiteral("平成28年10月」 中の地盤調査試験 \"観測井による砂質・礫質地盤の地下水位測定\""));
        EXPECT_EQ(note.value(2), QStringLiteral("に準拠したものになります。 ( JGS基準番号： JGS 1312-2012 )"));
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
}

} // namespace
