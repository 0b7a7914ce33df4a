/*
 * Tests the window that lists the sites of a folder and opens, creates or manages them. Sites are
 * written to a temporary folder with the program's own writer, and the window is shown without
 * blocking, so the test can click it and look at it in turn. Opening or creating a site hands over
 * to the main window, replaced here by a hook that records the global state at that moment and
 * reports success or failure. On success the window goes and the program stays; ending the window
 * itself ends the program. The folder dialogs answer with chosenFolder, where an empty text means
 * cancelled.
 */
#include "site/GenbaSelectForm.h"

#include "EmptySiteTest.h"
#include "TempSite.h"

#include "common/OleDate.h"
#include "files/CGenbaFolderList.h"
#include "files/GenbaModule.h"
#include "files/SiteSave.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"
#include "site/GenbaList.h"
#include "site/MainFrameHooks.h"
#include "site/ProgramRunState.h"
#include "site/ProgramVersion.h"
#include "site/SiteDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// The optional lets a caller pass an empty value for a site without a start date, which MakeSite
// stores as NoDate.
std::optional<double> SiteDay(int year, int month, int day)
{
    return OleDate::FromParts(year, month, day);
}

} // namespace

// A site-list folder in a temporary folder, the main window and the modal
// dialogs replaced by recorders, and message boxes recorded.
class GenbaSelectFormTest : public TempSiteTest<EmptySiteTest> {
protected:
    void SetUp() override
    {
        TempSiteTest<EmptySiteTest>::SetUp();
        MainModule::LastGenbaName.clear();
        ProgramSettings.DateFormat = 1;
        MainModule::NewGenbaFlg = false;
        MainModule::AutoSaveOpenFlg = false;
        // Records what the main window would find: the open site, its file version and the flag
        // for a new site. The result tells the form whether loading worked.
        MainFrameHooks::ShowMainFrame = [this] {
            ++mainFrameShown;
            shownSite = OpenGenba.Name;
            shownVersion = GenbaModule::GetGenbaVersion();
            newFlagWhenShown = MainModule::NewGenbaFlg;
            // Runs after the recording, so newFlagWhenShown keeps the value the form had set even
            // if the action changes the flag.
            if (mainFrameAction)
                mainFrameAction();
            return mainFrameLoads;
        };
        MainFrameHooks::CloseMainFrameBack = [this] { ++closedBack; };
        MainFrameHooks::EndProgram = [this] { ++ended; };
        // This dialog takes its start folder from FolderSetPath and leaves its answer in the same
        // place.
        SiteDialogs::ShowFolderSetForm = [this](QWidget*, const QString&, const QString&) {
            folderSetStart = GenbaModule::FolderSetPath;
            GenbaModule::FolderSetPath = chosenFolder;
        };
        // Unlike the folder chooser, this dialog reports a cancel by its result. The folder is
        // overwritten with an empty text even then, so the form has to look at the result first.
        SiteDialogs::ShowRecentFolders = [this](QWidget*, QString& folder) {
            ++recentShown;
            folder = chosenFolder;
            return !chosenFolder.isEmpty();
        };
        SiteDialogs::ShowGenbaManageForm = [this](QWidget*) {
            ++manageShown;
            if (manageAction)
                manageAction();
        };
        SiteDialogs::ShowGenbaOptionForm = [this](QWidget*) { ++optionShown; };
    }

    // The hooks capture this fixture and must not be called after it is gone. The flags, the
    // format and the last site name are global and would steer the next test.
    void TearDown() override
    {
        MainFrameHooks::ShowMainFrame = {};
        MainFrameHooks::CloseMainFrameBack = {};
        MainFrameHooks::EndProgram = {};
        SiteDialogs::ShowFolderSetForm = {};
        SiteDialogs::ShowRecentFolders = {};
        SiteDialogs::ShowGenbaManageForm = {};
        SiteDialogs::ShowGenbaOptionForm = {};
        GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
        GenbaModule::FolderSetPath.clear();
        MainModule::LastGenbaName.clear();
        ProgramSettings.DateFormat = 1;
        MainModule::NewGenbaFlg = false;
        MainModule::AutoSaveOpenFlg = false;
        TempSiteTest<EmptySiteTest>::TearDown();
    }

    // Writes the site file of a site in `folder` (the site list by default)
    // with the program's own writer; counts by item kind.
    void MakeSite(const QString& name, std::optional<double> startDate, const std::map<int, int>& counts = {},
                  int16_t dateFormat = 1, const QString& folder = {})
    {
        // The writer takes its data from OpenGenba and its target from WorkFolderPath, so the open
        // site is set aside and put back around the call.
        const GenbaRecord open = OpenGenba;
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = name;
        OpenGenba.StartDate = startDate.value_or(NoDate);
        OpenGenba.DateFormat = dateFormat;
        // Makes up as many names as the count asks for, such as "3-0" and "3-1" for kind 3. The
        // tests look at how many there are, not at the names.
        for (const auto& [kind, count] : counts)
            for (int i = 0; i < count; ++i)
                OpenGenba.NameList[kind].append(QStringLiteral("%1-%2").arg(kind).arg(i));
        const QString siteFolder = (folder.isEmpty() ? FileModule::GenbaListFolder : folder) + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(siteFolder));
        FileModule::WorkFolderPath = siteFolder;
        ASSERT_TRUE(FileModule::WriteGenbaFile());
        FileModule::WorkFolderPath.clear();
        OpenGenba = open;
    }

    // Three sites, listed C, B, A.
    void MakeThreeSites()
    {
        // The water counts 1, 2 and 3 identify the sites: details reading ３孔 mean that C is
        // highlighted.
        MakeSite(QStringLiteral("A"), SiteDay(2020, 5, 1), {{KindWater, 1}});
        MakeSite(QStringLiteral("B"), SiteDay(2022, 5, 1), {{KindWater, 2}});
        MakeSite(QStringLiteral("C"), SiteDay(2024, 5, 1), {{KindWater, 3}});
    }

    void Show(GenbaSelectForm& form)
    {
        // The window is shown and the call returns. Waiting until it is on the screen matters
        // because the mouse helpers work with the positions of visible rows.
        form.ShowForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <typename T>
    static T& Child(GenbaSelectForm& form, const char* name)
    {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    static SpreadGrid& List(GenbaSelectForm& form) { return Child<SpreadGrid>(form, "GenbaSpread"); }
    static SpreadGrid& Info(GenbaSelectForm& form) { return Child<SpreadGrid>(form, "InfoSpread"); }
    static QAbstractButton& OpenButton(GenbaSelectForm& form) { return Child<QAbstractButton>(form, "ComOpen"); }

    // Takes the column first, then the row. Data starts at row 1; row 0 is the heading.
    static QString Cell(const SpreadGrid& grid, int32_t col, int32_t row)
    {
        QString text;
        grid.GetText(col, row, text);
        return text;
    }
    static QStringList Column(const SpreadGrid& grid, int32_t col)
    {
        QStringList texts;
        // Stops at the last row with data. The grid itself is padded with blank rows, which
        // MaxRows would include.
        for (int32_t row = 1; row <= grid.DataRowCnt(); ++row)
            texts << Cell(grid, col, row);
        return texts;
    }
    // Counts and unit words of the details grid, row by row.
    static QStringList Details(const SpreadGrid& info)
    {
        QStringList rows;
        for (int32_t row = 1; row <= GenbaSelectForm::InfoRowCount; ++row)
            rows << Cell(info, 2, row) + Cell(info, 3, row);
        return rows;
    }
    // Looks at the counts and unit words only; the names of the kinds in column 1 are not
    // considered.
    static bool DetailsBlank(const SpreadGrid& info) { return Details(info).join(QString()).isEmpty(); }

    // Where the user points at a row of the site list.
    static std::pair<QWidget*, QPoint> RowSpot(SpreadGrid& grid, int32_t row)
    {
        // The grid counts rows from 1, the model behind it from 0. The row is scrolled into view
        // first, because visualRect gives the position for the current scrolling.
        auto* view = grid.findChild<QTableView*>();
        const QModelIndex index = view->model()->index(row - 1, 0);
        view->scrollTo(index);
        return {view->viewport(), view->visualRect(index).center()};
    }
    static void ClickRow(SpreadGrid& grid, int32_t row)
    {
        const auto [viewport, at] = RowSpot(grid, row);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    }
    static void DoubleClickRow(SpreadGrid& grid, int32_t row)
    {
        // A real double click begins with a single click, which also moves the highlight. The spot
        // is worked out again afterwards in case the list has scrolled.
        ClickRow(grid, row);
        const auto [viewport, at] = RowSpot(grid, row);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }
    // The key goes to the table inside the grid, not to the grid around it.
    static void PressEnter(SpreadGrid& grid) { QTest::keyClick(grid.findChild<QTableView*>(), Qt::Key_Return); }

    QStringList RecentFolders() const
    {
        // The list is a text file in code page 932 with one folder per line, most recent first.
        return Cp932::DecodeLines(ReadFile(SystemModule::DataRoot() + QStringLiteral("/GenbaFolderList.ini")));
    }
    void WriteRecentFolders(const QStringList& folders)
    {
        WriteFile(SystemModule::DataRoot() + QStringLiteral("/GenbaFolderList.ini"), Cp932::EncodeLines(folders));
    }

    bool mainFrameLoads = true;
    // Lets a test change the global state from inside the main window, for example to create or
    // give up a new site.
    std::function<void()> mainFrameAction;
    int mainFrameShown = 0;
    QString shownSite;
    QString shownVersion;
    bool newFlagWhenShown = false;
    int closedBack = 0;
    int ended = 0;
    // The answer of both folder dialogs; empty means the user cancelled.
    QString chosenFolder;
    QString folderSetStart;
    int recentShown = 0;
    int manageShown = 0;
    // Plays what the user does in the management dialog while the form waits for it.
    std::function<void()> manageAction;
    int optionShown = 0;
};

// The minor number is filled up to two digits: 3 becomes 03, while 12 stays. Without arguments the
// program's own version is used.
TEST(GetVersionTextTest, MajorDotTwoDigitMinor)
{
    const struct {
        int32_t major, minor;
        const char* text;
    } cases[] = {{7, 3, "Version 7.03"}, {7, 0, "Version 7.00"}, {7, 12, "Version 7.12"}, {10, 5, "Version 10.05"}};
    for (const auto& c : cases)
        EXPECT_EQ(MainModule::GetVersionText(c.major, c.minor), QString::fromLatin1(c.text));
    EXPECT_EQ(MainModule::GetVersionText(), QStringLiteral("Version 7.03"));
}

TEST_F(GenbaSelectFormTest, ListsTheSitesNewestFirstWithTheHighlightedSitesCounts)
{
    // Every kind counted by its details row number, except the sheets (row 16)
    // and the water gauges (row 1, twelve).
    const InstrumentKind rowKinds[] = {KindWater, KindInclino,  KindDist,     KindStratum,   KindTilt,  KindExpand,
                                       KindGps,   KindClinoPole, KindAnchorLdm, KindFlowMeter, KindOther, KindRain,
                                       KindSnow,  KindMeltSnow, KindTemperat, KindGraph,     KindPlane, KindCross};
    std::map<int, int> counts;
    // Gives row n of the details n items, so a kind shown in the wrong row would show the wrong
    // number too.
    for (int row = 1; row <= 18; ++row)
        counts[rowKinds[row - 1]] = row;
    counts[KindWater] = 12;
    // The sheets are set to none, and their row is expected to show the bare word グラフ without
    // number or unit.
    counts[KindGraph] = 0;
    MakeSite(QStringLiteral("全種類"), SiteDay(2023, 4, 1), counts);
    MakeSite(QStringLiteral("新しい現場"), SiteDay(2025, 1, 10));
    // Without a start date a site goes to the end of the list and its date cell stays empty.
    MakeSite(QStringLiteral("日付なし"), std::nullopt);
    MakeSite(QStringLiteral("Same"), SiteDay(2023, 4, 1));
    // A folder without a site file is no site and must not appear in the list.
    ASSERT_TRUE(QDir().mkpath(SiteFolder(QStringLiteral("サイトでない"))));
    MainModule::LastGenbaName = QStringLiteral("全種類");

    GenbaSelectForm form;
    Show(form);
    form.grab().save(QDir::currentPath() + QStringLiteral("/GenbaSelectForm.png"));

    SpreadGrid& list = List(form);
    // Four sites, but the grid still has its minimum number of rows.
    EXPECT_EQ(list.MaxRows(), GenbaSelectForm::MinimumListRows);
    EXPECT_EQ(Column(list, 1), (QStringList{"新しい現場", "Same", "全種類", "日付なし"}));
    EXPECT_EQ(Column(list, 2), (QStringList{"2025/01/10", "2023/04/01", "2023/04/01", ""}));
    EXPECT_EQ(Cell(list, 1, 0), QStringLiteral("現場名"));
    EXPECT_EQ(Cell(list, 2, 0), QStringLiteral("観測開始日"));

    EXPECT_EQ(list.ActiveRow(), 3);
    const SpreadGrid& info = Info(form);
    // The numbers appear in full-width digits, and the unit word depends on the kind: 孔 for holes,
    // 箇所 for places, 枚 for drawings.
    const QStringList expected{"孔内水位１２孔",      "孔内傾斜計２孔",   "パイプ式歪計３孔", "多層移動量計４孔",
                               "地盤傾斜計５基",      "地盤伸縮計６基",   "ＧＰＳ７基",       "クリノポール８個",
                               "アンカー荷重計９個",  "流量計１０個",     "その他時系列１１個", "降水量１２箇所",
                               "積雪量１３箇所",      "融雪量１４箇所",   "気温１５箇所",     "グラフ",
                               "平面図１７枚",        "断面図１８枚"};
    QStringList shown;
    for (int32_t row = 1; row <= GenbaSelectForm::InfoRowCount; ++row)
        shown << Cell(info, 1, row) + Cell(info, 2, row) + Cell(info, 3, row);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(OpenButton(form).isEnabled());

    // Moving the highlight with the keyboard follows with the details.
    QTest::keyClick(list.findChild<QTableView*>(), Qt::Key_Up);
    EXPECT_EQ(list.ActiveRow(), 2);
    // The site Same has no items, so its details are blank, yet it can be opened. Blank details
    // alone do not mean that the row has no site.
    EXPECT_TRUE(DetailsBlank(info));
    EXPECT_TRUE(OpenButton(form).isEnabled());

    EXPECT_EQ(Child<QLabel>(form, "Label2").text(), QStringLiteral("Version 7.03"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("現場の選択 - Tervix Version7"));
    EXPECT_EQ(Child<QLineEdit>(form, "Text1").text(), FileModule::GenbaListFolder);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GenbaSelectFormTest, TheLastOpenedSiteIsHighlightedElseTheFirst)
{
    MakeThreeSites();
    // The comparison minds upper and lower case: "a" does not find A and falls back to the first
    // row, just as an empty name does.
    const struct {
        const char* last;
        int32_t row;
        const char* water;
    } cases[] = {{"A", 3, "１孔"}, {"C", 1, "３孔"}, {"a", 1, "３孔"}, {"", 1, "３孔"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        MainModule::LastGenbaName = QString::fromLatin1(c.last);
        GenbaSelectForm form;
        Show(form);
        EXPECT_EQ(List(form).ActiveRow(), c.row);
        EXPECT_EQ(Details(Info(form))[0], QString::fromUtf8(c.water));
    }
}

// With three sites in twenty rows, the user can highlight a row that has no site. Such a row
// disables the button, and neither a double click nor Enter opens anything.
TEST_F(GenbaSelectFormTest, ARowBeyondTheSitesBlanksTheDetailsAndOpensNothing)
{
    MakeThreeSites();
    GenbaSelectForm form;
    Show(form);
    SpreadGrid& list = List(form);
    ASSERT_EQ(list.MaxRows(), 20);

    ClickRow(list, 5);
    EXPECT_EQ(list.ActiveRow(), 5);
    EXPECT_TRUE(DetailsBlank(Info(form)));
    EXPECT_FALSE(OpenButton(form).isEnabled());
    DoubleClickRow(list, 5);
    PressEnter(list);
    ClickRow(list, 20);
    PressEnter(list);
    EXPECT_EQ(mainFrameShown, 0);
    EXPECT_TRUE(form.isVisible());

    // Going back to a real row brings details and button back, and Enter then opens the site,
    // which shows that the key itself works.
    ClickRow(list, 2);
    EXPECT_EQ(Details(Info(form))[0], QStringLiteral("２孔"));
    EXPECT_TRUE(OpenButton(form).isEnabled());
    PressEnter(list);
    EXPECT_EQ(mainFrameShown, 1);
    EXPECT_EQ(shownSite, QStringLiteral("B"));
}

TEST_F(GenbaSelectFormTest, AFolderWithoutSitesLeavesNothingToOpen)
{
    GenbaSelectForm form;
    Show(form);
    EXPECT_EQ(List(form).MaxRows(), 20);
    EXPECT_EQ(List(form).DataRowCnt(), 0);
    EXPECT_TRUE(DetailsBlank(Info(form)));
    EXPECT_FALSE(OpenButton(form).isEnabled());
    // Row 1 is there even without a site, so it can be clicked, but it has nothing behind it.
    DoubleClickRow(List(form), 1);
    PressEnter(List(form));
    EXPECT_EQ(mainFrameShown, 0);
}

TEST_F(GenbaSelectFormTest, TheListHasAtLeastTwentyRows)
{
    int made = 0;
    // The number of sites made carries over between the rounds: none, then twenty, then one more.
    // The last round shows that the grid grows with the twenty-first site instead of stopping at
    // its minimum.
    for (const auto& [sites, rows] : std::vector<std::pair<int, int32_t>>{{0, 20}, {20, 20}, {21, 21}}) {
        SCOPED_TRACE(sites);
        for (; made < sites; ++made)
            MakeSite(QStringLiteral("S%1").arg(made, 2, 10, QLatin1Char('0')), SiteDay(2000 + made, 1, 1));
        GenbaSelectForm form;
        Show(form);
        EXPECT_EQ(List(form).MaxRows(), rows);
        EXPECT_EQ(List(form).DataRowCnt(), sites);
    }
}

TEST_F(GenbaSelectFormTest, TheDateColumnIsWiderForTheLongDateForms)
{
    MakeSite(QStringLiteral("A"), SiteDay(2024, 12, 31));
    std::map<int16_t, int> dateWidths;
    for (const int16_t format : {1, 2, 3, 4}) {
        SCOPED_TRACE(format);
        // The format is set before the form is created, so each round lays out its columns for one
        // format from the start.
        ProgramSettings.DateFormat = format;
        GenbaSelectForm form;
        Show(form);
        const auto* view = List(form).findChild<QTableView*>();
        // The view counts columns from 0, so 1 is the date column that the grid calls 2.
        dateWidths[format] = view->columnWidth(1);
        // The date shows whole, and the names take the rest of the list's width.
        const QString date = Cell(List(form), 2, 1);
        EXPECT_LT(view->fontMetrics().horizontalAdvance(date), view->columnWidth(1)) << date.toStdString();
        // Names and dates together fill the visible width exactly, so there is neither a gap nor a
        // need to scroll sideways.
        EXPECT_EQ(view->columnWidth(0) + view->columnWidth(1), view->viewport()->width());
        form.grab().save(QDir::currentPath() + QStringLiteral("/GenbaSelectForm-date%1.png").arg(format));
    }
    // 14 units against 10 (and one for the margins).
    EXPECT_EQ(dateWidths[2], dateWidths[4]);
    EXPECT_EQ(dateWidths[1], dateWidths[3]);
    // 15 to 11 is about 1.364; the tolerance covers the rounding to whole pixels.
    EXPECT_NEAR(double(dateWidths[2]) / dateWidths[1], 15.0 / 11.0, 0.01);
}

TEST_F(GenbaSelectFormTest, OpeningHandsTheSiteToTheMainWindowAndReturnsHighlighted)
{
    MakeThreeSites();
    // Dated between A and B, this site lands in row 3. It has its own date format, 2, while the
    // program starts with 1.
    MakeSite(QStringLiteral("Long"), SiteDay(2021, 5, 1), {}, 2);
    // Both flags are set to the opposite of what opening should leave, so their clearing can be
    // seen.
    MainModule::AutoSaveOpenFlg = true;
    MainModule::NewGenbaFlg = true;
    GenbaSelectForm form;
    Show(form);
    ASSERT_EQ(Column(List(form), 1), (QStringList{"C", "B", "Long", "A"}));

    DoubleClickRow(List(form), 3);
    EXPECT_EQ(mainFrameShown, 1);
    EXPECT_EQ(shownSite, QStringLiteral("Long"));
    EXPECT_EQ(shownVersion, QString::fromLatin1(CurrentFormatVersion));
    EXPECT_EQ(OpenGenba.DateFormat, 2);
    // The site's format becomes the program's format, which is why the list uses the long form
    // when it returns.
    EXPECT_EQ(ProgramSettings.DateFormat, 2);
    EXPECT_EQ(MainModule::LastGenbaName, QStringLiteral("Long"));
    EXPECT_FALSE(MainModule::NewGenbaFlg);
    EXPECT_FALSE(MainModule::AutoSaveOpenFlg);
    // Handed over: the window goes, the program stays.
    EXPECT_FALSE(form.isVisible());
    // The window is closed here too, but because the main window has taken over, this must not end
    // the program.
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(ended, 0);

    // Back from the main window: the list is read again with the site's date format.
    Show(form);
    // LastGenbaName is now Long, so the reopened list highlights it again.
    EXPECT_EQ(List(form).ActiveRow(), 3);
    EXPECT_EQ(Cell(List(form), 2, 3), QStringLiteral("2021年05月01日"));
}

TEST_F(GenbaSelectFormTest, AFailedLoadClosesTheMainWindowAndTheWindowStaysAndCanEnd)
{
    MakeThreeSites();
    // The main window reports that it could not load the site. The form must then close it and
    // stay open itself.
    mainFrameLoads = false;
    GenbaSelectForm form;
    Show(form);
    // Nothing was selected by hand, so the button opens the first row, which is C.
    QTest::mouseClick(&OpenButton(form), Qt::LeftButton);
    EXPECT_EQ(mainFrameShown, 1);
    EXPECT_EQ(shownSite, QStringLiteral("C"));
    EXPECT_EQ(closedBack, 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.IsLoaded());

    // The window is the program's again: ending it ends the program.
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComEnd"), Qt::LeftButton);
    // Ending works as usual after the failure: the window must not still believe that it has
    // handed over.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(form.isVisible());
}

// Tries two buttons and the close box, each on a fresh window. Escape comes first in each round
// and must do nothing, although dialogs usually close on it.
TEST_F(GenbaSelectFormTest, EndingTheWindowEndsTheProgramEscapeDoesNot)
{
    MakeThreeSites();
    const std::vector<std::pair<const char*, std::function<void(GenbaSelectForm&)>>> ways{
        {"終了", [](GenbaSelectForm& f) { QTest::mouseClick(&Child<QAbstractButton>(f, "ComEnd"), Qt::LeftButton); }},
        {"second 終了", [](GenbaSelectForm& f) { Child<QAbstractButton>(f, "ComEnd6").click(); }},
        {"close box", [](GenbaSelectForm& f) { f.close(); }},
    };
    for (const auto& [way, act] : ways) {
        SCOPED_TRACE(way);
        ended = 0;
        GenbaSelectForm form;
        Show(form);
        QTest::keyClick(List(form).findChild<QTableView*>(), Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(ended, 0);

        act(form);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(form.isVisible());
        // The list of sites is global, and the form empties it on its way out.
        EXPECT_TRUE(GenbaModule::GenbaList.empty());
        EXPECT_EQ(mainFrameShown, 0);
    }
}

// Runs the creation once with success and once given up. In contrast to a failed opening, the
// window goes in both cases; the difference lies in CloseMainFrameBack and in the remembered name.
TEST_F(GenbaSelectFormTest, NewSiteHandsOverAndAFailedCreationGoesBack)
{
    const struct {
        bool created;
        const char* lastName;
        int closedBack;
    } cases[] = {{true, "新現場", 0}, {false, "前の現場", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.created);
        MainModule::LastGenbaName = QStringLiteral("前の現場");
        MainModule::AutoSaveOpenFlg = true;
        closedBack = 0;
        // The name is filled in both times, but only success keeps the flag. After a failure
        // LastGenbaName stays 前の現場, so a name alone is not enough to be remembered.
        mainFrameAction = [&c] {
            OpenGenba.Name = QStringLiteral("新現場");
            MainModule::NewGenbaFlg = c.created;
        };
        mainFrameLoads = c.created;
        GenbaSelectForm form;
        Show(form);
        QTest::mouseClick(&Child<QAbstractButton>(form, "ComNew"), Qt::LeftButton);
        // The flag has to be set before the main window is shown, as it tells a creation from an
        // opening.
        EXPECT_TRUE(newFlagWhenShown);
        EXPECT_FALSE(MainModule::AutoSaveOpenFlg);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(MainModule::LastGenbaName, QString::fromUtf8(c.lastName));
        EXPECT_EQ(closedBack, c.closedBack);
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(GenbaSelectFormTest, ChangingTheFolderReadsItAgainAndPutsItFirstInTheRecentList)
{
    MakeSite(QStringLiteral("A"), SiteDay(2020, 1, 1));
    const QString other = temp.filePath(QStringLiteral("other"));
    MakeSite(QStringLiteral("X"), SiteDay(2021, 1, 1), {}, 1, other);
    const QString start = FileModule::GenbaListFolder;
    // The current folder stands second here, so it must be moved to the front and not added a
    // second time.
    WriteRecentFolders({QStringLiteral("/elsewhere"), start});

    GenbaSelectForm form;
    Show(form);
    EXPECT_EQ(RecentFolders(), (QStringList{start, QStringLiteral("/elsewhere")}));

    // A cancelled chooser: the same folder, read again, first in the list.
    WriteRecentFolders({QStringLiteral("/elsewhere"), start});
    // Written after the list was read. Its appearance proves that a cancelled chooser still reads
    // the folder again.
    MakeSite(QStringLiteral("B"), SiteDay(2024, 1, 1));
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComFile"), Qt::LeftButton);
    EXPECT_EQ(folderSetStart, start);
    EXPECT_EQ(FileModule::GenbaListFolder, start);
    EXPECT_EQ(Column(List(form), 1), (QStringList{"B", "A"}));
    EXPECT_EQ(RecentFolders(), (QStringList{start, QStringLiteral("/elsewhere")}));

    // A chosen folder.
    chosenFolder = other;
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComFile"), Qt::LeftButton);
    EXPECT_EQ(FileModule::GenbaListFolder, other);
    EXPECT_EQ(Child<QLineEdit>(form, "Text1").text(), other);
    EXPECT_EQ(Column(List(form), 1), (QStringList{"X"}));
    // The new folder goes to the front and the others keep their order behind it.
    EXPECT_EQ(RecentFolders(), (QStringList{other, start, QStringLiteral("/elsewhere")}));

    // The recent folders: nothing chosen changes nothing; a choice is listed.
    chosenFolder.clear();
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComRecent"), Qt::LeftButton);
    EXPECT_EQ(recentShown, 1);
    EXPECT_EQ(FileModule::GenbaListFolder, other);
    chosenFolder = start;
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComRecent"), Qt::LeftButton);
    EXPECT_EQ(FileModule::GenbaListFolder, start);
    EXPECT_EQ(Column(List(form), 1), (QStringList{"B", "A"}));
    // The folder was already second in the list; choosing it again swaps it to the front and
    // leaves no duplicate.
    EXPECT_EQ(RecentFolders(), (QStringList{start, other, QStringLiteral("/elsewhere")}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GenbaSelectFormTest, AFolderThatCannotBeLookedIntoFallsBackToTheProgramFolder)
{
    // A plain file in place of a folder is a path that exists but cannot be listed, which is
    // treated differently from a path that does not exist.
    const QString plainFile = temp.filePath(QStringLiteral("sites.txt"));
    WriteFile(plainFile, "x");
    // Gives the program folder a site of its own, so that the fallback can be recognised in the
    // list.
    MakeSite(QStringLiteral("P"), SiteDay(2020, 1, 1), {}, 1, SystemModule::DataRoot());
    FileModule::GenbaListFolder = plainFile;
    WriteRecentFolders({QStringLiteral("/a"), QStringLiteral("/b")});

    GenbaSelectForm form;
    Show(form);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("現場フォルダの場所 < ") + plainFile + QStringLiteral(" > が見つかりません。"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(FileModule::GenbaListFolder, SystemModule::DataRoot());
    EXPECT_EQ(Child<QLineEdit>(form, "Text1").text(), SystemModule::DataRoot());
    EXPECT_EQ(Column(List(form), 1), (QStringList{"P"}));
    // Neither the unusable path nor the fallback folder enters the recent folders.
    EXPECT_EQ(RecentFolders(), (QStringList{"/a", "/b"}));

    // A chosen folder that fails the same way is handled the same way.
    boxes.clear();
    chosenFolder = plainFile;
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComFile"), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FileModule::GenbaListFolder, SystemModule::DataRoot());
    EXPECT_EQ(RecentFolders(), (QStringList{"/a", "/b"}));

    // A folder that merely does not exist lists nothing and says nothing; it
    // joins the recent folders without losing the others.
    boxes.clear();
    chosenFolder = temp.filePath(QStringLiteral("missing"));
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComFile"), Qt::LeftButton);
    EXPECT_TRUE(boxes.empty());
    // A path that does not exist is kept as the current folder, with no fallback to the program
    // folder.
    EXPECT_EQ(FileModule::GenbaListFolder, chosenFolder);
    EXPECT_EQ(List(form).DataRowCnt(), 0);
    EXPECT_FALSE(OpenButton(form).isEnabled());
    EXPECT_EQ(RecentFolders(), (QStringList{chosenFolder, "/a", "/b"}));
}

TEST_F(GenbaSelectFormTest, ManagementRefillsFromTheListAndTheOtherDialogsAreOpened)
{
    MakeThreeSites();
    GenbaSelectForm form;
    Show(form);
    // The management dialog works on the list itself; the folder is not read again.
    manageAction = [this] {
        // Removes C from the list in memory, while the line below adds D on disk only. B and A
        // remaining shows that the form filled its grid from memory.
        GenbaModule::GenbaList.erase(GenbaModule::GenbaList.begin());
        MakeSite(QStringLiteral("D"), SiteDay(2025, 1, 1));
    };
    QTest::mouseClick(&Child<QAbstractButton>(form, "ComGenba"), Qt::LeftButton);
    EXPECT_EQ(manageShown, 1);
    EXPECT_EQ(Column(List(form), 1), (QStringList{"B", "A"}));
    // The highlight falls on the first remaining site, and the details follow it: B with two.
    EXPECT_EQ(Details(Info(form))[0], QStringLiteral("２孔"));

    Child<QAbstractButton>(form, "ComOption").click();
    EXPECT_EQ(optionShown, 1);

    // Without their dialogs the buttons do nothing.
    SiteDialogs::ShowFolderSetForm = {};
    SiteDialogs::ShowRecentFolders = {};
    SiteDialogs::ShowGenbaManageForm = {};
    SiteDialogs::ShowGenbaOptionForm = {};
    // Unset hooks are empty functions, and calling one would throw. The form has to test them
    // before use, and the list must come through unchanged.
    for (const char* button : {"ComFile", "ComRecent", "ComGenba"})
        QTest::mouseClick(&Child<QAbstractButton>(form, button), Qt::LeftButton);
    Child<QAbstractButton>(form, "ComOption").click();
    EXPECT_EQ(Column(List(form), 1), (QStringList{"B", "A"}));

    // Update reads the folder again.
    form.Update();
    // C returns and D appears: both are still on disk, since the management action had changed
    // only the list in memory.
    EXPECT_EQ(Column(List(form), 1), (QStringList{"D", "C", "B", "A"}));
}
