/*
 * Runs chosen cases of this test program a second time, as a child process on a screen of known
 * size and kind. The parent enters through Run, which prepares the screen, starts any helper
 * processes, launches its own executable with a filter and turns the child's result into
 * expectations. Screen size and desk travel to the child in two environment variables, which Size
 * and DeskOf read back there. Framed and WindowManagerReady depend on that desk to know whether a
 * window frame is worth waiting for.
 */
#include "ChildScreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

constexpr char sizeVariable[] = "TERVIX_CHILD_SCREEN";
constexpr char deskVariable[] = "TERVIX_CHILD_DESK";
constexpr int waitMs = 30 * 1000;

// DeskOf searches this list, so a desk left out of it would be read in the child as Offscreen.
const ChildScreen::Desk Desks[] = {ChildScreen::Desk::Offscreen, ChildScreen::Desk::X, ChildScreen::Desk::Openbox};

QString SizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// A process of the run that ends with it.
class RunProcess {
public:
    // Asks the process to end and kills it only after the wait runs out. A process that was never
    // started, as on the offscreen desk, is left alone.
    ~RunProcess()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(waitMs)) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess process;
};

// A virtual X server on a display it chose free; the display's name, empty
// when it did not start.
QString StartX(RunProcess& server, QSize size)
{
    server.process.setProgram(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
    // With -displayfd 1 the server picks a free display and writes its number to standard output.
    // A size of 800x600 becomes the screen 800x600x24, the last figure being the colour depth.
    server.process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                 QStringLiteral("0"), SizeText(size) + QStringLiteral("x24"),
                                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // What the server says besides its display would fill a pipe no one reads.
    server.process.setStandardErrorFile(QProcess::nullDevice());
    server.process.start();
    if (!server.process.waitForStarted(waitMs))
        return {};
    // The server writes its display's number once it takes connections.
    QByteArray number;
    const QDeadlineTimer deadline(waitMs);
    // The number may arrive in pieces, so reading goes on until the newline, the deadline or the
    // server's exit. The output "99" with its newline gives ":99".
    while (!number.contains('\n') && !deadline.hasExpired() && server.process.state() == QProcess::Running)
        if (server.process.waitForReadyRead(int(deadline.remainingTime())))
            number += server.process.readAllStandardOutput();
    number = number.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

QString Missing(ChildScreen::Desk desk)
{
    QStringList missing;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        missing << QStringLiteral("Xvfb (Debian package xvfb)");
    if (desk == ChildScreen::Desk::Openbox && QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        missing << QStringLiteral("openbox (Debian package openbox)");
    return missing.join(QStringLiteral(", "));
}

} // namespace

namespace ChildScreen {

const char* NameOf(Desk desk)
{
    switch (desk) {
    case Desk::Offscreen: return "offscreen";
    case Desk::X: return "x";
    case Desk::Openbox: return "openbox";
    }
    return "offscreen";
}

// The ASSERT and GTEST_SKIP macros return from this function only, so the caller's code after Run
// still executes.
void Run(Desk desk, QSize size, const QString& filter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(sizeVariable), SizeText(size));
    environment.insert(QString::fromLatin1(deskVariable), QString::fromLatin1(NameOf(desk)));
    // Destruction runs in reverse order on every way out, early returns included: the window
    // manager ends before its server, and the folder both may use goes last.
    RunProcess server;
    RunProcess manager;
    if (desk == Desk::Offscreen) {
        const QString config = folder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens": [{"name": "room", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
        // Closing flushes the JSON to disk before the child reads it at start-up.
        file.close();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    } else {
        const QString missing = Missing(desk);
        if (!missing.isEmpty())
            GTEST_SKIP() << "needs " << missing.toStdString();
        const QString display = StartX(server, size);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start (exit code " << server.process.exitCode() << ")";
        environment.insert(QStringLiteral("DISPLAY"), display);
        // These inherited values describe the session the parent runs in, not the virtual server.
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XAUTHORITY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        if (desk == Desk::Openbox) {
            // The window manager's own settings, not the user's.
            QProcessEnvironment managerEnvironment = environment;
            managerEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
            managerEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
            manager.process.setProcessEnvironment(managerEnvironment);
            manager.process.setStandardOutputFile(QProcess::nullDevice());
            manager.process.setStandardErrorFile(QProcess::nullDevice());
            // It runs its start-up command once it manages the screen: a
            // window mapped before that would stay unframed.
            const QString ready = folder.filePath(QStringLiteral("managing"));
            manager.process.start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                                  {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                   QStandardPaths::findExecutable(QStringLiteral("touch")) + QLatin1Char(' ') + ready});
            ASSERT_TRUE(manager.process.waitForStarted(waitMs));
            const QDeadlineTimer deadline(waitMs);
            // The file that touch creates is the signal. The loop also stops if openbox exits, so
            // the check after it looks for the file itself.
            while (!QFile::exists(ready) && !deadline.hasExpired() && manager.process.state() == QProcess::Running)
                QThread::msleep(10);
            ASSERT_TRUE(QFile::exists(ready)) << "openbox never took the screen";
        }
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    // One stream keeps warnings and test results together for the failure messages below.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForStarted());
    const bool finished = child.waitForFinished(10 * 60 * 1000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAll();
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Exit code 0 is not enough: a filter that matches nothing, or cases that all skip, also end
    // with 0. At least one case must pass and none may skip.
    EXPECT_TRUE(output.contains("[       OK ]") && !output.contains("[  SKIPPED ]")) << output.toStdString();
}

QSize Size()
{
    const QStringList parts = qEnvironmentVariable(sizeVariable).split(QLatin1Char('x'));
    // Unset, the variable splits into one empty part and yields an invalid QSize, whose isEmpty is
    // true.
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

Desk DeskOf()
{
    const QByteArray name = qgetenv(deskVariable);
    for (Desk desk : Desks)
        if (name == NameOf(desk))
            return desk;
    return Desk::Offscreen;
}

bool WindowManagerReady()
{
    if (DeskOf() != Desk::Openbox)
        return true;
    // A window it frames says that it frames the windows of this program.
    QWidget probe;
    probe.resize(40, 30);
    probe.show();
    const bool framed = Framed(probe);
    probe.hide();
    return framed;
}

// Exposure comes first on every desk; only under openbox does a second wait of the same length
// follow.
bool Framed(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window, waitMs))
        return false;
    if (DeskOf() != Desk::Openbox)
        return true;
    // Framing, it first has margins of a frame not yet sized around it.
    return QTest::qWaitFor(
        [&window] {
            const QMargins frame = window.windowHandle()->frameMargins();
            // Margins of 0 on all sides mean no frame yet, and a negative side means one still
            // unsized. Margins of 1, 20, 1 and 5 would pass.
            return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                   frame.bottom() >= 0;
        },
        waitMs);
}

} // namespace ChildScreen
