#include "exchange/planview/Cad3DDrawer.h"

#include "common/CExeStart.h"
#include "common/WaitWindowModule.h"
#include "exchange/planview/OutsideProgramBridge.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace {

const QString& DrawerName()
{
    static const QString name = QStringLiteral("TXDxfDrawer");
    return name;
}

void WarnDrawer(QWidget* parent, const QString& text)
{
    MessageBoxes::Show(parent, text, MessageBoxes::Icon::Warning);
}

} // namespace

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
    // The request lies in the drawer's own writable folder: the drawer's
    // install folder is read-only for the user.
    const QString folder = OutsideProgramBridge::ExchangeFolder(DrawerName());
    return folder.isEmpty() ? QString() : folder + QStringLiteral("Request.csv");
}

QString DrawerFolder()
{
    return OutsideProgramBridge::InstallFolder() + QLatin1Char('/') + DrawerName();
}

QString DrawerProgram()
{
    return DrawerFolder() + QLatin1Char('/') + DrawerName();
}

RunResult RunAndWait(int32_t kindCode, const QString& requestPath, const QString& outputFolder, QWidget* parent)
{
    // The wait lets the window's timers run; they must not open, save or close the site meanwhile.
    CExeStart::BusyScope busy;
    const QString program = DrawerProgram();

    QProcess process;
    process.setProgram(program);
    // One argument each, so that a folder with blanks reaches the drawer whole.
    process.setArguments({KindWord(kindCode), requestPath, outputFolder});
    // It works beside its request, never in this program's current folder.
    process.setWorkingDirectory(requestPath.isEmpty() ? DrawerFolder() : QFileInfo(requestPath).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) {
        WarnDrawer(parent, QStringLiteral("3DCAD出力プログラム %1 を起動できませんでした。\r\nプログラム: %2\r\n"
                                          "フォルダ: %3\r\n%4")
                               .arg(DrawerName(), QDir::toNativeSeparators(program),
                                    QDir::toNativeSeparators(DrawerFolder()), process.errorString()));
        return RunResult::NotStarted;
    }

    const std::unique_ptr<WaitWindow> wait = WaitWindowModule::NewWaitWindow();
    wait->SetMessage(QStringLiteral("3DCAD出力中 (%1)").arg(DrawerName()));
    QEventLoop loop;
    bool cancelled = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(wait.get(), &WaitWindow::CancelRequested, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    // A drawer's end can be noticed late when the machine is busy: the wait
    // also looks for itself now and then, so that it never outlasts the drawer.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (process.state() == QProcess::NotRunning || process.waitForFinished(0))
            loop.quit();
    });
    look.start(200);
    wait->Show(parent);
    // The drawer may have ended while the window was being shown.
    if (process.state() != QProcess::NotRunning && !wait->IsCancelled())
        loop.exec();
    look.stop();
    cancelled = cancelled || wait->IsCancelled();
    if (cancelled && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
    wait->Close();
    return cancelled ? RunResult::Cancelled : RunResult::Ended;
}

} // namespace Cad3DDrawer
