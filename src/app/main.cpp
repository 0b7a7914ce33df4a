#include "app/startup/MainModule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The per-user data folder is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("Tervix"));
    QCoreApplication::setApplicationName(QStringLiteral("Tervix7"));
    // The program ends through MainModule::EndProgram, not when a window
    // hands over to the next one.
    QApplication::setQuitOnLastWindowClosed(false);

    switch (MainModule::Main()) {
    case MainModule::StartOutcome::Running:
        return QApplication::exec();
    case MainModule::StartOutcome::RecoveryCancelled:
        return 0;
    case MainModule::StartOutcome::AlreadyRunning:
    case MainModule::StartOutcome::FoldersNotMade:
        break;
    }
    return 1;
}
