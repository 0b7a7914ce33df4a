// The six regression templates of the command 回帰, one per pair of base and
// target series that its template dialog offers.
#include "templates/ShippedTemplates.h"

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/figure/CFigCorrelation.h"
#include "document/ColFigure.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigTitle.h"
#include "instruments/weather/charts/CFigRain.h"
#include "templates/detail/ShippedSheets.h"

#include <array>
#include <memory>

namespace ShippedTemplates {

namespace {

constexpr double RegressionHeight = 200.0;
constexpr double SharedTitleSize = 3.5;
// The pair is left to the settings dialog, which opens it as rain on water level.
constexpr int16_t KindToChoose = -1;

struct RegressionPair {
    int16_t base;
    int16_t target;
    const char16_t* title;
    const char16_t* remark;
};

// In the order of the template dialog's combinations 1 to 6.
constexpr std::array<RegressionPair, 6> Pairs = {{
    {EffectiveRainKind, WaterLevelKind, u"回帰分析図（降水量－孔内水位）",
     u"実効雨量を基本データ、孔内水位を解析対象データとして回帰分析します。"},
    {EffectiveRainKind, GroundTiltKind, u"回帰分析図（降水量－地盤傾斜計）",
     u"実効雨量を基本データ、地盤傾斜計の変動量を解析対象データとして回帰分析します。"},
    {EffectiveRainKind, GroundExpandKind, u"回帰分析図（降水量－地盤伸縮計）",
     u"実効雨量を基本データ、地盤伸縮計の変動量を解析対象データとして回帰分析します。"},
    {WaterLevelKind, GroundTiltKind, u"回帰分析図（孔内水位－地盤傾斜計）",
     u"孔内水位を基本データ、地盤傾斜計の変動量を解析対象データとして回帰分析します。"},
    {WaterLevelKind, GroundExpandKind, u"回帰分析図（孔内水位－地盤伸縮計）",
     u"孔内水位を基本データ、地盤伸縮計の変動量を解析対象データとして回帰分析します。"},
    {KindToChoose, KindToChoose, u"回帰分析図",
     u"基本データと解析対象データの組み合わせを設定して回帰分析します。"},
}};

} // namespace

QByteArray RegressionFigure(int32_t correlationId)
{
    const RegressionPair& pair = Pairs.at(size_t(correlationId - 1));
    // The list runs from the frame's origin upwards: the date scale under the
    // figure, the title row on top.
    ColFigure figures;
    figures.Add(std::make_unique<CFigSurveyDate>());
    auto figure = std::make_unique<CFigCorrelation>();
    figure->SetHeight(RegressionHeight);
    figure->DrawMemoriLine = true;
    figure->ARWSystemData.MinIndexCheck = pair.base;
    figure->ARWSystemData.MaxIndexCheck = pair.target;
    // A rain base is seen as the rain chart it is worked out from, in the same
    // box; the two titles then share the title column, in smaller letters.
    if (pair.base == EffectiveRainKind) {
        auto rain = std::make_unique<CFigRain>();
        rain->TiFont.Size = SharedTitleSize;
        figure->TiFont.Size = SharedTitleSize;
        figure->SetFigShare(std::move(rain));
    }
    figures.Add(std::move(figure));
    figures.Add(detail::TitleRow(QString::fromUtf16(pair.title)));
    return detail::LandscapeA3(QString::fromUtf16(pair.remark), figures);
}

} // namespace ShippedTemplates
