#pragma once

#include "instruments/pipestrain/DistDepthGrid.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class DepthEntrySheet;
class DepthSurveyDates;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;
struct DistGaugeRecord;
struct DistSurvey;
struct WaterGaugeRecord;

// The entry window "パイプ式歪計" of one pipe strain gauge: one survey date at a
// time, chosen in the year, month-day and time lists or stepped with "<" and
// ">", its rows in the grid (depth, XN, XR, YN, YR; a one-direction gauge has
// no Y readings), its coefficient and remark, the borehole water level of the
// paired gauge at that date, and the commands on survey dates and the dialogs
// of other parts of the program. Everything is written straight into the
// record in memory and marked unsaved.
class DistForm : public QWidget {
    Q_OBJECT
public:
    // The window pool names the slot in "Tag" once the window is made.
    explicit DistForm(const QString& name, QWidget* parent = nullptr);
    ~DistForm() override;

    const QString& InfoName() const { return infoName_; }
    bool ReferFlg() const { return referFlg_; }
    int32_t Slot() const { return property("Tag").toInt(); }
    DepthEntrySheet& Sheet() const { return *sheet_; }
    SpreadGrid& Grid() const { return *DistSpread; }

    // Everything of the window for the gauge's current date.
    void SetDate();
    // The current survey in the grid and the boxes beside it.
    void SetDistSpread();
    void AddDistDate();
    void SpreadCutDist();
    void SpreadCopyDist();
    void SpreadPasteDist();
    void ClearDistSpread();
    // Removes the surveys dated from `start` to `end` and shows what is left.
    void DeleteSurveyRange(double start, double end);

    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QPushButton* Command2; // <
    QPushButton* Command1; // >
    QLineEdit* PipeHeightEdit;
    QLabel* Label2Water;
    QLineEdit* Text1; // water level
    QLabel* Label2WaterUnit;
    QLineEdit* Text2; // remark
    QLineEdit* Text3; // coefficient
    QLabel* Label3;   // gauge type
    SpreadGrid* DistSpread;
    QCheckBox* Check1;
    QCheckBox* CheckUseFollow;
    QPushButton* ComAdd;
    QPushButton* ComDel;
    QPushButton* ComDate;
    QPushButton* ComInput;
    QPushButton* ComDepth;
    QPushButton* ComCoef;
    QPushButton* ComInsertCell;
    QPushButton* ComDeleteCell;
    QPushButton* ComDeleteRange;
    QPushButton* ComPrn;
    QPushButton* ComXML;
    QPushButton* ComLoad;
    QPushButton* ComClose;
    QPushButton* ComHelp;

public slots:
    // The window became the active one: the site tree selects its gauge.
    void Activated();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void ConnectCommands();
    // The record, looked up again by name (loaded on first use); null when gone.
    DistGaugeRecord* Record(int32_t* index = nullptr) const;
    DistSurvey* CurrentSurvey() const;
    // The paired water-level gauge; null without one.
    WaterGaugeRecord* WaterGauge() const;
    void SetLimits();
    void ShowLayout();
    void Combo1Selected();
    void Combo2Selected();
    void Combo3Selected();
    void Step(int direction);
    void ChangeDate();
    void DeleteDate();
    void DeleteRange();
    void CoefCommand();
    void DepthCommand();
    void TextCommand();
    void XmlCommand();
    void PrintCommand();
    void RemarkLeft();
    void WaterLeft();
    void DepthLockClicked();
    void UseFollowClicked();
    void FocusGrid();

    QString infoName_;
    bool referFlg_ = false;
    bool loadingFlg_ = false;
    bool dateFillFlg_ = false;
    bool closed_ = false;
    std::unique_ptr<DistDepthGrid> target_;
    std::unique_ptr<DepthSurveyAccess> access_;
    DepthEntrySheet* sheet_ = nullptr;
    std::vector<QFrame*> shapes_;
    std::unique_ptr<DepthSurveyDates> dates_;
};
