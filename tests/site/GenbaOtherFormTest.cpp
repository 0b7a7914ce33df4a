/*
 * Drives the dialog that takes items of another site into the open one by reference, using mouse
 * and key events on a form run modally. The fixture writes two sites into a temporary site list,
 * the open one and 東, and gives most of 東's items a file with a recognisable payload. Outcomes are
 * read from the recorded message boxes, from the global record OpenGenba and from a counter raised
 * by the main window's tree hook. Folder choosing is answered by a hook that talks to the form
 * through GenbaModule::FolderSetPath. All of this is global state, so the tear-down empties the
 * hooks before the fixture goes away.
 */
#include "EmptySiteTest.h"
#include "FakeKinds.h"
#include "TempSite.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "site/GenbaOtherForm.h"
#include "site/MainFrameHooks.h"
#include "site/SiteDialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

namespace {

using FakeKinds::Table;

class GenbaOtherFormTest : public TempSiteTest<EmptySiteTest> {
protected:
    void SetUp() override
    {
        // Runs before the rest because siteName and GenbaListFolder, used below, are not assigned
        // in this class.
        TempSiteTest<EmptySiteTest>::SetUp();
        FakeKinds::Install();
        MainFrameHooks::SetGenbaTree = [this] { ++treeBuilt; };
        // The form and the chooser exchange the folder through GenbaModule::FolderSetPath. The
        // replacement first keeps the start folder it was handed, then overwrites it with the
        // answer; an empty chosenFolder plays a cancelled chooser.
        SiteDialogs::ShowFolderSetForm = [this](QWidget*, const QString&, const QString&) {
            chooserStart = GenbaModule::FolderSetPath;
            GenbaModule::FolderSetPath = chosenFolder;
        };
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));

        // The open site, and the site 東 beside it with its items.
        MakeSite(FileModule::GenbaListFolder, siteName, {{KindWater, {QStringLiteral("W-1")}}});
        east = SiteFolder(QStringLiteral("東"));
        // Eight names, of which six can be offered: "<X> /elsewhere/西" is itself a reference to a
        // further site, and "a:b" is not a name a user could enter. That gives the six rows the
        // tests count.
        MakeSite(FileModule::GenbaListFolder, QStringLiteral("東"),
                 {{KindWater, {QStringLiteral("B-1"), QStringLiteral("<X> /elsewhere/西")}},
                  {KindInclino, {QStringLiteral("B-1")}},
                  {KindTilt, {QStringLiteral("T-1"), QStringLiteral("a:b")}},
                  {KindRain, {QStringLiteral("雨")}},
                  {KindTemperat, {QStringLiteral("温")}},
                  {KindGps, {QStringLiteral("G-1")}}});
        // 温 is named in the site file but gets no item file here. The filter test still expects
        // its row, so being listed does not depend on an item file.
        for (auto [kind, name] : {std::pair{KindWater, "B-1"}, {KindInclino, "B-1"}, {KindTilt, "T-1"},
                                  {KindRain, "雨"}, {KindGps, "G-1"}})
            PutItemFile(east, kind, QString::fromUtf8(name));
        // Cleared last, so that a set flag in a test can come only from the dialog.
        OpenGenba.Changed = false;
    }

    // The hooks are lambdas that capture this fixture. Left in place, they would reach into a
    // destroyed object when a later test calls them.
    void TearDown() override
    {
        MainFrameHooks::SetGenbaTree = {};
        SiteDialogs::ShowFolderSetForm = {};
        GenbaModule::FolderSetPath.clear();
        FakeKinds::Uninstall();
        TempSiteTest<EmptySiteTest>::TearDown();
    }

    // Writes the site file of a site with the program's own writer.
    void MakeSite(const QString& folder, const QString& name, const std::map<int, QStringList>& names)
    {
        // The writer saves whatever OpenGenba holds into WorkFolderPath, so the open site is
        // copied aside, replaced by a blank record for the new site and put back at the end.
        // WorkFolderPath ends up empty, not at its former value.
        const GenbaRecord open = OpenGenba;
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = name;
        OpenGenba.StartDate = Day(2024, 4, 1);
        for (const auto& [kind, list] : names)
            OpenGenba.NameList[kind] = list;
        const QString siteFolder = folder + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(siteFolder));
        FileModule::WorkFolderPath = siteFolder;
        ASSERT_TRUE(FileModule::WriteGenbaFile());
        FileModule::WorkFolderPath.clear();
        OpenGenba = open;
    }

    // Builds an item file as a header with the signature of its kind, followed by a body carrying
    // "theirs". That payload later proves that an item was read from the other site's folder.
    static void PutItemFile(const QString& siteFolder, int kind, const QString& name)
    {
        BinaryWriter writer;
        FileModule::WriteFileHeader(writer, QStringLiteral("7.03.000"), KindDataSignature(kind));
        writer.WriteBytes(FakeKinds::Body(name, "theirs"));
        WriteFile(siteFolder + QLatin1Char('/') + name + GenbaModule::GetKindExt(kind), writer.Data());
    }

    // Without a column the first two are joined, so a row reads "B-1/孔内水位" and items of equal name
    // but different kind can be told apart.
    static QStringList Rows(QTreeWidget* list, int column = -1)
    {
        QStringList rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            rows.append(column >= 0 ? item->text(column) : item->text(0) + QLatin1Char('/') + item->text(1));
        }
        return rows;
    }

    // Searches the first column for the whole text and clicks the first hit. For a name listed
    // twice, such as B-1, that is always the upper row, so rows like these are clicked by index
    // instead.
    static void ClickRow(QTreeWidget* list, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(found.first()).center());
    }

    static void Click(GenbaOtherForm& form, const char* name)
    {
        QTest::mouseClick(Child<QPushButton>(form, name), Qt::LeftButton);
    }

    // Steps through the entries with arrow keys, as a user would, so going from 2 to 12 passes ten
    // changes of the filter. The index has to exist in the box, because the loops run until it is
    // reached.
    static void ChooseFilter(GenbaOtherForm& form, int index)
    {
        auto* filter = Child<QComboBox>(form, "Combo1");
        filter->setFocus();
        while (filter->currentIndex() < index)
            QTest::keyClick(filter, Qt::Key_Down);
        while (filter->currentIndex() > index)
            QTest::keyClick(filter, Qt::Key_Up);
    }

    QString east;
    QString chosenFolder;
    // What FolderSetPath held when the chooser opened, which is the folder the form asked it to
    // start from.
    QString chooserStart;
    int treeBuilt = 0;
};

// Presses OK three times with one more condition met each time: no site chosen, then the open site
// itself, then another site with no item chosen. The order of the messages is the order of the
// checks.
TEST_F(GenbaOtherFormTest, TheChecksOfOkComeInOrderAndLeaveTheWindowAsItWas)
{
    GenbaOtherForm form;
    ExecWith(form, [&] {
        auto* sites = Child<QTreeWidget>(form, "ListView1");
        auto* items = Child<QTreeWidget>(form, "ListView2");
        EXPECT_EQ(form.windowTitle(), QStringLiteral("他現場から参照"));
        EXPECT_EQ(Child<QLineEdit>(form, "Text2")->text(), FileModule::GenbaListFolder);
        // The open site is listed too; it is refused on OK, not hidden.
        EXPECT_EQ(Rows(sites, 0), QStringList({QStringLiteral("北斜面"), QStringLiteral("東")}));
        EXPECT_TRUE(sites->selectedItems().isEmpty());
        EXPECT_EQ(Child<QComboBox>(form, "Combo1")->currentText(), QStringLiteral("すべてのデータ"));

        Click(form, "ComOK");
        ClickRow(sites, siteName);
        Click(form, "ComOK");
        ClickRow(sites, QStringLiteral("東"));
        Click(form, "ComOK");
        EXPECT_EQ(messages, QStringList({QStringLiteral("現場が選択されていません。"),
                                         QStringLiteral("現在の現場は指定できません。"),
                                         QStringLiteral("参照するデータが選択されていません。")}));
        for (const MessageBoxes::Box& box : boxes)
            EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
        // Three refusals have neither closed the window nor dropped the chosen site, so the user
        // can go on from there.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(sites->selectedItems().size(), 1);
        EXPECT_EQ(items->topLevelItemCount(), 6);
        SaveShot(form, QStringLiteral("GenbaOtherForm"));
        Click(form, "ComCancel");
    });
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(treeBuilt, 0);
}

// Narrows the item list by kind while the chosen site stays the same. Filter 2 leaves two kinds,
// rain and temperature, so an entry can stand for a group of kinds.
TEST_F(GenbaOtherFormTest, OnlyTheOtherSitesOwnItemsAreOfferedThroughTheFilter)
{
    GenbaOtherForm form;
    ExecWith(form, [&] {
        auto* items = Child<QTreeWidget>(form, "ListView2");
        ClickRow(Child<QTreeWidget>(form, "ListView1"), QStringLiteral("東"));
        // Its reference to a third site and a name no user could type are left out.
        EXPECT_EQ(Rows(items), QStringList({QStringLiteral("B-1/孔内水位"), QStringLiteral("B-1/孔内傾斜計"),
                                            QStringLiteral("T-1/地盤傾斜計"), QStringLiteral("G-1/ＧＰＳ"),
                                            QStringLiteral("雨/降水量"), QStringLiteral("温/気温")}));
        EXPECT_FALSE(items->topLevelItem(3)->icon(0).isNull());
        ChooseFilter(form, 2);
        EXPECT_EQ(Rows(items), QStringList({QStringLiteral("雨/降水量"), QStringLiteral("温/気温")}));
        EXPECT_EQ(Child<QTreeWidget>(form, "ListView1")->selectedItems().size(), 1) << "the site stays chosen";
        // 東 has nothing under this entry: the list becomes empty and stays usable, as the next
        // choice shows.
        ChooseFilter(form, 12);
        EXPECT_EQ(items->topLevelItemCount(), 0);
        ChooseFilter(form, 9);
        EXPECT_EQ(Rows(items), QStringList{QStringLiteral("G-1/ＧＰＳ")});
        Click(form, "ComCancel");
    });
}

TEST_F(GenbaOtherFormTest, OkTakesTheChosenItemsInByReference)
{
    // Content and time stamp are kept to show afterwards that taking an item by reference writes
    // nothing to the other site's file.
    const QByteArray tiltBefore = ReadFile(east + QStringLiteral("/T-1.tlt"));
    const QDateTime modified = QFileInfo(east + QStringLiteral("/T-1.tlt")).lastModified();
    GenbaOtherForm form;
    const int answer = ExecWith(form, [&] {
        auto* items = Child<QTreeWidget>(form, "ListView2");
        ClickRow(Child<QTreeWidget>(form, "ListView1"), QStringLiteral("東"));
        // The lower B-1 is clicked before the upper one. Click order and list order thus disagree,
        // and the result below shows that the list order decides.
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier,
                          items->visualItemRect(items->topLevelItem(1)).center()); // inclinometer B-1
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          items->visualItemRect(items->topLevelItem(0)).center()); // water level B-1
        ClickRow(items, QStringLiteral("T-1"), Qt::ControlModifier);
        ClickRow(items, QStringLiteral("雨"), Qt::ControlModifier);
        Click(form, "ComOK");
    });
    EXPECT_EQ(answer, QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const QString folder = FileModule::GenbaListFolder + QStringLiteral("/東");
    // Of the two rows named B-1 the one higher in the list is taken.
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{QStringLiteral("<B-1> ") + folder});
    // Both B-1 rows were selected without a message, yet the second one is simply not taken.
    EXPECT_TRUE(OpenGenba.NameList[KindInclino].isEmpty());
    EXPECT_EQ(OpenGenba.NameList[KindTilt], QStringList{QStringLiteral("<T-1> ") + folder});
    EXPECT_EQ(OpenGenba.NameList[KindRain], QStringList{QStringLiteral("<雨> ") + folder});
    // The reference is not just a name in the list: the item's data has been loaded from 東 into
    // the table of its kind.
    EXPECT_EQ(Table(KindTilt)[0].payload, "theirs");
    EXPECT_TRUE(OpenGenba.Changed);
    // One rebuild of the tree for the whole selection, not one per item.
    EXPECT_EQ(treeBuilt, 1);
    EXPECT_EQ(ReadFile(east + QStringLiteral("/T-1.tlt")), tiltBefore);
    EXPECT_EQ(QFileInfo(east + QStringLiteral("/T-1.tlt")).lastModified(), modified);

    // Taken again: refused by name, the site only marked changed.
    OpenGenba.Changed = false;
    GenbaOtherForm again;
    ExecWith(again, [&] {
        ClickRow(Child<QTreeWidget>(again, "ListView1"), QStringLiteral("東"));
        ClickRow(Child<QTreeWidget>(again, "ListView2"), QStringLiteral("T-1"));
        Click(again, "ComOK");
    });
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
    // "<T-1> folder" already uses the name T-1, so taking it again would create a duplicate; the
    // list keeps its single entry.
    EXPECT_EQ(OpenGenba.NameList[KindTilt].size(), 1);
    EXPECT_TRUE(OpenGenba.Changed);
    // The count goes from 1 to 2: the tree is rebuilt even when the only chosen item was refused.
    EXPECT_EQ(treeBuilt, 2);
}

TEST_F(GenbaOtherFormTest, AnotherFolderListsItsSitesAndNoSiteIsChosenAfterAChange)
{
    // The second folder holds a site with the same name as the open one, to show that a site is
    // identified by its folder as well as its name.
    const QString second = temp.filePath(QStringLiteral("second"));
    MakeSite(second, siteName, {{KindTilt, {QStringLiteral("T-9")}}});
    PutItemFile(second + QLatin1Char('/') + siteName, KindTilt, QStringLiteral("T-9"));

    GenbaOtherForm form;
    ExecWith(form, [&] {
        auto* sites = Child<QTreeWidget>(form, "ListView1");
        auto* items = Child<QTreeWidget>(form, "ListView2");
        ClickRow(sites, QStringLiteral("東"));
        ASSERT_EQ(items->topLevelItemCount(), 6);
        // Cancelled in the chooser: the same folder listed again, nothing chosen.
        Click(form, "Command2");
        // chosenFolder is still empty at this point, so this first press is the cancelled case.
        EXPECT_EQ(chooserStart, FileModule::GenbaListFolder);
        EXPECT_EQ(Child<QLineEdit>(form, "Text2")->text(), FileModule::GenbaListFolder);
        EXPECT_EQ(sites->topLevelItemCount(), 2);
        EXPECT_TRUE(sites->selectedItems().isEmpty());
        // The items belong to the chosen site, so they go when the site list is filled again and
        // the choice is lost.
        EXPECT_EQ(items->topLevelItemCount(), 0);

        chosenFolder = second;
        Click(form, "Command2");
        EXPECT_EQ(Child<QLineEdit>(form, "Text2")->text(), second);
        EXPECT_EQ(Rows(sites, 0), QStringList{siteName});
        // A site of the open site's name in another folder is another site.
        ClickRow(sites, siteName);
        ClickRow(items, QStringLiteral("T-9"));
        Click(form, "ComOK");
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // The reference carries the full path of the site, which keeps two sites of equal name apart.
    EXPECT_EQ(OpenGenba.NameList[KindTilt],
              QStringList{QStringLiteral("<T-9> ") + second + QLatin1Char('/') + siteName});
}

} // namespace
