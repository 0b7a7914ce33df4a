// The deviation standard editor driven as a user drives it.

#include "GridTyping.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "common/Values.h"
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"
#include "instruments/inclinometer/correction/dialogs/EditDeviationForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

// Carries what is left after the editor closes: the tests see 1 in result after OkButton and 2
// after CancelButton, while selectedName is empty when no standard was selected.
struct DeviationEditorRun {
    int32_t result = 0;
    QString selectedName;
};

// Runs the editor on the library with the user's actions inside its loop.
DeviationEditorRun RunDeviationEditor(CDeviationStdSettingCollection& library, bool readOnly,
                                      const std::function<void(EditDeviationForm&)>& user)
{
    EditDeviationForm form;
    // ShowForm blocks in its own event loop, so the user's actions have to be queued before it is
    // called. The zero timer fires once that loop runs. The callback is copied into the lambda,
    // and passing the form as context drops the timer if the form is destroyed first.
    QTimer::singleShot(0, &form, [&form, user] {
        // Keyboard focus belongs to the active window, and the long-name test checks hasFocus, so
        // the form is activated before the actions begin.
        QApplication::setActiveWindow(&form);
        user(form);
        QApplication::processEvents();
        // Actions that forget to close the form would leave ShowForm waiting forever. Rejecting it
        // here turns such a hang into a plain test failure.
        if (form.isVisible()) {
            ADD_FAILURE() << "the editor stayed open";
            form.reject();
        }
    });
    DeviationEditorRun run;
    run.result = form.ShowForm(library, readOnly);
    // The selection is read while the form still exists, and its name is copied into the result,
    // so callers need neither the form nor the pointer afterwards.
    if (const CDeviationStdSetting* s = form.GetSelectedStdSetting())
        run.selectedName = s->registName;
    return run;
}

// Finds a grid by its Qt object name. The result is dereferenced at once, so the name must belong
// to a SpreadGrid somewhere under the form.
SpreadGrid& DevGrid(EditDeviationForm& form, const char* name)
{
    return *form.findChild<SpreadGrid*>(QString::fromLatin1(name));
}

bool DevEnabled(EditDeviationForm& form, const char* name)
{
    return form.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled();
}

// Builds a library in the order A, B, C with just the names filled in. Each standard is handed
// over through its unique_ptr, so the library owns it from then on.
CDeviationStdSettingCollection ThreeStandards()
{
    CDeviationStdSettingCollection library;
    for (const char* name : {"A", "B", "C"}) {
        auto s = std::make_unique<CDeviationStdSetting>();
        s->registName = QString::fromLatin1(name);
        library.Add(std::move(s));
    }
    return library;
}

} // namespace

TEST(DeviationEditor, ANewByRangeStandardIsTypedCommittedAndHandedBack)
{
    CDeviationStdSettingCollection library;
    library.AddDefaultSettings();
    const auto run = RunDeviationEditor(library, false, [](EditDeviationForm& form) {
        EXPECT_EQ(DevGrid(form, "RegistNameSpread").ActiveRow(), 1);
        Press(form, QStringLiteral("AddRowButton"));
        // The library starts with two default standards, so the added row is the third.
        EXPECT_EQ(DevGrid(form, "RegistNameSpread").MaxRows(), 3);
        EXPECT_EQ(GridTyping::CellText(DevGrid(form, "DeviationOnAllSpread"), 2, 1), QString());
        // Typing a name puts the row into editing. Until UpdateRowButton commits it or
        // CancelRowButton drops it, the form cannot be closed by its buttons and the list cannot
        // be moved, extended or shortened.
        TypeInto(Child<QLineEdit>(form, QStringLiteral("RegistNameTextBox")), QStringLiteral("社内基準"));
        for (const char* locked : {"OkButton", "CancelButton", "AddRowButton", "DeleteButton", "UpButton",
                                   "DownButton", "RegistNameSpread"})
            EXPECT_FALSE(DevEnabled(form, locked)) << locked;
        EXPECT_TRUE(DevEnabled(form, "UpdateRowButton"));
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("IndividualErrorSDOption")), Qt::LeftButton);
        // In this grid column 1 shows the range text made from the row above, column 2 takes the
        // depth where the range ends and column 3 its standard value.
        SpreadGrid& range = DevGrid(form, "DeviationByRangeSpread");
        EXPECT_TRUE(range.isVisible());
        EXPECT_FALSE(DevGrid(form, "DeviationOnAllSpread").isVisible());
        GridTyping::TypeEnter(range, 1, 2, QStringLiteral("30"));
        GridTyping::TypeEnter(range, 1, 3, QStringLiteral("0.1"));
        GridTyping::TypeEnter(range, 2, 2, QStringLiteral("50"));
        GridTyping::TypeEnter(range, 2, 3, QStringLiteral("0.2"));
        GridTyping::TypeEnter(range, 5, 2, QStringLiteral("80")); // no range text: row 4 has no depth
        GridTyping::TypeEnter(range, 5, 3, QStringLiteral("0.3"));
        QApplication::processEvents();
        // Row 2 starts where row 1 ends: the 30 typed in row 1 gives "over 30.00" here.
        EXPECT_EQ(GridTyping::CellText(range, 2, 1), QStringLiteral("30.00超 ～"));
        EXPECT_EQ(GridTyping::CellText(range, 5, 1), QString());
        SaveShot(form, QStringLiteral("EditDeviationForm"));
        // The row has to be committed first, because OkButton is still locked while editing.
        Press(form, QStringLiteral("UpdateRowButton"));
        EXPECT_TRUE(DevEnabled(form, "OkButton"));
        Press(form, QStringLiteral("OkButton"));
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.selectedName, QStringLiteral("社内基準"));
    ASSERT_EQ(library.count(), 3);
    // Items counts from 1, so the new standard follows the two defaults at 3. It sits in the
    // caller's own library, which the editor changed in place.
    const CDeviationStdSetting& added = library.Items(3);
    EXPECT_EQ(added.ErrorVerifyType, 1);
    // Three rows were typed, but row 5 lies behind the empty rows 3 and 4 and is not stored, which
    // leaves the ranges ending at 30 and 50.
    ASSERT_EQ(added.DeviationStdTable.count(), 2);
    EXPECT_DOUBLE_EQ(added.DeviationStdTable.Items(2).LowerDepth, 50.0);
    EXPECT_DOUBLE_EQ(added.DeviationStdTable.Items(2).StdValue, 0.2);
}

TEST(DeviationEditor, DepthsOutOfOrderAreRefusedAndCancelKeepsTheLibrary)
{
    CDeviationStdSettingCollection library;
    library.AddDefaultSettings();
    // Taken before the editor runs, as the reference for the comparison after cancelling.
    const auto before = library.Clone();
    RecordedMessageBoxes boxes;
    const auto run = RunDeviationEditor(library, false, [](EditDeviationForm& form) {
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("IndividualErrorSDOption")), Qt::LeftButton);
        SpreadGrid& range = DevGrid(form, "DeviationByRangeSpread");
        GridTyping::TypeEnter(range, 1, 2, QStringLiteral("30"));
        GridTyping::TypeEnter(range, 1, 3, QStringLiteral("0.1"));
        // Row 1 already ends at 30, so a range ending at 20 below it would run backwards.
        GridTyping::TypeEnter(range, 2, 2, QStringLiteral("20"));
        GridTyping::TypeEnter(range, 2, 3, QStringLiteral("0.2"));
        Press(form, QStringLiteral("UpdateRowButton"));
        EXPECT_TRUE(DevEnabled(form, "UpdateRowButton")) << "editing stays on";
        // The refused edit is still open and keeps CancelButton locked, so the row edit is dropped
        // first and the dialog closed after that.
        Press(form, QStringLiteral("CancelRowButton"));
        EXPECT_TRUE(DevEnabled(form, "CancelButton"));
        Press(form, QStringLiteral("CancelButton"));
    });
    EXPECT_EQ(run.result, 2);
    // The whole list is compared, so a second message, for instance one raised on cancelling,
    // would fail the test too.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("深度は上から下へ深くなるように入力して下さい。")});
    EXPECT_TRUE(library.Equal(*before));
}

TEST(DeviationEditor, ListOrderAndDeletion)
{
    CDeviationStdSettingCollection library = ThreeStandards();
    const auto run = RunDeviationEditor(library, false, [](EditDeviationForm& form) {
        SpreadGrid& list = DevGrid(form, "RegistNameSpread");
        Press(form, QStringLiteral("UpButton")); // on the first row: nothing
        EXPECT_EQ(GridTyping::CellText(list, 1, 1), QStringLiteral("A"));
        // A and B change places, giving B, A, C, and the active row moves to 2 along with A.
        Press(form, QStringLiteral("DownButton"));
        EXPECT_EQ(GridTyping::CellText(list, 1, 1), QStringLiteral("B"));
        EXPECT_EQ(GridTyping::CellText(list, 2, 1), QStringLiteral("A"));
        EXPECT_EQ(list.ActiveRow(), 2);
        GridTyping::Activate(list, 3, 1);
        QApplication::processEvents();
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("RegistNameTextBox"))->text(), QStringLiteral("C"));
        Press(form, QStringLiteral("DownButton")); // on the last row: nothing
        // C was the last row, so the selection falls back to the row above it, which is A in the
        // order B, A.
        Press(form, QStringLiteral("DeleteButton"));
        EXPECT_EQ(list.MaxRows(), 2);
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("RegistNameTextBox"))->text(), QStringLiteral("A"));
        // These two presses remove A and then B. With the list empty there is nothing to edit, so
        // the details are disabled, yet OkButton still has to work.
        Press(form, QStringLiteral("DeleteButton"));
        Press(form, QStringLiteral("DeleteButton"));
        EXPECT_FALSE(DevEnabled(form, "DetailsFrame"));
        EXPECT_TRUE(DevGrid(form, "DeviationOnAllSpread").isVisible());
        Press(form, QStringLiteral("OkButton"));
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.selectedName, QString());
    EXPECT_EQ(library.count(), 0);
}

TEST(DeviationEditor, ReadOnlyChoosesWithoutChanging)
{
    CDeviationStdSettingCollection library = ThreeStandards();
    const auto run = RunDeviationEditor(library, true, [](EditDeviationForm& form) {
        for (const char* locked : {"AddRowButton", "DeleteButton", "UpButton", "DownButton", "DeviationOnAllSpread",
                                   "IndividualDeviationOption", "IndividualErrorSDOption"})
            EXPECT_FALSE(DevEnabled(form, locked)) << locked;
        // The name box is made read-only and not checked for being disabled, unlike the controls
        // in the loop above.
        EXPECT_TRUE(Child<QLineEdit>(form, QStringLiteral("RegistNameTextBox"))->isReadOnly());
        // Choosing another row stays possible in read-only mode, and OkButton then hands back B
        // from row 2.
        GridTyping::Activate(DevGrid(form, "RegistNameSpread"), 2, 1);
        QApplication::processEvents();
        SaveShot(form, QStringLiteral("EditDeviationFormReadOnly"));
        Press(form, QStringLiteral("OkButton"));
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.selectedName, QStringLiteral("B"));
}

TEST(DeviationEditor, ALongNameIsWarnedAndKept)
{
    CDeviationStdSettingCollection library = ThreeStandards();
    RecordedMessageBoxes boxes;
    // Twenty full-width characters fill the limit of 40 half-width ones, so 21 is the shortest
    // such name that goes over it.
    const QString longName(21, QChar(u'名')); // 42 bytes
    RunDeviationEditor(library, false, [&](EditDeviationForm& form) {
        auto* box = Child<QLineEdit>(form, QStringLiteral("RegistNameTextBox"));
        // The two leading spaces must be gone when the box is read back, which shows that the name
        // is trimmed even though it is too long.
        TypeInto(box, QStringLiteral("  ") + longName);
        // Moving the focus, without clicking the button, makes leaving the box raise the warning
        // before anything is committed.
        Child<QPushButton>(form, QStringLiteral("UpdateRowButton"))->setFocus();
        QApplication::processEvents();
        // A second pass gives events queued during the first one their turn before the focus is
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(box->text(), longName);
        EXPECT_TRUE(box->hasFocus());
        // The warning does not block the commit: the long name goes through here and reaches the
        // library.
        Press(form, QStringLiteral("UpdateRowButton"));
        Press(form, QStringLiteral("OkButton"));
    });
    // This must stop the test when no box was recorded, since front() on an empty container is
    // undefined.
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(boxes.boxes.front().text, QStringLiteral("値が有効範囲にありません。\r入力範囲(半角40文字)"));
    EXPECT_EQ(library.Items(1).registName, longName);
}
