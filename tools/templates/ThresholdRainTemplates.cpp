// The two threshold effective-rainfall templates of the command しきい, one per
// analysis that its chooser offers: the rain against ground displacement and
// against a rising water level.
#include "templates/ShippedTemplates.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "document/ColFigure.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigTitle.h"
#include "templates/detail/ShippedSheets.h"

#include <array>
#include <memory>

namespace ShippedTemplates {

namespace {

constexpr double ThresholdHeight = 200.0;

// The monitored instrument whose daily change is judged.
constexpr int32_t WaterLevelGauge = 0;
constexpr int32_t Extensometer = 1;

struct ThresholdAnalysis {
    int32_t judged;
    const char16_t* title;
    const char16_t* remark;
};

// In the order of the chooser's options.
constexpr std::array<ThresholdAnalysis, SelectWaterExclusionClass::ClassCount> Analyses = {{
    {Extensometer, u"しきい実効雨量（降水量－地盤変位）",
     u"実効雨量と地盤変位の日変化から、排水工の施工前後のしきい実効雨量を判定します。"},
    {WaterLevelGauge, u"しきい実効雨量（降水量－水位上昇）",
     u"実効雨量と孔内水位の上昇から、排水工の施工前後のしきい実効雨量を判定します。"},
}};

} // namespace

QByteArray ThresholdRainFigure(int32_t index)
{
    const ThresholdAnalysis& analysis = Analyses.at(size_t(index));
    // The list runs from the frame's origin upwards: the date scale under the
    // figure, the title row on top.
    ColFigure figures;
    figures.Add(std::make_unique<CFigSurveyDate>());
    auto figure = std::make_unique<CFigWaterExclusion>();
    figure->SetHeight(ThresholdHeight);
    figure->DrawMemoriLine = true;
    figure->FluctuationDataType = analysis.judged;
    figures.Add(std::move(figure));
    figures.Add(detail::TitleRow(QString::fromUtf16(analysis.title)));
    return detail::LandscapeA3(QString::fromUtf16(analysis.remark), figures);
}

} // namespace ShippedTemplates
