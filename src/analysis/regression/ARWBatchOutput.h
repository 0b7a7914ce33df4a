#pragma once

#include "analysis/regression/CDataARW.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class PlotPictureBox;
class RegressionWorkbookWriter;

// The batch regression of instrument pairs, apart from its dialog: which
// instruments take part, one run per base × target × formula, the log of every
// run, the bitmap of every plot and the sheet that shows them.
namespace ARWBatchOutput {

// A kind of the dialog's grid: its heading, regression kind and instrument kind.
struct KindRow {
    QString heading;
    int16_t regressionKind;
    int instrumentKind;
};
const std::array<KindRow, 9>& KindRows();

struct Instrument {
    int16_t regressionKind = 0;
    QString name;
    double termStart = NoDate; // first and last reading
    double termEnd = NoDate;
};

// The instruments of the kind in the open site's list order that exist and are
// read daily; hourly or finer ones take no part anywhere.
std::vector<Instrument> DailyInstruments(const KindRow& row);

// Widens start..end by a term; a term with an end missing changes nothing.
void WidenPeriod(double& start, double& end, double termStart, double termEnd);

// Where plot n (from 1) lies: three abreast in bands of 8 rows.
struct PlotPlace {
    int32_t row; // first row of the band
    int32_t col; // 1, 9 or 17
};
PlotPlace PlaceOfPlot(int32_t n);

// "相関係数 : 0.50000   y=..." for a linear run, "相関係数:0.50000   y=..." otherwise.
QString CoefficientText(const CDataARW& data);

// A log field as written: quoted when it holds a comma, quote or line break.
QString CsvField(const QString& text);
QString LogHeader();
QString LogLine(int32_t id, const CDataARW& data);

// "tmpbmp" in the program's per-user data folder.
QString WorkFolder();
inline const QString LogFileName = QStringLiteral("log.csv");
// Creates the folder, or removes from it what an earlier output wrote (the log
// and the numbered bitmaps) and nothing else. The failure's text; empty when done.
QString PrepareWorkFolder(const QString& folder);

struct Settings {
    CDataARW common; // period, sampling, tilt components, delay, negative rules
    std::vector<Instrument> bases;
    std::vector<Instrument> targets;
    bool linear = true;
    bool exponential = true;
};

int32_t PatternCount(const Settings& settings);

// Runs every pair into the writer's sheet. `progress` (run number, total)
// answers false to cancel before that run.
struct Result {
    bool cancelled = false;
    QString errorText; // a log, bitmap or sheet step that failed; the output stops
    int32_t runs = 0;
    int32_t placed = 0;
};
Result WriteAllRegressions(const Settings& settings, const QString& folder, PlotPictureBox& box,
                           RegressionWorkbookWriter& writer, const std::function<bool(int32_t, int32_t)>& progress);

} // namespace ARWBatchOutput
