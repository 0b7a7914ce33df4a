#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <vector>

class CHoseiInfoRow;
class CInclinoCorrectionTable;
class CTaoreNejireHoseiInfo;
class QFrame;
class QLabel;
class QStackedWidget;
class QWidget;
class SpreadGrid;

// The four result pages of the correction dialog for the selected survey:
// its probe verification, zero-point correction, twist correction and
// analysis values, each a read-only grid, or, when the survey cannot go
// through that step, a panel saying why. The pages keep only what the last
// fill wrote.
class HoseiResultGrids : public QObject {
    Q_OBJECT
public:
    // Builds the four frames as children of `parent`; the dialog places them.
    explicit HoseiResultGrids(QWidget* parent);

    // The verification table of the survey, judged against the settings'
    // deviation standard; readings with the inclinometer's decimals.
    void ShowVerificationResult(const CHoseiInfoRow& survey, const CTaoreNejireHoseiInfo& settings,
                                int32_t readingDecimals);
    // `base` is the table of the survey's base survey, here and below.
    void ShowDriftResult(const CHoseiInfoRow& survey, const CInclinoCorrectionTable& base, int32_t readingDecimals);
    // `interpolatedAngles` is enabled exactly when the survey can be twist corrected.
    void ShowNejireResult(const CHoseiInfoRow& survey, const CInclinoCorrectionTable& base, int32_t readingDecimals,
                          QWidget* interpolatedAngles);
    void ShowAnalysisResult(const CHoseiInfoRow& survey, const CInclinoCorrectionTable& base);

    // Delete in a grid of typed angles empties the cells of its selected block.
    // True when the key was Delete and the cells were emptied.
    static bool ClearOnDelete(SpreadGrid& grid, int keyCode);

    QFrame* GosaResultFrame;
    QFrame* HoseiResultFrame;
    QFrame* NejireResultFrame;
    QFrame* AnalysisFrame;
    // The survey date of each page: twist, analysis, zero point, verification
    // (the dialog's date labels 1 to 4).
    std::array<QLabel*, 4> SurveyDateLabels;

signals:
    // The active cell of a result grid moved to another row: the depth of that row.
    void DepthChosen(double depth);

private:
    // One page: the grid, the panel that covers it, and the depth of each grid row.
    struct Page {
        SpreadGrid* grid = nullptr;
        QStackedWidget* stack = nullptr;
        QFrame* panel = nullptr;
        QLabel* statusLabel = nullptr;
        std::vector<double> depths;
    };
    enum PageIndex { Verification, Drift, Nejire, Analysis };

    QFrame* BuildPage(PageIndex index, const char* frameName, const char* gridName, const char* panelName,
                      const char* statusName, const QString& title, QWidget* parent);
    // Shows the grid for `rows` rows in its colours, or the panel with the
    // status's reason; false when the page shows the panel.
    bool BeginFill(PageIndex index, int32_t status, int32_t rows);
    void EndFill(PageIndex index);

    std::array<Page, 4> pages_;
    QLabel* VerifyTypeLabel;
    QLabel* TargetDepthLabel;
    QLabel* AllowableValueLabel;
    QLabel* XIndividualErrorSdLabel;
    QLabel* YIndividualErrorSdLabel;
    QWidget* XDeviationOverExcamation;
    QWidget* YDeviationOverExcamation;
    QWidget* XErrorOverExclamation;
    QWidget* YErrorOverExclamation;
    QLabel* ShiftAmountXLabel;
    QLabel* ShiftAmountYLabel;
};
