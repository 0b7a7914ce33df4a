// A scale the settings dialog lets through with no pitch or no range (a pitch
// of 0 kept with its automatic flag off, a maximum equal to its minimum, a
// damaged record's negative pitch) draws no ticks, labels or grid on either
// axis and the pass still ends.
#include "analysis/collapse/CFigCollapse.h"

#include "ChartRecordingView.h"
#include "CollapseFigureFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace collapse_scale_guard {
namespace {

using namespace CollapseFigureFixture;

class CFigCollapseScaleGuardTest : public SiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        SiteTest::SetUp();
        SetUpView();
        AddExpand(QStringLiteral("S"), {{Day0, 0.0}, {Day0 + 1.0, 1.0}});
    }
    void TearDown() override
    {
        TearDownView();
        SiteTest::TearDown();
    }

    // Displacement 0 to 10 by 5 and the failure-time scale over ten days by
    // five, grid lines on; no marks and no points, so every horizontal stroke
    // inside the box is a tick or a grid line.
    std::unique_ptr<CFigCollapse> Figure(int32_t method)
    {
        auto figure = std::make_unique<CFigCollapse>();
        PlaceInView(*figure);
        figure->fileName = QStringLiteral("S");
        figure->CalcType = method;
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 10.0);
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 0.0);
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScalePitch, 5.0);
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleSubPitch, 1.0);
        figure->SetMemoriValue(CollapseAxisCorrelation, CollapseScaleMax, 1.0);
        figure->SetMemoriValue(CollapseAxisCorrelation, CollapseScaleMin, 0.0);
        figure->SetMemoriValue(CollapseAxisCorrelation, CollapseScalePitch, 0.5);
        figure->SetMemoriValue(CollapseAxisCorrelation, CollapseScaleSubPitch, 0.1);
        figure->MemoriTimeStart = Day0;
        figure->MemoriTimeEnd = Day0 + 10.0;
        figure->MemoriTimePitch = 5.0;
        figure->MemoriTimeSubPitch = 1.0;
        figure->bMemoriFlag = true;
        for (int16_t g = 0; g < CFigCollapse::GraphCount; ++g)
            figure->LineData(g).LMark = 0;
        return figure;
    }
    // Horizontal strokes strictly inside the box (the frame's own sides are at 0 and 1000).
    int InnerHorizontals()
    {
        DrawDC::DashPhase = {};
        surface.Clear();
        figure_->Draw(view, graph, 1.0);
        int count = 0;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            const int y = p[1].toInt();
            count += p[1] == p[3] && p[0] != p[2] && y > 2 && y < 998 && std::max(p[0].toInt(), p[2].toInt()) <= 800;
        }
        return count;
    }

    std::unique_ptr<CFigCollapse> figure_;
};

TEST_F(CFigCollapseScaleGuardTest, AScaleWithoutPitchOrRangeDrawsNoTicksLabelsOrGrid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* why;
        int32_t method;
        int16_t axis; // CollapseAxisFailureTime edits the time scale
        double max, min, pitch, sub;
    };
    const Case cases[] = {
        {"displacement pitch 0 with sub-pitch 0", CollapseSecondaryCreep, CollapseAxisDisplacement, 10, 0, 0, 0},
        {"displacement pitch below 0", CollapseSecondaryCreep, CollapseAxisDisplacement, 10, 0, -5, -1},
        {"displacement maximum equal to its minimum", CollapseSecondaryCreep, CollapseAxisDisplacement, 5, 5, 5, 1},
        {"displacement maximum below its minimum", CollapseSecondaryCreep, CollapseAxisDisplacement, 0, 10, 5, 1},
        {"displacement pitch not a number", CollapseSecondaryCreep, CollapseAxisDisplacement, 10, 0, nan, nan},
        {"correlation pitch 0", CollapseTertiaryCreep, CollapseAxisCorrelation, 1, 0, 0, 0},
        {"correlation maximum equal to its minimum", CollapseTertiaryCreep, CollapseAxisCorrelation, 1, 1, 0.5, 0.1},
        {"failure-time pitch 0", CollapseInverseVelocity, CollapseAxisFailureTime, 10, 0, 0, 0},
        {"failure-time pitch below 0", CollapseInverseVelocity, CollapseAxisFailureTime, 10, 0, -1, -0.25},
        {"failure-time end equal to its start", CollapseInverseVelocity, CollapseAxisFailureTime, 0, 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const int16_t other = c.axis == CollapseAxisDisplacement
                                  ? (c.method == CollapseTertiaryCreep ? CollapseAxisCorrelation : CollapseAxisFailureTime)
                                  : CollapseAxisDisplacement;
        // The case's axis alone, first with its good scale: what it draws is seen.
        figure_ = Figure(c.method);
        if (other == CollapseAxisFailureTime)
            figure_->MemoriTimeEnd = figure_->MemoriTimeStart;
        else
            figure_->SetMemoriValue(other, CollapseScaleMax, figure_->MemoriValue(other, CollapseScaleMin));
        ASSERT_GT(InnerHorizontals(), 0);
        ASSERT_TRUE(Texts().contains(QRegularExpression(QStringLiteral("[0-9]"))));

        if (c.axis == CollapseAxisFailureTime) {
            figure_->MemoriTimeEnd = Day0 + c.max;
            figure_->MemoriTimeStart = Day0 + c.min;
            figure_->MemoriTimePitch = c.pitch;
            figure_->MemoriTimeSubPitch = c.sub;
        } else {
            figure_->SetMemoriValue(c.axis, CollapseScaleMax, c.max);
            figure_->SetMemoriValue(c.axis, CollapseScaleMin, c.min);
            figure_->SetMemoriValue(c.axis, CollapseScalePitch, c.pitch);
            figure_->SetMemoriValue(c.axis, CollapseScaleSubPitch, c.sub);
        }
        EXPECT_EQ(InnerHorizontals(), 0) << "no tick and no grid line";
        EXPECT_FALSE(Texts().contains(QRegularExpression(QStringLiteral("[0-9]")))) << Texts().toStdString();
    }
}

TEST_F(CFigCollapseScaleGuardTest, AFixedPitchOfZeroLeavesTheAutomaticEndsOnTheData)
{
    // Snapping to a pitch of 0 would divide by it: the ends stay the data's own.
    CFigCollapse figure;
    figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScalePitch, 0.0);
    figure.SetIsAutoMemori(CollapseAxisDisplacement, CollapseScalePitch, false);
    figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleSubPitch, 0.0);
    figure.SetIsAutoMemori(CollapseAxisDisplacement, CollapseScaleSubPitch, false);
    figure.CalcMemoriValue(CollapseAxisDisplacement, 0.5, 7.25);
    EXPECT_EQ(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), 7.25);
    EXPECT_EQ(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMin), 0.5);
    EXPECT_EQ(figure.MemoriValue(CollapseAxisDisplacement, CollapseScalePitch), 0.0);

    figure.MemoriTimePitch = -1.0;
    figure.SetIsAutoMemori(CollapseAxisFailureTime, CollapseScalePitch, false);
    figure.CalcMemoriTimeValue(CollapseAxisFailureTime, Day0 + 0.3, Day0 + 4.6);
    EXPECT_EQ(figure.MemoriTimeStart, Day0 + 0.3);
    EXPECT_EQ(figure.MemoriTimeEnd, Day0 + 4.6);
}

} // namespace
} // namespace collapse_scale_guard
