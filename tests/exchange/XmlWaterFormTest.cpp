// The water level's data-sheet save dialog: refused numbers, the caution
// question, a failed write told with the record untouched, and no second save
// or close while a sheet is written.

#include "XmlWaterSheetFixture.h"

#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "exchange/xml/XMLWaterForm.h"
#include "exchange/xml/XmlSheetChecks.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTimer>

namespace {

// Drives the real dialog on a gauge with two readings. Run opens the form with a destination and
// boring number filled in, hands it to the test's function and closes it afterwards, so a test
// acts inside that function and looks at files and the gauge record once Run has returned.
// Messages shown by the form collect in messages, and answer holds the reply to its questions.
class XmlWaterFormTest : public XmlWaterSheetFixture {
protected:
    void SetUp() override
    {
        XmlWaterSheetFixture::SetUp();
        index = AddGauge(QStringLiteral("W-1"), {{Day(2012, 5, 1), 3.0}, {Day(2012, 5, 2), 3.5}});
        // This program setting is global and outlives the test, so it is set here and put back in
        // TearDown.
        XmlCautionCheck = 1;
    }
    void TearDown() override
    {
        XmlCautionCheck = 1;
        XmlWaterSheetFixture::TearDown();
    }

    // The form on the gauge with a destination and a boring number filled in.
    void Run(const std::function<void(XMLWaterForm&)>& user, const QString& targetFolder = {})
    {
        XMLWaterForm form;
        // The form finds its gauge by this index, which must be set before the dialog is opened.
        form.Index1 = index;
        ExecWith(form, [&] {
            Child<QLineEdit>(form, QStringLiteral("TextFolder"))
                ->setText(targetFolder.isEmpty() ? folder.path() : targetFolder);
            Child<QLineEdit>(form, QStringLiteral("TextFile"))->setText(QStringLiteral("w1.xml"));
            // Goes through SetBoxText because the number has to be entered as a user would, by
            // leaving the box. Case "0" of the number test later falls back to this 3.
            SetBoxText(form, QStringLiteral("TextLocation1"), QStringLiteral("3"));
            user(form);
            if (form.isVisible())
                static_cast<QDialog&>(form).reject();
        });
    }
    // Calling setText alone does not finish an edit in Qt. Moving the focus to TextFile makes the
    // box lose it, which triggers the check and the reformatting, so this does not work for
    // TextFile itself.
    static void SetBoxText(XMLWaterForm& form, const QString& name, const QString& text)
    {
        auto* box = Child<QLineEdit>(form, name);
        box->setFocus();
        box->setText(text);
        Child<QLineEdit>(form, QStringLiteral("TextFile"))->setFocus();
    }
    static void Save(XMLWaterForm& form)
    {
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
    }
    QString Sheet() const { return folder.path() + QStringLiteral("/BRG0003/w1.xml"); }

    int32_t index = 0;
};

TEST_F(XmlWaterFormTest, NumbersOutsideTheirFormAreRefused)
{
    Run([this](XMLWaterForm& form) {
        struct Case {
            const char* box;
            QString typed;
            QString message;
            QString shown;
        } cases[] = {
            {"TextLocation2", QStringLiteral("12.345"), QStringLiteral("値の精度が有効ではありません。\r入力範囲(-999.99～ 9999.99)"),
             QStringLiteral("100.00")},
            {"TextLocation2", QStringLiteral("1,000"), QStringLiteral("値が有効ではありません。\r入力範囲(-999.99～ 9999.99)"),
             QStringLiteral("100.00")},
            {"TextLocation2", QStringLiteral("12.3"), QString(), QStringLiteral("12.30")},
            {"TextLocation10", QStringLiteral("60"), QStringLiteral("値が有効範囲にありません。\r入力範囲( 0～ 59.9999)"),
             QStringLiteral("12.3456")},
            {"TextLocation1", QStringLiteral("0"), QStringLiteral("値が有効範囲にありません。\r入力範囲( 1～ 9999)"),
             QStringLiteral("3")},
        };
        for (const Case& c : cases) {
            messages.clear();
            SetBoxText(form, QString::fromLatin1(c.box), c.typed);
            // value(0) gives an empty text when no message was shown, which is what the accepted
            // case expects.
            EXPECT_EQ(messages.value(0), c.message) << c.box;
            EXPECT_EQ(Child<QLineEdit>(form, QString::fromLatin1(c.box))->text(), c.shown) << c.box;
        }
        // A stand-alone GPS reads whole seconds only.
        auto* method = Child<QComboBox>(form, QStringLiteral("ComboMethod"));
        auto* precision = Child<QComboBox>(form, QStringLiteral("ComboPrecision"));
        // Moves the precision away from the first entry beforehand, otherwise the reset to 0 by
        // the method could not be seen.
        precision->setCurrentIndex(2);
        method->setCurrentIndex(2);
        EXPECT_FALSE(precision->isEnabled());
        EXPECT_EQ(precision->currentIndex(), 0);
        method->setCurrentIndex(1);
        EXPECT_TRUE(precision->isEnabled());
    });
}

TEST_F(XmlWaterFormTest, CautionQuestionIsCutAndNoStopsTheSave)
{
    const QString all = XMLStandardModule::ForbiddenCharacters();
    answer = QMessageBox::No;
    Run([&](XMLWaterForm& form) {
        auto* grid = Child<QTableWidget>(form, QStringLiteral("SpreadTitle"));
        // Four titles each receive the whole set of forbidden characters, which makes the list of
        // findings longer than the question may be.
        for (int row : {4, 7, 8, 9})
            grid->item(row, 0)->setText(grid->item(row, 0)->text() + all);
        messages.clear();
        Save(form);
        ASSERT_EQ(messages.size(), 1);
        // The text is cut to 500 characters and three dots are added, which makes 503.
        EXPECT_EQ(messages[0].size(), 503);
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("...")));
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("以下の項目で注意文字が見つかりました。")));
    });
    EXPECT_FALSE(QFileInfo::exists(Sheet()));
    // The test code reaches the record with a successful save, so an empty one shows that
    // answering No left the settings alone.
    EXPECT_TRUE(WaterModule::WaterRecords[size_t(index)].XmlHeader.TestCode.isEmpty());
}

TEST_F(XmlWaterFormTest, FailedWriteIsToldAndKeepsTheRecord)
{
    // A file where the sub-folder's parent should be: no folder can be made.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Run(
        [&](XMLWaterForm& form) {
            messages.clear();
            Save(form);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(QStringLiteral("作成できません"))) << messages[0].toStdString();
            EXPECT_TRUE(form.isVisible());
            // The button is disabled during a write and must come back after a failure too, so
            // that the user can choose another folder and try again.
            EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("CommandSave"))->isEnabled());
        },
        blocked);
    EXPECT_TRUE(WaterModule::WaterRecords[size_t(index)].XmlHeader.TestCode.isEmpty());
    EXPECT_FALSE(WaterModule::WaterRecords[size_t(index)].Unsaved);
}

TEST_F(XmlWaterFormTest, WhileWritingNeitherSavesAgainNorCloses)
{
    int writes = 0;
    Run([&](XMLWaterForm& form) {
        // Queued before the save, this runs once the form lets events through during the write.
        // The disabled button confirms that moment. SaveXml is then called directly because a
        // click would stop at the button, and closing is tried both through the window and through
        // reject.
        QTimer::singleShot(0, &form, [&] {
            ++writes;
            EXPECT_FALSE(Child<QPushButton>(form, QStringLiteral("CommandSave"))->isEnabled());
            form.SaveXml();
            form.close();
            QMetaObject::invokeMethod(&form, "reject");
            EXPECT_TRUE(form.isVisible());
        });
        Save(form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("CommandSave"))->isEnabled());
    });
    // Counts runs of the timer function, not files. Had it not run, the checks inside it would
    // have been skipped without a failure.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(QFileInfo::exists(Sheet()));
    const WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(index)];
    EXPECT_EQ(gauge.XmlHeader.TestCode, QStringLiteral("B1312"));
    EXPECT_EQ(gauge.XmlHeader.TargetFolder[1], folder.path()); // the case kept
    EXPECT_TRUE(gauge.Unsaved);
}

} // namespace
