// The depth options dialog of a pipe strain gauge, driven as a user drives it:
// scrolling the ten rows over the 100 options, typing depths and comments
// with their checks, the comment list, and OK against Cancel.

#include "ReportSite.h"

#include "WindowDriving.h"

#include "common/TypeModule.h"
#include "files/SystemModule.h"
#include "instruments/pipestrain/DistDepthCommentsFile.h"
#include "instruments/pipestrain/CDistDepthOptionCommentList.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "instruments/pipestrain/DistModule.h"
#include "reports/pipestrain/DistDepthOptionsForm.h"

#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

const QString DepthRefused = QStringLiteral("値が有効ではありません。\r入力範囲(-9.99～99.99)");

class DistDepthOptionsFormTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        SystemModule::SetDataRoot(folder.path());
        gauge = DistModule::NewDistGauge(QStringLiteral("P-1"));
        Gauge().Unsaved = false;
    }
    void TearDown() override
    {
        CDistDepthOptionCommentList& list = CDistDepthOptionCommentList::Instance();
        while (list.UserCommnetsCount() > 0)
            list.Remove(list.count());
        SystemModule::SetDataRoot(QString());
        ReportSiteTest::TearDown();
    }
    DistGaugeRecord& Gauge() { return DistModule::DistGauges[size_t(gauge)]; }
    // Opens the dialog for the gauge; `user` acts in it and must close it.
    void Open(const std::function<void(DistDepthOptionsForm&)>& user)
    {
        DistDepthOptionsForm form;
        OnNextModal<DistDepthOptionsForm>(user);
        form.ShowForm(gauge);
    }
    static QStringList Numbers(DistDepthOptionsForm& form)
    {
        QStringList numbers;
        for (QLabel* label : form.NoLabel)
            numbers << label->text();
        return numbers;
    }
    static QStringList Range(int first)
    {
        QStringList numbers;
        for (int n = first; n < first + 10; ++n)
            numbers << QString::number(n);
        return numbers;
    }
    QTemporaryDir folder;
    int32_t gauge = -1;
};

// A new gauge shows options 1 to 10 without depths or comments on colours 0
// to 9; ▼ pages by ten and stops at 91–100, ▲ goes back no further than 1,
// and the Down arrow in the last row moves on by one option.
TEST_F(DistDepthOptionsFormTest, RowsScrollOverTheHundredOptions)
{
    Open([this](DistDepthOptionsForm& form) {
        SaveShot(form, QStringLiteral("DistDepthOptionsForm"));
        // No caption beside the grid lies under a button or past the dialog's edge.
        const auto labels = form.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        const auto buttons = form.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : labels) {
            const QRect place(label->mapTo(&form, QPoint(0, 0)), label->size());
            EXPECT_TRUE(form.rect().contains(place)) << label->text().toStdString();
            for (const QPushButton* button : buttons)
                EXPECT_FALSE(QRect(button->mapTo(&form, QPoint(0, 0)), button->size()).intersects(place))
                    << label->text().toStdString() << " under " << button->text().toStdString();
        }
        EXPECT_EQ(form.windowTitle(), QStringLiteral("深度別変動量一覧表の深度別設定"));
        EXPECT_EQ(Numbers(form), Range(1));
        for (int r = 0; r < 10; ++r) {
            EXPECT_TRUE(form.DepthTextBox[size_t(r)]->text().isEmpty());
            EXPECT_TRUE(form.CommentTextBox[size_t(r)]->text().isEmpty());
            EXPECT_EQ(form.ColorImageCombo[size_t(r)]->currentIndex(), r);
            EXPECT_EQ(form.ColorImageCombo[size_t(r)]->count(), 16);
        }
        EXPECT_EQ(form.NoLabel[0]->palette().color(QPalette::Window), QColor(0xA0, 0xA0, 0xA0));
        EXPECT_NE(form.NoLabel[1]->palette().color(QPalette::Window), QColor(0xA0, 0xA0, 0xA0));

        QTest::mouseClick(form.DownButton, Qt::LeftButton);
        EXPECT_EQ(Numbers(form), Range(11));
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(form.DownButton, Qt::LeftButton);
        EXPECT_EQ(Numbers(form), Range(81));
        QTest::mouseClick(form.DownButton, Qt::LeftButton);
        EXPECT_EQ(Numbers(form), Range(91));
        EXPECT_EQ(form.ColorImageCombo[9]->currentIndex(), 99 % 16);
        QTest::mouseClick(form.DownButton, Qt::LeftButton);
        EXPECT_EQ(Numbers(form), Range(91));
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(form.UpButton, Qt::LeftButton);
        EXPECT_EQ(Numbers(form), Range(1));

        // Row 9's depth, then Down: stored, and the rows move on by one.
        TypeInto(form.DepthTextBox[9], QStringLiteral("3.5"));
        QTest::keyClick(form.DepthTextBox[9], Qt::Key_Down);
        EXPECT_EQ(Numbers(form), Range(2));
        EXPECT_EQ(form.DepthTextBox[8]->text(), QStringLiteral("3.50"));
        EXPECT_TRUE(form.DepthTextBox[9]->hasFocus());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(form.DepthTextBox[9], Qt::Key_Down);
        EXPECT_EQ(Numbers(form), Range(5));
        QTest::mouseClick(form.UpButton, Qt::LeftButton);
        EXPECT_EQ(Numbers(form), Range(1));
        QTest::mouseClick(form.OkButton, Qt::LeftButton);
    });
    EXPECT_EQ(Gauge().DepthOptions->Item(10)->Depth(), 3.5);
}

// Depths within −9.99 to 99.99 with at most two decimals are taken and shown
// blank-padded; any other text is refused with the range, keeps the focus
// and leaves the option as it was.
TEST_F(DistDepthOptionsFormTest, DepthsAreCheckedOnLeaving)
{
    const struct {
        const char* typed;
        const char* shown; // nullptr: refused
        double depth;
    } cases[] = {
        {"99.99", "99.99", 99.99}, {"-9.99", "- 9.99", -9.99}, {"5", " 5.00", 5.0}, {"12.3", "12.30", 12.3},
        {"100", nullptr, 0},       {"99.999", nullptr, 0},    {"-10", nullptr, 0}, {"abc", nullptr, 0},
    };
    Open([&](DistDepthOptionsForm& form) {
        for (const auto& c : cases) {
            const int r = int(&c - cases);
            messages.clear();
            TypeInto(form.DepthTextBox[size_t(r)], QString::fromUtf8(c.typed));
            ClickInto(form.CommentTextBox[size_t(r)]);
            QApplication::processEvents();
            if (c.shown != nullptr) {
                EXPECT_TRUE(messages.isEmpty()) << c.typed;
                EXPECT_EQ(form.DepthTextBox[size_t(r)]->text(), QString::fromUtf8(c.shown)) << c.typed;
                // The shown text passes its own check when the box is left again.
                ClickInto(form.DepthTextBox[size_t(r)]);
                ClickInto(form.CommentTextBox[size_t(r)]);
                EXPECT_TRUE(messages.isEmpty()) << c.typed;
            } else {
                EXPECT_EQ(messages, QStringList{DepthRefused}) << c.typed;
                EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::None);
                EXPECT_TRUE(form.DepthTextBox[size_t(r)]->hasFocus()) << c.typed;
                EXPECT_EQ(form.DepthTextBox[size_t(r)]->selectedText(), QString::fromUtf8(c.typed)) << c.typed;
                // Emptied, the box leaves the option without a depth.
                TypeInto(form.DepthTextBox[size_t(r)], QString());
                ClickInto(form.CommentTextBox[size_t(r)]);
            }
        }
        QTest::mouseClick(form.OkButton, Qt::LeftButton);
    });
    for (const auto& c : cases) {
        const int32_t n = int32_t(&c - cases) + 1;
        EXPECT_EQ(Gauge().DepthOptions->Item(n)->Depth(), c.shown != nullptr ? c.depth : MissingValue) << c.typed;
    }
    EXPECT_TRUE(Gauge().Unsaved);
}

// Comments: 12 full-width characters fit, 13 are refused; the list offers the
// built-in comments, which cannot be deleted; a new user comment is asked
// again while too long, blanks add nothing; "←" puts the chosen comment in
// the current row; OK writes the user comments.
TEST_F(DistDepthOptionsFormTest, CommentsAndTheCommentList)
{
    const QString twelve(12, QChar(0x5730));
    const int builtIn = CDistDepthOptionCommentList::Instance().DefaultCommnetsCount();
    Open([&](DistDepthOptionsForm& form) {
        TypeInto(form.CommentTextBox[0], twelve + QChar(0x5730));
        ClickInto(form.DepthTextBox[1]);
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角24文字)"));
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        EXPECT_TRUE(form.CommentTextBox[0]->hasFocus());
        TypeInto(form.CommentTextBox[0], twelve);
        ClickInto(form.DepthTextBox[1]);
        EXPECT_EQ(messages.size(), 1);

        // Deleting a built-in comment, or with nothing chosen, is refused.
        EXPECT_EQ(form.CommentListbox->count(), builtIn);
        form.CommentListbox->setCurrentRow(0);
        Press(form, QStringLiteral("DeleteCommnet"));
        form.CommentListbox->clearSelection();
        Press(form, QStringLiteral("DeleteCommnet"));
        EXPECT_EQ(messages.mid(1), QStringList(2, QStringLiteral("初期登録されているコメントは削除できません。")));
        EXPECT_EQ(form.CommentListbox->count(), builtIn);

        // Too long, then accepted with its leading blanks; blanks only add nothing.
        int asked = 0;
        const std::function<void(QInputDialog&)> answer = [&](QInputDialog& box) {
            ++asked;
            EXPECT_EQ(box.labelText(), QStringLiteral("新しいコメントを入力して下さい。(半角24文字)"));
            box.setTextValue(asked == 1 ? QString(25, QLatin1Char('a')) : QStringLiteral("  崩積土"));
            box.accept();
            if (asked == 1)
                OnModalOnceShown<QInputDialog>(answer);
        };
        OnNextModal<QInputDialog>(answer);
        Press(form, QStringLiteral("AddNewComment"));
        EXPECT_EQ(asked, 2);
        ASSERT_EQ(form.CommentListbox->count(), builtIn + 1);
        EXPECT_EQ(form.CommentListbox->item(builtIn)->text(), QStringLiteral("  崩積土"));
        OnNextModal<QInputDialog>([](QInputDialog& box) {
            box.setTextValue(QStringLiteral("   "));
            box.accept();
        });
        Press(form, QStringLiteral("AddNewComment"));
        EXPECT_EQ(form.CommentListbox->count(), builtIn + 1);

        // "←" fills the current row's comment.
        QApplication::setActiveWindow(&form);
        form.DepthTextBox[2]->setFocus();
        QApplication::processEvents();
        form.CommentListbox->setCurrentRow(1);
        Press(form, QStringLiteral("AddCommentFromListButton"));
        QApplication::processEvents();
        EXPECT_EQ(form.CommentTextBox[2]->text(), form.CommentListbox->item(1)->text());
        EXPECT_TRUE(form.CommentTextBox[2]->hasFocus());
        QTest::mouseClick(form.OkButton, Qt::LeftButton);
    });
    EXPECT_EQ(Gauge().DepthOptions->Item(1)->Comment(), twelve);
    EXPECT_EQ(Gauge().DepthOptions->Item(3)->Comment(), CDistDepthOptionCommentList::Instance().Item(2));
    CDistDepthOptionCommentList stored;
    ASSERT_TRUE(stored.LoadUserCommnets(SystemModule::DistDepthCommentsPath()));
    EXPECT_EQ(stored.UserComment(1), QStringLiteral("  崩積土"));
}

// Cancel keeps the gauge's table and its unmodified state; a user comment
// added stays in the list but reaches no file.
TEST_F(DistDepthOptionsFormTest, CancelKeepsTheTable)
{
    const CDistDepthOptionTable* before = Gauge().DepthOptions.get();
    Open([&](DistDepthOptionsForm& form) {
        TypeInto(form.DepthTextBox[0], QStringLiteral("1.5"));
        ChooseEntry(form.ColorImageCombo[0], 7);
        OnNextModal<QInputDialog>([](QInputDialog& box) {
            box.setTextValue(QStringLiteral("亀裂"));
            box.accept();
        });
        Press(form, QStringLiteral("AddNewComment"));
        QTest::mouseClick(form.CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(Gauge().DepthOptions.get(), before);
    EXPECT_EQ(Gauge().DepthOptions->Item(1)->Depth(), MissingValue);
    EXPECT_EQ(Gauge().DepthOptions->Item(1)->ColorIndex(), 0);
    EXPECT_FALSE(Gauge().Unsaved);
    EXPECT_FALSE(QFile::exists(SystemModule::DistDepthCommentsPath()));
    EXPECT_EQ(CDistDepthOptionCommentList::Instance().UserComment(1), QStringLiteral("亀裂"));
}

// A table of fewer or more than 100 options, as a file may hold, shows 100:
// the missing ones at their defaults; the rows never reach past the table.
TEST_F(DistDepthOptionsFormTest, TablesOfAnotherCountShowAHundredOptions)
{
    for (const int32_t count : {0, 30, 120}) {
        auto table = std::make_shared<CDistDepthOptionTable>();
        for (int32_t n = 1; n <= count; ++n) {
            auto item = std::make_unique<CDistDepthOptionItem>();
            item->SetDepth(0.5 * n);
            item->SetColorIndex(int16_t(15 - n % 16));
            table->Add(std::move(item));
        }
        Gauge().DepthOptions = table;
        Open([&](DistDepthOptionsForm& form) {
            for (int i = 0; i < 9; ++i)
                QTest::mouseClick(form.DownButton, Qt::LeftButton);
            EXPECT_EQ(Numbers(form), Range(91)) << count;
            const bool held = count >= 100;
            EXPECT_EQ(form.DepthTextBox[9]->text(), held ? QStringLiteral("50.00") : QString()) << count;
            EXPECT_EQ(form.ColorImageCombo[9]->currentIndex(), held ? 15 - 100 % 16 : 99 % 16) << count;
            TypeInto(form.DepthTextBox[9], QStringLiteral("7"));
            QTest::mouseClick(form.OkButton, Qt::LeftButton);
        });
        const CDistDepthOptionTable& after = *Gauge().DepthOptions;
        EXPECT_EQ(after.count(), std::max(count, 100)) << count;
        EXPECT_EQ(after.Item(100)->Depth(), 7.0) << count;
        if (count == 30) {
            EXPECT_EQ(after.Item(30)->Depth(), 15.0);
            EXPECT_EQ(after.Item(31)->Depth(), MissingValue);
            EXPECT_EQ(after.Item(31)->ColorIndex(), 30 % 16);
        }
        if (count == 120) {
            EXPECT_EQ(after.Item(120)->Depth(), 60.0);
        }
    }
}

} // namespace
