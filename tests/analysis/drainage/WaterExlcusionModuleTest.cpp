/*
 * Tests the helpers that move numbers and dates between variables and edit boxes or labels under a
 * value rule. TrialDialog holds a real window with two boxes and has the first one validated when
 * it loses the focus, so typed text passes through the same events as a user's. Message boxes are
 * recorded, and the tests compare the value returned, the text left in the box, the warning and
 * the place of the focus.
 */
#include "analysis/drainage/WaterExlcusionModule.h"

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CValueInfo.h"
#include "RecordedMessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The judgement dialog's rules for its alpha and n boxes.
const CDblValueInfo AlphaRule = CValueInfo::NewDblValueInfo(0.001, 1, 1, 3, 0, MissingValue);
// The two rules differ in their null value as well as in range. The 4 pads the whole part, so 7 is
// shown as three blanks and a 7.
const CDblValueInfo NRule = CValueInfo::NewDblValueInfo(0, 99, 0, 0, 4, MissingInt16);

// A dialog whose box is taken when it loses the focus, as the judgement
// dialog takes its trial boxes.
struct TrialDialog : QObject {
    QDialog dialog;
    // Both boxes are children of the dialog, which deletes them.
    QLineEdit* box;
    QLineEdit* next;
    CDblValueInfo rule;
    double value;

    TrialDialog(const CDblValueInfo& boxRule, double startValue) : rule(boxRule), value(startValue)
    {
        auto* layout = new QVBoxLayout(&dialog);
        box = new QLineEdit(&dialog);
        next = new QLineEdit(&dialog);
        layout->addWidget(box);
        layout->addWidget(next);
        WaterExlcusionModule::SetFormatedDblToEdit(*box, value, rule);
        // The filter is in place before the dialog is shown, so the first time the box is left is
        // already caught.
        box->installEventFilter(this);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Focus events depend on the window being active, so nothing may be typed before this wait
        // ends.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The current value goes in as the one to fall back on, and the result replaces it: a
        // refused entry leaves `value` as it was.
        if (watched == box && event->type() == QEvent::FocusOut)
            value = WaterExlcusionModule::SetValidDblToEdit(*box, value, rule);
        // The event is passed on, so the box still does its own work on losing the focus.
        return QObject::eventFilter(watched, event);
    }

    void TypeAndLeave(const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
        // Selecting and deleting everything first removes the formatted text with its padding;
        // otherwise the typed characters would join it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(4, 4));
        // Events posted while the box was being left are handled here, before the test looks at
        // the focus.
        QCoreApplication::processEvents();
    }
};

struct TypedCase {
    const char* name;
    bool alpha; // the alpha box, else an n box
    double oldValue;
    QString typed;
    QString warning; // empty when taken
    double value;
    QString shown;
};

} // namespace

TEST(WaterExlcusionModule, TrialBoxesTakeOrRefuseWhatIsTyped)
{
    const QString alphaRange = QStringLiteral("\r入力範囲(0.001～1)");
    const QString nRange = QStringLiteral("\r入力範囲(0～99)");
    // The refusals cover three separate checks: "abc" is no number, 2 is one but exceeds 1, and
    // 0.1234 lies in the range but has four decimals where three are allowed. Each brings back the
    // old value in its formatted form, or an empty box if there was none.
    const std::vector<TypedCase> cases = {
        {"letters", true, 0.9, "abc", QStringLiteral("値が有効ではありません。") + alphaRange, 0.9, "0.900"},
        {"letters over an empty box", true, MissingValue, "x", QStringLiteral("値が有効ではありません。") + alphaRange,
         MissingValue, ""},
        {"above the range", true, 0.9, "2", QStringLiteral("値が有効範囲にありません。") + alphaRange, 0.9, "0.900"},
        {"four decimals", true, 0.9, "0.1234", QStringLiteral("値の精度が有効ではありません。") + alphaRange, 0.9,
         "0.900"},
        {"taken and normalised", true, 0.9, "0.5", "", 0.5, "0.500"},
        {"n padded to four", false, 30, "7", "", 7, "   7"},
        {"n lowest", false, 30, "0", "", 0, "   0"},
        {"n highest", false, 30, "99", "", 99, "  99"},
        {"n above", false, 30, "100", QStringLiteral("値が有効範囲にありません。") + nRange, 30, "  30"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedMessageBoxes boxes;
        TrialDialog d(c.alpha ? AlphaRule : NRule, c.oldValue);
        d.TypeAndLeave(c.typed);
        EXPECT_EQ(d.value, c.value);
        EXPECT_EQ(d.box->text(), c.shown);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.empty());
            // An accepted entry lets the focus move on, while a refused one brings it back to the
            // box.
            EXPECT_TRUE(d.next->hasFocus());
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, c.warning);
            EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(boxes.boxes[0].title, MessageBoxes::ProgramTitle());
            EXPECT_TRUE(d.box->hasFocus());
        }
    }
}

TEST(WaterExlcusionModule, BlankBoxGivesTheNullValueAndDisabledBoxKeepsNoFocus)
{
    RecordedMessageBoxes boxes;
    QLineEdit blanks(QStringLiteral("   "));
    // Blanks count as no entry: the result is the rule's null value and not the old 0.9, the text
    // stays as it is and no warning appears.
    EXPECT_EQ(WaterExlcusionModule::SetValidDblToEdit(blanks, 0.9, AlphaRule), MissingValue);
    EXPECT_EQ(blanks.text(), QStringLiteral("   "));
    EXPECT_EQ(WaterExlcusionModule::SetValidDblToEdit(blanks, 5, NRule), MissingInt16);

    TrialDialog d(AlphaRule, 0.9);
    // The focus leaves while the box still shows 0.900, so the filter accepts it silently. The
    // single message counted below then comes from the direct call.
    d.next->setFocus();
    QCoreApplication::processEvents();
    d.box->setText(QStringLiteral("abc"));
    d.box->setEnabled(false);
    // The bad text is still refused and the old value written back, but a disabled widget cannot
    // take the focus, so it stays on the other box.
    EXPECT_EQ(WaterExlcusionModule::SetValidDblToEdit(*d.box, 0.9, AlphaRule), 0.9);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.box->text(), QStringLiteral("0.900"));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(d.next->hasFocus());
}

TEST(WaterExlcusionModule, WritesValuesAndDatesInTheRulesForm)
{
    QLineEdit box(QStringLiteral("old"));
    WaterExlcusionModule::SetFormatedDblToEdit(box, MissingValue, AlphaRule);
    EXPECT_EQ(box.text(), QString());
    // Three whole places, the point and one decimal make five characters, hence two blanks before
    // 1.5.
    WaterExlcusionModule::SetFormatedDblToEdit(box, 1.5, CValueInfo::NewDblValueInfo(0.1, 99, 1, 1, 3, MissingValue));
    EXPECT_EQ(box.text(), QStringLiteral("  1.5"));

    const CDateValueInfo period = CValueInfo::NewDateValueInfo(NoDate, NoDate, NoDate, 1);
    QLabel label(QStringLiteral("old"));
    QLineEdit dateBox(QStringLiteral("old"));
    // The date carries 13 hours, and the rule's form leaves them out of the text.
    const double day = *OleDate::FromParts(2010, 3, 1, 13);
    WaterExlcusionModule::SetFormatedDateToLabel(label, day, period);
    WaterExlcusionModule::SetFormatedDateToEdit(dateBox, day, period);
    EXPECT_EQ(label.text(), QStringLiteral("2010/03/01"));
    EXPECT_EQ(dateBox.text(), QStringLiteral("2010/03/01"));
    // NoDate has to clear the earlier text, as a missing number does.
    WaterExlcusionModule::SetFormatedDateToLabel(label, NoDate, period);
    WaterExlcusionModule::SetFormatedDateToEdit(dateBox, NoDate, period);
    EXPECT_EQ(label.text(), QString());
    EXPECT_EQ(dateBox.text(), QString());
}
