// The text boxes of the sheet settings dialog, typed into and left as a user
// does: the checks of the lengths and the name, what they store, and the keys
// that move the focus.

#include "TempWizardTestSupport.h"

#include "document/CurrentGraphName.h"

#include <QPushButton>

namespace {

class TempWizardFormFieldsTest : public TempWizardTest {};

struct LengthCase {
    const char* box;
    const char* typed;
    const char* shown;   // the box once left
    const char* message; // none when accepted
};

TEST_F(TempWizardFormFieldsTest, LengthBoxesStoreWhatTheyAcceptAndRestoreWhatTheyRefuse)
{
    const LengthCase cases[] = {
        {"Text1", "12.30", "  12.3", nullptr}, // a trailing zero is no decimal
        {"Text1", "12.34", "  12.3", "値の精度が有効ではありません。\r入力範囲(0.0～3000.0)"},
        {"Text1", "3000.1", "  12.3", "値が有効範囲にありません。\r入力範囲(0.0～3000.0)"},
        {"Text1", "abc", "  12.3", "値が有効ではありません。\r入力範囲(0.0～3000.0)"},
        {"Text1", "", "  12.3", "\r入力範囲(0.0～3000.0)"},
        {"Text3", "19.9", "  50.0", "値が有効範囲にありません。\r入力範囲(20.0～3000.0)"},
        {"Text3", "20", "  20.0", nullptr},
        {"Text11", "999.9", " 999.9", nullptr},
        {"Text11", "1000", " 999.9", "値が有効範囲にありません。\r入力範囲(0.0～999.9)"},
        {"Text11", "100", " 100.0", nullptr}, // without a point the digits are not counted
        {"txtHogHeight", "280", " 280.0", nullptr},
    };
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog, &cases] {
        ClickTab(1);
        for (const LengthCase& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            messages.clear();
            QLineEdit* box = Box(c.box);
            TypeAndLeave(box, QString::fromUtf8(c.typed));
            EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(messages, c.message ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
            // A refused box gets the focus back.
            EXPECT_EQ(QApplication::focusWidget() == box, c.message != nullptr);
        }
        Press(dialog, QStringLiteral("Command3"));
    });
    ASSERT_EQ(dialog.ret, -1);
    EXPECT_EQ(dialog.GraphInfo->WidthTotal(), 12.3);
    EXPECT_EQ(dialog.GraphInfo->WidthTitle(), 20.0);
    EXPECT_EQ(dialog.PaperInfo->UpperSpace, 100.0);
    EXPECT_EQ(dialog.PaperInfo->GridHeight, 280.0);
}

// The user types a bad width, then clicks tab 1: tab 2 stays in front for the warning.
TEST_F(TempWizardFormFieldsTest, ARefusedLengthKeepsTabTwoInFrontForItsWarning)
{
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog] {
        ClickTab(1);
        TypeInto(Box("Text4"), QStringLiteral("-1"));
        ClickTab(0);
        EXPECT_EQ(Tabs()->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text4"));
        EXPECT_EQ(Box("Text4")->text(), QStringLiteral("  50.0"));
        // The same with the key that changes tabs.
        TypeInto(Box("Text4"), QStringLiteral("-2"));
        QTest::keyClick(Box("Text4"), Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(Tabs()->currentIndex(), 1);
        EXPECT_TRUE(Box("Text4")->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Box("Text4"));
        Press(dialog, QStringLiteral("Command4"));
    });
    EXPECT_EQ(tabsAtMessage, QList<int>({1, 1}));
    EXPECT_EQ(messages, QStringList(2, "値が有効範囲にありません。\r入力範囲(0.0～3000.0)"));
}

struct NameCase {
    const char* label;
    QString typed;
    QString kept; // the name box once left
    const char* message;
};

TEST_F(TempWizardFormFieldsTest, TheNameBoxKeepsNamesThatCanBeFileNames)
{
    const QString thirty(30, QChar(u'あ'));
    const NameCase cases[] = {
        {"30 full-width", thirty, thirty, nullptr},
        {"31 full-width", thirty + QChar(u'あ'), thirty, "値が有効範囲にありません。\r入力範囲(半角60文字)"},
        {"60 half-width", QString(60, QLatin1Char('x')), QString(60, QLatin1Char('x')), nullptr},
        {"full stop", QStringLiteral("v1.2"), QStringLiteral("v1.2"), nullptr},
        {"colon", QStringLiteral("a:b"), QStringLiteral("v1.2"), "\\ / : , ; * ? \"< > | の文字は使用できません。"},
        {"empty", QString(), QString(), nullptr}, // OK refuses it
    };
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog, &cases] {
        QLineEdit* name = Box("Text15");
        for (const NameCase& c : cases) {
            SCOPED_TRACE(c.label);
            messages.clear();
            TypeAndLeave(name, c.typed, Qt::Key_Return);
            EXPECT_EQ(name->text(), c.kept);
            EXPECT_EQ(messages, c.message ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
            if (!c.message) {
                EXPECT_EQ(CurrentGraphName, c.kept);
            }
            // Tab 1 stays in front: the name box lies on it.
            EXPECT_EQ(Tabs()->currentIndex(), 0);
        }
        // A pasted line break goes before the checks run.
        name->setFocus();
        name->setText(QStringLiteral("上段\r\n下段"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(name->text(), QStringLiteral("上段下段"));
        Press(dialog, QStringLiteral("Command3"));
    });
    EXPECT_EQ(dialog.ret, -1);
    EXPECT_EQ(dialog.GraphName, QStringLiteral("上段下段"));
}

TEST_F(TempWizardFormFieldsTest, ArrowsAndEnterMoveTheFocusAlongTheTabOrder)
{
    sheet->PaperInfo().SetPaperSize(0);
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog] {
        ClickTab(1);
        // Enter in the legend width goes to the fit button.
        Box("Text4")->setFocus();
        QTest::keyClick(Box("Text4"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(dialog, QStringLiteral("Command1")));
        // Up from the paper width goes to the paper-size list, Down comes back.
        Box("txtPapWidth")->setFocus();
        QTest::keyClick(Box("txtPapWidth"), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Child<QComboBox>(dialog, QStringLiteral("cmbPapSize")));
        Box("txtPapHeight")->setFocus();
        QTest::keyClick(Box("txtPapHeight"), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Child<QRadioButton>(dialog, QStringLiteral("optOrientation1")));
        // A box gives up its leading blanks and selects its text when it gets the focus.
        Box("Text11")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(Box("Text11")->text(), QStringLiteral("8.5"));
        EXPECT_EQ(Box("Text11")->selectedText(), QStringLiteral("8.5"));
        QTest::keyClick(Box("Text11"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text12"));
        EXPECT_EQ(Box("Text11")->text(), QStringLiteral("   8.5"));
        Press(dialog, QStringLiteral("Command4"));
    });
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
