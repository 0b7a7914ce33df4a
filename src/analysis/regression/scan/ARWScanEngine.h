#pragma once

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/scan/ARWScanState.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ARWScanView;
class CDataARW;

// The condition scan of one regression: every combination of the sampling
// modes, formulas, negative-value rules, tilt components and, by the base
// kind, the effective-rain α, n and d or the water-level delay that the
// state's ScanningCorrelation and ranges choose. One regression per pattern,
// r into the view's grid, the best pattern and a copy of every pattern kept
// in the state for the report. Runs on the user's thread and lets window
// events run after each pattern; the state's StopRequested ends it after the
// grid row under way.
class ARWScanEngine {
public:
    static constexpr int64_t MaxPatterns = ScanRangeValues::MaxPatterns;
    // The memory the effective-rain tables of one scan may hold at once.
    static constexpr size_t RainTableBytes = size_t(64) << 20;

    static inline const QColor BestColour{255, 255, 0};
    static inline const QColor PlainColour{255, 255, 255};
    static inline const QString StopMessage = QStringLiteral("条件走査は中断されました。");

    // One regression run on the working object; true when it fitted.
    using Regression = std::function<bool(CDataARW& working, ARWRunContext& run)>;

    enum class Outcome { Completed, Stopped, Refused };

    ARWScanEngine(ARWScanState& state, ARWScanView& view);
    ~ARWScanEngine();

    // The run of every pattern; SetBaseTarget unless a test puts another.
    void SetRegression(Regression regression) { regression_ = std::move(regression); }

    // from > to exchanged, a step wider than from..to cut to to − from; the
    // four ranges stored on ScanningCorrelation (step 0 when from = to).
    static void NormalizeScanRanges(ARWScanState& state);
    // The patterns of the current settings, in 64 bits: the allowed ranges
    // reach billions. 0 when a scanned range has no list (no positive step).
    static int64_t CountScanPatterns(const ARWScanState& state);
    // "走査対象 n 件".
    static QString PatternCountText(int64_t count);
    // Why the scan cannot start (a scanned range without values, too many
    // patterns); empty when it can.
    static QString CheckScanStart(const ARWScanState& state);
    // The grid text of a negative-value rule under a formula.
    static QString NegativeRuleText(int16_t formula, int16_t rule);

    // The driver of the state's base and target kinds; Refused (nothing
    // touched) when CheckScanStart has a reason.
    Outcome RunScan();
    Outcome ScanRainBase();
    Outcome ScanRainBaseTilt();
    Outcome ScanWaterBase();
    Outcome ScanOtherBase();

private:
    enum class Column { Sampling, Formula, Component, Rule, Alpha, Days };
    struct Shape {
        bool rainBase = false;
        bool waterBase = false;
        bool components = false; // the tilt target's component loop
        QString ruleHead;
    };
    // One driver's running state.
    struct Cursor {
        double bestR;
        int32_t bestRow = -1;
        int32_t bestCol = -1;
        int32_t counter = 0;
        int32_t total = 0;
        int32_t row = 1;
        bool faultShown = false;
    };

    Outcome Drive(const Shape& shape);
    void SetUpGrid(const Shape& shape, const std::vector<Column>& fixed, const std::vector<double>& delays,
                   int32_t total);
    void WriteRowLabels(const std::vector<Column>& fixed, const CDataARW& working, int32_t row);
    void EvaluateScanPattern(bool& ok, CDataARW& working, int32_t fixedColumns, int32_t delayIndex,
                             Cursor& cursor);
    bool CheckScanStop(const Cursor& cursor);
    void FinishScan(const Cursor& cursor);
    void AllocPatternResults(int32_t total);

    ARWScanState& state_;
    ARWScanView& view_;
    Regression regression_;
    ARWRunContext run_;
    std::unique_ptr<CDataARW> working_;
};
