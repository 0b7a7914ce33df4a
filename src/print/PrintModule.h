#pragma once

#include "files/InstHeader.h"
#include "print/LayoutForm.h"
#include "print/PrintHeader.h"

#include <QString>

#include <array>
#include <vector>
#include <cstdint>
#include <functional>
#include <optional>

class PrintDocument;
class QWidget;
class SpreadGrid;

// The calculation-sheet print engine: the print state that print dialogs fill
// and page builders read, the dispatch that builds a sheet by its title, and
// the renderer of layout forms.
namespace PrintModule {

// Builds every page of one sheet on the document, between its start and end:
// draws the bands with PrintLayoutForm at the page origin (left, top), starts
// each further page with NewPage, and records the orientation of every page it
// begins, the first included, with RecordPageOrientation. `owner` is the print
// dialog for the sheets that need one, else null.
using PageBuilder =
    std::function<void(PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner)>;

// Page builders register by the sheet's title; a later registration of the
// same title replaces the earlier one, an empty builder removes it.
void RegisterPageBuilder(const QString& title, PageBuilder builder);
bool HasPageBuilder(const QString& title);

// Paper, orientation and origin offsets (twips) chosen by title.
struct SheetGeometry {
    int16_t paperSize;
    int16_t orientation;
    int16_t offsetX, offsetY;
};
SheetGeometry GeometryOfTitle(const QString& title);

// Print state.
inline double PrintScaleX = 1;
inline double PrintScaleY = 1;
inline double PrintFontScale = 1;
inline int16_t PrintLeft = 0;
inline int16_t PrintTop = 0;
inline QString PrintItemName;
// Orientation code (0 portrait, 1 landscape) of each page by page number;
// the list grows with the pages recorded (a GPS sheet has no page limit).
inline std::vector<double> PageOrientations;
// Records the document's orientation for its current page.
void RecordPageOrientation(const PrintDocument& control);
void RecordPageOrientation(const PrintDocument& control, int16_t orientation);

// The header shared by the inclinometer, pipe strain, multi-layer, tiltmeter
// and extensometer sheets, also reached by its field names.
inline PrintHeader SheetPrintHeader;
inline QString& PrintGenbaName = SheetPrintHeader.GenbaName;
inline QString& PrintKeikiName = SheetPrintHeader.KeikiName;
inline QString& PrintBikou = SheetPrintHeader.Bikou;
inline QString& PrintBlockName = SheetPrintHeader.BlockName;
inline QString& PrintSokusen = SheetPrintHeader.Sokusen;
inline double& PrintHyoukou = SheetPrintHeader.Hyoukou;
inline QString& PrintSetPosition = SheetPrintHeader.SetPosition;
inline int32_t& PrintStartIndex = SheetPrintHeader.StartIndex;
inline int32_t& PrintEndIndex = SheetPrintHeader.EndIndex;
inline std::vector<double>& PrintDates = SheetPrintHeader.Dates;
inline int32_t& PrintDateCount = SheetPrintHeader.DateCount;

inline WaterPrintHeaderRecord WaterPrintHeader;
inline WeatherPrintSettings WeatherPrintHeader;
inline PrintHeader GpsPrintHeader;
inline PrintHeader OtherPrintHeader;
inline WeatherPrintSettings RainPrintHeader;
inline PrintHeader ClinoPolePrintHeader;
inline PrintHeader AnchorLdmPrintHeader;
inline FlowMeterPrintSettings FlowMeterPrintHeader;
// The weather reports' settings by the names the weather dialogs use.
inline WeatherPrintSettings& WeatherPrintSetting = WeatherPrintHeader;
inline WeatherPrintSettings& RainPrintSetting = RainPrintHeader;

// Each empties the Dates of its header; DateCount and the rest stay.
void ClearPrintDates();
void ClearWaterPrintDates();
void ClearWeatherPrintDates();
void ClearGpsPrintDates();
void ClearOtherPrintDates();
void ClearRainPrintDates();
void ClearClinoPolePrintDates();
void ClearAnchorLdmPrintDates();
void ClearFlowMeterPrintDates();

// Builds the sheet of `title` on the control: paper, orientation and origin by
// title, then the document with the title's page builder. A title without a
// builder gives a started and ended document with nothing drawn. The document
// is named after the heading its first page prints (PrintLayoutForm), so its
// print job says what it holds; a sheet that prints no heading keeps the
// name of its title (JobName).
void PrintSheetByTitle(PrintDocument& control, const QString& title, const QString& itemName, QWidget* owner);

// The name of a sheet's print job: its heading, a space and the item's printed
// name ("地盤傾斜計計算書 T-1"); the heading alone for a sheet of no item.
QString JobName(const QString& heading, const QString& itemName);

// The heading a band's heading label (LayoutLabel::Heading) gives the job's
// name as the band prints it: its JobHeading where it has one, else its
// caption; empty for a band that prints no heading.
QString JobHeadingOf(const LayoutForm& band);

// The file a sheet's workbook proposes: the name of the sheet's print job
// (JobName) as a file name with ".xlsx", the way its PDF proposes it with
// ".pdf" (PrintJobName::FileName).
QString WorkbookFileName(const QString& heading, const QString& itemName);

// Draws the form's visible lines, its labels and its rectangle onto the page
// being built, with the form's (0, 0) at (x, y). A label marked as the
// sheet's heading (LayoutLabel::Heading) that prints on the first page names
// the document after the heading it gives (JobHeadingOf) and the item of the
// sheet being built (JobName with PrintItemName).
void PrintLayoutForm(PrintDocument& control, const LayoutForm& form, int16_t x, int16_t y);

// The lefts the two aligners answer for a label `width` wide: centred between
// two x with the label's font size term, and ending at x.
int16_t CenteredLeft(double lineAX, double lineBX, double width, double fontSize);
int16_t RightAlignedLeft(double x, double width);
// Size the label to its caption and answer the left that centres it between
// the first x of the two lines, or makes it end at x.
int16_t GetCenteredLeft(LayoutLabel& label, const LayoutLine& lineA, const LayoutLine& lineB);
int16_t GetRightAlignedLeft(LayoutLabel& label, int16_t x);

// The name printed for an item: the referenced name for "<name>...".
QString GetPrintItemName(const QString& name);

// What the water-level header needs of one instrument: its common header and
// its reading count. The water store answers, loading the readings on demand;
// nothing for a name that is no water-level instrument or cannot be read.
struct WaterGaugeFacts {
    InstHeader header;
    int32_t readingCount = 0;
};
inline std::function<std::optional<WaterGaugeFacts>(const QString& name)> WaterGaugeOfName;

// Fills WaterPrintHeader from the water-level instrument of that name and the
// open site; the dates and the printed range stay for the print dialog. A name
// that is no water-level instrument changes nothing.
void SetWaterPrintHeader(const QString& name);

// The date grid of a print dialog by kind (0 water, 1 inclinometer, 2 pipe
// strain, 3 multi-layer, 4 tiltmeter, 5 extensometer, 6 other series, 12 GPS,
// 15 clinopole, 16 anchor load, 17 flow meter, any other weather), filled by
// the print dialogs; none while a dialog is not there.
inline std::function<SpreadGrid*(int32_t kind)> DateGridOfKind;

// Ticks the dated rows whose index (row - 1) lies in first..last of the kind's
// date grid, locking them when `flag` is 0, and unticks and locks the others.
// Kinds other than 3, 4 and 5 set flag to 1 first.
void CheckDateRowsInRange(int32_t kind, int32_t first, int32_t last, int16_t& flag);
void CheckDateRowsInRange(SpreadGrid& grid, int32_t first, int32_t last, int16_t flag);

// Half-even rounding into the 16-bit range, as the page positions are kept.
int16_t ToTwips16(double value);

} // namespace PrintModule
