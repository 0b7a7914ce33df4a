#include "IndependentReaders.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace IndependentReaders {

bool HasPythonModule(const QString& module)
{
    const QString python = QString::fromLatin1(Python);
    if (!QFileInfo::exists(python))
        return false;
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

PythonRun RunPython(const QString& script, const QStringList& arguments, int timeoutMs)
{
    PythonRun run;
    QProcess reader;
    reader.start(QString::fromLatin1(Python), QStringList{QStringLiteral("-c"), script} + arguments);
    const bool ended = reader.waitForFinished(timeoutMs);
    run.output = reader.readAllStandardOutput();
    run.ok = ended && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    if (!run.ok)
        run.failure = ended ? QString::fromUtf8(reader.readAllStandardError())
                            : QStringLiteral("the reader did not end in time");
    return run;
}

QStringList ReadWorkbookLines(const QString& path, const QString& body, int timeoutMs)
{
    const PythonRun run = RunPython(QStringLiteral("import sys, openpyxl\n"
                                                   "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                                   "print(','.join(ws.title for ws in wb.worksheets))\n")
                                        + body,
                                    {path}, timeoutMs);
    if (!run.ok) {
        ADD_FAILURE() << "openpyxl: " << run.failure.toStdString();
        return {};
    }
    return QString::fromUtf8(run.output).split(u'\n');
}

QStringList ReadWorkbookFacts(const QString& path)
{
    static const QString body = QStringLiteral(R"(
from openpyxl.utils import get_column_letter
def look(c):
    f, b, a = c.font, c.border, c.alignment
    sides = ''.join((s.style or '-')[0] for s in (b.left, b.right, b.top, b.bottom))
    color = f.color.rgb if f.color is not None and f.color.type == 'rgb' else '-'
    return '%s %g%s%s %s %s %s/%s%s%s %s %s' % (f.name, f.sz or 0, 'b' if f.b else '', 'i' if f.i else '', color, sides,
                                          a.horizontal or '-', a.vertical or '-', ' wrap' if a.wrap_text else '',
                                          ' shrink' if a.shrink_to_fit else '', c.number_format, c.fill.fill_type or '-')
for ws in wb.worksheets:
    setup, fit = ws.page_setup, ws.sheet_properties.pageSetUpPr
    print('sheet', ws.title, ws.print_area, setup.paperSize, setup.orientation, setup.scale,
          fit.fitToPage if fit else None, setup.fitToWidth, setup.fitToHeight)
    print('merged', ' '.join(sorted(str(r) for r in ws.merged_cells.ranges)))
    print('rows', ' '.join('%d:%g' % (r, d.height) for r, d in sorted(ws.row_dimensions.items()) if d.height is not None))
    print('columns', ' '.join('%s:%g' % (k, d.width) for k, d in sorted(ws.column_dimensions.items()) if d.width))
    cells = ws._cells
    for col in range(1, ws.max_column + 1):
        run = None
        for row in range(1, ws.max_row + 2):
            c = cells.get((row, col))
            key = look(c) if c is not None and row <= ws.max_row else None
            if run and key == run[1]:
                run[2] = row
                continue
            if run and run[1] is not None:
                print('look %s%d:%d %s' % (get_column_letter(col), run[0], run[2], run[1]))
            run = [row, key, row]
    for (row, col), c in sorted(cells.items()):
        if c.value is not None:
            print('value %s%d %r' % (get_column_letter(col), row, c.value))
)");
    QStringList lines = ReadWorkbookLines(path, body);
    if (!lines.isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void ExpectCellsHold(const QString& path, const QStringList& texts, const QList<double>& numbers)
{
    QStringList wanted;
    for (const double number : numbers)
        wanted << QString::number(number, 'g', 17);
    // The numbers in one argument, then each text in its own: nothing to quote.
    const PythonRun run = RunPython(QStringLiteral("import sys, openpyxl\n"
                                                   "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                                   "texts, numbers = set(), set()\n"
                                                   "for ws in wb.worksheets:\n"
                                                   "    for row in ws.iter_rows():\n"
                                                   "        for c in row:\n"
                                                   "            if isinstance(c.value, str):\n"
                                                   "                texts.add(c.value)\n"
                                                   "            elif isinstance(c.value, (int, float)) and not isinstance(c.value, bool):\n"
                                                   "                numbers.add(float(c.value))\n"
                                                   "print(' '.join(str(float(n) in numbers) for n in sys.argv[2].split()))\n"
                                                   "print(' '.join(str(t in texts) for t in sys.argv[3:]))\n"),
                                    QStringList{path, wanted.join(u' ')} + texts, 60000);
    ASSERT_TRUE(run.ok) << "openpyxl: " << run.failure.toStdString();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n');
    const QStringList numbersHeld = lines.value(0).split(u' ', Qt::SkipEmptyParts);
    const QStringList textsHeld = lines.value(1).split(u' ', Qt::SkipEmptyParts);
    const std::string book = QFileInfo(path).fileName().toStdString();
    for (qsizetype i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbersHeld.value(i).toStdString(), "True") << book << " holds no number " << numbers[i];
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(textsHeld.value(i).toStdString(), "True") << book << " holds no text " << texts[i].toStdString();
}

QStringList ReadWorkbookPictures(const QString& path)
{
    static const QString script = QStringLiteral(R"(
import struct, sys, zipfile
from openpyxl.reader.workbook import WorkbookParser
from openpyxl.packaging.relationship import get_rels_path, get_dependents
from openpyxl.drawing.spreadsheet_drawing import SpreadsheetDrawing
from openpyxl.xml.functions import fromstring
archive = zipfile.ZipFile(sys.argv[1])
parser = WorkbookParser(archive, 'xl/workbook.xml')
parser.parse()
for sheet, rel in parser.find_sheets():
    if get_rels_path(rel.target) not in archive.namelist():
        continue
    for drawingRel in get_dependents(archive, get_rels_path(rel.target)).find(SpreadsheetDrawing._rel_type):
        drawing = SpreadsheetDrawing.from_tree(fromstring(archive.read(drawingRel.target)))
        deps = get_dependents(archive, get_rels_path(drawingRel.target))
        for anchor in drawing.oneCellAnchor + drawing.twoCellAnchor:
            if anchor.pic is None:
                continue
            data = archive.read(deps[anchor.pic.blipFill.blip.embed].target)
            assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
            w, h = struct.unpack('>II', data[16:24])
            print(','.join(str(v) for v in (sheet.name, anchor._from.row, anchor._from.col,
                                             anchor.ext.width, anchor.ext.height, w, h)))
)");
    const PythonRun run = RunPython(script, {path});
    if (!run.ok) {
        ADD_FAILURE() << "openpyxl: " << run.failure.toStdString();
        return {};
    }
    QStringList lines = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

DxfSummary ReadDxf(const QString& path, bool measureSplines)
{
    static const QString script = QStringLiteral(R"(
import ezdxf, json, sys
from ezdxf.math import Vec3
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
lines = sum(len(layout.query('LINE LWPOLYLINE POLYLINE')) for layout in doc.layouts)
polylines = [len(e) for layout in doc.layouts for e in layout.query('LWPOLYLINE POLYLINE')]
texts = [e.dxf.text if e.dxftype() == 'TEXT' else e.text for layout in doc.layouts for e in layout.query('TEXT MTEXT')]

def gap(curve, ts, points, f):
    # The nearest of the sampled points, then a closer look between its neighbours.
    i = min(range(len(points)), key=lambda k: f.distance(points[k]))
    lo, hi = ts[max(i - 1, 0)], ts[min(i + 1, len(ts) - 1)]
    for _ in range(80):
        a, b = lo + (hi - lo) / 3, hi - (hi - lo) / 3
        if f.distance(curve.point(a)) < f.distance(curve.point(b)):
            hi = b
        else:
            lo = a
    return f.distance(curve.point((lo + hi) / 2))

gaps = []
for layout in doc.layouts if sys.argv[2] == '1' else []:
    for e in layout.query('SPLINE'):
        curve = e.construction_tool()
        ts = list(curve.params(4000))
        points = list(curve.points(ts))
        worst = max((gap(curve, ts, points, Vec3(f)) for f in e.fit_points), default=0.0)
        if e.closed:
            worst = max(worst, points[0].distance(points[-1]))
        gaps.append(worst)
print(json.dumps({'errors': len(auditor.errors), 'fixes': len(auditor.fixes), 'lines': lines, 'texts': texts, 'gaps': gaps,
                  'polylines': polylines}))
)");
    DxfSummary summary;
    const PythonRun run = RunPython(script, {path, measureSplines ? QStringLiteral("1") : QStringLiteral("0")});
    if (!run.ok) {
        summary.failure = run.failure;
        return summary;
    }
    const QJsonObject found = QJsonDocument::fromJson(run.output).object();
    summary.errors = found.value(QStringLiteral("errors")).toInt(-1);
    summary.fixes = found.value(QStringLiteral("fixes")).toInt(-1);
    summary.lines = found.value(QStringLiteral("lines")).toInt();
    for (const QJsonValue& text : found.value(QStringLiteral("texts")).toArray())
        summary.texts << text.toString();
    for (const QJsonValue& gap : found.value(QStringLiteral("gaps")).toArray())
        summary.splineGaps << gap.toDouble(-1.0);
    for (const QJsonValue& vertices : found.value(QStringLiteral("polylines")).toArray())
        summary.polylineVertices << vertices.toInt();
    return summary;
}

DxfEntities ReadDxfEntities(const QString& path)
{
    static const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
found = []
def walk(entities):
    for e in entities:
        kind = e.dxftype()
        if kind in ('DIMENSION', 'INSERT'):
            block = doc.blocks.get(e.dxf.geometry if kind == 'DIMENSION' else e.dxf.name)
            if block is not None:
                walk(block)
            continue
        text = e.dxf.text if kind == 'TEXT' else (e.plain_text() if kind == 'MTEXT' else '')
        vertices = len(e) if kind in ('POLYLINE', 'LWPOLYLINE') else 0
        found.append([kind, text, vertices])
walk(doc.modelspace())
sys.stdout.buffer.write(json.dumps({'errors': len(auditor.errors), 'entities': found}).encode('utf-8'))
)");
    DxfEntities read;
    const PythonRun run = RunPython(script, {path});
    if (!run.ok) {
        read.failure = run.failure;
        return read;
    }
    const QJsonObject found = QJsonDocument::fromJson(run.output).object();
    read.auditErrors = found.value(QStringLiteral("errors")).toInt(-1);
    for (const QJsonValue& e : found.value(QStringLiteral("entities")).toArray()) {
        const QJsonArray fields = e.toArray();
        read.entities.append({fields.at(0).toString(), fields.at(1).toString(), fields.at(2).toInt()});
    }
    return read;
}

bool HasOgrinfo()
{
    return QFileInfo(QString::fromLatin1(Ogrinfo)).isExecutable();
}

OgrSummary ReadOgr(const QString& path)
{
    OgrSummary summary;
    QProcess reader;
    reader.start(QString::fromLatin1(Ogrinfo), {QStringLiteral("-ro"), QStringLiteral("-al"), path});
    if (!reader.waitForFinished(120000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        summary.failure = QString::fromUtf8(reader.readAllStandardError());
        return summary;
    }
    for (const QString& line : QString::fromUtf8(reader.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("ERROR")))
            summary.errors << line;
    const QString subClasses = QStringLiteral("  SubClasses (String) = ");
    const QString text = QStringLiteral("  Text (String) = ");
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("OGRFeature(")))
            summary.features.append(OgrFeature{});
        else if (summary.features.isEmpty())
            continue;
        else if (line.startsWith(subClasses))
            summary.features.back().subClasses = line.mid(subClasses.size());
        else if (line.startsWith(text))
            summary.features.back().text = line.mid(text.size());
        else if (line.startsWith(QLatin1String("  ")) && line.size() > 2 && line[2].isUpper()
                 && line.contains(QLatin1Char('(')) && !line.contains(QLatin1String(" = ")))
            summary.features.back().geometry = line.trimmed();
    }
    return summary;
}

PdfSummary ReadPdf(const QString& path)
{
    PdfSummary summary;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                             path, QStringLiteral("-")});
    if (!text.waitForFinished(120000) || text.exitStatus() != QProcess::NormalExit || text.exitCode() != 0) {
        summary.failure = QStringLiteral("pdftotext: ") + QString::fromUtf8(text.readAllStandardError()) +
                          text.errorString();
        return summary;
    }
    summary.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("100000"), path});
    if (!info.waitForFinished(120000) || info.exitCode() != 0) {
        summary.failure = QStringLiteral("pdfinfo: ") + QString::fromUtf8(info.readAllStandardError());
        return summary;
    }
    // "Page    1 size: 595.276 x 841.89 pts (A4)"
    static const QRegularExpression sizeLine(QStringLiteral(R"(^Page\s+\d+\s+size:\s+([\d.]+)\s+x\s+([\d.]+))"),
                                             QRegularExpression::MultilineOption);
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    auto it = sizeLine.globalMatch(facts);
    while (it.hasNext()) {
        const auto m = it.next();
        summary.pageSizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    // "Title:          地盤傾斜計計算書 T-1"; no line for a file without a title.
    static const QRegularExpression titleLine(QStringLiteral(R"(^Title:[ \t]*(.*)$)"),
                                              QRegularExpression::MultilineOption);
    summary.title = titleLine.match(facts).captured(1);
    return summary;
}

bool RenderPdfPage(const QString& path, int page, const QString& pngPath, int dpi)
{
    QString stem = pngPath;
    if (stem.endsWith(QStringLiteral(".png")))
        stem.chop(4);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
                  QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path, stem});
    return render.waitForFinished(120000) && render.exitCode() == 0 && QFileInfo::exists(stem + QStringLiteral(".png"));
}

XmlSheetCheck CheckXmlSheet(const QString& path)
{
    XmlSheetCheck check;
    QProcess lint;
    lint.start(QString::fromLatin1(Xmllint), {QStringLiteral("--valid"), QStringLiteral("--noout"),
                                               QStringLiteral("--nonet"), path});
    if (!lint.waitForFinished(300000) || lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0) {
        check.failure = QStringLiteral("xmllint: ") + QString::fromLocal8Bit(lint.readAllStandardError()).left(2000);
        return check;
    }
    static const QString script = QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
text = open(sys.argv[1], 'rb').read().decode('cp932')
root = ET.fromstring(text)
sys.stdout.buffer.write(root.tag.encode('utf-8'))
)");
    QProcess python;
    python.start(QString::fromLatin1(Python), {QStringLiteral("-c"), script, path});
    if (!python.waitForFinished(300000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        check.failure = QStringLiteral("python3: ") + QString::fromLocal8Bit(python.readAllStandardError()).left(2000);
        return check;
    }
    check.rootTag = QString::fromUtf8(python.readAllStandardOutput());
    return check;
}

} // namespace IndependentReaders
