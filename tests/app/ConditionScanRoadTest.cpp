// 条件走査 of a regression figure's settings in the composed program: the
// sheet settings' 変更... and 詳細設定... reach the regression settings, whose
// 条件走査 opens the scan dialog; a scan is stopped and run again, the report
// opens in the preview, and 計算結果反映 hands the best α, n and d back to the
// settings, which the figure keeps and draws.

#include "IndependentReaders.h"
#include "PreviewPrintJobs.h"
#include "RegressionRoadFixture.h"

#include "analysis/regression/figure/ARWCtlForm.h"
#include "analysis/regression/scan/ARWScanForm.h"
#include "common/TypeModule.h"
#include "common/forms/DocumentHost.h"
#include "document/templates/TempItemForm.h"
#include "print/PreviewDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace condition_scan_road {

// The helpers here hold no state. Everything the dialogs report is carried out of the nested
// handlers in the test's own locals.
class ConditionScanRoadTest : public RegressionRoadFixture {
protected:
    // Clicking another widget after typing takes the focus out of the box, the way a user finishes
    // an entry. Typing alone would leave the box still being edited.
    static void Leave(QLineEdit* box, const QString& text, QWidget* next)
    {
        TypeInto(box, text);
        ClickInto(next);
    }

    // Maps digits and the point to their full-width forms and passes every other character
    // through, so "0.5" becomes "０．５". A digit is offset from U+FF10 by its value: 5 gives U+FF15.
    static QString FullWidth(const QString& text)
    {
        QString wide;
        for (const QChar c : text)
            wide += c == u'.' ? QChar(0xFF0E) : c.isDigit() ? QChar(0xFF10 + c.digitValue()) : c;
        return wide;
    }
};

TEST_F(ConditionScanRoadTest, TheScansBestSettingsReachTheFigure)
{
    bool scanned = false;
    int previews = 0;
    QStringList jobs;
    QString heading;
    QString stoppedLabel, completeLabel, alphaShown, daysShown, delayShown;
    QStringList scanMessages;
    CDataARW best;

    // Runs inside three other open dialogs, so it copies what it sees into the captured locals.
    // The checks after the dialogs have closed read those, not the form.
    const auto scan = [&](ARWScanForm& form) {
        scanned = true;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("条件走査で回帰分析を行う"));
        EXPECT_EQ(form.LabelAnalyzeSetting->text(), QStringLiteral("基本データ - R-1"));
        // Each call clicks the box that is filled next. The last one clicks TextJ2[0] without
        // typing there, so that TextJ3[1] has also been left before the pattern count is read.
        Leave(form.TextJ1[0], QStringLiteral("0.5"), form.TextJ1[2]);
        Leave(form.TextJ1[2], QStringLiteral("0.1"), form.TextJ3[1]);
        Leave(form.TextJ3[1], QStringLiteral("3"), form.TextJ2[0]);
        EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 20 件"));

        // Stopped at once: the first row is completed.
        QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.CommandStop, Qt::LeftButton); });
        // Remembering the count lets the check see just the messages of the stopped run, not
        // earlier ones or those of the full run.
        const qsizetype before = messages.size();
        // The stop click is queued before this one because the scan runs within the click: message
        // and label are read as soon as it returns. The timer fires when events are processed
        // during the scan.
        ClickInto(form.CommandScanningStart);
        scanMessages = messages.mid(before);
        stoppedLabel = form.LabelPatternCount->text();
        EXPECT_FALSE(form.CommandReport->isEnabled());
        SaveShot(form, QStringLiteral("ConditionScan-1-stopped"));

        ClickInto(form.CommandScanningStart);
        completeLabel = form.LabelPatternCount->text();
        // Copied before OK closes the form, as the reference for the settings dialog and the
        // figure.
        best = form.State().MaxCorrelationData;
        EXPECT_TRUE(form.CommandReport->isEnabled());
        SaveShot(form, QStringLiteral("ConditionScan-2-complete"));

        // Registered before the report button is clicked, since the preview is modal and holds
        // that click until it is rejected.
        OnModalOnceShown<PreviewDlg>([&previews, &jobs, &heading](PreviewDlg& preview) {
            ++previews;
            heading = FirstPageHeading(preview.vsPrint->Document());
            QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
            jobs = PrintedJobNames(preview);
            preview.reject();
        });
        ClickInto(form.CommandReport);
        // The preview had the activation, so the form is made active again before the next click.
        // The outer dialogs do the same after their inner one closes.
        QApplication::setActiveWindow(&form);
        ClickInto(form.OKButton);
    };

    const QString pdf = temp.filePath(QStringLiteral("回帰解析報告書.pdf"));
    PreviewDlg::AskPdfFileName = [&](QWidget*, const QString&) { return pdf; };
    // Each handler is registered just before the press that opens its dialog. The dialogs then
    // close from the inside out, each confirmed with its own button, so the scan's result passes
    // through every level to the figure.
    ClickRegression(Choose(0), [&](TempWizardForm& settings) {
        SelectRegressionRow(settings);
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            OnNextModal<ARWCtlForm>([&](ARWCtlForm& dialog) {
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("ComboBaseData")), QStringLiteral("R-1"));
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("ComboTargetData")), QStringLiteral("W-1"));
                OnNextModal<ARWScanForm>(scan);
                Press(dialog, QStringLiteral("CommandScanning"));
                QApplication::setActiveWindow(&dialog);
                // Read between the scan's OK and this dialog's own OK, which shows that the result
                // arrived in the boxes.
                alphaShown = Child<QLineEdit>(dialog, QStringLiteral("TextJ1"))->text().trimmed();
                daysShown = Child<QLineEdit>(dialog, QStringLiteral("TextJ2"))->text().trimmed();
                delayShown = Child<QLineEdit>(dialog, QStringLiteral("TextJ3"))->text().trimmed();
                SaveShot(dialog, QStringLiteral("ConditionScan-3-settings"));
                Press(dialog, QStringLiteral("OKButton"));
            });
            Press(row, QStringLiteral("Command4"));
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemChange"));
        Press(settings, QStringLiteral("Command3"));
    });
    ASSERT_TRUE(scanned) << "条件走査 reaches the scan dialog";
    EXPECT_EQ(scanMessages, QStringList{QStringLiteral("条件走査は中断されました。")});
    EXPECT_EQ(stoppedLabel, QStringLiteral("条件走査を中断しました。"));
    EXPECT_EQ(completeLabel, QStringLiteral("全 20 件の走査完了"));
    EXPECT_EQ(previews, 1);
    // The report's first page opens on its first chapter, under no heading.
    EXPECT_EQ(heading, QString());
    EXPECT_EQ(jobs, JobsNamed(QStringLiteral("回帰解析報告書 W-1"))) << "the report of the target instrument";
    // The hook is shared beyond this test and refers to the local path, so it is emptied once the
    // preview is done.
    PreviewDlg::AskPdfFileName = {};
    // The report of the completed scan, as a client would read it.
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // Guards the index into the page sizes below.
    ASSERT_GE(read.pageSizes.size(), 4);
    EXPECT_LT(read.pageSizes[0].width(), read.pageSizes[0].height()) << "A4 portrait";
    EXPECT_TRUE(read.text.contains(QStringLiteral("回帰分析"))) << read.text.left(400).toStdString();
    EXPECT_TRUE(read.text.contains(QStringLiteral("d=0"))) << "the table's delay columns";
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/ConditionScanReport1.png")));
    // Without a real correlation, the comparisons below could agree on values that were never set.
    ASSERT_NE(best.CorrelationValue(), MissingValue);
    EXPECT_EQ(alphaShown, TypeModule::FormatNumberOrBlank(best.JiAlpha, MissingValue, 0, 1, 3));
    // The scan handler types nothing into the TextJ2 boxes, so a fixed number is expected here
    // instead of one taken from the best result.
    EXPECT_EQ(daysShown, QStringLiteral("30"));
    EXPECT_EQ(delayShown, QString::number(best.JiDelayDays));

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    CFigCorrelation* figure = RegressionOf(*sheet);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ARWSystemData.JiAlpha, best.JiAlpha);
    EXPECT_EQ(figure->ARWSystemData.JiDelayDays, best.JiDelayDays);
    // The correlation is a calculated floating-point value and gets a tolerance, while α and the
    // delay must match exactly.
    EXPECT_NEAR(figure->ARWSystemData.CorrelationValue(), best.CorrelationValue(), 1e-6);
    const QString drawn = DrawnTexts(*sheet);
    // The figure's caption is searched with full-width digits, so the number is formatted as for
    // the dialog and then widened.
    const QString alpha = FullWidth(TypeModule::FormatNumberOrBlank(best.JiAlpha, MissingValue, 0, 1, 3));
    EXPECT_TRUE(drawn.contains(QStringLiteral("実効雨量　α＝") + alpha)) << drawn.toStdString();
    ASSERT_EQ(Documents().size(), 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("ConditionScan-4-sheet"));
}

} // namespace condition_scan_road
