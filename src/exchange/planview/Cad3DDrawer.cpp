#include "exchange/planview/Cad3DDrawer.h"

// Not yet able to run the drawer: every run reports it could not start.
namespace Cad3DDrawer {

QString KindWord(int32_t kindCode)
{
    switch (kindCode) {
    case 1: return QStringLiteral("clino");
    case 2: return QStringLiteral("dist");
    case 3: return QStringLiteral("incl");
    case 4: return QStringLiteral("stra");
    default: return {};
    }
}

QString RequestPath()
{
    return {};
}

RunResult RunAndWait(int32_t, const QString&, const QString&, QWidget*)
{
    return RunResult::NotStarted;
}

} // namespace Cad3DDrawer
