#pragma once

#include <QString>

#include <cstdint>

// Display choices kept in the view settings file.
struct ViewSettingsRecord {
    // The sheet window's title check box (0 or 1).
    int16_t IconCheck = 1;
    // The output folder last chosen in the 3D CAD export window.
    QString Cad3DPath;

    bool operator==(const ViewSettingsRecord&) const = default;
};

// The program-wide view settings. The check box value starts at 0 until the
// file is read: a file without its key leaves it so.
inline ViewSettingsRecord ViewSettings{0, {}};
