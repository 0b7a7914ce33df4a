#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class PrintDocument;
class QPagedPaintDevice;
class QPrinter;

// A page document sent to a printer or written as a PDF file, each page on its
// own paper size and orientation.
namespace PrintDocumentOutput {

enum class Status { Done, Failed, Cancelled };

struct Result {
    Status status = Status::Done;
    QString error{};
    bool Ok() const { return status == Status::Done; }
};

// Told each page before it is painted; false stops the output there.
using PageProgress = std::function<bool(int32_t page)>;

// Pages first to last (from 1, clamped to the document). `orientation`, when
// given, replaces the recorded orientation of every page printed. A stop asked
// by `progress` aborts the print job.
Result Print(const PrintDocument& document, QPrinter& printer, int32_t first, int32_t last,
             std::optional<int16_t> orientation = std::nullopt, const PageProgress& progress = {});

// Writes the pages as a PDF file titled with the document's name. The file is
// replaced only once the new one is complete; on a failure or a stop the old
// file stays as it was.
Result WritePdf(const PrintDocument& document, const QString& path, int32_t first = 1, int32_t last = INT32_MAX,
                std::optional<int16_t> orientation = std::nullopt, const PageProgress& progress = {});

} // namespace PrintDocumentOutput
