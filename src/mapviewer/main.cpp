#include "mapviewer/app/PlanViewConnection.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QDir>

// Tervix7 starts the viewer in its exchange folder, which holds the request
// and the plan file; the viewer takes no arguments.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tervix"));
    QCoreApplication::setApplicationName(QStringLiteral("TervMapViewer"));
    QtTranslations::InstallJapanese();

    // The plan document, the tiles and the proxy settings of this user, shown by one frame.
    ComposedViewer viewer(ViewerPlaces::OfThisUser(QDir::currentPath()));
    if (!viewer.Start())
        return 1;
    return QApplication::exec();
}
