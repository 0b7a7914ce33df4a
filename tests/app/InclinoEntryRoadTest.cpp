// An inclinometer opened from the site tree of the real main window: its entry
// window shows the latest survey, takes a typed reading and a paste, reports
// through the edit pop-up's table, and what was typed is saved with the site
// and read back.

#include "GridTyping.h"
#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "instruments/inclinometer/entry/InclinoDataCheckForm.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextReadFormOption.h"
#include "files/FileModule.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/legacy/InclinoTXForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/GridEditMenu.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Both tests drive the composed program from outside: a site file is written, Open() brings up the
// main window on it, and a double click in the tree yields the entry window. What the user does is
// then checked in the static InclinoModule::InclinoRecords, which the window and the tests share.
// A handler for a modal dialog is registered before the press that opens it, nested ones inside
// the handler of their parent dialog. Each test ends by saving through the menu and calling Open()
// again, so that the last checks see values read from the file.
class InclinoEntryRoadTest : public SaveFrameFixture {
protected:
    void TearDown() override
    {
        // The clipboard belongs to the whole application, so the pasted text would otherwise still
        // be there for the next test.
        QGuiApplication::clipboard()->clear();
        SaveFrameFixture::TearDown();
    }

    // The site with inclinometer B-1: drilled 50 m, three decimals, two surveys of three rows.
    void MakeInclinoSite()
    {
        // The gauge is built in the module's records inside the callback. An ASSERT that fails
        // there leaves the callback only, not the calling test.
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            record.Header.DrillDepth = 50;
            record.Header.DecimalDigits = 3;
            for (int s = 0; s < 2; ++s) {
                InclinoSurvey survey;
                survey.SurveyDate = Day(2021, 3, 5 + s);
                // The columns are sized before the loop because it writes them by index. Y0 and
                // Y180 get no readings here, which leaves them to the typing and the paste.
                InclinoModule::ResizeSurveyRows(survey, 3);
                for (int r = 0; r < 3; ++r) {
                    survey.Depth[size_t(r)] = 0.5 * (r + 1);
                    // Survey 1, row index 1 reads X0 = 1 + 1 = 2 and X180 = -2 + 0.25 = -1.75, so
                    // no row holds equal readings in both columns.
                    survey.X0[size_t(r)] = s + r;
                    survey.X180[size_t(r)] = -(s + r) + 0.25;
                }
                record.Surveys.push_back(survey);
            }
            // The count is a field of its own beside the vector and has to agree with the two
            // surveys pushed above.
            record.SurveyCount = 2;
            record.Loaded = true;
        });
    }

    InclinoForm* OpenFromTree(MainFrame& frame) { return OpenInclinoFromTree(frame, QStringLiteral("B-1")); }

    // The record is looked up by name on each call, so it is also found after the site has been
    // opened again. A function that returns a value cannot use ASSERT, hence the EXPECT; the max
    // then keeps an index of -1 from becoming a huge size_t.
    static const InclinoGaugeRecord& Record()
    {
        const int32_t index = InclinoModule::FindInclinoGauge(QStringLiteral("B-1"), true);
        EXPECT_GE(index, 0);
        return InclinoModule::InclinoRecords[size_t(std::max(index, 0))];
    }
};

TEST_F(InclinoEntryRoadTest, ADoubleClickOpensTheLatestSurveyAndWhatIsTypedIsSavedWithTheSite)
{
    MakeInclinoSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenFromTree(*frame);
    ASSERT_NE(form, nullptr) << "the inclinometer opens its own entry window";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // The title spans the first and last survey dates, while the combo box below shows the survey
    // on display, the later one.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("孔内傾斜計 - B-1  (2021/03/05～2021/03/06)"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("03/06"));
    // Row 2, column 2 is X0[1] of the survey of 6 March: 1 + 1, shown with the three decimals set
    // in the header.
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 2, 2), QStringLiteral("2.000"));
    EXPECT_TRUE(form->Check1->isChecked());
    SaveShot(*form->window(), QStringLiteral("InclinoFormRoad"));

    // A typed reading, then a paste through the main window's edit pop-up.
    QApplication::setActiveWindow(form->window());
    QApplication::processEvents();
    // TypeEnter takes the row first: row 1, column 4 is Y0[0]. Columns 1 to 5 are depth, X0, X180,
    // Y0 and Y180.
    GridTyping::TypeEnter(form->Grid(), 1, 4, QStringLiteral("7.125"));
    QGuiApplication::clipboard()->setText(QStringLiteral("-3.5\t4.25\r\n"));
    // SetSelection takes the column first, so this is column 4, row 3. Only one cell is selected,
    // yet the tab in the text carries the second value on into column 5: -3.5 lands in Y0[2] and
    // 4.25 in Y180[2].
    form->Grid().SetSelection(4, 3, 4, 3);
    // The edit menu finds its target through these two static fields, the kind and the window's
    // slot, so both are set before Run.
    GridEditMenu::formkind = KindInclino;
    GridEditMenu::FormIndex = int16_t(form->Slot());
    GridEditMenu::Run(GridEditMenu::Command::Paste);
    const InclinoSurvey& latest = Record().Surveys[1];
    EXPECT_EQ(latest.Y0[0], 7.125);
    EXPECT_EQ(latest.Y0[2], -3.5);
    EXPECT_EQ(latest.Y180[2], 4.25);
    EXPECT_TRUE(Record().Unsaved);

    // The data check of the survey shown.
    OnNextModal<InclinoDataCheckForm>([](InclinoDataCheckForm& check) {
        EXPECT_EQ(check.LabelInforDate->text(), QStringLiteral("観測日 - 2021/03/06"));
        SaveShot(check, QStringLiteral("InclinoDataCheckFormRoad"));
        Press(check, QStringLiteral("CommandOK"));
    });
    Press(*form, QStringLiteral("CommandDataCheck"));

    // Taken before the window closes, since closing is what raises the revision; read afterwards,
    // the comparison would prove nothing.
    const int32_t revision = Record().Revision;
    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    EXPECT_EQ(Record().Revision, revision + 1) << "an edited inclinometer is drawn afresh";
    EXPECT_TRUE(frame->MdiArea().subWindowList().isEmpty());

    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    frame = Open();
    ASSERT_NE(frame, nullptr);
    // Looked up anew: `latest` refers into vectors that reading the site may rebuild.
    const InclinoSurvey& read = Record().Surveys[1];
    EXPECT_EQ(read.Y0[0], 7.125);
    EXPECT_EQ(read.Y0[2], -3.5);
    EXPECT_EQ(read.Y180[2], 4.25);
    // A reading nobody touched, still 1 + 1, shows that the edits did not disturb the neighbouring
    // column.
    EXPECT_EQ(read.X0[1], 2.0);
    EXPECT_FALSE(Record().Unsaved);
}

// テキスト操作... of the entry window leads through the text-file chooser to
// the older edition's converter: two pairs picked from a folder become two
// surveys, saved with the site and read back.
TEST_F(InclinoEntryRoadTest, TheOlderEditionsDataFilesBecomeSurveysThroughTheTextChooser)
{
    MakeInclinoSite();
    QTemporaryDir dos;
    ASSERT_TRUE(dos.isValid());
    // The QFile goes out of scope at the end of each call, which flushes and closes it before the
    // converter looks at the folder.
    const auto write = [&dos](const QString& name, const QByteArray& text) {
        QFile file(dos.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // The first line is the date, each further line a depth with two readings. An X file supplies
    // X0 and X180, the Y file of the same number Y0 and Y180: "1.0 2.5 -3.1" is checked below as
    // Depth[1], X0[1] and X180[1].
    write(QStringLiteral("X0401.INC"), "1995 4 1\r\n0.5 1.0 -1.0\r\n1.0 2.5 -3.1\r\n");
    write(QStringLiteral("Y0401.INC"), "1995 4 1\r\n0.5 0.2 0.3\r\n1.0 0.4 0.7\r\n");
    write(QStringLiteral("X0412.INC"), "1995 4 12\r\n0.5 1.5 -1.5\r\n");
    write(QStringLiteral("Y0412.INC"), "1995 4 12\r\n0.5 0.5 0.5\r\n");
    FileModule::ConverterFolder = dos.path();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenFromTree(*frame);
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());

    // Stays false if one of the nested handlers never runs, so a dialog that failed to open is
    // noticed.
    bool converted = false;
    OnNextModal<TextFileForm>([&converted](TextFileForm& chooser) {
        auto* dosData = Child<QPushButton>(chooser, QStringLiteral("CommandInputDos"));
        ASSERT_TRUE(dosData->isEnabled());
        OnNextModal<InclinoTXForm>([&converted](InclinoTXForm& converter) {
            // The X files into column 1, then the Y files into column 2, from row 1.
            for (int col = 1; col <= 2; ++col) {
                converter.File1->clearSelection();
                // The first pass selects X0401 and X0412, the second Y0401 and Y0412; both columns
                // are filled from row 1, which puts the files of one date side by side.
                for (int i = 0; i < converter.File1->count(); ++i)
                    converter.File1->item(i)->setSelected(converter.File1->item(i)->text().startsWith(col == 1 ? u'X' : u'Y'));
                converter.vaSpread1->SetRow(1);
                converter.vaSpread1->SetCol(col);
                converter.vaSpread1->SetAction(SpreadActionActiveCell);
                Press(converter, QStringLiteral("Command3"));
            }
            SaveShot(converter, QStringLiteral("InclinoTXFormRoad"));
            // The reader asks what to do with surveys of dates already there.
            OnNextModal<TextReadFormOption>([](TextReadFormOption& option) { Press(option, QStringLiteral("OKButton")); });
            Press(converter, QStringLiteral("Command1"));
            // Press returns after the option dialog has been answered, so the visibility tells
            // whether the converter closed itself.
            converted = !converter.isVisible();
        });
        Press(chooser, QStringLiteral("CommandInputDos"));
    });
    Press(*form, QStringLiteral("ComLoad"));
    QApplication::processEvents();
    EXPECT_TRUE(converted) << "the converter closes after the reader took the surveys";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // Two surveys of the site plus two imported pairs.
    ASSERT_EQ(Record().SurveyCount, 4);
    // The surveys are in date order, not in order of arrival: those of 1995 come before the two of
    // 2021.
    const InclinoSurvey& first = Record().Surveys[0];
    EXPECT_EQ(first.SurveyDate, Day(1995, 4, 1));
    ASSERT_EQ(first.RowCount, 2);
    EXPECT_EQ(first.Depth[1], 1.0);
    EXPECT_EQ(first.X0[1], 2.5);
    EXPECT_EQ(first.X180[1], -3.1);
    EXPECT_EQ(first.Y0[1], 0.4);
    EXPECT_EQ(first.Y180[1], 0.7);
    EXPECT_EQ(Record().Surveys[1].SurveyDate, Day(1995, 4, 12));
    EXPECT_EQ(FileModule::ConverterFolder, QDir(dos.path()).absolutePath());

    // 書式ファイル読込...: the format files list one more pair.
    write(QStringLiteral("X0420.INC"), "1995 4 20\r\n0.5 3.0 -3.0\r\n");
    write(QStringLiteral("Y0420.INC"), "1995 4 20\r\n0.5 0.6 0.6\r\n");
    // Each format file names one data file. Only the pair 0420 is listed, so one survey is added
    // although the folder still holds the earlier pairs.
    write(QStringLiteral("XF.INF"), "X\r\n\r\n\"X0420.INC\"\r\n\"\"\r\n");
    write(QStringLiteral("YF.INF"), "Y\r\n\r\n\"Y0420.INC\"\r\n\"\"\r\n");
    // Reset, or the true left by the first import would hide a second one that never ran.
    converted = false;
    OnNextModal<TextFileForm>([&converted](TextFileForm& chooser) {
        ASSERT_TRUE(Child<QPushButton>(chooser, QStringLiteral("CommandOutputDos"))->isEnabled());
        OnNextModal<InclinoTXSForm>([&converted](InclinoTXSForm& converter) {
            for (const auto& [file, button] : {std::pair{"XF.INF", "Command5"}, std::pair{"YF.INF", "Command6"}}) {
                converter.File1->setCurrentItem(
                    converter.File1->findItems(QString::fromLatin1(file), Qt::MatchExactly).value(0));
                Press(converter, QString::fromLatin1(button));
            }
            Press(converter, QStringLiteral("Command2"));
            OnNextModal<TextReadFormOption>([](TextReadFormOption& option) { Press(option, QStringLiteral("OKButton")); });
            Press(converter, QStringLiteral("Command1"));
            converted = !converter.isVisible();
        });
        Press(chooser, QStringLiteral("CommandOutputDos"));
    });
    Press(*form, QStringLiteral("ComLoad"));
    QApplication::processEvents();
    EXPECT_TRUE(converted);
    ASSERT_EQ(Record().SurveyCount, 5);
    // 20 April 1995 sorts behind the 1st and the 12th and ahead of 2021, which gives index 2.
    EXPECT_EQ(Record().Surveys[2].SurveyDate, Day(1995, 4, 20));
    EXPECT_EQ(Record().Surveys[2].Y0[0], 0.6);

    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(Record().SurveyCount, 5);
    EXPECT_EQ(Record().Surveys[0].Y180[1], 0.7);
    EXPECT_EQ(Record().Surveys[1].X0[0], 1.5);
    // The setting is static and outlives the test, whereas the temporary folder is deleted on
    // return.
    FileModule::ConverterFolder.clear();
}

} // namespace
