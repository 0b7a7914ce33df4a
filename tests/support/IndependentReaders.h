#pragma once

#include <QString>
#include <QList>
#include <QSizeF>
#include <QStringList>

namespace IndependentReaders {

// The Debian interpreter that has the readers' modules (python3-ezdxf,
// python3-openpyxl); another python3 on the PATH may lack them.
inline constexpr const char* Python = "/usr/bin/python3";

// True when that interpreter can import `module`.
bool HasPythonModule(const QString& module);

// What ezdxf finds in a DXF file over all its layouts: the audit's error count,
// the number of line entities and the TEXT and MTEXT strings. `failure` tells
// why the reader gave nothing (then `errors` is -1).
struct DxfSummary {
    int errors = -1;
    int lines = 0;
    QStringList texts;
    QString failure;
};
DxfSummary ReadDxf(const QString& path);

// What poppler-utils read from a PDF file: the text of every page (pages
// separated by form feeds) and each page's size in points. `failure` tells why
// the reader gave nothing.
struct PdfSummary {
    QString text;
    QList<QSizeF> pageSizes;
    QString failure;
};
PdfSummary ReadPdf(const QString& path);

// Renders one page (from 1) of a PDF file as a PNG at `dpi`; false when the
// renderer failed.
bool RenderPdfPage(const QString& path, int page, const QString& pngPath, int dpi = 60);

} // namespace IndependentReaders
