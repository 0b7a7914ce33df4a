#include "site/CoefRegsForm.h"

#include "FakeCoefInstruments.h"
#include "WindowDriving.h"

#include "files/CoefRegModule.h"
#include "files/GenbaRecord.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegListForm.h"
#include "RecordedMessageBoxes.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

const QString Hole = QStringLiteral("B-1");

// Five surveys a month apart, each with a coefficient of its own.
InstrumentCoefs FiveSurveys()
{
    InstrumentCoefs surveys;
    for (int i = 0; i < 5; ++i)
        surveys.Coefs.push_back({Day(2024, 1 + i, 10), 1.0 + i / 10.0, QStringLiteral("旧社"), QStringLiteral("旧型")});
    return surveys;
}

} // namespace

class CoefRegsFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CoefRegModule::ClearCoefLists();
        CoefRegModule::InclinoCoefList.Entries = {{1.2345, QStringLiteral("Ａ測器"), QStringLiteral("IC-20")},
                                                  {0.98, QStringLiteral("Ｂ社"), QStringLiteral("X")}};
        CoefRegModule::DistCoefList.Entries = {{2.0, QStringLiteral("歪計社"), QStringLiteral("PS-2")}};
        OpenGenba = GenbaRecord{};
        form.InfoName = Hole;
    }
    void TearDown() override
    {
        CoefRegModule::ClearCoefLists();
        OpenGenba = GenbaRecord{};
    }

    SpreadGrid* Grid() { return Child<SpreadGrid>(form, QStringLiteral("CoefSpread")); }
    QTableView* View() { return Grid()->findChild<QTableView*>(); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(form, QString::fromLatin1(name)); }
    QStringList Row(int32_t row)
    {
        QStringList cells;
        for (int32_t c = 1; c <= 4; ++c) {
            QString text;
            Grid()->GetText(c, row, text);
            cells << text;
        }
        return cells;
    }
    void ClickRow(int32_t row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, modifiers,
                          View()->visualRect(View()->model()->index(row - 1, 0)).center());
    }
    // "参照..." with the entry of `row` taken from the list dialog.
    void TakeEntry(int16_t expectedList, int32_t row)
    {
        OnNextModal<CoefRegListForm>([expectedList, row](CoefRegListForm& list) {
            EXPECT_EQ(list.flgNum, expectedList);
            EXPECT_EQ(Child<QTabBar>(list, QStringLiteral("TabStrip1"))->count(), 1);
            auto* view = Child<SpreadGrid>(list, QStringLiteral("CoefRegSpread"))->findChild<QTableView*>();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(row - 1, 0)).center());
            QTest::mouseClick(Child<QPushButton>(list, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    }

    CoefRegsForm form;
    FakeCoefInstruments stores;
    RecordedMessageBoxes boxes;
};

TEST_F(CoefRegsFormTest, AnEntrySetOnThreeOfFiveSurveysIsStoredWithAllOfThemOnOk)
{
    stores.instruments[{KindInclino, Hole}] = FiveSurveys();
    form.Kind = KindInclino;
    ExecWith(form, [this] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("補正係数の設定 (孔内傾斜計)"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label1"))->text(), QStringLiteral("※複数同時に設定できます。"));
        EXPECT_EQ(Grid()->MaxRows(), 5);
        EXPECT_EQ(Row(0), (QStringList{"観測年月日", "補正係数", "メーカー名", "計器タイプ"}));
        EXPECT_EQ(Row(1), (QStringList{"2024/01/10", "1.0000", "旧社", "旧型"}));
        EXPECT_EQ(Grid()->ShadowColor(), QColor(200, 255, 160));
        EXPECT_EQ(Grid()->LockBackColor(), QColor(225, 255, 255));

        ClickRow(2);
        ClickRow(4, Qt::ShiftModifier);
        TakeEntry(CoefRegModule::CoefListInclino, 1);
        for (int32_t r : {2, 3, 4})
            EXPECT_EQ(Row(r).mid(1), (QStringList{"1.2345", "Ａ測器", "IC-20"})) << r;
        EXPECT_EQ(Row(1).mid(1), (QStringList{"1.0000", "旧社", "旧型"}));
        EXPECT_EQ(Row(5).mid(1), (QStringList{"1.4000", "旧社", "旧型"}));
        EXPECT_EQ(stores.stores, 0) << "the grid alone changes until OK";
        SaveShot(form, QStringLiteral("CoefRegsForm"));
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
    });
    const std::vector<InstrumentCoef>& kept = stores.instruments[{KindInclino, Hole}].Coefs;
    const std::vector<double> coefs = {1.0, 1.2345, 1.2345, 1.2345, 1.4};
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_DOUBLE_EQ(kept[i].Coef, coefs[i]) << i;
        EXPECT_EQ(kept[i].Maker, i >= 1 && i <= 3 ? QStringLiteral("Ａ測器") : QStringLiteral("旧社")) << i;
    }
    EXPECT_EQ((stores.marked[{KindInclino, Hole}]), 1);
}

// What the grid shows is what OK stores: a coefficient of more than four
// decimals comes back rounded, a missing one stays missing.
TEST_F(CoefRegsFormTest, OkWithoutAnEntryMarksOnlyWhatTheGridRounded)
{
    struct Case {
        const char* label;
        double coef;
        QString shown;
        double stored;
        int marked;
    };
    const Case cases[] = {
        {"four decimals", 1.2346, QStringLiteral("1.2346"), 1.2346, 0},
        {"five decimals", 1.23456, QStringLiteral("1.2346"), 1.2346, 1},
        {"missing", MissingValue, QString(), MissingValue, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        stores.marked.clear();
        InstrumentCoefs gauge;
        gauge.Coefs = {{Day(2024, 5, 6), c.coef, QStringLiteral("M"), QStringLiteral("T")}};
        stores.instruments[{KindDist, Hole}] = gauge;
        CoefRegsForm dialog;
        dialog.InfoName = Hole;
        dialog.Kind = KindDist;
        ExecWith(dialog, [&] {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("補正係数の設定 (パイプ式歪計)"));
            QString text;
            Child<SpreadGrid>(dialog, QStringLiteral("CoefSpread"))->GetText(2, 1, text);
            EXPECT_EQ(text, c.shown);
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        EXPECT_DOUBLE_EQ((stores.instruments[{KindDist, Hole}].Coefs[0].Coef), c.stored);
        EXPECT_EQ((stores.marked[{KindDist, Hole}]), c.marked);
    }
}

TEST_F(CoefRegsFormTest, AWholeColumnTakesTheEntryOnEverySurveyAndTimesShowForHourlyInput)
{
    OpenGenba.DateFormat = 2;
    InstrumentCoefs gauge;
    gauge.InputInterval = IntervalHour;
    gauge.Coefs = {{Day(2024, 5, 6) + 9.5 / 24, 1.0, {}, {}}, {Day(2024, 5, 7) + 15.0 / 24, 1.0, {}, {}}};
    stores.instruments[{KindDist, Hole}] = gauge;
    form.Kind = KindDist;
    ExecWith(form, [this] {
        EXPECT_EQ(Row(1)[0], QStringLiteral("2024年05月06日 09:30"));
        EXPECT_EQ(Row(2)[0], QStringLiteral("2024年05月07日 15:00"));
        QHeaderView* header = View()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        TakeEntry(CoefRegModule::CoefListDist, 1);
        EXPECT_EQ(Row(1).mid(1), (QStringList{"2.0000", "歪計社", "PS-2"}));
        EXPECT_EQ(Row(2).mid(1), (QStringList{"2.0000", "歪計社", "PS-2"}));
        // Cancel throws the grid away.
        QTest::mouseClick(Button("ComCancel"), Qt::LeftButton);
    });
    EXPECT_EQ((stores.instruments[{KindDist, Hole}].Coefs[1].Coef), 1.0);
    EXPECT_TRUE(stores.marked.empty());
    EXPECT_EQ(stores.stores, 0);
}

TEST_F(CoefRegsFormTest, ReadOnlyNoSurveysAndNoInstrumentStoreNothing)
{
    struct Case {
        const char* label;
        bool exists;
        bool referFlg;
        int surveys;
    };
    const Case cases[] = {
        {"read-only", true, true, 5},
        {"no survey", true, false, 0},
        {"no such instrument", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        stores.instruments.clear();
        if (c.exists)
            stores.instruments[{KindInclino, Hole}] = c.surveys ? FiveSurveys() : InstrumentCoefs{};
        CoefRegsForm dialog;
        dialog.InfoName = Hole;
        dialog.Kind = KindInclino;
        dialog.ReferFlg = c.referFlg;
        ExecWith(dialog, [&] {
            EXPECT_EQ(Child<SpreadGrid>(dialog, QStringLiteral("CoefSpread"))->MaxRows(), c.surveys);
            EXPECT_EQ(Child<QPushButton>(dialog, QStringLiteral("Command1"))->isEnabled(), !c.referFlg);
            auto* ok = Child<QPushButton>(dialog, QStringLiteral("ComOK"));
            EXPECT_EQ(ok->isEnabled(), !c.referFlg);
            QTest::mouseClick(c.referFlg ? Child<QPushButton>(dialog, QStringLiteral("ComCancel")) : ok, Qt::LeftButton);
        });
        EXPECT_TRUE(stores.marked.empty());
        if (c.referFlg) {
            EXPECT_EQ((stores.instruments[{KindInclino, Hole}].Coefs), FiveSurveys().Coefs);
        }
    }
}
