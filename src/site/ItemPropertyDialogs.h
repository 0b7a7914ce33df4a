#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// The property dialogs of the site items that are not instruments: weather
// series, plan views and cross sections, built by their own subsystems above
// the site code. Each is shown modally with a call record that the caller
// fills and reads back after it closed. On OK the dialog itself stores the
// item and marks it and the site changed; the caller only updates the site
// tree. Unset, the command that would open one does nothing.
namespace ItemPropertyDialogs {

struct ItemPropertyCall {
    // -1 registers a new item; 0 edits the item named by Kind and InfoName.
    int16_t flg = -1;
    // Weather only: the kind to preselect for a new item; -1 for none.
    int16_t KindNew = -1;
    // Out: -1 when the dialog closed through OK and stored the item, else 0.
    int16_t UnloadFlg = 0;
    // The item's kind (weather 7 to 10; plan view 13, cross section 14) and name.
    int16_t Kind = 0;
    QString InfoName;
};

inline std::function<void(QWidget* owner, ItemPropertyCall& call)> ShowWetPropertyForm;
inline std::function<void(QWidget* owner, ItemPropertyCall& call)> ShowPlanePropertyForm;
inline std::function<void(QWidget* owner, ItemPropertyCall& call)> ShowCrossPropertyForm;

} // namespace ItemPropertyDialogs
