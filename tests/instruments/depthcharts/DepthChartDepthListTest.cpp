#include "common/Values.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "drawing/StylePicker.h"
#include "instruments/depthcharts/DepthChartDepthList.h"

#include "WindowDriving.h"

#include <QAbstractItemView>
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
    QComboBox& list = *rows.FirstColumn(0);
    const int length = list.minimumContentsLength();
    const auto measured = [length](const QComboBox& like, const QStringList& texts) {
        auto list = std::make_unique<QComboBox>();
        list->setFont(like.font());
        list->setMinimumContentsLength(length);
        list->addItems(texts);
        list->addItem(QStringLiteral("なし"));
        return list;
    };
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

// A row's list (a StylePicker) is the plain combo box filled the same way to
// the pixel: its size hints before and after its first showing, and what it
// shows closed and dropped down, on a selected depth, after a refill; it builds
// no drop-down list until it is shown.
TEST(DepthChartDepthListTest, ARowsListIsThePlainListToThePixel)
{
    TimeChartSeriesList rows;
    ASSERT_NE(qobject_cast<StylePicker*>(rows.FirstColumn(0)), nullptr);
    const int length = rows.FirstColumn(0)->minimumContentsLength();
    QComboBox plain;
    StylePicker first;
    StylePicker second;
    for (QComboBox* list : {&plain, static_cast<QComboBox*>(&first), static_cast<QComboBox*>(&second)})
        list->setMinimumContentsLength(length);
    const QStringList texts = DepthChartDepthList::Texts({0.5, 1.0, MissingValue, 12.25, 9999.0});
    for (int refill = 0; refill < 2; ++refill) {
        for (QComboBox* list : {&plain, static_cast<QComboBox*>(&first), static_cast<QComboBox*>(&second)}) {
            DepthChartDepthList::Fill(*list, texts.mid(refill));
            list->setCurrentIndex(2);
        }
        for (StylePicker* list : {&first, &second}) {
            EXPECT_EQ(list->findChild<QAbstractItemView*>(), nullptr);
            EXPECT_EQ(list->sizeHint(), plain.sizeHint());
            EXPECT_EQ(list->minimumSizeHint(), plain.minimumSizeHint());
        }
    }
    const ComboShots plainShots = ShotsOf(plain);
    for (StylePicker* list : {&first, &second}) {
        const ComboShots shots = ShotsOf(*list);
        EXPECT_FALSE(shots.popup.isNull());
        EXPECT_EQ(shots.closed, plainShots.closed);
        EXPECT_EQ(shots.popup, plainShots.popup);
        EXPECT_EQ(list->sizeHint(), plain.sizeHint());
        EXPECT_EQ(list->minimumSizeHint(), plain.minimumSizeHint());
        EXPECT_EQ(list->sizeAdjustPolicy(), plain.sizeAdjustPolicy());
        EXPECT_EQ(list->minimumContentsLength(), plain.minimumContentsLength());
        EXPECT_EQ(list->iconSize(), plain.iconSize());
    }
}

} // namespace
