#pragma once

// The drawing of the CAD output: the sheet placed in plane metres around the
// shown instruments, the layers of the ticked kinds, the paper frame, the title
// with its date, the scale bar and the displacement legends. The instruments
// themselves are drawn by the instrument drawer through `drawInstruments`.

#include "mapviewer/export/CadSheetLayout.h"
#include "mapviewer/export/PlaneRectConverter.h"
#include "mapviewer/request/RequestRecords.h"
#include "mapviewer/view/MapOverlay.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace Brindle {
class _DBrindle2;
}

// What the plan gives the CAD output.
struct CadPlanSources {
    // The request's parts; may be null (then no part-table kind is shown).
    const PartsTable* parts = nullptr;
    // The five displacement kinds of the active case.
    DisplacementLayers displacements;
    // The site's plane-rectangular zone (the request's base zone).
    int baseZone = 1;
    // Map mode: the displacement instruments stand at longitude and latitude;
    // figure mode: at plan x (east) and y (north) as they are.
    bool mapMode = true;
};

// The user's choices in the dialog.
struct CadSheetSettings {
    int paperIndex = 1;
    int scaleIndex = 2;
    // Paper millimetres; the unset value or a negative one counts as 0.
    double margin = 20.0;
    QString title;
    QString date;
    // One entry per grid row (CadSheetLayout::TickEntry).
    std::vector<bool> ticks = std::vector<bool>(CadSheetLayout::TickCount, true);
};

// What the instrument drawer needs of the sheet it draws on.
struct CadInstrumentSheet {
    Brindle::_DBrindle2* control = nullptr;
    // The scale denominator.
    int16_t scale = 0;
    // The sheet's centre in plane metres, x east and y north.
    double centreX = 0.0;
    double centreY = 0.0;
    int baseZone = 1;
    // False when the base zone is outside 1..19: instruments placed by
    // longitude and latitude are left out.
    bool zoneValid = true;
    std::vector<bool> ticks;
    CadSheetLayout::LayerTable layers{};
};

class CadSheetBuilder {
public:
    struct Centre {
        double x = 0.0;
        double y = 0.0;
    };

    // Draws the instruments of the ticked kinds after the sheet and answers
    // what it left out, one sentence each for the user; unset, the sheet is
    // drawn without them.
    std::function<QStringList(const CadInstrumentSheet&)> drawInstruments;

    static bool IsZoneValid(int zone) { return zone >= 1 && zone <= 19; }

    // The mean position of the shown instruments of the ticked kinds, (0, 0)
    // when none is shown. A part without points is passed over; with a zone
    // outside 1..19 the instruments placed by longitude and latitude are left
    // out.
    static Centre ComputeDrawingCentre(const CadPlanSources& sources, const std::vector<bool>& ticks);

    // Replaces the control's drawing with a new one from the settings; what
    // the instrument drawing left out.
    QStringList BuildDrawing(Brindle::_DBrindle2& control, const CadSheetSettings& settings,
                      const CadPlanSources& sources) const;

    // The legend lines of the five displacement kinds that are ticked and have
    // instruments, in drawing order, as (text, drawn length B).
    struct LegendLine {
        QString text;
        double length = 0.0;
    };
    static std::vector<LegendLine> KindLegendLines(const CadPlanSources& sources, const std::vector<bool>& ticks);
};
