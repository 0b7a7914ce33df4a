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

// What a reader script printed. `ok` is false when it did not end, failed or
// exited with a code other than 0; `failure` then holds its error output.
struct PythonRun {
    bool ok = false;
    QByteArray output;
    QString failure;
};
// Runs `script` with `arguments` (sys.argv[1:]) on that interpreter.
PythonRun RunPython(const QString& script, const QStringList& arguments, int timeoutMs = 120000);

// The lines that `body` prints of the workbook at `path`, which openpyxl has
// loaded as `wb`; the first line lists the sheet titles, comma-separated. Empty,
// with a test failure added, when the reader failed.
QStringList ReadWorkbookLines(const QString& path, const QString& body, int timeoutMs = 60000);

// What a spreadsheet program shows of the workbook at `path`, as openpyxl
// reads it, one fact a line, sheet by sheet: its print set-up, merged ranges,
// rows of their own height and column widths; each column's runs of cells of
// one resolved format (font, colour, borders, alignment, number format, fill)
// as "look B7:7 ＭＳ 明朝 10 - tttt -/- General -"; every value as
// "value B7 'B-1'". Empty, with a test failure added, when the reader failed.
QStringList ReadWorkbookFacts(const QString& path);

// Adds a test failure for each of `texts` that no cell of the workbook at
// `path` holds as a text, as openpyxl reads it (a name of digits written as
// the number it reads as), and for each of `numbers` that no cell holds as a
// number (a value written as its text).
void ExpectCellsHold(const QString& path, const QStringList& texts, const QList<double>& numbers);

// Every picture of the workbook at `path`, as openpyxl reads the sheets'
// drawings: one line "sheet,row,column,width,height,pixel width,pixel height"
// (row and column from 0, sizes in EMU, the stored image's own size), sheets
// in order. A stored image that is no PNG fails the reader.
QStringList ReadWorkbookPictures(const QString& path);

// What ezdxf finds in a DXF file over all its layouts: the audit's error count
// and the count of what it repaired, the number of line entities, the TEXT and
// MTEXT strings, and when asked, for every SPLINE how far its fit points (and a
// closed one's end from its start) lie from the curve ezdxf draws from the
// entity, and the vertex count of every polyline. `failure` tells why the reader gave nothing (then `errors`
// is -1).
struct DxfSummary {
    int errors = -1;
    int fixes = -1;
    int lines = 0;
    QStringList texts;
    QList<double> splineGaps;
    QList<int> polylineVertices;
    QString failure;
};
DxfSummary ReadDxf(const QString& path, bool measureSplines = false);

// One entity of a DXF file's model space as ezdxf lists it, a dimension or an
// insert by the entities of its block: its kind, its text (for a text) and its
// vertex count (for a polyline).
struct DxfEntity {
    QString kind;
    QString text;
    int vertices = 0;
};
// The entities in drawing order and what ezdxf's audit finds (-1 and
// `failure` when the reader gave nothing).
struct DxfEntities {
    int auditErrors = -1;
    QList<DxfEntity> entities;
    QString failure;
};
DxfEntities ReadDxfEntities(const QString& path);

// GDAL's reader (package gdal-bin).
inline constexpr const char* Ogrinfo = "/usr/bin/ogrinfo";
bool HasOgrinfo();

// One feature as `ogrinfo -ro -al` lists it: its SubClasses and Text fields and
// its geometry as well-known text.
struct OgrFeature {
    QString subClasses;
    QString text;
    QString geometry;
};
// Every feature of every layer, and the lines of ogrinfo's error output that
// report an error. `failure` tells why ogrinfo gave nothing.
struct OgrSummary {
    QList<OgrFeature> features;
    QStringList errors;
    QString failure;
};
OgrSummary ReadOgr(const QString& path);

// What poppler-utils read from a PDF file: the text of every page (pages
// separated by form feeds), each page's size in points and the document's
// title. `failure` tells why the reader gave nothing.
struct PdfSummary {
    QString text;
    QList<QSizeF> pageSizes;
    QString title;
    QString failure;
};
PdfSummary ReadPdf(const QString& path);

// Renders one page (from 1) of a PDF file as a PNG at `dpi`; false when the
// renderer failed.
bool RenderPdfPage(const QString& path, int page, const QString& pngPath, int dpi = 60);

// A survey data sheet checked by readers we did not write: libxml2's xmllint
// validating it against the DTDs beside it (nothing fetched from the network),
// and python3's XML parser on its text decoded from the Windows Japanese code
// page. `failure` is empty when both accept it; `rootTag` is python's root.
inline constexpr const char* Xmllint = "/usr/bin/xmllint";
struct XmlSheetCheck {
    QString failure;
    QString rootTag;
};
XmlSheetCheck CheckXmlSheet(const QString& path);

} // namespace IndependentReaders
