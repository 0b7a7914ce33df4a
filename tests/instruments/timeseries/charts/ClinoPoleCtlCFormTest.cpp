// The settings dialog of the angular-velocity bars: the clinopole list and the
// automatic scale proposed by the figure's own rule, the boxes' refusals, OK
// writing every setting back (those without a control as they came), Cancel
// and the close box leaving the figure as it was, and OK refused without a
// clinopole.
#include "instruments/timeseries/charts/ClinoPoleCtlCForm.h"

#include "ChartTestSupport.h"
#include "FocusWalk.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "instruments/timeseries/charts/CFigClinoPoleC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// The figure's saved form stands in for a field by field comparison, so settings without a control
// are covered as well.
QByteArray FigureBytes(const CFigure& figure)
{
    BinaryWriter writer;
    figure.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

class ClinoPoleCtlCFormTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Hourly: velocities 0, -0.8 and 2.3 degrees an hour; threshold 1 is 10.
        ClinoPoleGaugeRecord& gauge = AddClino(
            QStringLiteral("CP-1"), {{1 / 24.0, 0.0, 0.0, 0.0}, {2 / 24.0, -0.8, 0.0, 0.0}, {3 / 24.0, 1.5, 0.0, 0.0}}, 1);
        // Set through the returned reference before the next clinopole is added, so the reference
        // need not survive a growth of the list.
        gauge.Header.ClinoPoleTh1 = 10.0;
        // One day apart, so 2.4 degrees over 24 hours make a velocity of 0.1 an hour.
        AddClino(QStringLiteral("CP-2"), {{1, 0.0, 0.0, 0.0}, {2, 2.4, 0.0, 0.0}});
        figure.fileName = QStringLiteral("CP-1");
        // Both thresholds start hidden, because a shown one would widen the automatic range beyond
        // the velocities.
        figure.BLnCpFaDrawTh1 = false;
        figure.BLnCpFaDrawTh2 = false;
    }

    // Queues the user's actions and then blocks in ShowInDirect until they close the form. True
    // means that OK was accepted.
    bool Open(const std::function<void(ClinoPoleCtlCForm&)>& user)
    {
        OnNextModal<ClinoPoleCtlCForm>(user);
        ClinoPoleCtlCForm form;
        return form.ShowInDirect(figure);
    }
    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    static QCheckBox* Check(QWidget& form, const QString& name) { return Child<QCheckBox>(form, name); }
    static void Click(QWidget& form, const QString& name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    static void ShowWhole(QWidget& form) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1); }
    // The texts come in the order maximum, minimum, pitch, sub-pitch, without the padding the
    // boxes add.
    static QStringList ScaleTexts(QWidget& form)
    {
        QStringList texts;
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"})
            texts << Box(form, QLatin1String(name))->text().trimmed();
        return texts;
    }

    CFigClinoPoleC figure;
};

TEST_F(ClinoPoleCtlCFormTest, TheBoxesProposeTheFiguresAutomaticScaleForTheChosenClinopole)
{
    Open([&](ClinoPoleCtlCForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("クリノポール(角速度)の詳細設定"));
        auto* list = Child<QComboBox>(f, QStringLiteral("Combo1"));
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentText(), QStringLiteral("CP-1"));
        // Velocities from -0.8 to 2.3 with pitch 1 reach the next multiples, -1 and 3, and the
        // sub-pitch is a fifth of the pitch.
        EXPECT_EQ(ScaleTexts(f), (QStringList{"3.000", "-1.000", "1.000", "0.200"}));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label13"))->text(), QStringLiteral("°/ｈ"));
        EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("LblShikiiti1_0"))->isEnabled()) << "threshold 1 is off";
        EXPECT_FALSE(Child<QComboBox>(f, QStringLiteral("ExCombo1_3"))->isEnabled());
        EXPECT_FALSE(Child<QGroupBox>(f, QStringLiteral("Frame9"))->title().isEmpty());
        EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("HELPButton"))->isVisibleTo(&f));
        EXPECT_FALSE(Check(f, QStringLiteral("Check6"))->isVisibleTo(&f)) << "no zero-line row";
        EXPECT_FALSE(Child<QWidget>(f, QStringLiteral("CmdRef"))->isVisibleTo(&f)) << "no missing-reading rule";
        SaveShot(f, QStringLiteral("ClinoPoleCtlCForm"));
        ShowWhole(f);
        SaveShot(f, QStringLiteral("ClinoPoleCtlCForm_全体"));

        // Velocities all 0 or above: the minimum one pitch below 0, as the figure takes it.
        ChooseEntry(list, 1);
        EXPECT_EQ(f.fileName, QStringLiteral("CP-2"));
        // With pitch 0.05 the maximum 0.1 is itself a multiple, so the end moves on to 0.15. The
        // new choice is proposed at once, without reopening the dialog.
        EXPECT_EQ(ScaleTexts(f), (QStringList{"0.150", "-0.050", "0.050", "0.010"})) << "0.1 an hour";
        Press(f, QStringLiteral("CANCELButton"));
    });

    // A shown threshold widens the range to -10..10.
    figure.BLnCpFaDrawTh1 = true;
    Open([&](ClinoPoleCtlCForm& f) {
        // The limits -10 and 10 fall on multiples of the pitch 10, so each end goes one pitch
        // further, to -20 and 20.
        EXPECT_EQ(ScaleTexts(f), (QStringList{"20.000", "-20.000", "10.000", "2.000"}));
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("ExCombo1_3"))->isEnabled());
        // Switching it off later gathers no new range.
        Click(f, QStringLiteral("ChkSikiiti1"));
        EXPECT_FALSE(Child<QComboBox>(f, QStringLiteral("ExCombo1_3"))->isEnabled());
        ShowWhole(f);
        // Switching the automatic maximum off and on again computes it anew. It returns to 20 and
        // not to 3, because the range gathered with the threshold is still in use.
        Click(f, QStringLiteral("Check1"));
        Click(f, QStringLiteral("Check1"));
        EXPECT_EQ(ScaleTexts(f)[0], QStringLiteral("20.000"));
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ClinoPoleCtlCFormTest, AChangedBoxUntricksOnlyItsOwnCheckAndTheSubIntervalFollowsThePitch)
{
    const bool ok = Open([&](ClinoPoleCtlCForm& f) {
        ShowWhole(f);
        // Differs from the proposed 3.000 by 0.001, so a comparison at two decimals would miss the
        // edit.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("3.001"));
        ClickInto(Box(f, QStringLiteral("Text7")));
        EXPECT_FALSE(Check(f, QStringLiteral("Check1"))->isChecked()) << "the third decimal counts";
        for (const char* other : {"Check2", "Check3", "Check4"})
            EXPECT_TRUE(Check(f, QLatin1String(other))->isChecked()) << other;
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("0.2"));
        ClickInto(Box(f, QStringLiteral("Text7")));
        // The pitch was typed but the sub-pitch is still automatic, so it follows as 0.2 / 5 =
        // 0.04.
        EXPECT_EQ(ScaleTexts(f), (QStringList{"3.001", "-1.000", "0.200", "0.040"}));
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("0.004"));
        ClickInto(Box(f, QStringLiteral("Text7")));
        EXPECT_EQ(ScaleTexts(f)[3], QStringLiteral("0.000")) << "no sub-ticks below 0.005";
        // Leaving a box unchanged keeps its automatic flag.
        ClickInto(Box(f, QStringLiteral("Text9")));
        ClickInto(Box(f, QStringLiteral("Text7")));
        EXPECT_TRUE(Check(f, QStringLiteral("Check4"))->isChecked());
        // A minimum above the maximum is taken.
        TypeInto(Box(f, QStringLiteral("Text7")), QStringLiteral("5"));
        ClickInto(Box(f, QStringLiteral("Text6")));
        // The maximum is 3.001 and the minimum 5 at this point. OK takes them without a message,
        // unlike the dialog of the clinopole chart, which refuses such a scale.
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_FALSE(figure.AutoDataYMax);
    EXPECT_FALSE(figure.AutoDataYMin);
    EXPECT_FALSE(figure.AutoMePitch);
    // The sub-pitch was changed just by following the pitch, so its automatic flag survives.
    EXPECT_TRUE(figure.AutoMeSubPitch);
    EXPECT_DOUBLE_EQ(figure.DataYMax, 3.001);
    EXPECT_DOUBLE_EQ(figure.DataYMin, 5.0);
    EXPECT_DOUBLE_EQ(figure.MePitch, 0.004);
    EXPECT_DOUBLE_EQ(figure.MeSubPitch, 0.0);
}

TEST_F(ClinoPoleCtlCFormTest, RefusedBoxesNameTheirRanges)
{
    const QString values = QStringLiteral("\r入力範囲(-99999.999～99999.999)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99999.999)");
    // The empty entry for Text9 yields the limits alone, with no reason in front of them.
    const struct {
        const char* box;
        QString typed;
        QString message;
    } cases[] = {
        {"Text6", QStringLiteral("1.2345"), QStringLiteral("値の精度が有効ではありません。") + values},
        {"Text7", QStringLiteral("-100000"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text8", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + pitches},
        {"Text9", QString(), QStringLiteral("\r入力範囲(0.0～99999.999)")},
    };
    Open([&](ClinoPoleCtlCForm& f) {
        for (const auto& c : cases) {
            ShowWhole(f);
            messages.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            // The value before the bad entry, which the refusal has to put back.
            const QString shown = box->text();
            TypeInto(box, c.typed);
            // The faulty box is left by changing the page, so the refusal has to bring page 1 back
            // as well as restore the text.
            Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
            QApplication::processEvents();
            ClickInto(Child<QComboBox>(f, QStringLiteral("Combo1")));
            // The page change and the click both move the focus, yet the user must see a single
            // message.
            EXPECT_EQ(messages, QStringList{c.message}) << c.box;
            EXPECT_EQ(box->text().trimmed(), shown.trimmed()) << c.box;
            EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1) << c.box;
        }
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ClinoPoleCtlCFormTest, OkWritesEverySettingAndPassesTheUncontrolledOnesThrough)
{
    // The dialog has no control for these five settings. They are preset so that the checks at the
    // end would notice if OK wrote defaults over them.
    figure.DrawStyle = 3;
    figure.BarWidthUserCheck = true;
    figure.BarWidthUser = 2.5;
    figure.SetPBLnDrawFrameRange(true);
    figure.LineKessokuType = 1;
    const bool ok = Open([&](ClinoPoleCtlCForm& f) {
        ChooseEntry(Child<QComboBox>(f, QStringLiteral("Combo1")), 1);
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("速度"));
        // Threshold 2 has to be switched on before its two pickers are used below, since the
        // pickers of a hidden threshold are disabled.
        Click(f, QStringLiteral("ChkSikiiti2"));
        for (const char* name : {"ExCombo1_Bar", "ExCombo2_Bar", "ExCombo3", "ExCombo1_4", "ExCombo2_4"}) {
            auto* combo = Child<QComboBox>(f, QLatin1String(name));
            combo->setFocus();
            // Each Down key moves a list one entry on, which yields the exact colours, thickness
            // and pattern expected below.
            QTest::keyClick(combo, Qt::Key_Down);
        }
        Click(f, QStringLiteral("ChkSikiiti1"));
        ShowWhole(f);
        Click(f, QStringLiteral("Check5"));
        Click(f, QStringLiteral("Option1_3"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(figure.fileName, QStringLiteral("CP-2"));
    EXPECT_EQ(figure.Title, QStringLiteral("速度"));
    EXPECT_EQ(figure.lColor, 10);
    // One entry of the line list sets two fields, the thickness here and the style on the next
    // line.
    EXPECT_EQ(figure.LThick, 3) << "実線(中)";
    EXPECT_EQ(figure.LStyle, 0);
    EXPECT_EQ(figure.HStyle, 5);
    EXPECT_EQ(figure.INtCpFaLColorTh2, 1);
    EXPECT_EQ(figure.INtCpFaLThickTh2, 3);
    EXPECT_TRUE(figure.BLnCpFaDrawTh1);
    EXPECT_TRUE(figure.BLnCpFaDrawTh2);
    EXPECT_TRUE(figure.DrawG1);
    EXPECT_EQ(figure.MeStyle, 3);
    EXPECT_EQ(figure.DrawStyle, 3);
    EXPECT_TRUE(figure.BarWidthUserCheck);
    EXPECT_EQ(figure.BarWidthUser, 2.5);
    EXPECT_TRUE(figure.PBLnDrawFrameRange());
    EXPECT_EQ(figure.LineKessokuType, 1);
}

TEST_F(ClinoPoleCtlCFormTest, CancelAndTheCloseBoxChangeNothingAndChoosingMarksNoChange)
{
    // Differs from the automatic proposal, so a proposed maximum that leaked into the figure would
    // change its bytes.
    figure.DataYMax = 7.0;
    const QByteArray before = FigureBytes(figure);
    // This is CP-2, the clinopole chosen in the dialog, whose velocities are computed during the
    // preview.
    const ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[1];
    for (const bool closeBox : {false, true}) {
        const bool ok = Open([&](ClinoPoleCtlCForm& f) {
            ChooseEntry(Child<QComboBox>(f, QStringLiteral("Combo1")), 1);
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            Click(f, QStringLiteral("ChkSikiiti2"));
            ShowWhole(f);
            Click(f, QStringLiteral("CheckMonthLine"));
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("50"));
            ClickInto(Box(f, QStringLiteral("Text7")));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(FigureBytes(figure), before) << closeBox;
    }
    // The preview works on the site's own gauge, so it must not mark that gauge as edited, or the
    // user would be asked to save after a mere look.
    EXPECT_FALSE(gauge.NeedSave);
    EXPECT_FALSE(gauge.ChangedSinceOpen);
    EXPECT_EQ(gauge.ChangeCount, 0);
    EXPECT_FALSE(OpenGenba.Changed) << "recomputing the velocities changes nothing of the site";
}

TEST_F(ClinoPoleCtlCFormTest, WithoutAClinopoleTheScaleIsClosedAndOkAsksForOne)
{
    // A name that is not in the list, so nothing is selected and the scale has no range to
    // propose.
    figure.fileName = QStringLiteral("無い");
    // Set after the refusal has been checked, so that the final success cannot hide a first OK
    // that closed the dialog.
    bool asked = false;
    const bool ok = Open([&](ClinoPoleCtlCForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("Combo1"))->currentIndex(), -1);
        EXPECT_EQ(ScaleTexts(f), (QStringList{"", "", "", ""}));
        for (const char* name : {"Check1", "Check4", "Text6", "Text7", "Command5"})
            EXPECT_FALSE(Child<QWidget>(f, QLatin1String(name))->isEnabled()) << name;
        ShowWhole(f);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("作図データを設定してください。")});
        // OK was pressed on the other page; the refusal returns to the page with the clinopole
        // list, where the choice is missing.
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 0);
        EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
        asked = true;
        // Choosing a clinopole opens the scale again in the same dialog, and the second OK goes
        // through.
        ChooseEntry(Child<QComboBox>(f, QStringLiteral("Combo1")), 0);
        EXPECT_TRUE(Child<QWidget>(f, QStringLiteral("Text6"))->isEnabled());
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(ok);
    EXPECT_EQ(figure.fileName, QStringLiteral("CP-1"));
}

TEST_F(ClinoPoleCtlCFormTest, ShowPropertyOpensTheDialog)
{
    OnNextModal<ClinoPoleCtlCForm>([](ClinoPoleCtlCForm& f) { Press(f, QStringLiteral("OKButton")); });
    // The result of the dialog is passed on, so OK makes ShowProperty return true.
    EXPECT_TRUE(figure.ShowProperty());
}

} // namespace

TEST_F(ClinoPoleCtlCFormTest, TabFollowsTheDataPageAsItReads)
{
    // Shown thresholds, so that their pickers take the focus too.
    figure.BLnCpFaDrawTh1 = true;
    // A disabled control is skipped by Tab, so both thresholds must be on before the dialog loads
    // for the full order to be walked.
    figure.BLnCpFaDrawTh2 = true;
    Open([](ClinoPoleCtlCForm& f) {
        auto* tabs = Child<QTabWidget>(f, QStringLiteral("TabStrip1"));
        // The walk starts at the tab bar and covers the data page and the buttons. The controls of
        // the other page are hidden and take no part.
        FocusWalk::ExpectTabOrder(tabs->tabBar(),
                                  {"Combo1", "Text1", "Command1", "ExCombo1_Bar", "ExCombo2_Bar", "ExCombo3",
                                   "ChkSikiiti1", "ExCombo1_3", "ExCombo2_3", "ChkSikiiti2", "ExCombo1_4",
                                   "ExCombo2_4", "Command2", "OKButton", "CANCELButton"});
        Press(f, QStringLiteral("CANCELButton"));
    });
}
