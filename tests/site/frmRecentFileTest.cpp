/*
 * Plays a user at the window of recently used site folders, frmRecentFile, and checks the rows,
 * the selection, the folder it hands out and the bytes of the list file. Open writes a file, loads
 * it into a CGenbaFolderList and shows the window on that list; the tests then act by mouse and
 * keyboard. Choosing a folder leaves the file as it was, while deleting or changing one must reach
 * the file at once. Questions and input boxes are answered by values set before the click that
 * raises them.
 */
#include "site/frmRecentFile.h"

#include "files/CGenbaFolderList.h"
#include "platform/Cp932.h"

#include "EmptySiteTest.h"
#include "InputBoxAnswer.h"
#include "TempSite.h"

#include <QPushButton>
#include <QTreeWidget>

#include <memory>

class frmRecentFileTest : public TempSiteTest<EmptySiteTest> {
protected:
    QString ListPath() const { return SystemModule::DataRoot() + QStringLiteral("/GenbaFolderList.ini"); }

    // The list as the site selection window hands it over: loaded from its file.
    std::unique_ptr<frmRecentFile> Open(const QByteArray& file)
    {
        // A null array means "leave the disk as it is": with no file there the list is empty, and
        // after an earlier edit the window shows what was saved. An empty but non-null array would
        // write an empty file.
        if (!file.isNull())
            WriteFile(ListPath(), file);
        // The fixture owns the list, because the window gets it by reference and goes on working
        // with it after Open returns.
        list = std::make_unique<CGenbaFolderList>();
        EXPECT_TRUE(list->Load());
        auto form = std::make_unique<frmRecentFile>(*list);
        form->show();
        // ClickRow aims at item rectangles, so the window has to be on screen before a test
        // clicks.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    static QTreeWidget& Rows(QWidget& form) { return *form.findChild<QTreeWidget*>(QStringLiteral("ListView1")); }

    static QStringList Texts(QWidget& form)
    {
        QStringList texts;
        for (int row = 0; row < Rows(form).topLevelItemCount(); ++row)
            texts << Rows(form).topLevelItem(row)->text(0);
        return texts;
    }

    // Gives -1 when no row or more than one row is selected, so a comparison with a row number
    // also proves a single selection.
    static int SelectedRow(QWidget& form)
    {
        const QList<QTreeWidgetItem*> selected = Rows(form).selectedItems();
        return selected.size() == 1 ? Rows(form).indexOfTopLevelItem(selected[0]) : -1;
    }

    static QPushButton* Button(QWidget& form, const char* name)
    {
        return form.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static void Click(QWidget& form, const char* name) { QTest::mouseClick(Button(form, name), Qt::LeftButton); }

    static void ClickRow(QWidget& form, int row, bool twice = false)
    {
        QTreeWidget& rows = Rows(form);
        // visualItemRect is in viewport coordinates, which is why the clicks go to the viewport
        // and not to the tree widget.
        const QPoint at = rows.visualItemRect(rows.topLevelItem(row)).center();
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(rows.viewport(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<CGenbaFolderList> list;
    // The list file's bytes: one folder a line, CP932, CR LF.
    static QByteArray Lines(const QStringList& folders) { return Cp932::EncodeLines(folders); }

    // Both the starting content and the reference for "file unchanged" checks.
    const QByteArray three = Lines({"/現場/A", "/現場/B", "/現場/C"});
};

TEST_F(frmRecentFileTest, TheUserChoosesARowByOkDoubleClickOrEnterAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::function<void(QWidget&)> act;
        // Empty when the window must close without a choice.
        std::optional<QString> chosen;
    };
    const std::vector<Case> cases = {
        {"ok at once", [](QWidget& form) { Click(form, "OKButton"); }, QStringLiteral("/現場/A")},
        {"row then ok", [](QWidget& form) { ClickRow(form, 1); Click(form, "OKButton"); }, QStringLiteral("/現場/B")},
        {"double-click", [](QWidget& form) { ClickRow(form, 2, true); }, QStringLiteral("/現場/C")},
        {"down and enter",
         [](QWidget& form) {
             Rows(form).setFocus();
             // The first row is selected on opening, so one step down reaches /現場/B.
             QTest::keyClick(&Rows(form), Qt::Key_Down);
             QTest::keyClick(&Rows(form), Qt::Key_Return);
         },
         QStringLiteral("/現場/B")},
        {"cancel", [](QWidget& form) { ClickRow(form, 1); Click(form, "CancelButton"); }, std::nullopt},
        {"escape", [](QWidget& form) { QTest::keyClick(&Rows(form), Qt::Key_Escape); }, std::nullopt},
        {"close box", [](QWidget& form) { form.close(); }, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        auto form = Open(three);
        EXPECT_EQ(Texts(*form), (QStringList{"/現場/A", "/現場/B", "/現場/C"}));
        EXPECT_EQ(SelectedRow(*form), 0);
        // An empty optional equals no string, so the picture is taken in the first case alone.
        if (test.chosen == QStringLiteral("/現場/A"))
            form->grab().save(QDir::currentPath() + QStringLiteral("/frmRecentFile.png"));
        test.act(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->Chosen(), test.chosen.has_value());
        // The folder is asked for only after a choice was made.
        if (test.chosen) {
            EXPECT_EQ(form->ChosenFolder(), *test.chosen);
        }
        EXPECT_EQ(ReadFile(ListPath()), three);
    }
}

TEST_F(frmRecentFileTest, AnEmptyListOffersNothingToChoose)
{
    // The braces make a null array, so no file is written, and loading must still succeed.
    auto form = Open({});
    EXPECT_EQ(Rows(*form).topLevelItemCount(), 0);
    EXPECT_FALSE(Button(*form, "OKButton")->isEnabled());
    EXPECT_FALSE(Button(*form, "CmdRegDelete")->isEnabled());
    // Change asks nothing; a double-click on the empty list chooses nothing.
    InputBoxAnswer::NoneExpected();
    Click(*form, "cmdchange");
    QCoreApplication::processEvents();
    // A fixed point, since there is no row whose rectangle ClickRow could use.
    QTest::mouseDClick(Rows(*form).viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(form->isVisible());
    Click(*form, "CancelButton");
    EXPECT_FALSE(form->Chosen());
    // Neither opening nor cancelling may create the file.
    EXPECT_FALSE(QFileInfo::exists(ListPath()));
}

TEST_F(frmRecentFileTest, DeleteAsksFirstAndWritesTheListAtOnce)
{
    auto form = Open(three);
    ClickRow(*form, 1);
    // Set before the click, as the question is answered while the click is being handled.
    answer = QMessageBox::No;
    Click(*form, "CmdRegDelete");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("最近使った現場フォルダから削除します。よろしいですか？"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Information);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Texts(*form).size(), 3);
    EXPECT_EQ(ReadFile(ListPath()), three);

    answer = QMessageBox::Yes;
    Click(*form, "CmdRegDelete");
    EXPECT_EQ(Texts(*form), (QStringList{"/現場/A", "/現場/C"}));
    // With /現場/B gone from row 1, /現場/C has moved into its place and is selected there.
    EXPECT_EQ(SelectedRow(*form), 1);
    EXPECT_EQ(ReadFile(ListPath()), Lines({"/現場/A", "/現場/C"}));
    // The last row deleted: the row above is selected.
    Click(*form, "CmdRegDelete");
    EXPECT_EQ(SelectedRow(*form), 0);
    Click(*form, "CmdRegDelete");
    EXPECT_EQ(Texts(*form), QStringList());
    EXPECT_EQ(ReadFile(ListPath()), QByteArray());
    EXPECT_FALSE(Button(*form, "OKButton")->isEnabled());
    EXPECT_FALSE(Button(*form, "CmdRegDelete")->isEnabled());
    Click(*form, "CancelButton");
    EXPECT_FALSE(form->Chosen());
}

TEST_F(frmRecentFileTest, AChangedLocationKeepsItsPositionAndIsWrittenAtOnce)
{
    auto form = Open(three);
    ClickRow(*form, 1);
    InputBoxAnswer box;
    // The trailing blank is deliberate input: it must survive in the row, in the file and in the
    // folder handed out.
    box.Next(QStringLiteral("/新しい場所/現場 "));
    Click(*form, "cmdchange");
    EXPECT_EQ(box.title, QStringLiteral("現場フォルダの場所を変更"));
    EXPECT_EQ(box.prompt, QStringLiteral("現場フォルダの場所を入力してください。"));
    EXPECT_EQ(box.proposed, QStringLiteral("/現場/B"));
    // Taken as typed: neither trimmed nor checked for existence.
    const QStringList changed{"/現場/A", "/新しい場所/現場 ", "/現場/C"};
    EXPECT_EQ(Texts(*form), changed);
    EXPECT_EQ(SelectedRow(*form), 1);
    EXPECT_EQ(ReadFile(ListPath()), Lines(changed));

    // Cancel and an empty answer of the input box change nothing.
    for (const std::optional<QString>& nothing : {std::optional<QString>(), std::optional<QString>(QString())}) {
        // No value stands for Cancel, an empty string for OK on an empty field.
        box.Next(nothing);
        Click(*form, "cmdchange");
        // Proves the box did open, so the unchanged rows are not just the result of a click that
        // did nothing.
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(Texts(*form), changed);
    }
    Click(*form, "CancelButton");

    // The next opening shows the change; OK hands it out.
    form = Open(QByteArray());
    EXPECT_EQ(Texts(*form), changed);
    ClickRow(*form, 1);
    Click(*form, "OKButton");
    EXPECT_EQ(form->ChosenFolder(), QStringLiteral("/新しい場所/現場 "));
}

TEST_F(frmRecentFileTest, ChangingToAFolderListedElsewhereListsItOnce)
{
    auto form = Open(three);
    ClickRow(*form, 2);
    InputBoxAnswer box;
    box.Next(QStringLiteral("/現場/A"));
    Click(*form, "cmdchange");
    // Row 2 is renamed to the folder of row 0. The older entry goes and the edited one stays, so
    // it moves from row 2 to row 1 and remains selected.
    EXPECT_EQ(Texts(*form), (QStringList{"/現場/B", "/現場/A"}));
    EXPECT_EQ(SelectedRow(*form), 1);
    EXPECT_EQ(ReadFile(ListPath()), Lines({"/現場/B", "/現場/A"}));
}

TEST_F(frmRecentFileTest, AListThatCannotBeWrittenIsReported)
{
    auto form = Open(three);
    // The list file's place taken by a folder.
    ASSERT_TRUE(QFile::remove(ListPath()));
    ASSERT_TRUE(QDir().mkpath(ListPath()));
    answer = QMessageBox::Yes;
    // The first row is selected from the opening, so there is something to delete.
    Click(*form, "CmdRegDelete");
    // The last message is the one to check, because the question about deleting comes before the
    // failed save.
    EXPECT_EQ(messages.last(), QStringLiteral("最近使った現場フォルダの一覧を保存できませんでした。"));
}
