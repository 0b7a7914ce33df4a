// A pipe strain gauge opened from the site tree of the real main window: its
// entry window takes typed and pasted readings and a depth grid, reads a text
// file, saves a data sheet of what was typed, and what was typed is saved with
// the site and read back. The inclinometer's 深度の間隔... reaches the same dialog.

#include "GridTyping.h"
#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "common/ProgramSettings.h"
#include "common/ResourceFolder.h"
#include "common/forms/DocumentHost.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextReadForm.h"
#include "exchange/TextReadFormOption.h"
#include "exchange/legacy/DistTXForm.h"
#include "exchange/xml/XMLDistForm.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSelectForm.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/entry/DistForm.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"
#include "site/GridEditMenu.h"
#include "site/entry/SetDepthForm.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Drives the entry windows of a pipe strain gauge and an inclinometer as a user would and compares
// the global records, the grid, the window title and the files written. Every test starts with
// MakeSite, which writes the site, then Open, which yields the main frame, then opens a window
// from the tree. A dialog's handler is registered before the press that shows the dialog, because
// a modal dialog holds that press until it closes. Record looks into the global gauge store at
// each call, so checks made after Open concern the gauges then in memory.
class DistEntryRoadTest : public SaveFrameFixture {
protected:
    // The clipboard and the resource folder belong to the whole process, so a paste text or folder
    // left behind would reach the next test.
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        ResourceFolder::SetPath({});
        SaveFrameFixture::TearDown();
    }

    // The site with pipe strain gauge D-1 (two directions, drilled 10 m, two
    // surveys of three rows) and inclinometer B-1 (three surveys); with
    // `water` both show a borehole water level.
    void MakeSite(bool water = false)
    {
        // A failed ASSERT in here returns from this lambda only, not from the test that called
        // MakeSite.
        WriteSite([water] {
            // What a data sheet needs of the site and the gauge.
            OpenGenba.InCharge = QStringLiteral("担当者");
            OpenGenba.Contractor = QStringLiteral("受注者");
            OpenGenba.Client = QStringLiteral("発注者");
            const int32_t index = KindRegistry::Find(KindDist)->New(QStringLiteral("D-1"));
            ASSERT_GE(index, 0);
            DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
            record.Header.Position.Elevation = 50;
            record.Header.Position.Latitude = {35, 40, 5, 0};
            record.Header.Position.Longitude = {139, 45, 12, 3456};
            record.Header.DrillDepth = 10;
            // The window shows this layout as 2方向 4ゲージ, which matches the four reading columns XN,
            // XR, YN and YR filled below.
            record.GaugeLayout = 1;
            record.Header.WaterObserve = water ? 1 : 0;
            // X readings differ by survey and row so that a mixed-up index shows: survey 1, row 1
            // holds XN 100 * 1 + 1 = 101 and XR -101, while survey 0 holds 1 and -1 there.
            for (int s = 0; s < 2; ++s) {
                DistSurvey survey;
                survey.SurveyDate = Day(2021, 3, 5 + s);
                // The rows must be laid out before the loop below writes to them by index.
                DistModule::ResizeSurveyRows(survey, 3);
                for (int r = 0; r < 3; ++r) {
                    survey.Depth[size_t(r)] = r + 1;
                    survey.XN[size_t(r)] = 100 * s + r;
                    survey.XR[size_t(r)] = -(100 * s + r);
                    survey.YN[size_t(r)] = 10;
                    survey.YR[size_t(r)] = 20;
                }
                record.Surveys.push_back(survey);
            }
            // The count stands beside the vector and does not follow push_back, so it has to be
            // set to match the two surveys added.
            record.SurveyCount = 2;
            record.Loaded = true;
            // A gauge of the older edition's kind: no direction chosen yet, no surveys.
            ASSERT_GE(KindRegistry::Find(KindDist)->New(QStringLiteral("P-1")), 0);
            const int32_t b = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(b, 0);
            // The inclinometer's depth dialog is later expected to propose this depth as its end,
            // 5.00.
            InclinoModule::InclinoRecords[size_t(b)].Header.DrillDepth = 5;
            InclinoModule::InclinoRecords[size_t(b)].Header.WaterObserve = water ? 1 : 0;
            if (water)
                for (auto [name, owner] :
                     {std::pair{QStringLiteral("D-1"), KindDist}, std::pair{QStringLiteral("B-1"), KindInclino}}) {
                    // The water level record bears the same name as its borehole gauge; OwnerKind
                    // tells whether it goes with the pipe strain gauge or the inclinometer.
                    WaterGaugeRecord& level = WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(name))];
                    level.Header.WaterObserve = 1;
                    level.OwnerKind = owner;
                }
            AddThreeEvenSurveys(InclinoModule::InclinoRecords[size_t(b)], 3);
        });
    }

    // Returns a reference into the global store, so it shows later edits. ASSERT cannot be used in
    // a function that returns a value; a gauge not found is therefore noted by EXPECT, and the
    // clamp turns -1 into 0 instead of a huge size_t. The store must hold at least one gauge.
    static const DistGaugeRecord& Record(const QString& name = QStringLiteral("D-1"))
    {
        const int32_t index = DistModule::FindDistGauge(name, true);
        EXPECT_GE(index, 0);
        return DistModule::DistGauges[size_t(std::max(index, 0))];
    }

    // Gives null when the window did not open, so callers assert on it. The top-level window is
    // made active and pending events are run so that focus has settled before keys are typed into
    // the grid.
    DistForm* OpenFromTree(MainFrame& frame, const QString& name = QStringLiteral("D-1"))
    {
        DistForm* form = OpenEntryFromTree<DistForm>(frame, KindDist, name);
        if (form) {
            QApplication::setActiveWindow(form->window());
            QApplication::processEvents();
        }
        return form;
    }
};

TEST_F(DistEntryRoadTest, ADoubleClickOpensTheGaugeAndWhatIsTypedIsSavedWithTheSite)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    DistForm* form = OpenFromTree(*frame);
    ASSERT_NE(form, nullptr) << "the pipe strain gauge opens its own entry window";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // The title carries the dates of the first and last survey, so it changes when a later survey
    // is read in.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("パイプ式歪計 - D-1  (2021/03/05～2021/03/06)"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("2方向 4ゲージ"));
    // CellText and TypeEnter take row, then column, both from 1; column 1 is the depth, then XN,
    // XR, YN, YR. Row 2, column 2 reads 101 only for survey 1, so the window has opened on the
    // latest survey.
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 2, 2), QStringLiteral("101"));
    SaveShot(*form->window(), QStringLiteral("DistFormRoad"));

    // A typed reading, then a paste through the main window's edit pop-up.
    GridTyping::TypeEnter(form->Grid(), 1, 4, QStringLiteral("-35"));
    // The tab parts two columns and the line end closes the row: 77 goes to XN and -78 to XR
    // beside it.
    QGuiApplication::clipboard()->setText(QStringLiteral("77\t-78\r\n"));
    // SetSelection takes column first, unlike TypeEnter: column 2, row 3 is XN[2].
    form->Grid().SetSelection(2, 3, 2, 3);
    // Run is given only the command, so the kind and slot of the target window have to be set in
    // these statics beforehand.
    GridEditMenu::formkind = KindDist;
    GridEditMenu::FormIndex = int16_t(form->Slot());
    GridEditMenu::Run(GridEditMenu::Command::Paste);
    EXPECT_EQ(Record().Surveys[1].YN[0], -35);
    EXPECT_EQ(Record().Surveys[1].XN[2], 77);
    EXPECT_EQ(Record().Surveys[1].XR[2], -78);

    // 深度の間隔...: every survey laid out from 0.50 m at 0.50 m to 2.00 m.
    QTest::mouseClick(form->Check1, Qt::LeftButton, {}, QPoint(8, form->Check1->height() / 2));
    ASSERT_TRUE(form->ComDepth->isEnabled());
    OnNextModal<SetDepthForm>([](SetDepthForm& dialog) {
        TypeInto(dialog.Text1, QStringLiteral("0.5"));
        // With the 0.50 m step of Option1[1], 0.5 to 2 gives the four depths 0.5, 1.0, 1.5 and
        // 2.0, one row more than the surveys had.
        TypeInto(dialog.Text2, QStringLiteral("2"));
        QTest::mouseClick(dialog.Option1[1], Qt::LeftButton);
        // Ticked, the depths go to both surveys; the inclinometer test leaves this box alone and
        // sees only the current survey change.
        dialog.Check1->setChecked(true);
        Press(dialog, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComDepth"));
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 4, 1), QStringLiteral("2.00")) << "the window shows the new depths";
    EXPECT_TRUE(Record().Unsaved);

    // Taken before the press, since closing an edited gauge is itself what raises the count.
    const int32_t changes = Record().ChangeCount;
    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    EXPECT_EQ(Record().ChangeCount, changes + 1) << "an edited gauge is drawn afresh";
    EXPECT_TRUE(frame->MdiArea().subWindowList().isEmpty());

    // Saving and opening again makes the checks below speak for the site file rather than for what
    // was still in memory; the frame pointer is taken anew.
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    frame = Open();
    ASSERT_NE(frame, nullptr);
    for (int s = 0; s < 2; ++s) {
        const DistSurvey& read = Record().Surveys[size_t(s)];
        // Fatal, because the next check reads four depths from the start of the array.
        ASSERT_EQ(read.RowCount, 4) << s;
        EXPECT_EQ(std::vector<double>(read.Depth.begin(), read.Depth.begin() + 4),
                  (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
    }
    EXPECT_EQ(Record().Surveys[1].YN[0], -35);
    EXPECT_EQ(Record().Surveys[1].XR[2], -78);
    // Survey 0 was given new depths but no typed reading, so its 100 * 0 + 1 must still be there.
    EXPECT_EQ(Record().Surveys[0].XN[1], 1);
    EXPECT_FALSE(Record().Unsaved);
}

TEST_F(DistEntryRoadTest, ATextFileIsReadIntoTheOpenWindowAndADataSheetSavedOfWhatWasTyped)
{
    MakeSite();
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    {
        // The enclosing block closes the file, so its lines are written out before the dialog
        // reads them.
        QFile file(files.filePath(QStringLiteral("new.tds")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One survey: date and remark on a line, then depth and the four readings for each row, so
        // 21 of the second row becomes XN[1].
        file.write(Cp932::EncodeLines({QStringLiteral("DST"), QStringLiteral("2021/04/01,読込"),
                                       QStringLiteral("1,11,12,13,14"), QStringLiteral("2,21,22,23,24")}));
    }
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    DistForm* form = OpenFromTree(*frame);
    ASSERT_NE(form, nullptr);
    // Set inside the handler, this shows that the chooser really came up; checks in a handler that
    // never ran would fail nothing.
    bool chosen = false;
    // Each handler is registered within that of the dialog whose button opens the next: chooser,
    // file reader, then the question about dates.
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        chosen = true;
        OnModalOnceShown<TextReadForm>([&](TextReadForm& dialog) {
            ASSERT_TRUE(dialog.Panel()->OpenFolder(files.path()));
            dialog.Panel()->SelectFile(QStringLiteral("new.tds"));
            // The reader asks what to do with surveys of dates already there.
            OnModalOnceShown<TextReadFormOption>([](TextReadFormOption& option) { Press(option, QStringLiteral("OKButton")); });
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandInput, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComLoad"));
    QApplication::processEvents();
    EXPECT_TRUE(chosen);
    // The file's date is later than both surveys of the site, so it is added as a third, at index
    // 2, and none is replaced.
    ASSERT_EQ(Record().SurveyCount, 3);
    EXPECT_EQ(Record().Surveys[2].XN[1], 21);
    EXPECT_EQ(Record().Surveys[2].Remark, QStringLiteral("読込"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("パイプ式歪計 - D-1  (2021/03/05～2021/04/01)"));

    // A typed reading goes into the data sheet of the latest survey.
    Press(*form, QStringLiteral("Command2"));
    Press(*form, QStringLiteral("Command1"));
    // Typing changes the current survey, so the two presses must have ended on the one just read;
    // otherwise the 51 below would land in another survey.
    ASSERT_EQ(Record().CurrentDate, Day(2021, 4, 1));
    QApplication::setActiveWindow(form->window());
    QApplication::processEvents();
    // Row 1, column 2 is XN[0], which the file had set to 11.
    GridTyping::TypeEnter(form->Grid(), 1, 2, QStringLiteral("51"));
    ASSERT_EQ(Record().Surveys[2].XN[0], 51);

    // Has to be set before the sheet is saved; TearDown sets it back.
    ResourceFolder::SetPath(QStringLiteral(TERVIX_SOURCE_DIR "/../resources"));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    OnNextModal<XMLSelectForm>([](XMLSelectForm& chooser) {
        QTest::mouseClick(Child<QPushButton>(chooser, QStringLiteral("CommandSave")), Qt::LeftButton);
    });
    OnModalOnceShown<XMLDistForm>([&out, this](XMLDistForm& dialog) {
        // The gauge has two directions, so the dialog takes one file for X and another for Y.
        Child<QLineEdit>(dialog, QStringLiteral("TextFolder"))->setText(out.path());
        Child<QLineEdit>(dialog, QStringLiteral("TextFile"))->setText(QStringLiteral("distX.xml"));
        Child<QLineEdit>(dialog, QStringLiteral("TextFolder2"))->setText(out.path());
        Child<QLineEdit>(dialog, QStringLiteral("TextFile2"))->setText(QStringLiteral("distY.xml"));
        Child<QLineEdit>(dialog, QStringLiteral("TextLocation1"))->setText(QStringLiteral("4"));
        Child<QTabWidget>(dialog, QStringLiteral("TabStrip"))->setCurrentIndex(2);
        Child<QCheckBox>(dialog, QStringLiteral("CheckSketch1"))->setChecked(true);
        // Emptied so that the check after the press concerns this save alone.
        messages.clear();
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandSave")), Qt::LeftButton);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComXML"));
    QApplication::processEvents();
    EXPECT_EQ(Record().XmlHeader.TestCode, QStringLiteral("B1731"));
    // The sheet lands in a subfolder of the chosen folder: the 4 typed as location gives BRG0004.
    QFile sheet(out.path() + QStringLiteral("/BRG0004/distX.xml"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Cp932::Decode(sheet.readAll()).contains(QStringLiteral("B1731")));
    // Reading into a separate record keeps the gauge in memory from standing in for the file. Its
    // layout is set first, to match the gauge that was saved.
    DistGaugeRecord fresh;
    fresh.GaugeLayout = 1;
    ASSERT_TRUE(XMLDistModule::ReadDistXml(sheet.fileName(), fresh, 1, true));
    ASSERT_EQ(fresh.SurveyCount, 3);
    EXPECT_EQ(fresh.Surveys[2].XN[0], 51) << "the sheet holds what was typed";
}

TEST_F(DistEntryRoadTest, AnOlderEditionFileBecomesASurveyOfTheOpenWindow)
{
    MakeSite();
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    // a.str holds one survey: 95 4 1 is read as 1995/04/01, and the reading 12 arrives in XR with
    // its sign turned, as -12. list.stf names that file, and it is the list that gets chosen in
    // the dialog.
    for (const auto& [name, lines] : {std::pair{QStringLiteral("a.str"), QStringList{QStringLiteral("95 4 1"), QStringLiteral("0.5 12")}},
                                      std::pair{QStringLiteral("list.stf"), QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                                                        QStringLiteral("\"a.str\"")}}}) {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp932::EncodeLines(lines));
    }
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Set before the dialog opens; its panel is then asked for list.stf without any folder being
    // opened by hand.
    ProgramSettings.ConversionFolder = files.path();
    DistForm* form = OpenFromTree(*frame, QStringLiteral("P-1"));
    ASSERT_NE(form, nullptr);
    OnModalOnceShown<TextFileForm>([](TextFileForm& chooser) {
        OnModalOnceShown<DistTXSForm>([](DistTXSForm& dialog) {
            dialog.Panel()->SelectFile(QStringLiteral("list.stf"));
            // The list is read before converting.
            Press(dialog, QStringLiteral("ComRead"));
            OnModalOnceShown<TextReadFormOption>([](TextReadFormOption& option) { Press(option, QStringLiteral("OKButton")); });
            QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandOutputDos, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComLoad"));
    QApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    const DistGaugeRecord& read = Record(QStringLiteral("P-1"));
    ASSERT_EQ(read.SurveyCount, 1);
    EXPECT_EQ(read.Surveys[0].SurveyDate, Day(1995, 4, 1));
    EXPECT_EQ(read.Surveys[0].XR[0], -12);
    // With a single survey, the first and last dates in the title are the same.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("パイプ式歪計 - P-1  (1995/04/01～1995/04/01)"));
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 1, 3), QStringLiteral("-12")) << "the window shows the survey read";
    EXPECT_TRUE(read.Unsaved);
}

TEST_F(DistEntryRoadTest, TheInclinometersDepthCommandLaysItsDepthsThroughTheSameDialog)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenInclinoFromTree(*frame, QStringLiteral("B-1"));
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());
    // The click goes near the left edge, on the mark itself, because the middle of a wide check
    // box can lie past its caption and not count as a hit. ComDepth is expected to be enabled
    // after it.
    QTest::mouseClick(form->Check1, Qt::LeftButton, {}, QPoint(8, form->Check1->height() / 2));
    ASSERT_TRUE(form->ComDepth->isEnabled());
    OnNextModal<SetDepthForm>([](SetDepthForm& dialog) {
        EXPECT_EQ(dialog.Text2->text(), QStringLiteral("5.00"));
        // Nothing else in the dialog is changed: up to the proposed 5.00 this option lays out 1, 3
        // and 5, a step of 2 m.
        QTest::mouseClick(dialog.Option1[3], Qt::LeftButton);
        Press(dialog, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComDepth"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    const int32_t index = InclinoModule::FindInclinoGauge(QStringLiteral("B-1"), true);
    ASSERT_GE(index, 0);
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    // Surveys count from 0, so index 2 is the latest of three, the one the window shows.
    const InclinoSurvey& latest = record.Surveys[2];
    ASSERT_EQ(latest.RowCount, 3);
    EXPECT_EQ(std::vector<double>(latest.Depth.begin(), latest.Depth.begin() + 3), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(record.Surveys[0].Depth[0], 0.5) << "only the current survey";
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 2, 1), QStringLiteral("3.00"));
    EXPECT_TRUE(record.Unsaved);
}

// On a screen of 1280 × 1024, as the main window first opens (1100 × 760)
// and at the whole screen, each borehole window opens inside the document
// area with its date, water level and remark in view.
TEST_F(DistEntryRoadTest, EachBoreholeWindowOpensWithinTheDocumentAreaOnA1280By1024Screen)
{
    MakeSite(true);
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Compares rectangles in the coordinates of the document area's viewport. Events run first, so
    // that the new window has its final place and size.
    const auto expectWithinArea = [frame](QWidget& form) {
        QApplication::processEvents();
        QWidget* view = frame->MdiArea().viewport();
        const QRect area = view->rect();
        const QRect child = DocumentHost::FrameOf(form)->geometry();
        EXPECT_TRUE(area.contains(child)) << form.objectName().toStdString() << " " << child.width() << " × "
                                          << child.height() << " at " << child.x() << ", " << child.y() << " in "
                                          << area.width() << " × " << area.height();
        std::vector<QWidget*> shown;
        for (QLabel* label : form.findChildren<QLabel*>())
            for (const char* word : {"観測日", "孔内水位", "記事"})
                if (label->text().startsWith(QString::fromUtf8(word)))
                    shown.push_back(label);
        // Guards the loop below: a label whose caption was not found would only be absent from the
        // list, and its place would go unchecked.
        EXPECT_EQ(shown.size(), 3U) << form.objectName().toStdString();
        for (const char* box : {"Combo1", "Text1", "Text2"})
            shown.push_back(Child<QWidget>(form, QString::fromLatin1(box)));
        for (QWidget* control : shown) {
            // A control's own position is relative to its parent, so it is carried over to the
            // viewport before the comparison.
            const QRect at(control->mapTo(view, QPoint(0, 0)), control->size());
            // Both parts are needed, since Qt also calls a control visible when it lies outside
            // the part of its parent that can be seen.
            EXPECT_TRUE(control->isVisible() && area.contains(at))
                << form.objectName().toStdString() << " " << control->objectName().toStdString() << " at "
                << at.x() << ", " << at.y();
        }
    };
    for (const QSize size : {QSize(1100, 760), QSize(1280, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " × " << size.height());
        // The resize and its events come before the windows open, so that they are placed in an
        // area that already has the new size.
        frame->resize(size);
        QApplication::processEvents();
        DistForm* dist = OpenFromTree(*frame);
        ASSERT_NE(dist, nullptr);
        expectWithinArea(*dist);
        SaveShot(*frame, QStringLiteral("DistFormInMainWindow%1").arg(size.width()));
        // Closed before the inclinometer opens, so that each window is measured alone and opens
        // anew at the next size.
        Press(*dist, QStringLiteral("ComClose"));
        QApplication::processEvents();
        InclinoForm* inclino = OpenInclinoFromTree(*frame, QStringLiteral("B-1"));
        ASSERT_NE(inclino, nullptr);
        expectWithinArea(*inclino);
        Press(*inclino, QStringLiteral("ComClose"));
        QApplication::processEvents();
    }
}

} // namespace
