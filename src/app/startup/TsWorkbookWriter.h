#pragma once

#include "reports/timeseries/TsXlsWriter.h"

#include <memory>

// The time-series sheets' workbooks written by QvExcel7: its writer behind
// the sheets' own writer interface, and the save dialog of the finished book.
namespace TsWorkbookWriter {

std::unique_ptr<TsXlsWriter> Create();

} // namespace TsWorkbookWriter
