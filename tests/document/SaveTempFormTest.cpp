// The template register, driven as a user does: the proposed name and
// description, the checks of both boxes on leaving and again on OK, the
// question before writing over a template, and existing templates picked.

#include "TemplateTestSupport.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "document/templates/SaveTempForm.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// Both texts stand in the boxes when the dialog opens. The first is also a usable name: registered
// untouched, it becomes the file name with .tpl added.
const QString Proposed = QStringLiteral("テンプレート名を入力してください");
const QString ProposedRemark = QStringLiteral("テンプレートに対する説明を入力してください");
// One message serves for all the refused characters. The carriage return and tab inside it are
// part of the text that is compared.
const QString RefusedCharacters = QStringLiteral("テンプレート名には次の文字は使えません。\r\t\\ / : . , ; * ?\"< > |");

class SaveTempFormTest : public TemplateTest {
protected:
    static QLineEdit* Name(SaveTempForm& form) { return Child<QLineEdit>(form, QStringLiteral("Text1")); }
    static QLineEdit* Remark(SaveTempForm& form) { return Child<QLineEdit>(form, QStringLiteral("Text2")); }
    static QListWidget* List(SaveTempForm& form) { return Child<QListWidget>(form, QStringLiteral("List1")); }

    // Rows count from 0. Events run first so that the list has laid out its rows before
    // visualItemRect is asked, and again afterwards so that the boxes are filled when the caller
    // reads them. The click goes to the viewport because item rectangles are in its coordinates.
    static void ClickEntry(SaveTempForm& form, int row)
    {
        QListWidget* list = List(form);
        QApplication::processEvents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QApplication::processEvents();
    }
};

TEST_F(SaveTempFormTest, UntouchedBoxesRegisterTheProposedNameAndDescription)
{
    // The listed template has another name than the proposed one, so OK has nothing to ask and the
    // message log must stay empty.
    Put(QStringLiteral("A案.tpl"), FilledTemplate(QStringLiteral("A案です")));
    SaveTempForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("テンプレートの登録"));
    EXPECT_FALSE(form.ret);
    QList<int32_t> topics;
    // The hook holds a reference to the local list, so it has to be cleared before the test
    // returns. Command3 is pressed ahead of Command1, while the dialog is still open.
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics << topic; };
    ExecWith(form, [&form] {
        EXPECT_EQ(QApplication::focusWidget(), Name(form));
        SaveShot(form, QStringLiteral("SaveTempForm"));
        Press(form, QStringLiteral("Command3"));
        Press(form, QStringLiteral("Command1"));
    });
    HelpTopics::ShowTopic = nullptr;
    EXPECT_EQ(topics, QList<int32_t>({40107}));
    EXPECT_TRUE(form.ret);
    EXPECT_EQ(form.TmpName, PathOf(Proposed + QStringLiteral(".tpl")));
    EXPECT_EQ(form.TmpRemark, ProposedRemark);
    EXPECT_TRUE(messages.isEmpty());
}

// Up goes back, Down and Enter go on from the name box; Enter goes on from the
// description; Escape and Cancel register nothing.
TEST_F(SaveTempFormTest, KeysMoveBetweenTheBoxesAndEscapeRegistersNothing)
{
    Put(QStringLiteral("A.tpl"), FilledTemplate(QStringLiteral("A")));
    SaveTempForm form;
    // Each key moves the focus away, so it is put back in the name box before the next key is
    // tried from there. Escape is sent to the list because Up left the focus in it.
    ExecWith(form, [&form] {
        QTest::keyClick(Name(form), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Remark(form));
        QTest::keyClick(Remark(form), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(form, QStringLiteral("Command1")));
        Name(form)->setFocus();
        QTest::keyClick(Name(form), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Remark(form));
        Name(form)->setFocus();
        QTest::keyClick(Name(form), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), List(form));
        QTest::keyClick(List(form), Qt::Key_Escape);
    });
    EXPECT_FALSE(form.ret);

    SaveTempForm cancelled;
    ExecWith(cancelled, [&cancelled] { Press(cancelled, QStringLiteral("Command2")); });
    EXPECT_FALSE(cancelled.ret);
    EXPECT_TRUE(messages.isEmpty());
}

// Each name is typed and the box left with Tab; a refused one keeps the
// dialog open with the focus back in the box.
TEST_F(SaveTempFormTest, TheNameIsCheckedOnLeavingTheBox)
{
    // An empty refusal marks a name that is accepted. The limit counts characters, not bytes: 40
    // wide ones pass, while 41 fail whether wide or narrow. Outer spaces are trimmed first, so
    // three spaces count as no name at all, and a dot is refused inside a name as well as alone.
    const struct {
        QString typed;
        QString refusal;
    } cases[] = {
        {QString(40, QChar(0x6E2C)), QString()},
        {QStringLiteral("  傾斜計A  "), QString()},
        {QString(41, QChar(0x6E2C)), QStringLiteral("テンプレート名は半角 40 文字以内で入力してください。")},
        {QString(41, QLatin1Char('a')), QStringLiteral("テンプレート名は半角 40 文字以内で入力してください。")},
        {QStringLiteral("   "), QStringLiteral("テンプレート名を入力してください。")},
        {QStringLiteral("v1.2"), RefusedCharacters},
        {QStringLiteral(".."), RefusedCharacters},
        {QStringLiteral("a/b"), RefusedCharacters},
        {QStringLiteral("a\\b"), RefusedCharacters},
        {QStringLiteral("a|b"), RefusedCharacters},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The fixture lives through the whole loop, so both logs are emptied for each case;
        // otherwise the count of one box below would include earlier refusals.
        messages.clear();
        boxes.clear();
        SaveTempForm form;
        ExecWith(form, [&] {
            TypeInto(Name(form), c.typed);
            QTest::keyClick(Name(form), Qt::Key_Tab);
            // Events run before the focus is read, so that anything posted when the box was left
            // has taken effect.
            QApplication::processEvents();
            if (c.refusal.isEmpty()) {
                EXPECT_EQ(QApplication::focusWidget(), Remark(form));
                // The trimmed name is written back into the box, so the user sees what will be
                // registered.
                EXPECT_EQ(Name(form)->text(), c.typed.trimmed());
            } else {
                EXPECT_EQ(QApplication::focusWidget(), Name(form));
            }
            // Cancel is pressed with the refused name still in the box. The single box expected
            // below also shows that cancelling does not bring the refusal up a second time.
            Press(form, QStringLiteral("Command2"));
        });
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty());
        } else {
            // Stops the test here if no box was logged, because boxes[0] is read next.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.refusal);
            EXPECT_EQ(boxes[0].title, QStringLiteral("テンプレートの登録"));
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
        }
    }
}

// OK checks both boxes again: a name that reached the box without leaving it
// (put there, or a listed file's) never becomes a path. Before, OK took the
// box's text as it stood.
TEST_F(SaveTempFormTest, OKChecksTheNameAndDescriptionAgain)
{
    // The first four rows fail on the name. The last has a good name, so that the check of the
    // description is reached, with 81 characters against a limit of 80.
    const struct {
        QString name;
        QString remark;
        QString refusal;
    } cases[] = {
        {QStringLiteral("../外"), QString(), RefusedCharacters},
        {QStringLiteral("a\nb"), QString(), RefusedCharacters},
        {QStringLiteral("a\tb"), QString(), RefusedCharacters},
        {QString(), QString(), QStringLiteral("テンプレート名を入力してください。")},
        {QStringLiteral("良い名前"), QString(81, QChar(0x8AAC)), QStringLiteral("説明は半角 80 文字以内で入力してください。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        messages.clear();
        SaveTempForm form;
        ExecWith(form, [&] {
            // The focus leaves the name box before its text is replaced. The new text is therefore
            // never left with Tab or a click, and the refusal has to come from OK itself.
            List(form)->setFocus();
            QApplication::processEvents();
            Name(form)->setText(c.name);
            Remark(form)->setText(c.remark);
            Press(form, QStringLiteral("Command1"));
            EXPECT_TRUE(form.isVisible());
            Press(form, QStringLiteral("Command2"));
        });
        EXPECT_FALSE(form.ret);
        EXPECT_EQ(messages, QStringList({c.refusal}));
    }
    // Joined to a folder, ../外 climbs one level; this looks for the file that such a path could
    // have left in temp.
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("外.tpl"))));
}

TEST_F(SaveTempFormTest, TheDescriptionTakesEightyCharactersOrNone)
{
    // Unlike the name, the description may be empty. In that case TmpRemark must be empty too, not
    // the proposed text that the box started with.
    const struct {
        QString typed;
        bool accepted;
    } cases[] = {
        {QString(80, QChar(0x8AAC)), true},
        {QString(), true},
        {QString(81, QLatin1Char('x')), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.size());
        messages.clear();
        SaveTempForm form;
        ExecWith(form, [&] {
            TypeInto(Remark(form), c.typed);
            Press(form, QStringLiteral("Command1"));
            QApplication::processEvents();
            // An accepted description has already closed the dialog, so Cancel is pressed only
            // after a refusal, to end the run.
            if (form.isVisible()) {
                EXPECT_EQ(QApplication::focusWidget(), Remark(form));
                Press(form, QStringLiteral("Command2"));
            }
        });
        EXPECT_EQ(form.ret, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(form.TmpRemark, c.typed);
            EXPECT_TRUE(messages.isEmpty());
        } else {
            // The list holds one message: leaving the box and pressing OK must not tell the same
            // refusal twice.
            EXPECT_EQ(messages, QStringList({"説明は半角 80 文字以内で入力してください。"}));
        }
    }
}

// Clicking a listed template fills both boxes; OK then asks before writing over
// it, and No keeps the dialog open.
TEST_F(SaveTempFormTest, AnExistingTemplateFillsTheBoxesAndIsWrittenOverOnlyOnYes)
{
    Put(QStringLiteral("A案.tpl"), FilledTemplate(QStringLiteral("A案です")));
    Put(QStringLiteral("B案.tpl"), FilledTemplate(QStringLiteral("B案です")));
    SaveTempForm form;
    ASSERT_EQ(List(form)->count(), 2);
    EXPECT_EQ(List(form)->item(0)->text(), QStringLiteral("A案"));
    ExecWith(form, [&] {
        ClickEntry(form, 1);
        EXPECT_EQ(Name(form)->text(), QStringLiteral("B案"));
        EXPECT_EQ(Remark(form)->text(), QStringLiteral("B案です"));
        SaveShot(form, QStringLiteral("SaveTempFormPicked"));
        // The answer is set before the press, since the question is raised and answered while OK
        // is being handled. Two presses give the two boxes counted below, one ending in No and one
        // in Yes.
        answer = QMessageBox::No;
        Press(form, QStringLiteral("Command1"));
        EXPECT_TRUE(form.isVisible());
        answer = QMessageBox::Yes;
        Press(form, QStringLiteral("Command1"));
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("同名のテンプレートが既に存在します。上書きして登録しますか？"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("テンプレートの登録"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(form.ret);
    EXPECT_EQ(form.TmpName, PathOf(QStringLiteral("B案.tpl")));
    EXPECT_EQ(form.TmpRemark, QStringLiteral("B案です"));
}

// A listed file too damaged to yield a description gives its name, an empty
// description and a word why; a file without the Template header is read as
// a bare sheet record.
TEST_F(SaveTempFormTest, ADamagedTemplateGivesItsNameAndSaysTheDescriptionIsUnreadable)
{
    // One file loses its header and keeps the record, the other is cut off after 57 bytes. By name
    // bare comes before broken, which gives rows 0 and 1.
    CDrawInfo pattern;
    Put(QStringLiteral("bare.tpl"), TemplateBytes(pattern, QStringLiteral("見出しなし")).mid(FileModule::HeaderLength));
    Put(QStringLiteral("broken.tpl"), TemplateBytes(pattern, QStringLiteral("説明")).left(57));
    SaveTempForm form;
    ExecWith(form, [&] {
        ClickEntry(form, 0);
        EXPECT_EQ(Name(form)->text(), QStringLiteral("bare"));
        EXPECT_EQ(Remark(form)->text(), QStringLiteral("見出しなし"));
        ClickEntry(form, 1);
        EXPECT_EQ(Name(form)->text(), QStringLiteral("broken"));
        // The box held the description of bare until now, so this also shows that an unreadable
        // file clears it and does not leave the previous text behind.
        EXPECT_EQ(Remark(form)->text(), QString());
        Press(form, QStringLiteral("Command2"));
    });
    // Only broken is reported; reading the file without a header must raise no message.
    EXPECT_EQ(messages, QStringList({"テンプレート「broken」の説明を読み込めませんでした。"}));
}

} // namespace
