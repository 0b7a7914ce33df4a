#pragma once

#include "analysis/regression/RegressionWorkbookWriter.h"

#include <memory>

// The batch regression's workbook written by QvExcel7's own engine.
namespace RegressionWorkbook {

std::unique_ptr<RegressionWorkbookWriter> Create();

} // namespace RegressionWorkbook
