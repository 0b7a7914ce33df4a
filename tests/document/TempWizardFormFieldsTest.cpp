// The text boxes of the sheet settings dialog, typed into and left as a user
// does: the checks of the lengths and the name, what they store, and the keys
// that move the focus.

#include "TempWizardTestSupport.h"

#include "FocusWalk.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "document/CurrentGraphName.h"

#include <QPushButton>

namespace {

class TempWizardFormFieldsTest : public TempWizardTest {};

// One step of a sequence typed into a single dialog: what a refused entry brings back depends on
// the rows before it.
struct LengthCase {
    const char* box;
    const char* typed;
    const char* shown;   // the box once left
    const char* message; // none when accepted
};

TEST_F(TempWizardFormFieldsTest, LengthBoxesStoreWhatTheyAcceptAndRestoreWhatTheyRefuse)
{
    // The order of the rows matters. The four bad entries in Text1 bring back the 12.3 accepted by
    // the first row, while 19.9 in Text3 brings back the 50.0 the box started with. A warning has
    // a reason, a carriage return and the range; for an empty box the reason is missing and the
    // text starts with the return.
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
        // The length boxes lie on the second page and can take the focus only while it is in
        // front.
        ClickTab(1);
        for (const LengthCase& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            // Without this the warnings of earlier rows would be compared again.
            messages.clear();
            QLineEdit* box = Box(c.box);
            TypeAndLeave(box, QString::fromUtf8(c.typed));
            EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(messages, c.message ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
            // A refused box gets the focus back.
            EXPECT_EQ(QApplication::focusWidget() == box, c.message != nullptr);
        }
        // In this dialog Command3 is OK and Command4 is Cancel.
        Press(dialog, QStringLiteral("Command3"));
    });
    // ret is -1 after OK and 0 after Cancel.
    ASSERT_EQ(dialog.ret, -1);
    // The stored values are the last accepted ones, not the last typed: Text11 saw 999.9, then the
    // refused 1000, then 100, and UpperSpace ends at 100.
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
        // The text is typed but the box is not left, so the click on the tab is what starts the
        // check.
        TypeInto(Box("Text4"), QStringLiteral("-1"));
        ClickTab(0);
        EXPECT_EQ(Tabs()->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text4"));
        // The refused text is already gone: the box shows the width it had before.
        EXPECT_EQ(Box("Text4")->text(), QStringLiteral("  50.0"));
        // The same with the key that changes tabs.
        TypeInto(Box("Text4"), QStringLiteral("-2"));
        // The key goes to the box that has the focus, and its check has to hold the page just as
        // it does for a click.
        QTest::keyClick(Box("Text4"), Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(Tabs()->currentIndex(), 1);
        EXPECT_TRUE(Box("Text4")->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Box("Text4"));
        Press(dialog, QStringLiteral("Command4"));
    });
    // tabsAtMessage holds the page in front at each warning. Index 1 twice means that the page
    // with the bad box was showing both times.
    EXPECT_EQ(tabsAtMessage, QList<int>({1, 1}));
    // Two attempts give exactly two warnings, so neither way of changing tabs may run the check
    // twice.
    EXPECT_EQ(messages, QStringList(2, "値が有効範囲にありません。\r入力範囲(0.0～3000.0)"));
}

// As with the lengths, a refused name brings back the one accepted last, so the rows build on each
// other.
struct NameCase {
    const char* label;
    QString typed;
    QString kept; // the name box once left
    const char* message;
};

TEST_F(TempWizardFormFieldsTest, TheNameBoxKeepsNamesThatCanBeFileNames)
{
    // The limit is 60 half-width characters and a full-width one counts as two: 30 fill it exactly
    // and 31 would make 62. The kept text for 31 would look the same if the name were cut short;
    // the colon row shows that the earlier name really returns.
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
            // Return is the key that leaves the box here.
            TypeAndLeave(name, c.typed, Qt::Key_Return);
            EXPECT_EQ(name->text(), c.kept);
            EXPECT_EQ(messages, c.message ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
            // An accepted name must reach the global CurrentGraphName at once, before OK. This
            // holds for the empty name too, which the box itself lets through.
            if (!c.message) {
                EXPECT_EQ(CurrentGraphName, c.kept);
            }
            // Tab 1 stays in front: the name box lies on it.
            EXPECT_EQ(Tabs()->currentIndex(), 0);
        }
        // A pasted line break goes before the checks run.
        name->setFocus();
        // Both characters of the break are removed and nothing is put in their place, so the two
        // words end up joined.
        name->setText(QStringLiteral("上段\r\n下段"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(name->text(), QStringLiteral("上段下段"));
        Press(dialog, QStringLiteral("Command3"));
    });
    // OK goes through with the joined name, and GraphName receives it without the break.
    EXPECT_EQ(dialog.ret, -1);
    EXPECT_EQ(dialog.GraphName, QStringLiteral("上段下段"));
}

// Covers the keys that act like Tab in the text boxes: Enter and Down go forward, Up goes back.
TEST_F(TempWizardFormFieldsTest, ArrowsAndEnterMoveTheFocusAlongTheTabOrder)
{
    sheet->PaperInfo().SetPaperSize(0);
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog] {
        ClickTab(1);
        // Enter in the legend width goes on to the origin below it, the origin's y to the fit button.
        Box("Text4")->setFocus();
        // The box holds its original, valid width, so leaving it raises no warning that could hold
        // the focus.
        QTest::keyClick(Box("Text4"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text5"));
        Box("Text6")->setFocus();
        QTest::keyClick(Box("Text6"), Qt::Key_Return);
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
        // Leading blanks are display padding: "8.5" while the box is being edited, "   8.5" again
        // once it is left.
        EXPECT_EQ(Box("Text11")->text(), QStringLiteral("8.5"));
        EXPECT_EQ(Box("Text11")->selectedText(), QStringLiteral("8.5"));
        QTest::keyClick(Box("Text11"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text12"));
        EXPECT_EQ(Box("Text11")->text(), QStringLiteral("   8.5"));
        Press(dialog, QStringLiteral("Command4"));
    });
    // Passing through boxes without changing them must not warn.
    EXPECT_TRUE(messages.isEmpty());
}

// Tab stops are compared by name against the order on the screen, so moving a control or adding
// one means changing these lists too.
TEST_F(TempWizardFormFieldsTest, TabFollowsTheScreenOnBothPagesAndLeavesTheFigureGrid)
{
    sheet->PaperInfo().SetPaperSize(0);
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog] {
        // The walks start at the tab bar, which stands before the first control on both pages.
        QWidget* tabs = Tabs()->tabBar();
        // The last four stops, Command2, ComHelp, Command4 and Command3, are the same on both
        // pages.
        FocusWalk::ExpectTabOrder(tabs, {"vaSpread1", "CommandItemAdd", "Command8", "CommandItemChange", "Command10",
                                         "Command11", "Text15", "TextStartDate", "TextStartTime", "TextEndDate",
                                         "TextEndTime", "CheckAutoFinish", "Command2", "ComHelp", "Command4",
                                         "Command3"});
        // The figure rows are a list: one Tab takes the focus on to the buttons.
        Child<QWidget>(dialog, QStringLiteral("vaSpread1"))->setFocus(Qt::TabFocusReason);
        // The key is sent to whatever holds the focus, so it also works if the grid passes the
        // focus to a widget inside it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusWalk::StopName(QApplication::focusWidget()), QStringLiteral("CommandItemAdd"));

        ClickTab(1);
        Child<QCheckBox>(dialog, QStringLiteral("Check1"))->click(); // the grid's boxes take the focus only then
        FocusWalk::ExpectTabOrder(tabs, {"cmbPapSize", "txtPapWidth", "txtPapHeight", "Text11", "Text12", "Text13",
                                         "Text14", "Check1", "Check2", "Check5", "ExCombo2", "txtHogOrgX", "txtHogOrgY", "txtHogWidth",
                                         "txtHogHeight", "Text1", "Text3", "Text4", "Text5", "Text6", "Command1",
                                         "Command2", "ComHelp", "Command4", "Command3"});
        // Walking back from the last button checks that Shift+Tab meets the same stops in reverse,
        // across the step from the buttons into the page.
        FocusWalk::ExpectTabOrder(Child<QWidget>(dialog, QStringLiteral("Command3")),
                                  {"Command4", "ComHelp", "Command2", "Command1", "Text6", "Text5", "Text4"},
                                  Qt::ShiftModifier);
        Press(dialog, QStringLiteral("Command4"));
    });
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace

namespace {

class TempWizardFormPeriodBoxTest : public TempWizardTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, because the lines below already use the sheet.
        TempWizardTest::SetUp();
        // CurrentDateFormat is global. It is saved here and put back in TearDown, so the format
        // fixed for these tests does not reach others.
        savedFormat = CurrentDateFormat;
        CurrentDateFormat = 1;
        sheet->GraphInfo().DateStart = At(2021, 5, 10, 8, 30);
        sheet->GraphInfo().DateEnd = At(2021, 6, 1);
    }
    void TearDown() override
    {
        CurrentDateFormat = savedFormat;
        TempWizardTest::TearDown();
    }

    // The result is dereferenced without a check, so the parts must form a valid date and time.
    static double At(int year, int month, int day, int hour = 0, int minute = 0)
    {
        return *OleDate::FromParts(year, month, day, hour, minute);
    }

    // The order, start date, start time, end date, end time, is the one PeriodCase::shown is
    // written in.
    QStringList PeriodTexts()
    {
        QStringList texts;
        for (const char* name : {"TextStartDate", "TextStartTime", "TextEndDate", "TextEndTime"})
            texts << Box(name)->text();
        return texts;
    }

private:
    int16_t savedFormat = 1;
};

// All four boxes are compared after each entry, since a change to one end must leave the other end
// as it was.
struct PeriodCase {
    const char* box;
    const char* typed;
    const char* message; // none when accepted
    QStringList shown;   // the four boxes once left
};

TEST_F(TempWizardFormPeriodBoxTest, PeriodBoxesStoreTheirEndAndShowThePeriodAgain)
{
    const QStringList asHandedIn = {"2021/05/10", "08:30:00", "2021/06/01", "00:00:00"};
    // The rows run in one dialog and add up. A date box changes only the day: with 2021-05-11 the
    // start keeps its 08:30. Typing is lenient, as dashes are shown as slashes and "9.15" becomes
    // 09:15:00. Refused rows, an empty date among them, show the period from the rows before.
    const PeriodCase cases[] = {
        {"TextStartDate", "2021-05-11", nullptr, {"2021/05/11", "08:30:00", "2021/06/01", "00:00:00"}},
        {"TextStartTime", "9.15", nullptr, {"2021/05/11", "09:15:00", "2021/06/01", "00:00:00"}},
        {"TextEndTime", "18:00", nullptr, {"2021/05/11", "09:15:00", "2021/06/01", "18:00:00"}},
        {"TextEndDate", "2021/13/40", "日付の指定方法が違います。", {"2021/05/11", "09:15:00", "2021/06/01", "18:00:00"}},
        {"TextEndDate", "", "日付の指定方法が違います。", {"2021/05/11", "09:15:00", "2021/06/01", "18:00:00"}},
        {"TextStartTime", "25:00", "時間の指定方法が違います。", {"2021/05/11", "09:15:00", "2021/06/01", "18:00:00"}},
    };
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog, &cases, &asHandedIn] {
        EXPECT_EQ(PeriodTexts(), asHandedIn);
        for (const PeriodCase& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            messages.clear();
            TypeAndLeave(Box(c.box), QString::fromUtf8(c.typed), Qt::Key_Return);
            EXPECT_EQ(PeriodTexts(), c.shown);
            EXPECT_EQ(messages, c.message ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
            // A refused box gets the focus back, while an accepted one lets it move on.
            EXPECT_EQ(QApplication::focusWidget() == Box(c.box), c.message != nullptr);
            EXPECT_EQ(Tabs()->currentIndex(), 0);
        }
        Press(dialog, QStringLiteral("Command3"));
    });
    ASSERT_EQ(dialog.ret, -1);
    // Date and time come from two boxes but are stored as one value, so the start is 11 May at
    // 09:15 and the end 1 June at 18:00.
    EXPECT_EQ(dialog.GraphInfo->DateStart, At(2021, 5, 11, 9, 15));
    EXPECT_EQ(dialog.GraphInfo->DateEnd, At(2021, 6, 1, 18));
}

// "自動で更新" derives the period at OK; a derived period of no length (the
// figures' data lie on one instant) is refused like a typed one, and the
// period goes back to what it was.
TEST_F(TempWizardFormPeriodBoxTest, OkRefusesADerivedPeriodWhoseStartIsNotBeforeItsEnd)
{
    sheet->AutoFinish = true;
    struct Case {
        double dataStart;
        double dataEnd;
        bool refused;
    };
    // In the first case start and end are the same noon, a period of no length, which is refused.
    // In the second they lie two months apart and are taken over as they are.
    const Case cases[] = {
        {At(2022, 1, 1, 12), At(2022, 1, 1, 12), true},
        {At(2022, 1, 1), At(2022, 3, 1), false},
    };
    for (const Case& c : cases) {
        messages.clear();
        // The figure's data range is what the period is derived from, so it is set before the
        // figure is moved into the dialog's list.
        auto dated = std::make_unique<TestFigure>(17, 1);
        dated->DataStart = c.dataStart;
        dated->DataEnd = c.dataEnd;
        TempWizardForm& dialog = Open(1);
        dialog.LstFigure.Add(std::move(dated));
        ExecWith(dialog, [this, &dialog, &c] {
            Press(dialog, QStringLiteral("Command3"));
            // After a refusal the dialog is still open and has to be cancelled; after success the
            // first press has already closed it.
            if (c.refused) {
                EXPECT_TRUE(dialog.isVisible());
                // The boxes show the period handed in, not the derived one that was refused.
                EXPECT_EQ(PeriodTexts(), QStringList({"2021/05/10", "08:30:00", "2021/06/01", "00:00:00"}));
                Press(dialog, QStringLiteral("Command4"));
            }
        });
        SCOPED_TRACE(c.refused);
        EXPECT_EQ(dialog.ret, c.refused ? 0 : -1);
        EXPECT_EQ(messages, c.refused ? QStringList({"開始日時は終了日時より古くしてください。"}) : QStringList());
        // When refused, GraphInfo holds the sheet's own period again; otherwise it holds exactly
        // the start and end of the figure's data.
        EXPECT_EQ(dialog.GraphInfo->DateStart, c.refused ? At(2021, 5, 10, 8, 30) : c.dataStart);
        EXPECT_EQ(dialog.GraphInfo->DateEnd, c.refused ? At(2021, 6, 1) : c.dataEnd);
        EXPECT_TRUE(renames.isEmpty());
    }
}

} // namespace
