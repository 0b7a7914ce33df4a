// "グラフ" on the main window's toolbar in the composed program: the template
// choice, the new sheet's window in the document area, its settings dialog
// and the site tree. A new sheet confirmed unchanged is kept as its template
// made it; a cancelled or refused choice makes nothing. Whatever the road, a
// sheet's window that goes is deleted through the event loop, and the
// activation news of the document area never reaches a freed window.

#include "SheetSiteFixture.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/forms/DocumentHost.h"
#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/templates/GraphTemplateFiles.h"
#include "document/templates/SelectTempForm.h"
#include "document/templates/TempWizardForm.h"

#include <QDir>
#include <QListWidget>
#include <QPointer>

namespace {

class NewGraphSheetTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets({});
        ASSERT_NE(Open(), nullptr);
    }

    // Clicks "グラフ"; `choose` acts in the template choice and must close
    // it; `settings`, when given, acts in the sheet settings dialog that follows.
    static void ClickNewGraph(std::function<void(SelectTempForm&)> choose,
                              std::function<void(TempWizardForm&)> settings = {})
    {
        QAction* button = Frame().Menus().Toolbar1Button(NewGraphButton);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->text(), QStringLiteral("グラフ"));
        OnNextModal<SelectTempForm>(std::move(choose));
        if (settings)
            OnModalOnceShown<TempWizardForm>(std::move(settings));
        ClickButton(*Frame().Menus().Toolbar1(), button);
    }

    // A new sheet from the entry of that row, confirmed in its settings as offered.
    static void NewSheetFrom(int row)
    {
        ClickNewGraph(OkOn(row), [](TempWizardForm& settings) { Press(settings, QStringLiteral("Command3")); });
    }

    // OK on the entry of that row: 0 is "テンプレートを使用しない", then the templates by name.
    static std::function<void(SelectTempForm&)> OkOn(int row)
    {
        return [row](SelectTempForm& form) {
            auto* list = Child<QListWidget>(form, QStringLiteral("List1"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
        };
    }

    static void PutTemplate(const QString& fileName, const QByteArray& bytes)
    {
        QFile file(QDir(GraphTemplateFiles::Folder()).filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A template of an A4 landscape sheet with its graph origin at (20, 30).
    static QByteArray A4Template()
    {
        CDrawInfo sheet;
        sheet.PaperInfo().SetPaperSize(5);
        sheet.PaperInfo().PaperView = 2;
        sheet.GraphInfo().OrgX = 20.0;
        sheet.GraphInfo().OrgY = 30.0;
        sheet.Remark = QStringLiteral("A4横の観測図");
        BinaryWriter out;
        FileModule::WriteFileHeader(out, QStringLiteral("7.03.000"), QString::fromLatin1(DataFileSignature::Template));
        sheet.FileSave(out, 1, QStringLiteral("7.03.000"));
        return out.TakeData();
    }

    static QStringList SheetCaptions()
    {
        QStringList captions;
        for (int32_t i = 1; i <= ProgramSheets::Current().count(); ++i)
            captions << ProgramSheets::Current().Item(i)->Caption;
        return captions;
    }

    static constexpr int NewGraphButton = 11;
};

TEST_F(NewGraphSheetTest, ANewSheetIsKeptInItsMaximisedWindowAsItsTemplateMadeIt)
{
    PutTemplate(QStringLiteral("A4横.tpl"), A4Template());
    NewSheetFrom(1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(SheetCaptions(), QStringList({"無題1"}));
    CDrawInfo* first = ProgramSheets::Current().Item(1);
    EXPECT_EQ(first->PaperInfo().Length_X(), 297.0);
    EXPECT_EQ(first->PaperInfo().Length_Y(), 210.0);
    EXPECT_EQ(first->GraphInfo().OrgX, 20.0);
    EXPECT_TRUE(first->IsChanged) << "a sheet without a file of its own";
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1"}));
    ASSERT_EQ(Documents().size(), 1);
    EXPECT_EQ(DocumentHost::FormOf(Documents()[0]), dynamic_cast<QWidget*>(first->PaperView()));
    EXPECT_TRUE(Documents()[0]->isMaximized());
    EXPECT_EQ(Documents()[0]->windowTitle(), QStringLiteral("無題1"));

    // Without a template: the default sheet. The windows follow activation:
    // the tree selects the sheet of the active window.
    NewSheetFrom(0);
    ASSERT_EQ(SheetCaptions(), QStringList({"無題1", "無題2"}));
    ASSERT_EQ(Documents().size(), 2);
    Frame().MdiArea().setActiveSubWindow(Documents()[0]);
    Settle();
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題1")));
    EXPECT_TRUE(first->Activate());

    // Deleting a sheet whose window is open: the window leaves the document
    // area and goes at the next turn of the event loop, not under the command.
    QPointer<QWidget> window = dynamic_cast<QWidget*>(first->PaperView());
    ASSERT_TRUE(window);
    answer = QMessageBox::Ok;
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataDelete")));
    EXPECT_EQ(SheetCaptions(), QStringList({"無題2"}));
    EXPECT_TRUE(window) << "deleted through the event loop";
    if (window) {
        EXPECT_FALSE(window->isVisible());
    }
    Settle();
    EXPECT_FALSE(window);
    ASSERT_EQ(Documents().size(), 1);
    Frame().MdiArea().activateNextSubWindow();
    Settle();

    // One sheet left, named "無題2": the next one is offered that name too,
    // which OK refuses; the user gives another.
    QString offered;
    messages.clear();
    ClickNewGraph(OkOn(0), [&offered](TempWizardForm& settings) {
        auto* name = Child<QLineEdit>(settings, QStringLiteral("Text15"));
        offered = name->text();
        Press(settings, QStringLiteral("Command3"));
        EXPECT_TRUE(settings.isVisible());
        TypeInto(name, QStringLiteral("無題3"));
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_EQ(offered, QStringLiteral("無題2"));
    EXPECT_EQ(messages, QStringList({"このグラフ名は既に使用されています。別の名前に変更してください。"}));
    EXPECT_EQ(SheetCaptions(), QStringList({"無題2", "無題3"}));
    EXPECT_EQ(GraphLeaves(), QStringList({"無題2", "無題3"}));
    EXPECT_EQ(Documents().size(), 2);

    // The sheets are saved with the site and come back.
    ASSERT_TRUE(Frame().SaveGenba());
    Open();
    EXPECT_EQ(SheetCaptions(), QStringList({"無題2", "無題3"}));
    EXPECT_EQ(GraphLeaves(), QStringList({"無題2", "無題3"}));
}

TEST_F(NewGraphSheetTest, ACancelledOrRefusedChoiceMakesNoSheetAndLeavesNoWindow)
{
    ClickNewGraph([](SelectTempForm& form) {
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComCancel")), Qt::LeftButton);
    });
    Settle();
    EXPECT_TRUE(messages.isEmpty());

    // A file in the template folder that is no template is refused.
    PutTemplate(QStringLiteral("壊れた.tpl"), QByteArray(300, 'x'));
    ClickNewGraph(OkOn(1));
    Settle();
    EXPECT_EQ(messages, QStringList({"指定したテンプレートからグラフが生成できません。\r\n"
                                     "テンプレートを使用しないでグラフを作成してください。"}));
    EXPECT_TRUE(SheetCaptions().isEmpty());
    EXPECT_TRUE(GraphLeaves().isEmpty());
    EXPECT_TRUE(Documents().isEmpty());
    EXPECT_FALSE(OpenGenba.Changed);
}

// The new sheet's window opens before its leaf is in the tree; once made, the
// tree selects that leaf, so the data menu and the sheet's own pop-up menu
// are those of the sheet and not of the item selected before.
TEST_F(NewGraphSheetTest, ANewSheetsLeafIsSelectedWithTheMenusOfASheet)
{
    NewSheetFrom(0);
    Settle();
    ASSERT_EQ(Documents().size(), 1);
    EXPECT_EQ(Frame().MdiArea().activeSubWindow(), Documents()[0]);
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題1")));
    EXPECT_TRUE(Frame().Menus().IsOn(QStringLiteral("mnuGraph")));
    EXPECT_TRUE(Frame().Menus().IsOn(QStringLiteral("mnuDataDelete")));

    NewSheetFrom(0);
    Settle();
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題2")));
    EXPECT_TRUE(Frame().Menus().IsOn(QStringLiteral("mnuGraph")));
}

// The settings of a new sheet cancelled after the sheet's window has opened.
TEST_F(NewGraphSheetTest, ASheetDroppedAfterItsWindowOpenedLeavesNoWindowBehind)
{
    QPointer<QWidget> window;
    ClickNewGraph(OkOn(0), [&window](TempWizardForm& settings) {
        EXPECT_EQ(settings.showmode, 0);
        ASSERT_EQ(Documents().size(), 1) << "the sheet is set up in its window";
        window = DocumentHost::FormOf(Documents()[0]);
        Press(settings, QStringLiteral("Command4"));
    });
    EXPECT_TRUE(SheetCaptions().isEmpty());
    EXPECT_TRUE(GraphLeaves().isEmpty());
    EXPECT_TRUE(window) << "deleted through the event loop";
    Settle();
    EXPECT_FALSE(window);
    EXPECT_TRUE(Documents().isEmpty());
    EXPECT_FALSE(OpenGenba.Changed);

    // The next sheet's window takes the activation news alone.
    NewSheetFrom(0);
    ASSERT_EQ(Documents().size(), 1);
    Frame().MdiArea().setActiveSubWindow(nullptr);
    Settle();
    Frame().MdiArea().setActiveSubWindow(Documents()[0]);
    Settle();
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題1")));
    EXPECT_TRUE(Frame().Menus().IsOn(QStringLiteral("mnuGraph")));

    // Deleting the sheet of the only window open closes the graph menu with it.
    answer = QMessageBox::Ok;
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataDelete")));
    Settle();
    EXPECT_TRUE(SheetCaptions().isEmpty());
    EXPECT_TRUE(Documents().isEmpty());
    EXPECT_FALSE(Frame().Menus().IsOn(QStringLiteral("mnuGraph")));
}

} // namespace
