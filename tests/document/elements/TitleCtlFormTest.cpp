/*
 * Plays a user's clicks and keys in the title dialog and compares the title row before and after.
 * The fixture's row is the object being edited: the dialog reads it when it opens and changes it
 * only on OK. Proposals for the title come from the global graph name and a replaceable site
 * function, both set before the dialog opens and reset afterwards. Tests reach the dialog through
 * ShowInDirect or the row's own ShowProperty, and one of them opens the font format dialog on top
 * of it.
 */
#include "ElementFonts.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "document/CurrentGraphName.h"
#include "document/elements/CFigTitle.h"
#include "document/elements/TitleCtlForm.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The wizard's graph name and the open site's particulars as proposals, a font
// list for the format dialog, and message boxes and help logged.
class TitleCtlFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseElementFonts();
        CurrentGraphName = QStringLiteral("地すべり変位図");
        TitleCtlForm::SiteProposals = [] {
            return QStringList{QStringLiteral("北山地区"), QStringLiteral("県土木事務所"),
                               QStringLiteral("テルビクス建設")};
        };
        // Answers each box with OK at once, so an unexpected message is recorded for TearDown
        // instead of blocking the test.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics << topic; };
        row.Title = QStringLiteral("既存のタイトル");
        row.DrawStyle = 2;
        row.UnderLine = true;
        row.TiFont.Color = 3;
    }
    void TearDown() override
    {
        // The graph name and the handlers are global, and two of the handlers capture this
        // fixture, so all are reset before it goes away.
        CurrentGraphName.clear();
        TitleCtlForm::SiteProposals = nullptr;
        MessageBoxes::SetHandler(nullptr);
        HelpTopics::ShowTopic = nullptr;
        // No check of the dialog has anything to say.
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    // Shows the dialog on the row with the user's actions played inside it.
    bool Run(const std::function<void(QDialog&)>& user)
    {
        // The actions are queued first because the next call blocks until the dialog ends. They
        // must end it with OK, cancel or Escape, which also decides the returned value.
        OnNextModal<QDialog>(user);
        return TitleCtlForm::ShowInDirect(row);
    }

    static void Click(QDialog& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QComboBox* Combo(QDialog& form) { return Child<QComboBox>(form, QStringLiteral("Combo1")); }

    CFigTitle row;
    QStringList messages;
    QList<int32_t> helpTopics;
};

TEST_F(TitleCtlFormTest, OpensWithTheProposalsAndTheRowsSettingsAndCancelChangesNothing)
{
    const CFontParam font = row.TiFont;
    EXPECT_FALSE(Run([](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("タイトルの詳細設定"));
        QComboBox* combo = Combo(form);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The graph name comes first, followed by the site's three proposals in their given order.
        EXPECT_EQ(items, (QStringList{"地すべり変位図", "北山地区", "県土木事務所", "テルビクス建設"}));
        // The row's title is not among the proposals, so the box must show free text as well as
        // list entries.
        EXPECT_EQ(combo->currentText(), QStringLiteral("既存のタイトル"));
        EXPECT_EQ(combo->maxVisibleItems(), TitleCtlForm::ProposalDropRows);
        // The number at the end of the button name is the alignment value: DrawStyle 2 checks
        // Option1_2.
        EXPECT_TRUE(Child<QRadioButton>(form, "Option1_2")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(form, "Option1_0")->isChecked());
        EXPECT_EQ(Child<QCheckBox>(form, "Check1")->checkState(), Qt::Checked);
        QStringList texts;
        for (const char* name : {"Option1_0", "Option1_1", "Option1_2", "Check1", "Command1", "Command3", "Command4",
                                 "Command5"})
            texts << Child<QAbstractButton>(form, QString::fromLatin1(name))->text();
        EXPECT_EQ(texts, (QStringList{"左揃え", "中央揃え", "右揃え", "タイトル文字に下線を引く", "書式...", "OK",
                                      "キャンセル", "ヘルプ"}));
        EXPECT_EQ(form.findChild<QGroupBox*>()->title(), QStringLiteral(" 配置"));
        EXPECT_TRUE(combo->hasFocus());
        SaveShot(form, QStringLiteral("TitleCtlForm"));

        // Changes made and then cancelled.
        TypeInto(combo->lineEdit(), QStringLiteral("捨てる"));
        Click(form, "Option1_0");
        Click(form, "Check1");
        Click(form, "Command4");
    }));
    EXPECT_EQ(row.Title, QStringLiteral("既存のタイトル"));
    EXPECT_EQ(row.DrawStyle, 2);
    EXPECT_TRUE(row.UnderLine);
    // The format dialog is not opened here, so this shows that opening and cancelling alone leaves
    // the font as it was.
    EXPECT_EQ(row.TiFont, font);

    // Escape, as the close box, cancels too.
    EXPECT_FALSE(Run([](QDialog& form) {
        TypeInto(Combo(form)->lineEdit(), QStringLiteral("捨てる"));
        QTest::keyClick(&form, Qt::Key_Escape);
    }));
    EXPECT_EQ(row.Title, QStringLiteral("既存のタイトル"));
}

TEST_F(TitleCtlFormTest, OKWritesTheTypedTitleTheAlignmentAndTheUnderline)
{
    EXPECT_TRUE(Run([](QDialog& form) {
        TypeInto(Combo(form)->lineEdit(), QStringLiteral("A地区 観測結果"));
        Click(form, "Option1_0");
        // The box starts ticked from the row, so one click clears the underline.
        Click(form, "Check1");
        Click(form, "Command3");
    }));
    EXPECT_EQ(row.Title, QStringLiteral("A地区 観測結果"));
    EXPECT_EQ(row.DrawStyle, 0);
    EXPECT_FALSE(row.UnderLine);

    // A proposal picked from the list with the keys, confirmed with Enter.
    EXPECT_TRUE(Run([](QDialog& form) {
        QComboBox* combo = Combo(form);
        combo->setFocus();
        // Starts at index 0, the graph name. Two Down keys lead to index 2, the third proposal,
        // which is the title expected below.
        combo->setCurrentIndex(0);
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        Click(form, "Option1_1");
        // The first run stored no underline, so this click ticks the box again.
        Click(form, "Check1");
        // Return pressed in the combo box must confirm the dialog, not just accept the list entry.
        QTest::keyClick(combo, Qt::Key_Return);
    }));
    EXPECT_EQ(row.Title, QStringLiteral("県土木事務所"));
    EXPECT_EQ(row.DrawStyle, 1);
    EXPECT_TRUE(row.UnderLine);
}

TEST_F(TitleCtlFormTest, TheFormatDialogEditsOnlyTheDialogsCopyOfTheFont)
{
    // The format dialog offers the colour but not the direction.
    const auto changeFont = [](QDialog& form) {
        // Queued before the click on Command1, because that click opens the format dialog and
        // returns only when it has closed.
        OnNextModal<QDialog>([](QDialog& format) {
            EXPECT_EQ(format.windowTitle(), QStringLiteral("文字の書式"));
            // Both dialogs have a button named Option1_0. Here it belongs to the format dialog, so
            // the search starts from that dialog and not from the title dialog.
            EXPECT_FALSE(Child<QRadioButton>(format, QStringLiteral("Option1_0"))->isEnabled());
            EXPECT_TRUE(Child<QComboBox>(format, QStringLiteral("ExCombo1"))->isEnabled());
            QComboBox* face = Child<QComboBox>(format, QStringLiteral("FontCombo"));
            face->setFocus();
            QTest::keyClick(face, Qt::Key_Down);
            EXPECT_EQ(face->currentText(), QStringLiteral("IPAGothic"));
            QTest::mouseClick(Child<QPushButton>(format, QStringLiteral("CommandOK")), Qt::LeftButton);
        });
        Click(form, "Command1");
    };
    EXPECT_FALSE(Run([&](QDialog& form) {
        changeFont(form);
        Click(form, "Command4");
    }));
    // The format dialog was confirmed but the title dialog cancelled, so the row keeps its font.
    // The second run therefore starts from the same font, and one Down key again reaches
    // IPAGothic.
    EXPECT_EQ(row.TiFont.name, QStringLiteral("ＭＳ Ｐ明朝"));

    EXPECT_TRUE(Run([&](QDialog& form) {
        changeFont(form);
        Click(form, "Command3");
    }));
    EXPECT_EQ(row.TiFont.name, QStringLiteral("IPAGothic"));
    // Only the font name was changed; colour 3 from SetUp and size 5.0 must survive the trip
    // through both dialogs.
    EXPECT_EQ(row.TiFont.Color, 3);
    EXPECT_EQ(row.TiFont.Size, 5.0);
}

TEST_F(TitleCtlFormTest, HelpOpensItsTopicAndTheDialogStaysOpen)
{
    EXPECT_FALSE(Run([](QDialog& form) {
        Click(form, "Command5");
        // Help must not end the dialog, so cancel is still needed to close it.
        EXPECT_TRUE(form.isVisible());
        Click(form, "Command4");
    }));
    EXPECT_EQ(helpTopics, QList<int32_t>{40221});
}

TEST_F(TitleCtlFormTest, TheRowsPropertyDialogIsTheTitleDialog)
{
    // Without proposals from a site the list still offers four entries.
    TitleCtlForm::SiteProposals = nullptr;
    OnNextModal<QDialog>([](QDialog& form) {
        EXPECT_EQ(Combo(form)->count(), 4);
        TypeInto(Combo(form)->lineEdit(), QStringLiteral("新しい題"));
        Click(form, "Command3");
    });
    EXPECT_TRUE(row.ShowProperty());
    EXPECT_EQ(row.Title, QStringLiteral("新しい題"));
    // The earlier handler served one dialog only, so the second opening needs its own. Cancel must
    // come back as false through ShowProperty.
    OnNextModal<QDialog>([](QDialog& form) { Click(form, "Command4"); });
    EXPECT_FALSE(row.ShowProperty());
}
