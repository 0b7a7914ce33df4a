#pragma once

#include "common/Values.h"

#include <QSize>

#include <cstdint>
#include <span>

class CInclinoCorrectionTable;
struct CInclinoDirectionValues;
struct CInclinoDisplacements;
class CTaoreNejireHoseiInfo;
class DrawSurface;

// What the graph draws of each row of a survey: its displacements and its
// graph values, one of each a row.
struct CInclinoGraphRows {
    std::span<const CInclinoDisplacements> heni;
    std::span<const CInclinoDirectionValues> graph;
};

// The correction-state graph of one survey: the cumulative displacement after
// the corrections in force, X on the left and Y on the right, with the
// immovable layer, the depth scale, the range of each panel and a line naming
// the corrections applied. Drawn in pixels on a picture of the given size.
class CInclinoDrawer {
public:
    // Remembers the table whose ranges CalcAutoScale finds, and the settings
    // that hold its base survey.
    void Init(const CInclinoCorrectionTable& dt, const CTaoreNejireHoseiInfo& info);
    // The displacement (mm) or depth (m) range of the panel of the axis (0 X, any other Y).
    void SetScaleH(double worldLeft, double worldRight, int32_t axisType);
    void SetScaleV(double worldTop, double worldBottom, int32_t axisType);
    // Both panels from 0 m to the last depth, and a displacement range
    // symmetric about 0, rounded outwards to 1 mm below 10 mm, else to 5 mm.
    void CalcAutoScale();
    // The same from the displacements given, one a row of the table.
    void CalcAutoScale(std::span<const CInclinoDisplacements> heni);
    // Clears the picture and draws the graph of the table. A view depth above 0
    // is marked in red across both panels; the individual graphs add the 0° and
    // 180° profiles and their legend, from the table's graph values against its
    // base survey in the settings.
    void Draw(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt, const CTaoreNejireHoseiInfo& info,
              double viewDepth, bool individualGraphVisible);
    // The same with the displacements and graph values given.
    void Draw(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt, const CInclinoGraphRows& rows,
              const CTaoreNejireHoseiInfo& info, double viewDepth, bool individualGraphVisible);
    // The same graph with the 0° profile in blue and the 180° profile in red in
    // place of the combined one, and no legend. Any view depth but
    // MissingValue is marked, 0 and above the top edge included.
    void Draw2(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt, const CTaoreNejireHoseiInfo& info,
               const double& viewDepth);
    void Draw2(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt, const CInclinoGraphRows& rows,
               const CTaoreNejireHoseiInfo& info, const double& viewDepth);

    double WorldTop[2] = {MissingValue, MissingValue};
    double WorldBottom[2] = {MissingValue, MissingValue};
    double WorldLeft[2] = {MissingValue, MissingValue};
    double WorldRight[2] = {MissingValue, MissingValue};

private:
    enum class Profiles { Combined, CombinedAndSides, SidesOnly };
    // A marked depth of MissingValue marks none.
    void DrawGraph(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt, const CInclinoGraphRows& rows,
                   const CTaoreNejireHoseiInfo& info, double viewDepth, Profiles profiles);

    const CInclinoCorrectionTable* dt_ = nullptr;
    const CTaoreNejireHoseiInfo* info_ = nullptr;
    DrawSurface* pbox_ = nullptr;
};
