#pragma once

#include "exchange/xml/XmlSaveFrame.h"

#include <array>

class QCheckBox;

// "XML保存 （パイプ式歪計）": the data-sheet settings of one pipe strain gauge
// and the save of its sheets, one per measuring direction, each to its own
// destination. Opens on the record's stored settings, or the defaults when it
// has none; a completed save keeps them with the gauge.
class XMLDistForm final : public XmlSaveFrame {
    Q_OBJECT
public:
    explicit XMLDistForm(QWidget* parent = nullptr);

    int32_t Index1 = 0;

    int exec() override;

private:
    void ShowKind() override;
    void GetKind() override;
    QString MissingKindItem() const override;
    QString ForbiddenKindChars() const override;
    XMLStandardModule::XmlSaveResult Write() override;
    void Commit() override;
    std::vector<QString> TargetPaths() const override;

    bool TwoDirections() const;
    // The label shows the survey dated exactly `date`, or nothing.
    void ShowBaseDate(double date);
    // "..." beside 観測基準日: the first survey on or after the moment chosen.
    void PickBaseDate();
    // Which sides a save writes: the only one, or each whose row is filled.
    std::vector<int32_t> SidesToWrite() const;

    // 0 設置年月日, 1 設置場所, 2 and 3 the directions, 4 and 5 the
    // specifications, 6 測定地点No, 7 地盤高, 8 測定開始日, 9 特記事項.
    std::array<QLineEdit*, 10> boxes_{};
    std::array<QLabel*, 2> directionLabels_{};
    std::array<QCheckBox*, 3> sketches_{}; // slot 0 not used
    QLabel* baseDate_ = nullptr;
    // The exact date of the survey the label names; NoDate when it is empty.
    double baseDateValue_ = NoDate;
};
