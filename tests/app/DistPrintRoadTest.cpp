// A user asks for a pipe strain gauge's reports through the composed program:
// the site tree opens its entry window, "印刷..." the report choice, OK the
// output dialog of the chosen report over the gauge's surveys, 印刷... its
// preview and 深度別設定 the depth options of the gauge.

#include "IndependentReaders.h"
#include "InclinoEntryWindows.h"
#include "PreviewPrintJobs.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/entry/DistForm.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistDepthOptionsForm.h"
#include "reports/pipestrain/DistPrForm.h"
#include "reports/pipestrain/DistPrSelectForm.h"

#include <QLabel>
#include <QRadioButton>

namespace {

class DistPrintRoadTest : public SaveFrameFixture {
protected:
    // Pipe strain gauge D-1 with three surveys of four rows.
    void MakePrintSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindDist)->New(QStringLiteral("D-1"));
            ASSERT_GE(index, 0);
            AddThreeDistSurveys(DistModule::DistGauges[size_t(index)], 4);
        });
    }
    // "印刷..." of D-1's window and the report choice's list of changes by
    // depth, whose dialog `user` acts in before it is closed.
    static void ThroughTheList(DistForm& form, const std::function<void(DistPrForm&)>& user)
    {
        OnModalOnceShown<DistPrSelectForm>([&](DistPrSelectForm& choice) {
            OnModalOnceShown<DistPrForm>([&](DistPrForm& dialog) {
                user(dialog);
                QTest::mouseClick(dialog.Command3, Qt::LeftButton);
            });
            // On the button's mark: the short caption leaves the middle of the row empty.
            QRadioButton* list = choice.RptTypeRadio[2];
            QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(8, list->height() / 2));
            QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
        });
        Press(form, QStringLiteral("ComPrn"));
        QApplication::processEvents();
    }
    // The site opened and D-1's window opened from the site tree, active; null
    // when either fails.
    DistForm* OpenPrintWindow(MainFrame*& frame)
    {
        MakePrintSite();
        frame = Open();
        if (!frame)
            return nullptr;
        DistForm* form = OpenEntryFromTree<DistForm>(*frame, KindDist, QStringLiteral("D-1"));
        if (form)
            QApplication::setActiveWindow(form->window());
        return form;
    }
};

TEST_F(DistPrintRoadTest, PrintOfTheEntryWindowReachesTheReportChoiceAndTheOutputDialog)
{
    MainFrame* frame = nullptr;
    DistForm* form = OpenPrintWindow(frame);
    ASSERT_NE(form, nullptr);

    bool chose = false;
    bool listed = false;
    int pages = 0;
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("D-1.pdf"));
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
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                pages = preview.vsPrint->Document().PageCount();
                EXPECT_TRUE(preview.vsPrint->WritePdf(pdf).Ok());
                EXPECT_EQ(PrintedJobNames(preview), JobsNamed(QStringLiteral("パイプ式歪計計算書(変動量差) D-1")));
                preview.reject();
            });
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
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(pages, 3) << "a survey a page";
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    for (const char16_t* text : {u"パイプ式歪計計算書", u"D-1", u"(基準日)"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

// The two calculation sheets of an inclinometer and those of a pipe strain
// gauge print one heading each; their jobs, their PDFs' Titles and the files
// their PDFs and workbooks propose add the sheet's kind as its print dialog
// names it, so that saving both of an item keeps both.
TEST_F(DistPrintRoadTest, TwoSheetsOfOneItemThatPrintOneHeadingGoByTheKindTheirDialogsName)
{
    WriteSite([] {
        AddThreeEvenSurveys(InclinoModule::InclinoRecords[size_t(KindRegistry::Find(KindInclino)->New("B-1"))], 4);
        AddThreeDistSurveys(DistModule::DistGauges[size_t(KindRegistry::Find(KindDist)->New("P-1"))], 4);
    });
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("計算書.pdf"));
    const struct {
        int16_t kind;
        const char* item;
        int type;
        const char16_t* name;
    } cases[] = {
        {KindInclino, "B-1", 0, u"孔内傾斜計計算書(累積変動量)"},
        {KindInclino, "B-1", 1, u"孔内傾斜計計算書(変動量差)"},
        {KindDist, "P-1", 0, u"パイプ式歪計計算書(累積変動量)"},
        {KindDist, "P-1", 1, u"パイプ式歪計計算書(変動量差)"},
    };
    QStringList proposed;
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        const QString job = name + u' ' + QLatin1String(c.item);
        QWidget* form = OpenEntryFromTree<QWidget>(*frame, c.kind, QLatin1String(c.item));
        ASSERT_NE(form, nullptr) << c.item;
        SheetNames names;
        OnModalOnceShown<DepthReportChoiceForm>([&](DepthReportChoiceForm& choice) {
            OnModalOnceShown<DepthPrintForm>([&](DepthPrintForm& dialog) {
                EXPECT_EQ(dialog.windowTitle(), name + QStringLiteral("の印刷"));
                names = NamesOfSheet(dialog.Command2, dialog.ExcelButton, pdf);
                QTest::mouseClick(dialog.Command3, Qt::LeftButton);
            });
            QTest::mouseClick(choice.RptTypeRadio[c.type], Qt::LeftButton);
            QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
        });
        Press(*form, QStringLiteral("ComPrn"));
        QApplication::processEvents();
        ExpectGoesBy(names, job);
        EXPECT_EQ(IndependentReaders::ReadPdf(pdf).title, job);
        proposed << names.pdf << names.workbook;
        frame->MdiArea().closeAllSubWindows();
        QApplication::processEvents();
    }
    EXPECT_EQ(proposed.removeDuplicates(), 0) << proposed.join(u'|').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// The list of changes by depth, chosen in the report choice, prints as a job
// named after the heading of its first page and the gauge.
TEST_F(DistPrintRoadTest, TheListByDepthPrintsAsAJobNamedAfterItsHeading)
{
    MainFrame* frame = nullptr;
    DistForm* form = OpenPrintWindow(frame);
    ASSERT_NE(form, nullptr);
    QString job;
    QStringList jobs;
    ThroughTheList(*form, [&](DistPrForm& dialog) {
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            job = JobNameAfterHeading(preview, QStringLiteral("D-1"));
            jobs = PrintedJobNames(preview);
            preview.reject();
        });
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    });
    EXPECT_FALSE(job.startsWith(u' ')) << "the first page prints a heading";
    EXPECT_EQ(jobs, JobsNamed(job)) << messages.join(u'|').toStdString();
}

// 深度別設定 of the list's dialog opens the gauge's depth options; Cancel
// leaves them as they were.
TEST_F(DistPrintRoadTest, TheListsDepthSettingsOpenTheGaugesDepthOptions)
{
    MainFrame* frame = nullptr;
    DistForm* form = OpenPrintWindow(frame);
    ASSERT_NE(form, nullptr);
    bool opened = false;
    ThroughTheList(*form, [&](DistPrForm& dialog) {
        EXPECT_TRUE(dialog.DepthColorOptionsButton->isVisible());
        OnModalOnceShown<DistDepthOptionsForm>([&](DistDepthOptionsForm& options) {
            opened = true;
            options.reject();
        });
        QTest::mouseClick(dialog.DepthColorOptionsButton, Qt::LeftButton);
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
