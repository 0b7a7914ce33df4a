// The template choice of a new graph, driven as a user does: the list, the
// description line, deleting templates, and the sheet made as it closes.

#include "TemplateTestSupport.h"
#include "ReadOnlyFolder.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "document/ColDrawInfo.h"
#include "document/templates/SelectTempForm.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class SelectTempFormTest : public TemplateTest {
protected:
    // Widgets are looked up by object name on each call, so a renamed control in the form breaks
    // these tests.
    static QListWidget* List(SelectTempForm& form) { return Child<QListWidget>(form, QStringLiteral("List1")); }

    static QString Description(SelectTempForm& form) { return Child<QLabel>(form, QStringLiteral("Label1"))->text(); }

    // Row 0 is the entry for using no template, so files start at row 1 and an empty folder still
    // gives one entry.
    static QStringList Entries(SelectTempForm& form)
    {
        QStringList entries;
        for (int row = 0; row < List(form)->count(); ++row)
            entries << List(form)->item(row)->text();
        return entries;
    }

    static void ClickEntry(SelectTempForm& form, int row)
    {
        QListWidget* list = List(form);
        // The list lays its rows out once events run.
        QApplication::processEvents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    static void Click(SelectTempForm& form, const char* button)
    {
        QTest::mouseClick(Child<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
    }

    // The sheet goes into the program's current list, which the form counts to name a new sheet;
    // add the sheets before the form is run.
    static void AddSiteSheet(const QString& caption)
    {
        auto sheet = std::make_shared<CDrawInfo>();
        sheet->Caption = caption;
        ProgramSheets::Current().Add(sheet);
    }
};

// With no sheets in the site the count is 0, and 0 + 1 gives 無題1.
TEST_F(SelectTempFormTest, AnEmptyFolderOffersTheDefaultSheetNamedAfterTheCount)
{
    SelectTempForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("グラフの新規登録"));
    EXPECT_EQ(Entries(form), QStringList({"テンプレートを使用しない"}));
    EXPECT_EQ(Description(form), QStringLiteral("既存のテンプレートを使用しないで、すべての設定を入力します"));
    QList<int32_t> topics;
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics << topic; };
    ExecWith(form, [&form] {
        SaveShot(form, QStringLiteral("SelectTempForm"));
        Click(form, "ComHelp");
        // Back in the list, Enter is OK's again.
        List(form)->setFocus();
        QTest::keyClick(List(form), Qt::Key_Return);
    });
    HelpTopics::ShowTopic = nullptr;
    EXPECT_EQ(topics, QList<int32_t>({40102}));
    // A failed assertion ends the test here, before the null DrawInfo would be dereferenced.
    ASSERT_TRUE(form.ret);
    ASSERT_TRUE(form.DrawInfo);
    EXPECT_EQ(form.DrawInfo->Caption, QStringLiteral("無題1"));
    EXPECT_EQ(form.DrawInfo->LstFigure.count(), 0);
    EXPECT_TRUE(messages.isEmpty());
}

// The site holds two sheets, one of them already named 無題3: the name is the
// count plus one all the same, and the template's layout comes with it.
TEST_F(SelectTempFormTest, AChosenTemplateGivesItsSheetAndADoubleClickChoosesToo)
{
    AddSiteSheet(QStringLiteral("無題3"));
    AddSiteSheet(QStringLiteral("B"));
    // 沈下 is written first but listed last, so the expected order cannot come from the order of
    // writing.
    Put(QStringLiteral("沈下.tpl"), FilledTemplate(QStringLiteral("沈下の標準様式")));
    Put(QStringLiteral("A案.tpl"), FilledTemplate(QStringLiteral("A案です")));

    SelectTempForm form;
    EXPECT_EQ(Entries(form), QStringList({"テンプレートを使用しない", "A案", "沈下"}));
    ExecWith(form, [&form] {
        ClickEntry(form, 2);
        EXPECT_EQ(Description(form), QStringLiteral("沈下の標準様式"));
        ClickEntry(form, 1);
        EXPECT_EQ(Description(form), QStringLiteral("A案です"));
        // Moving by keyboard must update the description just as a click does: Down goes from row
        // 1 to row 2.
        QTest::keyClick(List(form), Qt::Key_Down);
        EXPECT_EQ(Description(form), QStringLiteral("沈下の標準様式"));
        SaveShot(form, QStringLiteral("SelectTempFormTemplates"));
        QListWidget* list = List(form);
        // The position is taken once, before the presses, and serves for all three mouse events.
        // No OK follows, so the sheet checked below comes from the double-click alone.
        const QPoint at = list->visualItemRect(list->item(2)).center();
        // A double-click starts with the press of a single click.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(form.ret);
    ASSERT_TRUE(form.DrawInfo);
    EXPECT_EQ(form.DrawInfo->Caption, QStringLiteral("無題3"));
    EXPECT_EQ(form.DrawInfo->Remark, QStringLiteral("沈下の標準様式"));
    EXPECT_EQ(Ids(form.DrawInfo->LstFigure), QList<int>({1}));
    // The layout is the template's, but the start date is the site's.
    EXPECT_EQ(form.DrawInfo->GraphInfo().DateStart, SiteStart);
    EXPECT_EQ(form.DrawInfo->PaperInfo().PaperView, 1);
}

// Choosing a template only reads its description: the default sheet stays default.
TEST_F(SelectTempFormTest, ReadingADescriptionLeavesTheDefaultSheetAlone)
{
    Put(QStringLiteral("A.tpl"), FilledTemplate(QStringLiteral("説明A")));
    SelectTempForm form;
    ExecWith(form, [&form] {
        // The template is read first and the default entry picked last. Had reading filled the
        // sheet to be handed out, its remark or figure would show up below.
        ClickEntry(form, 1);
        ClickEntry(form, 0);
        Click(form, "ComOK");
    });
    ASSERT_TRUE(form.DrawInfo);
    EXPECT_EQ(form.DrawInfo->Remark, QString());
    EXPECT_EQ(form.DrawInfo->LstFigure.count(), 0);
}

TEST_F(SelectTempFormTest, ATemplateThatCannotMakeASheetIsToldAndGivesNone)
{
    const QString retry = QStringLiteral("\r\nテンプレートを使用しないでグラフを作成してください。");
    const QString cannot = QStringLiteral("指定したテンプレートからグラフが生成できません。") + retry;
    CDrawInfo pattern;
    const QByteArray good = TemplateBytes(pattern, QStringLiteral("説明"));
    // Changing a byte through the non-const index detaches this copy, so good stays intact for the
    // truncated and damaged rows.
    QByteArray newer = good;
    newer[53] = 3;
    // The description and the sheet are read separately, so a row can show a proper description
    // and still fail on OK. Cutting one byte off the end leaves the description readable, while
    // keeping just 57 bytes loses it too. Refused formats warn under the dialog's title; files
    // that break off while loading give a critical box under the program's title.
    const struct {
        const char* name;
        QByteArray bytes;
        QString description;
        QString warning;
        QString title;
        MessageBoxes::Icon icon;
    } cases[] = {
        {"other", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Draw),
         QStringLiteral("※ このテンプレートは読めない形式です ※"), cannot, QStringLiteral("グラフの新規登録"),
         MessageBoxes::Icon::Warning},
        {"old", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Template, "1.10.000"),
         QStringLiteral("説明"), QStringLiteral("読めない形式のテンプレートです。") + retry,
         QStringLiteral("グラフの新規登録"), MessageBoxes::Icon::Warning},
        {"truncated", good.left(good.size() - 1), QStringLiteral("説明"), QStringLiteral("Template File Load Error"),
         MessageBoxes::ProgramTitle(), MessageBoxes::Icon::Critical},
        {"garbage", QByteArray(80, '\x7F'), QStringLiteral("※ このテンプレートは読めない形式です ※"), cannot,
         QStringLiteral("グラフの新規登録"), MessageBoxes::Icon::Warning},
        // Before, a newer record was told by the sheet reader and a default sheet came back all the same.
        {"newer", newer, QStringLiteral("説明"),
         QStringLiteral("新しいバージョンの%1で作られたテンプレートです。").arg(MessageBoxes::ProgramTitle()) + retry,
         QStringLiteral("グラフの新規登録"), MessageBoxes::Icon::Warning},
        {"damaged", good.left(57), QStringLiteral("※ このテンプレートは壊れているため説明を読めません ※"),
         QStringLiteral("Template File Load Error"), MessageBoxes::ProgramTitle(), MessageBoxes::Icon::Critical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        boxes.clear();
        const QString file = QString::fromLatin1(c.name) + QStringLiteral(".tpl");
        Put(file, c.bytes);
        SelectTempForm form;
        const int row = int(Entries(form).indexOf(QString::fromLatin1(c.name)));
        // indexOf gives -1 for a file that is not listed, and row 0 is the default entry, so a
        // usable row has to be above 0.
        ASSERT_GT(row, 0);
        ExecWith(form, [&] {
            ClickEntry(form, row);
            EXPECT_EQ(Description(form), c.description);
            if (QString::fromLatin1(c.name) == QStringLiteral("damaged"))
                SaveShot(form, QStringLiteral("SelectTempFormDamaged"));
            // No Cancel follows: a template that fails on OK ends the run without a sheet, whereas
            // OK with nothing selected leaves the dialog open.
            Click(form, "ComOK");
        });
        EXPECT_FALSE(form.ret);
        EXPECT_FALSE(form.DrawInfo);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.warning);
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].icon, c.icon);
        // Each case removes its file, so the next form lists its own template and no earlier one.
        QFile::remove(PathOf(file));
    }
}

TEST_F(SelectTempFormTest, ATemplateGoneBeforeOKGivesNoSheet)
{
    Put(QStringLiteral("A.tpl"), FilledTemplate(QStringLiteral("説明A")));
    SelectTempForm form;
    ExecWith(form, [&] {
        ClickEntry(form, 1);
        // The file goes after its description was read, so the loss is first met on OK. The
        // message is the same as for a file that is no template.
        QFile::remove(PathOf(QStringLiteral("A.tpl")));
        Click(form, "ComOK");
    });
    EXPECT_FALSE(form.ret);
    EXPECT_FALSE(form.DrawInfo);
    EXPECT_EQ(messages, QStringList({"指定したテンプレートからグラフが生成できません。\r\n"
                                     "テンプレートを使用しないでグラフを作成してください。"}));
}

TEST_F(SelectTempFormTest, CancelOrNoSelectionGivesNoSheet)
{
    Put(QStringLiteral("A.tpl"), FilledTemplate(QStringLiteral("説明A")));
    SelectTempForm form;
    ExecWith(form, [&] {
        ClickEntry(form, 1);
        // clearSelection leaves the current row where it was, so OK must go by the selection;
        // going by the current row would still make a sheet from A.
        List(form)->clearSelection();
        Click(form, "ComOK");
        EXPECT_TRUE(form.isVisible()) << "the dialog stays";
        Click(form, "ComCancel");
    });
    EXPECT_EQ(messages, QStringList({"テンプレートが選択されていません。"}));
    EXPECT_FALSE(form.ret);
    EXPECT_FALSE(form.DrawInfo);

    SelectTempForm closed;
    ExecWith(closed, [&closed] { QTest::keyClick(List(closed), Qt::Key_Escape); });
    EXPECT_FALSE(closed.ret);
    EXPECT_FALSE(closed.DrawInfo);
}

TEST_F(SelectTempFormTest, DeletingRefusesTheDefaultAndRemovesATemplateOnlyOnOK)
{
    Put(QStringLiteral("A.tpl"), FilledTemplate(QStringLiteral("説明A")));
    Put(QStringLiteral("B.tpl"), FilledTemplate(QStringLiteral("説明B")));
    SelectTempForm form;
    ExecWith(form, [&] {
        // Nothing has been clicked yet, so this press acts on the default entry that the form
        // opens with.
        Click(form, "ComDel");
        EXPECT_EQ(boxes.back().text, QStringLiteral("その書式は削除することが出来ません !"));
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::None);

        // The answer must be in place before the press, as the question is answered at once. After
        // Cancel both the file and its entry remain, and A is still picked for the second press
        // without another click.
        answer = QMessageBox::Cancel;
        ClickEntry(form, 1);
        Click(form, "ComDel");
        EXPECT_EQ(boxes.back().text, QStringLiteral("A.tplを削除してもよろしいですか。"));
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("A.tpl"))));
        EXPECT_EQ(Entries(form).size(), 3);

        answer = QMessageBox::Ok;
        Click(form, "ComDel");
        EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("A.tpl"))));
        EXPECT_EQ(Entries(form), QStringList({"テンプレートを使用しない", "B"}));
        // After a deletion the form falls back to the default entry and its description, so no
        // text of the deleted template stays on show.
        EXPECT_EQ(List(form)->currentRow(), 0);
        EXPECT_EQ(Description(form), QStringLiteral("既存のテンプレートを使用しないで、すべての設定を入力します"));
        // The later template moved up: entry 1 is now B's.
        ClickEntry(form, 1);
        EXPECT_EQ(Description(form), QStringLiteral("説明B"));
        Click(form, "ComCancel");
    });
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("B.tpl"))));
    // One refusal and two questions make three; a successful deletion is not announced.
    EXPECT_EQ(messages.size(), 3);
}

// A template the register wrote is chosen and gives its layout to the new
// sheet, with a year's period from the site's start.
TEST_F(SelectTempFormTest, ATemplateTheRegisterWroteMakesTheSheet)
{
    // The pattern gets a period of its own, 45000 to 45100, so that the checks at the end can tell
    // it from the site's. The new sheet must start at SiteStart and run 365 days, not 100, while
    // OrgY and the paper size come through unchanged.
    auto pattern = FilledSheet();
    pattern->GraphInfo().DateStart = 45000.0;
    pattern->GraphInfo().DateEnd = 45100.0;
    pattern->GraphInfo().OrgY = 30.0;
    pattern->PaperInfo().SetPaperSize(5);
    // The longest description the register accepts shows whole.
    const QString remark = QStringLiteral("A4縦の観測図。上段に地盤傾斜計、下段に日雨量を並べ、方眼は10mmと50mm。") +
                           QString(80, QChar(0x89B3));
    // The filler alone is 80 characters, so the cut gives exactly 80 whatever the length of the
    // sentence before it.
    const QString longest = remark.left(80);
    ASSERT_TRUE(GraphTemplateFiles::Write(PathOf(QStringLiteral("A4.tpl")),
                                          {longest, pattern->Caption, pattern->GraphInfo(), pattern->PaperInfo(),
                                           pattern->LstFigure, pattern->LstText, pattern->LstQuote,
                                           pattern->LstDimension, pattern->lstbar, true},
                                          nullptr));
    // One sheet in the site makes the new one 無題2, although the template carries a caption of its
    // own.
    AddSiteSheet(QStringLiteral("G1"));
    SelectTempForm form;
    ExecWith(form, [&form, &longest] {
        ClickEntry(form, 1);
        EXPECT_EQ(Description(form), longest);
        SaveShot(form, QStringLiteral("SelectTempFormLongest"));
        Click(form, "ComOK");
    });
    ASSERT_TRUE(form.ret);
    ASSERT_TRUE(form.DrawInfo);
    EXPECT_EQ(form.DrawInfo->Caption, QStringLiteral("無題2"));
    EXPECT_EQ(form.DrawInfo->Remark, longest);
    EXPECT_EQ(form.DrawInfo->PaperInfo().PaperSize(), 5);
    EXPECT_EQ(form.DrawInfo->GraphInfo().OrgY, 30.0);
    EXPECT_EQ(Ids(form.DrawInfo->LstFigure), QList<int>({1}));
    EXPECT_EQ(Ids(form.DrawInfo->LstText), QList<int>({2}));
    EXPECT_EQ(form.DrawInfo->GraphInfo().DateStart, SiteStart);
    EXPECT_EQ(form.DrawInfo->GraphInfo().DateEnd, SiteStart + 365.0);
}

// A template that cannot be deleted stays listed, and the user is told.
TEST_F(SelectTempFormTest, AFailedDeleteIsToldAndKeepsTheEntry)
{
    // The template has to be written before the folder is locked. Where the lock does not hold the
    // test is skipped, since the deletion would then succeed and there would be no failure to
    // check.
    Put(QStringLiteral("A.tpl"), FilledTemplate(QStringLiteral("説明A")));
    ReadOnlyFolder locked(folder);
    if (!locked.Held())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    SelectTempForm form;
    ExecWith(form, [&] {
        ClickEntry(form, 1);
        Click(form, "ComDel");
        EXPECT_EQ(Entries(form), QStringList({"テンプレートを使用しない", "A"}));
        Click(form, "ComCancel");
    });
    // The question comes first and the failure after it. The test sets no answer, so it relies on
    // the fixture's initial one letting the deletion go ahead.
    EXPECT_EQ(messages, QStringList({"A.tplを削除してもよろしいですか。", "A.tplを削除できませんでした。"}));
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("A.tpl"))));
}

} // namespace
