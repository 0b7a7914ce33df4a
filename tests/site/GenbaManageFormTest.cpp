/*
 * Drives the two-list site management dialog with synthetic clicks and keys over real site
 * folders, then compares three things: the folders on disk, the rows shown and the message boxes
 * recorded. A typical test makes sites with MakeSite, shows the form, selects rows, presses a
 * button and checks the result with Listed, Rows and ExpectOpens. The program's state is global
 * (list folder, open site, notes, folder chooser hook), so the fixture sets it up, redirects it
 * for a moment inside helpers and clears it afterwards. Modal boxes block the click that opens
 * them, so an answer to a rename has to be queued before the button is pressed.
 */
#include "FakeKinds.h"
#include "ReadOnlyFolder.h"
#include "RecordedMessageBoxes.h"
#include "TempSite.h"

#include "common/LocaleDate.h"
#include "common/TypeModule.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "files/RecInfoModule.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/WorkFolder.h"
#include "platform/Cp932.h"
#include "site/GenbaList.h"
#include "site/GenbaManageForm.h"
#include "site/SiteDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

using FakeKinds::Table;

// The prefix is half-width katakana, written as escapes. The number goes in first and the name
// last, so a percent marker inside a name would not be replaced. CopyName(2, "A") gives the prefix
// followed by "(2) A".
QString CopyName(int n, const QString& name)
{
    return QStringLiteral(u"\uFF7A\uFF8B\uFF9F\uFF70(%1) %2").arg(n).arg(name);
}

// Rename, move and copy are all expected to fail with this one text. The carriage return belongs
// to it, since the tests compare whole strings.
const QString CreateFailed =
    QStringLiteral("現場フォルダを作成できませんでした。\rアクセス権がないか、すでにフォルダが存在していると思われます。");

// Takes column 0 in display order and does not sort, so a comparison with the result checks the
// order of the rows as well as their names.
QStringList Rows(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0);
    return rows;
}

// What a user types into a line: Japanese text arrives from the input method.
void Type(QLineEdit* line, const QString& text)
{
    // Selecting everything and deleting it first makes the new text replace what the line already
    // holds instead of joining it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete);
    // sendEvent delivers before it returns, so the event can live on the stack and the text is in
    // the line by the time the caller presses a key.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(line, &commit);
}

} // namespace

// Gives each test a left folder, which is the program's site-list folder, and a separate right
// folder to move or copy to. It also replaces the folder chooser, gives the process a home of its
// own and records the message boxes.
class GenbaManageFormTest : public TempSiteTest<> {
protected:
    // One opening of the folder chooser. The start folder is what FolderSetPath held at that
    // moment, before the answer was written over it.
    struct ChooserCall {
        QString startFolder;
        QString caption;
        QString label;
    };

    void SetUp() override
    {
        TempSiteTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // asked for here before anything uses the temporary folder.
        if (HasFatalFailure())
            return;
        // The old values are read before they are overwritten below; TearDown needs them, as the
        // environment belongs to the whole test process.
        savedHome = qgetenv("HOME");
        savedDataHome = qgetenv("XDG_DATA_HOME");
        // A home of its own, so the trash is never the user's.
        ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("home/.local/share"))));
        // Qt looks for the home trash under XDG_DATA_HOME and falls back to .local/share in HOME.
        // Both variables lead to the same place here, which is where the delete tests look for the
        // trashed site.
        qputenv("HOME", QFile::encodeName(temp.filePath(QStringLiteral("home"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath(QStringLiteral("home/.local/share"))));
        right = temp.filePath(QStringLiteral("other"));
        ASSERT_TRUE(QDir().mkpath(right));
        // The chooser answers with the right folder unless a test sets something else before
        // calling ChooseRight.
        chosenFolder = right;
        FakeKinds::Install();
        SiteDialogs::ShowFolderSetForm = [this](QWidget*, const QString& caption, const QString& label) {
            // The call is recorded first because the next line overwrites the path that shows
            // where the chooser started. FolderSetPath serves as both input and answer.
            chooserCalls.push_back({GenbaModule::FolderSetPath, caption, label});
            GenbaModule::FolderSetPath = chosenFolder;
        };
    }

    void TearDown() override
    {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        SiteDialogs::ShowFolderSetForm = {};
        GenbaModule::FolderSetPath.clear();
        // The list, the open site and the notes are globals that outlive the fixture; clearing
        // them keeps one test's sites out of the next.
        GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
        FakeKinds::Uninstall();
        OpenGenba = GenbaRecord{};
        RecInfoModule::ClearRireki();
        qputenv("HOME", savedHome);
        // qgetenv returns a null array for a variable that was not set, while a variable set to
        // nothing gives an empty array that is not null. So the variable is removed only if it was
        // absent before.
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
        TempSiteTest::TearDown();
    }

    // Reads the global at each call, so it names the left folder only while no helper has
    // redirected it. MakeSite and ExpectOpens put it back at their end.
    QString Left() const { return FileModule::GenbaListFolder; }

    // A site saved as the program saves one: its site file, one water-level
    // gauge holding `payload` and one site note.
    void MakeSite(const QString& folder, const QString& name, const QString& startDate,
                  const QByteArray& payload = "readings")
    {
        // Loading and saving work on the global list folder, so it points at the wanted folder for
        // the length of this call. A fatal assertion returns before it is restored, which is why
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE and stop there.
        const QString savedFolder = FileModule::GenbaListFolder;
        FileModule::GenbaListFolder = folder;
        ASSERT_TRUE(QDir().mkpath(folder + QLatin1Char('/') + name));
        FakeKinds::Install();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = name;
        OpenGenba.Client = QStringLiteral("発注者");
        OpenGenba.StartDate = LocaleDate::ToDate(startDate).value();
        // Loads the folder just created, which holds no data yet. The gauge and the note are added
        // after this, so the save below has them to write.
        ASSERT_TRUE(FileModule::LoadGenbaData(name));
        // New returns an index into the kind's table, and the two lines below fill that entry
        // directly.
        const int32_t slot = KindRegistry::Find(KindWater)->New(QStringLiteral("W-1"));
        Table(KindWater)[size_t(slot)].payload = payload;
        // The data go straight into the tables, so the flags that mark them as unsaved are set by
        // hand, here and on the site record below.
        Table(KindWater)[size_t(slot)].unsaved = true;
        RecInfoModule::RirekiItems = {RirekiItem{45000.0, QStringLiteral("一般"), QStringLiteral("地すべり観測開始")}};
        OpenGenba.Changed = true;
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        // Leaves no site open and no work folder behind, so the dialog or the next MakeSite starts
        // from a clean state. This comes after the save, which needs the data being cleared.
        FileModule::RemoveWorkFolder();
        FileModule::WorkFolderPath.clear();
        OpenGenba = GenbaRecord{};
        RecInfoModule::ClearRireki();
        FileModule::GenbaListFolder = savedFolder;
    }

    // The names of the sites the listing finds in `folder`, sorted.
    static QStringList Listed(const QString& folder)
    {
        // Reads into a list of its own and not into GenbaModule::GenbaList, so checking the disk
        // cannot disturb the global list that the dialog is tested on.
        std::vector<GenbaModule::ListedGenba> list;
        GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(folder), list);
        QStringList names;
        for (const GenbaModule::ListedGenba& record : list)
            names << record.Name;
        // Sorting makes the result independent of the order of the listing. It goes by character
        // code, so Latin names come before kanji, and kanji before the half-width copy prefix.
        names.sort();
        return names;
    }

    // The site opens as the site selection opens one: its site file, then all
    // of its data, with nothing dropped.
    void ExpectOpens(const QString& folder, const QString& name, const QByteArray& payload = "readings")
    {
        // The helper runs several times in a test, often in a loop; the trace names the site that
        // failed.
        SCOPED_TRACE((folder + QLatin1Char('/') + name).toStdString());
        EXPECT_TRUE(Listed(folder).contains(name));
        const QString savedFolder = FileModule::GenbaListFolder;
        FileModule::GenbaListFolder = folder;
        FakeKinds::Install();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = name;
        // Boxes recorded earlier in the test may still be there, so the check is that the count
        // does not grow while the site loads.
        const size_t boxesBefore = recorded.boxes.size();
        EXPECT_TRUE(GenbaModule::ReadGenbaFile(GenbaModule::FindGenbaFile(folder + QLatin1Char('/') + name, name),
                                               OpenGenba));
        // The record was reset above with only the name filled in, so the client written by
        // MakeSite can only have come from the site file.
        EXPECT_EQ(OpenGenba.Client, QStringLiteral("発注者"));
        EXPECT_TRUE(FileModule::LoadGenbaData(name));
        EXPECT_EQ(recorded.boxes.size(), boxesBefore) << recorded.Texts().join('|').toStdString();
        // Fatal, because the next line indexes entry 0. The same goes for the notes below.
        ASSERT_EQ(Table(KindWater).size(), 1u);
        // The payload tells sites of one name apart: after a move that met a taken name, "theirs"
        // must still be on the right and "b" on the left.
        EXPECT_EQ(Table(KindWater)[0].payload, payload);
        ASSERT_EQ(RecInfoModule::RirekiItems.size(), 1u);
        EXPECT_EQ(RecInfoModule::RirekiItems[0].Article, QStringLiteral("地すべり観測開始"));
        FileModule::RemoveWorkFolder();
        FileModule::WorkFolderPath.clear();
        OpenGenba = GenbaRecord{};
        FileModule::GenbaListFolder = savedFolder;
    }

    // Tests create the sites they expect in the left list before calling this, as the list is
    // checked as soon as the form is up. The form closes when the returned pointer goes out of
    // scope.
    std::unique_ptr<GenbaManageForm> ShowForm()
    {
        auto form = std::make_unique<GenbaManageForm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
        // Focus decides which list is active, so the window has to be active before any click.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    // Selects a row by its exact name. Without a modifier the click replaces the selection; with
    // Control it adds the row to it.
    static void ClickRow(QTreeWidget* list, const QString& name, Qt::KeyboardModifiers modifiers = {})
    {
        const QList<QTreeWidgetItem*> rows = list->findItems(name, Qt::MatchExactly, 0);
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        // A click brings the window forward again after a box has closed over it.
        QApplication::setActiveWindow(list->window());
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list widget around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(rows[0]).center());
    }

    // The click is handled before this returns, so the button's whole action, boxes included, is
    // over when the test checks the result.
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The right folder chosen through "変更...".
    static void ChooseRight(GenbaManageForm& form) { Click(form.Command2); }

    // Answers the rename box, once it shows, with `typed` and then `key`.
    void AnswerRename(const QString& typed, Qt::Key key = Qt::Key_Return)
    {
        // Call this before the click that opens the box: the click then blocks in the box's own
        // event loop, and the zero timer fires there. The arguments are captured by value because
        // this function has returned by then.
        QTimer::singleShot(0, [this, typed, key] {
            auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // If something else is modal, or nothing is, the test fails here instead of
            // dereferencing null.
            if (!input) {
                ADD_FAILURE() << "no rename box";
                return;
            }
            // Kept in the fixture because the box is gone by the time the test can compare its
            // texts.
            renameTitle = input->windowTitle();
            renamePrompt = input->labelText();
            renameDefault = input->textValue();
            auto* line = input->findChild<QLineEdit*>();
            // A null text means that nothing is typed and the name offered by the box stays, as in
            // the Escape case.
            if (!typed.isNull())
                Type(line, typed);
            // Taken after typing and before the key closes the box. Each rename overwrites the
            // same picture in the current directory.
            input->grab().save(QDir::currentPath() + QStringLiteral("/GenbaRenameInput.png"));
            // Return accepts the box and Escape cancels it; either ends its event loop, and the
            // blocked click goes on.
            QTest::keyClick(line, key);
        });
    }

    RecordedMessageBoxes recorded;
    QString right;
    // The replaced chooser's answer. An empty path plays a cancelled choice.
    QString chosenFolder;
    std::vector<ChooserCall> chooserCalls;
    // These three are filled by AnswerRename when the rename box shows, and keep the values of the
    // latest box.
    QString renameTitle;
    QString renamePrompt;
    QString renameDefault;
    QByteArray savedHome;
    QByteArray savedDataHome;
};

// Follows one session from opening to Escape: the first state, an arrow pressed too early, a
// cancelled and a real folder choice, and the global list left for the caller.
TEST_F(GenbaManageFormTest, OpensOnTheSiteListAndFillsTheRightListFromTheChosenFolder)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("北斜面A"), QStringLiteral("2024/04/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("南斜面"), QStringLiteral("2023/10/15")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(right, QStringLiteral("保管現場"), QStringLiteral("2019/05/20")));

    auto form = ShowForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("現場管理"));
    EXPECT_EQ(form->Text1->text(), Left());
    EXPECT_TRUE(form->Text1->isReadOnly());
    EXPECT_TRUE(form->Text2->text().isEmpty());
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_EQ(form->ActiveList(), 0);
    EXPECT_EQ(Rows(form->ListView1), (QStringList{"北斜面A", "南斜面"}));
    EXPECT_EQ(form->ListView1->topLevelItem(0)->text(1), QStringLiteral("2024/04/01"));
    EXPECT_EQ(Rows(form->ListView2), QStringList{});

    // "→" before a right folder is chosen.
    Click(form->Command1);
    // Fatal, so that a missing box stops the test before entry 0 is read.
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, QStringLiteral("移動またはコピー先フォルダを設定して下さい。"));
    EXPECT_EQ(recorded.boxes[0].icon, MessageBoxes::Icon::None);

    // A cancelled choice keeps the folder; a chosen one fills the right list.
    chosenFolder.clear();
    ChooseRight(*form);
    EXPECT_TRUE(form->Text2->text().isEmpty());
    chosenFolder = right;
    ChooseRight(*form);
    // The cancelled choice reached the chooser too, so the real one is entry 1.
    ASSERT_EQ(chooserCalls.size(), 2u);
    EXPECT_EQ(chooserCalls[1].caption, QStringLiteral("移動・コピー先フォルダの変更"));
    EXPECT_EQ(chooserCalls[1].label, QStringLiteral("移動・コピー先フォルダの場所"));
    EXPECT_EQ(form->Text2->text(), right);
    EXPECT_EQ(Rows(form->ListView2), QStringList{"保管現場"});
    ChooseRight(*form);
    // Entry 2 is the third opening. It must start in the folder already chosen.
    EXPECT_EQ(chooserCalls[2].startFolder, right);

    // Reading the right folder leaves the site list describing the site-list folder only.
    ASSERT_EQ(GenbaModule::GenbaList.size(), 2u);
    form->grab().save(QDir::currentPath() + QStringLiteral("/GenbaManageForm.png"));

    // Escape closes; the caller finds the site list freshly read.
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("新しい現場"), QStringLiteral("2025/01/10")));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // The two sites from the start and the one made while the dialog was open give 3. The site of
    // the right folder must not be counted.
    EXPECT_EQ(GenbaModule::GenbaList.size(), 3u);
    EXPECT_EQ(recorded.boxes.size(), 1u);
}

// The list that last had the focus decides which rows count and which arrow is enabled. ActiveList
// is 0 before any focus, 1 for the left list and 2 for the right.
TEST_F(GenbaManageFormTest, FocusChoosesTheListThatSelectsAndTheArrowThatWorks)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("B"), QStringLiteral("2024/03/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(right, QStringLiteral("R"), QStringLiteral("2024/02/01")));
    auto form = ShowForm();

    // No list has had the focus yet.
    Click(form->Command3);
    Click(form->Command6);
    // The two texts look alike but differ: delete uses a full-width digit, rename a space and a
    // half-width one. Their order therefore shows which button raised which.
    EXPECT_EQ(recorded.Texts(), (QStringList{"現場を１つ選択してください。", "現場を 1つ選択してください。"}));

    ChooseRight(*form);
    ClickRow(form->ListView1, QStringLiteral("A"));
    ClickRow(form->ListView1, QStringLiteral("B"), Qt::ControlModifier);
    EXPECT_EQ(form->ActiveList(), 1);
    EXPECT_TRUE(form->Command1->isEnabled());
    // Command7 carries sites from right to left, so it is off while the left list is active.
    EXPECT_FALSE(form->Command7->isEnabled());
    EXPECT_EQ(form->ListView1->selectedItems().size(), 2);

    // Two rows are too many for a rename or a delete.
    recorded.boxes.clear();
    // The buttons are pressed in the opposite order to the first time, so the expected texts
    // change places too.
    Click(form->Command6);
    Click(form->Command3);
    EXPECT_EQ(recorded.Texts(), (QStringList{"現場を 1つ選択してください。", "現場を１つ選択してください。"}));

    ClickRow(form->ListView2, QStringLiteral("R"));
    EXPECT_EQ(form->ActiveList(), 2);
    // Only one list may hold a selection: clicking in the right list drops the two rows selected
    // on the left.
    EXPECT_TRUE(form->ListView1->selectedItems().isEmpty());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Command7->isEnabled());

    // Enter in a list starts nothing.
    QTest::keyClick(form->ListView2, Qt::Key_Return);
    EXPECT_EQ(Listed(right), QStringList{"R"});
    EXPECT_EQ(Listed(Left()), (QStringList{"A", "B"}));
    EXPECT_TRUE(form->isVisible());

    // Tab walks the dialog left to right; an arrow disabled by the other
    // list's focus is passed over.
    form->Text1->setFocus();
    // Eleven Tabs after the start give twelve names, and the last is Text1 again, so the walk is a
    // full circle. Passing through ListView1 turns Command1 on and Command7 off, which is why only
    // Command1 appears. The option buttons count as one stop, the checked one.
    QStringList walked{form->focusWidget()->objectName()};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        walked << form->focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"Text1", "ListView1", "Command1", "Option1_0", "Command3", "Command6", "Command4",
                                   "Command5", "Text2", "Command2", "ListView2", "Text1"}));
}

// Moves three sites at once where the middle name is taken on the other side. The clash must stop
// that one site only and damage neither copy of it.
TEST_F(GenbaManageFormTest, MovingTakesWholeSitesAcrossAndSkipsANameTakenThere)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01"), "a"));
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("B"), QStringLiteral("2024/03/01"), "b"));
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("C"), QStringLiteral("2024/02/01"), "c"));
    ASSERT_NO_FATAL_FAILURE(MakeSite(right, QStringLiteral("B"), QStringLiteral("2020/01/01"), "theirs"));
    auto form = ShowForm();
    ChooseRight(*form);

    ClickRow(form->ListView1, QStringLiteral("A"));
    ClickRow(form->ListView1, QStringLiteral("B"), Qt::ControlModifier);
    ClickRow(form->ListView1, QStringLiteral("C"), Qt::ControlModifier);
    Click(form->Command1);
    // One box for three sites: A and C cross without a word, and C still goes after B was refused.
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, QStringLiteral("すでに 'B'現場が存在します。"));
    EXPECT_EQ(recorded.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(Listed(Left()), QStringList{"B"});
    EXPECT_EQ(Listed(right), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Rows(form->ListView1), QStringList{"B"});
    EXPECT_EQ(Rows(form->ListView2).size(), 3);
    // The listing alone would also lose a site whose site file was gone, so the folder itself is
    // checked.
    EXPECT_FALSE(QFileInfo::exists(Left() + QStringLiteral("/A")));

    // And one back.
    ClickRow(form->ListView2, QStringLiteral("C"));
    Click(form->Command7);
    EXPECT_EQ(Listed(Left()), (QStringList{"B", "C"}));
    EXPECT_EQ(Listed(right), (QStringList{"A", "B"}));
    // Still the one box from before, so the move back raised none.
    EXPECT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(Rows(form->ListView1), (QStringList{"B", "C"}));

    ExpectOpens(right, QStringLiteral("A"), "a");
    ExpectOpens(right, QStringLiteral("B"), "theirs");
    ExpectOpens(Left(), QStringLiteral("B"), "b");
    ExpectOpens(Left(), QStringLiteral("C"), "c");
}

// Copies into a folder where the name is taken get the first free number, and the new name must
// reach the folder, the site file and the name line inside it.
TEST_F(GenbaManageFormTest, CopiesAreNumberedAndCarryTheirNameButACopyIsNotCopiedAgain)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("北斜面A"), QStringLiteral("2024/04/01")));
    auto form = ShowForm();
    ChooseRight(*form);
    QTest::keyClick(form->Option1[1], Qt::Key_Space);

    // The first round finds the name free and keeps it; the second makes copy 1 and the third copy
    // 2.
    for (int i = 0; i < 3; ++i) {
        ClickRow(form->ListView1, QStringLiteral("北斜面A"));
        Click(form->Command1);
    }
    const QString first = CopyName(1, QStringLiteral("北斜面A"));
    const QString second = CopyName(2, QStringLiteral("北斜面A"));
    EXPECT_EQ(Listed(right), (QStringList{"北斜面A", first, second}));
    EXPECT_EQ(Listed(Left()), QStringList{"北斜面A"});
    EXPECT_TRUE(recorded.boxes.empty());

    // The copy's own site file holds its name on the fourth line; the
    // original's file lies beside it, unused.
    const QByteArray copied = ReadFile(right + QLatin1Char('/') + first + QLatin1Char('/') + first + ".gen");
    // Index 3 is the fourth line. For a shorter file, value gives an empty string, so the check
    // fails instead of reading past the end.
    EXPECT_EQ(Cp932::DecodeLines(copied).value(3), first);
    EXPECT_TRUE(QFileInfo::exists(right + QLatin1Char('/') + first + QStringLiteral("/北斜面A.gen")));
    // QDir leaves out dot names unless Hidden is given. None may remain beside the finished
    // copies.
    EXPECT_EQ(QDir(right).entryList({QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});
    for (const QString& name : Listed(right))
        ExpectOpens(right, name);

    // A copy of a copy, and a site whose ten copies all exist, are refused.
    for (int n = 3; n <= 10; ++n)
        ASSERT_TRUE(QDir(right).mkdir(CopyName(n, QStringLiteral("北斜面A"))));
    // Bare folders numbered 3 to 10 now stand beside the real copies 1 and 2, so all ten numbers
    // are taken. The selection below mixes a copy with the original to show that refusing one does
    // not stop the other.
    ClickRow(form->ListView2, first);
    ClickRow(form->ListView2, QStringLiteral("北斜面A"), Qt::ControlModifier);
    Click(form->Command7);
    EXPECT_EQ(recorded.Texts(), QStringList{"コピーをコピーすることはできません。"});
    EXPECT_EQ(recorded.boxes[0].icon, MessageBoxes::Icon::None);
    // The original went across, but its name exists on the left, so it arrived as copy 1.
    EXPECT_EQ(Listed(Left()), (QStringList{"北斜面A", CopyName(1, "北斜面A")}));

    recorded.boxes.clear();
    ClickRow(form->ListView1, QStringLiteral("北斜面A"));
    // On the right the plain name and the numbers 1 to 10 are all taken, so no name is left to
    // give.
    Click(form->Command1);
    EXPECT_EQ(recorded.Texts(), QStringList{"コピーされたものが多すぎます。名前を変更して下さい。"});

    // Within one folder a copy is numbered the same way.
    chosenFolder = Left();
    // Both sides now show the same folder. It holds the original and copy 1 from the step above,
    // so the next copy is number 2.
    ChooseRight(*form);
    recorded.boxes.clear();
    ClickRow(form->ListView1, QStringLiteral("北斜面A"));
    Click(form->Command1);
    EXPECT_EQ(Listed(Left()), (QStringList{"北斜面A", first, second}));
    ExpectOpens(Left(), second);
}

// A rename has three parts, the folder, the site file and the name line in it, and all must agree
// for the site to open again.
TEST_F(GenbaManageFormTest, RenameGivesFolderSiteFileAndNameLineTheNewName)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("北斜面A"), QStringLiteral("2024/04/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(right, QStringLiteral("R"), QStringLiteral("2024/04/01")));
    auto form = ShowForm();

    ClickRow(form->ListView1, QStringLiteral("北斜面A"));
    AnswerRename(QStringLiteral("東斜面B"));
    Click(form->Command6);
    EXPECT_EQ(renameTitle, QStringLiteral("現場 '北斜面A'の名前の変更"));
    EXPECT_EQ(renamePrompt, QStringLiteral("新しい名前を入力してください。"));
    EXPECT_EQ(renameDefault, QStringLiteral("北斜面A"));
    EXPECT_TRUE(recorded.boxes.empty()) << recorded.Texts().join('|').toStdString();
    EXPECT_EQ(Listed(Left()), QStringList{"東斜面B"});
    EXPECT_EQ(Rows(form->ListView1), QStringList{"東斜面B"});
    const QString folder = Left() + QStringLiteral("/東斜面B/");
    // The exact list shows that the old site file is gone and that the data files kept their
    // names.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Rireki.rec", "W-1.wat", "東斜面B.gen"}));
    EXPECT_EQ(Cp932::DecodeLines(ReadFile(folder + QStringLiteral("東斜面B.gen"))).value(3), QStringLiteral("東斜面B"));
    ExpectOpens(Left(), QStringLiteral("東斜面B"));

    // In the right list the site of the right folder is renamed; the right
    // list stays empty while no right folder is chosen.
    ChooseRight(*form);
    ClickRow(form->ListView2, QStringLiteral("R"));
    AnswerRename(QStringLiteral("R2"));
    Click(form->Command6);
    EXPECT_EQ(Listed(right), QStringList{"R2"});
    // The rename on the right must not touch the left folder.
    EXPECT_EQ(Listed(Left()), QStringList{"東斜面B"});
    ExpectOpens(right, QStringLiteral("R2"));
}

// Tries names that are taken, too long or not allowed, and a cancelled box, all on site A. After
// each the listing must still be A and B.
TEST_F(GenbaManageFormTest, ARefusedNewNameChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("B"), QStringLiteral("2024/04/01")));
    ASSERT_TRUE(QDir(Left()).mkdir(QStringLiteral("folder")));
    // A kanji takes two bytes in code page 932, so thirty make 60 bytes, the limit. With the "x"
    // added it is 61 and refused.
    const QString thirtyKanji = QString(30, QChar(u'地'));
    // A name counts as taken if any folder has it: the site's own name, another site, or the plain
    // directory "folder", which holds no site.
    struct Case {
        QString typed;
        Qt::Key key;
        QString message; // none when empty
    } cases[] = {
        {QStringLiteral("A"), Qt::Key_Return, QStringLiteral("すでに 'A'フォルダが存在します。")},
        {QStringLiteral("B"), Qt::Key_Return, QStringLiteral("すでに 'B'フォルダが存在します。")},
        {QStringLiteral("folder"), Qt::Key_Return, QStringLiteral("すでに 'folder'フォルダが存在します。")},
        {thirtyKanji + QLatin1Char('x'), Qt::Key_Return, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字"))},
        {QStringLiteral("A:B"), Qt::Key_Return, FileModule::InvalidNameMessage()},
        {QStringLiteral(".A"), Qt::Key_Return, FileModule::InvalidNameMessage()},
        {QString(), Qt::Key_Escape, QString()},
        {QStringLiteral(""), Qt::Key_Return, QString()},
    };
    // The case above takes its expected text from this same function, so the wording is pinned
    // here once on its own.
    EXPECT_EQ(TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")),
              QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)"));
    auto form = ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        recorded.boxes.clear();
        ClickRow(form->ListView1, QStringLiteral("A"));
        AnswerRename(c.typed, c.key);
        Click(form->Command6);
        EXPECT_EQ(recorded.Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(recorded.boxes[0].icon, MessageBoxes::Icon::Warning);
        }
        EXPECT_EQ(Listed(Left()), (QStringList{"A", "B"}));
    }
    // Sixty bytes are allowed.
    ClickRow(form->ListView1, QStringLiteral("A"));
    // Exactly 60 bytes, the longest name accepted; one byte less than the refused case.
    AnswerRename(thirtyKanji);
    Click(form->Command6);
    EXPECT_EQ(Listed(Left()), (QStringList{"B", thirtyKanji}));
}

// Breaks the rename at two points, first at writing the new site file and then at renaming the
// folder. Each time the site must end up as it was.
TEST_F(GenbaManageFormTest, ARenameThatFailsPartWayLeavesTheOldSiteWhole)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01")));
    const QString site = Left() + QStringLiteral("/A");
    // The bytes are kept so that the last check can prove the file unchanged, not merely readable.
    const QByteArray siteFile = ReadFile(site + QStringLiteral("/A.gen"));
    auto form = ShowForm();

    // The new site file cannot be written: something of its name is in the way.
    ASSERT_TRUE(QDir(site).mkdir(QStringLiteral("B.gen")));
    ClickRow(form->ListView1, QStringLiteral("A"));
    AnswerRename(QStringLiteral("B"));
    Click(form->Command6);
    EXPECT_EQ(recorded.Texts(), QStringList{CreateFailed});
    EXPECT_EQ(Listed(Left()), QStringList{"A"});
    EXPECT_FALSE(QFileInfo::exists(Left() + QStringLiteral("/B")));
    // With the obstacle gone, the second attempt gets past writing the site file and fails at the
    // folder.
    ASSERT_TRUE(QDir(site).rmdir(QStringLiteral("B.gen")));

    // The folder cannot take the new name: the site file written for it goes again.
    {
        // Renaming an entry needs write access to its parent. Only the parent is locked, so the
        // new site file can still be written inside A before the folder rename fails.
        ReadOnlyFolder locked(Left());
        // Permissions may not bind, for example when running as root. The rename would then
        // succeed, so the rest of the test is skipped.
        if (!locked.Held())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        recorded.boxes.clear();
        ClickRow(form->ListView1, QStringLiteral("A"));
        AnswerRename(QStringLiteral("B"));
        Click(form->Command6);
        EXPECT_EQ(recorded.Texts(), QStringList{CreateFailed});
    }
    // The list has no B.gen: the file written before the folder rename failed was taken away
    // again.
    EXPECT_EQ(QDir(site).entryList(QDir::Files | QDir::Hidden), (QStringList{"A.gen", "Rireki.rec", "W-1.wat"}));
    EXPECT_EQ(ReadFile(site + QStringLiteral("/A.gen")), siteFile);
    EXPECT_EQ(Listed(Left()), QStringList{"A"});
    ExpectOpens(Left(), QStringLiteral("A"));
}

// Three ways for a transfer to fail, each with the source checked by opening it: a destination
// inside the site, a destination that cannot be written, and a site file that cannot be rewritten
// for the copy.
TEST_F(GenbaManageFormTest, ATransferThatCannotFinishLeavesTheSourceWhole)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01")));
    auto form = ShowForm();

    // A destination inside the site itself.
    const QString inside = Left() + QStringLiteral("/A/sub");
    ASSERT_TRUE(QDir().mkpath(inside));
    chosenFolder = inside;
    ChooseRight(*form);
    ClickRow(form->ListView1, QStringLiteral("A"));
    Click(form->Command1);
    EXPECT_EQ(recorded.Texts(), QStringList{"移動・コピー先フォルダが現場 'A' のフォルダの中にあります。"});
    // The refusal must come before anything is written to the destination.
    EXPECT_TRUE(QDir(inside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    ASSERT_TRUE(QDir(inside).removeRecursively());
    ExpectOpens(Left(), QStringLiteral("A"));

    // The destination refuses the new folder.
    chosenFolder = right;
    ChooseRight(*form);
    {
        ReadOnlyFolder locked(right);
        // Where the lock does not hold, only this part is passed over, as the cases after it do
        // not depend on it.
        if (locked.Held()) {
            // Move first, then copy: Option1[0] selects moving and Option1[1] copying.
            for (bool copy : {false, true}) {
                recorded.boxes.clear();
                QTest::keyClick(form->Option1[copy ? 1 : 0], Qt::Key_Space);
                ClickRow(form->ListView1, QStringLiteral("A"));
                Click(form->Command1);
                EXPECT_EQ(recorded.Texts(), QStringList{CreateFailed});
                EXPECT_TRUE(QDir(right).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
            }
        }
    }
    ExpectOpens(Left(), QStringLiteral("A"));

    // The site file changed under the dialog and cannot be written for the
    // copy: nothing of the copy stays.
    const QString siteFile = Left() + QStringLiteral("/A/A.gen");
    const QByteArray whole = ReadFile(siteFile);
    // Only two lines, so there is no fourth line in which to put the copy's name.
    WriteFile(siteFile, "Korva\r\n7.03.000\r\n");
    recorded.boxes.clear();
    // Chosen again because the block above, which ends in copy mode, may have been passed over.
    QTest::keyClick(form->Option1[1], Qt::Key_Space);
    ClickRow(form->ListView1, QStringLiteral("A"));
    Click(form->Command1);
    EXPECT_EQ(recorded.Texts(), QStringList{CreateFailed});
    EXPECT_TRUE(QDir(right).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    WriteFile(siteFile, whole);
    ExpectOpens(Left(), QStringLiteral("A"));
}

// Here the copying half of a move succeeds and removing the source fails. The outcome is two whole
// sites, never a source with some files missing.
TEST_F(GenbaManageFormTest, AMovedSiteWhoseSourceCannotAllGoKeepsEveryFile)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(right, QStringLiteral("R"), QStringLiteral("2024/04/01")));
    const QString locked = Left() + QStringLiteral("/A/W-1.wat");
    // A read-only file stands in the way of removing A. For R the obstacle is the subfolder made
    // below.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner));
    const QString sub = right + QStringLiteral("/R/attachments");
    ASSERT_TRUE(QDir().mkpath(sub));
    auto form = ShowForm();
    ChooseRight(*form);

    ClickRow(form->ListView1, QStringLiteral("A"));
    Click(form->Command1);
    ClickRow(form->ListView2, QStringLiteral("R"));
    Click(form->Command7);
    // The texts come in the order of the moves: the short one for the read-only file in A, the one
    // with the added explanation for the subfolder in R.
    EXPECT_EQ(recorded.Texts(),
              (QStringList{"移動元のファイルを削除することができませんでした。\r",
                           "移動元のファイルを削除することができませんでした。\rアクセス権がないか、すでにフォルダが存在していると思われます。"}));
    // Both lists show what is on disk now: the copies were made whole and the
    // sources kept every file.
    EXPECT_EQ(Rows(form->ListView1), (QStringList{"A", "R"}));
    EXPECT_EQ(Rows(form->ListView2), (QStringList{"A", "R"}));
    EXPECT_EQ(QDir(Left() + QStringLiteral("/A")).entryList(QDir::Files), (QStringList{"A.gen", "Rireki.rec", "W-1.wat"}));
    EXPECT_TRUE(QFileInfo(sub).isDir());
    // Write access is given back before the sites are opened and the temporary folder is cleaned
    // up.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    for (const QString& folder : {Left(), right}) {
        ExpectOpens(folder, QStringLiteral("A"));
        ExpectOpens(folder, QStringLiteral("R"));
    }
}

// Answers No and then Yes to the same question, then deletes from the right list. The site has to
// turn up whole under the trash of the temporary home.
TEST_F(GenbaManageFormTest, DeleteAsksAndMovesTheSiteToTheTrash)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("B"), QStringLiteral("2024/04/01")));
    ASSERT_NO_FATAL_FAILURE(MakeSite(right, QStringLiteral("R"), QStringLiteral("2024/04/01")));
    auto form = ShowForm();

    recorded.answer = QMessageBox::No;
    ClickRow(form->ListView1, QStringLiteral("A"));
    Click(form->Command3);
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, QStringLiteral("現場 'A' をごみ箱に移してもよろしいですか？"));
    EXPECT_EQ(recorded.boxes[0].icon, MessageBoxes::Icon::Question);
    EXPECT_EQ(recorded.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Listed(Left()), (QStringList{"A", "B"}));

    recorded.answer = QMessageBox::Yes;
    recorded.boxes.clear();
    ClickRow(form->ListView1, QStringLiteral("A"));
    Click(form->Command3);
    // The question and then the notice that the site is gone; the No above stopped after the
    // question.
    ASSERT_EQ(recorded.boxes.size(), 2u);
    EXPECT_EQ(recorded.boxes[1].text, QStringLiteral("この現場は削除されました。"));
    EXPECT_EQ(recorded.boxes[1].title, QStringLiteral("現場削除"));
    EXPECT_EQ(Listed(Left()), QStringList{"B"});
    EXPECT_EQ(Rows(form->ListView1), QStringList{"B"});
    // No right folder has been chosen yet, so refreshing the lists must leave this one empty.
    EXPECT_EQ(Rows(form->ListView2), QStringList{});
    // The desktop trash convention keeps the items in Trash/files below the data folder set in
    // SetUp.
    const QString trash = temp.filePath(QStringLiteral("home/.local/share/Trash/files"));
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/A/A.gen")));

    // A site of the right folder goes to the trash as well.
    ChooseRight(*form);
    ClickRow(form->ListView2, QStringLiteral("R"));
    Click(form->Command3);
    EXPECT_EQ(Listed(right), QStringList{});
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/R/R.gen")));
    EXPECT_EQ(recorded.boxes.back().text, QStringLiteral("この現場は削除されました。"));
}

TEST_F(GenbaManageFormTest, WithoutATrashASiteIsDeletedForGoodOnlyWhenTheUserAgrees)
{
    ASSERT_NO_FATAL_FAILURE(MakeSite(Left(), QStringLiteral("A"), QStringLiteral("2024/04/01")));
    // No trash can be made under a file.
    WriteFile(temp.filePath(QStringLiteral("home/plain")), "x");
    // A path that runs through a plain file can never be created. TearDown puts the variable back
    // to its value from before SetUp.
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath(QStringLiteral("home/plain/share"))));
    auto form = ShowForm();
    const QString forGood = QStringLiteral("ごみ箱を使用できないため、現場 'A' をごみ箱に移すことができません。\r"
                                           "元に戻すことはできませんが、完全に削除してもよろしいですか？");

    // The answers are used in order: Yes to the trash question, then No to deleting for good.
    recorded.answers = {QMessageBox::Yes, QMessageBox::No};
    ClickRow(form->ListView1, QStringLiteral("A"));
    Click(form->Command3);
    ASSERT_EQ(recorded.boxes.size(), 2u);
    EXPECT_EQ(recorded.boxes[1].text, forGood);
    EXPECT_EQ(recorded.boxes[1].icon, MessageBoxes::Icon::Warning);
    // No is the default button, so a stray Enter does not destroy the site.
    EXPECT_EQ(recorded.boxes[1].defaultButton, QMessageBox::No);
    ExpectOpens(Left(), QStringLiteral("A"));

    recorded.boxes.clear();
    recorded.answers = {QMessageBox::Yes, QMessageBox::Yes};
    ClickRow(form->ListView1, QStringLiteral("A"));
    Click(form->Command3);
    // The same two questions as before; the third text appears only after the second Yes.
    EXPECT_EQ(recorded.Texts(), (QStringList{"現場 'A' をごみ箱に移してもよろしいですか？", forGood,
                                             "この現場は削除されました。"}));
    EXPECT_FALSE(QFileInfo::exists(Left() + QStringLiteral("/A")));
    EXPECT_EQ(Rows(form->ListView1), QStringList{});
}
