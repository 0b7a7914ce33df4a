// The four data-sheet save dialogs side by side: which of them offer "ヘルプ"
// beside "XML保存" and "キャンセル", the topic it opens, and where each breaks
// the lines of its footnote.

#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "exchange/xml/XMLDistForm.h"
#include "exchange/xml/XMLExpandForm.h"
#include "exchange/xml/XMLTiltForm.h"
#include "exchange/xml/XMLWaterForm.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Builds four save dialogs in turn from a table and compares the footnote labels and the help
// button of each with its row. Help requests are caught by putting a recorder into the global
// HelpTopics::ShowTopic. That recorder refers to a local list of the test, so TearDown has to
// reset the hook before anything else can call it.
class XmlSaveDialogsTest : public EmptySiteTest {
protected:
    void TearDown() override
    {
        HelpTopics::ShowTopic = {};
        EmptySiteTest::TearDown();
    }
};

const QString NoteStart = QStringLiteral("※ 本XMLで出力するファイル形式は「国土交通省：地質・土質調査成果電子納品要領");

// Closes the bracket that NoteStart leaves open, so the first two lines of the note read as one
// sentence only when put together.
QString Guideline(const char* test)
{
    return QStringLiteral("平成28年10月」 中の地盤調査試験 \"") + QString::fromUtf8(test) + QLatin1Char('"');
}

QString Conforms(const char* number)
{
    return QStringLiteral("準拠したものになります。 ( JGS基準番号： ") + QString::fromUtf8(number) + QStringLiteral(" )");
}

TEST_F(XmlSaveDialogsTest, EachDialogShowsItsButtonsAndBreaksItsNoteAsItsKindDoes)
{
    std::vector<int32_t> topics;
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics.push_back(topic); };
    struct Case {
        const char* what;
        // A factory and not a finished dialog, so that each form is built in its own round and
        // gone before the next.
        std::function<std::unique_ptr<QDialog>()> make;
        QStringList note;
        int32_t helpTopic; // 0: no help button
    };
    // The water-level note differs in its line break: its "に" opens the third line, while the
    // others end the second line with it.
    const Case cases[] = {
        {"tiltmeter", [] { return std::make_unique<XMLTiltForm>(); },
         {NoteStart, Guideline("水管式地盤傾斜計を用いた地表面の傾斜変動量測定") + QStringLiteral(" に"),
          Conforms("JGS 1721-2012")},
         70203},
        {"extensometer", [] { return std::make_unique<XMLExpandForm>(); },
         {NoteStart, Guideline("伸縮計を用いた地表面移動量測定") + QStringLiteral(" に"), Conforms("JGS 1725-2012")},
         70203},
        {"water level", [] { return std::make_unique<XMLWaterForm>(); },
         {NoteStart, Guideline("観測井による砂質・礫質地盤の地下水位測定"),
          QStringLiteral("に") + Conforms("JGS 1312-2012")},
         0},
        {"pipe strain gauge", [] { return std::make_unique<XMLDistForm>(); },
         {NoteStart, Guideline("地中ひずみ計を用いた地すべり面測定") + QStringLiteral(" に"), Conforms("JGS 1731-2012")},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        topics.clear();
        const std::unique_ptr<QDialog> form = c.make();
        QStringList note;
        for (int line = 0; line < 3; ++line) {
            const auto* label = form->findChild<QLabel*>(QStringLiteral("LabelComment%1").arg(line));
            // A missing label adds an empty string, so the comparison fails and prints the note
            // instead of the test crashing.
            note << (label ? label->text() : QString());
        }
        EXPECT_EQ(note, c.note);
        auto* help = form->findChild<QPushButton*>(QStringLiteral("CommandHelp"));
        if (c.helpTopic == 0) {
            EXPECT_EQ(help, nullptr);
            // The lookup by object name would miss a help button that goes by another name, so the
            // captions are searched too.
            for (QPushButton* button : form->findChildren<QPushButton*>())
                EXPECT_NE(button->text(), QStringLiteral("ヘルプ"));
            continue;
        }
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("ヘルプ"));
        // Needed before positions are compared, since a layout places its buttons when the window
        // is shown.
        form->show();
        // The buttons stand in the order "XML保存", "キャンセル", "ヘルプ".
        auto* save = Child<QPushButton>(*form, QStringLiteral("CommandSave"));
        auto* cancel = Child<QPushButton>(*form, QStringLiteral("CommandCancel"));
        EXPECT_LT(save->x(), cancel->x());
        EXPECT_LT(cancel->x(), help->x());
        QTest::mouseClick(help, Qt::LeftButton);
        // Comparing the whole list proves that one click asks for one topic, with no second
        // request behind it.
        EXPECT_EQ(topics, std::vector<int32_t>{c.helpTopic});
        // Opening help must not close the dialog, or the entries typed so far would be lost.
        EXPECT_TRUE(form->isVisible());
    }
}

} // namespace
