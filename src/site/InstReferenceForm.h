#pragma once

#include "files/CInstReferenceBase.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class SpreadGrid;

// "計器情報の参照": edits one instrument reference list in a grid of maker and
// model names and picks one cell of it. The caller hands in a copy of the
// list in LocalInstRef and the kind in InstKind, shows the dialog modally and,
// when DialogOK is set, takes ReceiveText and copies LocalInstRef back into
// the program's list. Row changes reach LocalInstRef at once, typed texts at OK.
class InstReferenceForm : public QDialog {
    Q_OBJECT
public:
    explicit InstReferenceForm(QWidget* parent = nullptr);

    static constexpr int32_t HelpTopic = 70300;

    // True when the dialog ended with OK; reset whenever it opens.
    bool DialogOK = false;
    // KindWater, KindDist, KindTilt or KindExpand.
    int32_t InstKind = 0;
    CInstReferenceBase LocalInstRef;
    // The text of the active cell at OK.
    QString ReceiveText;

    // The whole exchange of a data-sheet form's "参照..." button over the
    // program's list of the kind: after OK the program's list becomes the
    // edited one and the chosen text comes back without its outer blanks
    // (empty when the cell was); nothing after a cancel or for a kind without
    // a list.
    static std::optional<QString> ReferToList(QWidget* owner, int32_t instKind);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Col : int32_t { ColMaker = 1, ColInst = 2 };

    void FormLoad();
    void SetInstSpread();
    void MakeActive(int32_t col, int32_t row);
    QString Cell(int32_t col, int32_t row) const;
    void CopyRow(int32_t from, int32_t to);
    void DisableNearWhenUnused();

    void CheckShowNearClick();
    void CommandAddClick();
    void CommandInsertClick();
    void CommandDeleteClick();
    void CommandDataUpClick();
    void CommandDataDownClick();
    void CommandOkClick();
    void SwapRows(int32_t row, int32_t other);

    QLabel* Label1;
    QLabel* LabelShowKind;
    QLabel* LabelGuide;
    SpreadGrid* InstSpread;
    QCheckBox* CheckShowNear;
    QPushButton* CommandAdd;
    QPushButton* CommandInsert;
    QPushButton* CommandDelete;
    QPushButton* CommandDataUp;
    QPushButton* CommandDataDown;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    QPushButton* ComHelp;
};
