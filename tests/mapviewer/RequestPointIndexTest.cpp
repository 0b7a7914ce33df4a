#include "mapviewer/view/MapOverlay.h"
#include "mapviewer/view/RequestPointIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

PartsRecord Part(const std::string& name, const std::vector<std::pair<std::string, bool>>& points)
{
    PartsRecord part;
    part.SetName(name);
    for (const auto& [pointName, visible] : points) {
        PointRecord point;
        point.SetName(pointName);
        point.SetVisible(visible);
        point.GetPlanePoint() = Geo::PointD(double(pointName.size()), visible ? 1.0 : -1.0);
        part.GetPoints().push_back(point);
    }
    return part;
}

} // namespace

// The index answers as the scan of the parts in table order does, for every
// name the table holds and some it does not.
TEST(RequestPointIndexTest, AnswersAsTheScanOfThePartsDoes)
{
    const PartsTable parts = {
        Part("A", {{"1", true}, {"2", false}, {"1", false}}),
        Part("B", {{"1", false}}),
        Part("A", {{"2", true}, {"3", true}}),  // a second part of the same name
        Part("C", {}),
    };
    const RequestPointIndex index(&parts);
    for (const std::string kind : {"A", "B", "C", "D", ""}) {
        for (const std::string name : {"1", "2", "3", "4", ""}) {
            EXPECT_EQ(index.IsPointVisible(kind, name), MapOverlay::IsPointVisible(&parts, kind, name))
                << kind << "/" << name;
        }
    }
    // The first point of a name is the one found: hidden "2" of the first A part.
    ASSERT_NE(index.Find("A", "2"), nullptr);
    EXPECT_FALSE(index.Find("A", "2")->visible);
    EXPECT_EQ(index.Find("A", "3")->planeY, 1.0);
    EXPECT_EQ(index.Find("C", "1"), nullptr);
    EXPECT_EQ(RequestPointIndex(nullptr).Find("A", "1"), nullptr);
}
