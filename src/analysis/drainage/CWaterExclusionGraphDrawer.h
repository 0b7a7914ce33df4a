#pragma once

#include <cstdint>
#include <vector>

class PlotPictureBox;

// One of the judgement dialog's two small graphs (before and after the
// drainage works): the cumulative relative frequency of all observation days
// and of the displacement days against the 1-mm effective-rainfall class, with
// a vertical line at the class where the two lie farthest apart. It draws what
// it is given and computes no statistics.
class CWaterExclusionGraphDrawer {
public:
    // Keeps copies of both curves; the last class N is the all-days curve's
    // last index and S the class of the vertical line.
    void SetData(const std::vector<double>& aAllSurveryData, const std::vector<double>& aOnDisplacementData,
                 int32_t aSelectedRain);
    // Clears the box and draws the whole graph from the kept data. Curves of
    // unequal length (or none yet) draw the frame and axes only.
    void Draw(PlotPictureBox& aPBox) const;

    int32_t LastClass() const { return lastClass_; }

private:
    std::vector<double> allDays_;
    std::vector<double> displacementDays_;
    int32_t lastClass_ = 0;
    int32_t selectedClass_ = 0;
    bool hasData_ = false;
};
