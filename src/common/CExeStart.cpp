/*
 * Starts an outside program through QProcess and holds the caller in a polling loop that keeps Qt
 * events flowing until the program ends. ExeStart joins the path and hands over to ExeStartIn,
 * which holds two scope guards during the wait: one raises the busy count, the other hides the
 * main window and restores it. The text of a caught exception is shown only after both guards have
 * ended.
 */
#include "common/CExeStart.h"

#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace {

// The main window's state while the outside program runs.
class HiddenMainWindow {
public:
    explicit HiddenMainWindow(QWidget* window) : window_(window)
    {
        if (!window_)
            return;
        // Read before showMinimized changes it, so that a maximised window comes back maximised.
        state_ = window_->windowState();
        window_->showMinimized();
        window_->hide();
        window_->setEnabled(false);
    }
    ~HiddenMainWindow()
    {
        if (!window_)
            return;
        window_->setEnabled(true);
        window_->show();
        window_->setWindowState(state_);
        CExeStart::SetWindowTop(window_);
        CExeStart::CancelWindowTop(window_);
    }
    HiddenMainWindow(const HiddenMainWindow&) = delete;
    HiddenMainWindow& operator=(const HiddenMainWindow&) = delete;

private:
    // Becomes null if the window is destroyed while events run during the wait; the destructor
    // tests for that.
    QPointer<QWidget> window_;
    Qt::WindowStates state_;
};

} // namespace

void CExeStart::ExeStart(const QString& fileName, const QString& folder)
{
    ExeStartIn(folder + fileName, folder);
}

bool CExeStart::ExeStartIn(const QString& programPath, const QString& workingFolder, QString* errorText)
{
    QWidget* mainWindow = MainWindow ? MainWindow() : nullptr;
    QString failure;
    bool started = false;
    {
        BusyScope busy;
        // Declared after busy and so destroyed first: the window is back before the busy count
        // drops.
        HiddenMainWindow hidden(mainWindow);
        try {
            QProcess process;
            process.setProgram(programPath);
            process.setWorkingDirectory(workingFolder);
            // Nothing is read from the program: its output goes where ours goes.
            process.setProcessChannelMode(QProcess::ForwardedChannels);
            process.setStandardInputFile(QProcess::nullDevice());
            process.start();
            started = process.waitForStarted(-1);
            if (!started && errorText)
                *errorText = process.errorString();
            for (;;) {
                // Sampled before the events are processed, so one more pass of events follows the
                // program's end. After a failed start the state is already NotRunning, and the
                // loop leaves after one round.
                const bool ended = process.state() == QProcess::NotRunning;
                QCoreApplication::processEvents();
                // A negative interval counts as 0; cast to unsigned long it would become an
                // enormous sleep.
                QThread::msleep(static_cast<unsigned long>(std::max(PollMilliseconds, 0)));
                if (ended)
                    break;
            }
        } catch (const std::exception& error) {
            failure = QString::fromLocal8Bit(error.what());
        }
    }
    if (!failure.isEmpty())
        MessageBoxes::Show(mainWindow, failure, MessageBoxes::Icon::None);
    return started;
}

void CExeStart::SetWindowTop(QWidget* window)
{
    if (window)
        window->raise();
}

void CExeStart::CancelWindowTop(QWidget* window)
{
    if (window) {
        window->show();
        window->activateWindow();
    }
}
