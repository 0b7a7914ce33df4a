// The bulk export and import dialogs as a user works them: the list of the
// site's items or of a folder's exchange files, the tick boxes and their
// partners, the period cells and the calendar, the checks of the run buttons
// and what the runs leave in the folder and the site.

#include "BulkTestSite.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include "common/HtmlHelpModule.h"
#include "exchange/BulkExchange.h"
#include "exchange/BulkFolderRow.h"
#include "exchange/InstTextSeries.h"
#include "exchange/frmTextFileInput.h"
#include "exchange/frmTextFileOutput.h"
#include "files/GenbaModule.h"
#include "site/SiteFormHooks.h"

#include <QDir>
#include <QTableView>

namespace {

using GridTyping::CellText;

// Adds to the site fixture what is needed to work the dialogs like a user. A test builds items in
// the global tables, runs a dialog with Export or Import, and then reads the recorded messages,
// the folder and the tables.
class BulkDialogsTest : public BulkTestSite {
protected:
    void SetUp() override
    {
        BulkTestSite::SetUp();
        // Message boxes are answered with Yes unless a test sets another button.
        answer = QMessageBox::Yes;
        // Catches the opening of a folder, so that no file manager appears and the path can be
        // compared.
        HtmlHelpModule::OpenUrl = [this](const QUrl& url) { openedFolders << url.toLocalFile(); };
    }
    void TearDown() override
    {
        // Both hooks are globals whose lambdas refer to the fixture or to locals of a test, so
        // they must not outlive the test that set them.
        HtmlHelpModule::OpenUrl = {};
        SiteFormHooks::ShowDateForm = {};
        BulkTestSite::TearDown();
    }

    // Gives the reading dates in stored order. An item that is not in the site gives an empty
    // list, the same as an item without readings.
    static std::vector<double> DatesOf(int16_t kind, const QString& name)
    {
        std::vector<double> dates;
        const int32_t index = GenbaModule::FindItemIndex(kind, name, false);
        if (index >= 0)
            InstTextSeriesAccess::For(kind).forEach(index, [&dates](const InstTextReading& r) { dates.push_back(r.date); });
        return dates;
    }

    // Clicks the cell as the user does (a tick box flips, a button is pressed).
    static void ClickCell(SpreadGrid& grid, int32_t col, int32_t row)
    {
        auto* view = grid.findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        // The grid counts rows and columns from 1 and the model from 0, so cell 1, 1 is index 0,
        // 0.
        const QModelIndex cell = view->model()->index(row - 1, col - 1);
        // A cell outside the visible part has no point to click, so it is scrolled into view
        // before its rectangle is asked for. The click goes to the viewport, which receives the
        // mouse events of the cells.
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QApplication::processEvents();
    }

    // Tick boxes read as "1" or "0", so the state of a whole column can be compared with one list.
    // A grid without rows gives an empty list.
    static QStringList Column(const SpreadGrid& grid, int32_t col)
    {
        QStringList texts;
        for (int32_t row = 1; row <= grid.MaxRows(); ++row)
            texts << CellText(grid, row, col);
        return texts;
    }

    // The controls that Tab visits from the path box on, once each, by name.
    static QStringList TabOrder(QWidget& dialog, QWidget* first)
    {
        auto* grid = dialog.findChild<SpreadGrid*>(QStringLiteral("SprdList"));
        QStringList order;
        QWidget* w = first;
        do {
            // Focus may sit on a widget inside the grid, so the grid and its descendants are
            // reported under the one name SprdList.
            QString name = grid && (grid == w || grid->isAncestorOf(w)) ? QStringLiteral("SprdList") : w->objectName();
            // The chain also holds widgets where Tab does not stop, nameless ones and those of
            // other windows. They are passed over, and a name already noted is not added again.
            if ((w->focusPolicy() & Qt::TabFocus) && w->window() == &dialog && !name.isEmpty() && !order.contains(name))
                order << name;
            // The focus chain is a ring, so walking on from `first` comes back to it and ends the
            // loop.
            w = w->nextInFocusChain();
        } while (w != first);
        return order;
    }

    static QStringList FilesIn(const QString& folder)
    {
        // Sorted by name, with capitals before small letters, which is the order the expected
        // lists use. Folders are left out, so a folder that blocks a file name does not show up.
        return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Runs the export dialog with the user's actions; its result.
    bool Export(const std::function<void(frmTextFileOutput&)>& user)
    {
        frmTextFileOutput form;
        form.show();
        // Accepted alone is not enough; the form must also report success in Result. A user action
        // that rejects the form gives false.
        return ExecWith(form, [&] { user(form); }) == QDialog::Accepted && form.Result();
    }

    // False covers a rejected dialog as well as a run that took in no file.
    bool Import(const std::function<void(frmTextFileInput&)>& user)
    {
        frmTextFileInput form;
        return ExecWith(form, [&] { user(form); }) == QDialog::Accepted && form.Result();
    }

    static void SetFolder(BulkFolderRow& row, const QString& path)
    {
        TypeInto(row.PathBox(), path);
        // Leaving the box lists the folder in the import dialog.
        row.PathBox()->clearFocus();
        // Lets the listing finish, so that the caller can read the grid right away.
        QApplication::processEvents();
    }

    // One entry for each folder opened through the hook, in order.
    QStringList openedFolders;
};

// Four kinds share the name BV-1 here, so the name alone cannot tell partners apart. The test
// shows that the marks and the ticking also depend on WaterObserve.
TEST_F(BulkDialogsTest, TheExportListShowsTheSitesOwnItemsByKindWithTheirPartners)
{
    const int32_t water = New(KindWater, QStringLiteral("BV-1"));
    // WaterObserve makes an item a partner in observing the water level. The tiltmeter BV-1 leaves
    // it unset and therefore gets no mark.
    WaterModule::WaterRecords[size_t(water)].Header.WaterObserve = 1;
    // The owner is the pipe strain gauge, while ticking picks the inclinometer. That difference is
    // what brings up the message further down.
    WaterModule::WaterRecords[size_t(water)].OwnerKind = KindDist;
    New(KindWater, QStringLiteral("W-2"));
    // This name belongs to another site and must take no row: nine names give eight rows.
    OpenGenba.NameList[KindWater] << QStringLiteral("<他現場>W-9");
    const int32_t inclino = New(KindInclino, QStringLiteral("BV-1"));
    InclinoModule::InclinoRecords[size_t(inclino)].Header.WaterObserve = 1;
    const int32_t dist = New(KindDist, QStringLiteral("BV-1"));
    DistModule::DistGauges[size_t(dist)].Header.WaterObserve = 1;
    New(KindTilt, QStringLiteral("BV-1"));
    New(KindRain, QStringLiteral("雨量計"));
    const int32_t anchor = New(KindAnchorLdm, QStringLiteral("A-1"));
    (void)anchor;
    New(KindClinoPole, QStringLiteral("A-1"));

    frmTextFileOutput form;
    SpreadGrid& grid = *form.Grid();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("一括データファイル書き出し"));
    EXPECT_EQ(TabOrder(form, form.Folder()->PathBox()),
              (QStringList{"txtFolderpath", "CmdPath", "ComdOpenFolder", "cmdCheck_0", "cmdCheck_1", "cmdCheck_2",
                           "cmdCheck_3", "SprdList", "cmdOK", "cmdCancel"}));
    // The order of kinds is the list's own, not that of creation: the rain gauge was made before
    // the anchor gauge yet comes last. The second water row leaves its kind blank because it
    // repeats the one above.
    EXPECT_EQ(Column(grid, frmTextFileOutput::KindCol),
              (QStringList{"孔内水位", "", "孔内傾斜計", "パイプ式歪計", "地盤傾斜計", "クリノポール", "アンカー荷重計",
                           "降水量"}));
    EXPECT_EQ(Column(grid, frmTextFileOutput::NameCol),
              (QStringList{"BV-1", "W-2", "BV-1", "BV-1", "BV-1", "A-1", "A-1", "雨量計"}));
    EXPECT_EQ(Column(grid, frmTextFileOutput::PairCol), (QStringList{"○", "", "○", "○", "", "", "", ""}));
    EXPECT_EQ(Column(grid, frmTextFileOutput::SelectCol), QStringList(8, QStringLiteral("0")));
    // Lock reports on the cell chosen with SetRow and SetCol. The start date is locked because no
    // period is ticked yet.
    grid.SetRow(1);
    grid.SetCol(frmTextFileOutput::StartCol);
    EXPECT_TRUE(grid.Lock());

    form.show();
    ExecWith(form, [&] {
        // The water row ticks the first other BV-1 (the inclinometer) only.
        ClickCell(grid, frmTextFileOutput::SelectCol, 1);
        EXPECT_EQ(Column(grid, frmTextFileOutput::SelectCol), (QStringList{"1", "0", "1", "0", "0", "0", "0", "0"}));
        // ExportList counts from 0: entry 2 is grid row 3, the inclinometer, and entry 4 is grid
        // row 5, the tiltmeter.
        EXPECT_TRUE(form.ExportList()[2].selected);
        EXPECT_FALSE(form.ExportList()[4].selected);
        SetFolder(*form.Folder(), dir.path());
        // The water level belongs to the pipe strain gauge, which is not ticked.
        Press(form, QStringLiteral("cmdOK"));
        // value(0) gives an empty text if no message came, so the check fails instead of reading
        // past the end.
        EXPECT_EQ(messages.value(0),
                  QStringLiteral("孔内水位を連動で観測しているため、連動している計器( BV-1 )を選択してください。"));
        // Taking the tick off the water row takes it off the partner too.
        ClickCell(grid, frmTextFileOutput::SelectCol, 1);
        EXPECT_EQ(Column(grid, frmTextFileOutput::SelectCol), QStringList(8, QStringLiteral("0")));
        form.reject();
    });
}

// Each case is stopped by one check and expects one message, no file written and a dialog that
// stays open.
TEST_F(BulkDialogsTest, TheExportChecksFolderPeriodsAndSelectionInOrder)
{
    Item(KindTilt, QStringLiteral("T-1"), {"2020/01/01", "2020/01/05"});
    struct Case {
        QString folder;
        bool select;
        bool period;
        QString start, end;
        QString message;
    };
    const QString none = QStringLiteral("書き出し先のフォルダが存在しません。確認してください。");
    const QString period = QStringLiteral("指定期間の入力がされていません。入力してください。");
    const QString nothing = QStringLiteral("出力する項目がありません。");
    const Case cases[] = {
        {QString(), true, false, {}, {}, none},
        {dir.filePath(QStringLiteral("無い")), true, false, {}, {}, none},
        {dir.path(), false, false, {}, {}, nothing},
        {dir.path(), true, true, QStringLiteral("2020/01/01"), QString(), period},
        {dir.path(), true, true, QStringLiteral("2020/01/06"), QStringLiteral("2020/01/05"), period},
        // A period on a row that is not written is not looked at.
        {dir.path(), false, true, QString(), QString(), nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The comparison is with the whole list, so messages of the case before must be gone.
        messages.clear();
        const bool ran = Export([&](frmTextFileOutput& form) {
            SpreadGrid& grid = *form.Grid();
            SetFolder(*form.Folder(), c.folder);
            if (c.select)
                ClickCell(grid, frmTextFileOutput::SelectCol, 1);
            if (c.period) {
                ClickCell(grid, frmTextFileOutput::PeriodCol, 1);
                // The fourth case leaves the end empty, and the fifth starts on 6 January but ends
                // on the 5th. Both bring the same message as a missing period.
                grid.SetText(frmTextFileOutput::StartCol, 1, c.start);
                grid.SetText(frmTextFileOutput::EndCol, 1, c.end);
            }
            Press(form, QStringLiteral("cmdOK"));
            EXPECT_TRUE(form.isVisible());
            form.reject();
        });
        EXPECT_FALSE(ran);
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
    }
    // "フォルダを開く" opens only a folder that is there.
    Export([&](frmTextFileOutput& form) {
        // Pressed before a folder is set, this opens nothing, so a single path is recorded in the
        // end.
        Press(form, QStringLiteral("ComdOpenFolder"));
        SetFolder(*form.Folder(), dir.path());
        Press(form, QStringLiteral("ComdOpenFolder"));
        form.reject();
    });
    EXPECT_EQ(openedFolders, QStringList{QFileInfo(dir.path()).absoluteFilePath()});
}

TEST_F(BulkDialogsTest, PeriodCellsTakeTheRowsDateFormFromTypingAndTheCalendar)
{
    Item(KindTilt, QStringLiteral("T-1"), {"2020/01/01"});
    const int32_t hourly = Item(KindExpand, QStringLiteral("E-1"), {"2020/01/01"});
    // InpType 1 gives the row dates with hours and minutes, while the tiltmeter keeps plain dates.
    // The two rows thus show both forms side by side.
    ExpandGauges[size_t(hourly)].InpType = 1;
    std::vector<std::pair<double, int16_t>> asked;
    double picked = D("2021/03/04 05:06");
    // Stands in for the calendar. It notes the date and mode it was called with and returns
    // `picked` by reference, so changing that variable later changes the next answer.
    SiteFormHooks::ShowDateForm = [&](QWidget*, double start, int16_t mode) {
        asked.emplace_back(start, mode);
        return picked;
    };
    Export([&](frmTextFileOutput& form) {
        SpreadGrid& grid = *form.Grid();
        const int32_t tilt = 1;
        const int32_t expand = 2;
        // Locked until the period is ticked: the calendar stays shut.
        ClickCell(grid, frmTextFileOutput::StartButtonCol, tilt);
        EXPECT_TRUE(asked.empty());
        ClickCell(grid, frmTextFileOutput::PeriodCol, tilt);
        ClickCell(grid, frmTextFileOutput::PeriodCol, expand);
        EXPECT_TRUE(form.ExportList()[0].periodRestricted);
        // A typed date is rewritten in the form of the row, here with padded month and day.
        GridTyping::TypeEnter(grid, tilt, frmTextFileOutput::StartCol, QStringLiteral("2020/1/5"));
        EXPECT_EQ(CellText(grid, tilt, frmTextFileOutput::StartCol), QStringLiteral("2020/01/05"));
        // A text that is no date leaves the cell empty.
        GridTyping::TypeEnter(grid, tilt, frmTextFileOutput::EndCol, QStringLiteral("abc"));
        EXPECT_EQ(CellText(grid, tilt, frmTextFileOutput::EndCol), QString());
        // A date typed without a time becomes midnight in a row with hours and minutes.
        GridTyping::TypeEnter(grid, expand, frmTextFileOutput::StartCol, QStringLiteral("2020/1/5"));
        EXPECT_EQ(CellText(grid, expand, frmTextFileOutput::StartCol), QStringLiteral("2020/01/05 00:00"));

        ClickCell(grid, frmTextFileOutput::StartButtonCol, tilt);
        ClickCell(grid, frmTextFileOutput::EndButtonCol, expand);
        // Both calendars returned 2021/03/04 05:06; the tiltmeter's cell drops the time and the
        // extensometer's cell keeps it.
        EXPECT_EQ(CellText(grid, tilt, frmTextFileOutput::StartCol), QStringLiteral("2021/03/04"));
        EXPECT_EQ(CellText(grid, expand, frmTextFileOutput::EndCol), QStringLiteral("2021/03/04 05:06"));
        // Cancelling the calendar leaves the cell.
        picked = NoDate;
        ClickCell(grid, frmTextFileOutput::StartButtonCol, expand);
        EXPECT_EQ(CellText(grid, expand, frmTextFileOutput::StartCol), QStringLiteral("2020/01/05 00:00"));
        // Switching the period off keeps the texts but locks the cells.
        ClickCell(grid, frmTextFileOutput::PeriodCol, tilt);
        EXPECT_EQ(CellText(grid, tilt, frmTextFileOutput::StartCol), QStringLiteral("2021/03/04"));
        grid.SetRow(tilt);
        grid.SetCol(frmTextFileOutput::StartCol);
        EXPECT_TRUE(grid.Lock());
        form.reject();
    });
    // Four clicks on calendar buttons give three calls, because the first one met a locked cell.
    ASSERT_EQ(asked.size(), 3u);
    // The calendar starts from the date in the cell, or from NoDate if the cell is empty. Mode 0
    // goes with plain dates and mode 1 with dates that carry a time.
    EXPECT_EQ(asked[0], std::make_pair(D("2020/01/05"), int16_t(0)));
    EXPECT_EQ(asked[1], std::make_pair(NoDate, int16_t(1)));
    EXPECT_EQ(asked[2], std::make_pair(D("2020/01/05"), int16_t(1)));
}

TEST_F(BulkDialogsTest, AnExportWritesTheTickedItemsInTheirPeriods)
{
    // Two kinds share the name A-1, and only the extension keeps their files apart: ean and ecl.
    Item(KindAnchorLdm, QStringLiteral("A-1"), {"2020/01/01"});
    Item(KindClinoPole, QStringLiteral("A-1"), {"2020/01/01"});
    Item(KindTilt, QStringLiteral("T-1"), {"2020/01/01", "2020/01/02", "2020/01/03", "2020/01/04"});
    Item(KindExpand, QStringLiteral("E-1"), {"2020/01/01"});
    Item(KindOther, QStringLiteral("O-1"), {"2020/01/01"});
    // Cleared first, so that the check after the run shows whether exporting marks the site as
    // changed.
    OpenGenba.Changed = false;
    const bool ran = Export([&](frmTextFileOutput& form) {
        SpreadGrid& grid = *form.Grid();
        SetFolder(*form.Folder(), dir.path());
        // This button ticks the rows, so the later click on row 5 takes a tick off again.
        Press(form, QStringLiteral("cmdCheck_0"));
        // The tiltmeter from the 2nd to the 3rd, the extensometer in a period without readings.
        for (int32_t row : {1, 2}) {
            ClickCell(grid, frmTextFileOutput::PeriodCol, row);
            grid.SetText(frmTextFileOutput::StartCol, row, QStringLiteral("2020/01/02"));
            grid.SetText(frmTextFileOutput::EndCol, row, QStringLiteral("2020/01/03"));
        }
        ClickCell(grid, frmTextFileOutput::SelectCol, 5); // the other series is not written
        SaveShot(form, QStringLiteral("frmTextFileOutput"));
        Press(form, QStringLiteral("cmdOK"));
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // E-1 has no reading between 2 and 3 January, so it leaves no file, and no message tells of it
    // either.
    EXPECT_EQ(FilesIn(dir.path()), (QStringList{"A-1.ean", "A-1.ecl", "T-1.etl"}));
    EXPECT_FALSE(OpenGenba.Changed);
    BulkExchange::BulkImportItem header;
    ASSERT_TRUE(BulkExchange::ReadBulkHeader(Path(QStringLiteral("T-1.etl")), header));
    // Both ends of the period count: of the readings from 1 to 4 January, the 2nd and the 3rd are
    // written.
    EXPECT_EQ(header.firstDate, D("2020/01/02"));
    EXPECT_EQ(header.lastDate, D("2020/01/03"));
    ASSERT_TRUE(BulkExchange::ReadBulkHeader(Path(QStringLiteral("A-1.ean")), header));
    EXPECT_EQ(header.kind, KindAnchorLdm);
}

TEST_F(BulkDialogsTest, YesRemovesOnlyEarlierExchangeFilesAndOnlyAfterTheNewAreWhole)
{
    Item(KindTilt, QStringLiteral("T-1"), {"2020/01/01"});
    Item(KindExpand, QStringLiteral("E-1"), {"2020/01/01"});
    const auto exportBoth = [&] {
        return Export([&](frmTextFileOutput& form) {
            SetFolder(*form.Folder(), dir.path());
            Press(form, QStringLiteral("cmdCheck_0"));
            Press(form, QStringLiteral("cmdOK"));
            // A run that goes through closes the dialog. After Cancel it is still open and would
            // keep the modal loop going, so it is rejected here and the helper returns false.
            if (form.isVisible())
                form.reject();
        });
    };
    const auto oldExport = [&] {
        // An earlier export's file under another name, and files of other programs.
        ASSERT_TRUE(exportBoth());
        // The next export writes a new E-1.eex beside this file and does not overwrite it, so
        // old.eri can only go by being recognised and removed.
        ASSERT_TRUE(QFile::rename(Path(QStringLiteral("E-1.eex")), Path(QStringLiteral("old.eri"))));
        // One file merely mentions a marker in its text and the other holds a single byte. Neither
        // is an exchange file, so both must survive the removal.
        WriteBytes(QStringLiteral("notes.txt"), "OUTIN_V700 is not a marker here");
        WriteBytes(QStringLiteral("short.bin"), QByteArray("\x0a", 1));
    };
    oldExport();
    messages.clear();

    // A new file that cannot be written keeps the old files.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("E-1.eex")));
    // A folder named E-1.eex blocks the file of that name. The run still counts as done because
    // T-1 was written, but old.eri has to stay.
    EXPECT_TRUE(exportBoth());
    EXPECT_EQ(FilesIn(dir.path()), (QStringList{"T-1.etl", "notes.txt", "old.eri", "short.bin"}));
    // The first message is the question about removing files, the second the list of items that
    // failed.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("出力先フォルダにある出力ファイルを全て削除しますか？")));
    EXPECT_EQ(messages[1], QStringLiteral("次の計器を書き出せませんでした。\n地盤伸縮計　E-1\n\n"
                                          "以前の出力ファイルは削除していません。"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("書き出し"));
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    // All written: the earlier exchange file goes, the others stay.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("E-1.eex")));
    messages.clear();
    EXPECT_TRUE(exportBoth());
    // Only old.eri is gone: E-1.eex and T-1.etl are new, and the other two were never exchange
    // files.
    EXPECT_EQ(FilesIn(dir.path()), (QStringList{"E-1.eex", "T-1.etl", "notes.txt", "short.bin"}));
    EXPECT_EQ(messages.size(), 1);

    // No keeps them; Cancel writes nothing and leaves the dialog open.
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("E-1.eex")), Path(QStringLiteral("old.eri"))));
    answer = QMessageBox::No;
    EXPECT_TRUE(exportBoth());
    EXPECT_TRUE(FilesIn(dir.path()).contains(QStringLiteral("old.eri")));
    // Removed beforehand, so that its absence after Cancel proves that nothing was written.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("T-1.etl"))));
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(exportBoth());
    EXPECT_FALSE(FilesIn(dir.path()).contains(QStringLiteral("T-1.etl")));
}

// Tries to leave and to restart the export while it is still writing. The dialog has to ignore
// both and finish its three files.
TEST_F(BulkDialogsTest, ARunningExportNeitherStartsAgainNorCloses)
{
    for (int i = 0; i < 3; ++i)
        Item(KindTilt, QStringLiteral("T-%1").arg(i), {"2020/01/01"});
    bool triedMidRun = false;
    const bool ran = Export([&](frmTextFileOutput& form) {
        SetFolder(*form.Folder(), dir.path());
        Press(form, QStringLiteral("cmdCheck_0"));
        // Queued before the run button is pressed, so it fires when the run lets events through.
        // It records Running to prove that the attempts fell within the run and not after it.
        QTimer::singleShot(0, &form, [&] {
            triedMidRun = form.Running();
            form.reject();
            form.close();
            // The slot is invoked directly, without a mouse event. A second run, or an early end,
            // would show in the result, the messages or the number of files.
            QMetaObject::invokeMethod(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), "click");
            EXPECT_TRUE(form.isVisible());
        });
        Press(form, QStringLiteral("cmdOK"));
    });
    EXPECT_TRUE(triedMidRun);
    EXPECT_TRUE(ran);
    EXPECT_EQ(FilesIn(dir.path()).size(), 3);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BulkDialogsTest, TheImportListsTheFoldersExchangeFilesByKind)
{
    const int32_t water = Item(KindWater, QStringLiteral("BV-1"), {"2020/01/01", "2020/01/09"});
    WaterModule::WaterRecords[size_t(water)].Header.WaterObserve = 1;
    // The owner is the inclinometer this time, so the two items marked as partners also belong
    // together.
    WaterModule::WaterRecords[size_t(water)].OwnerKind = KindInclino;
    const int32_t inclino = New(KindInclino, QStringLiteral("BV-1"));
    InclinoModule::InclinoRecords[size_t(inclino)].Header.WaterObserve = 1;
    InclinoModule::AddSurvey(D("2020/02/01"), inclino);
    const int32_t tilt = Item(KindTilt, QStringLiteral("BV-1"), {"2020/03/01 10:30"});
    // InpType 1 makes the list show this item's dates with their time, 10:30.
    TiltGauges[size_t(tilt)].InpType = 1;
    Item(KindClinoPole, QStringLiteral("C-1"), {"2020/04/01"});
    ASSERT_TRUE(Export([&](frmTextFileOutput& form) {
        SetFolder(*form.Folder(), dir.path());
        Press(form, QStringLiteral("cmdCheck_0"));
        Press(form, QStringLiteral("cmdOK"));
    }));
    // Names and extensions do not count: the marker does.
    ASSERT_TRUE(QFile::rename(Path(QStringLiteral("BV-1.ewa")), Path(QStringLiteral("zz.txt"))));
    // The extension is the one the export gives to water level files, yet without the marker
    // inside the file must not be listed.
    WriteBytes(QStringLiteral("a.ewa"), "garbage");
    WriteLines(QStringLiteral("b.twa"), {QStringLiteral("WAT")});
    // An exchange file of a kind the list has no place for takes no row.
    QByteArray foreign = BulkExchange::Marker;
    foreign.prepend("\x0a\x00", 2);
    // The byte counts are passed along because the data contains zero bytes, at which a plain
    // literal would end.
    foreign += QByteArray("\x02\x00XX\x0b\x00", 6) + QByteArray(16, '\0') + QByteArray(4, '\0');
    WriteBytes(QStringLiteral("c.grf"), foreign);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("empty")));

    Import([&](frmTextFileInput& form) {
        SpreadGrid& grid = *form.Grid();
        // Without a folder there are no rows, but the button is enabled. It is disabled only after
        // a folder has been read and held no exchange file.
        EXPECT_EQ(grid.MaxRows(), 0);
        EXPECT_TRUE(form.ImportButton()->isEnabled());
        EXPECT_EQ(TabOrder(form, form.Folder()->PathBox()),
                  (QStringList{"txtFolderpath", "CmdPath", "ComdOpenFolder", "cmdAllOn", "cmdAllOff", "cmdChange",
                               "SprdList", "cmdOK", "cmdCancel"}));
        SetFolder(*form.Folder(), dir.path());
        // Five entries against four rows: c.grf is recognised as an exchange file but its kind has
        // no place in the list.
        EXPECT_EQ(form.Entries().size(), 5u);
        EXPECT_EQ(Column(grid, frmTextFileInput::NameCol), (QStringList{"BV-1", "BV-1", "BV-1", "C-1"}));
        EXPECT_EQ(Column(grid, frmTextFileInput::KindCol),
                  (QStringList{GenbaModule::GetKindName(KindWater), GenbaModule::GetKindName(KindInclino),
                               GenbaModule::GetKindName(KindTilt), GenbaModule::GetKindName(KindClinoPole)}));
        // The tiltmeter is named BV-1 too but does not observe the water level, so its cell stays
        // empty.
        EXPECT_EQ(Column(grid, frmTextFileInput::PairCol), (QStringList{"○", "○", "", ""}));
        EXPECT_EQ(Column(grid, frmTextFileInput::FirstCol),
                  (QStringList{"2020/01/01", "2020/02/01", "2020/03/01 10:30", "2020/04/01"}));
        EXPECT_EQ(Column(grid, frmTextFileInput::LastCol).first(), QStringLiteral("2020/01/09"));
        EXPECT_EQ(Column(grid, frmTextFileInput::TypeCol), QStringList(4, QStringLiteral("追加取り込み")));

        // Either partner ticks both; the third BV-1 stays.
        ClickCell(grid, frmTextFileInput::SelectCol, 2);
        EXPECT_EQ(Column(grid, frmTextFileInput::SelectCol), (QStringList{"1", "1", "0", "0"}));
        // Clicking the other partner clears both ticks, so the pairing works from either row and
        // in both directions.
        ClickCell(grid, frmTextFileInput::SelectCol, 1);
        EXPECT_EQ(Column(grid, frmTextFileInput::SelectCol), (QStringList{"0", "0", "0", "0"}));
        ClickCell(grid, frmTextFileInput::SelectCol, 3);
        EXPECT_EQ(Column(grid, frmTextFileInput::SelectCol), (QStringList{"0", "0", "1", "0"}));
        // The way of importing changes in the four rows together, although only the third one is
        // ticked.
        Press(form, QStringLiteral("cmdChange"));
        EXPECT_EQ(Column(grid, frmTextFileInput::TypeCol), QStringList(4, QStringLiteral("一旦削除後に取り込み")));
        Press(form, QStringLiteral("cmdChange"));
        EXPECT_EQ(Column(grid, frmTextFileInput::TypeCol), QStringList(4, QStringLiteral("追加取り込み")));
        SaveShot(form, QStringLiteral("frmTextFileInput"));

        // A folder without exchange files disables the import; one that is
        // not there empties the list and leaves the button as it was.
        SetFolder(*form.Folder(), dir.filePath(QStringLiteral("empty")));
        EXPECT_EQ(grid.MaxRows(), 0);
        EXPECT_FALSE(form.ImportButton()->isEnabled());
        // Going back to the good folder enables the button again. The missing folder is thus tried
        // from the enabled state, which it must leave alone.
        SetFolder(*form.Folder(), dir.path());
        EXPECT_TRUE(form.ImportButton()->isEnabled());
        SetFolder(*form.Folder(), dir.filePath(QStringLiteral("無い")));
        EXPECT_EQ(grid.MaxRows(), 0);
        EXPECT_TRUE(form.ImportButton()->isEnabled());
        // With the button still enabled, the missing folder is caught by the check of the run
        // itself.
        Press(form, QStringLiteral("cmdOK"));
        EXPECT_EQ(messages.value(0), QStringLiteral("取り込み先のフォルダが存在しません。確認してください。"));
        form.reject();
    });
}

TEST_F(BulkDialogsTest, AnImportTakesTheTickedFilesInFolderOrderAndListsFailuresFirst)
{
    Item(KindTilt, QStringLiteral("T-1"), {"2020/01/01", "2020/01/02"});
    Item(KindExpand, QStringLiteral("E-1"), {"2020/01/05"});
    ASSERT_TRUE(Export([&](frmTextFileOutput& form) {
        SetFolder(*form.Folder(), dir.path());
        Press(form, QStringLiteral("cmdCheck_0"));
        Press(form, QStringLiteral("cmdOK"));
    }));
    // A second file of T-1 with one later reading, listed after the first.
    const int32_t tilt = GenbaModule::FindItemIndex(KindTilt, QStringLiteral("T-1"), false);
    // Turns the tiltmeter in the table into one with the single reading of 3 January, which then
    // goes into a second file of the same item.
    TiltGauges[size_t(tilt)].Points[0].Date = D("2020/01/03");
    TiltGauges[size_t(tilt)].PointCount = 1;
    BulkExchange::BulkExportItem row{KindTilt, true, QStringLiteral("T-1")};
    // Written without the dialog, which would name the file T-1.etl and replace the first one.
    ASSERT_TRUE(BulkExchange::ExportBulkDataFile(row, dir.path(), QStringLiteral("T-1b.etl"), row.name));
    // An exchange file cut after its header.
    QByteArray cut = ReadBytes(QStringLiteral("E-1.eex"));
    // The first 40 bytes still hold the whole header, so the file is listed and can be ticked, but
    // its readings cannot be taken in.
    WriteBytes(QStringLiteral("E-1.eex"), cut.left(40));
    // The site is emptied after the files are written, so the import has to create the items
    // itself.
    ClearTables();
    OpenGenba = GenbaRecord{};

    // Runs one import from a fresh dialog: `confirm` answers the message boxes and `pick` sets the
    // ticks. The messages are cleared first, so their positions can be counted from 0.
    const auto run = [&](QMessageBox::StandardButton confirm, const std::function<void(frmTextFileInput&)>& pick) {
        messages.clear();
        answer = confirm;
        return Import([&](frmTextFileInput& form) {
            SetFolder(*form.Folder(), dir.path());
            pick(form);
            Press(form, QStringLiteral("cmdOK"));
            // A run that was refused leaves the dialog open, and rejecting it lets the modal loop
            // end.
            if (form.isVisible())
                form.reject();
        });
    };
    const auto all = [](frmTextFileInput& form) { Press(form, QStringLiteral("cmdAllOn")); };

    EXPECT_FALSE(run(QMessageBox::Ok, [](frmTextFileInput&) {}));
    // With nothing ticked the run stops before it asks whether to start.
    EXPECT_EQ(messages, QStringList{QStringLiteral("出力する項目がありません。")});
    EXPECT_FALSE(run(QMessageBox::No, all));
    EXPECT_EQ(messages, QStringList{QStringLiteral("データの取り込みを開始しますか？")});
    // Answering No leaves the site as empty as it was.
    EXPECT_TRUE(DatesOf(KindTilt, QStringLiteral("T-1")).empty());

    // The first T-1 file makes the item, the second adds to it; the cut file is told.
    EXPECT_TRUE(run(QMessageBox::Yes, all));
    EXPECT_EQ(DatesOf(KindTilt, QStringLiteral("T-1")),
              (std::vector<double>{D("2020/01/01"), D("2020/01/02"), D("2020/01/03")}));
    // The cut file must leave no half-made item behind.
    EXPECT_EQ(GenbaModule::FindItemIndex(KindExpand, QStringLiteral("E-1"), false), -1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("次のファイルを取り込めませんでした。\n「E-1.eex」")))
        << messages[1].toStdString();

    // Replacing: the files' readings only, the later file last.
    EXPECT_TRUE(run(QMessageBox::Yes, [&](frmTextFileInput& form) {
        // Tiltmeters are listed before extensometers, so rows 1 and 2 are T-1.etl and T-1b.etl.
        ClickCell(*form.Grid(), frmTextFileInput::SelectCol, 1);
        ClickCell(*form.Grid(), frmTextFileInput::SelectCol, 2);
        Press(form, QStringLiteral("cmdChange"));
    }));
    // T-1.etl first replaces the three readings by those of 1 and 2 January. T-1b.etl then
    // replaces these by its own, so 3 January alone remains.
    EXPECT_EQ(DatesOf(KindTilt, QStringLiteral("T-1")), (std::vector<double>{D("2020/01/03")}));

    // Nothing taken: told, and no success.
    EXPECT_FALSE(run(QMessageBox::Yes, [&](frmTextFileInput& form) {
        // The row is looked up by name, so this part does not depend on where the list places the
        // extensometer.
        for (int32_t row = 1; row <= form.Grid()->MaxRows(); ++row)
            if (CellText(*form.Grid(), row, frmTextFileInput::NameCol) == QStringLiteral("E-1"))
                ClickCell(*form.Grid(), frmTextFileInput::SelectCol, row);
    }));
    // The question whether to start and the list of failures. Since the only ticked file failed,
    // the import gives false, unlike the mixed run above.
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(BulkDialogsTest, AnImportAsksForThePartnerOfATickedPairedItem)
{
    const int32_t water = Item(KindWater, QStringLiteral("BV-1"), {"2020/01/01"});
    WaterModule::WaterRecords[size_t(water)].Header.WaterObserve = 1;
    // The owner is the pipe strain gauge, although ticking the water row goes to the inclinometer,
    // as in the export dialog.
    WaterModule::WaterRecords[size_t(water)].OwnerKind = KindDist;
    const int32_t inclino = New(KindInclino, QStringLiteral("BV-1"));
    InclinoModule::InclinoRecords[size_t(inclino)].Header.WaterObserve = 1;
    InclinoModule::AddSurvey(D("2020/02/01"), inclino);
    const int32_t dist = New(KindDist, QStringLiteral("BV-1"));
    DistModule::DistGauges[size_t(dist)].Header.WaterObserve = 1;
    DistModule::AddSurvey(D("2020/02/01"), dist);
    for (int16_t kind : {KindWater, KindInclino, KindDist}) {
        BulkExchange::BulkExportItem row{kind, true, QStringLiteral("BV-1")};
        // The three files share the name BV-1 and differ in their extension, so none overwrites
        // another.
        ASSERT_TRUE(BulkExchange::ExportBulkDataFile(row, dir.path(), QStringLiteral("BV-1") + BulkExchange::Extension(kind),
                                                     row.name))
            << kind;
    }
    Import([&](frmTextFileInput& form) {
        SetFolder(*form.Folder(), dir.path());
        // The water row ticks the inclinometer row; its owner is the pipe strain gauge.
        ClickCell(*form.Grid(), frmTextFileInput::SelectCol, 1);
        // Rows 1 and 2 are ticked but row 3, the owner, is not. The run stops at that check, so
        // the question whether to start is never asked and one message is recorded.
        Press(form, QStringLiteral("cmdOK"));
        EXPECT_EQ(messages, QStringList{QStringLiteral(
                                "孔内水位を連動で観測しているため、連動している計器( BV-1 )を選択してください。")});
        form.reject();
    });
}

} // namespace
