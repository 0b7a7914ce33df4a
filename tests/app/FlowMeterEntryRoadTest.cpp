// A flow meter opened from the site tree of the real main window: its entry
// window takes a typed reading, its edit pop-up reaches the window, テキスト操作...
// opens the text-file dialog of the flow meter, 印刷... opens the print dialog
// of its data list, and what was typed is saved with the site and read back.

#include "GridTyping.h"
#include "SheetSiteFixture.h"

#include "common/OleDate.h"
#include "exchange/TextFileForm.h"
#include "site/InstPropertyForm.h"
#include "instruments/flowmeter/FlowMeterEditForm.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/timeseries/TsPrForm.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Midnight of the given day as an OLE date. The result of FromParts is dereferenced unchecked, so
// pass only days that exist in the calendar.
double D(int year, int month, int day) { return *OleDate::FromParts(year, month, day, 0, 0, 0); }

// Each test starts with one flow meter, F-1, that has three daily readings, and works on the site
// as Open() gives it, not on the records filled in by the MakeSite callback.
class FlowMeterEntryRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before a site is built on it.
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1")}, [] {
            FlowMeterGaugeRecord& record =
                FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1")))];
            // The points must exist before the loop assigns them by index.
            FlowMeterModule::ResizeFlowMeterPoints(record, 3);
            // OLE dates count whole days, so adding i steps one day: i = 0 gives 1 March with
            // 10.0, i = 2 gives 3 March with 30.0.
            for (int32_t i = 0; i < 3; ++i)
                record.Points[size_t(i)] = ObservationPoint{D(2024, 3, 1) + i, 10.0 * (i + 1), QString()};
        });
        ASSERT_NE(Open(), nullptr);
    }

    void TearDown() override
    {
        // The clipboard belongs to the application, not to the fixture, so the flow copied by a
        // test would stay there for the next one.
        QGuiApplication::clipboard()->clear();
        SheetSiteFixture::TearDown();
    }

    static FlowMeterGaugeRecord& Record()
    {
        // Looked up by name on each call, so a test can go on using Record() after the site has
        // been reopened. The index is not checked: F-1 must exist, and after a rename the gauge
        // has to be sought under its new name.
        return FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::FindFlowMeterGauge(QStringLiteral("F-1"), true))];
    }

    // Right-clicks the grid's cell and chooses the item of the edit pop-up.
    static void PopUpCommand(SpreadGrid& grid, int32_t row, int32_t col, const char* item)
    {
        GridTyping::Activate(grid, row, col);
        auto* view = grid.findChild<QAbstractItemView*>();
        // A failed ASSERT leaves only this helper; the calling test goes on, and its own checks
        // then fail too.
        ASSERT_NE(view, nullptr);
        // Grid rows and columns count from 1, the view's model from 0: row 4, column 7 is index(3,
        // 6).
        const QPoint at = view->visualRect(view->model()->index(row - 1, col - 1)).center();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QStringLiteral("mnuPopupEdit"));
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        // The item is triggered through its action, not clicked. Closing the menu first keeps the
        // pop-up from being active while the command runs.
        menu->close();
        action->trigger();
        QApplication::processEvents();
    }
};

TEST_F(FlowMeterEntryRoadTest, ADoubleClickOpensTheFlowMetersWindowWhoseCommandsReachTheProgram)
{
    EntryForm* form = OpenEntryWindow(KindFlowMeter, QStringLiteral("F-1"));
    ASSERT_NE(form, nullptr);
    EXPECT_NE(qobject_cast<FlowMeterEditForm*>(form), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("F-1 - 流量計"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    SpreadGrid& grid = form->Grid();
    // Column 7 holds the flow, shown with three decimals: the third reading, 30.0, reads "30.000".
    EXPECT_EQ(GridTyping::CellText(grid, 3, 7), QStringLiteral("30.000"));

    // Row 4 is the first row after the three readings. Only the day is typed, yet the reading must
    // come out as 10 March 2024, so the window has to supply the year and month.
    GridTyping::TypeEnter(grid, 4, 3, QStringLiteral("10"));
    GridTyping::TypeEnter(grid, 4, 7, QStringLiteral("44.5"));
    // Fatal, because Points[3] is read next and exists only if the typed row became a fourth
    // reading.
    ASSERT_EQ(Record().PointCount, 4);
    EXPECT_EQ(Record().Points[3].date, D(2024, 3, 10));

    // The edit pop-up copies the flow of row 4 and pastes it into row 1.
    grid.SetSelection(7, 4, 7, 4);
    PopUpCommand(grid, 4, 7, "mnuPopupEditCopy");
    // What is copied is the text as displayed, "44.500" and not the typed "44.5". The comparison
    // ignores white space around it.
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("44.500"));
    grid.SetSelection(7, 1, 7, 1);
    PopUpCommand(grid, 1, 7, "mnuPopupEditPaste");
    // The paste has to reach the record, where it replaces 10.0, as well as the cell's text.
    EXPECT_EQ(Record().Points[0].value, 44.5);
    EXPECT_EQ(GridTyping::CellText(grid, 1, 7), QStringLiteral("44.500"));

    // A second double-click brings the same window back.
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindFlowMeter, QStringLiteral("F-1"))));
    Settle();
    EXPECT_EQ(Documents().size(), 1);

    bool chosen = false;
    // Set up before the button is pressed, since a modal dialog holds up Press until it closes.
    // Rejecting it leaves the readings as they are for the steps below.
    OnNextModal<TextFileForm>([&chosen](TextFileForm& chooser) {
        chosen = true;
        EXPECT_EQ(chooser.Kind, KindFlowMeter);
        EXPECT_EQ(chooser.InfoName, QStringLiteral("F-1"));
        chooser.reject();
    });
    Press(*form, QStringLiteral("cmdTextLoad"));
    EXPECT_TRUE(chosen);

    bool printing = false;
    OnModalOnceShown<TsPrForm>([&printing](TsPrForm& dialog) {
        printing = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("流量計データ一覧表の印刷"));
        EXPECT_EQ(dialog.fileName, QStringLiteral("F-1"));
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("cmdPrint"));
    Settle();
    EXPECT_TRUE(printing) << messages.join(u'|').toStdString();
    SaveShot(*form, QStringLiteral("FlowMeterEntryRoad"));

    // Taken just before closing, so that the check sees what the close adds: one step in all,
    // though both a typed reading and a paste came before it.
    const int32_t revision = Record().Revision;
    Press(*form, QStringLiteral("cmdFormClose"));
    Settle();
    EXPECT_EQ(Record().Revision, revision + 1);
    EXPECT_TRUE(Documents().isEmpty());

    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuGenbaSave")));
    // Reopening makes the checks below read the saved site. Points[0] carries the pasted 44.5,
    // Points[3] the typed one.
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Record().PointCount, 4);
    EXPECT_EQ(Record().Points[0].value, 44.5);
    EXPECT_EQ(Record().Points[3].date, D(2024, 3, 10));
    EXPECT_EQ(Record().Points[3].value, 44.5);
}

// The instrument settings rename the flow meter and change its unit while its
// window is open: the window takes the new name, caption and unit.
TEST_F(FlowMeterEntryRoadTest, TheOpenWindowFollowsARenameInTheInstrumentSettings)
{
    EntryForm* form = OpenEntryWindow(KindFlowMeter, QStringLiteral("F-1"));
    ASSERT_NE(form, nullptr);
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindFlowMeter, QStringLiteral("F-1"))));
    Settle();
    bool shown = false;
    OnNextModal<InstPropertyForm>([&shown](InstPropertyForm& dialog) {
        shown = true;
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("Text1")), QStringLiteral("F-2"));
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtFlowMeterUnit")), QStringLiteral("m3/s"));
        Press(dialog, QStringLiteral("ComOK"));
    });
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataSet")));
    Settle();
    ASSERT_TRUE(shown);
    // The same form pointer is used as before the rename: the open window must be updated in
    // place, not replaced.
    EXPECT_EQ(form->InfoName(), QStringLiteral("F-2"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("F-2 - 流量計"));
    EXPECT_EQ(Child<QLabel>(*form, QStringLiteral("lblSensorName"))->text(), QStringLiteral("F-2"));
    EXPECT_EQ(Child<QLabel>(*form, QStringLiteral("lblInstUnit"))->text(), QStringLiteral("(単位 m3/s)"));
    // The lookup by the new name must lead to this window's slot, or the program would no longer
    // find the window as that of F-2.
    EXPECT_EQ(FlowMeterModule::FindFlowMeterWindow(QStringLiteral("F-2")), form->Slot());

    // The window still edits the renamed flow meter.
    GridTyping::TypeEnter(form->Grid(), 2, 7, QStringLiteral("7"));
    // Row 2 of the grid is Points[1], whose 20.0 becomes 7. The gauge is sought as F-2, the only
    // name it has now.
    EXPECT_EQ(FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::FindFlowMeterGauge(QStringLiteral("F-2"), true))]
                  .Points[1]
                  .value,
              7.0);
}

} // namespace
