// The axis controls of the scatter dialogs on bare widgets: the kind combo,
// the refill after a kind change, the enabled states that follow the chosen
// pipe strain gauge or rain gauge, and the locking of the axis-scale grid.

#include "analysis/correlation/SoukanAllModule2ndAxisChoice.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"

#include "../../instruments/AllKindsSite.h"
#include "EmptySiteTest.h"

#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

#include <gtest/gtest.h>

using namespace SoukanAllModule2nd;

namespace {

// Reads the entries in combo order, so the tests can compare a whole list, its order included, in
// one expectation.
QStringList ScatterComboTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

// The controls of both axes as a dialog holds them, each axis on a panel of
// its own so that shown and hidden controls can be told apart, and what the
// dialog does when the user picks a kind or an instrument.
class ScatterTwoAxes {
public:
    // The panel is declared first because the other members are built as its children. It owns
    // them and deletes them with itself, so the plain pointers need no clean-up. The panel is
    // never shown, so isVisible would be false for every child; the tests therefore ask isHidden,
    // which reports a control's own hidden state.
    struct Axis {
        QWidget panel;
        QComboBox* kind = new QComboBox(&panel);
        QComboBox* name = new QComboBox(&panel);
        QComboBox* subItem = new QComboBox(&panel);
        QComboBox* item = new QComboBox(&panel);
        QPushButton* effectiveRain = new QPushButton(QStringLiteral("実効雨量の設定"), &panel);
        QLabel* itemLabel = new QLabel(&panel);
        QLineEdit* depth = new QLineEdit(&panel);
        QLabel* subItemLabel = new QLabel(QStringLiteral("細別"), &panel);
    };

    // Fills just the kind combos. The name, item and sub-item combos stay empty until ChooseKind
    // runs for the axis.
    ScatterTwoAxes()
    {
        for (Axis& a : axes)
            SetKindCombo(*a.kind);
    }

    // Picks the same control from both axes through a pointer to member. Each(&Axis::name) gives
    // {axes[0].name, axes[1].name}, the two-element form in which the functions under test take
    // their controls.
    template <class Control>
    std::array<Control*, 2> Each(Control* Axis::*member)
    {
        return {axes[0].*member, axes[1].*member};
    }
    // Built element by element because the functions take base-class button pointers, and an array
    // of QPushButton pointers does not convert to an array of QAbstractButton pointers.
    std::array<QAbstractButton*, 2> Buttons() { return {axes[0].effectiveRain, axes[1].effectiveRain}; }

    // Plays the user's pick of a kind: it moves the combo and then calls the handler by hand, as
    // no signal is connected to it here. A kind that is not offered, such as -1, maps to combo
    // index -1 and so leaves the axis without a kind.
    void ChooseKind(int axis, int kind, bool effectiveRainDefault = false)
    {
        // The combo must be moved first. ChangeDataKind is told the axis but not the kind, so it
        // can learn the new kind just from the combo.
        axes[size_t(axis)].kind->setCurrentIndex(FileKindToComboIndex(int16_t(kind)));
        ChangeDataKind(axis, Each(&Axis::kind), Each(&Axis::name), Each(&Axis::subItem), Each(&Axis::item),
                       Buttons(), Each(&Axis::itemLabel), Each(&Axis::depth), Each(&Axis::subItemLabel),
                       effectiveRainDefault);
    }

    // Plays the user's pick of an instrument. The name list is filled by the kind change, so the
    // instrument must be registered and ChooseKind called before this.
    void ChooseInstrument(int axis, const QString& name, bool effectiveRainDefault = false)
    {
        QComboBox& combo = *axes[size_t(axis)].name;
        combo.setCurrentIndex(combo.findText(name));
        // An unknown name gives index -1. The assertion then leaves this helper but not the
        // calling test, which runs on and may report further failures that merely follow from this
        // one.
        ASSERT_GE(combo.currentIndex(), 0) << name.toStdString();
        // The item combos come before the sub-item combos here, while ChangeDataKind takes them
        // the other way round. Both are arrays of the same type, so swapped arguments would still
        // compile.
        SetAxisOptionsByKeiki(Each(&Axis::kind), Each(&Axis::name), Each(&Axis::item), Each(&Axis::subItem),
                              Buttons(), axis, effectiveRainDefault);
    }

    // Index 0 is the X axis and index 1 the Y axis, the same numbers that the functions under test
    // take as their axis argument.
    std::array<Axis, 2> axes;
};

// Joins the empty site with the two axes, so a test can call ChooseKind and ChooseInstrument
// directly. The instrument tables are shared by the whole program, not held by the fixture, which
// is why they are emptied both before and after a test.
class ScatterAxisControls : public EmptySiteTest, public ScatterTwoAxes {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ClearTables();
    }
    void TearDown() override
    {
        ClearTables();
        EmptySiteTest::TearDown();
    }
    // A gauge left by another test would turn up in the name combos, whose contents are compared
    // in full. Just the three tables that these tests fill are emptied; a test that adds another
    // kind of instrument must extend this.
    static void ClearTables()
    {
        WaterModule::WaterRecords.clear();
        DistModule::DistGauges.clear();
        WeatherModule::WeatherRecords.clear();
    }

    // The layout decides whether the Y component is offered: 1 stands for two directions, 0 for
    // one and -1 for a layout not set.
    static int32_t AddDist(const QString& name, int16_t layout)
    {
        const int32_t index = DistModule::NewDistGauge(name);
        DistModule::DistGauges[size_t(index)].GaugeLayout = layout;
        return index;
    }
    // The input interval decides whether the gauge can give effective rainfall, so it is the one
    // property set besides the name.
    static void AddRain(const QString& name, int16_t inputInterval)
    {
        const int32_t index = WeatherModule::NewRainGauge(name);
        WeatherModule::WeatherRecords[size_t(index)].InputInterval = inputInterval;
    }
};

TEST_F(ScatterAxisControls, KindComboListsTheOfferedKindsInItsOrder)
{
    // Starts from an old entry that is also the current one, so the refill has to drop both. If it
    // merely appended, the list would hold fourteen entries instead of thirteen and index 0 would
    // stay chosen.
    axes[0].kind->addItem(QStringLiteral("古い項目"));
    axes[0].kind->setCurrentIndex(0);
    SetKindCombo(*axes[0].kind);
    // The dialog chooses the axis's kind itself, none for a template axis.
    EXPECT_EQ(axes[0].kind->currentIndex(), -1);
    // The position in this list is the combo index that FileKindToComboIndex must return: 降水量 is
    // the tenth entry, so KindRain belongs to index 9.
    EXPECT_EQ(ScatterComboTexts(*axes[0].kind),
              (QStringList{QStringLiteral("孔内水位"), QStringLiteral("孔内傾斜計"), QStringLiteral("パイプ式歪計"),
                           QStringLiteral("多層移動量計"), QStringLiteral("地盤傾斜計"), QStringLiteral("地盤伸縮計"),
                           QStringLiteral("アンカー荷重計"), QStringLiteral("流量計"), QStringLiteral("その他時系列"),
                           QStringLiteral("降水量"), QStringLiteral("積雪量"), QStringLiteral("融雪量"),
                           QStringLiteral("気温")}));
}

TEST_F(ScatterAxisControls, KindChangeRefillsTheAxisForEachKindOfChoice)
{
    // The gauges are registered before the first kind change because the name combo is filled at
    // that moment.
    WaterModule::NewWaterGauge(QStringLiteral("W-1"));
    WaterModule::NewWaterGauge(QStringLiteral("W-2"));
    struct Case {
        int kind;
        QString caption;
        // The depth box and the item combo take turns: where the depth is shown the item combo is
        // hidden, and the other way round.
        bool depthShown;
        QString item; // the item shown; empty for none
        // The combo and its label are separate expectations because they differ. For a multi-layer
        // gauge the combo is disabled while the label, which then captions the depth box, stays
        // enabled. With no kind at all both are disabled.
        bool itemEnabled;
        bool itemLabelEnabled;
        QString subItem;
        bool subItemEnabled;
        bool effectiveRainShown;
    };
    // The cases run one after another on the same widgets, so each also checks that the controls
    // of the kind before are gone. The X component chosen for the inclinometer, for example, must
    // have vanished when the extensometer follows.
    const Case cases[] = {
        // A multi-layer gauge is chosen by its depth alone.
        {KindStratum, QStringLiteral("深度(共通)"), true, {}, false, true, {}, false, false},
        {KindInclino, QStringLiteral("深度(共通)"), true, {}, false, true, QStringLiteral("X成分変動量"), true, false},
        {KindExpand, QStringLiteral("種別"), false, QStringLiteral("前回差"), true, true, {}, false, false},
        {KindTemperat, QStringLiteral("種別"), false, QStringLiteral("観測値"), true, true, {}, false, false},
        {KindWater, QStringLiteral("種別"), false, QStringLiteral("前回差"), true, true, {}, false, false},
        // Nothing chosen yet: no rain gauge, so effective rainfall cannot be set.
        {KindRain, QStringLiteral("種別"), false, QStringLiteral("降水量"), false, true, {}, false, true},
        {-1, QStringLiteral("種別"), false, {}, false, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Axis& a = axes[1];
        // Typed anew for each case, so that the depth is seen to be cleared by every change of
        // kind, including a change to a kind that has no depth.
        a.depth->setText(QStringLiteral("5.0"));
        ChooseKind(1, c.kind);
        EXPECT_EQ(a.itemLabel->text(), c.caption);
        EXPECT_EQ(a.depth->isHidden(), !c.depthShown);
        EXPECT_EQ(a.item->isHidden(), c.depthShown);
        EXPECT_TRUE(a.depth->text().isEmpty());
        EXPECT_EQ(a.item->currentText(), c.item);
        // Text and index are checked together: a filled list must stand on its first entry, and an
        // emptied one on -1.
        EXPECT_EQ(a.item->currentIndex(), c.item.isEmpty() ? -1 : 0);
        EXPECT_EQ(a.item->isEnabled(), c.itemEnabled);
        EXPECT_EQ(a.itemLabel->isEnabled(), c.itemLabelEnabled);
        EXPECT_EQ(a.subItem->currentText(), c.subItem);
        EXPECT_EQ(a.subItem->isEnabled(), c.subItemEnabled);
        EXPECT_EQ(a.subItemLabel->isEnabled(), c.subItemEnabled);
        EXPECT_EQ(a.effectiveRain->isHidden(), !c.effectiveRainShown);
        // QComboBox selects the first entry by itself when items go into an empty combo. The
        // refill must undo that, so even with W-1 and W-2 listed no instrument is chosen.
        EXPECT_EQ(a.name->currentIndex(), -1);
        EXPECT_EQ(ScatterComboTexts(*a.name),
                  c.kind == KindWater ? (QStringList{QStringLiteral("W-1"), QStringLiteral("W-2")}) : QStringList{});
    }
    // The other axis keeps what it had.
    EXPECT_EQ(axes[0].item->count(), 0);
    // Any refill of this axis would have put 種別 or 深度(共通) here, so an empty caption shows that the
    // changes to axis 1 did not reach it.
    EXPECT_TRUE(axes[0].itemLabel->text().isEmpty());
}

TEST_F(ScatterAxisControls, RefillReportsOnlyTheFinalChoicesToTheDialog)
{
    WaterModule::NewWaterGauge(QStringLiteral("W-1"));
    WaterModule::NewWaterGauge(QStringLiteral("W-2"));
    Axis& a = axes[0];
    // Gives the item combo a filled list standing on index 0 before anything listens. The change
    // to the water level then has an old choice to remove, which is where stray signals would come
    // from.
    ChooseKind(0, KindTilt);
    std::vector<int> namesSeen;
    std::vector<int> itemsSeen;
    QObject::connect(a.name, &QComboBox::currentIndexChanged, [&](int index) { namesSeen.push_back(index); });
    QObject::connect(a.item, &QComboBox::currentIndexChanged, [&](int index) { itemsSeen.push_back(index); });
    ChooseKind(0, KindWater);
    // Choosing an instrument reads its data: filling the list must not look like a choice.
    EXPECT_TRUE(namesSeen.empty());
    // Clearing a filled combo reports -1 when its signals are not held back. Exactly one 0 means
    // that the dialog hears of the new first item and nothing of the steps in between.
    EXPECT_EQ(itemsSeen, std::vector<int>{0});
    EXPECT_EQ(a.item->currentText(), QStringLiteral("前回差"));
}

TEST_F(ScatterAxisControls, RainShowsTheDialogsDefaultUntilAGaugeDecides)
{
    // One gauge for each interval that matters: day and hour can give effective rainfall, minute
    // cannot.
    AddRain(QStringLiteral("日雨量"), IntervalDay);
    AddRain(QStringLiteral("時間雨量"), IntervalHour);
    AddRain(QStringLiteral("10分雨量"), IntervalMinute);
    Axis& a = axes[0];

    // The split-scatter dialog starts on effective rainfall, the scatter dialog on rain.
    ChooseKind(0, KindRain, true);
    EXPECT_EQ(a.item->currentText(), QStringLiteral("実効雨量"));
    // Until a gauge is chosen its interval is unknown, so the default is displayed but can be
    // neither changed nor configured.
    EXPECT_FALSE(a.item->isEnabled());
    EXPECT_FALSE(a.effectiveRain->isEnabled());
    ChooseKind(0, KindRain, false);
    EXPECT_EQ(a.item->currentText(), QStringLiteral("降水量"));

    // Daily and hourly rain offer both items; the button only with effective rainfall.
    ChooseInstrument(0, QStringLiteral("時間雨量"));
    EXPECT_TRUE(a.item->isEnabled());
    EXPECT_FALSE(a.effectiveRain->isEnabled());
    // Index 1 is 実効雨量. Moving the combo does not by itself enable the button in this test; the
    // states are worked out again in the next ChooseInstrument.
    a.item->setCurrentIndex(1);
    // Going from the hourly to the daily gauge must keep the chosen item. Had it fallen back to
    // 降水量, the button would be disabled here.
    ChooseInstrument(0, QStringLiteral("日雨量"));
    EXPECT_TRUE(a.item->isEnabled());
    EXPECT_TRUE(a.effectiveRain->isEnabled());

    // Minute rain has no effective rainfall, whatever was chosen before.
    ChooseInstrument(0, QStringLiteral("10分雨量"), true);
    EXPECT_EQ(a.item->currentText(), QStringLiteral("降水量"));
    EXPECT_FALSE(a.item->isEnabled());
    EXPECT_FALSE(a.effectiveRain->isEnabled());
}

TEST_F(ScatterAxisControls, PipeStrainOffersTheYComponentOnlyForTwoDirections)
{
    AddDist(QStringLiteral("一方向"), 0);
    AddDist(QStringLiteral("二方向"), 1);
    AddDist(QStringLiteral("未設定"), -1);
    Axis& a = axes[1];
    ChooseKind(1, KindDist);
    EXPECT_EQ(a.subItem->currentText(), QStringLiteral("X成分変動量"));
    // With no gauge chosen there is no layout to go by, so the combo shows the X component and
    // stays locked, as for a gauge with one direction.
    EXPECT_FALSE(a.subItem->isEnabled());

    ChooseInstrument(1, QStringLiteral("二方向"));
    EXPECT_TRUE(a.subItem->isEnabled());
    a.subItem->setCurrentIndex(1);
    // An unset layout is treated like a single direction: just layout 1 opens the combo.
    for (const QString& name : {QStringLiteral("一方向"), QStringLiteral("未設定")}) {
        // Set again on every pass, because the pass before has put the combo back on the X
        // component. Otherwise the second gauge would pass without having changed anything.
        a.subItem->setCurrentIndex(2);
        ChooseInstrument(1, name);
        EXPECT_EQ(a.subItem->currentText(), QStringLiteral("X成分変動量")) << name.toStdString();
        EXPECT_FALSE(a.subItem->isEnabled()) << name.toStdString();
    }
    // Another kind's controls are left as they are.
    WaterModule::NewWaterGauge(QStringLiteral("W-1"));
    ChooseKind(1, KindWater);
    // Index 2 is the last of the three water items. A handler that reset the combo for kinds other
    // than pipe strain and rain would bring it back to 0.
    a.item->setCurrentIndex(2);
    ChooseInstrument(1, QStringLiteral("W-1"));
    EXPECT_EQ(a.item->currentIndex(), 2);
    EXPECT_TRUE(a.item->isEnabled());
}

// Adds the three grids that the locking works on. In the scale grid columns 1 and 2 are the
// automatic tick and the value for X, and columns 3 and 4 the same for Y. Its rows are the origin,
// the maximum, the minimum and two more.
class ScatterScaleGrid : public ScatterAxisControls {
protected:
    void SetUp() override
    {
        ScatterAxisControls::SetUp();
        for (SpreadGrid* grid : {&termX, &termY}) {
            grid->SetMaxCols(1);
            grid->SetMaxRows(2);
        }
        scale.SetMaxCols(4);
        scale.SetMaxRows(5);
    }

    // Axis `axis` on the kind with its first date (empty for none) and depth text.
    void SetAxis(int axis, int kind, const QString& firstDate, const QString& depth = {})
    {
        // Moves the combo without ChangeDataKind, which would clear the depth box. The locking
        // reads just the kind, the depth text and the first date, so the other controls need not
        // follow.
        axes[size_t(axis)].kind->setCurrentIndex(FileKindToComboIndex(int16_t(kind)));
        axes[size_t(axis)].depth->setText(depth);
        (axis == 0 ? termX : termY).SetText(1, 1, firstDate);
    }

    void Apply() { SetScaleGridEnabled(Each(&Axis::kind), Each(&Axis::depth), termX, termY, scale); }

    // The lock is read for the grid's current cell, so column and row are set before the question.
    // The call therefore moves the current cell of the scale grid.
    bool Locked(int32_t col, int32_t row)
    {
        scale.SetCol(col);
        scale.SetRow(row);
        return scale.Lock();
    }

    // The locks of columns 1 to 4 of one row.
    std::array<bool, 4> RowLocks(int32_t row)
    {
        // Each call moves the current cell, and a braced list is evaluated from left to right, so
        // every lock is read before the next call moves on.
        return {Locked(1, row), Locked(2, row), Locked(3, row), Locked(4, row)};
    }

    SpreadGrid termX;
    SpreadGrid termY;
    SpreadGrid scale;
};

TEST_F(ScatterScaleGrid, LocksEverythingWhileAnAxisLacksItsDateOrDepth)
{
    const QString date = QStringLiteral("2024/03/01");
    struct Case {
        // Names the case in the failure trace, as several cases share the same kinds.
        const char* what;
        int kindX;
        QString dateX;
        QString depthX;
        int kindY;
        QString dateY;
        QString depthY;
        bool locked;
    };
    // Text made of spaces counts as missing, for the date as well as for the depth. The depth is
    // asked for just with the kinds that have one: KindTilt with an empty box still unlocks the
    // grid.
    const Case cases[] = {
        {"both complete", KindWater, date, {}, KindRain, date, {}, false},
        {"no first date on X", KindWater, QStringLiteral("  "), {}, KindRain, date, {}, true},
        {"no first date on Y", KindWater, date, {}, KindRain, {}, {}, true},
        {"inclinometer without depth", KindInclino, date, QStringLiteral(" "), KindRain, date, {}, true},
        {"multi-layer gauge without depth on Y", KindWater, date, {}, KindStratum, date, {}, true},
        {"depth given", KindDist, date, QStringLiteral("5.0"), KindStratum, date, QStringLiteral("0"), false},
        {"a depth that is no number counts as given", KindInclino, date, QStringLiteral("abc"), KindWater, date, {},
         false},
        {"a depth box of another kind is not asked", KindTilt, date, {}, KindOther, date, {}, false},
    };
    // All cases use the same grid, so the complete ones that follow a locked one also show that
    // the locks are taken off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetAxis(0, c.kindX, c.dateX, c.depthX);
        SetAxis(1, c.kindY, c.dateY, c.depthY);
        Apply();
        for (int32_t row = 1; row <= 5; ++row) {
            const std::array<bool, 4> locks = RowLocks(row);
            // Columns 1 and 3 hold the ticks and follow the completeness of the axes alone. The
            // value columns depend on the ticks too, so they are checked just where everything
            // must be locked.
            EXPECT_EQ(locks[0], c.locked) << row;
            EXPECT_EQ(locks[2], c.locked) << row;
            if (c.locked) {
                EXPECT_TRUE(locks[1]) << row;
                EXPECT_TRUE(locks[3]) << row;
            }
        }
    }
}

TEST_F(ScatterScaleGrid, ValueCellIsLockedExactlyWhileItsAutomaticIsTicked)
{
    // X gets no date, so the first Apply locks the whole grid. The open cells expected further
    // down can then come just from the second Apply.
    SetAxis(0, KindWater, {});
    SetAxis(1, KindWater, QStringLiteral("2024/03/01"));
    Apply();
    ASSERT_EQ(RowLocks(1), (std::array<bool, 4>{true, true, true, true}));

    // Origin: X automatic; maximum: Y automatic; minimum: both; the rest typed.
    scale.SetText(1, 1, QStringLiteral("1"));
    scale.SetText(3, 2, QStringLiteral("1"));
    scale.SetText(1, 3, QStringLiteral("1"));
    scale.SetText(3, 3, QStringLiteral("1"));
    scale.SetText(1, 4, QStringLiteral("0"));
    SetAxis(0, KindWater, QStringLiteral("2024/02/01"));
    Apply();
    // A value that is not computed can be typed, though the grid was locked before.
    EXPECT_EQ(RowLocks(1), (std::array<bool, 4>{false, true, false, false}));
    // Row 2 has its tick in column 3, so column 4 alone is locked. Row 1, ticked in column 1,
    // locks column 2 in the same way.
    EXPECT_EQ(RowLocks(2), (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(RowLocks(3), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(RowLocks(4), (std::array<bool, 4>{false, false, false, false}));
    // Row 4 holds a written 0 and row 5 was never written; both count as not ticked and leave
    // their values open.
    EXPECT_EQ(RowLocks(5), (std::array<bool, 4>{false, false, false, false}));
}

// The gauge's layout is read with its surveys, so a gauge kept for loading on
// demand must be read before its layout can decide.
class ScatterAxisOnDemand : public AllKindsSite::AllKindsSiteFixture, public ScatterTwoAxes {};

TEST_F(ScatterAxisOnDemand, ChosenPipeStrainGaugeIsReadBeforeItsLayoutDecides)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const QString name = QStringLiteral("歪-2");
    // Made and saved with layout 1, the one layout that enables the sub-item combo, so the final
    // expectation depends on this value coming back from disk.
    const int32_t slot = Ops(KindDist).New(name);
    ASSERT_GE(slot, 0);
    DistModule::DistGauges[size_t(slot)].GaugeLayout = 1;
    Ops(KindDist).SetUnsaved(slot, true);
    OpenGenba.Changed = true;
    ASSERT_TRUE(Saved());
    // Empties the tables in memory, so that what the second load shows can come from the saved
    // site alone.
    ClearTables();
    // Must be set before the site is loaded: the gauge is then listed by name while its data stays
    // on disk.
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Without this check the test would also pass with a gauge already read at loading, and would
    // prove nothing about reading on demand.
    ASSERT_FALSE(DistModule::DistGauges.at(size_t(slot)).Loaded);

    ChooseKind(0, KindDist);
    ChooseInstrument(0, name);
    EXPECT_TRUE(axes[0].subItem->isEnabled());
}

} // namespace
