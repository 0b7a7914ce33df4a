#pragma once

#include "instruments/depthcharts/DepthChartCtlForm.h"

class CFigDstAcc;

// "パイプ式歪計(深度別歪量図)の詳細設定": the settings of the pipe strain
// gauge strain-by-depth chart over the site's pipe strain gauges, in μstrain;
// a gauge of one direction draws its X direction only.
class AccDstCtlForm final : public DepthChartCtlForm {
    Q_OBJECT
public:
    explicit AccDstCtlForm(QWidget* parent = nullptr);

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigDstAcc& FigOrg);
};
