// A user writes an inclinometer's 3-D view workbook through the composed
// program: "仮Excel出力" of its entry window opens the dialog, OK the save
// dialog, and the workbook is read back by openpyxl; a cancelled run leaves
// the user's file as it was; the correction dialog's hook opens the corrected
// variant on its working settings.

#include "IndependentReaders.h"
#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"
#include "WaitWindowCancel.h"
#include "WindowDriving.h"

#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/InclinoCorrectionHooks.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "reports/inclinometer/InclinoExcelForm2.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The tests share this path: build the site on disk, open the main window, let handlers registered
// beforehand drive the modal dialogs, then compare the file left on disk. The temporary folder,
// the recorded messages and the preset answer come from the base fixture.
class InclinoView3DRoadTest : public SaveFrameFixture {
protected:
    // Inclinometer B-1 with three surveys of 4 rows, the last timed to the second.
    void MakeView3DSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            record.InputInterval = 2;
            AddThreeEvenSurveys(record, 4);
            // 45.0 / 86400 is 45 seconds as a fraction of a day, so the last survey falls at
            // 2021/03/07 00:00:45. A text to the minute drops those seconds and a text to the
            // second keeps them, which lets the tests tell the two date formats apart.
            record.Surveys[2].SurveyDate += 45.0 / 86400;
        });
    }
    // Types the path into the save dialog and accepts it.
    static void ChooseFile(const QString& path)
    {
        // This only registers a handler, so ChooseFile has to be called before the click that
        // opens the save dialog. The path is captured by value because the handler runs after
        // ChooseFile has returned.
        OnModalOnceShown<QFileDialog>([path](QFileDialog& save) {
            EXPECT_EQ(save.windowTitle(), QStringLiteral("Excelファイルの保存"));
            auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            name->selectAll();
            TypeText(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        });
    }
    // Eight values are joined with "|" so that one string comparison covers both sheets and the
    // chart count. Python prints a numeric cell as 8 but a text cell as 8.00, so the result also
    // shows whether a cell holds a number or a formatted text.
    static QString ReadView3DCells(const QString& path)
    {
        QProcess python;
        python.start(QString::fromLatin1(IndependentReaders::Python),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, openpyxl\n"
                                     "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                     "d, v = wb['data'], wb['3D']\n"
                                     "print(d['B2'].value, d['F2'].value, d['F4'].value, d['G4'].value, v['C2'].value,"
                                     " v['E2'].value, v['E4'].value, len(v._charts), sep='|')\n"),
                      path});
        python.waitForFinished(60000);
        // Only the standard output is trimmed, to drop the newline of print. Error output is
        // appended, so a missing sheet or an unreadable workbook shows its traceback in the failed
        // comparison instead of just an empty string.
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed() +
               QString::fromUtf8(python.readAllStandardError());
    }
};

TEST_F(InclinoView3DRoadTest, TheEntryWindowsProvisionalExcelOutputWritesTheView)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    MakeView3DSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenInclinoFromTree(*frame, QStringLiteral("B-1"));
    ASSERT_NE(form, nullptr);
    const QString path = QDir(temp.path()).filePath(QStringLiteral("3次元表示.xlsx"));
    bool shown = false;
    // The handler is registered before Command3 is pressed, because the modal dialog it drives
    // opens as a result of that press. Capturing by reference works since the locals outlive the
    // dialog.
    OnModalOnceShown<InclinoExcelForm>([&](InclinoExcelForm& dialog) {
        shown = true;
        EXPECT_FALSE(dialog.DataTypeOption[1]->isEnabled());
        EXPECT_EQ(dialog.CmbDate1->currentText(), QStringLiteral("2000/01/01"));
        EXPECT_EQ(dialog.CmbDate2->currentText(), QStringLiteral("2021/03/07 00:00"));
        SaveShot(dialog, QStringLiteral("InclinoExcelForm"));
        ChooseFile(path);
        QTest::mouseClick(dialog.CmdExcel, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("Command3"));
    QApplication::processEvents();
    // The expectations inside the handler count for nothing if the dialog never opens, so the flag
    // proves that they ran.
    ASSERT_TRUE(shown);
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    // The last survey, timed at 00:00:45, is inside the period that its list text ends at 00:00.
    EXPECT_EQ(ReadView3DCells(path),
              QStringLiteral("2021/03/05 00:00|2021/03/07 00:00|8|0|B-1|10|6|1"));
    EXPECT_TRUE(messages.size() == 1 && messages[0].contains(QStringLiteral("ブックを保存しました。")))
        << messages.join(u'|').toStdString();
}

TEST_F(InclinoView3DRoadTest, ACancelledRunLeavesTheUsersFileAsItWas)
{
    MakeView3DSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenInclinoFromTree(*frame, QStringLiteral("B-1"));
    ASSERT_NE(form, nullptr);
    const QString path = QDir(temp.path()).filePath(QStringLiteral("user.xlsx"));
    {
        // The inner scope closes the file before the run, so its bytes are on disk and no handle
        // of the test is open when the program reaches the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own workbook");
    }
    // The canceller is set up before the run starts and stays alive until the end of the test,
    // since its pressed flag is read after the dialogs are gone.
    WaitWindowCancel cancel([](WaitWindow& wait) { SaveShot(wait, QStringLiteral("InclinoView3DWait")); });
    OnModalOnceShown<InclinoExcelForm>([&](InclinoExcelForm& dialog) {
        ChooseFile(path);
        // The overwrite question of the save dialog, then the wait window's cancel.
        answer = QMessageBox::Yes;
        QTest::mouseClick(dialog.CmdExcel, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("Command3"));
    QApplication::processEvents();
    // Without this check the test could pass on a run that stopped before the wait window, where
    // the file would be unchanged for a different reason.
    EXPECT_TRUE(cancel.pressed);
    // Exactly one message means that the overwrite question was asked and that no notice of a
    // saved workbook followed the cancel.
    EXPECT_TRUE(messages.size() == 1 && messages[0].contains(QStringLiteral("上書きしますか")))
        << messages.join(u'|').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own workbook"));
    // Closed dialogs may still exist as hidden top-level widgets until they are deleted, so only
    // visible ones count as left over.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE((qobject_cast<InclinoExcelForm*>(w) || qobject_cast<WaitWindow*>(w)) && w->isVisible())
            << "no dialog stays";
}

TEST_F(InclinoView3DRoadTest, TheCorrectionDialogsHookOpensTheCorrectedView)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    MakeView3DSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    const int32_t index = InclinoModule::FindInclinoGauge(QStringLiteral("B-1"), true);
    ASSERT_GE(index, 0);
    // The hook is checked before it is called further down, so a composition that leaves it empty
    // ends the test here.
    ASSERT_TRUE(InclinoCorrectionHooks::Show3DView);
    CTaoreNejireHoseiInfo working;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    std::vector<double> depths;
    InclinoModule::GetSortedDepths(index, depths);
    // One correction row is built per survey, three in all, each fed with the same sorted depths.
    // The survey date is copied from the record, so the third row carries the 45 seconds that the
    // expected text ends with.
    for (int32_t s = 0; s < record.SurveyCount; ++s) {
        auto row = std::make_unique<CHoseiInfoRow>();
        ASSERT_TRUE(row->Info.SetInputData(index, s, depths));
        row->Info.SurveyDate = record.Surveys[size_t(s)].SurveyDate;
        row->Info.CoefReg = 1.0;
        // The table takes over ownership of the row, and the local pointer is empty after the
        // move.
        working.HoseiInfoTable.Add(std::move(row));
    }
    const QString path = QDir(temp.path()).filePath(QStringLiteral("corrected.xlsx"));
    bool shown = false;
    OnModalOnceShown<InclinoExcelForm2>([&](InclinoExcelForm2& dialog) {
        shown = true;
        EXPECT_TRUE(dialog.DataTypeOption[1]->isEnabled());
        SaveShot(dialog, QStringLiteral("InclinoExcelForm2"));
        // The second data type is disabled in the plain dialog of the first test and can be chosen
        // only in this variant, so the click selects the output that the expected texts belong to.
        QTest::mouseClick(dialog.DataTypeOption[1], Qt::LeftButton);
        ChooseFile(path);
        QTest::mouseClick(dialog.CmdExcel, Qt::LeftButton);
    });
    InclinoCorrectionHooks::Show3DView(frame, int16_t(index), working);
    // No events are processed between the hook and this check, so the dialog must have been shown
    // before the hook returned.
    ASSERT_TRUE(shown);
    // Texts of two decimals and the last date with its seconds.
    EXPECT_EQ(ReadView3DCells(path),
              QStringLiteral("2021/03/05 00:00:00|2021/03/07 00:00:45|8.00|0.00|B-1|10|6|1"));
}

} // namespace
