#pragma once

#include "files/CItemCol.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// What the plan-view and the cross-section property dialogs share: the name
// box with its checks, the candidate and selection lists, OK and Cancel. The
// family decides the title, the candidates, the name check and the record
// written on OK. The caller sets flg (and InfoName for an edit), shows the
// dialog modally and reads UnloadFlg and InfoName after it closed.
class PlanItemPropertyForm : public QDialog {
    Q_OBJECT
public:
    enum class Family { Plane, Cross };

    ~PlanItemPropertyForm() override;

    // -1: a new item; 0: the item named InfoName.
    int16_t flg = -1;
    // In: the item to edit; out: its name after OK.
    QString InfoName;
    // -1 after OK; 0 otherwise.
    int16_t UnloadFlg = 0;

protected:
    PlanItemPropertyForm(Family family, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void FillFilter();
    void FillCandidates();
    void SetSrcList();
    void SetDstList();
    void AddClick();
    void DelClick();
    void CoordTypeClick(int16_t index);
    void NameLostFocus();
    void OkClick();
    bool IsNameUsed(const QString& name) const;
    static void SelectAllRows(QTreeWidget* list);

    const Family family_;
    std::unique_ptr<CItemCol> items_;
    int32_t editIndex_ = -1;
    QString lastName_;
    int16_t coordType_ = 1;
    bool loading_ = false;
    bool loaded_ = false;

    QLabel* lblName0;
    QLineEdit* txtName;
    QLabel* lblName1 = nullptr;
    std::array<QRadioButton*, 3> optCoordType{};
    QGroupBox* fraSelect;
    QComboBox* Combo1;
    QTreeWidget* lvwSrc;
    QTreeWidget* lvwDst;
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdAddSel;
    QPushButton* cmdDelSel;
    std::array<QPushButton*, 2> cmdMove{};
    QPushButton* cmdMarkSetting = nullptr;
    QPushButton* ComOK;
    QPushButton* ComCancel;
};
