#include "IndependentReaders.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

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

} // namespace IndependentReaders
