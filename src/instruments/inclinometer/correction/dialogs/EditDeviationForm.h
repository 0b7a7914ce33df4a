#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class CDeviationStdSetting;
class CDeviationStdSettingCollection;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpreadGrid;

// The library of named deviation standards: a list of the standards and the
// details of the selected one. Every edit happens on a copy; OK hands the
// copy back to the library, anything else leaves the library as it was. In
// the choosing mode the details can be looked at but not changed, and OK
// hands back the standard whose row is active.
class EditDeviationForm : public QDialog {
    Q_OBJECT
public:
    explicit EditDeviationForm(QWidget* parent = nullptr);
    ~EditDeviationForm() override;

    // Shows the window modally on a copy of `masterData`; 1 when the user
    // closed it with OK (the master then holds copies of the edited
    // standards), 2 otherwise (the master untouched).
    int32_t ShowForm(CDeviationStdSettingCollection& masterData, bool isReadonly);
    // The standard current when the window closed (of the window's copy), or null.
    const CDeviationStdSetting* GetSelectedStdSetting() const { return current_; }

    // The most standards the library holds.
    static constexpr int MaxStandards = 50;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Parts { Name = 1, Values = 2, Both = 3 };

    void OpenOn(bool isReadonly);
    void SelectStdSetting(CDeviationStdSetting* setting);
    void FillNameList();
    void ShowStdSetting(CDeviationStdSetting* setting, int32_t row, Parts parts);
    void ClearRangeGrid();
    void UpdateRangeText(int32_t r);
    bool IsRangeRowComplete(int32_t r) const;
    void StoreGridsToSetting(CDeviationStdSetting* setting);
    bool CheckDepthOrder() const;
    void SetRowEditMode(bool on);
    void LockForReadOnly();
    void AppendNewStdSetting();
    void MakeListRowActive(int32_t row);
    int IndexOf(const CDeviationStdSetting* setting) const;

    void ListLeaveCell(int32_t row, int32_t newRow);
    void AddRowClick();
    void DeleteClick();
    void MoveClick(int step);
    void NameEdited(const QString& text);
    void NameLeft();
    void MethodClick(int32_t type);
    void RangeChanged(int32_t col, int32_t row);
    void RangeLeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow);
    void UpdateRowClick();
    void CancelRowClick();

    SpreadGrid* RegistNameSpread;
    QPushButton* AddRowButton;
    QPushButton* DeleteButton;
    QPushButton* UpButton;
    QPushButton* DownButton;
    QGroupBox* DetailsFrame;
    QLabel* Label1;
    QLineEdit* RegistNameTextBox;
    QLabel* Label2;
    QRadioButton* IndividualDeviationOption;
    QRadioButton* IndividualErrorSDOption;
    SpreadGrid* DeviationOnAllSpread;
    SpreadGrid* DeviationByRangeSpread;
    QPushButton* UpdateRowButton;
    QPushButton* CancelRowButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    std::unique_ptr<CDeviationStdSettingCollection> working_;
    std::unique_ptr<CDeviationStdSetting> backup_;
    CDeviationStdSetting* current_ = nullptr;
    int32_t result_ = 2;
    bool readOnly_ = false;
    bool updating_ = false;
    bool editing_ = false;
    bool warningName_ = false;
};
