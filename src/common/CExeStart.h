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

    // Brings a window to the front above the others.
    static void SetWindowTop(QWidget* window);
    static void CancelWindowTop(QWidget* window);
};
