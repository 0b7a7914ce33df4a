#pragma once

#include <QString>

class QWidget;
class SoukanProgressCaption;

namespace SoukanAllModule {
struct SoukanTable;

enum class ExportOutcome {
    Written,
    // The choice dialog or the file dialog was cancelled, or no column chosen.
    Cancelled,
    // The site holds no instrument that gives a column.
    NoInstruments,
    // The file could not be written; the old file, if any, is as it was.
    WriteFailed,
};

// The all-instrument table ("一斉計器情報"): collects the columns of the open
// site, lets the user choose columns and period, builds every line, asks for
// the file and writes it whole, with the progress in the caption of `window`.
// Tells the user how it ended, except for a cancel.
ExportOutcome ExportAllInstrumentsCsv(QWidget& window);

// The save dialog of the table over `window`; empty when cancelled.
QString AskTableFileName(QWidget& window);

// Writes the table's lines, each ending in CR LF, as the whole file `path`:
// the old file is replaced only by a complete new one. False, with the reason
// in `errorText`, when it could not be written.
bool WriteTableFile(const QString& path, const SoukanTable& table, SoukanProgressCaption& progress,
                    QString* errorText);

} // namespace SoukanAllModule
