// The print settings of the interval composite displacement sheet as a user
// drives them from the print dialog: the depth lists, the interval stored,
// the refusals, and the print that waits for the depths.

#include "InclinoSheetFixture.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/inclinometer/GouseiHendouryouDetailPrintForm.h"
#include "reports/inclinometer/IncDstPrForm.h"
#include "reports/inclinometer/InclinoHendouRptModule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace inclinosheet {
namespace {

namespace Hendou = InclinoHendouRptModule;

// Drives the real dialogs over a borehole with three surveys on successive days, each with eight
// depth rows from 0.50 m to 4.00 m. Every row reads 0, 0.1 and 0.2 in turn, so from one survey to
// the next each changes by 0.1. The tests open the print dialog for B-1, go through its settings
// and then look at the values stored in the report module.
class GouseiHendouPrintFormTest : public InclinoSheetTest {
protected:
    void SetUp() override
    {
        InclinoSheetTest::SetUp();
        OpenGenba.DateFormat = 1;
        Hendou::RegisterPageBuilder();
        // As the program composes it: OK ticks the period in the open print dialog.
        PrintModule::DateGridOfKind = [](int32_t) { return IncDstPrForm::DateGrid(); };
        // The chosen rows are kept outside the dialogs and outlive them, so they are reset both
        // before and after each test; otherwise the preselection in one test would depend on the
        // one before.
        Hendou::TopDepthIndex = 0;
        Hendou::BottomDepthIndex = 0;
        for (int day = 1; day <= 3; ++day)
            AddSurvey(day, Rows(8, 0.1 * (day - 1)));
    }
    void TearDown() override
    {
        PrintModule::DateGridOfKind = {};
        Hendou::TopDepthIndex = 0;
        Hendou::BottomDepthIndex = 0;
        InclinoSheetTest::TearDown();
    }
    // Opens the settings from the print dialog's "印刷の設定..."; `user` closes them.
    static void Settings(IncDstPrForm& form, std::function<void(GouseiHendouryouDetailPrintForm&)> user)
    {
        bool shown = false;
        // Registered before the click, because the click opens a modal dialog and returns only
        // once `user` has closed it.
        OnNextModal<GouseiHendouryouDetailPrintForm>([&](GouseiHendouryouDetailPrintForm& settings) {
            shown = true;
            user(settings);
        });
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        // Without this, a dialog that never opened would skip every check inside `user` and the
        // test would still pass.
        EXPECT_TRUE(shown);
    }
    static QStringList Items(QComboBox& combo)
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
};

TEST_F(GouseiHendouPrintFormTest, TheFirstShowingOffersTheFirstSurveysDepthsFromTheFirstToTheDeepest)
{
    IncDstPrForm form(QStringLiteral("B-1"), 2);
    // A new print dialog has no depths chosen yet, so both ways out of it, print and Excel, are
    // closed.
    EXPECT_FALSE(form.Command2->isEnabled()) << "printing waits for the depths";
    EXPECT_FALSE(form.ExcelButton->isEnabled());
    SaveShot(form, QStringLiteral("IncDstPrFormInterval"));
    Settings(form, [](GouseiHendouryouDetailPrintForm& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("印刷の設定 (区間合成変位量)"));
        EXPECT_EQ(s.fileName, QStringLiteral("B-1"));
        EXPECT_EQ(Items(*s.TopDepthCombo).value(0), QStringLiteral("0.50 m"));
        EXPECT_EQ(s.TopDepthCombo->count(), 8);
        // The lower list has two entries more than the upper: after the eight depths come the
        // bottom of the hole at index 8 and all depths at index 9.
        EXPECT_EQ(Items(*s.BottomDepthCombo).mid(7), (QStringList{"4.00 m", "(孔底)", "(全深度)"}));
        EXPECT_EQ(s.TopDepthCombo->currentIndex(), 0);
        EXPECT_EQ(s.BottomDepthCombo->currentIndex(), 7);
        EXPECT_EQ(s.LabelDate[0]->text(), QStringLiteral("2021/04/01"));
        EXPECT_EQ(s.LabelDate[1]->text(), QStringLiteral("2021/04/03"));
        EXPECT_FALSE(s.Text8->isVisible()) << "borehole wording";
        EXPECT_EQ(s.Label2->text(), QStringLiteral("孔番号"));
        SaveShot(s, QStringLiteral("GouseiHendouryouDetailPrintForm"));
        s.BottomDepthCombo->setCurrentIndex(9);
        EXPECT_FALSE(s.TopDepthCombo->isEnabled()) << "all depths use no upper depth";
        EXPECT_FALSE(s.LabelUpperDep->isEnabled());
        SaveShot(s, QStringLiteral("GouseiHendouryouDetailPrintFormAllDepths"));
        // Back to an ordinary depth to see the upper list open again, then to all depths once
        // more, as that is the choice OK is to store.
        s.BottomDepthCombo->setCurrentIndex(3);
        EXPECT_TRUE(s.TopDepthCombo->isEnabled());
        s.BottomDepthCombo->setCurrentIndex(9);
        QTest::mouseClick(s.Command3, Qt::LeftButton);
    });
    EXPECT_EQ(Hendou::TopDepthIndex, 0);
    // The two special entries are stored as named constants, this one as SindoAllDepths and the
    // bottom of the hole as SindoHoleBottom.
    EXPECT_EQ(Hendou::BottomDepthIndex, Hendou::SindoAllDepths);
    // 1 marks that the depths were confirmed with OK; printing depends on it.
    EXPECT_EQ(IncDstPrForm::iDepthSelectComp, 1);
    EXPECT_TRUE(form.Command2->isEnabled());
    EXPECT_TRUE(form.ExcelButton->isEnabled());
}

TEST_F(GouseiHendouPrintFormTest, OkPutsTheRowsInOrderAndRefusesOneRowForBoth)
{
    IncDstPrForm form(QStringLiteral("B-1"), 2);
    RecordedMessageBoxes boxes;
    Settings(form, [&](GouseiHendouryouDetailPrintForm& s) {
        // The same row for both would leave no interval. The refusal keeps the dialog open, so the
        // second attempt below happens in the same showing.
        s.TopDepthCombo->setCurrentIndex(4);
        s.BottomDepthCombo->setCurrentIndex(4);
        QTest::mouseClick(s.Command3, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("上深度は下深度より浅い深度を選択してください。")});
        EXPECT_TRUE(s.isVisible());
        // Row 5 above and row 2 below are the wrong way round. OK accepts them and stores them
        // swapped, as 2 and 5.
        s.TopDepthCombo->setCurrentIndex(5);
        s.BottomDepthCombo->setCurrentIndex(2);
        QTest::mouseClick(s.Command3, Qt::LeftButton);
    });
    EXPECT_EQ(Hendou::TopDepthIndex, 2);
    EXPECT_EQ(Hendou::BottomDepthIndex, 5);

    // The next showing preselects them; Cancel stores nothing.
    Settings(form, [](GouseiHendouryouDetailPrintForm& s) {
        EXPECT_EQ(s.TopDepthCombo->currentIndex(), 2);
        EXPECT_EQ(s.BottomDepthCombo->currentIndex(), 5);
        // Changed only to be thrown away: after Cancel the stored lower row must still be 5.
        s.BottomDepthCombo->setCurrentIndex(8);
        QTest::mouseClick(s.Command4, Qt::LeftButton);
    });
    EXPECT_EQ(Hendou::BottomDepthIndex, 5);

    // A stored lower row not below the upper one, or past the rows, selects the deepest.
    for (const auto& [top, bottom] : {std::pair{5, 3}, {0, 12}}) {
        Hendou::TopDepthIndex = top;
        Hendou::BottomDepthIndex = bottom;
        Settings(form, [](GouseiHendouryouDetailPrintForm& s) {
            EXPECT_EQ(s.BottomDepthCombo->currentIndex(), 7);
            QTest::mouseClick(s.Command4, Qt::LeftButton);
        });
    }
}

TEST_F(GouseiHendouPrintFormTest, APeriodMatchingNoSurveyOrAMissingInclinometerIsRefused)
{
    IncDstPrForm form(QStringLiteral("B-1"), 2);
    RecordedMessageBoxes boxes;
    Settings(form, [&](GouseiHendouryouDetailPrintForm& s) {
        // Six hours in the gap between the second and the third survey: the period is in order but
        // holds no survey.
        s.LabelDate[0]->setText(QStringLiteral("2021/04/02 12:00"));
        s.LabelDate[1]->setText(QStringLiteral("2021/04/02 18:00"));
        QTest::mouseClick(s.Command3, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("観測期間が不正です。")});
        // Start and end between the same two surveys: refused. Narrowed to a survey: taken.
        s.LabelDate[1]->setText(QStringLiteral("2021/04/03"));
        s.BottomDepthCombo->setCurrentIndex(8);
        QTest::mouseClick(s.Command3, Qt::LeftButton);
    });
    // Only the third survey is left in the period, so start and end are the same zero-based index.
    EXPECT_EQ(PrintModule::SheetPrintHeader.StartIndex, 2);
    EXPECT_EQ(PrintModule::SheetPrintHeader.EndIndex, 2);
    EXPECT_EQ(Hendou::BottomDepthIndex, Hendou::SindoHoleBottom);
    QString tick;
    // Row 1 of the grid is the first survey, which OK has to untick because it lies before the new
    // period.
    form.vaSpread1->GetText(1, 1, tick);
    EXPECT_EQ(tick, QStringLiteral("0")) << "the surveys outside the period are unticked";

    // Emptied so that the next comparison sees only the message of the dialog below.
    boxes.boxes.clear();
    // Made directly and not through the print dialog's button, because the name has to be replaced
    // by one that matches no borehole before the dialog is shown.
    GouseiHendouryouDetailPrintForm lost(&form);
    lost.fileName = QStringLiteral("無い孔");
    ExecWith(lost, [&] {
        EXPECT_EQ(lost.TopDepthCombo->count(), 0);
        EXPECT_EQ(lost.BottomDepthCombo->count(), 0);
        QTest::mouseClick(lost.Command3, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("上深度および下深度を選択してください。")});
        // An accepted OK sets this to 1, as the first test shows, so a 0 after the earlier OK
        // means that this showing no longer counts the depths as chosen.
        EXPECT_EQ(IncDstPrForm::iDepthSelectComp, 0);
        QTest::mouseClick(lost.Command4, Qt::LeftButton);
    });
}

TEST_F(GouseiHendouPrintFormTest, PrintingWaitsForTheDepthsAndThenPreviewsTheSheet)
{
    {
        IncDstPrForm form(QStringLiteral("B-1"), 2);
        RecordedMessageBoxes boxes;
        // Cancel enables the buttons but does not count as a choice, so the click on print below
        // has to be refused with a message.
        Settings(form, [](GouseiHendouryouDetailPrintForm& s) { QTest::mouseClick(s.Command4, Qt::LeftButton); });
        ASSERT_TRUE(form.Command2->isEnabled()) << "the buttons open after a cancel too";
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], QStringLiteral("印刷の設定ボタンをクリックして、上深度・下深度を選択してください。"));
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Question);
        // The refusal comes before any calculation, so the table of the sheet has no rows.
        EXPECT_TRUE(Hendou::GouseiHendouTable().empty()) << "nothing is prepared";

        // OK on the untouched defaults takes the whole list, which prints as the interval 0.50 m
        // to 4.00 m.
        Settings(form, [](GouseiHendouryouDetailPrintForm& s) { QTest::mouseClick(s.Command3, Qt::LeftButton); });
        QStringList texts;
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            const PrintDocument& doc = preview.vsPrint->Document();
            // The texts are copied while the preview is open, since the document is reached
            // through the dialog; the checks follow after it has closed.
            for (const auto& e : doc.Elements(1))
                texts << e.text;
            preview.reject();
        });
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        EXPECT_TRUE(texts.contains(QStringLiteral("孔内傾斜計計算書(区間合成変位量)")));
        EXPECT_TRUE(texts.contains(QStringLiteral("  0.50m ～   4.00m")));
        EXPECT_TRUE(texts.contains(QStringLiteral("    0.700"))) << "survey 2: a change of 0.1 on each of the seven rows above 4 m";
        // The bar is back at its start once the preview has closed.
        EXPECT_EQ(form.ProgressBar1->value(), 0);
    }
    // The form is destroyed at the end of the inner block, which is why this check stands outside
    // it.
    EXPECT_EQ(IncDstPrForm::iDepthSelectComp, 0) << "closing the print dialog forgets the choice";
}

} // namespace
} // namespace inclinosheet
