#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CTaoreNejireHoseiInfo;
class DeviationStdPanel;
class HoseiPictureBox;
class HoseiResultGrids;
class HoseiSurveyList;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QvFocusManager;
class QvTextboxDecorator;
class QvEventHandler;
class QvKeyDownEventHandler;
class SpreadGrid;

// 検定・補正: the verification and correction of the surveys of one
// inclinometer. Everything is done on a working copy of the inclinometer's
// correction settings, with one correction table per dated survey; only OK
// copies the copy back into the inclinometer, so Cancel, the close box or an
// unexpected error leave its settings exactly as they were.
class TaoreNejireHoseiForm : public QDialog {
    Q_OBJECT
public:
    explicit TaoreNejireHoseiForm(QWidget* parent = nullptr);
    ~TaoreNejireHoseiForm() override;

    // Prepares the working copy of `aMasterData` (the settings object of the
    // inclinometer at `aFileIndex`), shows the dialog modally and, after OK,
    // writes the copy back, marking the inclinometer modified when it differs.
    // With no surveys to correct it says so and shows nothing.
    void ShowForm(CTaoreNejireHoseiInfo& aMasterData, int16_t aFileIndex);

    // The correction-state graph of the survey at row `aRow` (from 1) of the
    // working settings on the surface; a survey that cannot be analysed gets
    // the button-face colour and no graph.
    void DrawGraph(HoseiPictureBox& aPicbox, int32_t aRow, double markedDepth = -1);

    // The copy the dialog works on while it is open; null otherwise.
    CTaoreNejireHoseiInfo* WorkingSettings() const { return working_.get(); }
    int32_t ResultCode() const { return resultCode_; }
    bool Busy() const { return busy_ > 0; }
    // The selected survey: a row of the working settings' per-survey table.
    int32_t SelectedRow() const { return selectedRow_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Holds the busy state for the life of a step; steps may nest.
    class BusyScope;

    void BuildLayout();
    void InitControls();
    void AttachTextBoxDecorator(QLineEdit* box);
    void ShowSettings(int32_t sections);
    void ShowInterpolatedAngles();
    void ReadTwistInput();
    void ShowResultFrame(int k);
    void ShowMainPage(int p);
    void MainTabClick(int index);
    void ResultTabClick(int index);
    void ShowResults();
    bool ValidateSettings();
    void InterpolateTwistAngles();
    void VerifyAllSurveys();
    void RecalcAll();
    // Runs a step under the unexpected-error guard; false when it failed.
    bool RunStep(const std::function<void()>& step);
    void CalcNejireClick();
    void TwistGridKeyDown(int& keyCode);
    void DokenLabelClick();
    void TextBoxLeft(QLineEdit* box);
    void TextBoxKeyDown(QWidget* sender, int keyCode);
    void TwistCheckClick();
    void IndividualCheckClick();
    void GraphDoubleClick();
    void UnloadIntoWorkingSettings();
    void PrintButtonClick();
    void MakeDataButtonClick();
    void Make3dViewClick();

    // The per-survey list and the result pages of the selected survey.
    void FillSurveyList();
    void ShowSurveyStatusIcons();
    void HighlightSurveyRow(int32_t row);
    void SetSurveyDateLabels(const QString& dateText);
    void ShowVerificationResult(int32_t surveyIndex);
    void ShowDriftResult(int32_t surveyIndex);
    void ShowNejireResult(int32_t surveyIndex);
    void ShowAnalysisResult(int32_t surveyIndex);
    // The zero-point, twist and analysis pages and the graph, after a recalculation.
    void ShowCorrectionResults(int32_t surveyIndex);
    void RecalcAndRefresh();
    void SurveyRequestClick(int32_t col, int32_t row, bool ticked);
    void SurveyCellMoved(int32_t row, int32_t newRow);
    void HoseiAllClick(bool request);
    void ChangeBaseSurveyDateClick();
    void DrawGraphAtDepth(double depth);

    QFrame* Frame6;
    QLabel* Label15;
    QLabel* FileNameLabel;
    QLabel* Label13;
    QLabel* DepthRangeLabel;
    QTabBar* MainTabStrip;
    QStackedWidget* pages_;
    QWidget* InputFrame;
    QGroupBox* DokenFrame;
    QLabel* Label10;
    QLabel* DokenLabel;
    QGroupBox* Frame7;
    SpreadGrid* NejireSpread;
    SpreadGrid* NejireCalcSpread;
    QPushButton* CalcNejireButton;
    QCheckBox* CanNejireHoseiCheckbox;
    QGroupBox* Frame2;
    QLineEdit* UpperImmovableLayerTextBox;
    QLineEdit* LowerImmovableLayerTextBox;
    QLineEdit* SurveyPitchTextBox;
    QGroupBox* Frame1;
    QLineEdit* ExtraPipeLengthTextBox;
    DeviationStdPanel* Frame4;
    QWidget* OutputFrame;
    SpreadGrid* HoseiInfoSpread;
    QPushButton* HoseiAllButton;
    QPushButton* CancelHoseiAllButton;
    QPushButton* ChangeBaseSurveryDateButton;
    QTabBar* ResultTabStrip;
    QFrame* GosaResultFrame;
    QFrame* HoseiResultFrame;
    QFrame* NejireResultFrame;
    QFrame* AnalysisFrame;
    QGroupBox* GraphFrame;
    std::vector<QLabel*> SurveyDateLabel;
    QCheckBox* DrawIndividualVisbleCheckBox;
    HoseiPictureBox* HoseiPictureBox_;
    QLabel* GraphDblClickLabel;
    QPushButton* PrintButton;
    QPushButton* MakeDataButton;
    QPushButton* Make3dView;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QFrame* VerifyingPopup1;
    HoseiResultGrids* grids_;
    HoseiSurveyList* list_;

    std::unique_ptr<CTaoreNejireHoseiInfo> working_;
    std::vector<double> sortedDepths_;
    int16_t fileIndex_ = -1;
    int16_t dateFormatCode_ = 1;
    int32_t decimalDigits_ = 3;
    int32_t resultCode_ = 0;
    int32_t selectedRow_ = 1;
    int busy_ = 0;
    // The tab last pressed, until the strip's next change of tab.
    int clickedTab_ = -1;
    bool unloaded_ = false;
    bool twistEdited_ = false;
    std::unique_ptr<QvFocusManager> focus_;
    std::vector<QvTextboxDecorator*> decorators_;
    std::shared_ptr<QvEventHandler> mTextBoxGotFocusEventHandler;
    std::shared_ptr<QvEventHandler> mTextBoxLostFocusEventHandler;
    std::shared_ptr<QvKeyDownEventHandler> mTextBoxKeyDownEventHandler;
};
