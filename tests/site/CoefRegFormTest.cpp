/*
 * Drives CoefRegForm against fake instrument stores and the coefficient lists that CoefRegModule
 * keeps in memory. A test puts an instrument's coefficient into the stores, opens the form with
 * ExecWith, picks an entry in the nested CoefRegListForm and presses OK. It then reads the stores
 * for the coefficient written and for the number of times the instrument was marked. Kind and
 * InfoName must be set before the form opens, since together they are the key under which the
 * stores are read.
 */
#include "site/CoefRegForm.h"

#include "FakeCoefInstruments.h"
#include "WindowDriving.h"

#include "files/CoefRegModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegAddForm.h"
#include "site/CoefRegListForm.h"
#include "RecordedMessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// The instrument name shared by the tests; paired with a kind it is the key into both
// stores.instruments and stores.marked.
const QString Gauge = QStringLiteral("T-1");

// Builds an instrument with a single undated coefficient, which the tests read back as Coefs[0].
InstrumentCoefs OneCoef(double coef, const QString& maker, const QString& type)
{
    return {0, {{NoDate, coef, maker, type}}};
}

} // namespace

class CoefRegFormTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, but the coefficient lists are global and
    // outlive it, so they are emptied here and again in TearDown.
    void SetUp() override
    {
        CoefRegModule::ClearCoefLists();
        form.InfoName = Gauge;
    }
    void TearDown() override { CoefRegModule::ClearCoefLists(); }

    QLineEdit* Box(const char* name) { return Child<QLineEdit>(form, QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(form, QString::fromLatin1(name)); }
    // The three boxes in the order coefficient, maker, type, with the padding of the coefficient
    // kept so that its exact form is checked.
    QStringList Shown() { return {Box("Text1")->text(), Box("Text2")->text(), Box("Text3")->text()}; }

    CoefRegForm form;
    FakeCoefInstruments stores;
    RecordedMessageBoxes boxes;
};

TEST_F(CoefRegFormTest, ATiltmeterShowsItsCoefficientAndTakesAnEntryOnlyThroughTheList)
{
    // Two entries, so that taking the second proves the clicked row counts and not just the first
    // one.
    CoefRegModule::TiltCoefList.Entries = {{0.5, QStringLiteral("傾斜計社"), QStringLiteral("KB-1")},
                                           {2.5, QStringLiteral("Ｃ社"), QStringLiteral("KB-9")}};
    stores.instruments[{KindTilt, Gauge}] = OneCoef(1.0, QStringLiteral("旧社"), QStringLiteral("旧型"));
    form.Kind = KindTilt;
    ExecWith(form, [this] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("補正係数の設定 (地盤傾斜計)"));
        EXPECT_EQ(Shown(), (QStringList{"    1.0000", "旧社", "旧型"}));
        for (const char* name : {"Text1", "Text2", "Text3"})
            EXPECT_TRUE(Box(name)->isReadOnly()) << name;
        // Tab passes the boxes by.
        EXPECT_EQ(QApplication::focusWidget(), Button("Command1"));
        // The walk goes from the list button to OK to Cancel; a box that took the focus would
        // break one of these steps.
        QTest::keyClick(Button("Command1"), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Button("ComOK"));
        QTest::keyClick(Button("ComOK"), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Button("ComCancel"));

        // Queued before the click on Command1, because that click opens the list modally and
        // returns only once it has closed.
        OnNextModal<CoefRegListForm>([](CoefRegListForm& list) {
            EXPECT_EQ(list.flgNum, CoefRegModule::CoefListTilt);
            auto* grid = Child<SpreadGrid>(list, QStringLiteral("CoefRegSpread"));
            QString text;
            grid->GetText(1, 2, text);
            EXPECT_EQ(text, QStringLiteral("2.5000"));
            auto* view = grid->findChild<QTableView*>();
            // The model counts from zero and the grid from one, so index(1, 1) is row 2, the entry
            // of 2.5.
            const QPoint at = view->visualRect(view->model()->index(1, 1)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        });
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        // The double-click alone closed the list and filled the boxes. The store is not marked
        // until OK, as the next check shows.
        EXPECT_EQ(Shown(), (QStringList{"    2.5000", "Ｃ社", "KB-9"}));
        EXPECT_TRUE(stores.marked.empty());
        SaveShot(form, QStringLiteral("CoefRegForm"));
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
    });
    EXPECT_EQ((stores.instruments[{KindTilt, Gauge}].Coefs[0]),
              (InstrumentCoef{NoDate, 2.5, QStringLiteral("Ｃ社"), QStringLiteral("KB-9")}));
    EXPECT_EQ((stores.marked[{KindTilt, Gauge}]), 1);
}

// An entry registered in this run is there to take at once, and a negative
// coefficient keeps its sign through the box's spaced form.
TEST_F(CoefRegFormTest, AnEntryJustRegisteredIsOfferedToAnOtherSeries)
{
    // Starts at 1.0 with no maker or type, so each of the three values shown later must come from
    // the new entry.
    stores.instruments[{KindOther, Gauge}] = OneCoef(1.0, {}, {});
    CoefRegListForm registration;
    ExecWith(registration, [&registration] {
        auto* tabs = Child<QTabBar>(registration, QStringLiteral("TabStrip1"));
        // With flgNum left unset the list opens for registration with its four tabs; tab index 3
        // is list number 4, その他時系列.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        OnNextModal<CoefRegAddForm>([](CoefRegAddForm& entry) {
            EXPECT_EQ(Child<QLabel>(entry, QStringLiteral("Label2"))->text(), QStringLiteral("その他時系列"));
            for (auto [name, text] : {std::pair{"Text1", "-1.5"}, {"Text2", "Ｄ社"}, {"Text3", "OT"}}) {
                auto* box = Child<QLineEdit>(entry, QString::fromLatin1(name));
                TypeInto(box, QString::fromUtf8(text));
                QTest::keyClick(box, Qt::Key_Return);
            }
            QTest::keyClick(Child<QPushButton>(entry, QStringLiteral("ComOK")), Qt::Key_Space);
        });
        QTest::mouseClick(Child<QPushButton>(registration, QStringLiteral("Command1")), Qt::LeftButton);
        // Closes the registration window, which lets ExecWith return before the form under test is
        // opened.
        QTest::mouseClick(Child<QPushButton>(registration, QStringLiteral("Command4")), Qt::LeftButton);
    });

    form.Kind = KindOther;
    ExecWith(form, [this] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("補正係数の設定 (その他時系列)"));
        OnNextModal<CoefRegListForm>([](CoefRegListForm& list) {
            EXPECT_EQ(list.flgNum, CoefRegModule::CoefListOther);
            // No row is clicked: the list opens with its first row active, so OK takes the only
            // entry.
            QTest::mouseClick(Child<QPushButton>(list, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        EXPECT_EQ(Shown(), (QStringList{" -  1.5000", "Ｄ社", "OT"}));
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
    });
    EXPECT_EQ((stores.instruments[{KindOther, Gauge}].Coefs[0].Coef), -1.5);
    EXPECT_EQ((stores.marked[{KindOther, Gauge}]), 1);
}

TEST_F(CoefRegFormTest, OkAloneChangesNothingAndReadOnlyOrMissingStoresNothing)
{
    struct Case {
        const char* label;
        bool exists;
        double coef;
        bool referFlg;
        QString shown;
    };
    const Case cases[] = {
        {"unchanged", true, 1.25, false, QStringLiteral("    1.2500")},
        {"missing coefficient", true, MissingValue, false, QString()},
        {"read-only", true, 1.25, true, QStringLiteral("    1.2500")},
        {"no such instrument", false, 1.0, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the instrument of an earlier case would still be found in the case that
        // needs none.
        stores.instruments.clear();
        stores.marked.clear();
        if (c.exists)
            stores.instruments[{KindTilt, Gauge}] = OneCoef(c.coef, QStringLiteral("M"), QStringLiteral("T"));
        // A dialog of its own for each case, so that no flag or text carries over from the one
        // before.
        CoefRegForm dialog;
        dialog.InfoName = Gauge;
        dialog.Kind = KindTilt;
        dialog.ReferFlg = c.referFlg;
        ExecWith(dialog, [&] {
            EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("Text1"))->text(), c.shown);
            EXPECT_EQ(Child<QPushButton>(dialog, QStringLiteral("Command1"))->isEnabled(), !c.referFlg);
            auto* ok = Child<QPushButton>(dialog, QStringLiteral("ComOK"));
            EXPECT_EQ(ok->isEnabled(), !c.referFlg);
            // In read-only mode OK is disabled and a click on it would leave the dialog open, so
            // that case leaves through Cancel.
            QTest::mouseClick(c.referFlg ? Child<QPushButton>(dialog, QStringLiteral("ComCancel")) : ok, Qt::LeftButton);
        });
        // Holds for the cases that pressed OK too: a coefficient that was not changed is neither
        // rewritten nor marked.
        EXPECT_TRUE(stores.marked.empty());
        if (c.exists) {
            EXPECT_EQ((stores.instruments[{KindTilt, Gauge}].Coefs[0].Coef), c.coef);
        }
    }
}
