#pragma once

#include "common/ColDate.h"
#include "instruments/inclinometer/correction/dialogs/InclinoHoseiGraph.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class HoseiPictureBox;
class QComboBox;
class QLabel;
class QPushButton;
class SpreadGrid;

// 孔内傾斜計における測定誤差補正の設定: the casing-tilt correction depth of
// each survey of one inclinometer, chosen survey by survey from the survey's
// own depths while the graph shows the survey against its base survey with
// and without the correction. The dialog edits the caller's working depths
// (one per survey, MissingValue for none), written only by OK. Its one
// change to the inclinometer itself is the replacement of the raw readings
// by corrected ones, which it asks the user to confirm first.
class InclinoHoseiForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40402;
    // Grid columns.
    static constexpr int32_t DateColumn = 1;
    static constexpr int32_t CoefficientColumn = 2;
    static constexpr int32_t DepthColumn = 3;
    static constexpr int32_t BaseColumn = 4;

    // `depths` stays the caller's: the dialog reads it as it loads and
    // rewrites it on OK and after replacing the readings.
    explicit InclinoHoseiForm(std::vector<double>& depths, QWidget* parent = nullptr);
    ~InclinoHoseiForm() override;

    // The base dates of the calling figure; set before the dialog is shown.
    ColDate ListDateStandard;
    // The inclinometer (read now if it waits to be loaded) and the drawing
    // method of the graph: 0 interval, 3 cumulative, 9 interval difference.
    void SettingData(const QString& infomName, int16_t sakuzuHouhou);

    // -1 after OK or after the readings were replaced, else 0.
    int16_t ReturnDialog = 0;
    // -1 after the readings were replaced, else 0.
    int16_t ReallyDataChange = 0;

    int32_t CurrentSurvey() const { return current_; }
    const CasingTiltProfile::Extremes& Extremes() const { return graph_.Extremes; }

    QLabel* LabelInforName;
    QPushButton* CommandInputDialog;
    SpreadGrid* SpreadHosei;
    QLabel* LabelInforDate;
    QLabel* LabelHoseiDepth;
    QComboBox* ComboHoseiDepth;
    QLabel* LabelInforUnit;
    HoseiPictureBox* PictureArea;
    QPushButton* CommandDataChangeWith;
    QPushButton* CommandHELP;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void Load();
    void ShowSurveyDate();
    void FillDepthList();
    void DrawHoseiGraph();
    void DepthChosen(int entry);
    void RowLeft(int32_t newCol, int32_t newRow);
    void BatchSetting();
    void OkClick();
    void CancelClick();
    void ReplaceReadings();

    int32_t SurveyCount() const;
    // The survey of the base date in force at survey i; -1 when none.
    int32_t BaseSurveyOf(int32_t survey) const;
    bool DepthExists(double depth, int32_t survey) const;
    // The leading number of the depth cell of survey i; MissingValue when blank.
    double CellDepth(int32_t survey) const;
    void SetCellDepth(int32_t survey, double depth);

    std::vector<double>& depths_;
    QString name_;
    int32_t gauge_ = -1;
    int16_t method_ = 0;
    int32_t current_ = 0;
    bool loading_ = false;
    bool loaded_ = false;
    // The survey row of each entry of the depth list but the last.
    std::vector<int32_t> entryRows_;
    InclinoHoseiGraph graph_;
};
