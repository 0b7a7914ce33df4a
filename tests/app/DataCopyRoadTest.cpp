// The site tree's "データ操作(&W)" items through the composed program: a
// right-click on a leaf opens the pop-up, each item reaches its copy or its
// dialog, the new item's leaf comes last of its kind, the site is marked
// changed only after something was made, and what was made is saved and
// read back.

#include "GridTyping.h"
#include "SheetSiteFixture.h"

#include "common/forms/DocumentHost.h"
#include "exchange/derived/DataCombination.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryForm.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

namespace {

// Copies, converts and joins gauges through the pop-up of the site tree, then checks the records,
// the leaves and the changed mark. SetUp writes a site whose values are chosen so that rounding,
// overlapping dates and shared names show in the results, and opens it in a visible frame. A test
// first sets the answer for the coming dialog with AnswerName or OnModalOnceShown, then clicks
// through DataWork or RightClickAndChoose; the other order would leave the dialog without an
// answer. The new gauges are looked up by name afterwards, and two tests also save and reopen the
// site to compare what comes back.
class DataCopyRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // W-1 gets 1.25, 2.25 and 3.25 on 1 to 3 January, W-2 gets 11.25, 12.25 and 13.25 on 3 to
        // 5 January. The one shared day, 3 January, is what the combination test relies on, and
        // the remarks "w0" and "w1" tell which gauge a point came from.
        MakeSite({QStringLiteral("W-1"), QStringLiteral("W-2")}, [] {
            for (int k = 0; k < 2; ++k) {
                WaterGaugeRecord& w = WaterModule::WaterRecords[size_t(k)];
                w.Header.DecimalDigits = 3;
                for (int day = 0; day < 3; ++day)
                    w.Points.push_back({Day(2020, 1, 1 + day + 2 * k), 1.25 + day + 10 * k, QStringLiteral("w%1").arg(k)});
                w.PointCount = int32_t(w.Points.size());
                w.Loaded = true;
            }
            // An inclinometer that keeps its water level, four decimals both.
            const int32_t b = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(b)];
            inclino.Header.WaterObserve = -1;
            inclino.Header.DecimalDigits = 4;
            InclinoSurvey survey;
            survey.SurveyDate = Day(2020, 5, 1);
            InclinoModule::ResizeSurveyRows(survey, 1);
            survey.Depth[0] = 0.5;
            survey.X0[0] = 1.2345;
            survey.X180[0] = -1.2345;
            // A missing reading among real ones: the conversion to three decimals must hand it on
            // unchanged rather than round it as a number.
            survey.Y0[0] = MissingValue;
            survey.Y180[0] = 1.2340;
            inclino.Surveys = {survey};
            inclino.SurveyCount = 1;
            inclino.Loaded = true;
            // The water level has the same name as the inclinometer and names it as its owner
            // kind. This pair is what the copies must keep together, whichever of the two the user
            // copies.
            const int32_t bw = KindRegistry::Find(KindWater)->New(QStringLiteral("B-1"));
            WaterGaugeRecord& boreWater = WaterModule::WaterRecords[size_t(bw)];
            boreWater.OwnerKind = KindInclino;
            boreWater.Header.Kind = KindInclino;
            boreWater.Header.WaterObserve = -1;
            boreWater.Header.DecimalDigits = 4;
            boreWater.Points = {{Day(2020, 5, 1), 2.0005, {}}};
            boreWater.PointCount = 1;
            boreWater.Loaded = true;
            const int32_t o = KindRegistry::Find(KindOther)->New(QStringLiteral("O-1"));
            OtherGaugeRecord& other = OtherGauges[size_t(o)];
            other.Header.DecimalDigits = 4;
            // The plain copy of O-1 is expected to keep this interval, while the other copy items
            // set their own.
            other.InpType = 2;
            for (double v : {1.2345, -1.2345, 1.2349, -1.2349, 1.2341, -1.2341, 1.2340, MissingValue})
                other.Points.push_back({Day(2020, 1, 1 + int(other.Points.size())), v, {}});
            // The count is taken before the blank point is added, so PointCount is 8 while Points
            // holds 9 entries. Code that goes by the size of the vector instead of the count would
            // take the blank for data.
            other.PointCount = int32_t(other.Points.size());
            other.Points.push_back({});
            other.LoadedFlg = true;
            // O-2 is given no points, so the copies made from it also cover a gauge without data.
            KindRegistry::Find(KindOther)->New(QStringLiteral("O-2"));
            for (const char* name : {"S-1", "S-2"}) {
                const int32_t s = KindRegistry::Find(KindSnow)->New(QString::fromUtf8(name));
                WeatherGaugeRecord& snow = WeatherModule::WeatherRecords[size_t(s)];
                // S-1 has its point on 1 February and S-2 on 2 February; with no shared day the
                // joined set must have both points.
                snow.Points = {{Day(2020, 2, name[2] == '1' ? 1 : 2), 30.0, {}}};
                snow.PointCount = 1;
                snow.Loaded = true;
            }
            // Snow and snow-melt gauges live in the same WeatherRecords table, so a snow gauge
            // added later can shift this one. Tests must find it by kind and name, not by a kept
            // index.
            const int32_t melt = KindRegistry::Find(KindMeltSnow)->New(QStringLiteral("MS-1"));
            WeatherGaugeRecord& meltGauge = WeatherModule::WeatherRecords[size_t(melt)];
            meltGauge.Points = {{Day(2020, 3, 1), 5.0, {}}};
            meltGauge.PointCount = 1;
            meltGauge.Loaded = true;
            ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = QStringLiteral("経時変化図");
            // Brings the list of graph names in line with the sheet just added, before the site is
            // written.
            GenbaModule::SetGraphNameList();
        });
        ASSERT_NE(Open(), nullptr);
        Frame().show();
        // The pop-ups are worked with real mouse clicks at item positions, which needs a window
        // that is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    // Right-clicks the leaf and clicks the pop-up's items along the path, as the user does.
    static void RightClickAndChoose(int16_t kind, const QString& name, const QStringList& path)
    {
        // An ASSERT in this helper ends the helper alone. The calling test goes on after a failed
        // step, so the expectations that follow may fail as well.
        QTreeWidgetItem* leaf = Tree().Node(Tree().SearthTreeNodes(kind, name));
        ASSERT_NE(leaf, nullptr) << name.toStdString();
        QMenu* menu = &PopUpOn(leaf);
        ASSERT_TRUE(menu->isVisible());
        // Each step finds its item by object name in the menu now open and clicks the middle of
        // its rectangle. When more steps follow, the item's submenu becomes the menu for the next
        // round, but not before it is visible, since a click on a hidden menu would not reach the
        // item.
        for (qsizetype step = 0; step < path.size(); ++step) {
            QAction* item = nullptr;
            for (QAction* action : menu->actions())
                if (action->objectName() == path[step])
                    item = action;
            ASSERT_NE(item, nullptr) << path[step].toStdString();
            ASSERT_TRUE(item->isVisible() && item->isEnabled()) << path[step].toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            if (step + 1 < path.size()) {
                ASSERT_NE(item->menu(), nullptr);
                QTRY_VERIFY(item->menu()->isVisible());
                menu = item->menu();
            }
        }
        Settle();
    }

    // Answers the next "新規登録" box with the name; a null name cancels it.
    void AnswerName(const QString& name)
    {
        // The answer is set for one box, so each copy that asks for a name needs its own call,
        // made before the menu click. Title and prompt are kept in asked, joined by a bar, for
        // tests that check the wording.
        OnModalOnceShown<QInputDialog>([this, name](QInputDialog& box) {
            asked << box.windowTitle() + QLatin1Char('|') + box.labelText();
            // Null is not the same as empty here: QString() cancels the box, while an empty but
            // non-null string would be typed in and accepted.
            if (name.isNull()) {
                box.reject();
                return;
            }
            box.setTextValue(name);
            box.accept();
        });
    }

    void DataWork(int16_t kind, const QString& name, const QStringList& items)
    {
        QStringList path{QStringLiteral("mnuPopupDataWork")};
        path += items;
        RightClickAndChoose(kind, name, path);
    }

    static const WaterGaugeRecord& WaterNamed(const QString& name)
    {
        // A name that is not found falls back to record 0, so a wrong name does not crash but
        // reads the first gauge. Tests that depend on the name should also check a value which
        // tells the gauges apart.
        return WaterModule::WaterRecords[size_t(std::max(WaterModule::FindWaterGauge(name, true), 0))];
    }

    QStringList asked;
};

// The rows run in order and build on each other: W-4 and O-4 are made by earlier rows and are the
// sources of W-6 and O-5. Moving a row up can therefore take away its source. The plain copies
// keep the source's interval, 0 for W-1 and 2 for O-1.
TEST_F(DataCopyRoadTest, CopiesTakeTheIntervalOfTheirCaption)
{
    // The items' names do not follow their captions; the interval follows the caption.
    const struct {
        int16_t kind;
        const char* source;
        const char* item;
        const char* name;
        int16_t interval;
    } copies[] = {
        {KindWater, "W-1", "mnuPopupDataWork_Copy", "W-3", 0},
        {KindWater, "W-1", "mnuPopupDataWork_D_hour", "W-4", 1},
        {KindWater, "W-1", "mnuPopupDataWork_D_sec", "W-5", 2},
        {KindWater, "W-4", "mnuPopupDataWork_H_sec", "W-6", 2},
        {KindOther, "O-2", "mnuPopupDataWork_D_min", "O-3", 3},
        {KindOther, "O-2", "mnuPopupDataWork_D_hour", "O-4", 1},
        {KindOther, "O-4", "mnuPopupDataWork_H_min", "O-5", 3},
        {KindOther, "O-1", "mnuPopupDataWork_S_min", "O-6", 3},
        {KindOther, "O-1", "mnuPopupDataWork_Copy", "O-7", 2},
    };
    for (const auto& c : copies) {
        SCOPED_TRACE(c.item);
        // Reset in each round, so that the mark seen after the click comes from this copy and not
        // from the one before.
        OpenGenba.Changed = false;
        AnswerName(QString::fromUtf8(c.name));
        DataWork(c.kind, QString::fromUtf8(c.source), {QString::fromLatin1(c.item)});
        EXPECT_EQ(Leaves(c.kind).last(), QString::fromUtf8(c.name));
        EXPECT_TRUE(OpenGenba.Changed);
        EXPECT_EQ(GenbaModule::GetInpType(c.kind, QString::fromUtf8(c.name)), c.interval);
    }
    EXPECT_EQ(asked.value(0), QStringLiteral("新規登録|新しい計器名を入力して下さい。"));
    // The copy changes the interval but not the points: W-5 has interval 2, yet its third point is
    // still W-1's 3.25 on 3 January.
    const WaterGaugeRecord& copy = WaterNamed(QStringLiteral("W-5"));
    ASSERT_EQ(copy.PointCount, 3);
    EXPECT_EQ(copy.Points[2].value, WaterNamed(QStringLiteral("W-1")).Points[2].value);
    EXPECT_EQ(copy.Points[2].date, WaterNamed(QStringLiteral("W-1")).Points[2].date);

    // A cancelled name leaves the site unmarked.
    OpenGenba.Changed = false;
    const QStringList before = Leaves(KindWater);
    // The null name rejects the box; the leaves must then equal the list taken before, and no
    // message may appear.
    AnswerName(QString());
    DataWork(KindWater, QStringLiteral("W-1"), {QStringLiteral("mnuPopupDataWork_Copy")});
    EXPECT_EQ(Leaves(KindWater), before);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Copying the inclinometer B-1 must also make a water level B-2 that is owned by the inclinometer
// kind. The test checks the pair twice, in memory and after save and reopen, because the link has
// to survive in the files too.
TEST_F(DataCopyRoadTest, ABoreholeCopyTakesItsWaterLevelAndAGraphSheetIsCopiedToo)
{
    AnswerName(QStringLiteral("B-2"));
    DataWork(KindInclino, QStringLiteral("B-1"), {QStringLiteral("mnuPopupDataWork_Copy")});
    EXPECT_EQ(Leaves(KindInclino), (QStringList{"B-1", "B-2"}));
    EXPECT_EQ(Leaves(KindWater).last(), QStringLiteral("B-2"));
    EXPECT_EQ(WaterNamed(QStringLiteral("B-2")).OwnerKind, KindInclino);

    AnswerName(QStringLiteral("経時変化図2"));
    RightClickAndChoose(KindGraph, QStringLiteral("経時変化図"), {QStringLiteral("mnuPopupAddFileCopyNormal")});
    EXPECT_EQ(asked.last(), QStringLiteral("新規登録|新しいグラフ名を入力して下さい。"));
    EXPECT_EQ(Leaves(KindGraph), (QStringList{"経時変化図", "経時変化図2"}));
    // The copies reach the disk with the next save and come back with the site.
    ASSERT_TRUE(Frame().SaveGenba());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Leaves(KindGraph), (QStringList{"経時変化図", "経時変化図2"}));
    EXPECT_EQ(Leaves(KindInclino), (QStringList{"B-1", "B-2"}));
    const int32_t b2 = InclinoModule::FindInclinoGauge(QStringLiteral("B-2"), true);
    ASSERT_GE(b2, 0);
    // Unlike the copies to three decimals, the plain copy keeps all four: 1.2345 comes back
    // exactly.
    EXPECT_EQ(InclinoModule::InclinoRecords[size_t(b2)].Surveys.at(0).X0.at(0), 1.2345);
    EXPECT_EQ(WaterNamed(QStringLiteral("B-2")).OwnerKind, KindInclino);

    // The copy items that are never shown run the same copies.
    Tree().GenbaTreeView->setCurrentItem(Tree().Node(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"))));
    AnswerName(QStringLiteral("W-9"));
    // The item is run by name, not clicked, so it works on the tree's current item; that is why
    // W-1 is made current first.
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuPopupAddFileCopy2")));
    Settle();
    EXPECT_EQ(WaterNamed(QStringLiteral("W-9")).InputInterval, 2);

    // Without an item to copy the copy says so, under its own title.
    Tree().GenbaTreeView->setCurrentItem(Tree().Node(1));
    OpenGenba.Changed = false;
    boxes.clear();
    // Run still gives true here, because the item was found and run; that nothing was copied shows
    // in the box and in the unset changed mark.
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataCopy")));
    Settle();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("複製データを作成できません。"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("データ複製"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(DataCopyRoadTest, DecimalCopiesConvertTheCopyAndItsPartnerOnly)
{
    const struct {
        const char* item;
        const char* name;
        std::vector<double> values;
    } modes[] = {
        {"mnuPopupDataWork_4to3Copy_Round", "O-R", {1.235, -1.235, 1.235, -1.235, 1.234, -1.234, 1.234, MissingValue}},
        {"mnuPopupDataWork_4to3Copy_RoundDown", "O-D", {1.234, -1.234, 1.234, -1.234, 1.234, -1.234, 1.234, MissingValue}},
        {"mnuPopupDataWork_4to3Copy_RoundUp", "O-U", {1.235, -1.235, 1.235, -1.235, 1.235, -1.235, 1.234, MissingValue}},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.item);
        AnswerName(QString::fromUtf8(m.name));
        // Two names lead through two submenus: the conversion entry first, then the rounding mode
        // inside it.
        DataWork(KindOther, QStringLiteral("O-1"), {QStringLiteral("mnuPopupDataWork_4to3Copy"), QString::fromLatin1(m.item)});
        const int32_t i = OtherModule::FindOtherGauge(QString::fromUtf8(m.name), true);
        ASSERT_GE(i, 0);
        EXPECT_EQ(OtherGauges[size_t(i)].Header.DecimalDigits, 3);
        for (size_t v = 0; v < m.values.size(); ++v)
            EXPECT_EQ(OtherGauges[size_t(i)].Points[v].value, m.values[v]) << v;
        EXPECT_EQ(OtherGauges[size_t(i)].Points[0].date, OtherGauges[0].Points[0].date);
    }
    // O-1 was the first gauge of its kind and new ones are added last, so index 0 is still the
    // source.
    EXPECT_EQ(OtherGauges[0].Header.DecimalDigits, 4) << "the source stays";
    EXPECT_EQ(OtherGauges[0].Points[0].value, 1.2345);

    // The water level of an inclinometer: the inclinometer's copy follows.
    AnswerName(QStringLiteral("B-3"));
    // Here the copy starts from the water level, and the inclinometer is the partner that must
    // follow. Both are rounded: 2.0005 becomes 2.001 in the water level, and 1.2345 becomes 1.235
    // in the survey.
    DataWork(KindWater, QStringLiteral("B-1"),
             {QStringLiteral("mnuPopupDataWork_4to3Copy"), QStringLiteral("mnuPopupDataWork_4to3Copy_Round")});
    EXPECT_EQ(WaterNamed(QStringLiteral("B-3")).Header.DecimalDigits, 3);
    EXPECT_EQ(WaterNamed(QStringLiteral("B-3")).Points[0].value, 2.001);
    const InclinoGaugeRecord& inclino =
        InclinoModule::InclinoRecords[size_t(InclinoModule::FindInclinoGauge(QStringLiteral("B-3"), true))];
    EXPECT_EQ(inclino.Header.DecimalDigits, 3);
    EXPECT_EQ(inclino.Surveys[0].X0[0], 1.235);
    EXPECT_EQ(inclino.Surveys[0].X180[0], -1.235);
    EXPECT_EQ(inclino.Surveys[0].Y0[0], MissingValue);
    EXPECT_EQ(inclino.Surveys[0].Y180[0], 1.234);
    // The depth has to come through the conversion as it was.
    EXPECT_EQ(inclino.Surveys[0].Depth[0], 0.5);

    // Three decimals become four, values kept.
    AnswerName(QStringLiteral("W-34"));
    DataWork(KindWater, QStringLiteral("W-1"), {QStringLiteral("mnuPopupDataWork_3to4Copy")});
    // Only the number of decimals changes in this direction; 1.25 needs no rounding.
    EXPECT_EQ(WaterNamed(QStringLiteral("W-34")).Header.DecimalDigits, 4);
    EXPECT_EQ(WaterNamed(QStringLiteral("W-34")).Points[0].value, 1.25);
    EXPECT_EQ(WaterNamed(QStringLiteral("W-1")).Header.DecimalDigits, 3);
}

TEST_F(DataCopyRoadTest, TheCombinationDialogMakesASetThatIsSavedAndReadBack)
{
    OnModalOnceShown<DataCombination>([](DataCombination& form) {
        // W-1 is the gauge clicked in the tree and so data 1; the dialog already offers W-2 as the
        // partner, and the test leaves that choice as it is.
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("CmbDataName"))->currentText(), QStringLiteral("W-2"));
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtDataName")), QStringLiteral("W-結合"));
        SaveShot(form, QStringLiteral("DataCombination_Road"));
        Press(form, QStringLiteral("OKButton"));
    });
    OpenGenba.Changed = false;
    DataWork(KindWater, QStringLiteral("W-1"), {QStringLiteral("mnuPopupDataWork_Combination")});
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(Leaves(KindWater).last(), QStringLiteral("W-結合"));
    // Taken by value, because the site is opened again below and the result has to be compared
    // with the records read then.
    const WaterGaugeRecord joined = WaterNamed(QStringLiteral("W-結合"));
    // Three points and three points with one shared day make 3 + 3 - 1 = 5. Index 2 is 3 January,
    // where W-1's point with the remark "w0" is kept and W-2's is dropped.
    ASSERT_EQ(joined.PointCount, 5);
    EXPECT_EQ(joined.Points[2].remark, QStringLiteral("w0")) << "data 1 wins on 2020/01/03";

    // Snow gauges join the snow block; the snow-melt gauge after them keeps its own place.
    OnModalOnceShown<DataCombination>([](DataCombination& form) {
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtDataName")), QStringLiteral("S-3"));
        Press(form, QStringLiteral("OKButton"));
    });
    DataWork(KindSnow, QStringLiteral("S-1"), {QStringLiteral("mnuPopupDataWork_Combination")});
    EXPECT_EQ(Leaves(KindSnow), (QStringList{"S-1", "S-2", "S-3"}));
    // Looks the melt gauge up after the snow set was put in before it; the name in the record
    // found must still be its own.
    EXPECT_EQ(WeatherModule::WeatherRecords[size_t(WeatherModule::FindWeatherGauge(KindMeltSnow, QStringLiteral("MS-1"), true))].Name,
              QStringLiteral("MS-1"));

    ASSERT_TRUE(Frame().SaveGenba());
    ASSERT_NE(Open(), nullptr);
    const WaterGaugeRecord& read = WaterNamed(QStringLiteral("W-結合"));
    ASSERT_EQ(read.PointCount, joined.PointCount);
    for (int32_t i = 0; i < read.PointCount; ++i) {
        EXPECT_EQ(read.Points[size_t(i)].date, joined.Points[size_t(i)].date);
        EXPECT_EQ(read.Points[size_t(i)].value, joined.Points[size_t(i)].value);
        EXPECT_EQ(read.Points[size_t(i)].remark, joined.Points[size_t(i)].remark);
    }
    EXPECT_EQ(Leaves(KindSnow), (QStringList{"S-1", "S-2", "S-3"}));
    const int32_t s3 = WeatherModule::FindWeatherGauge(KindSnow, QStringLiteral("S-3"), true);
    ASSERT_GE(s3, 0);
    // One point from S-1 and one from S-2, on different days.
    EXPECT_EQ(WeatherModule::WeatherRecords[size_t(s3)].PointCount, 2);
}

// The new snow gauge moves the snow-melt gauges one place on in the shared
// table: an open snow-melt window still edits its own gauge.
TEST_F(DataCopyRoadTest, AnOpenSnowMeltWindowKeepsItsGaugeAfterASnowSetIsAdded)
{
    // The melt window is opened before the snow set is made, so it has to cope with its record
    // moving while it is open.
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindMeltSnow, QStringLiteral("MS-1"))));
    Settle();
    ASSERT_EQ(Documents().size(), 1);
    auto* melt = qobject_cast<EntryForm*>(DocumentHost::FormOf(Documents().first()));
    ASSERT_NE(melt, nullptr);
    OnModalOnceShown<DataCombination>([](DataCombination& form) {
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtDataName")), QStringLiteral("S-3"));
        Press(form, QStringLiteral("OKButton"));
    });
    DataWork(KindSnow, QStringLiteral("S-1"), {QStringLiteral("mnuPopupDataWork_Combination")});
    ASSERT_EQ(Leaves(KindSnow).size(), 3);
    // The window must be the active one again after the dialog, so that the typed keys reach its
    // grid.
    Documents().first()->activateWindow();
    GridTyping::TypeEnter(melt->Grid(), 1, 6, QStringLiteral("12.5"));
    Settle();
    const auto gauge = [](int16_t kind, const char* name) -> const WeatherGaugeRecord& {
        return WeatherModule::WeatherRecords[size_t(WeatherModule::FindWeatherGauge(kind, QString::fromUtf8(name), true))];
    };
    // S-3 takes the place in the table that MS-1 had. A window that held on to the old index would
    // write 12.5 into S-3 and leave MS-1 at 5.0, so both gauges are checked.
    EXPECT_EQ(gauge(KindMeltSnow, "MS-1").Points[0].value, 12.5);
    EXPECT_EQ(gauge(KindSnow, "S-3").Points[0].value, 30.0);
    EXPECT_EQ(gauge(KindSnow, "S-3").PointCount, 2);
}

} // namespace
