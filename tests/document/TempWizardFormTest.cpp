// The sheet settings dialog driven as a user does: the two tabs, paper, grid
// and fit command, and what OK, Cancel and the close box leave behind.

#include "TempWizardTestSupport.h"

#include "document/CurrentGraphName.h"
#include "document/templates/SaveTempForm.h"

#include <QPushButton>

namespace {

// A figure that notes when the dialog renews its automatic scales.
class ScaleNotingFigure : public TestFigure {
public:
    // The type is fixed at 17, so the id alone tells one noting figure from another in the list.
    ScaleNotingFigure(int16_t id, QStringList* notes) : TestFigure(17, id), notes_(notes) {}
    void RenewAutoScalesAfterSettings() override { notes_->append(QString::number(Id())); }

private:
    // Borrowed, not owned. The test's local list is gone before the fixture drops the dialog and
    // its figures, so nothing that runs during destruction may touch it.
    QStringList* notes_;
};

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TempWizardFormTest : public TempWizardTest {};

TEST_F(TempWizardFormTest, BothTabsShowTheirControlsAndOnlyTheSelectedPanelIsEnabled)
{
    // Showmode 1 stands for a sheet that already exists, 0 for a new one; the OK test below shows
    // what that changes for the name check.
    TempWizardForm& dialog = Open(1);
    // The steps run while the dialog is open, so each such script has to end by closing it, here
    // with Command4. What is to be checked after closing stands behind the call.
    ExecWith(dialog, [this, &dialog] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("グラフの設定"));
        EXPECT_EQ(Tabs()->tabText(0), QStringLiteral("作図設定"));
        EXPECT_EQ(Tabs()->tabText(1), QStringLiteral("用紙設定"));
        // Lower bounds only, so a larger dialog passes as well.
        EXPECT_GE(dialog.width(), 664);
        EXPECT_GE(dialog.height(), 481);
        // The dialog opens on tab 1 with the focus in the name box.
        EXPECT_EQ(Tabs()->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text15"));
        EXPECT_TRUE(Child<QWidget>(dialog, QStringLiteral("Picture1_0"))->isEnabled());
        EXPECT_FALSE(Child<QWidget>(dialog, QStringLiteral("Picture1_1"))->isEnabled());
        SaveShot(dialog, QStringLiteral("TempWizardFormTab1"));
        // Help is pressed once on each tab. The fixture collects the topics in order, which is why
        // they are compared after the dialog has closed: 40103 from the first tab, then 40105 from
        // the second.
        Press(dialog, QStringLiteral("ComHelp"));

        ClickTab(1);
        EXPECT_FALSE(Child<QWidget>(dialog, QStringLiteral("Picture1_0"))->isEnabled());
        EXPECT_TRUE(Child<QWidget>(dialog, QStringLiteral("Picture1_1"))->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), Child<QComboBox>(dialog, QStringLiteral("cmbPapSize")));
        EXPECT_EQ(Child<QPushButton>(dialog, QStringLiteral("Command1"))->text(),
                  QStringLiteral("用紙に合せて方眼と  グラフを設定する"));
        EXPECT_EQ(Child<QComboBox>(dialog, QStringLiteral("cmbPapSize"))->count(), 14);
        EXPECT_EQ(Child<QComboBox>(dialog, QStringLiteral("cmbPapSize"))->currentText(),
                  QStringLiteral("A3(297mm×420mm)"));
        EXPECT_EQ(Child<QComboBox>(dialog, QStringLiteral("ExCombo2"))->count(), 16);
        // Lengths are shown with one decimal, right-aligned to six characters: 8.5 gets three
        // leading blanks, 400.0 gets one.
        EXPECT_EQ(Box("Text11")->text(), QStringLiteral("   8.5"));
        SaveShot(dialog, QStringLiteral("TempWizardFormTab2"));
        Press(dialog, QStringLiteral("ComHelp"));
        Press(dialog, QStringLiteral("Command4"));
    });
    EXPECT_EQ(topics, QList<int32_t>({40103, 40105}));
    EXPECT_TRUE(messages.isEmpty());
}

// One paper with the layout the fit command must give for it. The expected lengths follow from the
// landscape paper less its margins.
struct FitCase {
    int16_t paperSize;
    const char* shownWidth;
    // Paper width less both side margins: 420 - 2 × 10 = 400 for A3, 297 - 20 = 277 for A4. Graph
    // and grid share this width.
    double widthTotal;
    // The legend gets its 50.0 only from the threshold on; at 277.0 it gets no width.
    double widthLegend;
    // Paper height less top and bottom margins: 297 - 2 × 8.5 = 280 for A3, 210 - 17 = 193 for A4.
    double gridHeight;
};

// Landscape with side margins 10.0 and top and bottom margins 8.5.
TEST_F(TempWizardFormTest, TheFitCommandLaysGridAndGraphOnThePaper)
{
    const FitCase cases[] = {
        {4, " 400.0", 400.0, 50.0, 280.0}, // A3: 400.0 reaches the legend threshold
        {5, " 277.0", 277.0, 0.0, 193.0},  // A4
    };
    for (const FitCase& c : cases) {
        // The paper has to be set on the sheet before Open, because Open hands the dialog copies
        // and later changes to the sheet would not reach it.
        sheet->PaperInfo().SetPaperSize(c.paperSize);
        sheet->PaperInfo().PaperView = 2;
        // A width that neither case expects, so the checks fail if the command leaves the old
        // value standing.
        sheet->GraphInfo().SetWidthTotal(123.0);
        // Open replaces the fixture's dialog, so a reference from an earlier round must not be
        // used after this.
        TempWizardForm& dialog = Open(1);
        ExecWith(dialog, [this, &dialog, &c] {
            ClickTab(1);
            Press(dialog, QStringLiteral("Command1"));
            EXPECT_EQ(Box("Text1")->text(), QString::fromLatin1(c.shownWidth));
            EXPECT_EQ(Box("txtHogWidth")->text(), QString::fromLatin1(c.shownWidth));
            // Cancel does not take the fitted values out of the dialog's own copies. The checks
            // below therefore read the dialog's GraphInfo and PaperInfo and not the sheet.
            Press(dialog, QStringLiteral("Command4"));
        });
        SCOPED_TRACE(c.paperSize);
        EXPECT_EQ(dialog.GraphInfo->WidthTotal(), c.widthTotal);
        EXPECT_EQ(dialog.GraphInfo->WidthTitle(), 50.0);
        EXPECT_EQ(dialog.GraphInfo->WidthLegend(), c.widthLegend);
        // The origin of both graph and grid is the corner left by the margins: 10.0 from the side,
        // 8.5 from the edge.
        EXPECT_EQ(dialog.GraphInfo->OrgX, 10.0);
        EXPECT_EQ(dialog.GraphInfo->OrgY, 8.5);
        EXPECT_EQ(dialog.PaperInfo->GridOrgX, 10.0);
        EXPECT_EQ(dialog.PaperInfo->GridOrgY, 8.5);
        EXPECT_EQ(dialog.PaperInfo->GridWidth, c.widthTotal);
        EXPECT_EQ(dialog.PaperInfo->GridHeight, c.gridHeight);
    }
}

// Margins wider than the paper would give negative lengths that no sheet file
// can be read back with.
TEST_F(TempWizardFormTest, TheFitCommandGivesNoNegativeLength)
{
    // Size 0 is the user's own size, which lets the test choose the lengths. The width would come
    // to 100 - 60 - 60 = -20 and the height to 10 - 2 × 8.5 = -7; both must end at 0.
    sheet->PaperInfo().SetPaperSize(0);
    sheet->PaperInfo().SetLength_X(100.0);
    sheet->PaperInfo().SetLength_Y(10.0);
    sheet->PaperInfo().LeftSpace = 60.0;
    sheet->PaperInfo().RightSpace = 60.0;
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog] {
        ClickTab(1);
        Press(dialog, QStringLiteral("Command1"));
        // Closed with OK, so the test also shows that zero lengths are accepted there and do not
        // hold the dialog open.
        Press(dialog, QStringLiteral("Command3"));
    });
    // A ret of -1 means OK and 0 means Cancel. If OK was refused the lengths below say little,
    // hence the ASSERT.
    ASSERT_EQ(dialog.ret, -1);
    EXPECT_EQ(dialog.GraphInfo->WidthTotal(), 0.0);
    EXPECT_EQ(dialog.PaperInfo->GridWidth, 0.0);
    EXPECT_EQ(dialog.PaperInfo->GridHeight, 0.0);
}

TEST_F(TempWizardFormTest, OrientationAndPaperSizeShowThePaperAsItLies)
{
    // A4 upright, 210 by 297, so that turning the paper swaps two different numbers.
    sheet->PaperInfo().SetPaperSize(5);
    sheet->PaperInfo().PaperView = 1;
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog] {
        ClickTab(1);
        auto* sizes = Child<QComboBox>(dialog, QStringLiteral("cmbPapSize"));
        EXPECT_EQ(Box("txtPapWidth")->text(), QStringLiteral(" 210.0"));
        EXPECT_EQ(Box("txtPapHeight")->text(), QStringLiteral(" 297.0"));
        // For a listed size the boxes only show the lengths; they open for the user's own size.
        EXPECT_FALSE(Box("txtPapWidth")->isEnabled());

        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optOrientation2")), Qt::LeftButton);
        // The choice reaches the dialog's PaperInfo at once, without waiting for OK.
        EXPECT_EQ(dialog.PaperInfo->PaperView, 2);
        EXPECT_EQ(Box("txtPapWidth")->text(), QStringLiteral(" 297.0"));
        EXPECT_EQ(Box("txtPapHeight")->text(), QStringLiteral(" 210.0"));
        // Margins and graph frame stay as they were.
        EXPECT_EQ(Box("Text11")->text(), QStringLiteral("   8.5"));
        // Still 400.0 although the paper is now only 297 wide: turning the paper does not refit
        // the graph, that is left to Command1.
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral(" 400.0"));

        // The user's own size keeps the last one and opens the boxes.
        sizes->setFocus();
        // Home goes to the first entry. The position in the list equals the paper size code, so
        // this gives 0 and two steps down give 2.
        QTest::keyClick(sizes, Qt::Key_Home);
        EXPECT_EQ(dialog.PaperInfo->PaperSize(), 0);
        EXPECT_TRUE(Box("txtPapWidth")->isEnabled());
        EXPECT_TRUE(Box("txtPapHeight")->isEnabled());
        EXPECT_EQ(Box("txtPapWidth")->text(), QStringLiteral(" 297.0"));
        // Down to A0, then A1.
        QTest::keyClick(sizes, Qt::Key_Down);
        QTest::keyClick(sizes, Qt::Key_Down);
        EXPECT_EQ(dialog.PaperInfo->PaperSize(), 2);
        EXPECT_FALSE(Box("txtPapWidth")->isEnabled());
        // The paper still lies on its side, so A1 shows its long edge as the width.
        EXPECT_EQ(Box("txtPapWidth")->text(), QStringLiteral(" 841.0"));
        EXPECT_EQ(Box("txtPapHeight")->text(), QStringLiteral(" 594.0"));
        Press(dialog, QStringLiteral("Command4"));
    });
}

TEST_F(TempWizardFormTest, TheGridSwitchEnablesTheGridControlsAndOkStoresThemAsShown)
{
    // Ones on and tens off differ from each other, so the checks after OK would notice the two
    // flags being swapped or reset.
    sheet->PaperInfo().IsGraph = true;
    sheet->PaperInfo().GraphOneflg = true;
    sheet->PaperInfo().GraphTenflg = false;
    sheet->PaperInfo().GridColor = 3;
    TempWizardForm& dialog = Open(1);
    // Everything the grid switch governs by name. The labels have no names here and are counted
    // through their frame.
    const QStringList dependent = {"Check2", "Check3", "Check4", "Check5", "ExCombo2",
                                   "txtHogOrgX", "txtHogOrgY", "txtHogWidth", "txtHogHeight"};
    ExecWith(dialog, [this, &dialog, &dependent] {
        // The tab has to be in front first: a widget in a disabled panel reports itself disabled,
        // and the count would be 0 whatever the switch says.
        ClickTab(1);
        auto* grid = Child<QCheckBox>(dialog, QStringLiteral("Check1"));
        // Counts the enabled widgets, so one number covers them all: 18 with the grid on, 0 with
        // it off.
        const auto enabledOnes = [&dialog, &dependent] {
            int enabled = 0;
            for (const QString& name : dependent)
                enabled += Child<QWidget>(dialog, name)->isEnabled() ? 1 : 0;
            for (QLabel* label : Child<QWidget>(dialog, QStringLiteral("FrameGrid"))->findChildren<QLabel*>())
                enabled += label->isEnabled() ? 1 : 0;
            return enabled;
        };
        // Nine controls and nine labels: 色, four captions and four "mm".
        EXPECT_EQ(enabledOnes(), 18);
        // On the box itself, left of the caption.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(6, grid->height() / 2));
        EXPECT_EQ(enabledOnes(), 0);
        EXPECT_TRUE(grid->isEnabled());
        // Disabling must not clear what the controls show, since OK stores it: the tick and colour
        // 3 stay.
        EXPECT_TRUE(Child<QCheckBox>(dialog, QStringLiteral("Check2"))->isChecked());
        EXPECT_EQ(Child<QComboBox>(dialog, QStringLiteral("ExCombo2"))->currentIndex(), 3);
        Press(dialog, QStringLiteral("Command3"));
    });
    ASSERT_EQ(dialog.ret, -1);
    EXPECT_FALSE(dialog.PaperInfo->IsGraph);
    EXPECT_TRUE(dialog.PaperInfo->GraphOneflg);
    // The test sets neither the fives nor the fifties, so these two values come from the sheet's
    // defaults and must pass through OK unchanged.
    EXPECT_FALSE(dialog.PaperInfo->GraphFiveflg);
    EXPECT_FALSE(dialog.PaperInfo->GraphTenflg);
    EXPECT_TRUE(dialog.PaperInfo->GraphFiftyflg);
    EXPECT_EQ(dialog.PaperInfo->GridColor, 3);
}

// Cancel, Escape and the close box after edits on both tabs: nothing reaches
// the sheet, whose bytes stay as they were.
TEST_F(TempWizardFormTest, CancelEscapeAndTheCloseBoxLeaveTheSheetUntouched)
{
    // With a figure on the sheet, the dialog's copied list is not empty.
    AddFigure(sheet->LstFigure, 17, 1);
    // The sheet as FileSave writes it, so one comparison covers everything that would go into the
    // file.
    const QByteArray before = Bytes(*sheet);
    // Three ways to leave without OK. Escape is sent to whichever widget has the focus, as a real
    // key press would be.
    const std::function<void(TempWizardForm&)> closings[] = {
        [](TempWizardForm& dialog) { Press(dialog, QStringLiteral("Command4")); },
        [](TempWizardForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
        [](TempWizardForm& dialog) { dialog.close(); },
    };
    // The rounds share one sheet and do not reset it; each relies on the one before having left it
    // untouched.
    for (const auto& close : closings) {
        TempWizardForm& dialog = Open(1);
        const int result = ExecWith(dialog, [this, &dialog, &close] {
            TypeAndLeave(Box("Text15"), QStringLiteral("別名"));
            ClickTab(1);
            QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optOrientation1")), Qt::LeftButton);
            Press(dialog, QStringLiteral("Command1"));
            TypeAndLeave(Box("Text3"), QStringLiteral("30"));
            close(dialog);
        });
        EXPECT_EQ(result, int(QDialog::Rejected));
        // All three ways must look the same to the caller: Rejected, with ret 0.
        EXPECT_EQ(dialog.ret, 0);
        EXPECT_EQ(Bytes(*sheet), before);
        EXPECT_EQ(sheet->Caption, QStringLiteral("G1"));
    }
    // The typed name was committed to the box on leaving it, yet a renaming may be entered only by
    // OK or the template button.
    EXPECT_TRUE(renames.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TempWizardFormTest, OkCommitsTheNameAndRenewsTheScalesOfEveryFigureAndPartner)
{
    // The site then lists a sheet under the name the dialog is handed, as it does when an existing
    // sheet is edited.
    AddSiteSheet(QStringLiteral("G1"));
    QStringList renewed;
    TempWizardForm& dialog = Open(1);
    // Added to the dialog's list after Open, not to the sheet: the Copy inherited from TestFigure
    // builds a plain TestFigure, which would note nothing.
    dialog.LstFigure.Add(std::make_unique<ScaleNotingFigure>(1, &renewed));
    // The list takes ownership; the returned pointer serves only to hang a partner on the figure.
    CFigure* second = dialog.LstFigure.Add(std::make_unique<ScaleNotingFigure>(2, &renewed));
    second->SetFigShare(std::make_unique<ScaleNotingFigure>(3, &renewed));
    ExecWith(dialog, [this, &dialog] {
        TypeAndLeave(Box("Text15"), QStringLiteral("変位グラフ"));
        // The current name follows as soon as the box is left, before OK is pressed.
        EXPECT_EQ(CurrentGraphName, QStringLiteral("変位グラフ"));
        Press(dialog, QStringLiteral("Command3"));
    });
    EXPECT_EQ(dialog.ret, -1);
    EXPECT_EQ(dialog.GraphName, QStringLiteral("変位グラフ"));
    // Recorded as kind, old name and new name, so this is one renaming of kind 11 from G1.
    EXPECT_EQ(renames, QStringList({"11:G1>変位グラフ"}));
    // Each figure once, in list order, and the partner too, although it hangs on figure 2 and is
    // not in the list itself.
    EXPECT_EQ(renewed, QStringList({"1", "2", "3"}));
    EXPECT_TRUE(messages.isEmpty());
}

// Registering a template takes the entries over first and leaves the dialog
// open, whether the register is cancelled or confirmed; Cancel afterwards keeps the template, and the renaming it entered
// stays entered, while the sheet keeps its name and settings.
TEST_F(TempWizardFormTest, TheTemplateButtonCommitsTheEntriesAndRegistersWhileTheDialogStaysOpen)
{
    const QByteArray before = Bytes(*sheet);
    TempWizardForm& dialog = Open(1);
    ExecWith(dialog, [this, &dialog] {
        TypeAndLeave(Box("Text15"), QStringLiteral("沈下"), Qt::Key_Return);
        ClickTab(1);
        auto* grid = Child<QCheckBox>(dialog, QStringLiteral("Check1"));
        grid->setFocus();
        // Space toggles the grid box. The sheet starts with the grid off, so the IsGraph seen as
        // true further down proves that the template button took the entry over without OK.
        QTest::keyClick(grid, Qt::Key_Space);
        // Cancelling the register writes nothing.
        OnNextModal<SaveTempForm>([](SaveTempForm& registerForm) { Press(registerForm, QStringLiteral("Command2")); });
        Press(dialog, QStringLiteral("Command2"));
        EXPECT_TRUE(GraphTemplateFiles::List().isEmpty());
        // The answer must be arranged before the press, which opens the register form and waits
        // for it.
        OnNextModal<SaveTempForm>([](SaveTempForm& registerForm) {
            TypeInto(Child<QLineEdit>(registerForm, QStringLiteral("Text1")), QStringLiteral("沈下様式"));
            Press(registerForm, QStringLiteral("Command1"));
        });
        Press(dialog, QStringLiteral("Command2"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.GraphName, QStringLiteral("沈下"));
        EXPECT_TRUE(dialog.PaperInfo->IsGraph);
        Press(dialog, QStringLiteral("Command4"));
    });
    EXPECT_EQ(dialog.ret, 0);
    EXPECT_EQ(GraphTemplateFiles::List(), QStringList({"沈下様式.tpl"}));
    // Only one entry although the button was pressed twice: by the second press the name has
    // already been taken over.
    EXPECT_EQ(renames, QStringList({"11:G1>沈下"}));
    EXPECT_EQ(Bytes(*sheet), before);
    EXPECT_TRUE(messages.isEmpty());
}

// One attempt at OK: the sheet handed in, what is typed, and the message that must stop it, if
// any.
struct OkRefusal {
    const char* label;
    int16_t showmode;
    const char* handedName; // the sheet's name as handed in
    // Null and "" differ: null types nothing, while "" empties the box.
    const char* typedName;  // typed into the name box; none keeps the handed name
    // False sets the end equal to the start, which already counts as out of order.
    bool periodInOrder;
    // Handed in by the caller and refused by the name box too: OK is pressed
    // after the focus has left the window (another program was activated)
    // without the box being left for another control.
    bool badHandedName;
    const char* message; // none: OK closes the dialog
};

// The site holds "A" and "B". Names become file names: they are checked again
// at OK, and a name differing from another sheet's only in letter case is taken.
TEST_F(TempWizardFormTest, OkRefusesWhatWouldMakeABadSheetAndKeepsTheDialogOpen)
{
    const char* empty = "1文字以上のグラフ名を指定してください。";
    const char* taken = "このグラフ名は既に使用されています。別の名前に変更してください。";
    const char* period = "開始日時は終了日時より古くしてください。";
    // Also the answer to ".." and to a control character, though the text lists neither.
    const char* characters = "\\ / : , ; * ? \"< > | の文字は使用できません。";
    const char* tooLong = "値が有効範囲にありません。\r入力範囲(半角60文字)";
    // In showmode 1 the handed name is the sheet's own, so "A" and even "a" pass while "b"
    // collides with "B". In showmode 0 there is no own name yet, so the same "A" is taken.
    const OkRefusal cases[] = {
        {"empty", 1, "A", "", true, false, empty},
        {"blanks only", 1, "A", "   ", true, false, empty},
        {"another sheet's", 1, "A", "B", true, false, taken},
        {"another sheet's but for case", 1, "A", "b", true, false, taken},
        {"own name", 1, "A", nullptr, true, false, nullptr},
        {"own name in another case", 1, "A", "a", true, false, nullptr},
        {"a new sheet's taken name", 0, "A", nullptr, true, false, taken},
        {"a new sheet's free name", 0, "C", nullptr, true, false, nullptr},
        {"start not before end", 1, "A", nullptr, false, false, period},
        {"handed-in slash", 0, "x/y", nullptr, true, true, characters},
        {"handed-in dots", 0, "..", nullptr, true, true, characters},
        {"handed-in control character", 0, "x\ty", nullptr, true, true, characters},
        {"handed-in 61 bytes", 0, "0123456789012345678901234567890123456789012345678901234567890", nullptr, true,
         true, tooLong},
    };
    // These are separate sheets; the one being edited is not in the site's list. Its own name can
    // thus be recognised only by the name handed in.
    AddSiteSheet(QStringLiteral("A"));
    AddSiteSheet(QStringLiteral("B"));
    for (const OkRefusal& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture's records run on through the whole test; without clearing them the exact
        // comparisons below would see earlier rows.
        messages.clear();
        renames.clear();
        sheet->Caption = QString::fromUtf8(c.handedName);
        if (!c.periodInOrder)
            sheet->GraphInfo().DateEnd = sheet->GraphInfo().DateStart;
        TempWizardForm& dialog = Open(c.showmode);
        ExecWith(dialog, [this, &dialog, &c] {
            if (c.typedName)
                TypeAndLeave(Box("Text15"), QString::fromUtf8(c.typedName), Qt::Key_Return);
            if (c.badHandedName)
                Box("Text15")->clearFocus();
            else
                ClickTab(1);
            Press(dialog, QStringLiteral("Command3"));
            if (c.message) {
                EXPECT_TRUE(dialog.isVisible());
                // Most rows press OK from the second tab, so this shows that a refusal brings the
                // first tab back to the front.
                EXPECT_EQ(Tabs()->currentIndex(), 0);
                // The focus belongs in the name box only when the name was refused, not for a
                // refused period.
                if (c.periodInOrder) {
                    EXPECT_EQ(QApplication::focusWidget(), Box("Text15"));
                }
                // A refused OK leaves the dialog running; Cancel ends it and gives the ret of 0
                // expected below.
                Press(dialog, QStringLiteral("Command4"));
            }
        });
        EXPECT_EQ(dialog.ret, c.message ? 0 : -1);
        // Compares the whole list, so a message shown twice fails as well.
        EXPECT_EQ(messages, c.message ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
        if (c.message) {
            EXPECT_TRUE(renames.isEmpty());
        }
        // The sheet serves every row; this undoes the end date that the period row moved to the
        // start.
        sheet->GraphInfo().DateEnd = 45100.0;
    }
}

} // namespace
