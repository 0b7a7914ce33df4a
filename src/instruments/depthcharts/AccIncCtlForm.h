#pragma once

#include "instruments/depthcharts/DepthChartCtlForm.h"

class CFigIncacc;

// "孔内傾斜計(深度別変動図)の詳細設定": the settings of the inclinometer
// variation-by-depth chart over the site's inclinometers, in mm.
class AccIncCtlForm final : public DepthChartCtlForm {
    Q_OBJECT
public:
    explicit AccIncCtlForm(QWidget* parent = nullptr);

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigIncacc& FigOrg);
};
