/*
 * Runs the dialog that adds a leader or a dimension line, once for each figure kind where the kind
 * matters, and checks its layout and its answers. A Kind bundles the arguments that select the
 * variant, and Run passes them on together with the text, the second string and the two clicked
 * dates. The callback given to Run plays the user and must close the dialog. After OK the texts
 * and font come back through the caller's own text and second, while thickness, dates and the tick
 * are read from the form. After Cancel or Escape both strings must be as before.
 */
#include "ElementFonts.h"
#include "RecordedMessageBoxes.h"
#include "AnnotationDialogDriving.h"

#include "common/TypeModule.h"
#include "common/forms/DoubleInput.h"
#include "document/annotations/AddQuoteDimensionForm.h"
#include "document/dates/DateForm.h"
#include "document/elements/CFigText2.h"
#include "drawing/FontsModule.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace QuoteDialogKinds {



// The arguments of one call, as the sheet passes them for a figure kind.
struct Kind {
    // Labels failures, names the screenshots and serves as the key of the size table.
    const char* name;
    int32_t helpMode;
    int16_t setMode;
    // The three dimension kinds share helpMode and setMode, so dType alone tells them apart.
    // Leader and Parallel both have 0 here and differ by setMode.
    int32_t dType;
};
constexpr Kind LeaderKind{"Leader", 40503, 1, 0};
constexpr Kind ParallelKind{"Parallel", 40505, 2, 0};
constexpr Kind HorizontalKind{"Horizontal", 40505, 2, 1};
constexpr Kind VerticalKind{"Vertical", 40505, 2, 2};

} // namespace QuoteDialogKinds

using namespace QuoteDialogKinds;
using namespace AnnotationDialog;

// The clicks and strings live in the fixture, so a test that calls Run several times carries over
// whatever an earlier OK wrote into them.
class AddQuoteDimensionFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseElementFonts();
        text.Font().Size = 5.0;
    }

    // Runs a fresh dialog for the kind with `user` acting inside it; the
    // dialog stays readable afterwards in `form`.
    bool Run(const Kind& kind, const std::function<void(AddQuoteDimensionForm&)>& user)
    {
        // HelpMode is set before the dialog is shown because the callback already runs inside
        // ShowInDirect.
        form = std::make_unique<AddQuoteDimensionForm>();
        form->HelpMode = kind.helpMode;
        OnNextModal<AddQuoteDimensionForm>(user);
        return form->ShowInDirect(text, second, kind.setMode, clickStart, clickEnd, kind.dType);
    }

    CFigText2 text;
    // The dialog does not show this value, since Text1 opens empty. It is there so that a
    // cancelled run can be seen to leave it alone.
    QString second = QStringLiteral("前の値");
    double clickStart = *OleDate::FromParts(2024, 3, 5, 9, 10);
    double clickEnd = *OleDate::FromParts(2024, 4, 1, 17, 45);
    std::unique_ptr<AddQuoteDimensionForm> form;
    RecordedMessageBoxes messages;
};

TEST_F(AddQuoteDimensionFormTest, EachKindShowsItsCaptionsRowsAndSize)
{
    // twoRows does not follow from setMode: Vertical shares setMode 2 with Parallel and Horizontal
    // but has a single date row, like Leader.
    struct Case {
        Kind kind;
        const char* title;
        const char* check;
        bool twoRows;
    };
    const Case cases[] = {
        {LeaderKind, "引出線の追加", "指点位置を日時で指定", false},
        {ParallelKind, "寸法線の追加", "始点・終点を日時で指定", true},
        {HorizontalKind, "寸法線の追加", "始点・終点を日時で指定", true},
        {VerticalKind, "寸法線の追加", "指点・終点を日時で指定", false},
    };
    // Filled from inside the callbacks, which capture it by reference, and compared once all four
    // kinds have run.
    std::map<std::string, QSize> sizes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        EXPECT_FALSE(Run(c.kind, [&](AddQuoteDimensionForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
            auto* check = Child<QCheckBox>(dialog, QStringLiteral("SpecifyDateCheck"));
            EXPECT_EQ(check->text(), QString::fromUtf8(c.check));
            EXPECT_FALSE(check->isChecked());
            EXPECT_EQ(Box(dialog, "Text0")->text(), QStringLiteral("新しい文字列"));
            EXPECT_TRUE(Box(dialog, "Text1")->text().isEmpty());
            EXPECT_TRUE(Box(dialog, "Text0")->hasFocus());
            EXPECT_EQ(Combo(dialog, "Combo1")->currentText(), QStringLiteral("ＭＳ Ｐ明朝"));
            EXPECT_EQ(Combo(dialog, "ExCombo1")->count(), 16);
            EXPECT_DOUBLE_EQ(Child<DoubleInput>(dialog, QStringLiteral("SizeInput"))->getValue(), 5.0);
            QComboBox* thickness = Combo(dialog, "ExCombo2");
            EXPECT_EQ(thickness->count(), 3);
            EXPECT_EQ(thickness->currentIndex(), 0);
            EXPECT_EQ(thickness->itemText(2), QStringLiteral("実線(太)"));
            EXPECT_EQ(Box(dialog, "DateText0")->text(), QStringLiteral("2024/03/05"));
            EXPECT_EQ(Combo(dialog, "CmbHStart0")->currentText(), QStringLiteral("09"));
            EXPECT_EQ(Combo(dialog, "CmbMStart0")->currentText(), QStringLiteral("10"));
            EXPECT_EQ(Child<QLabel>(dialog, QStringLiteral("LabelPoint0"))->isVisible(), c.twoRows);
            EXPECT_EQ(Child<QFrame>(dialog, QStringLiteral("FrameEnd"))->isVisible(), c.twoRows);
            if (c.twoRows) {
                EXPECT_EQ(Box(dialog, "DateText1")->text(), QStringLiteral("2024/04/01"));
                EXPECT_EQ(Combo(dialog, "CmbHStart1")->currentText(), QStringLiteral("17"));
                EXPECT_EQ(Child<QLabel>(dialog, QStringLiteral("LabelPoint1"))->text(), QStringLiteral("終点"));
            }
            for (const char* name : {"FrameStart", "DateText0", "CmbHStart0", "CmbMStart0", "LblHStart0",
                                     "LblMStart0", "CmdCalendarStart0"})
                EXPECT_FALSE(Child<QWidget>(dialog, QString::fromLatin1(name))->isEnabled()) << name;
            Click(dialog, "SpecifyDateCheck");
            // DateText1 and its calendar button are checked for every kind: ticking enables the
            // end row even where its frame is hidden.
            for (const char* name : {"FrameStart", "DateText0", "CmbHStart0", "CmbMStart0", "CmdCalendarStart0",
                                     "DateText1", "CmdCalendarStart1"})
                EXPECT_TRUE(Child<QWidget>(dialog, QString::fromLatin1(name))->isEnabled()) << name;
            sizes[c.kind.name] = dialog.size();
            SaveShot(dialog, QStringLiteral("AddQuoteDimensionForm_") + QString::fromLatin1(c.kind.name));
            // These edits must be lost on Cancel; the checks after Run would catch a dialog that
            // writes into text or second while it is open.
            TypeInto(Box(dialog, "Text0"), QStringLiteral("捨てる"));
            TypeInto(Box(dialog, "Text1"), QStringLiteral("捨てる"));
            Combo(dialog, "ExCombo1")->setCurrentIndex(5);
            Click(dialog, "CommandCancel");
        }));
        EXPECT_EQ(text.str(), QStringLiteral("新しい文字列"));
        EXPECT_EQ(text.Font().Color, 0);
        EXPECT_EQ(second, QStringLiteral("前の値"));
    }
    // One date row makes the dialog narrower and shorter; the two one-row kinds
    // and the two two-row kinds match.
    EXPECT_LT(sizes["Leader"].width(), sizes["Parallel"].width());
    EXPECT_LT(sizes["Leader"].height(), sizes["Parallel"].height());
    // Exact equality is meant here: kinds with the same number of rows must give the same window
    // size.
    EXPECT_EQ(sizes["Leader"], sizes["Vertical"]);
    EXPECT_EQ(sizes["Parallel"], sizes["Horizontal"]);

    // Escape, as the close box, answers false too.
    EXPECT_FALSE(Run(LeaderKind, [](AddQuoteDimensionForm& dialog) {
        TypeInto(Box(dialog, "Text0"), QStringLiteral("捨てる"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    EXPECT_EQ(text.str(), QStringLiteral("新しい文字列"));
    EXPECT_EQ(second, QStringLiteral("前の値"));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AddQuoteDimensionFormTest, OKAnswersTextsFontThicknessAndTheDatesOfTheKind)
{
    const double start = *OleDate::FromParts(2024, 3, 5, 9, 10);
    const double end = *OleDate::FromParts(2024, 4, 1, 17, 45);
    // thickItem is the index picked in ExCombo2 and thick the expected answer: 0, 1 and 2 give 1,
    // 3 and 5. dateEnd depends on the kind, although the same two clicks are always passed: Leader
    // answers NoDate, Vertical repeats the start date, and the other two answer the end click.
    struct Case {
        Kind kind;
        int thickItem;
        bool tick;
        int16_t thick;
        double dateEnd;
    };
    const Case cases[] = {
        {LeaderKind, 0, true, 1, NoDate},
        {ParallelKind, 1, true, 3, end},
        {HorizontalKind, 2, false, 5, end},
        {VerticalKind, 2, true, 5, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        // OK writes into text, so text and font are set back before each kind. Otherwise the next
        // dialog would open on the answers of the last one.
        text.SetStr(QStringLiteral("新しい文字列"));
        text.SetFont(CFontParam{});
        EXPECT_TRUE(Run(c.kind, [&c](AddQuoteDimensionForm& dialog) {
            TypeInto(Box(dialog, "Text0"), QStringLiteral("豪雨"));
            TypeInto(Box(dialog, "Text1"), QStringLiteral("7/12"));
            Combo(dialog, "Combo1")->setCurrentIndex(1);
            Combo(dialog, "ExCombo1")->setCurrentIndex(3);
            TypeNumber(dialog, "SizeInput", QStringLiteral("4.5"));
            Combo(dialog, "ExCombo2")->setCurrentIndex(c.thickItem);
            // GetThick already follows the list while the dialog is open, and it must still give
            // the same value after closing.
            EXPECT_EQ(dialog.GetThick(), c.thick);
            if (c.tick)
                Click(dialog, "SpecifyDateCheck");
            Click(dialog, "CommandOk");
        }));
        EXPECT_EQ(text.str(), QStringLiteral("豪雨"));
        EXPECT_EQ(second, QStringLiteral("7/12"));
        EXPECT_EQ(text.Font().name, QStringLiteral("IPAGothic"));
        EXPECT_EQ(text.Font().Color, 3);
        EXPECT_DOUBLE_EQ(text.Font().Size, 4.5);
        EXPECT_EQ(text.Font().Direction, 1);
        EXPECT_EQ(form->rLineThick, c.thick);
        EXPECT_EQ(form->GetThick(), c.thick);
        EXPECT_EQ(form->rSpecifyDate, c.tick);
        // Unticked, the dates are still answered; the caller ignores them.
        EXPECT_EQ(form->rDateStart, start);
        EXPECT_EQ(form->rDateEnd, c.dateEnd);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

// Covers how a date is put together: the day comes from the text box and the time from the two
// lists, and they are joined only at OK.
TEST_F(AddQuoteDimensionFormTest, ATypedDateLosesItsTimeAndOKTakesTheListsTime)
{
    EXPECT_TRUE(Run(ParallelKind, [this](AddQuoteDimensionForm& dialog) {
        Click(dialog, "SpecifyDateCheck");
        TypeInto(Box(dialog, "DateText1"), QStringLiteral("2023/5/7 12:30"));
        ClickInto(Box(dialog, "Text0"));
        EXPECT_EQ(Box(dialog, "DateText1")->text(), QStringLiteral("2023/05/07"));
        // Typing leaves the dates alone until OK.
        EXPECT_EQ(dialog.rDateEnd, clickEnd);
        // Only the minute changes. The hour list still holds 17 from the click, so the end becomes
        // 2023/05/07 17:05 and the typed 12:30 plays no part.
        Combo(dialog, "CmbMStart1")->setCurrentIndex(5);
        Click(dialog, "CommandOk");
    }));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(form->rSpecifyDate);
    EXPECT_EQ(form->rDateStart, clickStart);
    EXPECT_EQ(form->rDateEnd, *OleDate::FromParts(2023, 5, 7, 17, 5));
}

TEST_F(AddQuoteDimensionFormTest, TiedToABadDateOrAClickOutsideTheAxisOKIsRefused)
{
    // The second point was clicked outside the time axis.
    clickEnd = NoDate;
    EXPECT_TRUE(Run(ParallelKind, [this](AddQuoteDimensionForm& dialog) {
        EXPECT_EQ(Box(dialog, "DateText1")->text(), QStringLiteral("0100/01/01"));
        EXPECT_EQ(Combo(dialog, "CmbHStart1")->currentText(), QStringLiteral("00"));
        Click(dialog, "SpecifyDateCheck");
        // Changes the good row before the refused OK. rDateStart must still equal the click
        // afterwards, so a failure in the second row keeps the first from being stored as well.
        Combo(dialog, "CmbHStart0")->setCurrentIndex(20);
        Click(dialog, "CommandOk");
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(messages.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
        EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_TRUE(Box(dialog, "DateText1")->hasFocus());
        EXPECT_EQ(dialog.rDateStart, clickStart);
        EXPECT_EQ(dialog.rDateEnd, NoDate);

        // A bad text typed and OK pressed from the box: said once, still open.
        for (const char* typed : {"", "2024/13/01", "2101/01/01", "あいう"}) {
            SCOPED_TRACE(typed);
            messages.boxes.clear();
            TypeInto(Box(dialog, "DateText1"), QString::fromUtf8(typed));
            Click(dialog, "CommandOk");
            QApplication::processEvents();
            EXPECT_TRUE(dialog.isVisible());
            // Comparing the whole list proves there was just one box, although pressing OK also
            // takes the user out of the bad date box. The bad text stays in place to be corrected.
            EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
            EXPECT_TRUE(Box(dialog, "DateText1")->hasFocus());
            EXPECT_EQ(Box(dialog, "DateText1")->text(), QString::fromUtf8(typed));
        }
        messages.boxes.clear();
        TypeInto(Box(dialog, "DateText1"), QStringLiteral("2024/04/02"));
        Click(dialog, "CommandOk");
    }));
    EXPECT_TRUE(messages.boxes.empty());
    // The hour picked before the refusal was kept: index 20 with the click's minute gives 20:10.
    // The end row's lists stood at 00:00 because its click had no date, so the end is midnight.
    EXPECT_EQ(form->rDateStart, *OleDate::FromParts(2024, 3, 5, 20, 10));
    EXPECT_EQ(form->rDateEnd, *OleDate::FromParts(2024, 4, 2));

    // Not tied, the missing date is no reason to refuse.
    clickStart = NoDate;
    EXPECT_TRUE(Run(LeaderKind, [](AddQuoteDimensionForm& dialog) { Click(dialog, "CommandOk"); }));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_FALSE(form->rSpecifyDate);
    EXPECT_EQ(form->rDateStart, NoDate);
}

TEST_F(AddQuoteDimensionFormTest, TheCalendarOpensOnTheRowsOwnDateAndACancelChangesNothing)
{
    clickStart = NoDate;
    EXPECT_TRUE(Run(LeaderKind, [](AddQuoteDimensionForm& dialog) {
        Click(dialog, "SpecifyDateCheck");
        // The time is set first so that the row has something to hand to the calendar even without
        // a day.
        Combo(dialog, "CmbHStart0")->setCurrentIndex(6);
        Combo(dialog, "CmbMStart0")->setCurrentIndex(30);
        // With no date of its own the row hands day 0 at its time over.
        OnNextModal<DateForm>([](DateForm& calendar) {
            EXPECT_EQ(calendar.InpMode, 2);
            // 06:30 is 390 minutes, and 390 / 1440 is about 0.2708 of a day. The whole part is 0
            // because the row has no day.
            EXPECT_DOUBLE_EQ(DateDialogValue, (6 * 60 + 30) / 1440.0);
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComCancel")), Qt::LeftButton);
        });
        Click(dialog, "CmdCalendarStart0");
        // The dialog has to be the active window again before its widgets can report the focus.
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(Box(dialog, "DateText0")->text(), QStringLiteral("0100/01/01"));
        EXPECT_EQ(Combo(dialog, "CmbHStart0")->currentText(), QStringLiteral("06"));

        OnNextModal<DateForm>([](DateForm& calendar) {
            // In this calendar Combo4 sets the hour and Combo3 the minute, giving 14:25.
            Child<QComboBox>(calendar, QStringLiteral("Combo4"))->setCurrentIndex(14);
            Child<QComboBox>(calendar, QStringLiteral("Combo3"))->setCurrentIndex(25);
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        Click(dialog, "CmdCalendarStart0");
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        // The calendar cannot show day 0 and opened on today.
        EXPECT_EQ(Box(dialog, "DateText0")->text(), TypeModule::FormatDateOrBlank(OleDate::Today(), NoDate, 1));
        EXPECT_EQ(Combo(dialog, "CmbHStart0")->currentText(), QStringLiteral("14"));
        EXPECT_EQ(Combo(dialog, "CmbMStart0")->currentText(), QStringLiteral("25"));
        // Dates are day counts with the time as a fraction: 14:25 is 865 minutes, and 865 / 1440
        // is about 0.6007. It is stored as soon as the calendar closes with OK.
        EXPECT_EQ(dialog.rDateStart, OleDate::Today() + (14 * 60 + 25) / 1440.0);
        EXPECT_TRUE(Box(dialog, "DateText0")->hasFocus());
        Click(dialog, "CommandOk");
    }));
    EXPECT_TRUE(messages.boxes.empty());
    const auto parts = OleDate::ToParts(form->rDateStart);
    // Stops the test here if the date cannot be split, since the next lines read through parts.
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->hour, 14);
    EXPECT_EQ(parts->minute, 25);
    // A leader has one point only, so the end is NoDate even though a valid end click was passed
    // in.
    EXPECT_EQ(form->rDateEnd, NoDate);
}

TEST_F(AddQuoteDimensionFormTest, UpDownAndEnterMoveTheFocus)
{
    EXPECT_FALSE(Run(LeaderKind, [](AddQuoteDimensionForm& dialog) {
        QLineEdit* first = Box(dialog, "Text0");
        QLineEdit* second = Box(dialog, "Text1");
        first->setFocus();
        // Return acts like Down here: it moves to the second text and leaves the dialog open.
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_TRUE(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Up);
        EXPECT_TRUE(first->hasFocus());
        // Two steps down, from the first text through the second and on into the font list, which
        // shows that the keys also lead out of the text boxes.
        QTest::keyClick(first, Qt::Key_Down);
        QTest::keyClick(second, Qt::Key_Down);
        EXPECT_TRUE(Combo(dialog, "Combo1")->hasFocus());
        Click(dialog, "CommandCancel");
    }));
}
