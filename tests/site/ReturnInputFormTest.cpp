/*
 * Drives the dialog that sets how the Return key moves through an entry grid, and checks the cell
 * order its pictures illustrate. On opening, the dialog takes the choice for its Kind from
 * ProgramSettings.EnterDirection; OK writes it back to that one element, and leaving in another
 * way writes nothing. Kind must therefore be set before the dialog runs, and the tests compare the
 * whole settings record afterwards to catch a write to a wrong element. The settings are global,
 * so the fixture resets them on both sides of a test.
 */
#include "site/entry/EntryInputMethod.h"
#include "site/entry/EntryWindowKind.h"
#include "site/entry/ReturnInputForm.h"
#include "site/entry/ReturnInputPictures.h"

#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "common/ProgramSettings.h"

#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

#include <set>

#include <gtest/gtest.h>

class ReturnInputFormTest : public ::testing::Test {
protected:
    void SetUp() override { ProgramSettings = ProgramSettingsRecord{}; }
    void TearDown() override
    {
        ProgramSettings = ProgramSettingsRecord{};
        HelpTopics::ShowTopic = nullptr;
    }

    // Options and pictures share an index from 0, so option i must bring Picture1_i to the front.
    QRadioButton* Option(int i) { return Child<QRadioButton>(form, QStringLiteral("Option1_%1").arg(i)); }
    QImage Picture(int i)
    {
        return Child<QLabel>(form, QStringLiteral("Picture1_%1").arg(i))->pixmap().toImage();
    }
    QWidget* Front() { return Child<QStackedWidget>(form, QStringLiteral("Pictures"))->currentWidget(); }

    // Built before SetUp and before a test sets Kind or the settings, so the dialog has to read
    // both when it opens, not in its constructor.
    ReturnInputForm form;
};

TEST_F(ReturnInputFormTest, EachKindShowsItsCaptionOptionsAndPicturesWithTheFreshSettingChosen)
{
    struct Case {
        int16_t kind;
        const char* caption;
        QStringList options; // the options shown, top to bottom
    };
    // Row by row is option 1 in a list of two but option 2 in a list of three, so a stored 1 means
    // different things for different kinds.
    const QStringList two = {"各列単位", "各行単位"};
    const QStringList three = {"各列単位", "X 列・Y 列単位", "各行単位"};
    // The last two kinds, 12 and -1, get the plain caption without a name in brackets, and still
    // show two options.
    const Case cases[] = {
        {EntryWindowWater, "入力方法（孔内水位）", two},       {EntryWindowInclino, "入力方法（孔内傾斜計）", three},
        {EntryWindowDist, "入力方法（パイプ式歪計）", three},   {EntryWindowStratum, "入力方法（多層移動量計）", two},
        {EntryWindowTilt, "入力方法（地盤傾斜計）", two},      {EntryWindowExpand, "入力方法（地盤伸縮計）", two},
        {EntryWindowOther, "入力方法（その他時系列）", two},    {EntryWindowWeather, "入力方法（気象観測）", two},
        {EntryWindowGps, "入力方法（GPS計）", two},            {EntryWindowClinoPole, "入力方法（クリノポール）", two},
        {EntryWindowAnchorLdm, "入力方法（アンカー荷重計）", two}, {EntryWindowFlowMeter, "入力方法（流量計）", two},
        {12, "入力方法", two},                                 {-1, "入力方法", two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // A new dialog for each kind, so that the checked option cannot be left over from the case
        // before.
        ReturnInputForm each;
        each.Kind = c.kind;
        each.InfoName = QStringLiteral("B-1");
        ExecWith(each, [&] {
            EXPECT_EQ(each.windowTitle(), QString::fromUtf8(c.caption));
            QStringList shown;
            std::set<QByteArray> pictures;
            for (int i = 0; i < 3; ++i) {
                auto* option = Child<QRadioButton>(each, QStringLiteral("Option1_%1").arg(i));
                if (!option->isVisible())
                    continue;
                shown << option->text();
                QImage picture = Child<QLabel>(each, QStringLiteral("Picture1_%1").arg(i))->pixmap().toImage();
                EXPECT_FALSE(picture.isNull());
                // The set holds copies of the pixel data, so two options with the same picture
                // would leave one entry and the count below would fall short.
                pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
            }
            EXPECT_EQ(shown, c.options);
            EXPECT_EQ(pictures.size(), size_t(c.options.size())) << "one picture of its own per option";
            // Every element starts at 1; a kind without an element has no choice to show.
            const bool known = c.kind >= 0 && c.kind < EntryWindowKindCount;
            auto* second = Child<QRadioButton>(each, QStringLiteral("Option1_1"));
            EXPECT_EQ(second->isChecked(), known);
            EXPECT_EQ(Child<QStackedWidget>(each, QStringLiteral("Pictures"))->currentIndex(), known ? 1 : 0);
            if (c.kind == EntryWindowInclino)
                SaveShot(each, QStringLiteral("ReturnInputForm"));
            if (c.kind == EntryWindowOther)
                SaveShot(each, QStringLiteral("ReturnInputForm_Other"));
            // Escape leaves without storing, which the comparison after the loop confirms for the
            // whole run.
            QTest::keyClick(second, Qt::Key_Escape);
        });
    }
    EXPECT_EQ(ProgramSettings, ProgramSettingsRecord{});
}

TEST_F(ReturnInputFormTest, OkStoresTheChoiceOfItsKindAloneAndCancelOrTheCloseBoxNothing)
{
    form.Kind = EntryWindowInclino;
    ExecWith(form, [this] {
        // Two clicks, so that OK has to store the last choice, 0, and not the first one, 2. Both
        // differ from the fresh 1.
        QTest::mouseClick(Option(2), Qt::LeftButton);
        EXPECT_EQ(Front(), Child<QLabel>(form, QStringLiteral("Picture1_2")));
        QTest::mouseClick(Option(0), Qt::LeftButton);
        EXPECT_EQ(Front(), Child<QLabel>(form, QStringLiteral("Picture1_0")));
        Press(form, QStringLiteral("ComOK"));
    });
    // A fresh record with one element changed: a write to any other kind makes the comparison
    // fail.
    ProgramSettingsRecord expected;
    expected.EnterDirection[EntryWindowInclino] = 0;
    EXPECT_EQ(ProgramSettings, expected);

    // Another option chosen, then キャンセル; then the close box.
    ReturnInputForm cancelled;
    cancelled.Kind = EntryWindowInclino;
    ExecWith(cancelled, [&cancelled] {
        // The new dialog starts from the 0 stored by the first one. Option 2 is then picked so
        // that a store on cancel would show.
        EXPECT_TRUE(Child<QRadioButton>(cancelled, QStringLiteral("Option1_0"))->isChecked());
        QTest::mouseClick(Child<QRadioButton>(cancelled, QStringLiteral("Option1_2")), Qt::LeftButton);
        Press(cancelled, QStringLiteral("ComCancel"));
    });
    ReturnInputForm closed;
    closed.Kind = EntryWindowInclino;
    ExecWith(closed, [&closed] {
        QTest::mouseClick(Child<QRadioButton>(closed, QStringLiteral("Option1_1")), Qt::LeftButton);
        closed.close();
    });
    EXPECT_EQ(ProgramSettings, expected);
}

TEST_F(ReturnInputFormTest, TheKeyboardChoosesAndReturnPassesOnFromTheOptions)
{
    // The fresh setting is 1, so it is lowered to 0 to leave Down an option to move to.
    ProgramSettings.EnterDirection[EntryWindowOther] = 0;
    form.Kind = EntryWindowOther;
    ExecWith(form, [this] {
        EXPECT_EQ(QApplication::focusWidget(), Option(0));
        // The arrow key moves the focus and checks the option it reaches, so from here on the
        // focus widget is option 1.
        QTest::keyClick(Option(0), Qt::Key_Down);
        EXPECT_TRUE(Option(1)->isChecked());
        EXPECT_EQ(Front(), Child<QLabel>(form, QStringLiteral("Picture1_1")));
        // The first Return only moves the focus from the option to ComOK; the second one presses
        // the button and stores 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(form, QStringLiteral("ComOK")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(ProgramSettings.EnterDirection[EntryWindowOther], 1);
}

TEST_F(ReturnInputFormTest, OkUntouchedKeepsTheSettingEvenOneNoOptionShows)
{
    // 2 is the row-by-row option of the inclinometer; a water window has no third option.
    ProgramSettings.EnterDirection[EntryWindowInclino] = 2;
    ProgramSettings.EnterDirection[EntryWindowWater] = 2;
    // For water no button can stand for 2, so OK must leave the element alone instead of storing
    // an option that is not checked.
    for (int16_t kind : {EntryWindowInclino, EntryWindowWater}) {
        ReturnInputForm each;
        each.Kind = kind;
        ExecWith(each, [&each] { Press(each, QStringLiteral("ComOK")); });
        EXPECT_EQ(ProgramSettings.EnterDirection[size_t(kind)], 2) << kind;
    }
    // A kind beyond the table stores nothing anywhere.
    const ProgramSettingsRecord before = ProgramSettings;
    // This value is the first index past the table. Even with an option clicked, OK must not use
    // it as an index.
    form.Kind = EntryWindowKindCount;
    ExecWith(form, [this] {
        QTest::mouseClick(Option(0), Qt::LeftButton);
        Press(form, QStringLiteral("ComOK"));
    });
    EXPECT_EQ(ProgramSettings, before);
}

TEST_F(ReturnInputFormTest, HelpOpensItsTopicAndTheEntryWindowsOpenTheDialogModally)
{
    // Collecting the topics in a list also shows that one press opens help once.
    std::vector<int32_t> topics;
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics.push_back(topic); };
    form.Kind = EntryWindowWater;
    ExecWith(form, [this] {
        Press(form, QStringLiteral("ComHelp"));
        // Help must leave the dialog open; ComCancel then ends it.
        EXPECT_TRUE(form.isVisible());
        Press(form, QStringLiteral("ComCancel"));
    });
    EXPECT_EQ(topics, std::vector<int32_t>{30400});

    QWidget window;
    window.show();
    // Has to be set up before Ask, which does not return until the dialog has ended.
    OnNextModal<ReturnInputForm>([&window](ReturnInputForm& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &window);
        EXPECT_EQ(dialog.Kind, EntryWindowAnchorLdm);
        EXPECT_EQ(dialog.InfoName, QStringLiteral("A-1"));
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("Option1_0")), Qt::LeftButton);
        Press(dialog, QStringLiteral("ComOK"));
    });
    EntryInputMethod::Ask(&window, EntryWindowAnchorLdm, QStringLiteral("A-1"));
    // The choice arrives through the settings. Another kind, checked next, keeps its fresh 1.
    EXPECT_EQ(ProgramSettings.EnterDirection[EntryWindowAnchorLdm], 0);
    EXPECT_EQ(ProgramSettings.EnterDirection[EntryWindowClinoPole], 1);
}

// Needs no window. A visit is a point of column and row, both from 0: {1, 2} is the second column
// of the third row.
TEST(ReturnInputPictures, EnterVisitsTheCellsAsTheWindowsMove)
{
    using ReturnInputPictures::IllustrationOf;
    // Down one column; the X pair, then the next row's pair; along the whole row.
    EXPECT_EQ(IllustrationOf(EntryWindowInclino, 0).Visits, (std::vector<QPoint>{{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(IllustrationOf(EntryWindowDist, 1).Visits,
              (std::vector<QPoint>{{1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    const std::vector<QPoint> across = IllustrationOf(EntryWindowInclino, 2).Visits;
    ASSERT_EQ(across.size(), 9u);
    // A row covers columns 1 to 4, so visit 3 is the last cell of row 0 and visit 4 starts row 1
    // at column 1, leaving column 0 out.
    EXPECT_EQ(across[3], QPoint(4, 0));
    EXPECT_EQ(across[4], QPoint(1, 1));
    // A date grid is typed whole once, then from the day on.
    EXPECT_EQ(IllustrationOf(EntryWindowOther, 1).Visits,
              (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 2}, {3, 2}}));
    // For every kind and option, a visit has to fall on a column that has a heading and on a row
    // that exists.
    for (int16_t kind = 0; kind < EntryWindowKindCount; ++kind)
        for (int option = 0; option < ReturnInputPictures::OptionCount(kind); ++option)
            for (const QPoint& v : IllustrationOf(kind, option).Visits) {
                EXPECT_TRUE(v.x() >= 0 && v.x() < IllustrationOf(kind, option).Headings.size()) << kind;
                EXPECT_TRUE(v.y() >= 0 && v.y() < IllustrationOf(kind, option).Rows) << kind;
            }
}
