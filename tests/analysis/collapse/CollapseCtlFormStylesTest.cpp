// The graph frames of the failure-prediction settings dialog: what they show
// of the working copy's series, the series the second frame edits by method,
// the mark size and its arrows, and the font buttons with their flags.
#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseCtlForm.h"

#include "CollapseCtlFormFixture.h"

#include "drawing/FontStyleForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace collapse_ctl_styles {
namespace {

using namespace CollapseFigureFixture;
using namespace CollapseCtlFormFixture;

// Drives the settings dialog through its named controls. The tests keep two figures apart: the one
// handed to Open and the working copy from WorkFigure, which the controls edit. Edits are looked
// for in the working copy, and comparisons with the opened figure show that it stays as it was.
// Open and Leave fill in the last argument of the base's versions, so that a test names only what
// it varies.
class CollapseCtlFormStylesTest : public DialogTest {
protected:
    void Open(CFigCollapse& figure) { DialogTest::Open(figure, 0); }
    void Leave(const QString& name, const QString& text)
    {
        DialogTest::Leave(name, text, QStringLiteral("GraphColorImageCombo2"));
    }
    // Clicks the button and, in the font dialog it opens, reads the two flags
    // and confirms colour `colour`.
    struct FontDialogSeen {
        // Stays false when the active modal widget is not a FontStyleForm, so a caller has to
        // check it before it trusts the two flags, which start as false too.
        bool opened = false;
        bool direction = false;
        bool colourList = false;
    };
    // The click opens a modal dialog and comes back only after that dialog closes, so the reading
    // and the confirming have to happen from within. The result struct lives on this stack frame
    // and is filled by reference during the click.
    FontDialogSeen ConfirmFont(QAbstractButton* button, int colour)
    {
        FontDialogSeen seen;
        // Queued before the click: a zero timer fires once the font dialog's own event loop runs.
        // Queued after it, nothing would press OK and the click would not return.
        QTimer::singleShot(0, [&seen, colour] {
            auto* dialog = qobject_cast<FontStyleForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen.opened = true;
            seen.direction = dialog->findChild<QRadioButton*>(QStringLiteral("Option1_0"))->isEnabled();
            auto* colours = dialog->findChild<QComboBox*>(QStringLiteral("ExCombo1"));
            // A list of one entry or none counts as no choice of colour. The index is then left
            // alone and the dialog is confirmed as it stands.
            seen.colourList = colours->count() > 1;
            if (seen.colourList)
                colours->setCurrentIndex(colour);
            dialog->findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
        });
        button->click();
        return seen;
    }

};

TEST_F(CollapseCtlFormStylesTest, TheGraphFramesShowAndEditTheSeriesOfTheMethod)
{
    CFigCollapse figure;
    Fill(figure); // inverse velocity
    // Replaces the method Fill has set, so that the second frame opens on the correlation graph.
    figure.CalcType = CollapseTertiaryCreep;
    Open(figure);
    CFigCollapse& work = Form().WorkFigure();
    EXPECT_EQ(Child<QGroupBox>(Form(), QStringLiteral("GraphParams0"))->title(), QStringLiteral("変動量 グラフ設定"));
    EXPECT_EQ(Child<QGroupBox>(Form(), QStringLiteral("GraphParams1"))->title(), QStringLiteral("相関係数 グラフ設定"));
    EXPECT_EQ(Child<QGroupBox>(Form(), QStringLiteral("GraphParams2"))->title(),
              QStringLiteral("予測変動量 グラフ設定"));
    EXPECT_EQ(Box(QStringLiteral("GraphTitleTextbox0"))->text(), figure.Title(CollapseGraphMeasured));
    EXPECT_EQ(Box(QStringLiteral("GraphTitleTextbox1"))->text(), figure.Title(CollapseGraphCorrelation));
    EXPECT_EQ(Box(QStringLiteral("GraphMarkSizeTextbox2"))->text(), QStringLiteral("4.0"));
    EXPECT_EQ(Child<QComboBox>(Form(), QStringLiteral("GraphColorImageCombo2"))->currentIndex(),
              figure.LineData(CollapseGraphPredicted).lColor);
    EXPECT_EQ(Child<QComboBox>(Form(), QStringLiteral("GraphMarkTypeImageCombo0"))->currentIndex(),
              figure.LineData(CollapseGraphMeasured).LMark);
    EXPECT_EQ(Child<QComboBox>(Form(), QStringLiteral("GraphLineStyleImageCombo1"))->currentIndex(),
              figure.LineData(CollapseGraphCorrelation).GetComboIDFromStyle());
    EXPECT_EQ(Form().findChild<QLineEdit*>(QStringLiteral("GraphTitleTextbox2")), nullptr);
    EXPECT_EQ(Child<QLabel>(Form(), QStringLiteral("LabelDatYS_4"))->text(), QStringLiteral("マークサイズ"));
    EXPECT_EQ(Child<QLabel>(Form(), QStringLiteral("LabelDatCL_4"))->text(), QStringLiteral("項目タイトル"));

    // The second frame edits the correlation graph for the tertiary method ...
    auto* mark = Child<QComboBox>(Form(), QStringLiteral("GraphMarkTypeImageCombo1"));
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. The test emits it itself, here and below, to reach the dialog's handler.
    mark->setCurrentIndex(7);
    emit mark->activated(7);
    EXPECT_EQ(work.LineData(CollapseGraphCorrelation).LMark, 7);
    Leave(QStringLiteral("GraphTitleTextbox1"), QStringLiteral("相関"));
    EXPECT_EQ(work.Title(CollapseGraphCorrelation), QStringLiteral("相関"));

    // ... and the predicted failure times for the others, drawn with marks only.
    Form().CalcTypeOption[1]->click();
    EXPECT_EQ(work.CalcType, CollapseSecondaryCreep);
    EXPECT_EQ(Child<QGroupBox>(Form(), QStringLiteral("GraphParams1"))->title(),
              QStringLiteral("崩壊予測時間 グラフ設定"));
    EXPECT_EQ(Box(QStringLiteral("GraphTitleTextbox1"))->text(), figure.Title(CollapseGraphFailureTimes));
    // The same combo box now serves another series: it has to be reloaded with the mark of the
    // failure times, not keep the 7 chosen above.
    EXPECT_EQ(mark->currentIndex(), figure.LineData(CollapseGraphFailureTimes).LMark);
    EXPECT_FALSE(Child<QWidget>(Form(), QStringLiteral("GraphLineStyleImageCombo1"))->isVisible());
    EXPECT_FALSE(Child<QWidget>(Form(), QStringLiteral("LabelDatLS_1"))->isVisible());
    mark->setCurrentIndex(2);
    emit mark->activated(2);
    EXPECT_EQ(work.LineData(CollapseGraphFailureTimes).LMark, 2);
    // The 7 chosen before the change of method is still on the correlation graph, so the frame
    // changes its target without carrying values across.
    EXPECT_EQ(work.LineData(CollapseGraphCorrelation).LMark, 7);
    auto* colour = Child<QComboBox>(Form(), QStringLiteral("GraphColorImageCombo0"));
    colour->setCurrentIndex(12);
    emit colour->activated(12);
    EXPECT_EQ(work.LineData(CollapseGraphMeasured).lColor, 12);
    EXPECT_NE(figure.LineData(CollapseGraphMeasured).lColor, 12) << "nothing reaches the figure";

    // Lets pending layout work finish, so that the widths measured below are the final ones.
    QApplication::processEvents();
    for (QWidget* control : Form().GraphFramesHost->findChildren<QWidget*>()) {
        if (control->isVisible() && (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)
                                     || qobject_cast<QComboBox*>(control))) {
            // A control narrower than its size hint would cut off its caption. Hidden controls are
            // passed over, since the layout need not have given them a proper size.
            EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
        }
    }
    ASSERT_TRUE(Form().grab().save(QDir::currentPath() + QStringLiteral("/CollapseCtlFormGraphFrames.png")));
}

TEST_F(CollapseCtlFormStylesTest, AMarkSizeIsClampedToATenthAndTwoMillimetres)
{
    CFigCollapse figure;
    Open(figure);
    const CFigCollapse& work = Form().WorkFigure();
    // Entries outside 0.1 to 2.0 go to the nearer limit, and text that is no number ends at the
    // lower one. Only the display is cut to one decimal: 1.23 shows as 1.2 but is stored as 1.23.
    const struct {
        const char16_t* typed;
        const char16_t* shown;
        float stored;
    } cases[] = {{u"0", u"0.1", 0.1f}, {u"5", u"2.0", 2.0f}, {u"abc", u"0.1", 0.1f}, {u"1.23", u"1.2", 1.23f},
                 {u"0.05", u"0.1", 0.1f}, {u"2", u"2.0", 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        Leave(QStringLiteral("GraphMarkSizeTextbox0"), QString::fromUtf16(c.typed));
        EXPECT_EQ(Box(QStringLiteral("GraphMarkSizeTextbox0"))->text(), QString::fromUtf16(c.shown));
        // Compared in single precision, because 0.1f and the double 0.1 are different numbers.
        EXPECT_EQ(float(work.MarkSize(CollapseGraphMeasured)), c.stored);
    }

    // The arrows step by a tenth within the same limits.
    auto* upDown = Child<QWidget>(Form(), QStringLiteral("GraphMarkSizeUpDown2"));
    QToolButton* up = upDown->findChild<QToolButton*>(QStringLiteral("Up"));
    QToolButton* down = upDown->findChild<QToolButton*>(QStringLiteral("Down"));
    // Starts on the lower limit. The step down must be dropped, not remembered: had it stored 0.0,
    // the step up would show 0.1 instead of 0.2.
    Leave(QStringLiteral("GraphMarkSizeTextbox2"), QStringLiteral("0.1"));
    down->click();
    EXPECT_EQ(Box(QStringLiteral("GraphMarkSizeTextbox2"))->text(), QStringLiteral("0.1"));
    up->click();
    EXPECT_EQ(Box(QStringLiteral("GraphMarkSizeTextbox2"))->text(), QStringLiteral("0.2"));
    // Steps of a tenth have no exact binary form, hence the tolerance.
    EXPECT_NEAR(work.MarkSize(CollapseGraphPredicted), 0.2, 1e-6);
    // The same at the upper limit: a stored 2.1 would come down to 2.0, not to the expected 1.9.
    Leave(QStringLiteral("GraphMarkSizeTextbox2"), QStringLiteral("2"));
    up->click();
    EXPECT_EQ(Box(QStringLiteral("GraphMarkSizeTextbox2"))->text(), QStringLiteral("2.0"));
    down->click();
    EXPECT_EQ(Box(QStringLiteral("GraphMarkSizeTextbox2"))->text(), QStringLiteral("1.9"));
    EXPECT_NEAR(work.MarkSize(CollapseGraphPredicted), 1.9, 1e-6);
}

TEST_F(CollapseCtlFormStylesTest, TheFontButtonsEditTheirFontsWithTheirFlags)
{
    CFigCollapse figure;
    // With this method the second title button edits the font of the failure times, which the
    // second row of the table relies on.
    figure.CalcType = CollapseInverseVelocity;
    Open(figure);
    CFigCollapse& work = Form().WorkFigure();
    // The colour is a function, not a value, because it has to be read from the working copy after
    // the font dialog has closed.
    struct Case {
        const char* button;
        bool tab1;
        bool direction, colourList;
        std::function<int16_t()> colour;
    };
    const Case cases[] = {
        {"TitleFontFormatButton0", false, true, true, [&] { return work.FontData(CollapseGraphMeasured).Color; }},
        {"TitleFontFormatButton1", false, true, true, [&] { return work.FontData(CollapseGraphFailureTimes).Color; }},
        {"AnswerFontFormatButton", false, false, true, [&] { return work.AnswerFont.Color; }},
        {"MeFontFormatButton", true, false, true, [&] { return work.MeFont.Color; }},
        {"DeFontFormatButton", false, false, false, [&] { return work.DeFont.Color; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Brings the button's tab to the front before the click; only MeFontFormatButton is used
        // with the second tab.
        Form().TabStrip1->setCurrentIndex(c.tab1 ? 1 : 0);
        const FontDialogSeen seen = ConfirmFont(Child<QPushButton>(Form(), QString::fromLatin1(c.button)), 5);
        // Stops here if no dialog came up. The DeFontFormatButton row expects both flags false,
        // which an unopened dialog would also give.
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.direction, c.direction);
        EXPECT_EQ(seen.colourList, c.colourList);
        // Without a colour list nothing was chosen, so there is no 5 to look for.
        if (c.colourList) {
            EXPECT_EQ(c.colour(), 5);
        }
    }
    EXPECT_NE(work.FontData(CollapseGraphCorrelation).Color, 5) << "button 1 edits the method's graph";
    EXPECT_NE(figure.FontData(CollapseGraphMeasured).Color, 5) << "nothing reaches the figure";
}

} // namespace
} // namespace collapse_ctl_styles
