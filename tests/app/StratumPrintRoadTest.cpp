// A user prints a multi-layer gauge's calculation sheet through the composed
// program: the site tree opens its entry window, "印刷..." the print dialog
// over the gauge's surveys, 印刷... the preview, whose PDF is read back.

#include "IndependentReaders.h"
#include "InclinoEntryWindows.h"
#include "PreviewPrintJobs.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/entry/StratumForm.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/multilayer/StrPrForm.h"

#include <QLabel>

namespace {

// Follows one print from the site tree to a PDF file: the site is written and opened, the entry
// form's ComPrn opens the print dialog, and that dialog's Command2 opens the preview. The dialogs
// nest, so the preview's handler is registered inside the print dialog's handler, and both have
// finished when the press on ComPrn returns. Page count and PDF are taken while the preview is
// open and checked after it has closed.
class StratumPrintRoadTest : public SaveFrameFixture {
protected:
    // Multi-layer gauge M-1 storing differences, three surveys of 45 rows.
    void MakePrintSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindStratum)->New(QStringLiteral("M-1"));
            ASSERT_GE(index, 0);
            StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
            record.Header.DrillDepth = 45;
            record.Header.ValueMode = 0;
            record.Loaded = true;
            for (int s = 0; s < 3; ++s) {
                StratumModule::AddSurvey(Day(2021, 3, 5 + s), index);
                StratumSurvey& survey = record.Surveys[size_t(s)];
                for (int r = 1; r <= 45; ++r) {
                    StratumModule::SetStratumCell(survey, r, 1, double(r));
                    // Each survey holds one value over all its rows: 0, 0.5 and 1.0 for the three
                    // dates.
                    StratumModule::SetStratumCell(survey, r, 2, 0.5 * s);
                }
            }
        });
    }
};

TEST_F(StratumPrintRoadTest, PrintOfTheEntryWindowReachesThePreview)
{
    MakePrintSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    StratumForm* form = OpenEntryFromTree<StratumForm>(*frame, KindStratum, QStringLiteral("M-1"));
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());

    bool listed = false;
    // Stays 0 if the preview never opens, which the page count check below then reports.
    int pages = 0;
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("M-1.pdf"));
    OnModalOnceShown<StrPrForm>([&](StrPrForm& dialog) {
        listed = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("多層移動量計計算書の印刷"));
        // One row of the date grid for each of the three surveys.
        EXPECT_EQ(dialog.vaSpread1->MaxRows(), 3);
        EXPECT_EQ(dialog.LabelDate->text(), QStringLiteral("2021/03/05"));
        // PrintModule knows the dialog's grid while the dialog is open; the check after closing
        // expects null, so no pointer to a destroyed widget stays behind.
        EXPECT_EQ(PrintModule::DateGridOfKind(KindStratum), dialog.vaSpread1);
        SaveShot(dialog, QStringLiteral("StrPrFormRoad"));
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->Document().PageCount();
            EXPECT_TRUE(preview.vsPrint->WritePdf(pdf).Ok());
            EXPECT_EQ(PrintedJobNames(preview), JobsNamed(JobNameAfterHeading(preview, QStringLiteral("M-1"))));
            preview.reject();
        });
        // The click returns once the preview has been rejected. The print dialog must still be
        // there, and Command3 then ends it.
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComPrn"));
    QApplication::processEvents();
    EXPECT_TRUE(listed);
    EXPECT_EQ(PrintModule::DateGridOfKind(KindStratum), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // The first date needs two pages because its first page holds 38 rows, while each later date
    // gets all 45 rows on one, which makes 4 pages in total. The texts 1/4 and 4/4 looked for in
    // the PDF rest on the same count.
    EXPECT_EQ(pages, 2 + 1 + 1) << "45 rows: 38 + 7 on the first date, one page each later";
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    for (const char16_t* text : {u"多層移動量計計算書", u"M-1", u"(基準日)", u"1/4", u"4/4", u"深度累加量"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

} // namespace
