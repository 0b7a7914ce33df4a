/*
 * Drives a dialog that picks site items into an ordered list: lvwSrc shows what the site has,
 * lvwDst what is chosen. The caller's CItemCol is handed over through SetData, edited as a working
 * copy while the dialog is open, and changed only by ComOK. The items come from fake kinds
 * registered before a test, so the expected rows depend on the fixture's setup. ExitOK, InfoName
 * and the caller's list are read once the dialog has closed.
 */
#include "EmptySiteTest.h"
#include "FakeKinds.h"
#include "WindowDriving.h"

#include "files/CItemCol.h"
#include "site/SelectItemForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Gives the tests a site of six items of four kinds: three water levels, a clino pole, a rain
// gauge and a thermometer.
class SelectItemFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // The fake kinds must be installed before KindRegistry::Find is used below to create items
        // in them.
        FakeKinds::Install();
        for (const char* name : {"W-1", "W-2", "W-3"})
            KindRegistry::Find(KindWater)->New(QString::fromUtf8(name));
        KindRegistry::Find(KindClinoPole)->New(QStringLiteral("CP"));
        KindRegistry::Find(KindRain)->New(QStringLiteral("雨量計"));
        KindRegistry::Find(KindTemperat)->New(QStringLiteral("気温計"));
    }

    void TearDown() override
    {
        // Undoes the setup in reverse order, the fakes first and the base fixture last.
        FakeKinds::Uninstall();
        EmptySiteTest::TearDown();
    }

    // Joins the name and kind columns of a row into one string such as W-2/孔内水位, so a single
    // comparison covers content and order.
    static QStringList Rows(QTreeWidget* list)
    {
        QStringList rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows.append(list->topLevelItem(row)->text(0) + QLatin1Char('/') + list->topLevelItem(row)->text(1));
        return rows;
    }

    // Gives the same name/kind form as Rows, but read from the collection itself, whose positions
    // run from 1 to count().
    static QStringList Entries(const CItemCol& list)
    {
        QStringList entries;
        for (int32_t position = 1; position <= list.count(); ++position)
            entries.append(list.Item(position)->name + QLatin1Char('/') + list.Item(position)->KindName());
        return entries;
    }

    // Clicks the rows (0-based) as a user does, the first plainly, the others with Ctrl.
    static void ClickRows(QTreeWidget* list, std::initializer_list<int> rows)
    {
        // The plain first click drops any earlier selection; the Ctrl clicks after it add to the
        // new one.
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        for (int row : rows) {
            // visualItemRect gives viewport coordinates, so the click goes to the viewport and not
            // to the list widget.
            const QRect place = list->visualItemRect(list->topLevelItem(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, place.center());
            modifiers = Qt::ControlModifier;
        }
    }

    static void Click(SelectItemForm& form, const char* name) { QTest::mouseClick(Child<QPushButton>(form, name), Qt::LeftButton); }

    // Stands for the caller's list. It lives in the fixture, so it can still be checked after a
    // dialog has closed.
    CItemCol chosen;
};

TEST_F(SelectItemFormTest, VanishedItemsAreHiddenDroppedByOkAndKeptByCancel)
{
    chosen.AddNew(KindWater, QStringLiteral("W-2"));
    // The site has no item of this name, so the entry stays in the list but gets no row.
    chosen.AddNew(KindClinoPole, QStringLiteral("gone"));
    chosen.AddNew(KindRain, QStringLiteral("雨量計"));

    // Cancel has to come first: OK drops the vanished entry, and a later cancel would have nothing
    // left to keep.
    for (bool ok : {false, true}) {
        SelectItemForm form;
        form.SetData(QStringLiteral("選択"), chosen, false);
        ExecWith(form, [&] {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("選択"));
            EXPECT_EQ(Rows(Child<QTreeWidget>(form, "lvwDst")),
                      QStringList({QStringLiteral("W-2/孔内水位"), QStringLiteral("雨量計/降水量")}));
            // W-2 and 雨量計 are still offered here although they are already chosen; choosing does
            // not take an item out of the source list.
            EXPECT_EQ(Rows(Child<QTreeWidget>(form, "lvwSrc")),
                      QStringList({QStringLiteral("W-1/孔内水位"), QStringLiteral("W-2/孔内水位"),
                                   QStringLiteral("W-3/孔内水位"), QStringLiteral("CP/クリノポール"),
                                   QStringLiteral("雨量計/降水量"), QStringLiteral("気温計/気温")}));
            EXPECT_FALSE(Child<QLineEdit>(form, "txtName")->isVisible());
            EXPECT_FALSE(Child<QLabel>(form, "lblName")->isVisible());
            if (ok)
                SaveShot(form, QStringLiteral("SelectItemForm"));
            Click(form, ok ? "ComOK" : "ComCancel");
        });
        EXPECT_EQ(form.ExitOK, ok);
        EXPECT_EQ(chosen.count(), ok ? 2 : 3);
    }
}

TEST_F(SelectItemFormTest, AddingRemovingAndMovingEditOnlyTheWorkingCopyUntilOk)
{
    chosen.AddNew(KindWater, QStringLiteral("W-2"));
    SelectItemForm form;
    form.SetData(QStringLiteral("選択"), chosen, false);
    ExecWith(form, [&] {
        auto* source = Child<QTreeWidget>(form, "lvwSrc");
        auto* target = Child<QTreeWidget>(form, "lvwDst");
        ClickRows(source, {0, 1, 3, 5}); // W-1, W-2 (already chosen), CP, 気温計
        Click(form, "cmdAdd");
        // W-2 is not added twice, and the new entries go to the end in source order.
        EXPECT_EQ(Rows(target), QStringList({QStringLiteral("W-2/孔内水位"), QStringLiteral("W-1/孔内水位"),
                                              QStringLiteral("CP/クリノポール"), QStringLiteral("気温計/気温")}));
        EXPECT_EQ(target->topLevelItem(2)->icon(0).isNull(), false);

        // The first selected entry moves; the first cannot go up nor the last down.
        ClickRows(target, {0});
        Click(form, "cmdMove0");
        ClickRows(target, {3});
        Click(form, "cmdMove1");
        // Selected means first by list position, not by click order: row 2 is clicked first, yet
        // row 1 (W-1) moves up past W-2. Moving CP instead would give W-2, CP, W-1.
        ClickRows(target, {2, 1});
        Click(form, "cmdMove0");
        EXPECT_EQ(Rows(target), QStringList({QStringLiteral("W-1/孔内水位"), QStringLiteral("W-2/孔内水位"),
                                              QStringLiteral("CP/クリノポール"), QStringLiteral("気温計/気温")}));
        Click(form, "cmdMove1");
        EXPECT_EQ(Rows(target), QStringList({QStringLiteral("W-1/孔内水位"), QStringLiteral("W-2/孔内水位"),
                                              QStringLiteral("CP/クリノポール"), QStringLiteral("気温計/気温")}))
            << "with nothing selected after the refill, the list is only shown again";

        // Removes W-1 and CP in one step, leaving W-2 and 気温計 in their old order.
        ClickRows(target, {0, 2});
        Click(form, "cmdDel");
        EXPECT_EQ(Rows(target), QStringList({QStringLiteral("W-2/孔内水位"), QStringLiteral("気温計/気温")}));
        EXPECT_EQ(Entries(chosen), QStringList{QStringLiteral("W-2/孔内水位")}) << "the caller's list waits for OK";

        // Only selects the source rows and gives them the focus; the next click on cmdAdd does the
        // adding.
        Click(form, "cmdAddSel");
        EXPECT_EQ(source->selectedItems().size(), source->topLevelItemCount());
        EXPECT_TRUE(source->hasFocus());
        Click(form, "cmdAdd");
        Click(form, "cmdDelSel");
        // Two entries were left, and adding the six source rows brings in just the four missing
        // ones: 2 + 4 = 6.
        EXPECT_EQ(target->selectedItems().size(), 6);
        EXPECT_TRUE(target->hasFocus());
        Click(form, "ComOK");
    });
    EXPECT_TRUE(form.ExitOK);
    // The two survivors keep their places and the four added ones follow in source order, so the
    // result is not sorted like the source.
    EXPECT_EQ(Entries(chosen),
              QStringList({QStringLiteral("W-2/孔内水位"), QStringLiteral("気温計/気温"), QStringLiteral("W-1/孔内水位"),
                           QStringLiteral("W-3/孔内水位"), QStringLiteral("CP/クリノポール"), QStringLiteral("雨量計/降水量")}));
}

TEST_F(SelectItemFormTest, TheKindFilterRefillsOnlyTheSiteItems)
{
    chosen.AddNew(KindWater, QStringLiteral("W-1"));
    SelectItemForm form;
    form.SetData(QStringLiteral("選択"), chosen, false);
    ExecWith(form, [&] {
        auto* filter = Child<QComboBox>(form, "Combo1");
        EXPECT_EQ(filter->count(), 18);
        EXPECT_EQ(filter->currentText(), QStringLiteral("すべてのデータ"));
        // The keys below step through the filter only while it has the focus, and each step
        // refills the source list at once.
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_Down);
        QTest::keyClick(filter, Qt::Key_Down);
        EXPECT_EQ(filter->currentText(), QStringLiteral("気象データ"));
        // One filter entry can cover several kinds: 気象データ lets both rain and temperature through.
        EXPECT_EQ(Rows(Child<QTreeWidget>(form, "lvwSrc")),
                  QStringList({QStringLiteral("雨量計/降水量"), QStringLiteral("気温計/気温")}));
        // Eight more steps from index 2 reach index 10, which covers a single kind.
        for (int step = 0; step < 8; ++step)
            QTest::keyClick(filter, Qt::Key_Down);
        EXPECT_EQ(filter->currentText(), QStringLiteral("クリノポール"));
        EXPECT_EQ(Rows(Child<QTreeWidget>(form, "lvwSrc")), QStringList{QStringLiteral("CP/クリノポール")});
        EXPECT_EQ(Rows(Child<QTreeWidget>(form, "lvwDst")), QStringList{QStringLiteral("W-1/孔内水位")});
        // Escape is sent to the form itself and ends the dialog as a cancel, so ExitOK stays
        // false.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_FALSE(form.ExitOK);
    EXPECT_EQ(Entries(chosen), QStringList{QStringLiteral("W-1/孔内水位")});
}

TEST_F(SelectItemFormTest, AnAskedNameMustBeGiven)
{
    SelectItemForm withoutName;
    withoutName.SetData(QStringLiteral("選択"), chosen, false);
    // Filled in by the first dialog and compared in the second, so the one without a name row must
    // be shown first.
    int shorter = 0;
    ExecWith(withoutName, [&] {
        shorter = withoutName.height();
        Click(withoutName, "ComOK");
    });
    EXPECT_TRUE(messages.isEmpty()) << "no name is checked when none is asked for";

    SelectItemForm form;
    // InfoName works both ways: set before opening, it fills the name box, and after OK it holds
    // what was typed.
    form.InfoName = QStringLiteral("初めの名前");
    form.SetData(QStringLiteral("データの組"), chosen, true);
    ExecWith(form, [&] {
        auto* name = Child<QLineEdit>(form, "txtName");
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->text(), QStringLiteral("初めの名前"));
        EXPECT_GT(form.height(), shorter) << "the name row takes room only when a name is asked for";
        // An empty name makes OK warn, keep the dialog open and put the focus back in the name
        // box, so the test can go on in the same dialog.
        TypeInto(name, QString());
        Click(form, "ComOK");
        EXPECT_EQ(messages, QStringList{QStringLiteral("名称が入力されていません。")});
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(name->hasFocus());
        TypeInto(name, QStringLiteral("A-1"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(Child<QComboBox>(form, "Combo1")->hasFocus()) << "Enter moves on";
        SaveShot(form, QStringLiteral("SelectItemFormWithName"));
        Click(form, "ComOK");
    });
    EXPECT_TRUE(form.ExitOK);
    EXPECT_EQ(form.InfoName, QStringLiteral("A-1"));
}

} // namespace
