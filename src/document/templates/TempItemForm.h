#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CFigure;
class FieldLeaveChecks;
class FramePreview;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The figure-row item dialog ("作図項目の設定"): the kind of figure one row of
// the sheet settings dialog holds, the partner that shares its frame, the frame
// sides, colour and line style, and the row's height. It works on the figure
// handed in and never touches the sheet. The caller sets `Row` and `Fig`,
// shows the dialog modally, then reads `ret`, `Fig` and `Fig2`.
class TempItemForm : public QDialog {
    Q_OBJECT
public:
    explicit TempItemForm(QWidget* parent = nullptr);
    ~TempItemForm() override;

    // The grid row being edited, 1 (top) to 10 (bottom).
    int16_t Row = 10;
    // In: the row's figure. Out: the edited figure, a new object when the user
    // chose another kind.
    std::unique_ptr<CFigure> Fig;
    // Out: the partner sharing the row's frame (owned by Fig after OK); none
    // when the row has none.
    CFigure* Fig2 = nullptr;
    // True only when the dialog closed through OK.
    bool ret = false;

    // The share-list entry that shows a partner of the type; 12 ("なし") for a
    // type that is not offered as a partner.
    static int16_t FigShareComboIdx(int16_t figType);

    static constexpr int32_t HelpTopic = 40104;
    // The kind "なし": the blank figure that a new row starts with.
    static constexpr int16_t BlankFigureType = 18;

    // A water-level partner of a displacement or strain profile by depth is
    // drawn inside that profile; it is marked so before its settings open.
    static void MarkWaterPartnerOfDepthProfile(const CFigure& figure, CFigure& partner);
    // A row height as the rows show it: one decimal, the integer part
    // right-aligned to four places; empty for the missing value.
    static QString HeightText(double height);
    // Says that no figure of the kind can be made yet: its class has not been entered.
    static void TellNotAvailable(QWidget* owner, int16_t figType);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void Form_Load();
    void FillKindList();
    // The height box, the figure's settings button and the share list, from Fig.
    void RefreshHeight();
    void RebuildShareList();
    void KindChosen(int index);
    void PartnerChosen(int index);
    // Selects the kind list's entry of Fig (none without a figure), quietly.
    void ShowCurrentKind();
    void ShowCurrentPartner();
    void ShowHeight(double height);
    bool HeightLeft();
    void StepHeight(int direction);
    // Copies a number of the height box into Fig's height.
    void TakeHeightIntoFigure();
    void FigureSettingsClicked();
    void PartnerSettingsClicked();
    void OkClicked();
    void UpdatePreview();

    // Partner types of the share list's entries, in order; -1 stands for "なし".
    std::vector<int16_t> shareTypes_;
    // The share list's entry that stands for the current partner.
    int shareIndex_ = 0;
    // A partner chosen in the dialog, handed to Fig at OK.
    std::unique_ptr<CFigure> newPartner_;
    bool loaded_ = false;

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    std::array<QCheckBox*, 4> Check1{};
    FramePreview* Line1 = nullptr;
    QComboBox* ExCombo1 = nullptr;
    QComboBox* ExCombo2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QWidget* UpDown1 = nullptr;
    QToolButton* UpButton = nullptr;
    QToolButton* DownButton = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    FieldLeaveChecks* checks_ = nullptr;
};
