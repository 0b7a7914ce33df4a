#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The water-level reports as the program reaches them.
namespace WaterReports {

// The page builders of the water-level titles.
void RegisterPageBuilders();

// "印刷..." of a water-level entry window: the report choice, then the chosen report's dialog.
void ShowPrint(QWidget* owner, const QString& name, int16_t kind);

} // namespace WaterReports
