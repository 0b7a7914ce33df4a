// The verification and correction dialog, driven as a user drives it: what it
// shows of the inclinometer, the focus moves of its settings boxes, the graph
// of the results page, and that only OK writes the settings back.

#include "CorrectionTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

class CorrectionDialogTest : public CorrectionStoreTest {
protected:
    void SetUp() override
    {
        CorrectionStoreTest::SetUp();
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        CorrectionStoreTest::TearDown();
    }

    // B-2: three surveys on 0.5 m rows down to 5 m, the later ones leaning more at depth.
    int32_t MakeGauge()
    {
        std::vector<InclinoSurvey> surveys;
        for (int s = 0; s < 3; ++s) {
            SurveyColumns c;
            for (int r = 1; r <= 10; ++r) {
                const double lean = s * (10 - r) * 0.02;
                c.depth.push_back(0.5 * r);
                c.x0.push_back(1.0 + lean);
                c.x180.push_back(-1.0 + lean + 0.01);
                c.y0.push_back(0.5 + lean / 2);
                c.y180.push_back(-0.5 + lean / 2);
            }
            surveys.push_back(MakeCorrectionSurvey(Day(2022, 4, 1 + 10 * s), c));
        }
        const int32_t index = AddGauge(std::move(surveys));
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        record.Header.Name = QStringLiteral("B-2");
        record.Header.DrillDepth = 32.4;
        record.Header.DecimalDigits = 3;
        record.CorrectionSettings = std::make_shared<CTaoreNejireHoseiInfo>();
        return index;
    }

    static QByteArray Saved(const CTaoreNejireHoseiInfo& settings)
    {
        BinaryWriter writer;
        settings.FileSave(writer);
        return writer.Data();
    }

    QStringList messages;
};

} // namespace

TEST_F(CorrectionDialogTest, OpensOnTheConditionsWithTheInclinometerAndItsMissingDepthsAtTheShallowest)
{
    const int32_t index = MakeGauge();
    CTaoreNejireHoseiInfo& master = *InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings;
    TaoreNejireHoseiForm form;
    bool shown = false;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        shown = true;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("検定・補正 - B-2"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("FileNameLabel"))->text(), QStringLiteral("B-2"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("DepthRangeLabel"))->text(), QStringLiteral("32.40 m"));
        for (const char* box : {"ExtraPipeLengthTextBox", "UpperImmovableLayerTextBox", "LowerImmovableLayerTextBox"})
            EXPECT_EQ(Child<QLineEdit>(form, QString::fromLatin1(box))->text().trimmed(), QStringLiteral("0.50"))
                << box;
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox"))->text().trimmed(), QStringLiteral("0.5"));
        EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("InputFrame"))->isVisible());
        EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("OutputFrame"))->isVisible());
        EXPECT_TRUE(Child<QCheckBox>(form, QStringLiteral("DrawIndividualVisbleCheckBox"))->isChecked());
        for (const char* button : {"PrintButton", "MakeDataButton", "Make3dView"})
            EXPECT_FALSE(Child<QWidget>(form, QString::fromLatin1(button))->isEnabled()) << button;
        SaveShot(form, QStringLiteral("TaoreNejireHoseiForm"));

        // Up and Down move through the four boxes and wrap around; Enter moves down the zero-point boxes.
        auto* extra = Child<QLineEdit>(form, QStringLiteral("ExtraPipeLengthTextBox"));
        auto* pitch = Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox"));
        auto* upper = Child<QLineEdit>(form, QStringLiteral("UpperImmovableLayerTextBox"));
        extra->setFocus();
        QTest::keyClick(extra, Qt::Key_Up);
        EXPECT_TRUE(pitch->hasFocus());
        QTest::keyClick(pitch, Qt::Key_Down);
        EXPECT_TRUE(extra->hasFocus());
        upper->setFocus();
        QTest::keyClick(upper, Qt::Key_Return);
        EXPECT_TRUE(Child<QLineEdit>(form, QStringLiteral("LowerImmovableLayerTextBox"))->hasFocus());

        // Shift and a click on the header switch the twist correction.
        auto* twist = Child<QCheckBox>(form, QStringLiteral("CanNejireHoseiCheckbox"));
        QTest::mouseClick(Child<QWidget>(form, QStringLiteral("Frame6")), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_TRUE(twist->isChecked());
        EXPECT_EQ(form.WorkingSettings()->CanNejireHosei, 1);
        QTest::mouseClick(Child<QWidget>(form, QStringLiteral("Frame6")), Qt::LeftButton);
        EXPECT_EQ(form.WorkingSettings()->CanNejireHosei, 1) << "a click without Shift changes nothing";
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(master, int16_t(index));
    EXPECT_TRUE(shown);
    EXPECT_EQ(form.WorkingSettings(), nullptr) << "the working copy goes with the dialog";
}

TEST_F(CorrectionDialogTest, CancelAndTheCloseBoxLeaveTheSettingsByteForByte)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    const QByteArray before = Saved(*record.CorrectionSettings);
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        TaoreNejireHoseiForm form;
        QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
            TypeInto(Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox")), QStringLiteral("1.0"));
            Child<QLineEdit>(form, QStringLiteral("ExtraPipeLengthTextBox"))->setFocus();
            QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CanNejireHoseiCheckbox")), Qt::LeftButton);
            form.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate = Day(2022, 4, 11);
            auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            EXPECT_DOUBLE_EQ(form.WorkingSettings()->SurveyPitch, 1.0);
            if (closeBox)
                form.close();
            else
                Press(form, QStringLiteral("CancelButton"));
        });
        form.ShowForm(*record.CorrectionSettings, int16_t(index));
        EXPECT_EQ(form.ResultCode(), closeBox ? 0 : 2);
        EXPECT_EQ(Saved(*record.CorrectionSettings), before);
        EXPECT_EQ(record.CorrectionSettings->HoseiInfoTable.count(), 0);
        EXPECT_FALSE(record.Unsaved);
    }
}

TEST_F(CorrectionDialogTest, OkWritesTheWorkingCopyBackAndMarksTheInclinometer)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    CTaoreNejireHoseiInfo* const master = record.CorrectionSettings.get();
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        TypeInto(Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox")), QStringLiteral("1.0"));
        // Clicking OK takes the focus from the box, which stores what was typed.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("OkButton")), Qt::LeftButton);
    });
    form.ShowForm(*master, int16_t(index));
    EXPECT_EQ(record.CorrectionSettings.get(), master) << "the inclinometer keeps its own settings object";
    EXPECT_DOUBLE_EQ(master->SurveyPitch, 1.0);
    EXPECT_DOUBLE_EQ(master->UpperImmovableLayer, 0.5);
    ASSERT_EQ(master->HoseiInfoTable.count(), 3);
    EXPECT_EQ(master->HoseiInfoTable.Items(2).Info.SurveyDate, Day(2022, 4, 11));
    EXPECT_TRUE(record.Unsaved);
}

TEST_F(CorrectionDialogTest, TheResultsPageDrawsTheGraphOfAnAnalysableSurveyOnly)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
        // A close asked for while the results are worked out is refused.
        QTimer::singleShot(0, &form, [&form] { form.close(); });
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.Busy());
        EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("OutputFrame"))->isVisible());
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("SurveyDateLabel0"))->text(), QStringLiteral("2022/04/01"));
        auto* picture = Child<HoseiPictureBox>(form, QStringLiteral("HoseiPictureBox"));
        ASSERT_FALSE(picture->Picture().isNull());
        const QColor face = form.palette().color(QPalette::Button);
        EXPECT_NE(picture->Picture().pixelColor(picture->width() / 2, picture->height() / 2), face);
        SaveShot(form, QStringLiteral("TaoreNejireHoseiFormResults"));

        // A survey whose base names no survey cannot be analysed: no graph.
        form.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate = Day(2030, 1, 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        form.DrawGraph(*picture, 3);
        EXPECT_EQ(picture->Picture().pixelColor(picture->width() / 2, picture->height() / 2), face);

        // A double click enlarges the graph of the selected survey; a left click there closes it.
        bool enlarged = false;
        OnModalOnceShown<InclinoGraphForm>([&enlarged](InclinoGraphForm& graph) {
            enlarged = true;
            QTest::mouseClick(graph.GraphPicbox, Qt::LeftButton);
        });
        QTest::mouseDClick(picture, Qt::LeftButton);
        EXPECT_TRUE(enlarged);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
    EXPECT_EQ(form.ResultCode(), 2);
}

// The enlarged window follows its size, closes by a left click, 閉じる or Enter
// and not by Esc or another button, and shows a survey that cannot be
// analysed as an empty surface.
TEST_F(CorrectionDialogTest, TheEnlargedGraphFollowsItsSizeAndClosesOnlyAsItSays)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        const QColor face = form.palette().color(QPalette::Button);

        bool checked = false;
        InclinoGraphForm graph(&form);
        OnModalOnceShown<InclinoGraphForm>([&](InclinoGraphForm& g) {
            checked = true;
            const QSize before = g.GraphPicbox->size();
            EXPECT_EQ(g.GraphPicbox->Picture().size(), before);
            EXPECT_NE(g.GraphPicbox->Picture().pixelColor(before.width() / 2, 3), face);
            const int buttonRight = g.width() - g.CloseButton->geometry().right();
            const int buttonBottom = g.height() - g.CloseButton->geometry().bottom();
            const int hintBottom = g.height() - g.HintLabel->geometry().bottom();
            g.resize(g.width() + 200, g.height() + 120);
            QApplication::processEvents();
            EXPECT_EQ(g.GraphPicbox->size(), before + QSize(200, 120));
            EXPECT_EQ(g.GraphPicbox->Picture().size(), g.GraphPicbox->size()) << "drawn again at the new size";
            EXPECT_EQ(g.width() - g.CloseButton->geometry().right(), buttonRight);
            EXPECT_EQ(g.height() - g.CloseButton->geometry().bottom(), buttonBottom);
            EXPECT_EQ(g.HintLabel->x(), 6);
            EXPECT_EQ(g.height() - g.HintLabel->geometry().bottom(), hintBottom);
            SaveShot(g, QStringLiteral("InclinoGraphForm"));
            // Smaller than the margins: the surface keeps its last size.
            const QSize large = g.GraphPicbox->size();
            g.resize(10, 40);
            QApplication::processEvents();
            EXPECT_EQ(g.GraphPicbox->size(), large);
            g.resize(900, 650);

            QTest::mouseClick(g.GraphPicbox, Qt::RightButton);
            QTest::mouseClick(g.GraphPicbox, Qt::MiddleButton);
            QTest::keyClick(&g, Qt::Key_Escape);
            EXPECT_TRUE(g.isVisible());
            QTest::keyClick(g.GraphPicbox, Qt::Key_Return);
            EXPECT_FALSE(g.isVisible()) << "Enter presses 閉じる";
        });
        graph.ShowForm(form, 1);
        EXPECT_TRUE(checked);

        // The third survey's base names no survey: nothing to draw.
        form.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate = Day(2030, 1, 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        InclinoGraphForm empty(&form);
        checked = false;
        OnModalOnceShown<InclinoGraphForm>([&](InclinoGraphForm& g) {
            checked = true;
            const QImage& picture = g.GraphPicbox->Picture();
            EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), face);
            Press(g, QStringLiteral("CloseButton"));
        });
        empty.ShowForm(form, 3);
        EXPECT_TRUE(checked);
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(CorrectionDialogTest, AnInclinometerOfOneDepthOpensNoDialog)
{
    const int32_t index = AddGauge({MakeCorrectionSurvey(Day(2022, 4, 1), {{1.0}, {1}, {-1}, {1}, {-1}})});
    CTaoreNejireHoseiInfo master;
    TaoreNejireHoseiForm form;
    form.ShowForm(master, int16_t(index));
    EXPECT_EQ(messages, QStringList{QStringLiteral("検定・補正できるデータがありません。")});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.ResultCode(), 0);
}
