#pragma once

#include "analysis/regression/scan/ARWScanReport.h"

#include <array>
#include <functional>

class ARWReportPager;
class CDataARW;
class LayoutForm;
struct ARWReportForms;

// The blocks of the regression report that more than one writer prints: the
// overview, the summary, the reading guide, the table of coefficients and the
// statistics page. Each fills every variable label of its templates.
namespace ARWReportBlocks {

// Chapter 1 with its one variable line; then a new page.
void Chapter1(ARWReportPager& pager, ARWReportForms& forms, const QString& labelKind);

// Chapter 4 at the running top: the target's line and `baseData` + " は" +
// the verdict on r + "といえます。". The caller starts the next page.
void Chapter4(ARWReportPager& pager, ARWReportForms& forms, const CDataARW& best, const QString& baseData);

// The lines of chapter 2 every base fills alike: the target, the two
// instruments (the base named by `baseKind`) and the two box texts.
void Chapter2Lines(LayoutForm& form, const CDataARW& best, const QString& baseKind);

// The reading guide with its nine labels; then a new page.
void Guide(ARWReportPager& pager, ARWReportForms& forms, const std::array<QString, 9>& labels);

// Labels (2) to (8) of the guide of the water-level and other bases, by the
// target's sort; (0) and (1) are the caller's.
std::array<QString, 9> DelayGuideLabels(const CDataARW& best, const QString& first, const QString& second);

// The delay columns of the table: their count, never below 1 nor above the
// pattern count, and the delay of each (days).
struct DelayColumns {
    int64_t count = 1;
    std::vector<double> delays;
};
DelayColumns DelayColumnsOf(double from, double to, double step, int64_t patterns);

// One table of coefficients: its three templates, the delay range, the text
// of the first delay heading of a group (from the delay's text) and the
// writer's own cells of a row.
struct CoefficientTable {
    LayoutForm& head;
    LayoutForm& row;
    LayoutForm& end;
    double delayFrom, delayTo, delayStep;
    std::function<QString(const QString& delay)> firstHeading;
    std::function<void(LayoutForm& row, const CDataARW& pattern)> ownCells;
};
// Every pattern's r, six delays a section, 35 rows a page and a new page at
// every change of tilt component; the closing line and a new page after it.
void CoefficientTablePages(ARWReportPager& pager, const ARWScanState& state, const CoefficientTable& table,
                           const ARWScanReport::Progress& progress);

// Chapter 3 on the template shared by the hourly water-level and the other
// bases' reports; the running top grows by the template's height.
void Chapter3Short(ARWReportPager& pager, ARWReportForms& forms, const ARWScanState& state);

// The statistics page, x described by `xDescription`.
void StatisticsPage(ARWReportPager& pager, ARWReportForms& forms, const CDataARW& best, const QString& xDescription);

} // namespace ARWReportBlocks
