#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The printed list of site notes "現場履歴": a head band with the site's
// particulars, then per page a column-heading band, one row per note, blank
// rows that fill the last page and a heavy closing line.
namespace RecInfoRptModule {

inline constexpr char16_t SheetTitle[] = u"現場履歴";
inline constexpr int32_t FirstPageRows = 33;
inline constexpr int32_t FurtherPageRows = 44;

// The notes printed: positions in RecInfoModule::RirekiItems, in list order
// (the rows the list window's filter leaves visible). Positions outside the
// list are skipped.
inline std::vector<int32_t> PrintedNotes;

// Pages of a list of `visible` notes: 33 rows on the first, 44 on the others.
int32_t PageTotal(int32_t visible);

// The page builder: lays PrintedNotes out on the open document from the page
// origin (x, y); y is the top of every page.
void PrintRirekiList(PrintDocument& printer, int16_t x, int16_t y);

// Registers the builder under the sheet title with the print engine.
void RegisterPageBuilder();

// Builds the list of `shownNotes` and shows it in the print preview window.
void PreviewRirekiList(QWidget* owner, const std::vector<int32_t>& shownNotes);

} // namespace RecInfoRptModule
