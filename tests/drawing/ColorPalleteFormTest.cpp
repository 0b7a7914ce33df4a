/*
 * Plays a user on the palette dialog and its colour chooser, then checks what reached the palette,
 * the redraw callback and the settings file. RunForm queues the user's actions and blocks in the
 * dialog's event loop; the actions work on the grid through TypeInCell, ChooseAt and Click and
 * have to close the dialog themselves. The palette pointer in ZColor_, the settings folder and
 * Qt's custom colours are shared by the whole process, so the fixture sets the first two before a
 * test and clears them after it.
 */
#include "drawing/ColorPalleteForm.h"
#include "drawing/DrawDefine.h"
#include "drawing/QvColorDialog.h"
#include "drawing/ZColor_.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// A site palette that the colour codes resolve against, a counter standing for
// the site's changed flag and redraw, and the chooser's settings in a temporary
// folder.
class ColorPalleteFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.isValid());
        QvColorDialog::SetSettingsFolder(settings.path());
        // Entry 3 gets known values, which the tests read back in grid row 3 as the name, 100, 180
        // and 220.
        palette.ColorName[3] = QStringLiteral("水色");
        palette.ColorRGB[3] = WinRgb(100, 180, 220);
        ZColor_::Instance().SetPalette(&palette);
    }

    // Runs while the members still exist, so the singleton and the chooser let go of palette and
    // folder before the fixture destroys them.
    void TearDown() override
    {
        ZColor_::Instance().SetPalette(nullptr);
        QvColorDialog::SetSettingsFolder(QString());
    }

    // Shows the dialog as the main window does, with the user's actions played
    // inside it.
    int RunForm(const std::function<void(ColorPalleteForm&, QTableWidget&)>& user)
    {
        ColorPalleteForm form(palette, [this] { ++applied; });
        // The zero timer fires only once exec() runs its event loop, so the actions meet a dialog
        // that is already shown. The reference to form stays valid because exec() returns only
        // after the dialog has ended.
        QTimer::singleShot(0, &form, [&form, user] {
            user(form, *form.findChild<QTableWidget*>(QStringLiteral("Grid")));
            // Actions that forget to close the dialog would otherwise leave exec() waiting for
            // ever. The result -1 is neither Accepted (1) nor Rejected (0).
            if (form.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                form.done(-1);
            }
        });
        return form.exec();
    }

    static void Click(QWidget& form, const char* name)
    {
        QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // Types into a cell as the user does: F2, the text over the old one, Enter.
    static void TypeInCell(QTableWidget& grid, int row, int column, const QString& text)
    {
        grid.setCurrentCell(row, column);
        QTest::keyClick(&grid, Qt::Key_F2);
        // indexWidget also gives the editor that the delegate opened for the cell; null means that
        // F2 opened none. An ASSERT leaves only this function, so the caller's actions go on after
        // a failure.
        QWidget* editor = grid.indexWidget(grid.model()->index(row, column));
        ASSERT_NE(editor, nullptr);
        QLineEdit* line = qobject_cast<QLineEdit*>(editor);
        // The editor may be a line edit itself or a widget that holds one, as a spin box does.
        if (line == nullptr)
            line = editor->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        // Deleting first matters for an empty text: keyClicks then types nothing and the cell is
        // committed empty.
        QTest::keyClick(line, Qt::Key_Delete);
        // keyClicks sends one key per ASCII character, so a single character from 0x80 up sends
        // the whole text the other way.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(line, text);
        } else {
            // Japanese text arrives from the input method as a committed string.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(line, &commit);
        }
        // Enter goes to the editor and not to a line edit inside it, because the delegate's event
        // filter, which commits the value, sits on the editor.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid takes the value on its next turn
    }

    static QColor Sample(QTableWidget& grid, int row)
    {
        return grid.item(row, ColorPalleteForm::SampleColumn)->background().color();
    }

    // Double-clicks a sample cell and, inside the colour chooser that opens,
    // plays `chooser` (which ends it).
    static void ChooseAt(QTableWidget& grid, int row, const std::function<void(QColorDialog&)>& chooser)
    {
        bool opened = false;
        // Queued before the double-click, which blocks in the chooser's own event loop until the
        // chooser ends; the timer fires inside that loop. If no colour dialog is the active modal
        // widget, the ASSERT leaves only the lambda and opened stays false for the last check.
        QTimer::singleShot(0, &grid, [&opened, chooser] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            chooser(*dialog);
        });
        // The rectangle is in viewport coordinates, so the clicks are sent to the viewport and not
        // to the table.
        const QRect cell = grid.visualItemRect(grid.item(row, ColorPalleteForm::SampleColumn));
        // The user picks the cell, then double-clicks it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_TRUE(opened);
    }

    static void PressChooserButton(QColorDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

    QTemporaryDir settings;
    ColorPalette palette = ColorPalette::Default();
    int applied = 0;
};

// Three ways out: an edit and Cancel, defaults with an edit and Cancel, and the same with Escape.
// All run on one fixture, so a change that leaks from one round also fails the later ones.
TEST_F(ColorPalleteFormTest, CancelLeavesThePaletteAndTheSiteAsTheyWere)
{
    const ColorPalette before = palette;
    const struct {
        bool defaultsFirst;
        bool byEscape;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        const int result = RunForm([&c](ColorPalleteForm& form, QTableWidget& grid) {
            if (c.defaultsFirst) {
                Click(form, "CommandDefault");
                EXPECT_EQ(grid.item(3, 0)->text(), DrawDefine::DefaultPaletteNames()[3]);
            }
            // The edit is committed before the dialog is left, so there is a real change to throw
            // away.
            TypeInCell(grid, 5, ColorPalleteForm::GreenColumn, QStringLiteral("9"));
            // Escape goes to the form after the cell editor has closed; in an open editor it would
            // only end the editing.
            if (c.byEscape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                Click(form, "CommandCancel");
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(palette, before);
        EXPECT_EQ(applied, 0);
    }
}

TEST_F(ColorPalleteFormTest, OkWithoutAnEditStillMarksTheSiteAndRedraws)
{
    const ColorPalette before = palette;
    RunForm([](ColorPalleteForm& form, QTableWidget& grid) {
        EXPECT_EQ(grid.rowCount(), 16);
        EXPECT_EQ(grid.item(3, 0)->text(), QStringLiteral("水色"));
        EXPECT_EQ(grid.item(3, 1)->text(), QStringLiteral("100"));
        EXPECT_EQ(grid.item(3, 2)->text(), QStringLiteral("180"));
        EXPECT_EQ(grid.item(3, 3)->text(), QStringLiteral("220"));
        EXPECT_EQ(Sample(grid, 3), QColor(100, 180, 220));
        EXPECT_EQ(Sample(grid, 12), QColor(255, 0, 0));
        // A picture for looking at; whether it could be saved is not checked.
        form.grab().save(QDir::currentPath() + QStringLiteral("/ColorPalleteForm.png"));
        Click(form, "CommandOK");
    });
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(palette, before);
}

TEST_F(ColorPalleteFormTest, TypedColoursShowAtOnceAndTakeEffectOnOk)
{
    RunForm([](ColorPalleteForm& form, QTableWidget& grid) {
        TypeInCell(grid, 3, ColorPalleteForm::NameColumn, QStringLiteral("若草"));
        TypeInCell(grid, 3, ColorPalleteForm::RedColumn, QStringLiteral("170"));
        // Only red has been typed so far: the sample mixes the new 170 with the old 180 and 220.
        EXPECT_EQ(Sample(grid, 3), QColor(170, 180, 220));
        TypeInCell(grid, 3, ColorPalleteForm::GreenColumn, QStringLiteral("210"));
        // The cells take 0 to 255 only: a third digit beyond 255 is refused, and
        // an emptied cell keeps its value.
        TypeInCell(grid, 3, ColorPalleteForm::BlueColumn, QStringLiteral("600"));
        // Of 600 the editor keeps 60, since the last 0 would take it beyond 255.
        EXPECT_EQ(grid.item(3, 3)->text(), QStringLiteral("60"));
        TypeInCell(grid, 4, ColorPalleteForm::RedColumn, QString());
        EXPECT_EQ(grid.item(4, 1)->text(), QStringLiteral("128"));
        EXPECT_EQ(Sample(grid, 3), QColor(170, 210, 60));
        Click(form, "CommandOK");
    });
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(palette.ColorName[3], QStringLiteral("若草"));
    EXPECT_EQ(palette.ColorRGB[3], WinRgb(170, 210, 60));
    // The emptied red of row 4 is written back as its old 128, not as 0.
    EXPECT_EQ(palette.ColorRGB[4], WinRgb(128, 0, 0));
    // Sheets draw code 3 in the new colour without any edit of their own.
    EXPECT_EQ(ZColor_::Instance().ToRGB(3), WinRgb(170, 210, 60));
}

// The whole palette is compared, including entry 3, to which SetUp gave a name and colour.
TEST_F(ColorPalleteFormTest, DefaultsThenOkRestoresTheDefaultPalette)
{
    RunForm([](ColorPalleteForm& form, QTableWidget&) {
        Click(form, "CommandDefault");
        Click(form, "CommandOK");
    });
    EXPECT_EQ(palette, ColorPalette::Default());
    EXPECT_EQ(applied, 1);
}

TEST_F(ColorPalleteFormTest, ChooserStartsFromTheCellAndFillsTheRow)
{
    RunForm([this](ColorPalleteForm& form, QTableWidget& grid) {
        // Cancelling the chooser leaves the row as it was.
        ChooseAt(grid, 3, [](QColorDialog& dialog) {
            EXPECT_EQ(dialog.currentColor(), QColor(100, 180, 220));
            EXPECT_EQ(QColorDialog::customColor(0), QColor(100, 180, 220));
            // Changed before Cancel, so that a chooser passing its colour on regardless would show
            // in the row.
            dialog.setCurrentColor(QColor(1, 2, 3));
            PressChooserButton(dialog, QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(grid.item(3, 1)->text(), QStringLiteral("100"));
        EXPECT_EQ(Sample(grid, 3), QColor(100, 180, 220));

        ChooseAt(grid, 3, [](QColorDialog& dialog) {
            dialog.grab().save(QDir::currentPath() + QStringLiteral("/QvColorDialog.png"));
            dialog.setCurrentColor(QColor(40, 50, 60));
            PressChooserButton(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(grid.item(3, 1)->text(), QStringLiteral("40"));
        EXPECT_EQ(grid.item(3, 2)->text(), QStringLiteral("50"));
        EXPECT_EQ(grid.item(3, 3)->text(), QStringLiteral("60"));
        EXPECT_EQ(Sample(grid, 3), QColor(40, 50, 60));
        // The chooser's OK changes the grid only; the callback waits for OK on the form.
        EXPECT_EQ(applied, 0);
        Click(form, "CommandOK");
    });
    EXPECT_EQ(palette.ColorRGB[3], WinRgb(40, 50, 60));
}

TEST_F(ColorPalleteFormTest, CustomColoursAreOfferedAgainInALaterUse)
{
    const QColor custom(11, 22, 33);
    RunForm([&custom](ColorPalleteForm& form, QTableWidget& grid) {
        ChooseAt(grid, 1, [&custom](QColorDialog& dialog) {
            QColorDialog::setCustomColor(5, custom); // the user adds a custom colour
            PressChooserButton(dialog, QDialogButtonBox::Ok);
        });
        // Cancelling the form drops the new row colour but not the custom colours, which the
        // chooser has stored by then.
        Click(form, "CommandCancel");
    });
    EXPECT_TRUE(QFile::exists(QvColorDialog::SettingsFilePath()));
    EXPECT_TRUE(QvColorDialog::SettingsFilePath().startsWith(settings.path()));

    // Another colour dialog of the program has changed the shared set since.
    QColorDialog::setCustomColor(5, Qt::white);
    // Entry 5 of Qt's shared set is white now, so a chooser that merely left that set alone would
    // offer white here.
    RunForm([&custom](ColorPalleteForm& form, QTableWidget& grid) {
        ChooseAt(grid, 2, [&custom](QColorDialog& dialog) {
            EXPECT_EQ(QColorDialog::customColor(5), custom);
            // Custom colour 0 is always the cell's colour.
            EXPECT_EQ(QColorDialog::customColor(0), QColor(0, 128, 0));
            PressChooserButton(dialog, QDialogButtonBox::Cancel);
        });
        Click(form, "CommandCancel");
    });
}

// Runs without the fixture and so sets and clears the settings folder itself.
TEST(QvColorDialogTest, CustomColoursAndTheirSettingsFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QvColorDialog::SetSettingsFolder(folder.path());

    QvColorDialog fresh;
    for (int i = 0; i < QvColorDialog::CustomColorCount; ++i)
        EXPECT_EQ(fresh.CustomColor(i), 0xFFFFFF) << i;
    // 16 and -1 lie outside the entries: the writes are ignored and the reads give 0, not the 5
    // passed in.
    fresh.SetCustomColor(16, 5);
    fresh.SetCustomColor(-1, 5);
    EXPECT_EQ(fresh.CustomColor(16), 0);
    EXPECT_EQ(fresh.CustomColor(-1), 0);
    fresh.SetCustomColor(2, int32_t(0x80000005)); // a system colour, no RGB
    EXPECT_EQ(fresh.CustomColor(2), -1);
    // The high byte 0x02 is dropped and 0x123456 remains.
    fresh.SetCustomColor(3, 0x02123456); // palette-relative
    EXPECT_EQ(fresh.CustomColor(3), 0x123456);

    // A damaged settings file gives white for every entry it cannot hold.
    QFile file(QvColorDialog::SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In turn: no number, a negative one, one above 0xFFFFFF (16777215), and 255, which is valid
    // and has to survive its bad neighbours.
    file.write("[CustomColors]\nColor0=abc\nColor1=-4\nColor2=99999999\nColor3=255\n\x01\xff garbage=\n");
    file.close();
    // A new object, built after close() has put the bytes into the file, so that it reads them.
    QvColorDialog loaded;
    EXPECT_EQ(loaded.CustomColor(0), 0xFFFFFF);
    EXPECT_EQ(loaded.CustomColor(1), 0xFFFFFF);
    EXPECT_EQ(loaded.CustomColor(2), 0xFFFFFF);
    EXPECT_EQ(loaded.CustomColor(3), 255);
    QvColorDialog::SetSettingsFolder(QString());
}
