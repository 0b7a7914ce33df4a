#pragma once

#include "analysis/regression/RegressionPlot.h"

class CDataARW;
class PlotPictureBox;
struct ARWRunContext;

// The x-y plot of a regression: its run's sampled pairs and fitted formula
// drawn on a picture box.
namespace ARWcalcModule {

// What the plot of the regression draws from the arrays of its run; the
// source points into `run`, which must outlive it.
RegressionPlot::Source PlotSourceOf(const CDataARW& data, const ARWRunContext& run);

// Draws the plot of the run `run` of `data` into the box, `succeeded` as
// SetBaseTarget returned it. A run that failed leaves the box cleared and
// empty: its arrays hold no pair to plot.
void DrawRegressionPlot(PlotPictureBox& box, const CDataARW& data, const ARWRunContext& run, bool succeeded);

} // namespace ARWcalcModule
