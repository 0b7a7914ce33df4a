/*
 * Drives the print scale dialog the way a user would and checks the scale it hands back, the texts
 * it shows and the message boxes it raises. Ask opens a new PrintViewForm at 100 %, runs the
 * test's actions on it and returns Per once the dialog is left. Printer settings and the recorded
 * boxes outlive a form, so tests that open the dialog more than once depend on what the earlier
 * opening left and clear or reset it where that matters. The one plain TEST calls the static scale
 * and preview calculations without a dialog.
 */
#include "FakePrinters.h"

#include "../support/WindowDriving.h"

#include "print/PrintScaleBox.h"

#include <QLabel>
#include <QPushButton>

class PrintViewFormTest : public FakePrintersTest {
protected:
    // Opens the dialog on a sheet paper as the print does, plays the user's
    // actions inside it and answers the scale.
    int16_t Ask(double paperWidth, double paperHeight, std::function<void(PrintViewForm&)> user)
    {
        // The form lives just for this call, so a test has to read box texts inside its action;
        // afterwards Per is what remains. The action must finish with a step that leaves the
        // dialog, such as Print, reject or close.
        PrintViewForm form;
        // A starting scale of 100 lets the tests tell an untouched scale from a typed one and from
        // PrintScaleBox::NoValue, the answer when nothing is to be printed.
        form.Per = 100;
        form.PaperWidth = paperWidth;
        form.PaperHeight = paperHeight;
        ExecWith(form, [&form, user] { user(form); });
        return form.Per;
    }
    static QString BoxText(PrintViewForm& form, const char* name)
    {
        return Child<QLineEdit>(form, QString::fromLatin1(name))->text();
    }
    static void Print(PrintViewForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK"))); }
};

// Page side over paper side is taken for width and height, and the ratio further from 1 becomes
// the percentage. A 200 x 100 sheet on a 210 x 297 page gives 1.05 and 2.97, hence 297. A zero
// side gives no scale at all.
TEST(PrintViewFormRules, TheReferenceScaleFollowsTheSideFurthestFromTrueSize)
{
    struct Case {
        double paperW, paperH, pageW, pageH;
        std::optional<int16_t> scale;
    };
    const Case cases[] = {
        {420, 297, 297, 210, 71},    // from the height ratio
        {210, 297, 297, 420, 141},   // from the width ratio
        {200, 100, 210, 297, 297},   // a small sheet enlarges past the page
        {297, 210, 297, 210, 100},
        {420.4, 296.6, 297, 210, 71}, // whole millimetres first
        {0, 297, 297, 210, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintViewForm::ReferenceScale(c.paperW, c.paperH, c.pageW, c.pageH), c.scale) << c.paperW;

    // A3 landscape at 100 % beside an A4 landscape page in a 220 x 170 picture.
    const auto [sheet, page] = PrintViewForm::AreaPreview(100, 420, 297, 297, 210, QSizeF(220, 170));
    // The width limits the fit, as 220/420 is smaller than 170/297, and the division by 1.1 leaves
    // a margin. The sheet becomes 200 wide with 10 free at the left; the page becomes 100 high
    // with 35 free above it.
    const double factor = 220.0 / 420.0 / 1.1;
    EXPECT_NEAR(sheet.width(), 420 * factor, 1e-9);
    EXPECT_NEAR(sheet.left(), (220 - 420 * factor) / 2, 1e-9);
    EXPECT_NEAR(page.height(), 210 * factor, 1e-9);
    EXPECT_NEAR(page.top(), (170 - 210 * factor) / 2, 1e-9);
}

TEST_F(PrintViewFormTest, TheScaleBoxTakesWholeScalesFrom1To400AndGivesTheLastOneBackOtherwise)
{
    struct Case {
        const char* typed;
        bool accepted;
        int16_t printed;
    };
    // An empty box counts as "keep the scale" and brings back 100 without a message, while 0, 401,
    // a fraction and letters are refused with one. Both ends of the range, 1 and 400, are
    // accepted, and blanks around a number are ignored.
    const Case cases[] = {
        {"", true, 100}, {"0", false, 100},   {"401", false, 100}, {"12.5", false, 100},
        {"abc", false, 100}, {"400", true, 400}, {"1", true, 1}, {" 50 ", true, 50},
    };
    for (const Case& c : cases) {
        // One fixture serves all the cases, so a box left from a refused case would fail the next
        // accepted one.
        boxes.boxes.clear();
        QString shown;
        const int16_t per = Ask(420, 297, [&](PrintViewForm& form) {
            auto* box = Child<QLineEdit>(form, QStringLiteral("Text2"));
            TypeInto(box, QString::fromLatin1(c.typed));
            // Tab takes the focus out of the box, which is what triggers the check. The events are
            // processed before the text is read so that a correction put back into the box is
            // already visible.
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            shown = box->text();
            Print(form);
        });
        EXPECT_EQ(per, c.printed) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(boxes.boxes.empty()) << c.typed;
            // An accepted entry is rewritten as the bare number: " 50 " shows as "50" and an empty
            // box as "100". A refused one comes back padded to five characters instead, so the two
            // branches compare different forms.
            EXPECT_EQ(shown, QString::number(c.printed)) << c.typed;
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
            EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("\r入力範囲(1～400)"))) << c.typed;
            EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(shown, QStringLiteral("  100")) << "the last scale right-aligned in five";
        }
    }
}

TEST_F(PrintViewFormTest, ArrowKeysLeaveTheBoxOnlyWithAScaleInRange)
{
    const int16_t atTop = Ask(420, 297, [&](PrintViewForm& form) {
        auto* box = Child<QLineEdit>(form, QStringLiteral("Text2"));
        TypeInto(box, QStringLiteral("400"));
        QTest::keyClick(box, Qt::Key_Up);
        QApplication::processEvents();
        // Up leads to ComPrint and Down, further below, to Command1, so the arrow keys work as
        // focus moves that pass through the same range check as Tab.
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(form, QStringLiteral("ComPrint")));
        TypeInto(box, QStringLiteral("401"));
        QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box) << "a refused scale keeps the focus";
        // The value given back is the last accepted one, here 400, and not the 100 the dialog
        // opened with. Its leading blanks do no harm: printing straight afterwards still answers
        // 400.
        EXPECT_EQ(box->text(), QStringLiteral("  400"));
        Print(form);
    });
    EXPECT_EQ(atTop, 400);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("入力範囲(1～400)")));

    boxes.boxes.clear();
    const int16_t atBottom = Ask(420, 297, [&](PrintViewForm& form) {
        auto* box = Child<QLineEdit>(form, QStringLiteral("Text2"));
        TypeInto(box, QStringLiteral("0"));
        QTest::keyClick(box, Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box);
        TypeInto(box, QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(form, QStringLiteral("Command1")));
        Print(form);
    });
    EXPECT_EQ(atBottom, 1);
    // The single box belongs to the refused 0; accepting 1 added none.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// Typed scales end at 400, but the reference scale may pass that. For 100 x 50 on 210 x 297 the
// ratios are 2.10 and 5.94, so Text7 shows 594, and Command1 copies it into Text2 without the
// range message.
TEST_F(PrintViewFormTest, TheReferenceScaleIsCopiedUnrefusedAndPrintedAtEvenAbove400)
{
    // A 100 x 50 sheet on the default A4 portrait page.
    const int16_t per = Ask(100, 50, [&](PrintViewForm& form) {
        EXPECT_EQ(BoxText(form, "Text1"), QStringLiteral("Office A4"));
        EXPECT_EQ(BoxText(form, "Text3"), QStringLiteral("100"));
        EXPECT_EQ(BoxText(form, "Text4"), QStringLiteral("210"));
        EXPECT_EQ(BoxText(form, "Text6"), QStringLiteral("297"));
        EXPECT_EQ(BoxText(form, "Text7"), QStringLiteral("594"));
        EXPECT_EQ(BoxText(form, "Text2"), QStringLiteral("100"));
        ClickInto(Child<QPushButton>(form, QStringLiteral("Command1")));
        EXPECT_EQ(BoxText(form, "Text2"), QStringLiteral("594"));
        SaveShot(form, QStringLiteral("PrintViewForm"));
        Print(form);
    });
    EXPECT_EQ(per, 594);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PrintViewFormTest, CancelTheCloseBoxAndEscapePrintNothing)
{
    const std::function<void(PrintViewForm&)> ways[] = {
        [](PrintViewForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("ComCancel"))); },
        [](PrintViewForm& form) { form.close(); },
        [](PrintViewForm& form) { QTest::keyClick(&form, Qt::Key_Escape); },
    };
    for (const auto& way : ways) {
        EXPECT_EQ(Ask(420, 297, [&way](PrintViewForm& form) {
                      // Typing 50 first makes the check meaningful: neither the typed 50 nor the
                      // opening 100 may come back, whichever way the dialog is left.
                      TypeInto(Child<QLineEdit>(form, QStringLiteral("Text2")), QStringLiteral("50"));
                      way(form);
                  }),
                  PrintScaleBox::NoValue);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PrintViewFormTest, APrinterChosenInTheSetupIsShownSavedAndPutBackAtTheNextOpening)
{
    // Stands in for the system's printer dialog: it edits the settings in place and returns true
    // for an accepted choice. Paper 8 with orientation 2 is what yields the 420 x 297 page
    // expected below.
    ApiPrinterSetupModule::PrintSetupDialog = [](QWidget* owner, int32_t, PrinterSetup& setup) {
        EXPECT_NE(owner, nullptr);
        setup.deviceName = QStringLiteral("Plotter A3");
        setup.paperSize = 8;
        setup.orientation = 2;
        return true;
    };
    const int16_t per = Ask(420, 297, [&](PrintViewForm& form) {
        // The sides give 210/420 = 0.5 and 297/297 = 1, so the width decides. After the change to
        // a 420 x 297 page both ratios are 1 and the reference becomes 100.
        EXPECT_EQ(BoxText(form, "Text7"), QStringLiteral("50")) << "A3 landscape on A4 portrait";
        TypeInto(Child<QLineEdit>(form, QStringLiteral("Text2")), QStringLiteral("80"));
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComPrint")));
        EXPECT_EQ(BoxText(form, "Text1"), QStringLiteral("Plotter A3"));
        EXPECT_EQ(BoxText(form, "Text4"), QStringLiteral("420"));
        EXPECT_EQ(BoxText(form, "Text6"), QStringLiteral("297"));
        EXPECT_EQ(BoxText(form, "Text7"), QStringLiteral("100"));
        EXPECT_EQ(BoxText(form, "Text2"), QStringLiteral("80")) << "the print scale stays";
        Print(form);
    });
    EXPECT_EQ(per, 80);
    EXPECT_EQ(ApiPrinterSetupModule::SavedPrinterSettings->DeviceName, QStringLiteral("Plotter A3"));

    // The next opening starts on the default printer and puts the saved one back.
    ApiPrinterSetupModule::SelectPrinter(QStringLiteral("Office A4"), 9, 1, 1);
    Ask(420, 297, [&](PrintViewForm& form) {
        EXPECT_EQ(BoxText(form, "Text1"), QStringLiteral("Plotter A3"));
        EXPECT_EQ(BoxText(form, "Text4"), QStringLiteral("420"));
        form.reject();
    });
}

TEST_F(PrintViewFormTest, AfterTheLinkTheNextOpeningStartsOnTheDefaultPrinterAsItIsNow)
{
    // Changes the name alone and leaves the paper as it was, which is why the last opening of this
    // test expects a height of 297.
    ApiPrinterSetupModule::PrintSetupDialog = [](QWidget*, int32_t, PrinterSetup& setup) {
        setup.deviceName = QStringLiteral("Plotter A3");
        return true;
    };
    const int16_t per = Ask(420, 297, [&](PrintViewForm& form) {
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComPrint")));
        EXPECT_EQ(BoxText(form, "Text1"), QStringLiteral("Plotter A3"));
        // The link itself ends the dialog: no Print or reject follows, and the answer is NoValue,
        // with a message that there is no system printer screen.
        QTest::mouseClick(Child<QLabel>(form, QStringLiteral("Label18")), Qt::LeftButton);
    });
    EXPECT_EQ(per, PrintScaleBox::NoValue);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("システムのプリンタ設定画面がありません")));

    // Changes the faked system default while no dialog is open. The A2 paper gives 420 x 594, a
    // size the saved settings do not hold, so these texts can come from the default printer alone.
    defaultName = QStringLiteral("Plotter A3");
    papers[QStringLiteral("Plotter A3")] = QPageSize::A2;
    Ask(420, 297, [&](PrintViewForm& form) {
        EXPECT_EQ(BoxText(form, "Text1"), QStringLiteral("Plotter A3"));
        EXPECT_EQ(BoxText(form, "Text4"), QStringLiteral("420")) << "the driver's paper as it is now";
        EXPECT_EQ(BoxText(form, "Text6"), QStringLiteral("594"));
        form.reject();
    });
    // Once only: the opening after puts the saved settings back again.
    defaultName = QStringLiteral("Office A4");
    Ask(420, 297, [&](PrintViewForm& form) {
        EXPECT_EQ(BoxText(form, "Text1"), QStringLiteral("Plotter A3"));
        EXPECT_EQ(BoxText(form, "Text6"), QStringLiteral("297")) << "the A4 paper saved after the set-up";
        form.reject();
    });
}
