#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs an outside program (the map viewer, the cross-section program) and
// keeps this program waiting, its main window hidden and disabled, until that
// program has ended.
class CExeStart {
public:
    // The main window that waits; the composition fills it. Without it the
    // program is waited for all the same.
    static inline std::function<QWidget*()> MainWindow;
    // The pause between two looks at the program.
    static inline int PollMilliseconds = 300;

    // Runs folder + fileName (the folder ends with "/") with the folder as its
    // working folder, and returns when it has ended. A program that cannot be
    // started counts as ended at once. This program's own current folder is
    // never changed.
    void ExeStart(const QString& fileName, const QString& folder);

    // Runs the program at `programPath` with `workingFolder` as its working
    // folder and waits the same way. False, with the reason in `errorText`
    // when given, when the program could not be started; nothing is shown then.
    bool ExeStartIn(const QString& programPath, const QString& workingFolder, QString* errorText = nullptr);

    // While a program is waited for (or an exchange around one holds a
    // BusyScope) the window's timers and commands still run: they ask this
    // before they open, save or close a site.
    static bool IsBusy() { return BusyDepth > 0; }
    class BusyScope {
    public:
        BusyScope() { ++BusyDepth; }
        ~BusyScope() { --BusyDepth; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

    // Brings a window to the front above the others.
    static void SetWindowTop(QWidget* window);
    static void CancelWindowTop(QWidget* window);

private:
    static inline int BusyDepth = 0;
};
