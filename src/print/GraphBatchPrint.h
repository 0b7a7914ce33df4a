#pragma once

#include <chrono>
#include <cstdint>

class ColDrawInfo;
class QWidget;

// The batch print of graph sheets from the site tree: asks which sheets and at
// what scale in "グラフの一括印刷", then prints each ticked sheet, in the site's
// order, as its own print job on the current printer with the saved printer
// settings put back first, and tells how many were printed. On the printer to
// a PDF file the user names the file once, and each sheet is written to a file
// of its own (PdfFileChoice::FileNames).
namespace GraphBatchPrint {

// The pause before each reference scale is read, letting the sheet's window settle.
constexpr std::chrono::milliseconds ReferenceScalePause{1000};

// The number of sheets printed.
int32_t Run(ColDrawInfo* sheets, QWidget* owner, std::chrono::milliseconds pause = ReferenceScalePause);

} // namespace GraphBatchPrint
