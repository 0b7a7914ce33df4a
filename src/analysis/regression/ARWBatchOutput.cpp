/*
 * Runs a regression for each combination of base, target and formula, and gathers the plots on one
 * sheet and the outcomes in a log. WriteAllRegressions wraps the caller's objects in an Output,
 * whose Run sets up the sheet and the log heading and then calls RunPair for each combination.
 * RunPair computes, logs, draws and saves a bitmap, and PlaceFigure puts it on the sheet. One
 * CDataARW is reused throughout, and result carries the counters and the error that ended the
 * output. PrepareWorkFolder has to be called beforehand, as log and bitmaps go into that folder.
 */
#include "analysis/regression/ARWBatchOutput.h"

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/ARWcalcModulePlot.h"
#include "analysis/regression/PlotPictureBox.h"
#include "analysis/regression/RegressionPlot.h"
#include "analysis/regression/RegressionWorkbookWriter.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "common/LocaleNumber.h"
#include "common/QvLogger.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"

#include <functional>
#include <initializer_list>
#include <QDir>
#include <QRegularExpression>

namespace ARWBatchOutput {

namespace {

constexpr int32_t PictureRowHeightPoints = 320;
constexpr int32_t PicturePercent = 100;
const QString BitmapNamePattern = QStringLiteral("^[0-9]+\\.bmp$");

// A log line is appended whole, the file opened and closed around it.
QString AppendLogLine(const QString& folder, const QString& line)
{
    // The logger reports failure by throwing; it is turned into text here so that log errors
    // travel like the writer's, with an empty string for success.
    try {
        QvLogger log;
        log.StartLogging(QDir(folder).filePath(LogFileName), true);
        log.LogEvent(line);
    } catch (const QvLoggerError& error) {
        return QStringLiteral("ログファイルに書き込めませんでした。\n") + error.Description();
    }
    return {};
}

// Holds references to the caller's objects, so it must not outlive the call to WriteAllRegressions
// that creates it.
struct Output {
    const Settings& settings;
    const QString& folder;
    PlotPictureBox& box;
    RegressionWorkbookWriter& writer;
    const std::function<bool(int32_t, int32_t)>& progress;
    Result result;
    int32_t total = 0;

    // False ends the output (cancelled or failed).
    bool RunPair(CDataARW& data, int16_t formula)
    {
        data.FormulaChoice = formula;
        // The number is taken before the progress callback is asked, so a run cancelled at that
        // point is still included: stopping before the third run leaves runs at 3.
        const int32_t id = ++result.runs;
        if (progress && !progress(id, total)) {
            result.cancelled = true;
            return false;
        }
        ARWRunContext run;
        const bool ok = ARWcalcModule::SetBaseTarget(data, run);
        // The line is built after the calculation, because it includes the error text left in
        // data, and before the drawing, so that a run whose plot cannot be saved is still logged.
        result.errorText = AppendLogLine(folder, LogLine(id, data));
        // A regression that fails does not end the batch: its line is in the log and the next run
        // follows. Only a log that cannot be written returns false here.
        if (!result.errorText.isEmpty() || !ok)
            return result.errorText.isEmpty();
        RegressionPlot::Draw(box, ARWcalcModule::PlotSourceOf(data, run));
        const QString path = QDir(folder).filePath(QString::number(id) + QStringLiteral(".bmp"));
        const PlotPictureBox::SaveResult saved = box.SaveBitmap(path);
        if (!saved.saved) {
            result.errorText = saved.errorText;
            return false;
        }
        return PlaceFigure(path, data);
    }

    bool PlaceFigure(const QString& path, const CDataARW& data)
    {
        // Plots are numbered apart from runs. If run 2 of 3 fails, run 3 is saved as 3.bmp but
        // stands on the sheet as [2], and no gap is left.
        const int32_t n = ++result.placed;
        const PlotPlace place = PlaceOfPlot(n);
        return Steps({
            [&] { return writer.SetCellText(place.row + 2, place.col, QStringLiteral("[%1]").arg(n)); },
            [&] { return writer.AddPicture(place.row + 4, place.col, path, PicturePercent); },
            [&] { return writer.SetRowHeight(place.row + 4, PictureRowHeightPoints); },
            [&] { return writer.SetCellText(place.row + 6, place.col + 2, CoefficientText(data)); },
        });
    }

    bool Sheet()
    {
        using namespace RegressionWorkbookSheet;
        return Steps({
            [&] { return writer.NewWorkbook(SheetName, FontName, FontSize); },
            [&] { return writer.SetPageSetup(PaperA3, Landscape, LeftMarginPoints); },
            [&] { return writer.SetAllCellsHorizontalAlignment(AlignLeft); },
            [&] { return writer.SetCellText(1, 1, SheetName); },
        });
    }

    // Runs the writer's steps in order and stops at the first that fails:
    // nothing is written on top of a sheet or picture that is not there.
    bool Steps(std::initializer_list<std::function<QString()>> steps)
    {
        // The steps are passed as functions, so a later one is not carried out until the one
        // before it has returned an empty text.
        for (const auto& step : steps) {
            const QString error = step();
            if (!error.isEmpty()) {
                result.errorText = error;
                return false;
            }
        }
        return true;
    }

    void Run()
    {
        total = PatternCount(settings);
        if (!Sheet())
            return;
        result.errorText = AppendLogLine(folder, LogHeader());
        if (!result.errorText.isEmpty())
            return;
        CDataARW data;
        data.CopyData(settings.common);
        for (const Instrument& base : settings.bases) {
            // The base's kind and name go into MinIndexCheck and AnalyzeSetting, the target's into
            // MaxIndexCheck and AnalyzeSampling. LogLine reads the two names back from there.
            data.MinIndexCheck = base.regressionKind;
            data.AnalyzeSetting = base.name;
            for (const Instrument& target : settings.targets) {
                data.MaxIndexCheck = target.regressionKind;
                data.AnalyzeSampling = target.name;
                // Each target is sampled over its whole data term; the
                // analysis period is the dialog's.
                data.DateSamplingStart = target.termStart;
                data.DateSamplingEnd = target.termEnd;
                // Formula 0 is linear and 1 exponential, as the log heading says. Formulas change
                // fastest and bases slowest: with two targets and both formulas, the second base
                // starts at run 5.
                if (settings.linear && !RunPair(data, 0))
                    return;
                if (settings.exponential && !RunPair(data, 1))
                    return;
            }
        }
    }
};

} // namespace

// The order of these rows is the order of the form's grid, which finds a kind's instruments by its
// index here.
const std::array<KindRow, 9>& KindRows()
{
    static const std::array<KindRow, 9> rows = {{
        {QStringLiteral("孔内水位"), WaterLevelKind, KindWater},
        {QStringLiteral("地盤傾斜計"), GroundTiltKind, KindTilt},
        {QStringLiteral("地盤伸縮計"), GroundExpandKind, KindExpand},
        {QStringLiteral("アンカー荷重計"), AnchorLoadKind, KindAnchorLdm},
        {QStringLiteral("流量計"), FlowMeterKind, KindFlowMeter},
        {QStringLiteral("その他時系列"), OtherSeriesKind, KindOther},
        {QStringLiteral("積雪量"), SnowDepthKind, KindSnow},
        {QStringLiteral("融雪量"), SnowMeltKind, KindMeltSnow},
        {QStringLiteral("気温"), TemperatureKind, KindTemperat},
    }};
    return rows;
}

std::vector<Instrument> DailyInstruments(const KindRow& row)
{
    std::vector<Instrument> found;
    // The kind is used as an index into NameList below, so an invalid one has to be turned away
    // first.
    if (!IsValidKind(row.instrumentKind))
        return found;
    for (const QString& name : OpenGenba.NameList[size_t(row.instrumentKind)]) {
        const int32_t index = GenbaModule::FindItemIndex(row.instrumentKind, name, false);
        if (index < 0 || GenbaModule::GetInpType(row.instrumentKind, name) != IntervalDay)
            continue;
        Instrument instrument{row.regressionKind, name, NoDate, NoDate};
        ARWReadings::DataTerm(row.regressionKind, index, instrument.termStart, instrument.termEnd);
        // The instrument is listed whatever term was found; WidenPeriod passes over a term that
        // lacks an end.
        found.push_back(instrument);
    }
    return found;
}

// The first complete term is taken as it is, because comparing dates with NoDate would let that
// marker into the result. Later terms only stretch the period: 10 to 20 widened by 5 to 15 becomes
// 5 to 20.
void WidenPeriod(double& start, double& end, double termStart, double termEnd)
{
    if (termStart == NoDate || termEnd == NoDate)
        return;
    if (start == NoDate && end == NoDate) {
        start = termStart;
        end = termEnd;
        return;
    }
    start = std::min(start, termStart);
    end = std::max(end, termEnd);
}

// Plots stand three abreast in blocks of 8 rows by 8 columns, n counting from 1. The third is at
// row 1, column 17; the fifth has i = 4 and is at row 9, column 9.
PlotPlace PlaceOfPlot(int32_t n)
{
    const int32_t i = n - 1;
    return {8 * (i / 3) + 1, 1 + 8 * (i % 3)};
}

QString CoefficientText(const CDataARW& data)
{
    QString formula, legend;
    data.ShowCalcResultCorrelationNew(formula, legend, QStringLiteral(" "));
    const bool exponential = data.FormulaChoice != 0;
    const QString prefix = exponential ? QStringLiteral("相関係数:") : QStringLiteral("相関係数 : ");
    return prefix + LocaleNumber::FormatFixed(exponential ? data.corExpR : data.corr, 5) + QStringLiteral("   ") +
           formula;
}

QString CsvField(const QString& text)
{
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    if (!text.contains(special))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, so the outer pair stays single:
    // A"1,2 becomes "A""1,2".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString LogHeader()
{
    return QStringLiteral("グラフID, 式(0:直線 1:指数), 基本, 解析対象, エラー情報");
}

QString LogLine(int32_t id, const CDataARW& data)
{
    // The fields must keep the order of LogHeader. Names and error text are free text and go
    // through CsvField so that a comma in them does not shift the columns.
    return QStringList{QString::number(id), QString::number(data.FormulaChoice), CsvField(data.AnalyzeSetting),
                       CsvField(data.AnalyzeSampling), CsvField(data.CorrelationErrorText())}
        .join(QLatin1Char(','));
}

QString WorkFolder()
{
    return QDir(SystemModule::DataRoot()).filePath(QStringLiteral("tmpbmp"));
}

// Gives an empty text on success. A missing folder is created along with its parents. In an
// existing one the log is deleted because later lines are appended to it, and so are bitmaps named
// by digits alone, whatever their letter case; other files are left in place.
QString PrepareWorkFolder(const QString& folder)
{
    const QString failed = QStringLiteral("作業フォルダを準備できませんでした。\n") + QDir::toNativeSeparators(folder);
    QDir dir(folder);
    if (!dir.exists())
        return QDir().mkpath(folder) ? QString() : failed;
    static const QRegularExpression numbered(BitmapNamePattern);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = file.fileName();
        if (name.compare(LogFileName, Qt::CaseInsensitive) != 0 && !numbered.match(name.toLower()).hasMatch())
            continue;
        if (!dir.remove(name))
            return failed;
    }
    return {};
}

// Each flag counts as 0 or 1, so the total is 0 without a formula, a base or a target.
int32_t PatternCount(const Settings& settings)
{
    const int32_t formulas = int32_t(settings.linear) + int32_t(settings.exponential);
    return int32_t(settings.bases.size()) * int32_t(settings.targets.size()) * formulas;
}

Result WriteAllRegressions(const Settings& settings, const QString& folder, PlotPictureBox& box,
                           RegressionWorkbookWriter& writer, const std::function<bool(int32_t, int32_t)>& progress)
{
    Output output{settings, folder, box, writer, progress, {}, 0};
    output.Run();
    return output.result;
}

} // namespace ARWBatchOutput
