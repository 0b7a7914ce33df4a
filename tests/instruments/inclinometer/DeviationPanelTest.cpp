// The correction dialog's verification-standard panel, driven as a user drives it.

#include "GridTyping.h"
#include "WindowDriving.h"

#include "common/Values.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"
#include "instruments/inclinometer/correction/TaoreNejireModule.h"
#include "instruments/inclinometer/correction/dialogs/DeviationStdPanel.h"
#include "instruments/inclinometer/correction/dialogs/EditDeviationForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Builds a standard of verify type 0 with exactly one row. Its depth is MissingValue because one
// allowance applies to the whole depth, and the table is cleared first so that no other row
// remains.
CDeviationStdSetting PanelSingleAllowance(double allowance)
{
    CDeviationStdSetting s;
    s.ErrorVerifyType = 0;
    s.DeviationStdTable.Clear();
    s.DeviationStdTable.Add(CDeviationStdSettingCollection::NewStdRow(MissingValue, allowance));
    return s;
}

} // namespace

TEST(DeviationPanel, ASingleAllowanceBecomesTheFirstRange)
{
    CDeviationStdSetting standard = PanelSingleAllowance(0.4);
    DeviationStdPanel panel;
    // The panel works on this very object through the pointer, so the standard is declared before
    // the panel and outlives it.
    panel.SetStandard(&standard);
    QStringList types;
    // Connected before the panel is shown; the checks read the last entry, so earlier signals do
    // no harm.
    QObject::connect(&panel, &DeviationStdPanel::VerifyTypeChanged, [&types](const QString& t) { types << t; });
    panel.ShowDeviationPanel();
    panel.show();
    QApplication::setActiveWindow(&panel);
    QApplication::processEvents();
    auto& all = *Child<SpreadGrid>(panel, QStringLiteral("DeviationOnAllSpread"));
    auto& range = *Child<SpreadGrid>(panel, QStringLiteral("DeviationByRangeSpread"));
    EXPECT_EQ(GridTyping::CellText(all, 2, 1), QStringLiteral("0.4"));
    QTest::mouseClick(Child<QRadioButton>(panel, QStringLiteral("IndividualErrorSDOption")), Qt::LeftButton);
    // The click writes the verify type to the standard at once, whereas the values typed in the
    // grids are checked in the table after StoreDeviationPanel.
    EXPECT_EQ(standard.ErrorVerifyType, 1);
    EXPECT_TRUE(range.isVisible());
    EXPECT_FALSE(all.isVisible());
    // The allowance of 0.4 is carried over as a first range from 0 to 1.00, so the user does not
    // start from an empty grid.
    EXPECT_EQ(GridTyping::CellText(range, 1, 1), QStringLiteral("0"));
    EXPECT_EQ(GridTyping::CellText(range, 1, 2), QStringLiteral("1.00"));
    EXPECT_EQ(GridTyping::CellText(range, 1, 3), QStringLiteral("0.4"));
    EXPECT_EQ(types.last(), QStringLiteral("全深度の固有誤差の標準偏差"));

    GridTyping::TypeEnter(range, 2, 2, QStringLiteral("20"));
    GridTyping::TypeEnter(range, 2, 3, QStringLiteral("0.6"));
    QApplication::processEvents();
    // The second range begins at the 1.00 where the first one ends; the 20 typed beside it is its
    // own end.
    EXPECT_EQ(GridTyping::CellText(range, 2, 1), QStringLiteral("1.00超 ～"));
    SaveShot(panel, QStringLiteral("DeviationStdPanel"));
    panel.StoreDeviationPanel();
    ASSERT_EQ(standard.DeviationStdTable.count(), 2);
    EXPECT_DOUBLE_EQ(standard.DeviationStdTable.Items(2).LowerDepth, 20.0);

    QTest::mouseClick(Child<QRadioButton>(panel, QStringLiteral("IndividualDeviationOption")), Qt::LeftButton);
    EXPECT_EQ(types.last(), QStringLiteral("各深度の固有偏差"));
    panel.StoreDeviationPanel();
    // Back on the single allowance, storing cuts the two ranges down to one row with 0.4, and the
    // 0.6 of the second range is gone.
    ASSERT_EQ(standard.DeviationStdTable.count(), 1);
    EXPECT_DOUBLE_EQ(standard.DeviationStdTable.Items(1).StdValue, 0.4);
}

TEST(DeviationPanel, ShowingAndStoringKeepsWhatACellCannotHold)
{
    CDeviationStdSettingCollection defaults;
    defaults.AddDefaultSettings();
    for (int i = 1; i <= defaults.count(); ++i) {
        CDeviationStdSetting standard;
        standard.CopyFrom(defaults.Items(i));
        // The added row has neither depth nor value. The copy for comparison is taken after it, so
        // storing an untouched panel must keep this row as well as the default ones.
        standard.DeviationStdTable.Add(CDeviationStdSettingCollection::NewStdRow(MissingValue, MissingValue));
        const auto before = standard.Clone();
        DeviationStdPanel panel;
        panel.SetStandard(&standard);
        panel.ShowDeviationPanel();
        panel.StoreDeviationPanel();
        EXPECT_TRUE(standard.Equal(*before)) << i;
    }
}

TEST(DeviationPanel, MakersValuesReplaceTheStandardOnlyWithOk)
{
    QTemporaryDir data;
    SystemModule::SetDataRoot(data.path());
    // The library is reached through a static accessor and may hold entries from earlier tests, so
    // it is reset to the defaults for Items(2) to be predictable.
    TaoreNejireModule::DeviationLibrary().Clear();
    TaoreNejireModule::DeviationLibrary().AddDefaultSettings();
    CDeviationStdSetting standard = PanelSingleAllowance(0.7);
    DeviationStdPanel panel;
    panel.SetStandard(&standard);
    panel.ShowDeviationPanel();
    panel.show();
    // Cancel goes first, while the standard still holds 0.7; after OK has replaced it, an
    // unchanged standard could no longer be told by that value.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Registered before the press, because the button opens a modal editor, and again in both
        // passes since it covers just the next one.
        OnNextModal<EditDeviationForm>([ok](EditDeviationForm& form) {
            GridTyping::Activate(*Child<SpreadGrid>(form, QStringLiteral("RegistNameSpread")), 2, 1);
            QApplication::processEvents();
            Press(form, ok ? QStringLiteral("OkButton") : QStringLiteral("CancelButton"));
        });
        Press(panel, QStringLiteral("ReferRegistButton"));
        if (ok)
            EXPECT_TRUE(standard.Equal(TaoreNejireModule::DeviationLibrary().Items(2)));
        else
            EXPECT_TRUE(standard.Equal(PanelSingleAllowance(0.7)));
    }
    EXPECT_FALSE(QFileInfo::exists(TaoreNejireModule::DeviationLibraryPath())) << "the library is not saved";
    // The data root is shared by the whole process, so it is taken off the temporary folder before
    // QTemporaryDir deletes that folder.
    SystemModule::SetDataRoot({});
}
