/*
 * Operates the survey report dialog by mouse clicks and checks which period and kinds reach the
 * report. Site data is set up before a form is constructed, since the form takes its year and
 * check boxes from it. Command1 builds the report and hands it to the ShowPreview hook, where the
 * fixture notes the page count and texts in place of a window.
 */
#include "reports/KansokuPrForm.h"

#include "ReportSite.h"

#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/SurveyRptModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

class KansokuPrFormTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        SurveyRptModule::RegisterPageBuilder();
        // The hook is static and captures this fixture, so TearDown has to empty it before the
        // fixture is gone. Texts are appended and never cleared; a test that made two reports
        // would see both mixed.
        KansokuPrForm::ShowPreview = [this](PreviewDlg& preview) {
            const PrintDocument& doc = preview.vsPrint->Document();
            pages = doc.PageCount();
            for (int p = 1; p <= doc.PageCount(); ++p)
                for (const auto& e : doc.Elements(p))
                    if (e.kind == PrintDocument::ElementKind::Text && !e.text.isEmpty())
                        texts << e.text;
        };
    }
    void TearDown() override
    {
        KansokuPrForm::ShowPreview = {};
        ReportSiteTest::TearDown();
    }
    int pages = 0;
    QStringList texts;
};

TEST_F(KansokuPrFormTest, ThePeriodAndKindsChosenAreReported)
{
    OpenGenba.StartDate = Date(2020, 6, 10);
    AddWater(QStringLiteral("W-1"), {Date(2019, 4, 2), Date(2019, 5, 2)});
    AddWeather(KindRain, QStringLiteral("R-1"), {Date(2019, 4, 2)});
    KansokuPrForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The years run from 1900 to 2100, both included. The start date chooses the year, but the
    // month begins at 1月 although the site starts in June.
    EXPECT_EQ(form.Combo1->count(), 201);
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("2020年"));
    EXPECT_EQ(form.Combo2->currentText(), QStringLiteral("1月"));
    for (int k = 0; k < 11; ++k) {
        // A kind without data is disabled and unchecked; one with data starts checked.
        const bool has = k == KindWater || k == KindRain;
        EXPECT_EQ(form.Check1[size_t(k)]->isEnabled(), has) << k;
        EXPECT_EQ(form.Check1[size_t(k)]->isChecked(), has) << k;
    }
    // The month list stops at its ends; three steps on give 4月.
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    EXPECT_EQ(form.Combo2->currentText(), QStringLiteral("1月"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form.Command4, Qt::LeftButton);
    EXPECT_EQ(form.Combo2->currentText(), QStringLiteral("4月"));
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("2019年"));
    QTest::mouseClick(form.Check1[KindRain], Qt::LeftButton);
    EXPECT_FALSE(form.Check1[KindRain]->isChecked());
    form.grab().save(QDir::currentPath() + QStringLiteral("/KansokuPrForm.png"));

    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("2019年")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4月")));
    EXPECT_TRUE(texts.contains(QStringLiteral("W-1")));
    // The list compares whole strings, so the padding blanks count.
    EXPECT_EQ(texts.count(QStringLiteral("   1 回")), 4); // April and May, in the kind row and the instrument's
    EXPECT_FALSE(texts.contains(QStringLiteral("降水量")));

    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(KansokuPrFormTest, TheYearListStopsAtItsEndsAndAStartOutsideItChoosesNoYear)
{
    OpenGenba.StartDate = Date(2100, 3, 1);
    KansokuPrForm form;
    // 2100 is the last entry, so a step on stays there; below, a step back from index 0 stays at
    // 1900.
    QTest::mouseClick(form.Command6, Qt::LeftButton);
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("2100年"));
    form.Combo1->setCurrentIndex(0);
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("1900年"));

    OpenGenba.StartDate = NoDate;
    AddWater(QStringLiteral("W-1"), {Date(2019, 4, 2)});
    KansokuPrForm noYear;
    // Index -1 is how Qt marks a combo box with nothing chosen. The report then stays blank
    // although W-1 has readings in 2019.
    EXPECT_EQ(noYear.Combo1->currentIndex(), -1);
    QTest::mouseClick(noYear.Command1, Qt::LeftButton);
    // Since pages starts at 0 and the first form never made a report, the 1 also proves that the
    // preview was reached.
    EXPECT_EQ(pages, 1); // the document's one empty page
    EXPECT_TRUE(texts.isEmpty());
}

} // namespace
