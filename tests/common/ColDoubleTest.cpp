/*
 * Checks the list of depths: Add keeps values ascending and unique, values are removed by value or
 * by 1-based position, and a record holds a count and eight-byte doubles. A failed load must leave
 * the earlier values in place.
 */
#include "common/ColDouble.h"
#include "common/DataFileError.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

#include <vector>

using TestBytes::FromHex;
using TestBytes::ToHex;

namespace {

std::vector<double> Values(const ColDouble& list)
{
    std::vector<double> out;
    for (int32_t i = 1; i <= list.count(); ++i)
        out.push_back(list.Item(i));
    return out;
}

ColDouble Depths(std::initializer_list<double> depths)
{
    ColDouble list;
    for (double d : depths)
        list.Add(d);
    return list;
}

} // namespace

TEST(ColDouble, SortedUniqueValuesSearchAndRemove)
{
    ColDouble list = Depths({1.5, -2.25, 1.5, 0.5});
    EXPECT_EQ(Values(list), (std::vector<double>{-2.25, 0.5, 1.5}));
    EXPECT_EQ(list.SearchDepth(0.5), 1);
    EXPECT_EQ(list.SearchDepth(0.25), 0);
    list.RemoveValue(0.5);
    // A value that is not in the list is ignored without an error.
    list.RemoveValue(9.0);
    EXPECT_EQ(Values(list), (std::vector<double>{-2.25, 1.5}));
    list.RemoveAt(1);
    EXPECT_EQ(Values(list), (std::vector<double>{1.5}));
    EXPECT_EQ(Values(list.Copy()), Values(list));
    list.Reset();
    EXPECT_EQ(list.count(), 0);
}

TEST(ColDouble, RecordRoundTripAndTemplateMode)
{
    const ColDouble list = Depths({1.5, -2.25});
    BinaryWriter normal;
    list.FileSave(normal, 0);
    // Count 2, then -2.25 and 1.5 as little-endian doubles, in sorted order and not in the order
    // added.
    EXPECT_EQ(ToHex(normal.Data()), ToHex(FromHex("02 00 00 00  00 00 00 00 00 00 02 C0  00 00 00 00 00 00 F8 3F")));
    BinaryWriter templ;
    list.FileSave(templ, 1);
    EXPECT_EQ(ToHex(templ.Data()), ToHex(FromHex("00 00 00 00")));

    ColDouble back;
    BinaryReader r(normal.Data());
    back.FileLoad(r, 0);
    EXPECT_EQ(Values(back), Values(list));
    // The load used the whole record, so nothing is left for the next reader to trip over.
    EXPECT_TRUE(r.AtEnd());
}

TEST(ColDouble, DamagedRecordsLoadOrFailCleanlyLeavingTheList)
{
    BinaryWriter w;
    Depths({0.5, 1.0, 1.5, 2.0}).FileSave(w, 0);
    int errors = 0;
    TestBytes::ForEachDamagedCopy(w.Data(), 2000, [&](const QByteArray& copy) {
        // 7.0 is not among the saved depths, so a load that failed halfway would show up as a
        // changed list.
        ColDouble list = Depths({7.0});
        BinaryReader r(copy);
        try {
            list.FileLoad(r, 0);
        } catch (const DataFileError&) {
            ++errors;
            EXPECT_EQ(Values(list), (std::vector<double>{7.0}));
        }
    });
    EXPECT_GT(errors, 0);
}
