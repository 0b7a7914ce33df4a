#include "IndependentReaders.h"

#include <QFileInfo>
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

} // namespace IndependentReaders
