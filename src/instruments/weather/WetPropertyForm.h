#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <map>

class FieldLeaveChecks;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The modal dialog in which a weather gauge (rain, snow depth, snow melt or
// air temperature) is registered, or the description of an existing one is
// looked at and changed; another site's gauge is shown read-only. The caller
// sets `flg` with `KindNew` (new) or `Kind` and `InfoName` (settings), shows
// it modally and reads `UnloadFlg`, `Kind` and `InfoName` afterwards. It edits
// working values only; OK stores them into the weather table as it closes.
class WetPropertyForm : public QDialog {
    Q_OBJECT
public:
    explicit WetPropertyForm(QWidget* parent = nullptr);
    ~WetPropertyForm() override;

    // True (-1) registers a new gauge; False (0) shows the gauge `Kind`, `InfoName`.
    int16_t flg = -1;
    // The kind to preselect in a new registration; rain for any code but 7 to 10.
    int16_t KindNew = -1;
    int16_t Kind = 0;
    QString InfoName;
    // True (-1) when the dialog closed through OK and stored.
    int16_t UnloadFlg = 0;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A numeric box's check: limits, digits, the range text of its warning,
    // the empty value and the display form.
    struct NumberRule {
        double minimum;
        double maximum;
        int16_t intDigits;
        int16_t decimals;
        QString rangeText;
        double emptyValue;
        int16_t minusColumn;
        int16_t width;
        bool whole; // degrees and minutes
    };

    // The four fields that the dialog edits.
    struct WeatherHeader {
        QString Name;
        QString PointName;
        InstPosition Position;
        QString Remarks;
    };

    void BuildControls();
    void BuildLayout();
    void WireRules();

    void LoadFromRecord();
    void SetReferMode();
    void ShowComboLock();
    void ShowWorkingValues();
    void Option2Click(int index);
    void LockBox(QLineEdit* box);

    bool LeaveName();
    bool LeaveText(QLineEdit* box, QString& value);
    bool LeaveNumber(QLineEdit* box, const NumberRule& rule, double& value);
    bool CheckPlaneText(QLineEdit* box, QString& value);
    QString Display(const NumberRule& rule, double value) const;
    void ShowWarning(const QString& text);
    bool CheckInput();
    void ComOKClick();

    void ApplyToRecord();
    bool IsPositionChanged() const;
    InstPosition WorkingPosition() const;
    void RenameEntryWindow(int kind, const QString& oldName, const QString& newName);

    // Working state of one showing.
    WeatherHeader loaded_;
    int32_t recordIndex_ = -1;
    int16_t selectedKind_ = KindRain;
    int16_t inputInterval_ = 0;
    bool found_ = false;
    QString workName_;
    QString workPointName_;
    QString workRemarks_;
    int16_t coordType_ = 1;
    double workElevation_ = MissingValue;
    double workX_ = MissingValue;
    double workY_ = MissingValue;
    QString workPlaneX_;
    QString workPlaneY_;
    std::array<double, 3> workLatitude_{};
    std::array<double, 3> workLongitude_{};

    // Controls, named as the form names them.
    QLineEdit* Text1;
    QLineEdit* Text9;
    QLabel* Label1_17;
    std::map<int, QRadioButton*> Option1;
    QButtonGroup* kindGroup_;
    QComboBox* Combo1;
    QLabel* LabelComboLock;
    QLineEdit* Text2;
    std::array<QRadioButton*, 3> Option2;
    QPushButton* ComHelpZahyo;
    QLineEdit* Text3;
    QStackedWidget* pictures_;
    std::array<QWidget*, 3> Picture1;
    QLineEdit* Text4;
    QLineEdit* Text5;
    std::array<QLineEdit*, 3> Text6;
    std::array<QLineEdit*, 3> Text7;
    QLineEdit* txtPlaneX;
    QLineEdit* txtPlaneY;
    QLineEdit* Text8;
    QPushButton* ComHelp;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    FieldLeaveChecks* checks_;
};
