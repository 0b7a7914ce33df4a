/*
 * Tests writing several sheets to CAD files in one go, which happens in two steps. The dialog
 * first collects a folder, a file type and ticked rows, and passedOutput tells whether it ended
 * with a valid request. BunchCad then runs after the dialog has closed, writes one file per ticked
 * sheet, reports the result in a message and returns the number written. Fake windows record each
 * show and hide, so the tests can see which sheets were opened for their output.
 */
#include "SheetTestSupport.h"

#include "document/ColDrawInfo.h"
#include "document/frmBunchCad.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A sheet window that opens and closes as the sheet window does: the sheet's
// shown flag follows it.
class ShownFlagWindow : public FakeSheetWindow {
public:
    // Keeps only a reference, so the sheet must live as long as its window is used.
    explicit ShownFlagWindow(CDrawInfo& sheet) : sheet_(sheet) {}
    // The base class records the call first, and those records are what the tests compare. The
    // flag then tells whether the sheet counts as open.
    void ShowWindow(bool isShow, bool winMax) override
    {
        FakeSheetWindow::ShowWindow(isShow, winMax);
        sheet_.IsShown = isShow;
    }

private:
    CDrawInfo& sheet_;
};

} // namespace

// Three sheets G1 to G3 of the site, an output folder, and the folder picker
// answering from the test.
class frmBunchCadTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Keeps a shared pointer to every window so its calls can be read later. Windows are
        // counted from 0 and sheets from 1, so windows[2] belongs to site.Item(3).
        CDrawInfo::WindowFactory = [this](CDrawInfo& sheet) {
            auto window = std::make_shared<ShownFlagWindow>(sheet);
            windows.push_back(window);
            return window;
        };
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        frmBunchCad::FolderBrowserDialog = nullptr;
        SheetTest::TearDown();
    }

    void AddSheets(int count)
    {
        for (int i = 1; i <= count; ++i) {
            std::shared_ptr<CDrawInfo> sheet = FilledSheet();
            // The caption also becomes the file name, so sheet 1 is written as G1 plus the
            // extension.
            sheet->Caption = QStringLiteral("G%1").arg(i);
            site.Add(sheet);
        }
    }

    // Shows the dialog as the main window does, with the user's actions played
    // inside it; the user must end the dialog.
    static void Run(frmBunchCad& form, const std::function<void()>& user)
    {
        // A zero timer fires once exec has started its event loop, so the actions run while the
        // dialog is open.
        QTimer::singleShot(0, &form, [&form, user] {
            user();
            // If the actions leave the dialog open, exec would never return. The test is marked as
            // failed and the dialog is rejected so that the run can go on.
            if (form.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                form.reject();
            }
        });
        form.exec();
    }

    // Uses EXPECT because the ASSERT macros can only be used in functions that return void.
    template <class W>
    static W* Child(QWidget& form, const QString& name)
    {
        W* widget = form.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static void Click(QWidget& form, const QString& name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton);
    }
    static void TypeFolder(QWidget& form, const QString& folder)
    {
        auto* box = Child<QLineEdit>(form, QStringLiteral("TextPath"));
        box->setFocus();
        // Selecting everything lets the typed folder replace the old text. An empty folder sends
        // no keys at all, so the empty case relies on the box of a new form being empty.
        box->selectAll();
        QTest::keyClicks(box, folder);
    }
    // Ticks (or unticks) a row with the space bar, as a user does.
    static void ToggleRow(QWidget& form, int32_t row)
    {
        auto* grid = Child<SpreadGrid>(form, QStringLiteral("sprGraphList"));
        // Column and row only choose a cell; the action then makes it the active one. Without it
        // the space key would go to whichever cell was active before.
        grid->SetCol(frmBunchCad::OutputColumn);
        grid->SetRow(row);
        grid->SetAction(SpreadActionActiveCell);
        auto* view = grid->findChild<QTableView*>();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Space);
    }
    // Reads the tick as text: "1" when ticked, "0" after all-off, and empty for a row not touched
    // yet.
    static QString OutputCell(QWidget& form, int32_t row)
    {
        QString text;
        Child<SpreadGrid>(form, QStringLiteral("sprGraphList"))->GetText(frmBunchCad::OutputColumn, row, text);
        return text;
    }

    ColDrawInfo site;
    QTemporaryDir dir;
};

TEST_F(frmBunchCadTest, WithNoSheetsTheListIsEmptyAndOutputAsksForASelection)
{
    ColDrawInfo empty;
    // A null list and an empty one must behave alike. The cast gives both entries the same pointer
    // type, which the braced list needs.
    for (ColDrawInfo* sheets : {static_cast<ColDrawInfo*>(nullptr), &empty}) {
        messages.clear();
        frmBunchCad form(sheets);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("グラフ一括CAD出力"));
        Run(form, [&] {
            EXPECT_EQ(Child<SpreadGrid>(form, QStringLiteral("sprGraphList"))->MaxRows(), 0);
            TypeFolder(form, dir.path());
            // With no rows, all-on has nothing to tick, so output must still complain. The folder
            // is valid, which leaves the selection as the only reason.
            Click(form, QStringLiteral("commandAllOn"));
            Click(form, QStringLiteral("commandOutput"));
            EXPECT_TRUE(form.isVisible());
            Click(form, QStringLiteral("cmdCancel"));
        });
        EXPECT_EQ(messages, QStringList{QStringLiteral("グラフを1つ以上選択してください。")});
        EXPECT_FALSE(form.passedOutput());
    }
}

TEST_F(frmBunchCadTest, OutputChecksTheFolderAndTheSelection)
{
    AddSheets(2);
    struct Case {
        const char* folder; // relative to the temporary folder; nullptr: empty text
        bool tick;
        const char* message;
    };
    const char* const noFolder = "書き出し先のフォルダが存在しません。確認してください。";
    const char* const noSheet = "グラフを1つ以上選択してください。";
    // The selection is checked before the folder: with a missing folder and no tick, only the
    // selection message appears. One tick is enough to bring out the folder message.
    const Case cases[] = {
        {"missing", false, noSheet}, // only the selection message when both apply
        {"missing", true, noFolder},
        {nullptr, true, noFolder},
        {".", false, noSheet},
    };
    for (const Case& c : cases) {
        messages.clear();
        frmBunchCad form(&site);
        Run(form, [&] {
            TypeFolder(form, c.folder != nullptr ? dir.filePath(QString::fromLatin1(c.folder)) : QString());
            if (c.tick)
                ToggleRow(form, 2);
            Click(form, QStringLiteral("commandOutput"));
            EXPECT_TRUE(form.isVisible());
            // A refused output leaves the dialog open, so it is closed here, before Run checks for
            // that.
            form.close();
        });
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)}) << (c.folder ? c.folder : "(empty)");
        EXPECT_FALSE(form.passedOutput());
    }
    // None of the refused outputs may leave a file behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(frmBunchCadTest, TickedSheetsAreWrittenAndWindowsEndAsTheyWere)
{
    AddSheets(3);
    // Only G1 is open beforehand, so the end of the test can compare a sheet that was open with
    // one that was closed.
    ASSERT_TRUE(site.Item(1)->ShowView(true, false));
    ASSERT_TRUE(site.Item(1)->IsShown);

    frmBunchCad form(&site);
    Run(form, [&] {
        auto* grid = Child<SpreadGrid>(form, QStringLiteral("sprGraphList"));
        ASSERT_EQ(grid->MaxRows(), 3);
        QString name;
        grid->GetText(frmBunchCad::NameColumn, 3, name);
        EXPECT_EQ(name, QStringLiteral("G3"));
        TypeFolder(form, dir.path());
        // Option 1 stands for .dxf, so the files expected below are G1.dxf and G3.dxf.
        Click(form, QStringLiteral("OptionExt_1"));
        ToggleRow(form, 1);
        ToggleRow(form, 3);
        EXPECT_EQ(OutputCell(form, 1), QStringLiteral("1"));
        EXPECT_TRUE(OutputCell(form, 2).isEmpty());
        form.grab().save(QDir::currentPath() + QStringLiteral("/frmBunchCad.png"));
        Click(form, QStringLiteral("commandOutput"));
    });
    ASSERT_TRUE(form.passedOutput());
    EXPECT_TRUE(messages.isEmpty());
    // Drops the call recorded when G1 was opened above, so anything found later was caused by
    // BunchCad.
    windows[0]->calls.clear();

    EXPECT_EQ(form.BunchCad(), 2);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("G1.dxf"))).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("G2.dxf"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("G3.dxf"))).size() > 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("2枚のグラフを一括出力しました。")});

    // The open window stays open; the closed one was opened for its output only.
    EXPECT_TRUE(windows[0]->calls.isEmpty());
    EXPECT_TRUE(site.Item(1)->IsShown);
    EXPECT_TRUE(windows[1]->calls.isEmpty());
    // G3 was closed, so it is shown for its output and hidden again. G2 was not ticked, and its
    // window is never touched.
    EXPECT_EQ(windows[2]->calls, (QStringList{QStringLiteral("Show 1 0"), QStringLiteral("Show 0 0")}));
    EXPECT_FALSE(site.Item(3)->IsShown);
}

TEST_F(frmBunchCadTest, ASheetThatCannotBeWrittenIsReportedAndNotCounted)
{
    AddSheets(3);
    // A folder where the file of G2 would go; the folder text ends in a separator.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("G2.tlv")));
    frmBunchCad form(&site);
    Run(form, [&] {
        // The trailing separator must not spoil the file paths; G1 and G3 are still found in the
        // folder.
        TypeFolder(form, dir.path() + QLatin1Char('/'));
        Click(form, QStringLiteral("commandAllOn"));
        Click(form, QStringLiteral("commandOutput"));
    });
    ASSERT_TRUE(form.passedOutput());
    EXPECT_EQ(form.BunchCad(), 2);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("G1.tlv"))).isFile());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("G3.tlv"))).isFile());
    // Must hold before the two entries are read by index. The first is the report on G2, of which
    // only its difference from the summary is checked, and the second is the summary.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_NE(messages[0], QStringLiteral("2枚のグラフを一括出力しました。"));
    EXPECT_EQ(messages[1], QStringLiteral("2枚のグラフを一括出力しました。"));
    // Every window ends closed, as it began.
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_FALSE(site.Item(i)->IsShown) << i;
}

TEST_F(frmBunchCadTest, AllOnAllOffAndTheFileTypes)
{
    AddSheets(3);
    frmBunchCad form(&site);
    Run(form, [&] {
        Click(form, QStringLiteral("commandAllOn"));
        for (int32_t row = 1; row <= 3; ++row)
            EXPECT_EQ(OutputCell(form, row), QStringLiteral("1"));
        // All-off writes "0" into each cell, unlike a row that was never ticked, whose cell is
        // empty.
        Click(form, QStringLiteral("commandAllOff"));
        for (int32_t row = 1; row <= 3; ++row)
            EXPECT_EQ(OutputCell(form, row), QStringLiteral("0"));

        const char* const extensions[] = {".tlv", ".dxf", ".sfc", ".p21"};
        EXPECT_EQ(form.GetExtension(), QStringLiteral(".tlv")) << "the native type at start";
        // Goes from the last type down to the first because .tlv is already chosen at the start.
        // In this order each click, including the last one back to .tlv, has to change the choice.
        for (int i = 3; i >= 0; --i) {
            Click(form, QStringLiteral("OptionExt_%1").arg(i));
            EXPECT_EQ(form.GetExtension(), QString::fromLatin1(extensions[i]));
        }
        Click(form, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(form.passedOutput());
}

TEST_F(frmBunchCadTest, TheFolderPickerFillsThePathOnlyWhenAFolderWasChosen)
{
    QStringList asked;
    QString answer = QStringLiteral("/chosen/folder");
    // The picker reads answer by reference when it is called, so clearing it between the clicks
    // makes the second call act like a cancelled picker.
    frmBunchCad::FolderBrowserDialog = [&](QWidget* parent, const QString& description) {
        EXPECT_NE(parent, nullptr);
        asked << description;
        return answer;
    };
    frmBunchCad form(&site);
    Run(form, [&] {
        auto* path = Child<QLineEdit>(form, QStringLiteral("TextPath"));
        EXPECT_TRUE(path->text().isEmpty());
        Click(form, QStringLiteral("CommandSetFolder"));
        EXPECT_EQ(path->text(), QStringLiteral("/chosen/folder"));
        answer.clear();
        Click(form, QStringLiteral("CommandSetFolder"));
        EXPECT_EQ(path->text(), QStringLiteral("/chosen/folder"));
        Click(form, QStringLiteral("cmdCancel"));
    });
    // The picker was asked twice with the same prompt, so the second click did reach it and the
    // path was kept on purpose.
    EXPECT_EQ(asked, QStringList(2, QStringLiteral("フォルダを選択してください。")));
}

TEST_F(frmBunchCadTest, ASheetNameThatIsNoFileNameIsRefused)
{
    AddSheets(1);
    // Joined to the folder "out", this name would lead one level up, to G1.tlv in the temporary
    // folder. That is the path checked below.
    site.Item(1)->Caption = QStringLiteral("../G1");
    frmBunchCad form(&site);
    Run(form, [&] {
        TypeFolder(form, dir.filePath(QStringLiteral("out")));
        // The folder is created after its path is typed but before output is clicked, which is
        // when its existence is checked.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out")));
        Click(form, QStringLiteral("commandAllOn"));
        Click(form, QStringLiteral("commandOutput"));
    });
    // The dialog accepts the request, since the folder exists and a sheet is ticked. The name is
    // refused only in BunchCad, which reports it, counts 0 and still shows the summary.
    ASSERT_TRUE(form.passedOutput());
    EXPECT_EQ(form.BunchCad(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("G1.tlv"))));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("グラフ名「../G1」はファイル名に使えません。"),
                                     QStringLiteral("0枚のグラフを一括出力しました。")}));
}
