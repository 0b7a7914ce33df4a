#pragma once

#include "instruments/depthcharts/DirectionDiagramCtlForm.h"

class CFigCircleA;

// The settings of an inclinometer's displacement direction diagram: the
// borehole, the period, the depth and the kind of variation, the styles, the
// axis texts and the scale (mm).
class CircleACtlForm final : public DirectionDiagramCtlForm {
    Q_OBJECT
public:
    explicit CircleACtlForm(QWidget* parent = nullptr);

    // Edits the diagram: true after OK with every setting written into it;
    // false after Cancel or the close box, the diagram as it was.
    bool ShowInDirect(CFigCircleA& rInclino);
};
