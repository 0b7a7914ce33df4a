#pragma once

#include "drawing/classlIndivStyle.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;

// Sets one attribute (colour, line style or mark) of every individual style at
// once, from a picker or at random, or rebuilds the list with one style per
// offered survey date. The list in PCLsConfig is changed in place, and only when
// ShowForm returns True: callers hand in a copy and take a copy back.
class frmIndivStyleEditBulk : public QDialog {
    Q_OBJECT
public:
    // The attributes in the order their frames stand and "一括設定(全スタイル)"
    // applies them.
    enum Attribute : int { ColorAttribute = 0, LineStyleAttribute = 1, MarkAttribute = 2 };

    explicit frmIndivStyleEditBulk(QWidget* parent = nullptr);

    // Shows the window modally; True when one of its "設定" buttons or
    // "一括設定(全スタイル)" was pressed, False after "閉じる" or the close box.
    bool ShowForm();

    classlIndivStyle& PCLsConfig() { return config_; }
    const classlIndivStyle& PCLsConfig() const { return config_; }
    void SetPCLsConfig(classlIndivStyle config) { config_ = std::move(config); }

    // The survey dates offered to "一括設定(全スタイル)", in order.
    const std::vector<double>& PCOlSurvDateList() const { return survDates_; }
    void SetPCOlSurvDateList(std::vector<double> dates) { survDates_ = std::move(dates); }

private:
    struct AttributeFrame {
        QRadioButton* optionPicker = nullptr; // index 0: the picker's entry
        QRadioButton* optionRandom = nullptr; // index 1: a random code per member
        QComboBox* picker = nullptr;
        QPushButton* commandSet = nullptr;
    };

    void TargetChanged();
    void ApplyAttribute(Attribute attribute);
    void CommandSetClick(Attribute attribute);
    void CommandAllStylesClick();
    void Finish(int16_t action);

    classlIndivStyle config_;
    std::vector<double> survDates_;
    QRadioButton* OptionTargetSet;
    QRadioButton* OptionTargetAll;
    std::array<AttributeFrame, 3> frames_{};
    QPushButton* CommandAllStyles;
    // 0 none, 1 colour, 2 line style, 3 mark, 4 every style rebuilt.
    int16_t action_ = 0;
};
