#pragma once

#include <QString>

// The name a print job goes by in the printer's queue and as the title of a
// PDF file, and the file name proposed for it. Print systems take a job's name
// as a short line of UTF-8 text: CUPS shows a name with a line break as
// "Untitled", and older schedulers refuse a longer one without a word.
namespace PrintJobName {

// The longest name, in bytes of UTF-8, a print system takes.
constexpr int MaxBytes = 255;

// `name` as a job can carry it: every control character (a tab or a line break
// among them) becomes a space, a run of spaces one and none stands at either
// end; cut to MaxBytes of UTF-8 between two characters. An empty name is the
// program's name.
QString Clean(const QString& name);

// The job's name (cleaned as above) as the name of a file in a folder, with
// `suffix` ("pdf") after a dot: every character a file name cannot hold (the
// folder separators / and \, : * ? " < > |) becomes "_", and the whole stays
// within MaxBytes of UTF-8. It never names another folder.
QString FileName(const QString& name, const QString& suffix);

} // namespace PrintJobName
