// Writes every template that ships with the program into the folder named on
// the command line, each file whole: "MakeTemplates resources/テンプレート一覧".
#include "templates/ShippedTemplates.h"

#include "files/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: MakeTemplates <folder>\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const ShippedTemplates::Template& shipped : ShippedTemplates::All()) {
        QString reason;
        if (!SafeFile::WriteFileWhole(folder.filePath(shipped.fileName), shipped.bytes, &reason)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(shipped.fileName), qPrintable(reason));
            return 1;
        }
        std::printf("%s\n", qPrintable(folder.filePath(shipped.fileName)));
    }
    return 0;
}
