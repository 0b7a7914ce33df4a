#pragma once

// Scan states made by hand for the report tests and what a report printed on
// each page, read back from the document's display lists.

#include "analysis/regression/scan/ARWScanReport.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "platform/printdoc/PrintDocument.h"

#include <QStringList>

#include <functional>

namespace ReportFixture {

inline constexpr int16_t Left = 850;
inline constexpr int16_t Top = 420;

// The best pattern of a scan of `base` on `target`: a daily linear fit with
// moments that give a1 = 0.5 and a0 = 1.
inline CDataARW Best(int16_t base, int16_t target)
{
    CDataARW d;
    d.MinIndexCheck = base;
    d.MaxIndexCheck = target;
    d.AnalyzeSetting = QStringLiteral("BASE-1");
    d.AnalyzeSampling = QStringLiteral("TGT-1");
    d.DateSamplingStart = *OleDate::FromParts(2020, 1, 5);
    d.DateSamplingEnd = *OleDate::FromParts(2021, 12, 25);
    d.numbersampling = 120;
    d.FormulaChoice = 0;
    d.corr = 0.812345;
    d.corExpR = 0.812345;
    d.AveX = 4;
    d.AveY = 3;
    d.vx = 2;
    d.vy = 0.75;
    d.vxy = 1;
    d.JiAlpha = 0.9;
    d.JiDays = 30;
    d.JiAlphaFor = 0.5;
    d.JiAlphaTo = 0.9;
    d.JiAlphaStep = 0.1;
    d.JiDaysFor = 10;
    d.JiDaysTo = 30;
    d.JiDaysStep = 10;
    return d;
}

// Which delay range of the best pattern the base kind's table reads.
inline void SetDelayRange(CDataARW& d, double from, double to, double step)
{
    if (d.MinIndexCheck == EffectiveRainKind) {
        d.JiDelayFor = from;
        d.JiDelayTo = to;
        d.JiDelayStep = step;
    } else {
        d.DelayWaterFor = from;
        d.DelayWaterTo = to;
        d.DelayWaterStep = step;
    }
}

// Row `row`'s pattern at delay column `column`: its r, or MissingValue for a failure.
using RowMaker = std::function<void(CDataARW& pattern, int row)>;
using CellValue = std::function<double(int row, int column)>;

// A completed scan of `rows` rows of `delays` delays each, the delay fastest.
inline ARWScanState Scan(CDataARW best, int rows, int delays, const RowMaker& makeRow = {},
                         const CellValue& cell = {})
{
    ARWScanState state;
    state.ScanCompleted = true;
    best.ScanningPatterns = rows * delays;
    state.MaxCorrelationData = best;
    state.LastScanningSetData = best;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < delays; ++column) {
            CDataARW p = best;
            if (makeRow)
                makeRow(p, row);
            const double r = cell ? cell(row, column) : 0.5 + 0.001 * column;
            p.corr = p.corExpR = r;
            state.ScanningPatternData.push_back(p);
        }
    return state;
}

// The report of `state` on a fresh document.
struct Printed {
    PrintDocument document;
    std::vector<int> progress;

    explicit Printed(const ARWScanState& state)
    {
        int16_t left = Left, top = Top;
        document.StartDoc();
        ARWScanReport::CorrelationReportInFormModule(state, document, left, top,
                                                     [this](int percent) { progress.push_back(percent); });
        document.EndDoc();
    }

    int Pages() const { return document.PageCount(); }

    QStringList Texts(int page) const
    {
        QStringList texts;
        for (const PrintDocument::Element& e : document.Elements(page))
            if (e.kind == PrintDocument::ElementKind::Text && !e.text.isEmpty())
                texts << e.text;
        return texts;
    }

    // The text drawn at page position (x, y); empty when none is (an empty
    // label draws nothing).
    QString TextAt(int page, double x, double y) const
    {
        for (const PrintDocument::Element& e : document.Elements(page))
            if (e.kind == PrintDocument::ElementKind::Text && e.x1 == x && e.y1 == y)
                return e.text;
        return {};
    }

    // The first page holding a text that starts with `text`; 0 for none.
    int PageOf(const QString& text, int from = 1) const
    {
        for (int page = from; page <= Pages(); ++page)
            for (const QString& t : Texts(page))
                if (t.startsWith(text))
                    return page;
        return 0;
    }

    int Count(int page, const QString& text) const { return int(Texts(page).count(text)); }
};

} // namespace ReportFixture
