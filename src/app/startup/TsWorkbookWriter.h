#pragma once

#include "reports/timeseries/TsXlsWriter.h"

#include <memory>

// The time-series sheets' workbooks written by QvExcel7: its writer behind
// the sheets' own writer interface, and the save dialog of the finished book.
namespace TsWorkbookWriter {

std::unique_ptr<TsXlsWriter> Create();
// A writer whose Show saves to `path` without asking and offers nothing
// afterwards, for runs that no user watches (measurements).
std::unique_ptr<TsXlsWriter> CreateSavingTo(const QString& path);

} // namespace TsWorkbookWriter
