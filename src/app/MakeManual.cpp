// Makes the user's manual (Manual/Manual.pdf of the resources) from the help
// pages at build time: MakeManual <help page> <manual>.
#include "common/HelpManual.h"
#include "files/SafeFile.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Fonts and pages need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeManual <help page> <manual>\n");
        return 2;
    }
    const QString helpPath = QString::fromLocal8Bit(argv[1]);
    const QString manualPath = QString::fromLocal8Bit(argv[2]);
    const std::optional<QByteArray> help = SafeFile::ReadFileWhole(helpPath);
    if (!help) {
        std::fprintf(stderr, "MakeManual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray manual = HelpManual::PdfFromHelp(*help);
    if (manual.isEmpty()) {
        std::fprintf(stderr, "MakeManual: %s has no text\n", argv[1]);
        return 1;
    }
    QString error;
    if (!SafeFile::WriteFileWhole(manualPath, manual, &error)) {
        std::fprintf(stderr, "MakeManual: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
