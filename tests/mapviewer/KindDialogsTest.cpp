/*
 * Drives the kind dialogs and the direction dialog with simulated clicks and typing, first on a
 * bare CManageStage and at the end through the composed frame. StageRun hands the stage one state
 * per kind, records the states that come back, and answers each close message with the matching
 * close command. Tests therefore edit the states before a dialog is opened and read the applied
 * records and messages after it closes. A closed dialog lives on until the deferred deletions run,
 * so those must run before a reopened dialog is looked up by its type.
 */
#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/engine/CInstAngleDlg.h"
#include "mapviewer/engine/CKindDisplayDlg.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/engine/KindDialogTraits.h"
#include "mapviewer/engine/NumberEntryBox.h"
#include "platform/Cp932.h"

#include "ClosedServicePlaces.h"
#include "FocusWalk.h"
#include "RecordedMessageBoxes.h"
#include "RequestFiles.h"
#include "WindowDriving.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <array>
#include <utility>
#include <vector>

namespace {

// The direction dialog's test expects the applied records in this order, so the order is part of
// what is checked.
constexpr std::array<EngineKind, EngineKindCount> AllKinds = {EngineKind::Inclino, EngineKind::Dist, EngineKind::Tilt,
                                                              EngineKind::Gps, EngineKind::Expand};

// The result of FromParts is dereferenced unchecked, so the parts must form a real date and time.
double At(int year, int month, int day, int hour, int minute)
{
    return *OleDate::FromParts(year, month, day, hour, minute);
}

// Two instruments, the second one's data file left out, three dates and the
// base and active date chosen among them.
KindDialogState SmallState(EngineKind kind)
{
    KindDialogState state;
    state.kind = kind;
    // B-1 chooses 2.0 out of four depths its file offers. B-2 has no depths and a refusal text,
    // yet keeps a depth of its own, 1.5, which the dialog has to show and hand back.
    state.instruments = {
        {QStringLiteral("B-1"), 2.0, {0.5, 1.0, 2.0, 3.5}, 30.0, QString()},
        {QStringLiteral("B-2"), 1.5, {}, -12.5, QStringLiteral("「/d/B-2.dat」が見つかりません。")},
    };
    state.dates = {At(2024, 4, 1, 9, 30), At(2024, 5, 1, 0, 0), At(2024, 6, 1, 13, 15)};
    // These are the first and third of the dates. Both date boxes begin with an entry that is no
    // date, so they show up there as indexes 1 and 3.
    state.chosenDates = {At(2024, 4, 1, 9, 30), At(2024, 6, 1, 13, 15)};
    // In order: main colour, delta colour, scale amount, scale length, delta switch, trajectory
    // switch. Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    state.settings = {0x0000FF, 0xFF0000, 10.0, 100.0, 1, 0};
    return state;
}

// The stage with the composition's two functions filled from records of the
// test's own, and the frame's role played: a close message closes the command
// with its result, as the frame does.
struct StageRun {
    // The functions given to the stage hold a pointer to this object, so it has to stay where it
    // was built.
    StageRun()
    {
        for (EngineKind kind : AllKinds)
            states[size_t(kind)] = SmallState(kind);
        // The state is returned by value, so edits in a dialog leave the array as the test set it
        // up.
        stage.kindStateOf = [this](EngineKind kind) { return states[size_t(kind)]; };
        stage.applyKindState = [this](EngineKind kind, const KindDialogState& state) {
            applied.emplace_back(kind, state);
        };
        stage.sendToFrame = [this](int offset, unsigned result) {
            // The message is recorded before the close command runs, which keeps the list in order
            // of arrival even if closing sends another message through this function.
            messages.emplace_back(offset, result);
            if (offset == CManageStage::InstAngleClosed)
                stage.CmdInstAngleClose(result);
            // The closing offsets rise by two from kind to kind. With InclinoClosed at 111, GPS,
            // whose value is 3, closes with 111 + 2 * 3 = 117.
            for (EngineKind kind : AllKinds)
                if (offset == CManageStage::InclinoClosed + 2 * int(kind))
                    stage.CmdKindClose(kind, result);
        };
        owner.resize(300, 200);
        owner.show();
    }

    // Runs the pending deletions first, because findChild searches by type alone and could
    // otherwise return the dialog closed before. A failure is reported here but does not end the
    // test, so callers must check the returned pointer for null.
    CKindDisplayDlg* Open(EngineKind kind)
    {
        Collect();
        EXPECT_EQ(stage.CmdKindOpen(kind, &owner), 1);
        auto* dialog = owner.findChild<CKindDisplayDlg*>();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }
    // The closed dialogs go, as they do when the events run.
    void Collect() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Members are destroyed from the last to the first: the owner, with any dialog still parented
    // to it, goes after the stage, and the message box recorder goes last.
    RecordedMessageBoxes boxes;
    QWidget owner;
    CManageStage stage;
    std::array<KindDialogState, EngineKindCount> states;
    std::vector<std::pair<EngineKind, KindDialogState>> applied;
    std::vector<std::pair<int, unsigned>> messages;
};

QStringList ComboTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Gathers the labels without their names, so a check on the result tells that a text stands
// somewhere in the dialog, not where.
QStringList LabelTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// A click on the box's indicator, where a user ticks it.
void Tick(QCheckBox* box)
{
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void ClickButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    // A failed ASSERT leaves this helper only; the calling test runs on with the dialog still
    // open.
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

void SaveDialogPicture(QWidget& widget, const QString& name)
{
    // Pictures are written only when this variable names a folder; in an ordinary run the function
    // does nothing.
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name));
}

TEST(KindDialogs, EachKindShowsItsInstrumentsDatesAndUnit)
{
    struct Case {
        EngineKind kind;
        const char* title;
        const char* scaleUnit;
        bool depth;
    };
    const Case cases[] = {
        {EngineKind::Inclino, "孔内傾斜計の設定", "mm あたり", true},
        {EngineKind::Dist, "パイプ式歪計の設定", "μstrain あたり", true},
        {EngineKind::Tilt, "地盤傾斜計の設定", "秒 あたり", false},
        {EngineKind::Gps, "ＧＰＳの設定", "mm あたり", false},
        {EngineKind::Expand, "地盤伸縮計の設定", "mm あたり", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new stage for each kind, so no open dialog or recorded message carries over from the
        // case before.
        StageRun run;
        CKindDisplayDlg* dialog = run.Open(c.kind);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget(), &run.owner);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));

        auto* table = Child<QTableWidget>(*dialog, QStringLiteral("instruments"));
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("B-1"));
        EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("B-2"));
        // Column 2 carries the refusal text of the instrument's file and stays empty for a file
        // that was read.
        EXPECT_EQ(table->item(0, 2)->text(), QString());
        EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("「/d/B-2.dat」が見つかりません。"));
        // Column 1 holds the depths. For a kind without depths it is hidden and its combo boxes
        // are not created at all.
        EXPECT_EQ(table->isColumnHidden(1), !c.depth);
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("depth0")) != nullptr, c.depth);
        if (c.depth) {
            auto* depth = Child<QComboBox>(*dialog, QStringLiteral("depth0"));
            // Whole depths keep one decimal, so 1.0 is listed as "1.0" and not as "1".
            EXPECT_EQ(ComboTexts(depth), (QStringList{"0.5", "1.0", "2.0", "3.5"}));
            EXPECT_EQ(depth->currentText(), QStringLiteral("2.0"));
            EXPECT_TRUE(depth->isEnabled());
            // The left-out file holds no depths: the instrument keeps its own.
            auto* leftOut = Child<QComboBox>(*dialog, QStringLiteral("depth1"));
            EXPECT_EQ(ComboTexts(leftOut), QStringList{"1.5"});
            EXPECT_FALSE(leftOut->isEnabled());
        }

        const QStringList dates{"2024/04/01 09:30", "2024/05/01 00:00", "2024/06/01 13:15"};
        auto* base = Child<QComboBox>(*dialog, QStringLiteral("baseDate"));
        EXPECT_EQ(ComboTexts(base), QStringList{"（各計器の最初の計測日）"} + dates);
        // Index 0 is the entry for each instrument's own first date, which moves the first real
        // date to 1.
        EXPECT_EQ(base->currentIndex(), 1);
        auto* active = Child<QComboBox>(*dialog, QStringLiteral("activeDate"));
        EXPECT_EQ(ComboTexts(active), QStringList{"（なし）"} + dates);
        // The third date, one place further on because of the leading entry for no date.
        EXPECT_EQ(active->currentIndex(), 3);

        EXPECT_EQ(Child<QLineEdit>(*dialog, QStringLiteral("scaleAmount"))->text(), QStringLiteral("10"));
        EXPECT_EQ(Child<QLineEdit>(*dialog, QStringLiteral("scaleLength"))->text(), QStringLiteral("100"));
        EXPECT_TRUE(LabelTexts(*dialog).contains(QString::fromUtf8(c.scaleUnit)));
        EXPECT_TRUE(LabelTexts(*dialog).contains(QStringLiteral("m")));
        EXPECT_TRUE(Child<QCheckBox>(*dialog, QStringLiteral("deltaSwitch"))->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(*dialog, QStringLiteral("trajectorySwitch"))->isChecked());
        // The colour is read back from the button's icon. Its middle pixel, (12, 6) of 24 by 12,
        // is taken so that an edge drawn around the swatch would not matter.
        const QImage swatch = Child<QPushButton>(*dialog, QStringLiteral("mainColour"))->icon().pixmap(24, 12).toImage();
        EXPECT_EQ(swatch.pixelColor(12, 6), QColor(255, 0, 0)) << "red in the low byte";

        if (c.kind == EngineKind::Inclino) {
            // The walk starts at the table. The second row's depth box is not in the list, because
            // it is disabled and a disabled widget takes no focus.
            FocusWalk::ExpectTabOrder(table, {"depth0", "baseDate", "activeDate", "mainColour",
                                              "deltaColour", "scaleAmount", "scaleLength", "deltaSwitch",
                                              "trajectorySwitch"});
            SaveDialogPicture(*dialog, QStringLiteral("kind-dialog-inclino.png"));
        }
        if (c.kind == EngineKind::Gps)
            SaveDialogPicture(*dialog, QStringLiteral("kind-dialog-gps.png"));
        dialog->reject();
    }
}

TEST(KindDialogs, AChosenValueMissingFromTheFileStaysAndFigureModeTakesPlanUnits)
{
    StageRun run;
    // The state is changed before Open, since the dialog works on the copy the stage is given.
    KindDialogState& state = run.states[size_t(EngineKind::Inclino)];
    // 2.75 is not among the file's depths 0.5, 1.0, 2.0 and 3.5. The box must add it in its sorted
    // place, fourth of five, instead of falling back to a neighbouring depth.
    state.instruments[0].depth = 2.75;
    // No base date selects the leading entry. The active date is missing from the list and earlier
    // than all of it, so it is inserted at index 1, ahead of 2024/04/01.
    state.chosenDates = {std::nullopt, At(2023, 12, 24, 18, 0)};
    state.figureMode = true;
    CKindDisplayDlg* dialog = run.Open(EngineKind::Inclino);
    ASSERT_NE(dialog, nullptr);
    auto* depth = Child<QComboBox>(*dialog, QStringLiteral("depth0"));
    EXPECT_EQ(ComboTexts(depth), (QStringList{"0.5", "1.0", "2.0", "2.75", "3.5"}));
    EXPECT_EQ(depth->currentText(), QStringLiteral("2.75"));
    EXPECT_EQ(Child<QComboBox>(*dialog, QStringLiteral("baseDate"))->currentIndex(), 0);
    auto* active = Child<QComboBox>(*dialog, QStringLiteral("activeDate"));
    EXPECT_EQ(active->itemText(1), QStringLiteral("2023/12/24 18:00"));
    EXPECT_EQ(active->currentIndex(), 1);
    EXPECT_TRUE(LabelTexts(*dialog).contains(QStringLiteral("（図面の単位）")));
    ClickButton(*dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(run.applied.size(), 1u);
    const KindDialogState& back = run.applied[0].second;
    // A value that was only added to the list for display must survive OK unchanged.
    EXPECT_EQ(back.instruments[0].depth, 2.75);
    EXPECT_EQ(back.chosenDates.baseDate, std::nullopt);
    EXPECT_EQ(back.chosenDates.activeDate, At(2023, 12, 24, 18, 0));
}

TEST(KindDialogs, AnInstrumentWithoutADepthOrAReadableFileShowsNoDepthAndKeepsItsOwn)
{
    StageRun run;
    KindDialogState& state = run.states[size_t(EngineKind::Inclino)];
    // UnsetCoordinate marks an instrument without a depth. With the list empty as well, the box
    // has nothing to show; compare B-2 in SmallState, whose own 1.5 still gives one entry.
    state.instruments[0].depth = Geo::UnsetCoordinate;
    state.instruments[0].depths.clear();
    state.instruments[0].refusal = QStringLiteral("読めません");
    CKindDisplayDlg* dialog = run.Open(EngineKind::Inclino);
    ASSERT_NE(dialog, nullptr);
    auto* depth = Child<QComboBox>(*dialog, QStringLiteral("depth0"));
    EXPECT_EQ(depth->count(), 0);
    EXPECT_FALSE(depth->isEnabled());
    ClickButton(*dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(run.applied.size(), 1u);
    // An empty box must hand the marker back and not be read as a depth of zero.
    EXPECT_EQ(run.applied[0].second.instruments[0].depth, Geo::UnsetCoordinate);
}

TEST(KindDialogs, OkHandsBackTheEditedDepthDatesColoursScaleAndSwitches)
{
    StageRun run;
    // Shown shortly, this value would come back rounded.
    run.states[size_t(EngineKind::Inclino)].settings.scaleLength = 0.1 + 0.2;
    CKindDisplayDlg* dialog = run.Open(EngineKind::Inclino);
    ASSERT_NE(dialog, nullptr);
    // Stands in for the colour picker. It answers only for the main colour's title with red as the
    // starting colour; otherwise it returns an invalid QColor, which counts as a cancelled choice.
    // A wrong title or starting colour would therefore show below as an unchanged main colour.
    dialog->chooseColour = [](QWidget*, const QColor& initial, const QString& title) {
        return title == QStringLiteral("変位・軌跡の色") && initial == QColor(255, 0, 0) ? QColor(0x12, 0x34, 0x56)
                                                                                       : QColor();
    };
    ChooseText(Child<QComboBox>(*dialog, QStringLiteral("depth0")), QStringLiteral("3.5"));
    // Entry 0 is the one for each instrument's first date, which comes back as an empty base date.
    ChooseEntry(Child<QComboBox>(*dialog, QStringLiteral("baseDate")), 0);
    ChooseText(Child<QComboBox>(*dialog, QStringLiteral("activeDate")), QStringLiteral("2024/05/01 00:00"));
    Press(*dialog, QStringLiteral("mainColour"));
    // A cancelled colour choice keeps the colour.
    Press(*dialog, QStringLiteral("deltaColour"));
    // Full-width digits, as a Japanese input method may produce them, must be read as 25.
    TypeInto(Child<QLineEdit>(*dialog, QStringLiteral("scaleAmount")), QStringLiteral("２５"));
    // The delta switch starts on and the trajectory switch off, so one click on each swaps both
    // values.
    Tick(Child<QCheckBox>(*dialog, QStringLiteral("deltaSwitch")));
    Tick(Child<QCheckBox>(*dialog, QStringLiteral("trajectorySwitch")));
    EXPECT_TRUE(run.applied.empty()) << "nothing reaches the case while the dialog is open";
    ClickButton(*dialog, QDialogButtonBox::Ok);

    EXPECT_TRUE(run.boxes.boxes.empty()) << run.boxes.Texts().join('|').toStdString();
    // One OK gives exactly two messages: the closing one with its result, then the request to
    // redraw.
    ASSERT_EQ(run.messages.size(), 2u);
    EXPECT_EQ(run.messages[0], (std::pair<int, unsigned>{CManageStage::InclinoClosed, CManageStage::Accepted}));
    EXPECT_EQ(run.messages[1].first, CManageStage::Redraw);
    ASSERT_EQ(run.applied.size(), 1u);
    EXPECT_EQ(run.applied[0].first, EngineKind::Inclino);
    const KindDialogState& back = run.applied[0].second;
    EXPECT_EQ(back.kind, EngineKind::Inclino);
    EXPECT_EQ(back.instruments[0].depth, 3.5);
    // B-2's box is disabled, so its depth has to come back as it went in.
    EXPECT_EQ(back.instruments[1].depth, 1.5);
    EXPECT_EQ(back.instruments[0].directionAngle, 30.0) << "the kind dialog leaves the angles alone";
    EXPECT_EQ(back.chosenDates.baseDate, std::nullopt);
    EXPECT_EQ(back.chosenDates.activeDate, At(2024, 5, 1, 0, 0));
    // Red 0x12 goes into the low byte, green 0x34 above it and blue 0x56 on top, giving 0x563412.
    EXPECT_EQ(back.settings.mainColour, 0x563412);
    EXPECT_EQ(back.settings.deltaColour, 0xFF0000);
    EXPECT_EQ(back.settings.scaleAmount, 25.0);
    // In doubles 0.1 + 0.2 is 0.30000000000000004. Reading the value back from a short text such
    // as 0.3 would give a different double, so the exact comparison catches it.
    EXPECT_EQ(back.settings.scaleLength, 0.1 + 0.2) << "an untouched box hands back the value exactly";
    EXPECT_EQ(back.settings.deltaSwitch, 0);
    EXPECT_EQ(back.settings.trajectorySwitch, 1);
    EXPECT_EQ(back.dates, run.states[0].dates);
    EXPECT_FALSE(run.stage.IsKindDialogOpen());
    // The pointer is taken while the closed dialog still exists; a QPointer turns null by itself
    // once its object is deleted.
    QPointer<CKindDisplayDlg> gone(dialog);
    run.Collect();
    EXPECT_TRUE(gone.isNull()) << "a closed dialog deletes itself";
}

TEST(KindDialogs, AScaleThatIsNoNumberAboveZeroIsRefusedAndTheDialogStays)
{
    // The two messages differ only in the box they name, so comparing the full text also shows
    // that the right box was refused.
    const QString amountMessage = QStringLiteral("スケールの変位量には 0 より大きい数値を入力してください。");
    const QString lengthMessage = QStringLiteral("スケールの長さには 0 より大きい数値を入力してください。");
    struct Case {
        const char* box;
        const char* text;
    };
    // Besides zero, empty, negative and plain text, two entries are traps: nan compares false with
    // every number, and 1e999 lies beyond the range of a double. Neither may pass as a number
    // above zero.
    const Case cases[] = {{"scaleAmount", "0"},    {"scaleAmount", ""},   {"scaleAmount", "-5"},
                          {"scaleAmount", "abc"},  {"scaleAmount", "nan"}, {"scaleAmount", "1e999"},
                          {"scaleLength", "0"},    {"scaleLength", ""},   {"scaleLength", "0.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
        StageRun run;
        CKindDisplayDlg* dialog = run.Open(EngineKind::Tilt);
        ASSERT_NE(dialog, nullptr);
        auto* box = Child<QLineEdit>(*dialog, QString::fromLatin1(c.box));
        TypeInto(box, QString::fromLatin1(c.text));
        ClickButton(*dialog, QDialogButtonBox::Ok);
        ASSERT_EQ(run.boxes.boxes.size(), 1u);
        EXPECT_EQ(run.boxes.boxes[0].text, QString::fromLatin1(c.box) == "scaleAmount" ? amountMessage : lengthMessage);
        EXPECT_EQ(run.boxes.boxes[0].title, QStringLiteral("入力確認"));
        EXPECT_EQ(run.boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_TRUE(dialog->isVisible());
        // The focus is put on the refused box, so the user can type the correction at once.
        EXPECT_EQ(QApplication::focusWidget(), box);
        // A refused OK must not send the closing message, or the frame would end the command while
        // the dialog is still on the screen.
        EXPECT_TRUE(run.messages.empty());
        EXPECT_TRUE(run.applied.empty());
        // Mended, the same OK goes through.
        TypeInto(box, QStringLiteral("0.5"));
        // The same dialog accepts the corrected value, so a refusal leaves nothing behind that
        // blocks a later OK.
        ClickButton(*dialog, QDialogButtonBox::Ok);
        ASSERT_EQ(run.applied.size(), 1u);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST(KindDialogs, CancelAppliesNothing)
{
    StageRun run;
    CKindDisplayDlg* dialog = run.Open(EngineKind::Dist);
    ASSERT_NE(dialog, nullptr);
    // A real edit is made first, so that a state applied by mistake would not go unnoticed.
    ChooseText(Child<QComboBox>(*dialog, QStringLiteral("depth0")), QStringLiteral("0.5"));
    // A box that would be refused on OK does not hold Cancel up.
    TypeInto(Child<QLineEdit>(*dialog, QStringLiteral("scaleAmount")), QString());
    ClickButton(*dialog, QDialogButtonBox::Cancel);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(run.boxes.boxes.empty());
    // Asserted first because the next check reads the first element.
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages[0], (std::pair<int, unsigned>{CManageStage::DistClosed, CManageStage::Cancelled}));
    EXPECT_TRUE(run.applied.empty());
    EXPECT_FALSE(run.stage.IsKindDialogOpen());

    // Escape cancels as well.
    dialog = run.Open(EngineKind::Dist);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Counted from the end, because the list still holds the messages of the first cancel: the
    // last one asks for the redraw and the one before it carries the result.
    EXPECT_EQ(run.messages.back().first, CManageStage::Redraw);
    EXPECT_EQ(run.messages[run.messages.size() - 2].second, CManageStage::Cancelled);
    EXPECT_TRUE(run.applied.empty());
}

TEST(KindDialogs, EachKindClosesWithItsMessageAndASecondOpenIsRefused)
{
    // The offsets are written as plain numbers and not through the stage's constants, so a
    // renumbering of those constants fails here.
    const std::pair<EngineKind, int> closings[] = {{EngineKind::Inclino, 111}, {EngineKind::Dist, 113},
                                                   {EngineKind::Tilt, 115},    {EngineKind::Gps, 117},
                                                   {EngineKind::Expand, 119}};
    for (const auto& [kind, message] : closings) {
        SCOPED_TRACE(message);
        StageRun run;
        CKindDisplayDlg* dialog = run.Open(kind);
        ASSERT_NE(dialog, nullptr);
        // While one is open no other kind dialog nor the direction dialog opens.
        for (EngineKind other : AllKinds)
            EXPECT_EQ(run.stage.CmdKindOpen(other, &run.owner), 0);
        EXPECT_EQ(run.stage.CmdInstAngleOpen(&run.owner), 0);
        // Counting every QDialog under the owner shows that the refused calls did not leave a
        // hidden dialog behind.
        EXPECT_EQ(run.owner.findChildren<QDialog*>().size(), 1);
        // A close of another command leaves the open one alone.
        run.stage.CmdKindClose(kind == EngineKind::Gps ? EngineKind::Tilt : EngineKind::Gps, CManageStage::Accepted);
        // The direction dialog is not the open command, so this close must have no effect either.
        run.stage.CmdInstAngleClose(CManageStage::Accepted);
        EXPECT_TRUE(run.stage.IsKindDialogOpen());
        ClickButton(*dialog, QDialogButtonBox::Ok);
        ASSERT_FALSE(run.messages.empty());
        EXPECT_EQ(run.messages[0], (std::pair<int, unsigned>{message, CManageStage::Accepted}));
        ASSERT_EQ(run.applied.size(), 1u);
        EXPECT_EQ(run.applied[0].first, kind);
        // The stage is asked again without running the deferred deletions, so reopening must not
        // depend on the old dialog being gone.
        EXPECT_EQ(run.stage.CmdKindOpen(kind, &run.owner), 1) << "closed, it opens again";
    }
}

TEST(InstAngleDialog, EditsTheDirectionsOfTheFiveKindsAndRefusesANonNumber)
{
    StageRun run;
    // One kind without instruments and one cut to a single instrument make the rows uneven: 2 + 0
    // + 2 + 2 + 1 = 7.
    run.states[size_t(EngineKind::Dist)].instruments.clear();
    run.states[size_t(EngineKind::Expand)].instruments.resize(1);
    ASSERT_EQ(run.stage.CmdInstAngleOpen(&run.owner), 1);
    auto* dialog = run.owner.findChild<CInstAngleDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("計器の向き"));
    auto* table = Child<QTableWidget>(*dialog, QStringLiteral("angles"));
    ASSERT_EQ(table->rowCount(), 7);
    const QStringList kinds{"孔内傾斜計", "孔内傾斜計", "地盤傾斜計", "地盤傾斜計", "ＧＰＳ", "ＧＰＳ", "地盤伸縮計"};
    // The pipe strain gauges add no rows, so each remaining kind starts on an even row. That is
    // why the row's parity tells B-1 from B-2, up to the lone B-1 in row 6.
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(table->item(row, 0)->text(), kinds[row]) << row;
        EXPECT_EQ(table->item(row, 1)->text(), row % 2 == 0 ? QStringLiteral("B-1") : QStringLiteral("B-2")) << row;
    }
    EXPECT_EQ(dialog->AngleBox(0)->text(), QStringLiteral("30"));
    EXPECT_EQ(dialog->AngleBox(1)->text(), QStringLiteral("-12.5"));
    SaveDialogPicture(*dialog, QStringLiteral("direction-dialog.png"));

    // Row 2 is the first ground inclinometer and row 5 the second GPS station; AngleBox takes the
    // same row numbers as the table.
    TypeInto(dialog->AngleBox(2), QStringLiteral("45.25"));
    TypeInto(dialog->AngleBox(5), QStringLiteral("北"));
    ClickButton(*dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(run.boxes.boxes.size(), 1u);
    // The message names kind and instrument, since the number of the row alone would tell the user
    // little.
    EXPECT_EQ(run.boxes.boxes[0].text, QStringLiteral("ＧＰＳ「B-2」の向きには数値を入力してください。"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog->AngleBox(5));
    EXPECT_TRUE(run.messages.empty());
    // An empty box is not taken as zero, and inf is refused because a direction must be finite.
    for (const char* empty : {"", "inf"}) {
        TypeInto(dialog->AngleBox(5), QString::fromLatin1(empty));
        ClickButton(*dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible()) << empty;
    }
    // Negative directions are valid, unlike the scale values of the kind dialogs.
    TypeInto(dialog->AngleBox(5), QStringLiteral("-90"));
    ClickButton(*dialog, QDialogButtonBox::Ok);

    ASSERT_EQ(run.messages.size(), 2u);
    EXPECT_EQ(run.messages[0], (std::pair<int, unsigned>{CManageStage::InstAngleClosed, CManageStage::Accepted}));
    // The kind without instruments is applied too, so the count is five, not four.
    ASSERT_EQ(run.applied.size(), 5u) << "every kind's record goes back";
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(run.applied[k].first, AllKinds[k]);
    // The records follow AllKinds: index 2 is Tilt and index 3 is Gps, which is where rows 2 and 5
    // of the table belong.
    EXPECT_EQ(run.applied[2].second.instruments[0].directionAngle, 45.25);
    EXPECT_EQ(run.applied[2].second.instruments[1].directionAngle, -12.5);
    EXPECT_EQ(run.applied[3].second.instruments[1].directionAngle, -90.0);
    EXPECT_EQ(run.applied[0].second.instruments[0].directionAngle, 30.0);
    EXPECT_EQ(run.applied[0].second.instruments[0].depth, 2.0) << "the direction dialog leaves the rest alone";
    EXPECT_EQ(run.applied[0].second.settings.scaleAmount, 10.0);

    // Cancelled, nothing goes back.
    run.applied.clear();
    ASSERT_EQ(run.stage.CmdInstAngleOpen(&run.owner), 1);
    // The accepted dialog still waits for its deletion under the same owner. Running the deletions
    // here leaves the new dialog as the only one findChild can return.
    run.Collect();
    dialog = run.owner.findChild<CInstAngleDlg*>();
    ASSERT_NE(dialog, nullptr);
    TypeInto(dialog->AngleBox(0), QStringLiteral("1"));
    ClickButton(*dialog, QDialogButtonBox::Cancel);
    // Only the applied list was cleared. The two messages of the accepted round still stand in
    // front, so this round's closing message is at index 2.
    EXPECT_EQ(run.messages[2], (std::pair<int, unsigned>{CManageStage::InstAngleClosed, CManageStage::Cancelled}));
    EXPECT_TRUE(run.applied.empty());
}

// The request of a plan with two inclinometers and a GPS station, in map mode.
void WriteDialogRequests(const QString& folder)
{
    WriteRequestXml(folder, QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"Map\"/>"
                                           "<centerPos latY=\"36.0\" lonX=\"139.8\" scaleRate=\"0.8129\" level=\"12\" "
                                           "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/></param>"));
    // Each kind has its section header even when no file follows it; only the inclinometer and GPS
    // sections list files here.
    WriteRequestText(folder, {QStringLiteral("平面1"), QStringLiteral("現場Ａ"), QStringLiteral("[INCLINO]"),
                            QStringLiteral("/d/B-1.inc"), QStringLiteral("/d/B-2.inc"), QStringLiteral("[DIST]"),
                            QStringLiteral("[TILT]"), QStringLiteral("[GPS]"), QStringLiteral("/d/G-1.gps"),
                            QStringLiteral("[EXPAND]")});
}

TEST(KindDialogs, TheFrameWaitsWhileADialogIsOpenAndTheAppliedRecordReachesTheComposition)
{
    // Both folders are declared before the viewer and so outlive it, as their paths are handed to
    // it.
    QTemporaryDir exchange;
    QTemporaryDir own;
    WriteDialogRequests(exchange.path());
    RecordedMessageBoxes boxes;
    ComposedViewer viewer(ClosedServicePlaces(exchange.path(), own.path()));
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = *viewer.app.MainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CCase& plan = *viewer.core.GetActiveCase();
    // The counts are set by hand, because the frame opens a kind's dialog only if instruments of
    // that kind are selected. Tilt is not set, which the warning further down relies on.
    plan.selectedCount[size_t(EngineKind::Inclino)] = 2;
    plan.selectedCount[size_t(EngineKind::Gps)] = 1;
    std::vector<std::pair<EngineKind, KindDialogState>> applied;
    // Assigned after Start, these replace any functions the stage had before, so the dialogs show
    // SmallState and not the plan's own records.
    viewer.stage.kindStateOf = [](EngineKind kind) { return SmallState(kind); };
    viewer.stage.applyKindState = [&applied](EngineKind kind, const KindDialogState& state) {
        applied.emplace_back(kind, state);
    };
    // True only when the menu bar, the standard tool bar and the command pane are all enabled; a
    // false result tells that at least one of them is not.
    const auto editingEnabled = [&frame] {
        return frame.menuBar()->isEnabled() && frame.StandardToolBar()->isEnabled() &&
               frame.CommandPane()->isEnabled();
    };
    ASSERT_TRUE(editingEnabled());

    // The command panel's inclinometer step.
    frame.OnMessage(FrameMessage::InclinoOpen);
    auto* dialog = frame.findChild<CKindDisplayDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("孔内傾斜計の設定"));
    EXPECT_FALSE(editingEnabled()) << "the frame waits for the dialog";
    // The display tool bar is exempt from the waiting and stays enabled beside the open dialog.
    EXPECT_TRUE(frame.DisplayToolBar()->isEnabled());
    // A second open message while the dialog is up must not create another one.
    frame.OnMessage(FrameMessage::InclinoOpen);
    EXPECT_EQ(frame.findChildren<CKindDisplayDlg*>().size(), 1);
    ChooseText(Child<QComboBox>(*dialog, QStringLiteral("depth0")), QStringLiteral("0.5"));
    ClickButton(*dialog, QDialogButtonBox::Ok);
    // No close is called by the test here: the frame itself must take the closing message, end the
    // command and enable its parts again.
    EXPECT_TRUE(editingEnabled());
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].first, EngineKind::Inclino);
    EXPECT_EQ(applied[0].second.instruments[0].depth, 0.5);

    // A kind without selected instruments warns and opens nothing.
    boxes.boxes.clear();
    frame.OnMessage(FrameMessage::TiltOpen);
    EXPECT_EQ(boxes.Texts(), QStringList{"地盤傾斜計が選択されていません。\n地盤傾斜計を追加してください。"});
    EXPECT_TRUE(editingEnabled());
    EXPECT_FALSE(viewer.stage.IsKindDialogOpen());

    // GPS, cancelled: the frame comes back, nothing is applied.
    frame.OnMessage(FrameMessage::GpsOpen);
    // The accepted inclinometer dialog is still a child of the frame until these events run, and
    // the search by type could find it instead of the GPS dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog = frame.findChild<CKindDisplayDlg*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ＧＰＳの設定"));
    EXPECT_FALSE(editingEnabled());
    ClickButton(*dialog, QDialogButtonBox::Cancel);
    EXPECT_TRUE(editingEnabled());
    // Still the one record from the inclinometer dialog.
    EXPECT_EQ(applied.size(), 1u);

    // The direction step.
    frame.OnMessage(FrameMessage::InstAngleOpen);
    auto* angles = frame.findChild<CInstAngleDlg*>();
    ASSERT_NE(angles, nullptr);
    EXPECT_FALSE(editingEnabled());
    TypeInto(angles->AngleBox(0), QStringLiteral("15"));
    ClickButton(*angles, QDialogButtonBox::Ok);
    EXPECT_TRUE(editingEnabled());
    // One record from the inclinometer dialog and five from the direction dialog. The direction
    // records thus start at index 1, with the inclinometers, whose first instrument is row 0 of
    // the angles.
    ASSERT_EQ(applied.size(), 6u);
    EXPECT_EQ(applied[1].second.instruments[0].directionAngle, 15.0);
}

} // namespace
