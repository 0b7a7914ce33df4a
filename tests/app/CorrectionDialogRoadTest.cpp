// 検定・補正... of the real inclinometer entry window, opened from the site
// tree: the dialog works on a copy, OK writes it into the inclinometer to be
// saved with the site, and Cancel leaves the settings byte for byte.

#include "CorrectionRoadSite.h"
#include "InclinoEntryWindows.h"
#include "RealMessageBoxes.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "document/dates/SelectSurveyDate.h"
#include "platform/grid/SpreadGrid.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include <functional>

namespace {

class CorrectionDialogRoadTest : public SaveFrameFixture {
protected:
    // Inclinometer K-1: three surveys of eight rows every 0.5 m.
    void MakeCorrectionSite() { WriteSite([] { AddCorrectionRoadGauge(); }); }

    // The site opened in the main window, K-1's entry window opened from its tree.
    InclinoForm* OpenSiteAndEntryWindow()
    {
        MakeCorrectionSite();
        MainFrame* frame = Open();
        EXPECT_NE(frame, nullptr);
        return frame ? OpenEntryWindow(*frame) : nullptr;
    }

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

    static void ClickSurvey(TaoreNejireHoseiForm& dialog, int32_t row, int32_t col)
    {
        QTableView* view = Child<SpreadGrid>(dialog, QStringLiteral("HoseiInfoSpread"))->findChild<QTableView*>();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row - 1, col - 1)).center());
    }

    // On the results page: the survey's base becomes the picker's entry.
    static void ChooseBase(TaoreNejireHoseiForm& dialog, int32_t row, int entry)
    {
        auto* tabs = Child<QTabBar>(dialog, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ClickSurvey(dialog, row, 1);
        OnNextModal<SelectSurveyDate>([entry](SelectSurveyDate& picker) {
            Child<QComboBox>(picker, QStringLiteral("DateCombo"))->setCurrentIndex(entry);
            Press(picker, QStringLiteral("OkButton"));
        });
        Press(dialog, QStringLiteral("ChangeBaseSurveryDateButton"));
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
        ChooseBase(dialog, 3, 1);
        QString base;
        Child<SpreadGrid>(dialog, QStringLiteral("HoseiInfoSpread"))->GetText(2, 3, base);
        EXPECT_EQ(base, QStringLiteral("2023/06/08"));
        EXPECT_EQ(Child<QLabel>(dialog, QStringLiteral("SurveyDateLabel0"))->text(),
                  QStringLiteral("観測年月日 2023/06/15"));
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
    InclinoForm* form = OpenSiteAndEntryWindow();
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
            ChooseBase(dialog, 2, 2);
            Press(dialog, QStringLiteral("HoseiAllButton"));
            ClickSurvey(dialog, 1, 3);
            EXPECT_EQ(dialog.WorkingSettings()->HoseiInfoTable.Items(2).Info.BaseSurveyDate, Day(2023, 6, 15));
            EXPECT_FALSE(dialog.WorkingSettings()->HoseiInfoTable.Items(1).Info.RequestDriftX);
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
    InclinoForm* form = OpenSiteAndEntryWindow();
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

// A condition typed and not left, the results page chosen by a click on its
// tab, the wheel over the tab strip or the keys (Tab up to the strip,
// then Right): the box is checked as leaving it does, then the conditions as the
// page is chosen. K-1's depths run from 0.50 m to 4.00 m: 対象深度 99, 不動層（上）
// 9.0 and 不動層（下） 9.0 are told once in a real warning, 不動層（下） abc is
// refused without a word, the conditions page stays with nothing computed and
// the box holds the keys with its whole text selected; 対象深度 1.0 goes
// through to the results.
TEST_F(CorrectionDialogRoadTest, TheResultsTabChecksTheConditionBeingTyped)
{
    InclinoForm* form = OpenSiteAndEntryWindow();
    ASSERT_NE(form, nullptr);
    struct Way {
        const char* what;
        std::function<void(QTabBar&, QLineEdit&)> choose;
    };
    const Way ways[] = {
        {"a click on 結果",
         [](QTabBar& tabs, QLineEdit&) { QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center()); }},
        {"the wheel over the tabs",
         [](QTabBar& tabs, QLineEdit&) {
             WheelOn(*tabs.window(), tabs.mapTo(tabs.window(), tabs.tabRect(0).center()), -120);
         }},
        {"Tab up to the tabs, then Right",
         [](QTabBar& tabs, QLineEdit& box) {
             for (int i = 0; i < 30 && !tabs.hasFocus(); ++i) {
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 QApplication::processEvents();
                 // Refused as Tab left it: the keys are back in it.
                 if (box.hasFocus())
                     return;
             }
             if (!tabs.hasFocus()) {
                 ADD_FAILURE() << "Tab did not reach the tabs";
                 return;
             }
             QTest::keyClick(&tabs, Qt::Key_Right);
         }},
    };
    struct Case {
        const char* box;
        const char* typed;
        // Null where the value goes through, empty where the box refuses it
        // without a word.
        const char* told;
        const char* shown;
    };
    const Case cases[] = {
        {"ExtraPipeLengthTextBox", "99", "対象深度 が有効範囲にありません。", "99.00"},
        {"UpperImmovableLayerTextBox", "9.0", "不動層（上） が有効範囲にありません。", "9.00"},
        {"LowerImmovableLayerTextBox", "9.0", "不動層（下） が有効範囲にありません。", "9.00"},
        {"LowerImmovableLayerTextBox", "abc", "", "0.50"},
        {"ExtraPipeLengthTextBox", "1.0", nullptr, "1.00"},
    };
    QStringList faults;
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            const QString done = QStringLiteral("%1 %2, %3").arg(QString::fromLatin1(c.box), QString::fromUtf8(c.typed),
                                                               QString::fromUtf8(way.what));
            RealMessageBoxes::Shown warnings;
            OnNextModal<TaoreNejireHoseiForm>([&](TaoreNejireHoseiForm& dialog) {
                QApplication::setActiveWindow(&dialog);
                auto* box = Child<QLineEdit>(dialog, QString::fromLatin1(c.box));
                auto* tabs = Child<QTabBar>(dialog, QStringLiteral("MainTabStrip"));
                QTest::mouseClick(box, Qt::LeftButton);
                box->selectAll();
                QTest::keyClicks(box, QString::fromLatin1(c.typed));
                way.choose(*tabs, *box);
                QApplication::processEvents();
                const bool results = Child<QWidget>(dialog, QStringLiteral("OutputFrame"))->isVisible();
                if (!c.told) {
                    if (!warnings.texts.isEmpty() || !results)
                        faults << done + QStringLiteral(": not through to the results, told ") +
                                      warnings.texts.join(u'|');
                } else {
                    if (warnings.texts.size() != (*c.told ? 1 : 0) ||
                        (*c.told && !warnings.texts.front().startsWith(QString::fromUtf8(c.told))))
                        faults << done + QStringLiteral(": told ") + warnings.texts.join(u'|');
                    if (results || !Child<QWidget>(dialog, QStringLiteral("InputFrame"))->isVisible() ||
                        tabs->currentIndex() != 0)
                        faults << done + QStringLiteral(": the conditions page not shown alone");
                    if (!box->hasFocus() || box->text().trimmed() != QString::fromLatin1(c.shown) ||
                        box->selectedText() != box->text())
                        faults << done + QStringLiteral(": the box %1 \"%2\", \"%3\" selected")
                                             .arg(box->hasFocus() ? QStringLiteral("holds")
                                                                  : QStringLiteral("without the keys"),
                                                  box->text(), box->selectedText());
                }
                Press(dialog, QStringLiteral("CancelButton"));
            });
            Press(*form, QStringLiteral("ComTaoreNejireHosei"));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
