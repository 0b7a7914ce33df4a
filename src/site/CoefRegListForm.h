#pragma once

#include "files/CoefRegModule.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QTabBar;
class SpreadGrid;

// The correction-coefficient registry one list at a time. Registration mode
// (flgNum 0): four tabs, and entries are added, changed, deleted and moved,
// each change taking effect in the registry at once. Reference mode (flgNum
// 1 to 4): only that list, and OK hands the chosen entry back to the opener
// in SelectedCoef.
class CoefRegListForm : public QDialog {
    Q_OBJECT
public:
    explicit CoefRegListForm(QWidget* parent = nullptr);

    // 0 registration mode; 1 to 4 reference mode for the list of that CoefListNo.
    int16_t flgNum = 0;
    // The CoefListNo of the selected tab (1 for the one tab of reference mode).
    int16_t opTab1 = CoefRegModule::CoefListInclino;
    // Reference mode: the entry chosen with OK; nothing after Cancel.
    std::optional<CoefRegModule::CoefRegEntry> SelectedCoef;

    // The grid shows at least this many rows.
    static constexpr int32_t MinRows = 10;
    // The coefficient as the grid shows it in list `listNo`.
    static QString FormatGridCoef(int listNo, double coef);

    // Empties the grid and fills it again from the list of the current mode.
    void SetCoefRegSpread();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Col : int32_t { ColCoef = 1, ColMaker, ColType };

    CoefRegModule::CoefRegList* ShownList() const;
    int ShownListNo() const;
    bool ReferenceMode() const { return flgNum != 0; }

    void SetupMode();
    void KeepOnlyTab(int index);
    void TabClick();
    void FillCoefRegSpread(const CoefRegModule::CoefRegList& list);
    void UpdateButtons(int32_t row);
    void MakeActive(int32_t row);
    void FocusGrid();
    void MoveEntryUp(CoefRegModule::CoefRegList& list);
    void MoveEntryDown(CoefRegModule::CoefRegList& list);
    void RemoveEntry(int32_t row, CoefRegModule::CoefRegList& list);
    void ReturnSelectedCoef();

    void Command1Click(); // 追加...
    void Command2Click(); // 変更...
    void Command3Click(); // 削除
    void Command5Click(); // ↑上へ
    void Command6Click(); // ↓下へ
    void GridDblClick(int32_t col, int32_t row);

    QTabBar* TabStrip1;
    SpreadGrid* CoefRegSpread;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command4;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    // While the tabs are rebuilt, their changes are no clicks.
    bool buildingTabs_ = false;
};
