// A user asks for a pipe strain gauge's reports through the composed program:
// the site tree opens its entry window, "印刷..." the report choice, OK the
// output dialog of the chosen report over the gauge's surveys.

#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/entry/DistForm.h"
#include "platform/grid/SpreadGrid.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistPrForm.h"
#include "reports/pipestrain/DistPrSelectForm.h"

#include <QLabel>
#include <QRadioButton>

namespace {

class DistPrintRoadTest : public SaveFrameFixture {
protected:
    // Pipe strain gauge D-1, one direction, with three surveys of four rows.
    void MakePrintSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindDist)->New(QStringLiteral("D-1"));
            ASSERT_GE(index, 0);
            DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
            record.Header.DrillDepth = 5;
            record.GaugeLayout = 0;
            for (int s = 0; s < 3; ++s) {
                DistSurvey survey;
                survey.SurveyDate = Day(2021, 3, 5 + s);
                DistModule::ResizeSurveyRows(survey, 4);
                for (int r = 0; r < 4; ++r) {
                    survey.Depth[size_t(r)] = r + 1;
                    survey.XN[size_t(r)] = 100 + s;
                    survey.XR[size_t(r)] = 100;
                }
                record.Surveys.push_back(survey);
            }
            record.SurveyCount = 3;
            record.Loaded = true;
        });
    }
};

TEST_F(DistPrintRoadTest, PrintOfTheEntryWindowReachesTheReportChoiceAndTheOutputDialog)
{
    MakePrintSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    DistForm* form = OpenEntryFromTree<DistForm>(*frame, KindDist, QStringLiteral("D-1"));
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());

    bool chose = false;
    bool listed = false;
    frame->Timer1().start();
    OnModalOnceShown<DistPrSelectForm>([&](DistPrSelectForm& choice) {
        chose = true;
        EXPECT_EQ(choice.windowTitle(), QStringLiteral("パイプ式歪計印刷タイプ選択"));
        EXPECT_FALSE(frame->Timer1().isActive()) << "the auto-save clock waits for the dialogs";
        SaveShot(choice, QStringLiteral("DistPrSelectFormRoad"));
        OnModalOnceShown<DistPrForm>([&](DistPrForm& dialog) {
            listed = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("パイプ式歪計計算書(変動量差)の印刷"));
            EXPECT_EQ(dialog.vaSpread1->MaxRows(), 3);
            EXPECT_EQ(dialog.LabelDate->text(), QStringLiteral("2021/03/05"));
            EXPECT_EQ(PrintModule::DateGridOfKind(KindDist), dialog.vaSpread1);
            SaveShot(dialog, QStringLiteral("DistPrFormRoad"));
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible());
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(choice.RptTypeRadio[1], Qt::LeftButton);
        QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComPrn"));
    QApplication::processEvents();
    EXPECT_TRUE(chose);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(frame->Timer1().isActive());
    EXPECT_EQ(PrintModule::DateGridOfKind(KindDist), nullptr);
    // No page builder is part of the program yet.
    EXPECT_EQ(messages, QStringList{QStringLiteral("パイプ式歪計計算書(変動量差)の印刷はまだ利用できません。")});
}

} // namespace
