#pragma once

#include "document/depthprofile/CDepthProfileFigure.h"

#include <cstdint>
#include <memory>

class CFigWater;

// The strain figure of one pipe strain gauge on a graph sheet: its surveys'
// strain profiles by depth in three patterns (0 A time change, 1 B profile,
// 2 C strain), with the frame, depth scale, soil column, an embedded
// water-level figure, legend and the title with its strain scale arrow.
class CFigDist final : public CDepthProfileFigure {
public:
    static constexpr int16_t TypeCode = 4;

    CFigDist();
    ~CFigDist() override;

    void GetDataTerm(double& StartDate, double& EndDate) const override;

    CFigWater* WaterFigure() const;

protected:
    std::unique_ptr<CDepthProfileFigure> NewOfKind() const override;
};
