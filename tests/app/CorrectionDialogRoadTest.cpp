// 検定・補正... of the real inclinometer entry window, opened from the site
// tree: the dialog works on a copy, OK writes it into the inclinometer to be
// saved with the site, and Cancel leaves the settings byte for byte.

#include "CorrectionRoadSite.h"
#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTreeWidget>

namespace {

class CorrectionDialogRoadTest : public SaveFrameFixture {
protected:
    // Inclinometer K-1: three surveys of eight rows every 0.5 m.
    void MakeCorrectionSite() { WriteSite([] { AddCorrectionRoadGauge(); }); }

    static InclinoForm* OpenEntryWindow(MainFrame& frame)
    {
        InclinoForm* form = OpenInclinoFromTree(frame, QStringLiteral("K-1"));
        if (form)
            QApplication::setActiveWindow(form->window());
        return form;
    }

    static InclinoGaugeRecord& Record()
    {
        const int32_t index = InclinoModule::FindInclinoGauge(QStringLiteral("K-1"), true);
        EXPECT_GE(index, 0);
        return InclinoModule::InclinoRecords[size_t(std::max(index, 0))];
    }

    static QByteArray Saved(const CTaoreNejireHoseiInfo& settings)
    {
        BinaryWriter writer;
        settings.FileSave(writer);
        return writer.Data();
    }
};

TEST_F(CorrectionDialogRoadTest, OkAfterABaseDateChangeIsSavedWithTheSiteAndComesBack)
{
    MakeCorrectionSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenEntryWindow(*frame);
    ASSERT_NE(form, nullptr);

    bool opened = false;
    OnNextModal<TaoreNejireHoseiForm>([&opened](TaoreNejireHoseiForm& dialog) {
        opened = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("検定・補正 - K-1"));
        EXPECT_EQ(Child<QLabel>(dialog, QStringLiteral("DepthRangeLabel"))->text(), QStringLiteral("4.00 m"));
        ASSERT_EQ(dialog.WorkingSettings()->HoseiInfoTable.count(), 3);
        SaveShot(dialog, QStringLiteral("TaoreNejireHoseiFormRoad"));
        // The third survey measured against the second.
        dialog.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate = Day(2023, 6, 8);
        auto* tabs = Child<QTabBar>(dialog, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        SaveShot(dialog, QStringLiteral("TaoreNejireHoseiFormRoadResults"));
        Press(dialog, QStringLiteral("OkButton"));
    });
    Press(*form, QStringLiteral("ComTaoreNejireHosei"));
    ASSERT_TRUE(opened) << "the entry window's button opens the dialog";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_TRUE(Record().Unsaved);

    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(Record().CorrectionSettings, nullptr);
    const CHoseiInfoTable& stored = Record().CorrectionSettings->HoseiInfoTable;
    ASSERT_EQ(stored.count(), 3);
    EXPECT_EQ(stored.Items(3).Info.BaseSurveyDate, Day(2023, 6, 8));
    EXPECT_EQ(stored.Items(2).Info.BaseSurveyDate, Day(2023, 6, 1));

    // The dialog opened again starts from the saved base.
    form = OpenEntryWindow(*frame);
    ASSERT_NE(form, nullptr);
    opened = false;
    OnNextModal<TaoreNejireHoseiForm>([&opened](TaoreNejireHoseiForm& dialog) {
        opened = true;
        EXPECT_EQ(dialog.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate, Day(2023, 6, 8));
        Press(dialog, QStringLiteral("CancelButton"));
    });
    Press(*form, QStringLiteral("ComTaoreNejireHosei"));
    EXPECT_TRUE(opened);
}

TEST_F(CorrectionDialogRoadTest, CancelAndTheCloseBoxLeaveTheSettingsByteForByte)
{
    MakeCorrectionSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenEntryWindow(*frame);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(Record().CorrectionSettings, nullptr);
    const QByteArray before = Saved(*Record().CorrectionSettings);
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        bool opened = false;
        OnNextModal<TaoreNejireHoseiForm>([&opened, closeBox](TaoreNejireHoseiForm& dialog) {
            opened = true;
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("SurveyPitchTextBox")), QStringLiteral("1.0"));
            Child<QLineEdit>(dialog, QStringLiteral("LowerImmovableLayerTextBox"))->setFocus();
            dialog.WorkingSettings()->HoseiInfoTable.Items(2).Info.BaseSurveyDate = Day(2023, 6, 15);
            auto* tabs = Child<QTabBar>(dialog, QStringLiteral("MainTabStrip"));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            if (closeBox)
                dialog.close();
            else
                Press(dialog, QStringLiteral("CancelButton"));
        });
        Press(*form, QStringLiteral("ComTaoreNejireHosei"));
        EXPECT_TRUE(opened);
        EXPECT_EQ(Saved(*Record().CorrectionSettings), before);
        EXPECT_FALSE(Record().Unsaved);
    }
}

// A double click on the results page's graph opens the enlarged graph of the
// selected survey; maximising redraws it at the screen's size and a left click on
// it closes the window, leaving the dialog as it was.
TEST_F(CorrectionDialogRoadTest, DoubleClickingTheGraphEnlargesIt)
{
    MakeCorrectionSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenEntryWindow(*frame);
    ASSERT_NE(form, nullptr);

    bool opened = false;
    bool enlarged = false;
    OnNextModal<TaoreNejireHoseiForm>([&](TaoreNejireHoseiForm& dialog) {
        opened = true;
        auto* tabs = Child<QTabBar>(dialog, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* picture = Child<HoseiPictureBox>(dialog, QStringLiteral("HoseiPictureBox"));
        ASSERT_NE(picture, nullptr);
        const QColor face = dialog.palette().color(QPalette::Button);
        OnModalOnceShown<InclinoGraphForm>([&](InclinoGraphForm& graph) {
            enlarged = true;
            EXPECT_EQ(graph.windowTitle(), QStringLiteral("累積変位グラフ"));
            const QImage& drawn = graph.GraphPicbox->Picture();
            EXPECT_EQ(drawn.size(), graph.GraphPicbox->size());
            EXPECT_NE(drawn.pixelColor(drawn.width() / 2, 3), face) << "the survey's graph, not an empty surface";
            const QSize small = graph.GraphPicbox->size();
            const int buttonRight = graph.width() - graph.CloseButton->geometry().right();
            graph.showMaximized();
            QApplication::processEvents();
            // The offscreen screen is smaller than the window's first size.
            EXPECT_NE(graph.GraphPicbox->size(), small);
            EXPECT_EQ(graph.width() - graph.CloseButton->geometry().right(), buttonRight) << "the button keeps its corner";
            EXPECT_EQ(graph.GraphPicbox->Picture().size(), graph.GraphPicbox->size());
            SaveShot(graph, QStringLiteral("InclinoGraphFormRoad"));
            QTest::mouseClick(graph.GraphPicbox, Qt::LeftButton);
        });
        QTest::mouseDClick(picture, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        Press(dialog, QStringLiteral("CancelButton"));
    });
    Press(*form, QStringLiteral("ComTaoreNejireHosei"));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(enlarged) << "the double click opens the enlarged graph";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
