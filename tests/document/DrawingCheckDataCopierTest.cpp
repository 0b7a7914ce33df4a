#include "DocumentTestSupport.h"
#include "TestFigures.h"

#include "document/ColFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/FigTools_.h"

TEST(DrawingCheckDataCopierTest, DataTypeOfEachFigureType)
{
    const std::pair<int16_t, int16_t> cases[] = {
        {0, 0},  {1, 1},  {2, 1},  {3, 1},   {4, 2},   {5, 2},   {6, 2},  {19, 3}, {20, 3}, {8, 4}, {9, 4},
        {10, 5}, {15, 6}, {11, 7}, {12, 8},  {13, 9},  {14, 10}, {7, -1}, {16, -1}, {150, -1}, {21, -1}, {-1, -1},
    };
    for (const auto& [type, id] : cases)
        EXPECT_EQ(DrawingCheckDataCopier_::FigTypeToDataTypeId(type), id) << type;
}

TEST(DrawingCheckDataCopierTest, RowsHoldEachFigureAndItsPartner)
{
    EXPECT_TRUE(DrawingCheckDataCopier_::GetCopingFigureInfoList(nullptr).empty()) << "no wizard list";

    ColFigure list;
    list.Add(std::make_unique<TestFigure>(17, 1));
    auto owner = std::make_unique<TestInstrumentFigure>(1, 2, "BV-1");
    owner->SetFigShare(std::make_unique<TestFigure>(0, 3));
    CFigure* second = list.Add(std::move(owner));
    list.Add(std::make_unique<TestFigure>(16, 4));

    DrawingCheckDataCopier_::TargetLstFigure = &list;
    const auto rows = DrawingCheckDataCopier_::GetCopingFigureInfoList(nullptr);
    DrawingCheckDataCopier_::TargetLstFigure = nullptr;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Figure1(), list.Item(1));
    EXPECT_EQ(rows[0].Figure2(), nullptr);
    EXPECT_EQ(rows[1].Figure2(), second->FigShare());
    EXPECT_EQ(rows[2].Figure2(), nullptr);
    EXPECT_FALSE(rows[0].IsEqualData2Type(second)) << "a row without a partner";
}

TEST(DrawingCheckDataCopierTest, SameDataMeansSameKindAndInstrument)
{
    TestInstrumentFigure inclino(1, 1, "BV-1");
    TestInstrumentFigure chartSame(2, 2, "BV-1");
    TestInstrumentFigure chartOther(2, 3, "BV-2");
    TestInstrumentFigure pipe(4, 4, "BV-1");
    TestInstrumentFigure notData(16, 5, "BV-1"); // a survey-date scale is no data figure
    TestFigure water(0, 6);                      // a data figure without an instrument name

    CCopingFigureInfo row;
    row.SetFigure1(&inclino);
    EXPECT_TRUE(row.IsEqualData1Type(&chartSame));
    EXPECT_FALSE(row.IsEqualData1Type(&chartOther));
    EXPECT_FALSE(row.IsEqualData1Type(&pipe));
    EXPECT_FALSE(row.IsEqualData1Type(nullptr));
    row.SetFigure2(&water);
    EXPECT_FALSE(row.IsEqualData2Type(&water));
    EXPECT_EQ(FigTools_::Upcast(&notData), nullptr);
    EXPECT_EQ(FigTools_::Upcast(&chartSame), &chartSame);
}

TEST(DrawingCheckDataCopierTest, CopiedUndrawnDatesAreIndependent)
{
    TestInstrumentFigure source(1, 1, "BV-1");
    TestInstrumentFigure destination(2, 2, "BV-1");
    ColDate dates;
    dates.Add(45300.0);
    dates.Add(45310.0);
    source.SetLstDateUndraw(dates);
    DrawingCheckDataCopier_::CopyUnDrawList(&source, &destination);
    ColDate changed = source.LstDateUndraw().Copy();
    changed.Add(45400.0);
    source.SetLstDateUndraw(changed);
    EXPECT_EQ(destination.LstDateUndraw().count(), 2);
    EXPECT_EQ(destination.LstDateUndraw().Item(2), 45310.0);

    // A figure without such a list neither gives nor takes one.
    TestFigure water(0, 3);
    DrawingCheckDataCopier_::CopyUnDrawList(&water, &destination);
    EXPECT_EQ(destination.LstDateUndraw().count(), 2);
}
