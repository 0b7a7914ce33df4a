#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class PrintDocument;
class PreviewDlg;
class QWidget;

// The site report "現場概要": a cover with the site's header texts and the
// number of instruments of every kind, the instrument lists of every kind and
// the list of the weather gauges with their observation places.
namespace SiteReport {

inline constexpr char16_t SheetTitle[] = u"現場概要";

// One title per distinct observation value name of the other series.
struct OtherSeriesGroup {
    QString ValueName;
    int32_t Count = 0;
    std::vector<int32_t> Members;
};

// The other series grouped by value name, in the order of their first member
// (exact comparison); rebuilt by each report.
std::vector<OtherSeriesGroup> GroupOtherSeries();

// The lefts of the 20 title cells for a title: halves of the pitch go to even.
// Cells beyond the title are absent (-1).
std::vector<int32_t> TitleLefts(const QString& text);

// The weather gauges the last report could not find or read, as "kind: name".
inline QStringList MissingWeather;

// The page builder; left and top are the page origin.
void PrintSiteReport(PrintDocument& vs, int16_t left, int16_t top);

void RegisterPageBuilder();

// Shows the built report; empty: the preview window, modally.
inline std::function<void(PreviewDlg& preview)> ShowPreview;

// Builds the report of SitePrintHeader and the open site, tells of the weather
// gauges that could not be read, and shows the preview.
void PreviewSiteReport(QWidget* owner);

} // namespace SiteReport
