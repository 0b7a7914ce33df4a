/*
 * Drives the folder chooser through its real widgets over a temporary directory tree that plays
 * the machine's drives. Open passes the start folder in through the global
 * GenbaModule::FolderSetPath, and the window hands its result back through the same variable: the
 * chosen folder after OK, an empty string after another way of closing. The helpers read the tree
 * by item roles, where a node with a key belongs to the path and a node without one is a
 * sub-folder to choose. The last two tests check the static path functions without a window.
 */
#include "site/FolderSetForm.h"

#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/SiteSave.h"
#include "site/GenbaList.h"
#include "site/SiteDialogs.h"

#include "EmptySiteTest.h"
#include "InputBoxAnswer.h"
#include "TempSite.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

#include <map>
#include <utility>

namespace {

using Nodes = std::vector<std::pair<QString, QString>>; // text, key
using SubFolders = std::map<QString, int>;               // name, picture

} // namespace

// A temporary machine: the drives c and d, the site-list folder c/Sites with the
// site A, the plain folders a (a site's name in another letter case) and B, and
// a hidden folder; d holds the folder x.
class FolderSetFormTest : public TempSiteTest<EmptySiteTest> {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the paths below are built from `temp`.
        TempSiteTest::SetUp();
        driveC = temp.filePath(QStringLiteral("c"));
        driveD = temp.filePath(QStringLiteral("d"));
        sites = driveC + QStringLiteral("/Sites");
        // Creating these also creates c, d and Sites, since mkpath makes missing parents. Having
        // both `a` and `A` needs a file system that tells letter case apart; otherwise the two
        // would be one folder.
        for (const QString& folder : {sites + "/B", sites + "/a", sites + "/.hidden", driveD + "/x"})
            ASSERT_TRUE(QDir().mkpath(folder));
        MakeSite(sites, QStringLiteral("A"));
        GenbaModule::FolderSetPath.clear();
    }

    void TearDown() override
    {
        // The start folder and the site list are global, so a value left here would reach the next
        // test.
        GenbaModule::FolderSetPath.clear();
        GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
        TempSiteTest::TearDown();
    }

    // Writes a site through the program's own writer, which takes its data from globals: the work
    // folder and OpenGenba must be set before WriteGenbaFile. Both keep the new site's values
    // afterwards.
    void MakeSite(const QString& folder, const QString& name)
    {
        FileModule::WorkFolderPath = folder + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(FileModule::WorkFolderPath));
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = name;
        ASSERT_TRUE(FileModule::WriteGenbaFile());
    }

    // The window over the temporary drives, shown, from `start`.
    std::unique_ptr<FolderSetForm> Open(const QString& start)
    {
        GenbaModule::FolderSetPath = start;
        // The first drive contains the other two. A start in c/Sites therefore lies on both
        // temp.path() and c, and the tests expect the closer one, c, to be picked.
        auto form = std::make_unique<FolderSetForm>(nullptr, QStringList{temp.path(), driveC, driveD});
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    template <typename T>
    static T* Child(QWidget& form, const char* name)
    {
        // A missing child is reported but still returned as null, so callers that dereference the
        // result at once, like Tree, stop there.
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static QTreeWidget& Tree(QWidget& form) { return *Child<QTreeWidget>(form, "TreeView1"); }

    // Walks down from the first top-level item, at each level following the child that has a key.
    // For c/Sites it collects c with KAI 1 and Sites with KAI 2, then stops because A, B and a
    // have no key. On the way it also checks that path nodes carry the path picture and are
    // expanded.
    static Nodes PathNodes(QWidget& form)
    {
        Nodes nodes;
        for (QTreeWidgetItem* node = Tree(form).topLevelItem(0); node;) {
            EXPECT_EQ(node->data(0, FolderSetForm::ImageRole).toInt(), FolderSetForm::PathNodeImage);
            EXPECT_TRUE(node->isExpanded()) << node->text(0).toStdString();
            nodes.emplace_back(node->text(0), node->data(0, FolderSetForm::KeyRole).toString());
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < node->childCount(); ++i) {
                if (!node->child(i)->data(0, FolderSetForm::KeyRole).toString().isEmpty())
                    next = node->child(i);
            }
            node = next;
        }
        return nodes;
    }

    // Gathers the nodes without a key from the whole tree. The map sorts by name, so comparisons
    // do not depend on the order in which the tree shows the folders.
    static SubFolders Folders(QWidget& form)
    {
        SubFolders folders;
        for (QTreeWidgetItemIterator it(&Tree(form)); *it; ++it) {
            if ((*it)->data(0, FolderSetForm::KeyRole).toString().isEmpty())
                folders[(*it)->text(0)] = (*it)->data(0, FolderSetForm::ImageRole).toInt();
        }
        return folders;
    }

    // Returns the first match from the top of the tree, a parent before its children. When nothing
    // matches, the test is marked failed and the caller gets null.
    static QTreeWidgetItem* Node(QWidget& form, const QString& text)
    {
        for (QTreeWidgetItemIterator it(&Tree(form)); *it; ++it) {
            if ((*it)->text(0) == text)
                return *it;
        }
        ADD_FAILURE() << "no node " << text.toStdString();
        return nullptr;
    }

    static void ClickNode(QWidget& form, const QString& text)
    {
        QTreeWidget& tree = Tree(form);
        QTreeWidgetItem* node = Node(form, text);
        if (!node)
            return;
        // The item must be scrolled into view first: visualItemRect gives viewport coordinates,
        // and a click outside the viewport would miss the node.
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        // Lets work queued by the click finish before the caller looks at the tree. Callers name
        // nodes by text, so no item pointer is kept from one click to the next.
        QCoreApplication::processEvents();
    }

    static QString CurrentText(QWidget& form)
    {
        const QTreeWidgetItem* current = Tree(form).currentItem();
        return current ? current->text(0) : QStringLiteral("<none>");
    }

    static void ClickButton(QWidget& form, const char* name) { QTest::mouseClick(Child<QPushButton>(form, name), Qt::LeftButton); }

    QString driveC;
    QString driveD;
    QString sites;
};

TEST_F(FolderSetFormTest, StartFolderShowsItsPathWithSitesMarkedAndOkReturnsItAsGiven)
{
    // An unrelated entry is put in the global list beforehand; finding it unchanged later shows
    // that opening the window did not refill that list.
    GenbaModule::ListedGenba other;
    other.Name = QStringLiteral("別の一覧の現場");
    GenbaModule::GenbaList = {other};

    auto form = Open(sites + QStringLiteral("/"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("現場フォルダの変更"));
    EXPECT_EQ(Child<QLabel>(*form, "Label1")->text(), QStringLiteral("現場フォルダの場所"));
    EXPECT_EQ(Child<QLineEdit>(*form, "Text1")->text(), sites + QStringLiteral("/"));
    EXPECT_EQ(Child<QComboBox>(*form, "Drive1")->currentData().toString(), driveC);
    EXPECT_EQ(PathNodes(*form), (Nodes{{driveC, "KAI 1"}, {"Sites", "KAI 2"}}));
    // Only A is a site; a differs in letter case, and the hidden folder is left out.
    EXPECT_EQ(Folders(*form), (SubFolders{{"A", FolderSetForm::SiteImage},
                                          {"B", FolderSetForm::FolderImage},
                                          {"a", FolderSetForm::FolderImage}}));
    // The window keeps its own list of sites.
    ASSERT_EQ(GenbaModule::GenbaList.size(), 1u);
    EXPECT_EQ(GenbaModule::GenbaList[0].Name, other.Name);
    form->grab().save(QDir::currentPath() + QStringLiteral("/FolderSetForm.png"));

    ClickButton(*form, "ComOK");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(GenbaModule::FolderSetPath, sites + QStringLiteral("/"));
}

TEST_F(FolderSetFormTest, ClickingNodesMovesUpAndIntoFolders)
{
    struct Case {
        QStringList clicks;
        QString chosen; // relative to the temporary machine
        Nodes nodes;
        SubFolders folders;
    };
    const QString c = QStringLiteral("c");
    // The pictures are written as numbers here: 3 is what the test above calls SiteImage, and 2 is
    // FolderImage.
    const SubFolders sitesFolders{{"A", 3}, {"B", 2}, {"a", 2}};
    // `<root>` stands for drive c, whose full path is known only at run time; it is replaced when
    // clicking, and the first node's text likewise. In the row B, Sites, the first click extends
    // the path to c, Sites, B and the second cuts it back to c, Sites, so the three folders appear
    // again. The root is returned with a trailing slash, deeper folders without one.
    const std::vector<Case> cases = {
        {{"Sites"}, "c/Sites", {{c, "KAI 1"}, {"Sites", "KAI 2"}}, sitesFolders},
        {{"<root>"}, "c/", {{c, "KAI 1"}}, {{"Sites", 2}}},
        // A site folder is entered like any other; it has no sub-folders.
        {{"A"}, "c/Sites/A", {{c, "KAI 1"}, {"Sites", "KAI 2"}, {"A", "KAI 3"}}, {}},
        {{"B", "Sites"}, "c/Sites", {{c, "KAI 1"}, {"Sites", "KAI 2"}}, sitesFolders},
        {{"<root>", "Sites", "a"}, "c/Sites/a", {{c, "KAI 1"}, {"Sites", "KAI 2"}, {"a", "KAI 3"}}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.clicks.join(QLatin1Char(' ')).toStdString());
        // OK closes the window and overwrites the global path, so each row opens a new window from
        // the same start.
        auto form = Open(sites + QStringLiteral("/"));
        for (const QString& click : test.clicks)
            ClickNode(*form, click == QLatin1String("<root>") ? driveC : click);
        const QString chosen = temp.path() + QLatin1Char('/') + test.chosen;
        Nodes nodes = test.nodes;
        nodes[0].first = driveC;
        EXPECT_EQ(PathNodes(*form), nodes);
        EXPECT_EQ(Folders(*form), test.folders);
        EXPECT_EQ(CurrentText(*form), test.clicks.last() == QLatin1String("<root>") ? driveC : test.clicks.last());
        EXPECT_EQ(Child<QLineEdit>(*form, "Text1")->text(), chosen);
        ClickButton(*form, "ComOK");
        EXPECT_EQ(GenbaModule::FolderSetPath, chosen);
    }
}

TEST_F(FolderSetFormTest, SpaceOnANodeActsAsItsClick)
{
    auto form = Open(sites);
    QTreeWidget& tree = Tree(*form);
    tree.setFocus();
    // Makes B the current node without a mouse, so that the key press has a node to act on.
    tree.setCurrentItem(Node(*form, QStringLiteral("B")));
    QTest::keyClick(&tree, Qt::Key_Space);
    QCoreApplication::processEvents();
    // SelectFolder gives the current choice while the window is still open.
    EXPECT_EQ(form->SelectFolder(), sites + QStringLiteral("/B"));
}

TEST_F(FolderSetFormTest, EveryCloseButOkLeavesNothing)
{
    // Cancel button, Escape key and window close must all end alike.
    const std::vector<std::pair<const char*, std::function<void(FolderSetForm&)>>> closes = {
        {"cancel", [](FolderSetForm& form) { ClickButton(form, "ComCancel"); }},
        {"escape", [](FolderSetForm& form) { QTest::keyClick(&Tree(form), Qt::Key_Escape); }},
        {"close box", [](FolderSetForm& form) { form.close(); }},
    };
    for (const auto& [way, close] : closes) {
        SCOPED_TRACE(way);
        auto form = Open(sites);
        // There must be a choice to drop. Open has also set the global path to `sites`, so the
        // empty value expected below has to come from closing the window.
        ClickNode(*form, QStringLiteral("A"));
        close(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(GenbaModule::FolderSetPath, QString());
    }
}

TEST_F(FolderSetFormTest, AMissingOrEmptyStartFolderGivesWayToTheDataFolder)
{
    // No start, a missing folder, and a path to a .gen name inside site A, which is not a folder.
    for (const QString& start : {QString(), temp.filePath(QStringLiteral("nowhere")), sites + "/A/A.gen"}) {
        SCOPED_TRACE(start.toStdString());
        auto form = Open(start);
        const QString data = SystemModule::DataRoot() + QLatin1Char('/');
        EXPECT_EQ(Child<QLineEdit>(*form, "Text1")->text(), data);
        // The data folder lies outside c and d, so the drive that contains both is the one to
        // show, with `data` as the second path node.
        EXPECT_EQ(Child<QComboBox>(*form, "Drive1")->currentData().toString(), temp.path());
        EXPECT_EQ(PathNodes(*form), (Nodes{{temp.path(), "KAI 1"}, {"data", "KAI 2"}}));
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(FolderSetFormTest, ChangingTheDriveShowsItsRootAndItsKeysStayInTheList)
{
    auto form = Open(sites);
    auto* drives = Child<QComboBox>(*form, "Drive1");
    drives->setFocus();
    // The arrows across leave the drive; Down changes it.
    QTest::keyClick(drives, Qt::Key_Left);
    QTest::keyClick(drives, Qt::Key_Right);
    EXPECT_EQ(drives->currentData().toString(), driveC);
    // The list order is the temporary root, c, d, so one step down from c reaches d.
    QTest::keyClick(drives, Qt::Key_Down);
    EXPECT_EQ(drives->currentData().toString(), driveD);
    EXPECT_EQ(Child<QLineEdit>(*form, "Text1")->text(), driveD + QStringLiteral("/"));
    EXPECT_EQ(PathNodes(*form), (Nodes{{driveD, "KAI 1"}}));
    EXPECT_EQ(Folders(*form), (SubFolders{{"x", 2}}));
    EXPECT_EQ(CurrentText(*form), driveD);

    // Enter moves on to the next control instead of closing the window.
    QTest::keyClick(drives, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(*form, "ComOK"));

    ClickButton(*form, "ComOK");
    EXPECT_EQ(GenbaModule::FolderSetPath, driveD + QStringLiteral("/"));
}

TEST_F(FolderSetFormTest, ADriveThatIsNotReadyLeavesNothingToChooseUntilAReadyOne)
{
    auto form = Open(sites);
    // Deleted after the window has filled its drive list: d can still be picked, but its folder is
    // gone.
    ASSERT_TRUE(QDir(driveD).removeRecursively());
    auto* drives = Child<QComboBox>(*form, "Drive1");
    // The change is handled before setCurrentIndex returns, so the message box can be checked
    // right away.
    drives->setCurrentIndex(drives->findData(driveD));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("ドライブの準備ができていません。"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(Tree(*form).topLevelItemCount(), 0);
    EXPECT_EQ(Child<QLineEdit>(*form, "Text1")->text(), QString());
    EXPECT_FALSE(Child<QPushButton>(*form, "ComOK")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(*form, "ComFolder")->isEnabled());
    // The field is empty and OK is disabled, yet SelectFolder still gives the last good folder.
    EXPECT_EQ(form->SelectFolder(), sites);

    drives->setCurrentIndex(drives->findData(driveC));
    EXPECT_TRUE(Child<QPushButton>(*form, "ComOK")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(*form, "ComFolder")->isEnabled());
    // Coming back to c shows its root; the earlier position in Sites is not restored.
    EXPECT_EQ(PathNodes(*form), (Nodes{{driveC, "KAI 1"}}));
}

TEST_F(FolderSetFormTest, NewFolderNamesAreCheckedBeforeTheyBecomeAPath)
{
    const QString exists = QStringLiteral("「B」という名前のフォルダまたはファイルがすでにあります。");
    const QString failed = QStringLiteral("フォルダを作成できませんでした。\n"
                                          "アクセス権がないか、すでにフォルダが存在していると思われます。");
    struct Case {
        // No value means the name box was cancelled. An empty `created` with an empty `message`
        // means that nothing is made and nothing is said.
        std::optional<QString> answer;
        QString created;
        QString message;
    };
    // Outer blanks are cut while the inner one stays, and a name of blanks alone ends as quietly
    // as a cancel. The last name has 100 characters of three UTF-8 bytes, 300 bytes in all, above
    // the 255 that common Linux file systems allow for one name.
    const std::vector<Case> cases = {
        {QStringLiteral("  観測 2024  "), QStringLiteral("観測 2024"), {}},
        {QStringLiteral("   "), {}, {}},
        {std::nullopt, {}, {}},
        {QStringLiteral(".."), {}, FileModule::InvalidNameMessage()},
        {QStringLiteral("../外"), {}, FileModule::InvalidNameMessage()},
        {QStringLiteral(".隠し"), {}, FileModule::InvalidNameMessage()},
        {QStringLiteral("x/y"), {}, FileModule::InvalidNameMessage()},
        {QStringLiteral("B"), {}, exists},
        // Longer than the file system takes.
        {QString(100, QChar(0x9577)), {}, failed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer.value_or(QStringLiteral("<cancel>")).toStdString());
        // Read anew for each row, because the folder made by the first row stays on disk for the
        // later ones.
        const QStringList before = QDir(sites).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // A name such as `../外` would land one level up, so the parent folder is compared as well.
        const QStringList outside = QDir(driveC).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        messages.clear();
        boxes.clear();
        auto form = Open(sites);
        InputBoxAnswer box;
        // The answer has to be in place before the click, as the name is asked for during the
        // click.
        box.Next(test.answer);
        ClickButton(*form, "ComFolder");
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(box.title, QStringLiteral("フォルダ作成"));
        EXPECT_EQ(box.prompt, sites + QStringLiteral("/\nの下に作成するフォルダ名を入力してください。"));
        EXPECT_EQ(messages, test.message.isEmpty() ? QStringList() : QStringList{test.message});
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
        }
        QStringList after = before;
        if (!test.created.isEmpty())
            after << test.created;
        // The created name was appended at the end, so both lists are sorted before they are
        // compared.
        after.sort();
        QStringList now = QDir(sites).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        now.sort();
        EXPECT_EQ(now, after);
        EXPECT_EQ(QDir(driveC).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), outside);
        // The new folder is shown and selected; the folder shown stays.
        EXPECT_EQ(form->SelectFolder(), sites);
        if (!test.created.isEmpty()) {
            EXPECT_EQ(Folders(*form).at(test.created), FolderSetForm::FolderImage);
            EXPECT_EQ(CurrentText(*form), test.created);
        }
        ClickButton(*form, "ComCancel");
    }
}

TEST_F(FolderSetFormTest, ACallersCaptionsLastForItsOwnOpeningOnly)
{
    std::vector<std::pair<QString, QString>> seen;
    auto look = [&seen] {
        // ShowModal blocks until the window closes, so the check is queued beforehand and runs
        // inside the modal event loop. Its final click on Cancel is what lets ShowModal return;
        // without it the test would hang.
        QTimer::singleShot(0, [&seen] {
            auto* form = qobject_cast<FolderSetForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            seen.emplace_back(form->windowTitle(), Child<QLabel>(*form, "Label1")->text());
            if (seen.size() == 1)
                form->grab().save(QDir::currentPath() + QStringLiteral("/FolderSetForm-move.png"));
            ClickButton(*form, "ComCancel");
        });
    };
    GenbaModule::FolderSetPath = sites;
    look();
    FolderSetForm::ShowModal(nullptr, QStringLiteral("移動・コピー先フォルダの変更"),
                             QStringLiteral("移動・コピー先フォルダの場所"));
    EXPECT_EQ(GenbaModule::FolderSetPath, QString());
    // The first opening ended with an empty path, so the second starts without a folder. It must
    // be queued again, as a single shot fires once.
    look();
    // Empty captions ask for the standard ones; had the first caller's texts been kept, they would
    // show up here.
    FolderSetForm::ShowModal(nullptr, {}, {});
    EXPECT_EQ(seen, (std::vector<std::pair<QString, QString>>{
                        {QStringLiteral("移動・コピー先フォルダの変更"), QStringLiteral("移動・コピー先フォルダの場所")},
                        {QStringLiteral("現場フォルダの変更"), QStringLiteral("現場フォルダの場所")}}));
}

// The first part is the drive itself and the rest are the folder names below it. `/d/Data/Sites/`
// on `/d` gives /d, Data, Sites, with no empty part for the last slash. `/dx/y` shares its first
// letters with `/d` but no separator follows them, so the drive alone comes back. The drive `/`
// already ends in a separator and must not swallow the first letter of `home`.
TEST(FolderSetFormPaths, PathBunkaiSplitsBelowTheDrive)
{
    struct Case {
        const char* path;
        const char* drive;
        QStringList parts;
    };
    const Case cases[] = {
        {"/d/Data/Sites", "/d", {"/d", "Data", "Sites"}},
        {"/d/Data/Sites/", "/d", {"/d", "Data", "Sites"}},
        {"/d/", "/d", {"/d"}},
        {"/d", "/d", {"/d"}},
        {"/", "/", {"/"}},
        {"/home/u", "/", {"/", "home", "u"}},
        {"/dx/y", "/d", {"/d"}}, // not on the drive
    };
    for (const Case& test : cases)
        EXPECT_EQ(FolderSetForm::PathBunkai(QString::fromUtf8(test.path), QString::fromUtf8(test.drive)), test.parts)
            << test.path;
}

TEST(FolderSetFormPaths, TheMachineOffersItsRootAndTheHomeFolder)
{
    const QStringList drives = FolderSetForm::MachineDrives();
    EXPECT_TRUE(drives.contains(QStringLiteral("/")));
    EXPECT_TRUE(drives.contains(QDir::cleanPath(QDir::homePath())));
    // A set drops duplicates, so equal sizes mean no drive is listed twice, as could happen where
    // the home folder is the root.
    EXPECT_EQ(drives.size(), QSet<QString>(drives.begin(), drives.end()).size());
    for (const QString& drive : drives)
        EXPECT_TRUE(QFileInfo(drive).isDir()) << drive.toStdString();
}
