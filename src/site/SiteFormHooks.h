#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// The windows that the site notes and site property dialogs open but that are
// built above the site code. The program's composition fills them; until it
// does, the button that opens one does nothing. Tests put recorders in their place.
namespace SiteFormHooks {

// The calendar: starts from `start` and answers the date chosen, or NoDate when
// the user cancelled. `inpMode` 0 asks for a date without time.
inline std::function<double(QWidget* owner, double start, int16_t inpMode)> ShowDateForm;

// The zone table: starts on `jpCoordNo`; true with the zone chosen after OK.
inline std::function<bool(QWidget* owner, int16_t& jpCoordNo)> SelectJpCoord;

// The annual observation report dialog.
inline std::function<void(QWidget* owner)> ShowKansokuPrForm;

// Previews the site summary sheet of SitePrintHeader.
inline std::function<void(QWidget* owner)> PrintSiteSummary;

// Previews the notes list: the notes of RecInfoModule::RirekiItems at the
// given 0-based positions, in that order.
inline std::function<void(QWidget* owner, const std::vector<int32_t>& shownNotes)> PrintRirekiList;

} // namespace SiteFormHooks
