// An inclinometer opened from the site tree of the real main window: its entry
// window shows the latest survey, takes a typed reading and a paste, reports
// through the edit pop-up's table, and what was typed is saved with the site
// and read back.

#include "GridTyping.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "instruments/inclinometer/entry/InclinoDataCheckForm.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/GridEditMenu.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

namespace {

class InclinoEntryRoadTest : public SaveFrameFixture {
protected:
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        SaveFrameFixture::TearDown();
    }

    // The site with inclinometer B-1: drilled 50 m, three decimals, two surveys of three rows.
    void MakeInclinoSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            record.Header.DrillDepth = 50;
            record.Header.DecimalDigits = 3;
            for (int s = 0; s < 2; ++s) {
                InclinoSurvey survey;
                survey.SurveyDate = Day(2021, 3, 5 + s);
                InclinoModule::ResizeSurveyRows(survey, 3);
                for (int r = 0; r < 3; ++r) {
                    survey.Depth[size_t(r)] = 0.5 * (r + 1);
                    survey.X0[size_t(r)] = s + r;
                    survey.X180[size_t(r)] = -(s + r) + 0.25;
                }
                record.Surveys.push_back(survey);
            }
            record.SurveyCount = 2;
            record.Loaded = true;
        });
    }

    InclinoForm* OpenFromTree(MainFrame& frame)
    {
        PicExplorer& tree = frame.Tree();
        QTreeWidget* view = tree.GenbaTreeView;
        QTreeWidgetItem* leaf = tree.Node(tree.SearthTreeNodes(KindInclino, QStringLiteral("B-1")));
        EXPECT_NE(leaf, nullptr);
        if (!leaf)
            return nullptr;
        view->scrollToItem(leaf);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
        if (frame.MdiArea().subWindowList().size() != 1)
            return nullptr;
        return qobject_cast<InclinoForm*>(frame.MdiArea().subWindowList().first()->widget());
    }

    static const InclinoGaugeRecord& Record()
    {
        const int32_t index = InclinoModule::FindInclinoGauge(QStringLiteral("B-1"), true);
        EXPECT_GE(index, 0);
        return InclinoModule::InclinoRecords[size_t(std::max(index, 0))];
    }
};

TEST_F(InclinoEntryRoadTest, ADoubleClickOpensTheLatestSurveyAndWhatIsTypedIsSavedWithTheSite)
{
    MakeInclinoSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenFromTree(*frame);
    ASSERT_NE(form, nullptr) << "the inclinometer opens its own entry window";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("孔内傾斜計 - B-1  (2021/03/05～2021/03/06)"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("03/06"));
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 2, 2), QStringLiteral("2.000"));
    EXPECT_TRUE(form->Check1->isChecked());
    SaveShot(*form->window(), QStringLiteral("InclinoFormRoad"));

    // A typed reading, then a paste through the main window's edit pop-up.
    QApplication::setActiveWindow(form->window());
    QApplication::processEvents();
    GridTyping::TypeEnter(form->Grid(), 1, 4, QStringLiteral("7.125"));
    QGuiApplication::clipboard()->setText(QStringLiteral("-3.5\t4.25\r\n"));
    form->Grid().SetSelection(4, 3, 4, 3);
    GridEditMenu::formkind = KindInclino;
    GridEditMenu::FormIndex = int16_t(form->Slot());
    GridEditMenu::Run(GridEditMenu::Command::Paste);
    const InclinoSurvey& latest = Record().Surveys[1];
    EXPECT_EQ(latest.Y0[0], 7.125);
    EXPECT_EQ(latest.Y0[2], -3.5);
    EXPECT_EQ(latest.Y180[2], 4.25);
    EXPECT_TRUE(Record().Unsaved);

    // The data check of the survey shown.
    OnNextModal<InclinoDataCheckForm>([](InclinoDataCheckForm& check) {
        EXPECT_EQ(check.LabelInforDate->text(), QStringLiteral("観測日 - 2021/03/06"));
        SaveShot(check, QStringLiteral("InclinoDataCheckFormRoad"));
        Press(check, QStringLiteral("CommandOK"));
    });
    Press(*form, QStringLiteral("CommandDataCheck"));

    const int32_t revision = Record().Revision;
    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    EXPECT_EQ(Record().Revision, revision + 1) << "an edited inclinometer is drawn afresh";
    EXPECT_TRUE(frame->MdiArea().subWindowList().isEmpty());

    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    frame = Open();
    ASSERT_NE(frame, nullptr);
    const InclinoSurvey& read = Record().Surveys[1];
    EXPECT_EQ(read.Y0[0], 7.125);
    EXPECT_EQ(read.Y0[2], -3.5);
    EXPECT_EQ(read.Y180[2], 4.25);
    EXPECT_EQ(read.X0[1], 2.0);
    EXPECT_FALSE(Record().Unsaved);
}

} // namespace
