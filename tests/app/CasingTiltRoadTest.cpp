// A user sets the casing-tilt correction of an inclinometer figure through
// the composed program: グラフ(&G)... of the main window, the row dialog's
// inclinometer figure, its settings' 観測日別設定 and the correction dialog,
// where a depth is chosen for a survey; the figure's settings keep it, with
// the site saved and opened again. The same road replaces the raw readings
// by corrected ones, which the open entry window shows at once.

#include "InclinoEntryWindows.h"
#include "SheetSiteFixture.h"

#include "document/templates/SelectTempForm.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/DrawDefine.h"
#include "files/KindRegistry.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/InclinoHoseiForm.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/figure/InclinoCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTableView>

namespace {

class CasingTiltRoadTest : public SheetSiteFixture {
protected:
    // B-1: three surveys ten days apart at 1 .. 5 m; the first without tilt,
    // the last tilted 1, 1, 2, 2, 2 (readings 2t and 0).
    void MakeInclinoSite()
    {
        MakeSite({QStringLiteral("W-1")}, [] {
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            record.Header.DrillDepth = 6;
            record.Header.DecimalDigits = 3;
            const double tilts[3][5] = {{0, 0, 0, 0, 0}, {0.5, 0.5, 1, 1, 1}, {1, 1, 2, 2, 2}};
            for (int s = 0; s < 3; ++s) {
                InclinoSurvey survey;
                survey.SurveyDate = Day(2022, 4, 1) + 10 * s;
                InclinoModule::ResizeSurveyRows(survey, 5);
                for (int r = 0; r < 5; ++r) {
                    survey.Depth[size_t(r)] = r + 1.0;
                    survey.X0[size_t(r)] = 2 * tilts[s][r];
                    survey.X180[size_t(r)] = 0;
                    survey.Y0[size_t(r)] = 2 * tilts[s][r];
                    survey.Y180[size_t(r)] = 0;
                }
                record.Surveys.push_back(survey);
            }
            record.SurveyCount = 3;
            record.Loaded = true;
        });
        ASSERT_NE(Open(), nullptr);
    }

    static InclinoGaugeRecord& Record()
    {
        return InclinoModule::InclinoRecords[size_t(InclinoModule::FindInclinoGauge(QStringLiteral("B-1"), true))];
    }

    // A new sheet through the main window's menu, its first figure row an
    // inclinometer figure whose settings dialog `figure` sets up and closes.
    static void NewInclinoFigure(std::function<void(InclinoCtlForm&)> figure)
    {
        QAction* item = Frame().Menus().Item(QStringLiteral("mnuDataNewGraph"));
        ASSERT_NE(item, nullptr);
        bool opened = false;
        OnNextModal<SelectTempForm>([](SelectTempForm& choice) {
            auto* list = Child<QListWidget>(choice, QStringLiteral("List1"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            Press(choice, QStringLiteral("ComOK"));
        });
        OnModalOnceShown<TempWizardForm>([&opened, figure](TempWizardForm& settings) {
            OnNextModal<TempItemForm>([&opened, figure](TempItemForm& row) {
                ChooseEntry(Child<QComboBox>(row, QStringLiteral("Combo1")),
                            DrawDefine::FigTypeToListIndex(CFigInclino::TypeCode));
                OnNextModal<InclinoCtlForm>([&opened, figure](InclinoCtlForm& dialog) {
                    opened = true;
                    figure(dialog);
                });
                Press(row, QStringLiteral("Command4"));
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemAdd"));
            Press(settings, QStringLiteral("Command3"));
        });
        item->trigger();
        Settle();
        EXPECT_TRUE(opened);
    }

    // In the figure settings: B-1 chosen, the correction switched on and
    // 観測日別設定 pressed, where `dialog` acts in the correction dialog.
    static void OpenCorrection(InclinoCtlForm& figure, std::function<void(InclinoHoseiForm&)> dialog)
    {
        ChooseEntry(figure.Combo1, 0);
        if (!figure.CheckHoseiKeisan->isChecked())
            QTest::mouseClick(figure.CheckHoseiKeisan, Qt::LeftButton, {}, QPoint(8, 8));
        ASSERT_TRUE(figure.CommandHoseiKeisan->isEnabled());
        bool reached = false;
        OnNextModal<InclinoHoseiForm>([&reached, dialog](InclinoHoseiForm& form) {
            reached = true;
            dialog(form);
        });
        Press(figure, QStringLiteral("CommandHoseiKeisan"));
        EXPECT_TRUE(reached) << "観測日別設定 opens the casing-tilt correction dialog";
    }

    // The last survey's row chosen in the dialog's grid and its depth 3 m.
    static void ChooseThreeMetresForTheLastSurvey(InclinoHoseiForm& form)
    {
        auto* view = form.SpreadHosei->findChild<QTableView*>();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 0)).center());
        QApplication::processEvents();
        EXPECT_EQ(form.CurrentSurvey(), 2);
        ChooseEntry(form.ComboHoseiDepth, form.ComboHoseiDepth->findText(QStringLiteral("3.00")));
        QString cell;
        form.SpreadHosei->GetText(InclinoHoseiForm::DepthColumn, 3, cell);
        EXPECT_EQ(cell, QStringLiteral("3.00"));
    }
};

} // namespace

TEST_F(CasingTiltRoadTest, TheFigureSettingsKeepTheDepthChosenInTheCorrectionDialog)
{
    MakeInclinoSite();
    NewInclinoFigure([](InclinoCtlForm& figure) {
        OpenCorrection(figure, [](InclinoHoseiForm& form) {
            QString base;
            form.SpreadHosei->GetText(InclinoHoseiForm::BaseColumn, 1, base);
            EXPECT_EQ(base, QStringLiteral("○")) << "the figure's reference date";
            ChooseThreeMetresForTheLastSurvey(form);
            SaveShot(form, QStringLiteral("InclinoHoseiFormRoad"));
            form.PictureArea->Picture().save(QDir::currentPath() + QStringLiteral("/InclinoHoseiGraphRoad.png"));
            Press(form, QStringLiteral("CommandOK"));
        });
        EXPECT_TRUE(figure.CheckHoseiKeisan->isChecked());
        Press(figure, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(Record().CasingTiltCorrection, -1);
    EXPECT_EQ(Record().Surveys[2].CorrectionDepth, 3.0);
    EXPECT_EQ(Record().Surveys[1].CorrectionDepth, MissingValue);
    EXPECT_EQ(Record().Surveys[2].X0[0], 2.0) << "the readings stay as they were";

    ASSERT_TRUE(Frame().SaveGenba());
    Open();
    EXPECT_EQ(Record().CasingTiltCorrection, -1);
    EXPECT_EQ(Record().Surveys[2].CorrectionDepth, 3.0);
}

TEST_F(CasingTiltRoadTest, ReplacingTheReadingsRewritesTheSurveysAndTheOpenEntryWindowShowsThem)
{
    MakeInclinoSite();
    InclinoForm* entry = OpenInclinoFromTree(Frame(), QStringLiteral("B-1"));
    ASSERT_NE(entry, nullptr);
    QString shown;
    entry->Grid().GetText(2, 1, shown);
    EXPECT_EQ(shown, QStringLiteral("2.000")) << "the latest survey's X0 at 1 m";
    answer = QMessageBox::Ok;
    NewInclinoFigure([](InclinoCtlForm& figure) {
        OpenCorrection(figure, [](InclinoHoseiForm& form) {
            ChooseThreeMetresForTheLastSurvey(form);
            Press(form, QStringLiteral("CommandDataChangeWith"));
        });
        EXPECT_FALSE(figure.CheckHoseiKeisan->isChecked()) << "the readings carry the correction now";
        EXPECT_FALSE(figure.CommandHoseiKeisan->isEnabled());
        Press(figure, QStringLiteral("OKButton"));
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("よろしいですか？")));
    // The correction of 2 a row is in the readings: 2 off X0, 2 onto X180.
    InclinoGaugeRecord& record = Record();
    EXPECT_EQ(record.Surveys[2].X0, (std::vector<double>{0, 0, 2, 2, 2, MissingValue}));
    EXPECT_EQ(record.Surveys[2].X180, (std::vector<double>{2, 2, 2, 2, 2, MissingValue}));
    EXPECT_EQ(record.Surveys[1].X0[0], 1.0) << "a survey without a depth is left alone";
    EXPECT_EQ(record.CasingTiltCorrection, 0);
    EXPECT_TRUE(OpenGenba.Changed);
    entry->Grid().GetText(2, 1, shown);
    EXPECT_EQ(shown, QStringLiteral("0.000"));
    entry->Grid().GetText(3, 1, shown);
    EXPECT_EQ(shown, QStringLiteral("2.000"));
    SaveShot(*entry, QStringLiteral("CasingTiltEntryRoad"));

    ASSERT_TRUE(Frame().SaveGenba());
    Open();
    EXPECT_EQ(Record().Surveys[2].X0[0], 0.0);
}
