#pragma once

#include <QByteArray>
#include <QString>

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

// Every shipped template with its file name, in name order.
std::vector<Template> All();

} // namespace ShippedTemplates
