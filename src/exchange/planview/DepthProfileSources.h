#pragma once

#include "document/depthprofile/DepthProfileExport.h"

#include <QString>

#include <cstdint>
#include <functional>

class CDepthProfileFigure;

// The depth instruments whose profiles go to the 3D CAD drawer. Their stores
// and calculation sheets live above this folder, so the program fills this
// table at start-up; a kind left unfilled is not offered.
struct DepthProfileSource {
    int16_t figureType = 0; // 1 inclinometer, 4 pipe strain gauge, 19 multi-layer gauge
    int32_t kindCode = 0;   // the export row's kind: 3 INCLINO, 2 DIST, 4 STRATUM
    QString kindText;       // the row's hidden kind text: "INCLINO", "DIST", "STRATUM"
    // The gauge of that name with its data loaded on first use; -1 when missing.
    std::function<int32_t(const QString& name)> findGauge;
    // The number of surveys of the gauge at `index`.
    std::function<int32_t(int32_t index)> surveyCount;
    // The values the figure draws for the gauge at `index`; false when they
    // cannot be produced.
    std::function<bool(int32_t index, const CDepthProfileFigure& figure, DepthProfileExport& out)> calcSheet;
    // The request's layout code for the gauge at `index`: "1" one direction,
    // "2" two directions, "0" for a kind without one.
    std::function<QString(int32_t index)> layoutCode;
    // The multi-layer gauge: axis code always "0" and one value per row.
    bool singleValue = false;
};

namespace DepthProfileSources {

// Adds the kind, replacing one of the same figure type.
void Register(DepthProfileSource source);
// Null when the kind is not filled.
const DepthProfileSource* ForFigureType(int16_t figureType);
const DepthProfileSource* ForKindCode(int32_t kindCode);
// Empties the table (tests fill their own).
void Clear();

} // namespace DepthProfileSources
