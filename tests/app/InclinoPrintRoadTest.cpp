// A user prints an inclinometer's calculation sheet through the composed
// program: the site tree opens its entry window, "印刷..." the choice of the
// sheet type, OK the survey list, "印刷..." there the preview, whose pages are
// written as a PDF that poppler reads back.

#include "IndependentReaders.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/IncDstPrForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

class InclinoPrintRoadTest : public SaveFrameFixture {
protected:
    // Inclinometer B-1 with three surveys of 25 rows.
    void MakePrintSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            record.Header.DrillDepth = 20;
            for (int s = 0; s < 3; ++s) {
                InclinoSurvey survey;
                survey.SurveyDate = Day(2021, 3, 5 + s);
                InclinoModule::ResizeSurveyRows(survey, 25);
                for (int r = 0; r < 25; ++r) {
                    survey.Depth[size_t(r)] = 0.5 * (r + 1);
                    survey.X0[size_t(r)] = 10 + s;
                    survey.X180[size_t(r)] = 10 - s;
                    survey.Y0[size_t(r)] = 5;
                    survey.Y180[size_t(r)] = 5;
                }
                record.Surveys.push_back(survey);
            }
            record.SurveyCount = 3;
            record.Loaded = true;
        });
    }
};

TEST_F(InclinoPrintRoadTest, PrintOfTheEntryWindowReachesThePreviewOfTheCumulativeSheet)
{
    MakePrintSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    PicExplorer& tree = frame->Tree();
    QTreeWidget* view = tree.GenbaTreeView;
    QTreeWidgetItem* leaf = tree.Node(tree.SearthTreeNodes(KindInclino, QStringLiteral("B-1")));
    ASSERT_NE(leaf, nullptr);
    view->scrollToItem(leaf);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
    ASSERT_EQ(frame->MdiArea().subWindowList().size(), 1);
    auto* form = qobject_cast<InclinoForm*>(frame->MdiArea().subWindowList().first()->widget());
    ASSERT_NE(form, nullptr);

    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("孔内傾斜計計算書.pdf"));
    bool chose = false;
    bool listed = false;
    int pages = 0;
    frame->Timer1().start();
    OnModalOnceShown<IncPrSelectForm>([&](IncPrSelectForm& choice) {
        chose = true;
        EXPECT_FALSE(frame->Timer1().isActive()) << "the auto-save clock waits for the dialogs";
        OnModalOnceShown<IncDstPrForm>([&](IncDstPrForm& dialog) {
            listed = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("孔内傾斜計計算書(累積変動量)の印刷"));
            EXPECT_EQ(dialog.vaSpread1->MaxRows(), 3);
            EXPECT_EQ(PrintModule::DateGridOfKind(KindInclino), dialog.vaSpread1);
            SaveShot(dialog, QStringLiteral("IncDstPrFormRoad"));
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                pages = preview.vsPrint->Document().PageCount();
                EXPECT_TRUE(preview.vsPrint->WritePdf(pdf).Ok());
                preview.reject();
            });
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComPrn"));
    QApplication::processEvents();
    EXPECT_TRUE(chose);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(frame->Timer1().isActive());
    EXPECT_EQ(PrintModule::DateGridOfKind(KindInclino), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // 25 rows: two pages for the first survey, one for each other.
    EXPECT_EQ(pages, 4);
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    for (const char16_t* text : {u"孔内傾斜計計算書", u"累積変動量", u"B-1", u"(基準日)", u"1/4", u"4/4", u"20.00",
                                 u"50.000", u"2.000"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

} // namespace
