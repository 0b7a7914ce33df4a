/*
 * Carries one drawing pass of a direction diagram over one gauge and one depth, for either
 * depth-chart kind. The kind supplies the date lookup, the reading gate and the calculation pass,
 * and DiagramPass hides it behind the virtual interface. Callers find surveys by date, ask Holds
 * whether a survey is usable, then ask Variation for its X and Y against a base.
 */
#include "instruments/depthcharts/DirectionDiagramGauge.h"

#include "common/Values.h"
#include "instruments/depthcharts/DepthChartGauge.h"
#include "instruments/depthcharts/DepthChartKinds.h"

namespace {

template <class Kind>
class DiagramPass final : public DirectionDiagramGauge {
public:
    // usePrevious_ is read through gauge_, so gauge_ must stay declared before it: members
    // initialise in declaration order.
    DiagramPass(int32_t gauge, double depth, bool interval)
        : gauge_(gauge), pass_(gauge), depth_(depth), interval_(interval), usePrevious_(gauge_.UsePrevious())
    {
    }

    int32_t SurveyAtDate(double date) const override { return Kind::SurveyAtDate(date, gauge_.Index()); }
    double DateOf(int32_t survey) const override { return gauge_.DateOf(survey); }
    int32_t Rows(int32_t survey) const override { return gauge_.Rows(survey); }

    bool Holds(int32_t survey) override
    {
        // The rows of most surveys lie where the previous survey's did.
        const int32_t row = pass_.FindRow(survey, depth_, guess_);
        if (row < 0)
            return false;
        // Only a hit moves the guess; a survey without the depth leaves the last good row for the
        // next one.
        guess_ = row;
        return Kind::Gate(pass_, survey, row, 0) != MissingValue && Kind::Gate(pass_, survey, row, 1) != MissingValue;
    }

    std::pair<double, double> Variation(int32_t survey, int32_t base) override
    {
        // Both start as missing, so a component the pass leaves unset reads as not computable.
        double x = MissingValue;
        double y = MissingValue;
        if (interval_)
            pass_.IntervalAtDepth(survey, base, depth_, x, y, -1, usePrevious_);
        else
            pass_.CumulativeAtDepth(survey, base, depth_, x, y, -1, usePrevious_);
        return {x, y};
    }

private:
    DepthChartGauge<Kind> gauge_;
    typename Kind::Pass pass_;
    double depth_;
    bool interval_;
    int16_t usePrevious_;
    int32_t guess_ = -1;
};

} // namespace

template <class Kind>
std::unique_ptr<DirectionDiagramGauge> OpenDirectionDiagramGauge(int32_t gauge, double depth, bool interval)
{
    return std::make_unique<DiagramPass<Kind>>(gauge, depth, interval);
}

// The template body lives in this source file, so each kind needs its own instantiation here or
// its callers fail to link.
template std::unique_ptr<DirectionDiagramGauge> OpenDirectionDiagramGauge<InclinoChartKind>(int32_t, double, bool);
template std::unique_ptr<DirectionDiagramGauge> OpenDirectionDiagramGauge<DistChartKind>(int32_t, double, bool);
