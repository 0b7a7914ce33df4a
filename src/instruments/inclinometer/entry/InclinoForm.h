#pragma once

#include "site/entry/DepthEntrySheet.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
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
struct InclinoGaugeRecord;
struct InclinoSurvey;
struct WaterGaugeRecord;

// The entry window "孔内傾斜計" of one borehole inclinometer: one survey date at
// a time, chosen in the year, month-day and time lists or stepped with "<" and
// ">", its rows in the grid (depth, X0, X180, Y0, Y180), its coefficient and
// note, the borehole water level of the paired gauge at that date, and the
// commands on survey dates and the dialogs of other parts of the program.
// Everything is written straight into the record in memory and marked unsaved.
class InclinoForm : public QWidget {
    Q_OBJECT
public:
    // The window pool names the slot in "Tag" once the window is made.
    explicit InclinoForm(const QString& name, QWidget* parent = nullptr);
    ~InclinoForm() override;

    const QString& InfoName() const { return infoName_; }
    bool ReferFlg() const { return referFlg_; }
    int32_t Slot() const { return property("Tag").toInt(); }
    DepthEntrySheet& Sheet() const { return *sheet_; }
    SpreadGrid& Grid() const { return *InclinoSpread; }

    // Everything of the window for the record's current date.
    void SetDate();
    // The current survey in the grid and the fields beside it.
    void SetInclinoSpread();
    void SpreadCutInclino() { sheet_->Cut(); }
    void SpreadCopyInclino() { sheet_->Copy(); }
    void SpreadPasteInclino() { sheet_->Paste(); }
    void ClearInclinoSpread() { sheet_->ClearCells(); }

    // The date of the survey the lists name; NoDate when they name none.
    double ListDate() const;

    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QPushButton* Command2; // <
    QPushButton* Command1; // >
    QLineEdit* Text3;      // coefficient
    QLineEdit* Text2;      // note
    QLabel* Label2Water;
    QLineEdit* Text1;      // water level
    QLabel* Label2WaterUnit;
    QLineEdit* PipeHeightEdit;
    SpreadGrid* InclinoSpread;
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
    QPushButton* ComTaoreNejireHosei;
    QPushButton* ComPrn;
    QPushButton* ComLoad;
    QPushButton* Command3; // 仮Excel出力
    QPushButton* CommandDataCheck;
    QPushButton* ComHelp;
    QPushButton* ComClose;

public slots:
    // The window became the active one: the site tree selects its instrument.
    void Activated();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Access;
    void BuildLayout();
    // The record, looked up again by name (loaded on first use); null when gone.
    InclinoGaugeRecord* Record(int32_t* index = nullptr) const;
    InclinoSurvey* CurrentSurvey() const;
    // The paired water-level gauge; null without one.
    WaterGaugeRecord* WaterGauge() const;
    void SetDepthLimits();
    void Combo1Selected();
    void Combo2Selected();
    void Combo3Selected();
    void Step(int direction);
    void AddDate();
    void ChangeDate();
    void DeleteDate();
    void DeleteRange();
    void CoefCommand();
    void DepthCommand();
    void TextCommand();
    void CorrectionCommand();
    void PrintCommand();
    void ExcelCommand();
    void DataCheckCommand();
    void NoteLeft();
    void WaterLeft();
    void DepthLockClicked();
    void UseFollowClicked();
    void FocusGrid();

    QString infoName_;
    bool referFlg_ = false;
    bool loadingFlg_ = false;
    bool comboLockFlg_ = false;
    bool closed_ = false;
    int32_t valueDigits_ = 3;
    std::unique_ptr<Access> access_;
    DepthEntrySheet* sheet_ = nullptr;
    std::vector<QFrame*> shapes_;
    std::unique_ptr<DepthSurveyDates> dates_;
};
