#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class DoubleInput;
class FieldLeaveChecks;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct InstrumentProperties;

// The modal dialog in which an instrument of any kind is registered, its
// settings are changed, or an item referenced from another site is looked at.
// The caller sets `flg` and `KindNew` (new) or `Kind` and `InfoName`
// (settings), shows it modally and reads `UnloadFlg`, `Kind`, `InfoName` and
// `opIndex3` afterwards. It edits working values only; OK stores them into the
// kind's table of the open site as the window closes.
class InstPropertyForm : public QDialog {
    Q_OBJECT
public:
    explicit InstPropertyForm(QWidget* parent = nullptr);
    ~InstPropertyForm() override;

    // -1 for a new registration, 0 for the settings of `InfoName`.
    int16_t flg = -1;
    int16_t Kind = 0;
    QString InfoName;
    // The kind to preselect in a new registration; -1 for none.
    int16_t KindNew = -1;
    // True (-1) when the dialog closed through OK and stored.
    int16_t UnloadFlg = 0;
    // 0 when the borehole's water level is kept as a paired water-level gauge, 1 when not.
    int16_t opIndex3 = 1;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A numeric box's rule: limits and digits of the check, the range text of
    // its warning, the value of an empty text and the display form.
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

    void BuildControls();
    void BuildLayout();
    void WireRules();

    void FillDialog();
    bool FillFromRecord();
    void SetOtherSiteMode();
    void ShowWorkingValues();
    void ShowComboLocks();
    void KindLayout(int kind);
    void Option2Click(int index);
    void Option3Click(int index);
    void SetPipeHeightVisible(bool show);
    void SetMainLegVisible(bool show);
    void SetWaterDigitsVisible(bool show);
    void LockBox(QWidget* box);
    void ShowFailure(const QString& text);

    bool LeaveNumber(QLineEdit* box, const NumberRule& rule, double& value);
    QString Display(const NumberRule& rule, double value) const;
    bool LeaveText(QLineEdit* box, int limit, QString& value);
    bool LeaveName();
    bool CheckDrillDepth();
    bool CheckBeforeStore();
    void ComOKClick();
    void AnchorDetailsClick();

    void StoreProperties();
    bool IsPositionChanged() const;
    void StoreKindRecord(int kind, int32_t index, bool changed);
    void StoreWaterRecord(int16_t ownerKind, int32_t index, bool changed);
    int32_t NewRecord(int kind);

    // Working values.
    InstHeader WorkHeader;
    int32_t InstIndex = -1;
    int32_t WaterIndex = -1;
    int16_t opIndex1 = 0;
    int16_t opIndex2 = 0;
    int16_t opIndex4 = 0;
    int16_t cbIndex1 = 0;
    int16_t cbIndex2 = 0;
    int16_t cbIndex3 = 0;
    int16_t cbIndex4 = 0;
    QString EditName;
    double EditDepth = MissingValue;
    double EditElevation = MissingValue;
    double EditX = MissingValue;
    double EditY = MissingValue;
    double EditPlaneX = MissingValue;
    double EditPlaneY = MissingValue;
    std::array<double, 3> EditLatitude{};
    std::array<double, 3> EditLongitude{};
    QString EditInstallPlace;
    QString EditLineName;
    QString EditBlockName;
    QString EditRemark;
    QString EditValueName;
    QString EditValueUnit;
    double EditPipeHeight = 0;
    double OpenPipeHeight = MissingValue;
    double EditClinoDirection = MissingValue;
    double EditClinoThreshold1 = MissingValue;
    double EditClinoThreshold2 = MissingValue;
    std::array<double, 6> EditReferenceLoads{};
    bool ReferenceLoadsEdited = false;
    QString EditFlowUnit;
    // The record as read when the settings opened (kind-own fields compared on storing).
    std::unique_ptr<InstrumentProperties> opened_;
    bool filled_ = false;
    bool otherSite_ = false;
    bool combosLocked_ = false;

    // Controls, named as the form names them.
    QLabel* Label1_0;
    QLineEdit* Text1;
    QLabel* SyukyakuLabel;
    QComboBox* KyakuXCombo;
    QComboBox* KyakuYCombo;
    QLabel* LabelComboLockK;
    QGroupBox* Frame1_0;
    std::map<int, QRadioButton*> Option1;
    QButtonGroup* option1Group_;
    QGroupBox* Frame1_1;
    QComboBox* Combo1;
    QLabel* LabelComboLock;
    QGroupBox* Frame1_10;
    QComboBox* Combo3;
    QLabel* LabelComboLock3;
    QGroupBox* Frame1_2;
    QComboBox* Combo2;
    QLabel* LabelComboLock2;
    QGroupBox* Frame1_3;
    std::array<QRadioButton*, 2> Option4;
    QGroupBox* Frame1_9;
    std::array<QRadioButton*, 2> Option3;
    QLabel* Label2;
    QComboBox* Combo4;
    QLabel* LabelComboLock4;
    QGroupBox* Frame1_4;
    QLineEdit* Text2;
    QLabel* PipeHeightLabel1;
    QLineEdit* PipeHeightEdit;
    QLabel* PipeHeightLabel2;
    QGroupBox* Frame1_5;
    QLineEdit* Text8;
    QGroupBox* Frame1_6;
    QLineEdit* Text9;
    QLabel* Label1_19;
    QLineEdit* Text10;
    QGroupBox* fraClinoPole;
    std::array<DoubleInput*, 2> InputClinoPoleTh;
    DoubleInput* InputClinoPoleDirection;
    QGroupBox* fraFlowMeter;
    QLineEdit* txtFlowMeterUnit;
    QPushButton* cmdInitFlowMeterUnit;
    QGroupBox* Frame1_7;
    std::array<QRadioButton*, 3> Option2;
    QPushButton* ComHelpZahyo;
    QLabel* Label1_2;
    QLineEdit* Text3;
    std::array<QWidget*, 3> Picture1;
    QLineEdit* Text4;
    QLineEdit* Text5;
    std::array<QLineEdit*, 3> Text6;
    std::array<QLineEdit*, 3> Text7;
    QLineEdit* txtPlaneX;
    QLineEdit* txtPlaneY;
    QLineEdit* Text11;
    QLineEdit* Text12;
    QLineEdit* Text13;
    QLabel* Label1_23;
    QLineEdit* Text14;
    QPushButton* cmdAncLdmDetailsEdit;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;
    FieldLeaveChecks* checks_;
};
