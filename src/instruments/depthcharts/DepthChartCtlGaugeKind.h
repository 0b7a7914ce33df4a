#pragma once

#include "instruments/depthcharts/DepthChartAxis.h"
#include "instruments/depthcharts/DepthChartGauge.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartRange.h"

#include <QStringList>

#include <cstdint>
#include <vector>

// The members of a settings dialog's kind that follow from the chart's gauge
// kind: the names of its gauges, their surveys and rows, and the chart's range.
template <class Kind>
struct DepthChartCtlGaugeKind {
    template <class Records>
    static QStringList NamesOf(const Records& records)
    {
        QStringList names;
        for (const auto& record : records)
            names << record.Header.Name;
        return names;
    }
    static int32_t SurveyCount(int32_t gauge) { return DepthChartGauge<Kind>(gauge).SurveyCount(); }
    static std::vector<double> RowDepths(int32_t gauge, int32_t survey)
    {
        const DepthChartGauge<Kind> g(gauge);
        std::vector<double> depths(static_cast<size_t>(g.Rows(survey)));
        for (size_t j = 0; j < depths.size(); ++j)
            depths[j] = g.DepthAt(survey, int32_t(j));
        return depths;
    }
    static void Range(int32_t gauge, const DepthChartRange::Input& input, bool allDepths, double& max, double& min)
    {
        if (allDepths) {
            DepthChartAxis::Axis axis;
            DepthChartRange::AllDepths<Kind>(gauge, input, max, min, axis);
        } else {
            DepthChartRange::ChosenDepths<Kind>(gauge, input, max, min);
        }
    }
};
