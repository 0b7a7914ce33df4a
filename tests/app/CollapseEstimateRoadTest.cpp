// "予測" on the main window's toolbar in the composed program: the shipped
// failure-prediction template opens as a new sheet in its window, the sheet
// settings follow, and OK adds the sheet with its prediction figure to the
// site, its name list and the tree. Set on the site's extensometer, the
// figure's calculation sheet prints from its sheet dialog through the page
// builder the composition registers. A template that is missing is refused
// with the command's message and makes nothing.

#include "ChartSheetRoadFixture.h"
#include "FileDialogDriving.h"
#include "GridTyping.h"
#include "IndependentReaders.h"
#include "PreviewPrintJobs.h"
#include "SeriesChartReadings.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseCtlForm.h"
#include "analysis/collapse/CollapseEstimateDataSelectForm.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "analysis/collapse/sheet/CollapseDtPrForm.h"
#include "common/forms/DocumentHost.h"
#include "document/CPaperInfo.h"
#include "document/elements/CFigTitle.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "platform/grid/SpreadGrid.h"
#include "print/PreviewDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRadioButton>

#include <cmath>
#include <vector>

namespace {

constexpr int EstimateDays = 15;

class CollapseEstimateRoadTest : public ChartSheetRoadFixture, protected SeriesChartReadings {
protected:
    static constexpr int EstimateButton = 16;

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SystemModule::SeedGraphTemplates());
        ASSERT_TRUE(QFileInfo(TemplatePath()).isFile()) << "the template ships with the program";
        // A slope that creeps faster each day towards its failure on day 20.
        MakeSite({}, [] {
            OpenGenba.StartDate = Day0;
            std::vector<std::pair<double, double>> readings;
            for (int d = 0; d < EstimateDays; ++d)
                readings.emplace_back(d, -10.0 * std::log(1.0 - d / 20.0));
            AddExpand(QStringLiteral("E-1"), readings);
        });
        ASSERT_NE(Open(), nullptr);
    }

    static QString TemplatePath()
    {
        return QDir(SystemModule::GraphTemplateFolder()).filePath(QStringLiteral("A3-崩壊予測.tpl"));
    }

    // Clicks "予測" on the main toolbar; `settings` acts in the settings of the
    // new sheet and must close them. Without `settings` they may not open.
    static void ClickEstimate(std::function<void(TempWizardForm&)> settings = {})
    {
        ClickTemplateButton(EstimateButton, QStringLiteral("予測"), std::move(settings));
    }
};

TEST_F(CollapseEstimateRoadTest, TheTemplateBecomesASheetOfTheSiteWhoseFigurePrintsItsCalculationSheet)
{
    QAction* button = Frame().Menus().Toolbar1Button(EstimateButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("崩壊予測を行います。"));
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuCollapseEstimate"))->isEnabled());

    // ---- 予測: the template is seen in its maximised window while its
    // settings are open; OK as offered.
    QString offered;
    bool maximised = false;
    ClickEstimate([&](TempWizardForm& settings) {
        offered = Child<QLineEdit>(settings, QStringLiteral("Text15"))->text();
        EXPECT_EQ(settings.showmode, 0);
        if (Documents().size() == 1)
            maximised = Documents()[0]->isMaximized();
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(offered, QStringLiteral("無題1"));
    EXPECT_TRUE(maximised);

    // ---- The site's first sheet, in the tree, its leaf selected.
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1"}));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"無題1"}));
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題1")));
    EXPECT_TRUE(OpenGenba.Changed);
    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    EXPECT_EQ(sheet->PaperInfo().Length_X(), 420.0);
    EXPECT_EQ(sheet->PaperInfo().Length_Y(), 297.0);
    ASSERT_EQ(sheet->LstFigure.count(), 2);
    auto* figure = dynamic_cast<CFigCollapse*>(sheet->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(sheet->LstFigure.Item(2)->FigType(), CFigTitle::TypeCode);
    EXPECT_EQ(static_cast<CFigTitle*>(sheet->LstFigure.Item(2))->Title, QStringLiteral("崩壊予測"));
    EXPECT_TRUE(figure->fileName.isEmpty()) << "the template chooses no instrument";
    ASSERT_EQ(Documents().size(), 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("CollapseEstimateSheet"));

    // ---- The figure set on E-1 (as its settings' OK sets it), computed as
    // the sheet draws.
    figure->DataType = CFigCollapse::ExtensometerKind;
    figure->fileName = QStringLiteral("E-1");
    figure->CalcType = CollapseSecondaryCreep;
    figure->CalcStartTime = Day0;
    figure->CalcStepType = 0;
    figure->CalcStep = 1;
    figure->bRecalcNeed = true;
    Settle();
    RecordingSurface page(420, 420);
    DrawOnPage(*sheet, page);
    EXPECT_FALSE(figure->bRecalcNeed);
    ASSERT_EQ(figure->CollapseDataArray(CollapseSeriesPicked).size(), size_t(EstimateDays));

    // ---- Its sheet dialog prints through the composition's page builder:
    // the summary page and the pages from the calculation start.
    int32_t pages = 0;
    QStringList texts;
    OnNextModal<CollapseDtPrForm>([&](CollapseDtPrForm& form) {
        EXPECT_EQ(form.KoubanTextbox->text(), QStringLiteral("E-1"));
        form.PrintOption[1]->click();
        OnNextModal<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            for (int32_t p = 1; p <= pages; ++p)
                for (const auto& e : preview.vsPrint->Document().Elements(p))
                    if (e.kind == PrintDocument::ElementKind::Text)
                        texts << e.text;
            preview.reject();
        });
        Press(form, QStringLiteral("PrintButton"));
        EXPECT_EQ(form.ReportData().PageCount(), 1) << "15 readings on the first page";
        form.reject();
    });
    EXPECT_TRUE(CollapseDtPrForm::ShowForm(&Frame(), *figure));
    EXPECT_EQ(pages, 2) << "the summary and one table page";
    EXPECT_TRUE(texts.contains(QStringLiteral("崩壊予測時間一覧表"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("E-1")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // ---- Saved with the site, the sheet comes back as it was.
    const QByteArray made = SheetBytes(*sheet);
    ASSERT_NE(SavedAndOpenedAgain(QStringLiteral("無題1"), made, true), nullptr);
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1"}));
}

// The whole road of a user: 予測, the prediction row's 詳細設定..., the
// extensometer, 選択... for the creep start, 計算結果確認, 印刷 through the
// sheet dialog to the preview's PDF, Excel出力 to a workbook, OK; the figure
// draws the prediction and the site saves and opens again with it.
TEST_F(CollapseEstimateRoadTest, TheSettingsDialogSetsThePredictionWhoseSheetPrintsAsPdfAndWorkbook)
{
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("崩壊予測.pdf"));
    const QString book = QDir(temp.path()).filePath(QStringLiteral("崩壊予測.xlsx"));
    PreviewDlg::AskPdfFileName = [&](QWidget*, const QString&) { return pdf; };
    QString answerShown;
    QStringList jobs;
    QString job;
    QString offeredBook;
    bool reached = false;
    const auto setUp = [&](CollapseCtlForm& dialog) {
        reached = true;
        QTest::mouseClick(dialog.CalcTypeOption[1], Qt::LeftButton);
        QTest::mouseClick(dialog.DataTypeOption[0], Qt::LeftButton);
        ChooseText(dialog.FileNameCombo, QStringLiteral("E-1"));
        // The creep start: the first reading of the list.
        OnModalOnceShown<CollapseEstimateDataSelectForm>([](CollapseEstimateDataSelectForm& picker) {
            auto* grid = picker.findChild<SpreadGrid*>(QStringLiteral("DataSpread"));
            ASSERT_NE(grid, nullptr);
            GridTyping::ClickCell(*grid, 1, 2);
            QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("SelectButton")), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.SelectCalcStartTimeButton, Qt::LeftButton);
        EXPECT_FALSE(dialog.CalcStartTimeTextbox->text().trimmed().isEmpty());
        QTest::mouseClick(dialog.CommandCalcCheck, Qt::LeftButton);
        answerShown = dialog.AnswerTimeTextbox->text();
        EXPECT_FALSE(answerShown.isEmpty()) << "the check shows the failure time";
        SaveShot(dialog, QStringLiteral("CollapseEstimateRoadSettings"));
        // 印刷: the sheet dialog previews and saves its PDF, then writes its workbook.
        OnModalOnceShown<CollapseDtPrForm>([&](CollapseDtPrForm& sheet) {
            OnModalOnceShown<PreviewDlg>([&jobs, &job](PreviewDlg& preview) {
                job = JobNameAfterHeading(preview, QStringLiteral("E-1"));
                QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
                jobs = PrintedJobNames(preview);
                QTest::mouseClick(preview.Command6, Qt::LeftButton);
            });
            QTest::mouseClick(sheet.PrintButton, Qt::LeftButton);
            SaveNextFileAs(book, &offeredBook);
            answer = QMessageBox::No; // do not open the saved book
            QTest::mouseClick(sheet.ExcelButton, Qt::LeftButton);
            answer = QMessageBox::Ok;
            sheet.reject();
        });
        QTest::mouseClick(dialog.CommandPrint, Qt::LeftButton);
        QApplication::setActiveWindow(&dialog);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    ClickEstimate([&](TempWizardForm& settings) {
        auto* rows = Child<QTableWidget>(settings, QStringLiteral("vaSpread1"));
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->item(r, 1) && rows->item(r, 1)->text() == QStringLiteral("崩壊予測"))
                rows->setCurrentCell(r, 0);
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            OnNextModal<CollapseCtlForm>(setUp);
            Press(row, QStringLiteral("Command4"));
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemChange"));
        Press(settings, QStringLiteral("Command3"));
    });
    ASSERT_TRUE(reached) << "詳細設定... opened the prediction's settings";
    // The one message: the saved workbook, offered to be opened.
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("ブックを保存しました。")));

    // ---- The figure keeps the dialog's settings and draws the prediction.
    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    CFigCollapse* figure = nullptr;
    for (int32_t i = 1; i <= sheet->LstFigure.count(); ++i)
        if (auto* f = dynamic_cast<CFigCollapse*>(sheet->LstFigure.Item(i)))
            figure = f;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->fileName, QStringLiteral("E-1"));
    EXPECT_EQ(figure->CalcType, CollapseSecondaryCreep);
    EXPECT_EQ(figure->CalcStartTime, Day0);
    Settle();
    RecordingSurface page(420, 420);
    DrawOnPage(*sheet, page);
    EXPECT_FALSE(figure->bRecalcNeed);
    EXPECT_NE(figure->AnswerTime, NoDate);
    EXPECT_TRUE(std::isfinite(figure->AnswerTime));
    ASSERT_EQ(Documents().size(), 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("CollapseEstimateRoadSheet"));

    // ---- The PDF: the summary and the table, with the failure time shown.
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_GE(read.pageSizes.size(), 2);
    EXPECT_TRUE(read.text.contains(QStringLiteral("崩壊予測時間一覧表")));
    EXPECT_FALSE(job.startsWith(u' ')) << "the first page prints a heading";
    EXPECT_EQ(jobs, JobsNamed(job));
    EXPECT_EQ(read.title, job);
    EXPECT_EQ(offeredBook, job + QStringLiteral(".xlsx")) << "the workbook proposes the PDF's name";
    const QString shownDay = answerShown.left(10);
    EXPECT_TRUE(read.text.contains(shownDay)) << shownDay.toStdString();

    // ---- The workbook: its summary and first page, read by openpyxl.
    if (IndependentReaders::HasPythonModule(QStringLiteral("openpyxl"))) {
        ASSERT_TRUE(QFileInfo::exists(book));
        const QStringList lines = IndependentReaders::ReadWorkbookLines(book, QStringLiteral("print(1)\n"));
        EXPECT_EQ(lines.value(0), QStringLiteral("概要,p1"));
    }

    // ---- Saved with the site, the sheet comes back as it was.
    const QString caption = sheet->Caption; // the sheet itself closes with the site
    const QByteArray made = SheetBytes(*sheet);
    ASSERT_NE(SavedAndOpenedAgain(caption, made, true), nullptr);
}

TEST_F(CollapseEstimateRoadTest, CancelledSettingsLeaveTheSiteAsItWas)
{
    ClickEstimate([](TempWizardForm& settings) { Press(settings, QStringLiteral("Command4")); });
    ExpectNoSheetMade();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CollapseEstimateRoadTest, AMissingTemplateIsRefusedWithTheCommandsMessage)
{
    ASSERT_TRUE(QFile::remove(TemplatePath()));
    ClickEstimate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("崩壊予測グラフが生成できません。\r\n"
                                            "「グラフの新規登録」コマンドからグラフを作成してください。"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("崩壊予測グラフ - 新規登録"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    ExpectNoSheetMade();
}

} // namespace
