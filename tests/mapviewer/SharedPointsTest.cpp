#include "mapviewer/app/PlanState.h"
#include "mapviewer/request/RequestParser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Parts of one id share their points; each still behaves as its own copy.
TEST(SharedPoints, APartChangedOrCopiedKeepsTheOthersAsTheyWere)
{
    RequestParser parser;
    ASSERT_TRUE(parser.ReadBytes("<param>"
                                 "<parts name=\"A\" id=\"same\"><points><point name=\"p\" visible=\"1\"/></points></parts>"
                                 "<parts name=\"B\" id=\"same\"><points><point name=\"q\" visible=\"1\"/></points></parts>"
                                 "<parts name=\"C\" id=\"other\"><points><point name=\"r\" visible=\"1\"/></points></parts>"
                                 "</param>"));
    PartsTable parts = parser.GetParts();
    const PartsTable& read = parts;
    ASSERT_EQ(read.size(), 3u);
    ASSERT_EQ(read[0].GetPoints().size(), 2u);
    ASSERT_EQ(read[1].GetPoints().size(), 2u);
    EXPECT_EQ(&read[0].GetPoints(), &read[1].GetPoints()) << "shared after reading";
    EXPECT_NE(parts[0].GetKey(), parts[1].GetKey());

    parts[1].GetPoints()[0].SetVisible(false);
    EXPECT_TRUE(parts[0].GetPoints()[0].IsVisible());
    EXPECT_FALSE(parts[1].GetPoints()[0].IsVisible());
    EXPECT_TRUE(parser.GetParts()[1].GetPoints()[0].IsVisible()) << "the parser's table is another copy";

    // The plan state hides the first point of that key in every part, and
    // showing all again leaves a part whose points are all shown untouched.
    PlanState state(parts);
    state.SetPointVisibility(QStringLiteral("Ap"), false);
    EXPECT_FALSE(parts[0].GetPoints()[0].IsVisible());
    CPrmSave save;
    state.StorePlanState(save);
    EXPECT_EQ(save.hiddenPointKeys, (QStringList{QStringLiteral("Ap"), QStringLiteral("Bp")}));
    PartsTable again = parser.GetParts();
    PlanState restored(again);
    restored.RestorePlanState(save);
    EXPECT_EQ(&std::as_const(again[2]).GetPoints(), &parser.GetParts()[2].GetPoints()) << "nothing to change, no copy";
    EXPECT_FALSE(again[0].GetPoints()[0].IsVisible());
    EXPECT_FALSE(again[1].GetPoints()[0].IsVisible());
    EXPECT_TRUE(again[1].GetPoints()[1].IsVisible());
    EXPECT_TRUE(again[2].GetPoints()[0].IsVisible());
    EXPECT_TRUE(parser.GetParts()[0].GetPoints()[0].IsVisible());
}

} // namespace
