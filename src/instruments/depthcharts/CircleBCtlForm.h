#pragma once

#include "instruments/depthcharts/DirectionDiagramCtlForm.h"

class CFigCircleB;

// The settings of a pipe strain gauge's strain direction diagram: as the
// inclinometer's, in μstrain, offering only the gauges laid out in two
// directions with four gauges.
class CircleBCtlForm final : public DirectionDiagramCtlForm {
    Q_OBJECT
public:
    explicit CircleBCtlForm(QWidget* parent = nullptr);

    // Edits the diagram: true after OK with every setting written into it;
    // false after Cancel or the close box, the diagram as it was.
    bool ShowInDirect(CFigCircleB& rdist);
};
