/*
 * Tests how number and date rules are applied to edit boxes and labels: a typed number is either
 * taken and rewritten in its fixed format, or refused with a warning and replaced by the old
 * value. A table of inputs is run through both the warning and the silent variant, and further
 * tests cover blank input, null values and rule descriptors. Message boxes are caught by a
 * recorder that has to live while the code under test runs. The last part uses a real dialog,
 * since where the focus ends up after a refusal shows only with an active window.
 */
#include "common/Values.h"
#include "document/CValueInfo.h"
#include "document/ValuInfoModule.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the message boxes instead of showing them.
struct RecordedWarnings {
    std::vector<QString> texts;
    RecordedWarnings()
    {
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            // Checked for every box caught, so each test using the recorder also proves that it
            // was a warning with the program's title and OK as its only button.
            EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            EXPECT_EQ(box.title, MessageBoxes::ProgramTitle());
            texts.push_back(box.text);
            return QMessageBox::Ok;
        });
    }
    // The handler holds a pointer to this object, so it must be removed before the object is gone.
    ~RecordedWarnings() { MessageBoxes::SetHandler({}); }
    // A copy would not be the object the handler writes to, and its destructor would remove the
    // handler from under the original.
    RecordedWarnings(const RecordedWarnings&) = delete;
    RecordedWarnings& operator=(const RecordedWarnings&) = delete;
};

const QString PitchRange = QStringLiteral("入力範囲(0.5～99)");
const QString LayerRange = QStringLiteral("入力範囲(0～999.99)");

// One typed input with the outcome expected from both variants.
struct TakeCase {
    const char* name;
    bool pitch; // SurveyPitch, else ImmovableLayer
    QString typed;
    // What a refusal returns and writes back into the box.
    double oldValue;
    QString warning; // empty: the input is taken
    // On refusal equal to oldValue, otherwise the number typed.
    double result;
    QString shown;
};

const std::vector<TakeCase>& TakeCases()
{
    // Shown numbers put the integer part right-aligned in four columns, then the decimals of the
    // rule: 1.5 becomes "   1.5", 12.5 with two decimals "  12.50", 999.99 " 999.99". For the
    // pitch, 1.25 lies within 0.5 to 99 but is refused for its second decimal. A missing old value
    // comes back as an empty box.
    static const std::vector<TakeCase> cases = {
        {"below the range", true, "0.3", 1.5, QStringLiteral("値が有効範囲にありません。\r") + PitchRange, 1.5, "   1.5"},
        {"above the range", true, "100", 1.5, QStringLiteral("値が有効範囲にありません。\r") + PitchRange, 1.5, "   1.5"},
        {"too many decimals", true, "1.25", 1.5, QStringLiteral("値の精度が有効ではありません。\r") + PitchRange, 1.5,
         "   1.5"},
        {"no number", true, "abc", 2.5, QStringLiteral("値が有効ではありません。\r") + PitchRange, 2.5, "   2.5"},
        {"refused with no old value", true, "0.3", MissingValue,
         QStringLiteral("値が有効範囲にありません。\r") + PitchRange, MissingValue, ""},
        {"whole number", true, "2", 1.5, "", 2, "   2.0"},
        {"lowest accepted", true, " 0.5 ", 1.5, "", 0.5, "   0.5"},
        {"layer depth", false, "12.5", 1, "", 12.5, "  12.50"},
        {"deepest layer", false, "999.99", 1, "", 999.99, " 999.99"},
        {"layer too deep", false, "1000", 3, QStringLiteral("値が有効範囲にありません。\r") + LayerRange, 3, "   3.00"},
        {"negative layer", false, "-1", 3, QStringLiteral("値が有効範囲にありません。\r") + LayerRange, 3, "   3.00"},
    };
    return cases;
}

} // namespace

TEST(CValueInfo, FixedRulesOfTheInclinometerDialog)
{
    const CValueInfo& info = CValueInfo::Instance();
    // Both calls must give the same object, not an equal one.
    EXPECT_EQ(&info, &CValueInfo::Instance());
    EXPECT_EQ(info.ImmovableLayer.min, 0);
    EXPECT_EQ(info.ImmovableLayer.Max, 999.99);
    EXPECT_EQ(info.ImmovableLayer.intDigits, 3);
    EXPECT_EQ(info.ImmovableLayer.DecimalDigits, 2);
    // DecimalPos counts the columns before the point and is wider than intDigits, which leaves at
    // least one leading blank.
    EXPECT_EQ(info.ImmovableLayer.DecimalPos, 4);
    EXPECT_EQ(info.ImmovableLayer.NullValue, MissingValue);
    EXPECT_EQ(info.SurveyPitch.min, 0.5);
    EXPECT_EQ(info.SurveyPitch.Max, 99.0);
    EXPECT_EQ(info.SurveyPitch.intDigits, 2);
    EXPECT_EQ(info.SurveyPitch.DecimalDigits, 1);
    EXPECT_EQ(info.SurveyPitch.DecimalPos, 4);
    EXPECT_EQ(info.SurveyPitch.NullValue, MissingValue);
}

TEST(CValueInfo, TakesOrRefusesATypedNumber)
{
    const CValueInfo& info = CValueInfo::Instance();
    for (const TakeCase& c : TakeCases()) {
        SCOPED_TRACE(c.name);
        const CDblValueInfo& rule = c.pitch ? info.SurveyPitch : info.ImmovableLayer;
        {
            // The block ends this recorder before the next one is made. Otherwise its destructor
            // would remove the handler the second had just set.
            RecordedWarnings warnings;
            QLineEdit box(c.typed);
            EXPECT_EQ(info.SetValidDblToEdit(box, c.oldValue, rule), c.result);
            // The text is rewritten on success too: a typed "2" is shown as "   2.0".
            EXPECT_EQ(box.text(), c.shown);
            if (c.warning.isEmpty()) {
                EXPECT_TRUE(warnings.texts.empty());
            } else {
                // Stops here if there is no warning, since the next line reads the first element.
                ASSERT_EQ(warnings.texts.size(), 1u);
                EXPECT_EQ(warnings.texts[0], c.warning);
            }
        }
        {
            // The silent variant refuses and takes the same, without a word.
            RecordedWarnings warnings;
            // A new box with the raw input, because the first has already been rewritten.
            QLineEdit box(c.typed);
            EXPECT_EQ(info.SetValidDblToEdit2(box, c.oldValue, rule), c.result);
            EXPECT_EQ(box.text(), c.shown);
            EXPECT_TRUE(warnings.texts.empty());
        }
    }
}

TEST(CValueInfo, BlankBoxGivesTheNullValueAndKeepsItsText)
{
    RecordedWarnings warnings;
    const CValueInfo& info = CValueInfo::Instance();
    // Its null value differs from that of the pitch rule, so the results show that a blank box
    // takes the null value from the rule passed in and not a common constant.
    const CDblValueInfo wholeNumbers = CValueInfo::NewDblValueInfo(0, 100, 3, 0, 3, MissingInt16);
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral(" \t ")}) {
        QLineEdit box(text);
        EXPECT_EQ(info.SetValidDblToEdit(box, 1.5, info.SurveyPitch), MissingValue);
        // Blank input is not tidied up: even the blanks and the tab stay.
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(info.SetValidDblToEdit2(box, 7, wholeNumbers), MissingInt16);
        EXPECT_EQ(box.text(), text);
    }
    EXPECT_TRUE(warnings.texts.empty());
}

TEST(CValueInfo, WritesValuesAndDates)
{
    const CValueInfo& info = CValueInfo::Instance();
    // Starts with text so that an empty result proves the box was cleared.
    QLineEdit box("old");
    info.SetFormatedDblToEdit(box, MissingValue, info.ImmovableLayer);
    EXPECT_EQ(box.text(), "");
    // A negative number counts its sign within the columns before the point: " -2" fills three,
    // then ".50" follows.
    info.SetFormatedDblToEdit(box, -2.5, CValueInfo::NewDblValueInfo(-10, 10, 1, 2, 3, MissingValue));
    EXPECT_EQ(box.text(), " -2.50");
    // Without decimals the point is dropped as well, leaving 5 in three columns.
    info.SetFormatedDblToEdit(box, 5, CValueInfo::NewDblValueInfo(0, 100, 3, 0, 3, MissingInt16));
    EXPECT_EQ(box.text(), "  5");
    // Empty because the value equals this rule's own null value, though it is not MissingValue.
    info.SetFormatedDblToEdit(box, MissingInt16, CValueInfo::NewDblValueInfo(0, 100, 3, 0, 3, MissingInt16));
    EXPECT_EQ(box.text(), "");

    QLabel label("old");
    const CDateValueInfo period = ValuInfoModule::NewDateValueInfo(NoDate, NoDate, NoDate, 1);
    info.SetFormatedDateToLabel(label, 45413, period); // 2024-05-01
    EXPECT_EQ(label.text(), "2024/05/01");
    info.SetFormatedDateToLabel(label, NoDate, period);
    EXPECT_EQ(label.text(), "");
    // Format type 2 gives the Japanese form, type 1 the slashes. The limits here are 0 and 0, yet
    // 45413 is written, so they are not applied when a date is shown.
    info.SetFormatedDateToLabel(label, 45413, CValueInfo::NewDateValueInfo(0, 0, NoDate, 2));
    EXPECT_EQ(label.text(), QStringLiteral("2024年05月01日"));
}

TEST(CValueInfo, ReadsTextWithTheNullValueForEmpty)
{
    const CValueInfo& info = CValueInfo::Instance();
    EXPECT_EQ(info.GetDblFromText("", info.SurveyPitch), MissingValue);
    EXPECT_EQ(info.GetDblFromText("  ", info.SurveyPitch), MissingValue);
    // Leading blanks are ignored, so text in the padded form the boxes show can be read back.
    EXPECT_EQ(info.GetDblFromText(" 3.5", info.SurveyPitch), 3.5);
    EXPECT_EQ(info.GetDblFromText("", CValueInfo::NewDblValueInfo(0, 1, 1, 0, 1, MissingInt16)), MissingInt16);
}

TEST(ValuInfoModule, DescriptorsAndWarnings)
{
    const CDateValueInfo period = ValuInfoModule::NewDateValueInfo(1, 2, NoDate, 3);
    EXPECT_EQ(period.min, 1);
    EXPECT_EQ(period.Max, 2);
    EXPECT_EQ(period.NullValue, NoDate);
    EXPECT_EQ(period.FormatType, 3);

    // Six different numbers, so two fields swapped on the way through the variant would be
    // noticed.
    const CDblValueInfo rule = CValueInfo::NewDblValueInfo(-5, 5, 1, 2, 3, -9);
    const std::optional<CDblValueInfo> back = ValuInfoModule::ToDblValueInfo(QVariant::fromValue(rule));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->min, -5);
    EXPECT_EQ(back->Max, 5);
    EXPECT_EQ(back->intDigits, 1);
    EXPECT_EQ(back->DecimalDigits, 2);
    EXPECT_EQ(back->DecimalPos, 3);
    EXPECT_EQ(back->NullValue, -9);
    // Only a variant holding a number rule converts. A date rule, an empty variant and a bare
    // number all give no value and not a default rule.
    EXPECT_FALSE(ValuInfoModule::ToDblValueInfo(QVariant::fromValue(period)).has_value());
    EXPECT_FALSE(ValuInfoModule::ToDblValueInfo(QVariant()).has_value());
    EXPECT_FALSE(ValuInfoModule::ToDblValueInfo(QVariant(1.5)).has_value());

    RecordedWarnings warnings;
    ValuInfoModule::ShowWarning(QStringLiteral("期間が観測期間の外です。"));
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], QStringLiteral("期間が観測期間の外です。"));
}

namespace {

// A settings dialog whose pitch box is taken when it loses the focus, as the
// inclinometer dialog takes it.
struct PitchDialog : QObject {
    QDialog dialog;
    QLineEdit* pitch;
    QLineEdit* depth;
    // The last accepted value, and the one a refused entry falls back to.
    double pitchValue = 1.5;

    PitchDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        pitch = new QLineEdit(&dialog);
        depth = new QLineEdit(&dialog);
        layout->addWidget(pitch);
        layout->addWidget(depth);
        // Filled before the filter is installed, so the box starts with a valid "   1.5".
        CValueInfo::Instance().SetFormatedDblToEdit(*pitch, pitchValue, CValueInfo::Instance().SurveyPitch);
        pitch->installEventFilter(this);
        dialog.show();
        // Focus events reach the boxes only in an active window, so the constructor waits for that
        // before any typing.
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A refused entry returns the old value, so the assignment changes pitchValue only when
        // the input is taken.
        if (watched == pitch && event->type() == QEvent::FocusOut)
            pitchValue = CValueInfo::Instance().SetValidDblToEdit(*pitch, pitchValue, CValueInfo::Instance().SurveyPitch);
        // Passes the event on, so the box still handles its own loss of focus.
        return QObject::eventFilter(watched, event);
    }

    void TypeInPitchAndLeave(const char* text)
    {
        QTest::mouseClick(pitch, Qt::LeftButton, {}, QPoint(4, 4));
        // Selects the old text so that typing replaces it and does not add to it.
        QTest::keyClick(pitch, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pitch, text);
        QTest::mouseClick(depth, Qt::LeftButton, {}, QPoint(4, 4));
        // Posted events must have run before the caller checks which box has the focus.
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(CValueInfo, RefusedEntryKeepsTheFocusInTheBox)
{
    RecordedWarnings warnings;
    PitchDialog d;
    d.TypeInPitchAndLeave("0.3");
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], QStringLiteral("値が有効範囲にありません。\r") + PitchRange);
    EXPECT_EQ(d.pitch->text(), "   1.5");
    EXPECT_EQ(d.pitchValue, 1.5);
    // The click went to the other box, but the refusal brings the focus back for another try.
    EXPECT_TRUE(d.pitch->hasFocus());

    d.TypeInPitchAndLeave("2");
    // Still one in total: the second entry was taken without a new warning.
    EXPECT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(d.pitch->text(), "   2.0");
    EXPECT_EQ(d.pitchValue, 2);
    EXPECT_TRUE(d.depth->hasFocus());
}

TEST(CValueInfo, DisabledBoxDoesNotTakeTheFocusBack)
{
    RecordedWarnings warnings;
    PitchDialog d;
    // The focus leaves the pitch box while it still shows a valid number, so no warning comes from
    // the filter.
    d.depth->setFocus();
    QCoreApplication::processEvents();
    d.pitch->setText("0.3");
    d.pitch->setEnabled(false);
    // Called directly, because the box has already lost the focus. The refusal still warns and
    // returns 1.5, but the focus must not move to a box that is disabled.
    EXPECT_EQ(CValueInfo::Instance().SetValidDblToEdit(*d.pitch, 1.5, CValueInfo::Instance().SurveyPitch), 1.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.texts.size(), 1u);
    EXPECT_TRUE(d.depth->hasFocus());
}
