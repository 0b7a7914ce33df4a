// The 3-D view workbook of an inclinometer: its depths and per survey the
// profile accumulated from the hole bottom, written into a copy of the view
// template, whose own formulas and chart turn them into the view.

#include "reports/inclinometer/InclinoRptModule.h"

#include "common/ErrorMessages.h"
#include "common/QvMath.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/WaitWindowModule.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "xlswriter/QvExcel7.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <new>

namespace InclinoRptModule {

namespace {

// Rows 1 and 2 of the data sheet take the survey's number and date, so the depths begin below
// them. MatchDepth's positions are offsets from this row: position 0 is row 4, position 10 is row
// 14.
constexpr int32_t FirstDepthRow = 4;
// Half the width of the window MatchDepth searches. Inside it IsEqual, called with 5, has the last
// word.
constexpr double DepthMatch = 0.00001;

// One entry of the view's source: its date, coefficient and rows.
struct ViewReading {
    // One row of readings: a depth and the two opposite readings of each axis. Any reading may be
    // MissingValue; WriteView then skips that axis for the row.
    double depth, x0, x180, y0, y180;
};

// The position of `depth` in the ascending list: the first listed depth
// within the match distance, -1 for none.
int32_t MatchDepth(const std::vector<double>& depths, double depth)
{
    // Starts one match distance early, so a listed depth slightly below the wanted one is still
    // found: for 2.0 the search begins at 1.99999. The binary search needs the list in ascending
    // order.
    auto it = std::lower_bound(depths.begin(), depths.end(), depth - DepthMatch);
    for (; it != depths.end() && *it < depth + DepthMatch; ++it)
        if (QvMath_::Instance().IsEqual(*it, depth, 5))
            return int32_t(it - depths.begin());
    return -1;
}

// Closes the wait window on every way out.
struct WaitWindowGuard {
    // Null until the window is made and again after a reset, which keeps the destructor from
    // closing a window already dealt with.
    std::unique_ptr<WaitWindow> window;
    ~WaitWindowGuard()
    {
        if (window)
            window->Close();
    }
};

QString CorrectedText(double value)
{
    // Negative zero compares equal to 0, so -0.004, rounded to zero, takes the constant 0.0 and
    // loses its sign.
    const double rounded = TypeModule::RoundHalfUp(value, 2);
    // A value that rounds to zero is "0.00", never "-0.00".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

// What lets WriteView serve both exports: entries are numbered from 0 to count - 1, whatever
// numbering lies behind them. The functions capture the exporter's locals by reference, so a
// source must not outlive the call that filled it.
struct ViewSource {
    int32_t count = 0;
    int16_t dateCode = 1;
    bool asText = false;
    // Asked more than once for the same entry, first for the count and later for the columns, so
    // it must give the same date each time.
    std::function<double(int32_t)> date;
    std::function<double(int32_t)> coefficient;
    // Calls `take` for each row of entry `i`.
    std::function<void(int32_t i, const std::function<void(const ViewReading&)>& take)> rows;
};

// Takes the wait window down before the modal message, then resets it so that the guard finds
// nothing to close. Returning the outcome lets a caller leave in one statement.
View3DOutcome Refuse(WaitWindowGuard& wait, QWidget* owner, const QString& text)
{
    if (wait.window)
        wait.window->Close();
    wait.window.reset();
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Information);
    return View3DOutcome::Refused;
}

// The range test must come first, since the load takes the index as valid. The load also has to
// precede any reading of the surveys, so both exports call this before touching the record.
bool IsGauge(int32_t index)
{
    return index >= 0 && size_t(index) < InclinoModule::InclinoRecords.size() && InclinoModule::EnsureInclinoLoaded(index);
}

// Fills the template in memory in one pass: depths in column 1, then two columns per survey in the
// period, then the settings of the "3D" sheet. `path` is not used until the last cancel test has
// passed. The index is not checked again here; callers must have passed IsGauge.
View3DOutcome WriteView(int32_t index, const ViewSource& source, const QString& path, double start, double end,
                        QWidget* owner)
{
    const QString name = InclinoModule::InclinoRecords[size_t(index)].Header.Name;
    // Declared outside the try so that the handlers below can still reach the window and remove it
    // before they show a message.
    WaitWindowGuard wait;
    try {
        QvXlsWorkbook book = QvXlsWorkbook::Open(SystemModule::ExcelFilesPath() + View3DTemplate);
        QvXlsWorksheet data = book.Worksheet(QStringLiteral("data"));
        QvXlsWorksheet view = book.Worksheet(QStringLiteral("3D"));
        wait.window = WaitWindowModule::NewWaitWindow();
        wait.window->Show(owner);

        std::vector<double> depths;
        const int32_t d = InclinoModule::GetSortedDepths(index, depths);
        if (d == 0)
            return Refuse(wait, owner, QStringLiteral("深度が入力されていません。"));
        if (d > View3DMaxDepths)
            return Refuse(wait, owner, QStringLiteral("深度の入力個数が400個を超えました。"));
        // Keeps the list as long as the count d, so a position from MatchDepth is always a valid
        // index into the arrays of d rows below.
        depths.resize(size_t(d));
        for (int32_t i = 0; i < d; ++i)
            data.SetNumber(FirstDepthRow + i, 1, depths[size_t(i)]);

        const auto inPeriod = [&](int32_t i) {
            const double date = source.date(i);
            return date >= start && date <= end;
        };
        // Counted ahead of the writing because the limit must be tested before any survey column
        // is filled, and because the progress needs the total. Survey k takes columns 2k and 2k +
        // 1, so 126 surveys end at column 253.
        int32_t n = 0;
        for (int32_t i = 0; i < source.count; ++i)
            n += inPeriod(i) ? 1 : 0;
        if (n > View3DMaxSurveys)
            return Refuse(wait, owner, QStringLiteral("出力できる観測日の個数は126個までとなります。"));

        const size_t rows = size_t(d);
        std::vector<double> intervalX(rows), intervalY(rows), cumX(rows), cumY(rows);
        std::vector<double> firstX, firstY;
        double largest = 1.0;
        int32_t k = 0;
        int32_t c = 2;
        for (int32_t i = 0; i < source.count; ++i) {
            // Leaves only the loop. The cells after it are still set, and the second test below
            // turns the cancel into its outcome before anything is saved.
            if (wait.window->IsCancelled())
                break;
            if (!inPeriod(i))
                continue;
            ++k;
            WaitWindowModule::SetExcelProgress(*wait.window, k, n);
            data.SetNumber(1, c, k);
            data.SetText(2, c, TypeModule::FormatDateOrBlank(source.date(i), NoDate, source.dateCode));
            // The arrays are reused for every survey. Without the reset, a depth this survey lacks
            // would keep the interval of the one before.
            std::fill(intervalX.begin(), intervalX.end(), 0.0);
            std::fill(intervalY.begin(), intervalY.end(), 0.0);
            const double coefficient = source.coefficient(i);
            source.rows(i, [&](const ViewReading& r) {
                // A row whose depth is not in the gauge's list is dropped. If two rows match the
                // same depth, the later one replaces the earlier; they are not added.
                const int32_t at = MatchDepth(depths, r.depth);
                if (at < 0)
                    return;
                // Half the difference of the opposite readings, scaled: 120 and -80 with
                // coefficient 0.5 give 200 / 2 * 0.5 = 50. If either is missing the interval stays
                // 0, so the profile runs straight through that depth instead of breaking off.
                if (r.x0 != MissingValue && r.x180 != MissingValue)
                    intervalX[size_t(at)] = (r.x0 - r.x180) / 2 * coefficient;
                if (r.y0 != MissingValue && r.y180 != MissingValue)
                    intervalY[size_t(at)] = (r.y0 - r.y180) / 2 * coefficient;
            });
            double sumX = 0, sumY = 0;
            // Depths ascend, so the last index is the hole bottom and the sum grows upwards:
            // intervals 1, 2, 3 from the top down accumulate to 6, 5, 3.
            for (int32_t r = d - 1; r >= 0; --r) {
                sumX += intervalX[size_t(r)];
                sumY += intervalY[size_t(r)];
                cumX[size_t(r)] = sumX;
                cumY[size_t(r)] = sumY;
            }
            for (int32_t r = 0; r < d; ++r) {
                // Only the cell differs between the two kinds. The scale below is worked out from
                // the unrounded sums in both cases.
                if (source.asText) {
                    data.SetText(FirstDepthRow + r, c, CorrectedText(cumX[size_t(r)]));
                    data.SetText(FirstDepthRow + r, c + 1, CorrectedText(cumY[size_t(r)]));
                } else {
                    data.SetNumber(FirstDepthRow + r, c, cumX[size_t(r)]);
                    data.SetNumber(FirstDepthRow + r, c + 1, cumY[size_t(r)]);
                }
            }
            // The first survey of the period is the reference for the scale and adds no change
            // itself. std::max keeps its first argument when the comparison fails, so a NaN
            // difference is passed over; an infinite one gets through and is caught by the finite
            // test below.
            if (k == 1) {
                firstX = cumX;
                firstY = cumY;
            } else {
                for (int32_t r = 0; r < d; ++r) {
                    largest = std::max(largest, std::fabs(cumX[size_t(r)] - firstX[size_t(r)]));
                    largest = std::max(largest, std::fabs(cumY[size_t(r)] - firstY[size_t(r)]));
                }
            }
            // Moves on only for surveys inside the period, so the columns have no gaps even where
            // entries were skipped.
            c += 2;
        }
        WaitWindowModule::SetExcelProgressText(*wait.window, QStringLiteral("レイアウト調整"));
        view.SetText(2, 3, name);
        // A largest change that is not a finite number leaves the scale at its least.
        view.SetNumber(2, 5, QvMath_::Instance().Ceiling(std::isfinite(largest) ? largest : 1.0, 5));
        view.SetNumber(3, 5, FirstDepthRow);
        // The last row of a list that starts at row 4: five surveys give 8. With no survey in the
        // period it is 3, one before the start, and the workbook is still saved.
        view.SetNumber(4, 5, k + 3);
        view.Select();
        if (wait.window->IsCancelled())
            return View3DOutcome::Cancelled;
        wait.window->Close();
        wait.window.reset();

        // Shown as every workbook of the program is: saved, then offered to open.
        QvXlsWriter writer;
        writer.CreateExcelApplication();
        writer.SetOutputWorkbook(book);
        writer.SetOutputPath(path);
        // Has its own handler so that a failed save gets the message about the file name; the
        // outer handler would report it as a general Excel error.
        try {
            writer.Show();
        } catch (const QvXlsError&) {
            MessageBoxes::Show(owner, QStringLiteral("指定したファイル名で作成できませんでした。"),
                               MessageBoxes::Icon::Information);
            return View3DOutcome::Failed;
        }
        return View3DOutcome::Saved;
    } catch (const QvXlsError& e) {
        wait.window.reset();
        ErrorMessages::ReportExcelError(-1, e.Description(), owner);
    } catch (const std::bad_alloc&) {
        wait.window.reset();
        ErrorMessages::ReportOutOfMemory(owner);
    }
    return View3DOutcome::Failed;
}

} // namespace

View3DOutcome Export3DViewWorkbook(int32_t index, const QString& path, double start, double end, QWidget* owner)
{
    if (!IsGauge(index))
        return View3DOutcome::Failed;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    ViewSource source;
    // The smaller of the stored count and the surveys really held, so that the functions below can
    // index without a check.
    source.count = std::min<int32_t>(record.SurveyCount, int32_t(record.Surveys.size()));
    source.dateCode = record.InputInterval == 0 ? 1 : 400;
    source.date = [&](int32_t i) { return record.Surveys[size_t(i)].SurveyDate; };
    source.coefficient = [&](int32_t i) { return record.Surveys[size_t(i)].Coefficient; };
    source.rows = [&](int32_t i, const std::function<void(const ViewReading&)>& take) {
        const InclinoSurvey& s = record.Surveys[size_t(i)];
        // The shortest of the stored count and the six columns: a count of 20 with 18 values in
        // Y180 gives 18 rows. A negative count is raised to 0 before the cast, which would
        // otherwise make it huge.
        const size_t rows = std::min({size_t(std::max<int16_t>(s.RowCount, 0)), s.Depth.size(), s.X0.size(),
                                      s.X180.size(), s.Y0.size(), s.Y180.size()});
        for (size_t r = 0; r < rows; ++r)
            take({s.Depth[r], s.X0[r], s.X180[r], s.Y0[r], s.Y180[r]});
    };
    return WriteView(index, source, path, start, end, owner);
}

View3DOutcome Export3DViewWorkbookCorrected(int32_t index, const CHoseiInfoTable& table, const QString& path,
                                            double start, double end, QWidget* owner)
{
    if (!IsGauge(index))
        return View3DOutcome::Failed;
    ViewSource source;
    source.count = table.count();
    source.dateCode = InclinoModule::InclinoRecords[size_t(index)].InputInterval == 0 ? 1 : 200;
    source.asText = true;
    // The table counts its entries from 1 and the source from 0, hence i + 1 in all three
    // functions.
    source.date = [&](int32_t i) { return table.Items(i + 1).Info.SurveyDate; };
    source.coefficient = [&](int32_t i) { return table.Items(i + 1).Info.CoefReg; };
    source.rows = [&](int32_t i, const std::function<void(const ViewReading&)>& take) {
        const CInclinoCorrectionTable& info = table.Items(i + 1).Info;
        // Rows count from 1 as well, and the same r must go to Corrected and Items so that
        // readings and depth belong together. The depth is still matched against the gauge's own
        // list in WriteView.
        for (int r = 1; r <= info.count(); ++r) {
            const CInclinoCorrectedReadings row = info.Corrected(r);
            take({info.Items(r).Depth, row.GetCurrentX0(), row.GetCurrentX180(), row.GetCurrentY0(), row.GetCurrentY180()});
        }
    };
    return WriteView(index, source, path, start, end, owner);
}

} // namespace InclinoRptModule
