#include "common/Values.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/depthcharts/DepthChartDepthList.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A row's list sized from its length is as wide and high as the same list
// sized by measuring every entry, before and after a refill, so the pages
// keep their look.
TEST(DepthChartDepthListTest, ARowsListKeepsTheSizeItsEntriesWouldGiveIt)
{
    TimeChartSeriesList rows;
    const auto measured = [](const QComboBox& like, const QStringList& texts) {
        auto list = std::make_unique<QComboBox>();
        list->setFont(like.font());
        list->setMinimumContentsLength(like.minimumContentsLength() + 1);
        list->addItems(texts);
        list->addItem(QStringLiteral("なし"));
        return list;
    };
    QComboBox& list = *rows.FirstColumn(0);
    const int length = list.minimumContentsLength();
    std::vector<double> depths;
    for (int r = 0; r < 100; ++r)
        depths.push_back(r == 3 ? MissingValue : 9999.0 - r * 0.37);
    const QStringList first = DepthChartDepthList::Texts(depths);
    ASSERT_EQ(first.at(0), QStringLiteral("9999.00"));
    ASSERT_EQ(first.at(3), QStringLiteral("x"));
    const QStringList second = DepthChartDepthList::Texts({0.5, 12.0});
    for (const QStringList& texts : {first, second}) {
        DepthChartDepthList::Fill(list, texts);
        EXPECT_EQ(list.count(), texts.size() + 1);
        EXPECT_EQ(list.itemText(list.count() - 1), QStringLiteral("なし"));
        EXPECT_EQ(list.currentIndex(), -1);
        const auto plain = measured(list, texts);
        EXPECT_EQ(plain->minimumContentsLength(), length);
        EXPECT_EQ(list.sizeHint(), plain->sizeHint());
        EXPECT_EQ(list.minimumSizeHint(), plain->minimumSizeHint());
    }
}

} // namespace
