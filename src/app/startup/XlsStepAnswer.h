#pragma once

#include <QString>

#include <functional>

// Runs one step of a workbook writer over QvExcel7 and answers what failed:
// the writer's description of its error, empty when the step was done.
QString XlsStepAnswer(const std::function<void()>& step);
