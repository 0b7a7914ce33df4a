#include "cadcontrol/objects/CLayerActivation.h"
#include "cadcontrol/objects/CObjManage.h"
#include "cadcontrol/objects/CViewInfo.h"
#include "cadcontrol/objects/PaperRecord.h"

#include <gtest/gtest.h>

using namespace Brindle;

TEST(CadObjects, ExtentsCoverEveryShapeAndFollowAnOffset)
{
    CObjManage shapes;
    auto line = std::make_unique<CLine>(0, 1, 1000, 0);
    line->AddPt({-10, -5});
    line->AddPt({20, 7});
    shapes.AddTail(std::move(line));
    auto circle = std::make_unique<CArc>(0, 2, 1000, 0);
    circle->centre = {100, 0};
    circle->radius = 10;
    shapes.AddTail(std::move(circle));

    CadBox box = shapes.GetMinMax();
    EXPECT_DOUBLE_EQ(box.minX, -10);
    EXPECT_NEAR(box.maxX, 110, 1e-9);
    EXPECT_NEAR(box.minY, -10, 1e-9);
    EXPECT_NEAR(box.maxY, 10, 1e-9);

    shapes.Offset(5, -5);
    box = shapes.GetMinMax();
    EXPECT_DOUBLE_EQ(box.minX, -5);
    EXPECT_EQ(shapes.CountStrokeEachLayer(3), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(CObjManage().GetMinMax().IsEmpty());
}

TEST(CadObjects, LayerTableAndPaperSizes)
{
    CLayerActivation layers;
    EXPECT_EQ(layers.GetCount(), 256);
    EXPECT_EQ(layers.GetLayerIndex(QStringLiteral("12")), 12);
    EXPECT_EQ(layers.GetLayerIndex(QStringLiteral("なし")), -1);
    EXPECT_EQ(layers.GetLayer(256), nullptr);

    double w = 0, h = 0;
    EXPECT_TRUE(StandardPaperSize(3, w, h));
    EXPECT_EQ(w, 420);
    EXPECT_EQ(h, 297);
    EXPECT_FALSE(StandardPaperSize(14, w, h));
}

TEST(CadObjects, ViewMapsPaperPointsBothWays)
{
    CViewInfo view;
    view.paper = {400, 200, 10, 13};
    view.InitZoom(800, 400);
    EXPECT_DOUBLE_EQ(view.zoom, 0.95 * 2.0);
    const QPointF centre = view.PapToView({0, 0});
    EXPECT_DOUBLE_EQ(centre.x(), 400);
    EXPECT_DOUBLE_EQ(centre.y(), 200);
    const CadPoint back = view.ViewToPap(view.PapToView({37.5, -12.25}));
    EXPECT_NEAR(back.x, 37.5, 1e-12);
    EXPECT_NEAR(back.y, -12.25, 1e-12);
}
