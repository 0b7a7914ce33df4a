// A multi-layer gauge opened from the site tree of the real main window: its
// entry window shows the latest survey, takes typed cells, a paste through the
// edit pop-up, depths laid out by 深度の間隔... and files through テキスト操作...,
// and what it holds is saved with the site and read back.

#include "GridTyping.h"
#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/forms/DocumentHost.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextReadForm.h"
#include "exchange/legacy/StratumTXForm.h"
#include "files/FileModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/entry/StratumForm.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/multilayer/StrPrForm.h"
#include "site/GridEditMenu.h"
#include "site/entry/SetDepthForm.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Each case writes a site, opens it with Open, reaches the gauge's form through the site tree, and
// then compares the form's grid and title with the record in StratumModule::StratumRecords. Input
// goes in as clicks, typed text and clipboard text, while results are read through Record(), which
// looks the gauge up afresh at each call. A modal dialog holds the click that opened it until it
// closes, so its handler has to be registered before that click, and the handler of a nested
// dialog inside the outer one. The temporary folder belongs to one test, as googletest builds a
// new fixture object for each.
class StratumEntryRoadTest : public SaveFrameFixture {
protected:
    void TearDown() override
    {
        // The clipboard belongs to the application and outlives the fixture, so pasted text left
        // here would still be there for the next test in the same process.
        QGuiApplication::clipboard()->clear();
        SaveFrameFixture::TearDown();
    }

    // The site with multi-layer gauge M-1: drilled 30 m, cumulative, two surveys of three rows.
    void MakeStratumSite()
    {
        WriteSite([] {
            // A failed assertion leaves just this lambda, which is enough to keep a negative index
            // from being cast to size_t below.
            const int32_t index = KindRegistry::Find(KindStratum)->New(QStringLiteral("M-1"));
            ASSERT_GE(index, 0);
            StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
            record.Header.DrillDepth = 30;
            record.Header.ValueMode = 1;
            record.Loaded = true;
            for (int s = 0; s < 2; ++s) {
                StratumModule::AddSurvey(Day(2021, 3, 5 + s), index);
                StratumSurvey& survey = record.Surveys[size_t(s)];
                for (int r = 1; r <= 3; ++r) {
                    // Cells are addressed from row 1, with column 1 the depth and column 2 the
                    // reading, while Depth and Value count from 0. Survey 0 gets readings 1.5,
                    // 2.5, 3.5 and survey 1 gets 2.5, 3.5, 4.5, both at depths 2, 4 and 6.
                    StratumModule::SetStratumCell(survey, r, 1, 2.0 * r);
                    StratumModule::SetStratumCell(survey, r, 2, s + r + 0.5);
                }
            }
        });
    }

    static StratumForm* OpenFromTree(MainFrame& frame)
    {
        return OpenEntryFromTree<StratumForm>(frame, KindStratum, QStringLiteral("M-1"));
    }

    // Returns a reference into the record vector, so take a new one after the site is opened
    // again. EXPECT_GE does not stop the function, and the clamp keeps an index of -1 from turning
    // into a huge size_t.
    static const StratumGaugeRecord& Record()
    {
        const int32_t index = StratumModule::FindStratumGauge(QStringLiteral("M-1"), true);
        EXPECT_GE(index, 0);
        return StratumModule::StratumRecords[size_t(std::max(index, 0))];
    }

    // The lines are encoded as CP932, and the QFile destructor closes the file, so it is complete
    // on disk when the helper returns.
    void WriteFile(const QString& name, const QStringList& lines)
    {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp932::EncodeLines(lines));
    }

    QTemporaryDir files;
};

TEST_F(StratumEntryRoadTest, ADoubleClickOpensTheLatestSurveyAndWhatIsTypedIsSavedWithTheSite)
{
    MakeStratumSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    StratumForm* form = OpenFromTree(*frame);
    ASSERT_NE(form, nullptr) << "the multi-layer gauge opens its own entry window";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M-1  (2021/03/05～2021/03/06)"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("03/06"));
    // Row 2 of the later survey is 1 + 2 + 0.5 = 3.5; the earlier survey would show 2.5, so the
    // cell tells which one is displayed.
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 2, 2), QStringLiteral("3.5"));
    // A window wider than the document area keeps its left edge (the dates) in view.
    ASSERT_NE(DocumentHost::FrameOf(*form), nullptr);
    EXPECT_GE(DocumentHost::FrameOf(*form)->x(), 0);
    EXPECT_GE(DocumentHost::FrameOf(*form)->y(), 0);
    SaveShot(*form->window(), QStringLiteral("StratumFormRoad"));
    // A second double-click brings the same window back.
    ASSERT_EQ(OpenFromTree(*frame), form);

    QApplication::setActiveWindow(form->window());
    QApplication::processEvents();
    GridTyping::TypeEnter(form->Grid(), 1, 2, QStringLiteral("-12.5"));
    // Two lines of depth and reading, pasted from row 4, the first row after the existing three.
    // The survey grows from 3 to 5 rows, and the line end after the last pair adds no sixth.
    QGuiApplication::clipboard()->setText(QStringLiteral("8.00\t4.5\r\n9.25\t-1\r\n"));
    form->Grid().SetSelection(1, 4, 1, 4);
    // Run is given just the command, so the window it works on is named beforehand by its kind and
    // slot.
    GridEditMenu::formkind = KindStratum;
    GridEditMenu::FormIndex = int16_t(form->Slot());
    GridEditMenu::Run(GridEditMenu::Command::Paste);
    ASSERT_EQ(Record().Surveys[1].RowCount, 5);
    EXPECT_EQ(Record().Surveys[1].Value[0], -12.5);
    EXPECT_EQ(Record().Surveys[1].Depth[4], 9.25);
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 5, 2), QStringLiteral("-1.0"));
    EXPECT_TRUE(Record().Unsaved);

    // 深度の間隔...: the current survey laid out from 2.00 m at 2.00 m to 10.00 m.
    QApplication::setActiveWindow(form->window());
    // The click is aimed near the left edge, where the tick box is drawn, because a QCheckBox
    // wider than its text does not react over its whole width.
    QTest::mouseClick(form->Check1, Qt::LeftButton, {}, QPoint(8, form->Check1->height() / 2));
    ASSERT_TRUE(form->ComDepth->isEnabled());
    messages.clear();
    // Set inside the handler and checked after the press; without it a dialog that never opened
    // would skip the handler's checks unnoticed.
    bool asked = false;
    OnNextModal<SetDepthForm>([&asked](SetDepthForm& dialog) {
        asked = true;
        EXPECT_EQ(dialog.Text2->text(), QStringLiteral("30.00")) << "the gauge's drilled depth";
        TypeInto(dialog.Text1, QStringLiteral("2"));
        TypeInto(dialog.Text2, QStringLiteral("10"));
        // This choice gives the 2 m step: (10 - 2) / 2 + 1 = 5 depths, as many as the survey has
        // rows.
        QTest::mouseClick(dialog.Option1[3], Qt::LeftButton);
        Press(dialog, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComDepth"));
    ASSERT_TRUE(asked);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    const StratumSurvey& laid = Record().Surveys[1];
    ASSERT_EQ(laid.RowCount, 5);
    // The depths were 2, 4, 6, 8 and 9.25 before, so the fifth is the one that moves.
    EXPECT_EQ(std::vector<double>(laid.Depth.begin(), laid.Depth.begin() + 5), (std::vector<double>{2, 4, 6, 8, 10}));
    EXPECT_EQ(laid.Value[4], -1.0) << "the readings stay";
    EXPECT_EQ(Record().Surveys[0].Depth[2], 6.0) << "only the current survey";
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 5, 1), QStringLiteral("10.00")) << "the window shows the new depths";
    messages.clear();
    bool printDialog = false;
    OnModalOnceShown<StrPrForm>([&printDialog](StrPrForm& dialog) {
        printDialog = true;
        // Rejecting ends the modal dialog without printing, so the press on ComPrn can return.
        dialog.reject();
    });
    Press(*form, QStringLiteral("ComPrn"));
    QApplication::processEvents();
    EXPECT_TRUE(printDialog) << "印刷... opens the calculation sheet's print dialog";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // Activating the window chooses its gauge in the site tree again.
    QApplication::setActiveWindow(frame);
    QTreeWidget* tree = frame->Tree().GenbaTreeView;
    tree->setCurrentItem(tree->topLevelItem(0));
    // Activating a subwindow that is already active signals no change, so the active one is
    // dropped first. The tree selection was moved to the top item above, so finding M-1 selected
    // proves that the activation set it.
    frame->MdiArea().setActiveSubWindow(nullptr);
    frame->MdiArea().setActiveSubWindow(frame->MdiArea().subWindowList().first());
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("M-1"));

    // Copied as a number before closing, since a reference would already show the raised value.
    const int32_t revision = Record().Revision;
    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    EXPECT_EQ(Record().Revision, revision + 1) << "an edited gauge is drawn afresh";
    EXPECT_TRUE(frame->MdiArea().subWindowList().isEmpty());

    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    // From here the record is the one read from the saved site, and the form and references of the
    // first session are not used again. The values below cover each way of entry: -12.5 was typed,
    // 4.5 and -1 were pasted, and depth 10 came from the depth dialog.
    frame = Open();
    ASSERT_NE(frame, nullptr);
    const StratumSurvey& read = Record().Surveys[1];
    ASSERT_EQ(read.RowCount, 5);
    EXPECT_EQ(read.Value[0], -12.5);
    EXPECT_EQ(read.Depth[3], 8.0);
    EXPECT_EQ(read.Depth[4], 10.0);
    EXPECT_EQ(read.Value[3], 4.5);
    EXPECT_EQ(read.Value[4], -1.0);
    EXPECT_EQ(Record().Surveys[0].Value[2], 3.5);
    EXPECT_FALSE(Record().Unsaved);
}

// テキスト操作... leads to the text reader and to the older edition's format
// file; the window shows what they read.
TEST_F(StratumEntryRoadTest, ATextFileAndAnOlderEditionsFilesAreReadIntoTheOpenWindow)
{
    MakeStratumSite();
    ASSERT_TRUE(files.isValid());
    WriteFile(QStringLiteral("m.tst"), {QStringLiteral("STA"), QStringLiteral("2021/04/01,r1"),
                                        QStringLiteral("1.50,2.5"), QStringLiteral("3.00,-0.5")});
    // The fields are a two-digit year, month, day and a reading: 95 4 1 1.5 is read as 1.5 on
    // 1995/04/01.
    WriteFile(QStringLiteral("a.mlm"), {QStringLiteral("95 4 1 1.5")});
    // The format file names its data file in quotes, so the test selects f.mlf alone and a.mlm is
    // found through it.
    WriteFile(QStringLiteral("f.mlf"), {QStringLiteral("x y 1.0 1.0 1.0"), QStringLiteral("\"a.mlm\"")});
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // The older format's dialog below selects f.mlf without a call to OpenFolder, so this folder
    // has to be set before that dialog opens.
    ProgramSettings.ConversionFolder = files.path();
    StratumForm* form = OpenFromTree(*frame);
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());

    bool chosen = false;
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        chosen = true;
        OnModalOnceShown<TextReadForm>([&](TextReadForm& dialog) {
            ASSERT_TRUE(dialog.Panel()->OpenFolder(files.path()));
            dialog.Panel()->SelectFile(QStringLiteral("m.tst"));
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandInput, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComLoad"));
    ASSERT_TRUE(chosen);
    // The new survey is later than the two existing ones and so comes last, at index 2, and the
    // period in the title now ends on its date.
    ASSERT_EQ(Record().SurveyCount, 3);
    EXPECT_EQ(Record().Surveys[2].SurveyDate, Day(2021, 4, 1));
    EXPECT_EQ(Record().Surveys[2].Remark, QStringLiteral("r1"));
    EXPECT_TRUE(Record().Unsaved);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M-1  (2021/03/05～2021/04/01)"));

    QApplication::setActiveWindow(form->window());
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        OnModalOnceShown<StratumTXSForm>([&](StratumTXSForm& dialog) {
            dialog.Panel()->SelectFile(QStringLiteral("f.mlf"));
            Press(dialog, QStringLiteral("ComRead"));
            // Convert comes after ComRead, which has to take in the chosen format file first.
            QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        });
        // Whatever its name suggests, for this gauge the button opens the dialog that reads the
        // older files.
        QTest::mouseClick(chooser.CommandOutputDos, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComLoad"));
    ASSERT_EQ(Record().SurveyCount, 4);
    // Surveys are kept in date order, so the 1995 one goes in at index 0 and moves the other three
    // up by one.
    EXPECT_EQ(Record().Surveys[0].SurveyDate, Day(1995, 4, 1));
    EXPECT_EQ(Record().Surveys[0].Value[0], 1.5);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M-1  (1995/04/01～2021/04/01)"));
    EXPECT_TRUE(Record().Unsaved);
    // Nothing clears the messages in this test, so this covers both reads.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
