#include "IndependentReaders.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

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

DxfSummary ReadDxf(const QString& path)
{
    static const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
lines = sum(len(layout.query('LINE LWPOLYLINE POLYLINE')) for layout in doc.layouts)
texts = [e.dxf.text if e.dxftype() == 'TEXT' else e.text for layout in doc.layouts for e in layout.query('TEXT MTEXT')]
print(json.dumps({'errors': len(auditor.errors), 'lines': lines, 'texts': texts}))
)");
    DxfSummary summary;
    QProcess reader;
    reader.start(QString::fromLatin1(Python), {QStringLiteral("-c"), script, path});
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
        summary.failure = QString::fromUtf8(reader.readAllStandardError());
        return summary;
    }
    const QJsonObject found = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    summary.errors = found.value(QStringLiteral("errors")).toInt(-1);
    summary.lines = found.value(QStringLiteral("lines")).toInt();
    for (const QJsonValue& text : found.value(QStringLiteral("texts")).toArray())
        summary.texts << text.toString();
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
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("100000"), path});
    if (!info.waitForFinished(120000) || info.exitCode() != 0) {
        summary.failure = QStringLiteral("pdfinfo: ") + QString::fromUtf8(info.readAllStandardError());
        return summary;
    }
    // "Page    1 size: 595.276 x 841.89 pts (A4)"
    static const QRegularExpression sizeLine(QStringLiteral(R"(^Page\s+\d+\s+size:\s+([\d.]+)\s+x\s+([\d.]+))"),
                                             QRegularExpression::MultilineOption);
    auto it = sizeLine.globalMatch(QString::fromUtf8(info.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        summary.pageSizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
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

} // namespace IndependentReaders
