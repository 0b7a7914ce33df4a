// The converter dialogs of the older MS-DOS edition's files, driven as a user
// does: the file lists, the grids and their buttons, the depth range, and
// "変換" reading into the instrument through the kind's text reader.

#include "InstTextTestSite.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/TextReadFormOption.h"
#include "exchange/legacy/DistTXForm.h"
#include "exchange/legacy/StratumTXForm.h"
#include "exchange/legacy/WaterTXForm.h"
#include "files/FileModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Each test writes its files into the site's folder, runs a dialog through ExecWith and acts on it
// from the callback while it is open. Pressing "ComOK" converts the chosen files and feeds the
// result to the reader for the kind, which fills the global gauge tables. After the dialog has
// closed the tests look at those tables and at UnloadFlg, which is set when the reading took place
// and stays false after a cancel or a failure. The folder and the separator live in globals as
// well, so they pass from one dialog to the next.
class LegacyConverterFormsTest : public InstTextTestSite {
protected:
    // The base sets up first, and then the conversion folder is pointed at the test's own folder,
    // where a dialog opens unless told otherwise.
    void SetUp() override
    {
        InstTextTestSite::SetUp();
        ProgramSettings.ConversionFolder = dir.path();
    }
    // The dialogs write the folder and the separator into globals, so both go back to their
    // defaults here; otherwise one test's choices would reach the next.
    void TearDown() override
    {
        ProgramSettings = ProgramSettingsRecord{};
        FileModule::TextBlankSeparator = 0;
        InstTextTestSite::TearDown();
    }

    // Selects the files of the list as a user does with Ctrl held.
    static void SelectFiles(LegacyConverterFrame& form, const QStringList& names)
    {
        QListWidget* list = form.Panel()->FileList();
        // A click with Ctrl held toggles an item, so anything still selected from before would be
        // switched off instead of on.
        list->clearSelection();
        for (const QString& name : names) {
            const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
            // A failed ASSERT leaves only this helper, not the test that called it, but the test
            // is still marked as failed.
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            // visualItemRect is given in viewport coordinates, which is why the click goes to the
            // viewport and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(found.first()).center());
        }
    }
    static void Activate(SpreadGrid& grid, int32_t col, int32_t row)
    {
        // The action works on the cell that Col and Row point to, so both must be set before it.
        grid.SetCol(col);
        grid.SetRow(row);
        grid.SetAction(SpreadActionActiveCell);
    }
    static QString Cell(const SpreadGrid& grid, int32_t col, int32_t row)
    {
        QString text;
        grid.GetText(col, row, text);
        return text;
    }
    // The pipe strain reader asks how surveys of dates held are taken: as they are.
    static void AnswerDuplicateQuestion()
    {
        // This must be called before the press that starts the conversion, since the question
        // appears in the middle of that press and nothing after it runs until the question is
        // answered.
        OnModalOnceShown<TextReadFormOption>([](TextReadFormOption& dialog) {
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("OKButton")), Qt::LeftButton);
        });
    }
    static QStringList FileTypeItems(LegacyConverterFrame& form)
    {
        QStringList items;
        for (int i = 0; i < form.FileTypes()->count(); ++i)
            items << form.FileTypes()->itemText(i);
        return items;
    }
};

TEST_F(LegacyConverterFormsTest, AWaterLevelFileIsReadAtTheRowAndTheFolderRemembered)
{
    const int32_t w = New(KindWater, QStringLiteral("W-1"));
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(w)];
    // Two points are held, with an empty element behind them that PointCount does not include. The
    // dates leave a gap from March to May for the file's April readings.
    gauge.Points = {ObservationPoint{D("1995/03/01"), 1.0, {}}, ObservationPoint{D("1995/05/01"), 2.0, {}}, {}};
    gauge.PointCount = 2;
    WriteLines(QStringLiteral("w.gwl"), {QStringLiteral("1995/4/1 12.34 あ"), QStringLiteral("1995/4/2 12.50")});
    WriteLines(QStringLiteral("other.txt"), {QStringLiteral("x")});
    // Starting in another folder shows that the folder stored at the end comes from the one opened
    // in the dialog, and not from the setup.
    ProgramSettings.ConversionFolder = QDir::homePath();

    WaterTXForm form;
    form.InfoName = QStringLiteral("W-1");
    form.Kind = KindWater;
    form.Row = 1;
    ExecWith(form, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("MS-DOS版 Tervix のデータファイル読込"));
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("KindLabel"))->text(), QStringLiteral("孔内水位"));
        EXPECT_EQ(FileTypeItems(form),
                  (QStringList{QStringLiteral("孔内水位 Files (*.gwl)"), QStringLiteral("All Files (*.*)")}));
        // The kind's own pattern is first in the list, but the dialog starts with all files shown.
        EXPECT_EQ(form.FileTypes()->currentText(), QStringLiteral("All Files (*.*)"));
        EXPECT_TRUE(form.BlankOption()->isChecked());
        ASSERT_TRUE(form.Panel()->OpenFolder(dir.path()));
        EXPECT_EQ(form.Panel()->FileCount(), 2);
        ChooseEntry(form.FileTypes(), 0);
        EXPECT_EQ(form.Panel()->FileCount(), 1);
        // A pattern typed into the box applies once it is one; a name with "/" is none.
        TypeInto(form.FileTypes()->lineEdit(), QStringLiteral("*.txt"));
        EXPECT_EQ(form.Panel()->FileCount(), 1);
        EXPECT_EQ(form.Panel()->FileList()->item(0)->text(), QStringLiteral("other.txt"));
        // The refused pattern leaves the earlier "*.txt" in force, so other.txt is still the one
        // file listed.
        TypeInto(form.FileTypes()->lineEdit(), QStringLiteral("/*"));
        ASSERT_EQ(form.Panel()->FileCount(), 1);
        EXPECT_EQ(form.Panel()->FileList()->item(0)->text(), QStringLiteral("other.txt"));
        ChooseEntry(form.FileTypes(), 0);
        // No file chosen yet.
        Press(form, QStringLiteral("ComOK"));
        // The dialog stays open after this message, and the same run goes on to choose a file and
        // convert it.
        EXPECT_EQ(messages, QStringList{QStringLiteral("変換元ファイル名を指定してください。")});
        form.Panel()->SelectFile(QStringLiteral("w.gwl"));
        EXPECT_EQ(form.FileNameLabel()->text(), QStringLiteral("w.gwl"));
        SaveShot(form, QStringLiteral("WaterTXForm"));
        Press(form, QStringLiteral("ComOK"));
    });
    EXPECT_TRUE(form.UnloadFlg);
    // Two held points and two read ones make four. The new ones lie at index 1 and 2, between the
    // March and May points.
    ASSERT_EQ(gauge.PointCount, 4);
    EXPECT_EQ(gauge.Points[1].date, D("1995/04/01"));
    EXPECT_EQ(gauge.Points[1].value, 12.34);
    EXPECT_EQ(gauge.Points[1].remark, QStringLiteral("あ"));
    EXPECT_EQ(gauge.Points[2].value, 12.5);
    // The blank option was checked from the start and never clicked, and its choice is stored on
    // conversion.
    EXPECT_EQ(FileModule::TextBlankSeparator, 1);
    EXPECT_EQ(ProgramSettings.ConversionFolder, dir.path());

    // The next converter opens in the folder used last.
    DistTXForm next;
    // A different converter is used on purpose: the remembered folder is shared by the dialogs and
    // not kept for each kind.
    next.Kind = KindDist;
    ExecWith(next, [&] {
        EXPECT_EQ(next.Panel()->Folder(), dir.path());
        // Nothing else closes this dialog, so without the reject ExecWith would not come back.
        next.reject();
    });
}

TEST_F(LegacyConverterFormsTest, TheKindsWithoutAnExtensionOfferAllFilesOnly)
{
    struct Case {
        int16_t kind;
        const char16_t* label;
        // True where the kind has a file pattern of its own, which then stands ahead of the "All
        // Files" entry and makes two items instead of one.
        bool ownType;
    };
    const Case cases[] = {{KindTilt, u"地盤傾斜計", true},  {KindExpand, u"地盤伸縮計", true},
                          {KindOther, u"その他時系列", false}, {KindRain, u"降水量", true},
                          {KindSnow, u"積雪量", false},      {KindMeltSnow, u"融雪量", false},
                          {KindTemperat, u"気温", false}};
    for (const Case& c : cases) {
        WaterTXForm form;
        form.Kind = c.kind;
        ExecWith(form, [&] {
            EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("KindLabel"))->text(), QString::fromUtf16(c.label));
            EXPECT_EQ(FileTypeItems(form).size(), c.ownType ? 2 : 1) << c.kind;
            EXPECT_EQ(FileTypeItems(form).last(), QStringLiteral("All Files (*.*)"));
            form.reject();
        });
        // Leaving by cancel must not look like a completed reading to the caller.
        EXPECT_FALSE(form.UnloadFlg);
    }
    // These two kinds are not handled by this dialog.
    EXPECT_FALSE(WaterTXForm::Serves(KindInclino));
    EXPECT_FALSE(WaterTXForm::Serves(KindGps));
}

TEST_F(LegacyConverterFormsTest, AFileGoneOrRefusedNeverCountsAsRead)
{
    New(KindTilt, QStringLiteral("T-1"));
    WriteLines(QStringLiteral("t.til"), {QStringLiteral("1995/4/1 1 2")});
    // The file is gone once chosen: the dialog closes, nothing read.
    {
        WaterTXForm form;
        form.InfoName = QStringLiteral("T-1");
        form.Kind = KindTilt;
        ExecWith(form, [&] {
            form.Panel()->SelectFile(QStringLiteral("t.til"));
            // The file is renamed after it was chosen, so the dialog still holds a name that no
            // longer leads to a file when the conversion starts.
            QFile::rename(Path(QStringLiteral("t.til")), Path(QStringLiteral("moved.til")));
            Press(form, QStringLiteral("ComOK"));
        });
        EXPECT_FALSE(form.UnloadFlg);
        EXPECT_EQ(messages, QStringList{QStringLiteral("ファイルが見つかりません。")});
        EXPECT_EQ(TiltGauges[0].PointCount, 0);
    }
    // The reader refuses the file: the dialog stays open for another try,
    // and no temporary file is left anywhere in the folder.
    messages.clear();
    // The byte 0x81 needs a second byte to form a CP932 character, and the CR is none. The copying
    // step passes bytes through unchanged, so it is the reader that refuses the line.
    WriteBytes(QStringLiteral("bad.til"), QByteArray("1995/4/1 \x81\r\n"));
    WaterTXForm form;
    form.InfoName = QStringLiteral("T-1");
    form.Kind = KindTilt;
    ExecWith(form, [&] {
        form.Panel()->OpenFolder(dir.path());
        form.Panel()->SelectFile(QStringLiteral("bad.til"));
        form.CommaOption()->click();
        Press(form, QStringLiteral("ComOK"));
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(messages.size(), 1);
        // The reader's message shows the name of the temporary text, not bad.til, although the
        // last check of this test finds no such file in the folder.
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Tlt.tmp"))) << messages[0].toStdString();
        EXPECT_EQ(FileModule::TextBlankSeparator, 0);
        // The refusal left the dialog open, so the test has to close it for ExecWith to return.
        form.reject();
    });
    EXPECT_FALSE(form.UnloadFlg);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList{});
}

TEST_F(LegacyConverterFormsTest, AConversionRunsOnceAndTheDialogWaitsForIt)
{
    New(KindExpand, QStringLiteral("E-1"));
    // The value with too many decimals makes the reader tell the user mid-run.
    WriteLines(QStringLiteral("e.sin"), {QStringLiteral("1995/4/1 1.23456789")});
    WaterTXForm form;
    form.InfoName = QStringLiteral("E-1");
    form.Kind = KindExpand;
    int runs = 0;
    // This handler takes the place of the usual one, so it has to add the text to the list itself
    // for the check at the end.
    MessageBoxes::SetHandler([&](QWidget*, const MessageBoxes::Box& box) {
        messages << box.text;
        ++runs;
        // While the message is up: 変換 again, キャンセル, closing the window.
        EXPECT_FALSE(form.ConvertButton()->isEnabled());
        form.ConvertButton()->click();
        form.reject();
        form.close();
        EXPECT_TRUE(form.isVisible());
        return QMessageBox::Ok;
    });
    ExecWith(form, [&] {
        form.Panel()->SelectFile(QStringLiteral("e.sin"));
        Press(form, QStringLiteral("ComOK"));
    });
    // The file causes one message per run, so a second conversion started from inside the handler
    // would show up as a count of 2.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("変換できない値がありました。")});
    EXPECT_TRUE(form.UnloadFlg);
    // The value that could not be converted does not cost the whole line; its date still makes a
    // point.
    EXPECT_EQ(ExpandGauges[0].PointCount, 1);
}

TEST_F(LegacyConverterFormsTest, PipeStrainFilesAssignedToTheGridBecomeSurveys)
{
    New(KindDist, QStringLiteral("P-1"));
    WriteLines(QStringLiteral("a.str"), {QStringLiteral("95 4 1"), QStringLiteral("0.5 12"), QStringLiteral("1.0 -3")});
    WriteLines(QStringLiteral("b.str"), {QStringLiteral("95 5 1"), QStringLiteral("0.5 20")});
    DistTXForm form;
    form.InfoName = QStringLiteral("P-1");
    form.Kind = KindDist;
    ExecWith(form, [&] {
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("NoteLabel"))->text(),
                  QStringLiteral("※XRの値は、XNの値に負記号をかけた値で変換されます。"));
        ChooseEntry(form.FileTypes(), 0);
        EXPECT_EQ(form.Panel()->FileCount(), 2);
        // An empty first row: 変換 does nothing.
        Press(form, QStringLiteral("ComOK"));
        EXPECT_TRUE(form.isVisible());
        // The files go into the grid in the order of this list, one per row from the active cell
        // down.
        SelectFiles(form, {QStringLiteral("a.str"), QStringLiteral("b.str")});
        Activate(*form.Grid(), 1, 1);
        Press(form, QStringLiteral("ComSet"));
        EXPECT_EQ(Cell(*form.Grid(), 1, 1), QStringLiteral("a.str"));
        EXPECT_EQ(Cell(*form.Grid(), 1, 2), QStringLiteral("b.str"));
        // The active cell moves on to the first free row, so a further assignment would continue
        // the list.
        EXPECT_EQ(form.Grid()->ActiveRow(), 3);
        SaveShot(form, QStringLiteral("DistTXForm"));
        AnswerDuplicateQuestion();
        Press(form, QStringLiteral("ComOK"));
    });
    EXPECT_TRUE(form.UnloadFlg);
    const DistGaugeRecord& gauge = DistModule::DistGauges[0];
    ASSERT_EQ(gauge.SurveyCount, 2);
    EXPECT_EQ(gauge.Surveys[0].SurveyDate, D("1995/04/01"));
    ASSERT_EQ(gauge.Surveys[0].RowCount, 2);
    // The second row of a.str is -3, stored as XN with its sign and as XR with the sign turned. In
    // b.str 20 becomes -20.
    EXPECT_EQ(gauge.Surveys[0].XN[1], -3);
    EXPECT_EQ(gauge.Surveys[0].XR[1], 3);
    EXPECT_EQ(gauge.Surveys[1].XR[0], -20);
}

TEST_F(LegacyConverterFormsTest, AssigningFilesStopsAtTheGridsLastRow)
{
    for (int i = 1; i <= 5; ++i)
        WriteLines(QStringLiteral("f%1.str").arg(i), {QStringLiteral("95 4 %1").arg(i)});
    DistTXForm form;
    form.Kind = KindDist;
    ExecWith(form, [&] {
        SelectFiles(form, {QStringLiteral("f1.str"), QStringLiteral("f2.str"), QStringLiteral("f3.str"),
                           QStringLiteral("f4.str"), QStringLiteral("f5.str")});
        // Row 98 leaves room for three files out of five: f1, f2 and f3 fill rows 98 to 100, and
        // f4 and f5 are dropped.
        Activate(*form.Grid(), 1, 98);
        Press(form, QStringLiteral("ComSet"));
        EXPECT_EQ(Cell(*form.Grid(), 1, 98), QStringLiteral("f1.str"));
        EXPECT_EQ(Cell(*form.Grid(), 1, 100), QStringLiteral("f3.str"));
        // The active cell stays on the last row, as there is no row 101 to move to.
        EXPECT_EQ(form.Grid()->ActiveRow(), 100);
        EXPECT_EQ(form.Grid()->DataRowCnt(), 100);
        // Clearing rows 99 and 100 brings the last row with data back to 98.
        form.Grid()->SetSelection(1, 99, 1, 100);
        Press(form, QStringLiteral("ComClear"));
        EXPECT_EQ(form.Grid()->DataRowCnt(), 98);
        form.reject();
    });
}

TEST_F(LegacyConverterFormsTest, APipeStrainFormatFileFillsTheGridAndEnablesConvert)
{
    New(KindDist, QStringLiteral("P-1"));
    WriteLines(QStringLiteral("a.str"), {QStringLiteral("95,4,1"), QStringLiteral("0.5,12")});
    WriteLines(QStringLiteral("empty.stf"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("\"\"")});
    WriteLines(QStringLiteral("list.stf"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("\"a.str\"")});
    // This dialog fills its grid from a format file, and converting stays disabled until such a
    // file has supplied at least one name.
    DistTXSForm form;
    form.InfoName = QStringLiteral("P-1");
    form.Kind = KindDist;
    ExecWith(form, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("MS-DOS版 Tervix の書式ファイル読込"));
        EXPECT_FALSE(form.ConvertButton()->isEnabled());
        form.Panel()->SelectFile(QStringLiteral("empty.stf"));
        Press(form, QStringLiteral("ComRead"));
        // The first name in the file is empty, which ends the list at once. The read succeeds but
        // gives nothing to convert.
        EXPECT_EQ(form.Grid()->DataRowCnt(), 0);
        EXPECT_FALSE(form.ConvertButton()->isEnabled());
        form.Panel()->SelectFile(QStringLiteral("list.stf"));
        EXPECT_EQ(form.FormatFileLabel()->text(), QStringLiteral("list.stf"));
        Press(form, QStringLiteral("ComRead"));
        EXPECT_EQ(Cell(*form.Grid(), 1, 1), QStringLiteral("a.str"));
        EXPECT_TRUE(form.ConvertButton()->isEnabled());
        // a.str separates its fields with commas, while the dialog starts on blanks, so the option
        // has to change before the conversion.
        form.CommaOption()->click();
        SaveShot(form, QStringLiteral("DistTXSForm"));
        AnswerDuplicateQuestion();
        Press(form, QStringLiteral("ComOK"));
    });
    EXPECT_TRUE(form.UnloadFlg);
    ASSERT_EQ(DistModule::DistGauges[0].SurveyCount, 1);
    EXPECT_EQ(DistModule::DistGauges[0].Surveys[0].XR[0], -12);
}

TEST_F(LegacyConverterFormsTest, TheDepthRangeRewritesTheDepthsAndKeepsTheFiles)
{
    StratumTXForm form;
    form.Kind = KindStratum;
    ExecWith(form, [&] {
        SpreadGrid& grid = *form.Grid();
        grid.SetText(2, 1, QStringLiteral("a.mlm"));
        // Row 7 lies beyond the five depths set below, so it shows that recalculating the depths
        // leaves the file column alone even outside the range.
        grid.SetText(2, 7, QStringLiteral("g.mlm"));
        TypeInto(form.DepthBox(0), QStringLiteral("1"));
        TypeInto(form.DepthBox(1), QStringLiteral("3"));
        EXPECT_EQ(Cell(grid, 1, 1), QString()); // the pitch is not set yet
        TypeInto(form.DepthBox(2), QStringLiteral("0.5"));
        // A box takes its value when the focus leaves it. Clicking into another box is what sets
        // the pitch, shows it as 0.50 and fills the depths.
        ClickInto(form.DepthBox(0));
        EXPECT_EQ(form.DepthBox(2)->text(), QStringLiteral("0.50"));
        QStringList depths;
        for (int32_t row = 1; row <= 6; ++row)
            depths << Cell(grid, 1, row);
        // 1 to 3 by 0.5 gives five depths, and row 6 stays empty.
        EXPECT_EQ(depths, (QStringList{QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"),
                                       QStringLiteral("2.5"), QStringLiteral("3"), QString()}));
        EXPECT_EQ(Cell(grid, 2, 1), QStringLiteral("a.mlm"));
        EXPECT_EQ(Cell(grid, 2, 7), QStringLiteral("g.mlm"));

        struct Range {
            const char* start;
            const char* end;
            const char* pitch;
            int rows;
        };
        // These ranges have the same counts as the DepthCount test, with halves going to the even
        // number: 2.5 gives 2 rows and 3.5 gives 4. The last range has none, so the four depths of
        // the range before it must be removed.
        for (const Range& r : {Range{"0.5", "10", "2", 6}, Range{"1", "2.5", "1", 2}, Range{"1", "3.5", "1", 4},
                               Range{"5", "1", "1", 0}}) {
            TypeInto(form.DepthBox(0), QString::fromLatin1(r.start));
            TypeInto(form.DepthBox(1), QString::fromLatin1(r.end));
            TypeInto(form.DepthBox(2), QString::fromLatin1(r.pitch));
            ClickInto(form.DepthBox(0));
            int rows = 0;
            // The bound stops the count at the last row of the grid in case each depth is filled.
            while (rows < 100 && !Cell(grid, 1, rows + 1).isEmpty())
                ++rows;
            EXPECT_EQ(rows, r.rows) << r.start << " " << r.end << " " << r.pitch;
        }
        EXPECT_EQ(Cell(grid, 2, 7), QStringLiteral("g.mlm"));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();

        // A refused value: the range message, the last accepted value back, the depths kept.
        TypeInto(form.DepthBox(0), QStringLiteral("1"));
        TypeInto(form.DepthBox(1), QStringLiteral("3"));
        TypeInto(form.DepthBox(2), QStringLiteral("1"));
        // 200 is over the upper limit of 150. The pitch of 1 was taken when the box was entered
        // again, so that is the value to return to.
        TypeInto(form.DepthBox(2), QStringLiteral("200"));
        ClickInto(form.DepthBox(0));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("0.01～150.00")));
        EXPECT_EQ(form.DepthBox(2)->text(), QStringLiteral("1.00"));
        // Row 3 still shows the depth from 1 to 3 by 1, so the refused pitch did not reach the
        // grid.
        EXPECT_EQ(Cell(grid, 1, 3), QStringLiteral("3"));
        // More depths than rows: told, and the depths stay as they were.
        messages.clear();
        // 0.01 is a valid pitch by itself, but 1 to 3 would need 201 depths for 100 rows, so it is
        // refused for a reason of its own.
        TypeInto(form.DepthBox(2), QStringLiteral("0.01"));
        ClickInto(form.DepthBox(0));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("深度の数が 100 を超えます。")));
        EXPECT_EQ(Cell(grid, 1, 3), QStringLiteral("3"));
        EXPECT_EQ(Cell(grid, 1, 4), QString());
        // Emptying a box leaves it unset: the grid stays.
        messages.clear();
        TypeInto(form.DepthBox(1), QString());
        ClickInto(form.DepthBox(0));
        EXPECT_EQ(form.DepthBox(1)->text(), QString());
        EXPECT_EQ(Cell(grid, 1, 3), QStringLiteral("3"));
        EXPECT_TRUE(messages.isEmpty());
        form.reject();
    });
}

TEST_F(LegacyConverterFormsTest, MultiLayerFilesAreReadByDateIntoTheGauge)
{
    New(KindStratum, QStringLiteral("M-1"));
    WriteLines(QStringLiteral("a.mlm"), {QStringLiteral("1995 4 1 1.5"), QStringLiteral("1995 5 1 2.5")});
    WriteLines(QStringLiteral("b.mlm"), {QStringLiteral("1995 5 1 -3")});
    StratumTXForm form;
    form.InfoName = QStringLiteral("M-1");
    form.Kind = KindStratum;
    ExecWith(form, [&] {
        TypeInto(form.DepthBox(0), QStringLiteral("1"));
        TypeInto(form.DepthBox(1), QStringLiteral("2"));
        TypeInto(form.DepthBox(2), QStringLiteral("1"));
        ClickInto(form.DepthBox(0));
        SelectFiles(form, {QStringLiteral("a.mlm"), QStringLiteral("b.mlm")});
        // The active cell is in the depth column, yet the names go to column 2: the assignment
        // takes only the row from the active cell.
        Activate(*form.Grid(), 1, 1);
        Press(form, QStringLiteral("ComSet"));
        EXPECT_EQ(Cell(*form.Grid(), 2, 2), QStringLiteral("b.mlm"));
        SaveShot(form, QStringLiteral("StratumTXForm"));
        Press(form, QStringLiteral("ComOK"));
    });
    EXPECT_TRUE(form.UnloadFlg);
    const StratumGaugeRecord& gauge = StratumModule::StratumRecords[0];
    // Three readings make two surveys, because 1 May occurs in both files. April has only layer 1,
    // but its survey still has a row for each layer.
    ASSERT_EQ(gauge.SurveyCount, 2);
    EXPECT_EQ(gauge.Surveys[0].SurveyDate, D("1995/04/01"));
    ASSERT_EQ(gauge.Surveys[0].RowCount, 2);
    EXPECT_EQ(gauge.Surveys[0].Value[1], MissingValue); // layer 2 has no reading that day
    EXPECT_EQ(gauge.Surveys[1].Depth[1], 2);
    EXPECT_EQ(gauge.Surveys[1].Value[1], -3);
    EXPECT_EQ(ProgramSettings.ConversionFolder, dir.path());
}

TEST_F(LegacyConverterFormsTest, AMultiLayerFormatFileGivesTheGridItsLayers)
{
    New(KindStratum, QStringLiteral("M-1"));
    WriteLines(QStringLiteral("a.mlm"), {QStringLiteral("1995,4,1,1.5")});
    // 0.5 to 1.0 by 0.5 gives two depths, one for each of the two names.
    WriteLines(QStringLiteral("f.mlf"), {QStringLiteral("x,y,0.5,1.0,0.5"), QStringLiteral("\"a.mlm\""),
                                         QStringLiteral("\"b.mlm\"")});
    WriteLines(QStringLiteral("bad.mlf"), {QStringLiteral("x,y,0.5,1.0,0")});
    StratumTXSForm form;
    form.InfoName = QStringLiteral("M-1");
    form.Kind = KindStratum;
    ExecWith(form, [&] {
        form.CommaOption()->click();
        form.Panel()->SelectFile(QStringLiteral("bad.mlf"));
        Press(form, QStringLiteral("ComRead"));
        // A pitch of 0 makes the file unusable. Nothing goes into the grid, and the button stays
        // disabled until the good file is read.
        EXPECT_EQ(messages, QStringList{QStringLiteral("書式ファイルとして認識できません。")});
        EXPECT_FALSE(form.ConvertButton()->isEnabled());
        form.Panel()->SelectFile(QStringLiteral("f.mlf"));
        Press(form, QStringLiteral("ComRead"));
        EXPECT_EQ(Cell(*form.Grid(), 1, 2), QStringLiteral("1"));
        EXPECT_EQ(Cell(*form.Grid(), 2, 2), QStringLiteral("b.mlm"));
        EXPECT_TRUE(form.ConvertButton()->isEnabled());
        SaveShot(form, QStringLiteral("StratumTXSForm"));
        // b.mlm is not there: told, and the dialog closes without reading.
        Press(form, QStringLiteral("ComOK"));
    });
    EXPECT_EQ(messages.last(), QStringLiteral("ファイルが見つかりません。"));
    EXPECT_FALSE(form.UnloadFlg);
    // a.mlm is there and readable, but one missing layer stops the whole conversion, so its
    // reading is not taken into the gauge either.
    EXPECT_EQ(StratumModule::StratumRecords[0].SurveyCount, 0);
}

} // namespace
