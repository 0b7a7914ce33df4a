#pragma once

#include <QString>

#include <array>
#include <cstdint>

class PlotPictureBox;

// The judgement dialog's small period chart: on one day axis the period of the
// rain data, of the target data and, as bands behind them, the periods before
// and after the drainage works, so the user sees whether the chosen periods lie
// inside the data.
class CInclinoTermGraphDrawer {
public:
    // Replaces the eight dates and recomputes the day offsets and the span; a
    // period is present only when neither of its dates is the no-date marker.
    void SetTerms(double aRainBeginDate, double aRainEndDate, double aDeltaBeginDate, double aDeltaEndDate,
                  double aExecBeforeBeginDate, double aExecBeforeEndDate, double aExecAfterBeginDate,
                  double aExecAfterEndDate);
    // Clears the box and draws the periods last set; `aDeltaText` labels the
    // target row ("地下水位", "地盤変位").
    void Draw(PlotPictureBox& aPBox, const QString& aDeltaText) const;

    // The periods in the order rain, target, before works, after works.
    enum Term { Rain, Delta, ExecBefore, ExecAfter };
    // Calendar days from the chart origin; -1 for an absent period.
    int32_t BeginOffset(Term term) const { return offsets_[2 * term]; }
    int32_t EndOffset(Term term) const { return offsets_[2 * term + 1]; }
    int32_t Span() const { return span_; }

private:
    bool IsPresent(Term term) const;

    std::array<double, 8> dates_{};
    std::array<int32_t, 8> offsets_{-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t span_ = -1;
};
