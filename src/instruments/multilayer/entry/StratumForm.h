#pragma once

#include "site/entry/DepthEntrySheet.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class DepthSurveyDates;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;
struct StratumGaugeRecord;
struct StratumSurvey;
struct WaterGaugeRecord;

// The entry window "多層移動量計" of one multi-layer movement gauge: one survey
// date at a time, chosen in the year and month-day lists or stepped with "<"
// and ">", its rows in the grid (depth, reading), its remark, the borehole
// water level of the paired gauge at that date, and the commands on survey
// dates and the dialogs of other parts of the program. Everything is written
// straight into the record in memory and marked unsaved.
class StratumForm : public QWidget {
    Q_OBJECT
public:
    // `slot` is the window's place in the pool, kept in "Tag".
    explicit StratumForm(const QString& name, int32_t slot = 0, QWidget* parent = nullptr);
    ~StratumForm() override;

    // The kind's word in the caption and in the captions of its date dialogs.
    static QString KindWord() { return QStringLiteral("多層移動量計"); }
    const QString& InfoName() const { return infoName_; }
    bool ReferFlg() const { return referFlg_; }
    int32_t Slot() const { return property("Tag").toInt(); }
    DepthEntrySheet& Sheet() const { return *sheet_; }
    SpreadGrid& Grid() const { return *StratumSpread; }

    // Everything of the window for the gauge's current date.
    void SetDate();
    // The current survey in the grid and the boxes beside it.
    void SetStratumSpread();
    void SpreadCutStratum() { sheet_->Cut(); }
    void SpreadCopyStratum() { sheet_->Copy(); }
    void SpreadPasteStratum() { sheet_->Paste(); }
    void DeleteStratumSpread() { sheet_->DeleteCells(); }
    void ClearStratumSpread() { sheet_->ClearCells(); }
    // 観測日追加...: a new survey date through the date dialog.
    void AddStratumDate();
    // The period chosen under 削除(範囲指定): removes the surveys dated from
    // `start` to `end` (both within 1E-6 day) and shows the latest one left;
    // true when any went.
    bool DeleteDateRange(double start, double end);

    QComboBox* Combo1;
    QComboBox* Combo2;
    QPushButton* Command2; // <
    QPushButton* Command1; // >
    QLabel* Label3;        // 累積 or 前回差
    QLabel* Label2Water;
    QLineEdit* Text1; // water level
    QLabel* Label2WaterUnit;
    QLineEdit* Text2; // remark
    QLineEdit* PipeHeightEdit;
    SpreadGrid* StratumSpread;
    QCheckBox* Check1;
    QCheckBox* CheckUseFollow;
    QPushButton* ComAdd;
    QPushButton* ComDel;
    QPushButton* ComDate;
    QPushButton* ComDeleteRange;
    QPushButton* ComDepth;
    QPushButton* ComInsertCell;
    QPushButton* ComDeleteCell;
    QPushButton* ComInput;
    QPushButton* ComLoad;
    QPushButton* ComPrn;
    QPushButton* ComHelp;
    QPushButton* ComClose;

public slots:
    // The window became the active one: the site tree selects its gauge.
    void Activated();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Access;
    void BuildLayout();
    void ConnectControls();
    // The record, looked up again by name (loaded on first use); null when gone.
    StratumGaugeRecord* Record(int32_t* index = nullptr) const;
    StratumSurvey* CurrentSurvey() const;
    // The paired water-level gauge; null without one.
    WaterGaugeRecord* WaterGauge() const;
    // SetDate; without `datesChanged` the date lists are taken as they are.
    void ShowDate(bool datesChanged);
    void SetDepthLimits();
    void YearChosen();
    void DayChosen();
    void SurveyChosen();
    void Step(int direction);
    void ChangeDate();
    void DeleteDate();
    void DeleteRange();
    // The survey index of a bound of the period; -1 when none.
    int32_t FindRangeBound(double date, bool upper) const;
    void DepthCommand();
    void TextCommand();
    void PrintCommand();
    void RemarkLeft();
    void WaterLeft();
    void DepthLockClicked();
    void UseFollowClicked();
    void FocusGrid();

    QString infoName_;
    bool referFlg_ = false;
    bool loadingFlg_ = false;
    bool fillingFlg_ = false;
    bool closed_ = false;
    std::unique_ptr<Access> access_;
    DepthEntrySheet* sheet_ = nullptr;
    std::vector<QFrame*> shapes_;
    // The survey's time within its day is chosen in a list the window keeps hidden.
    QComboBox* times_ = nullptr;
    std::unique_ptr<DepthSurveyDates> dates_;
};
