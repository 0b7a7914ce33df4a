#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The graph templates that ship with the program, made from the figure
// classes as the program writes a template: the Template header, then a sheet
// record in template mode (no caption, no period, no instrument, no sampled
// points). The same classes always give the same bytes.
namespace ShippedTemplates {

struct Template {
    QString fileName;
    QByteArray bytes;
};

// The drainage-boring scatter diagram of the command 排水: an A3 landscape
// sheet with a title row over one period-split scatter figure of a water level
// against effective rainfall, with two periods that each get a fitted line.
QByteArray DrainageScatter();

// The regression template of the command 回帰 for the template dialog's
// combination 1 to 6 (another throws std::out_of_range): an A3 landscape sheet
// with a title row naming the pair over one regression figure of that base and
// target, the rain bases sharing the box with a rain chart, and a date scale
// under it. The sixth leaves the pair to be chosen.
QByteArray RegressionFigure(int32_t correlationId);

// The threshold effective-rainfall template of the command しきい for the
// chooser's analysis 0 (ground displacement) or 1 (water-level rise; another
// throws std::out_of_range): an A3 landscape sheet with a title row naming the
// analysis over one threshold effective-rainfall figure judging an
// extensometer or a water-level gauge, and a date scale under it.
QByteArray ThresholdRainFigure(int32_t index);

// The failure-time prediction template of the command 予測: an A3 landscape
// sheet with a title row over one failure-prediction figure with its own
// failure-time axis and scale lines, no instrument chosen.
QByteArray CollapseFigure();

// Every shipped template with its file name, in name order.
std::vector<Template> All();

} // namespace ShippedTemplates
