#pragma once

#include "exchange/xml/XmlSaveFrame.h"

#include <array>

class QRadioButton;

// "XML保存 （孔内水位）": the data-sheet settings of one water level and the
// save of its sheet. Opens on the record's stored settings, or the defaults
// when it has none; a completed save keeps them with the gauge.
class XMLWaterForm final : public XmlSaveFrame {
    Q_OBJECT
public:
    explicit XMLWaterForm(QWidget* parent = nullptr);

    int32_t Index1 = 0;
    int32_t InsertID = 0;

    int exec() override;

private:
    void ShowKind() override;
    void GetKind() override;
    QString MissingKindItem() const override;
    QString ForbiddenKindChars() const override;
    XMLStandardModule::XmlSaveResult Write() override;
    void Commit() override;
    std::vector<QString> TargetPaths() const override;

    std::array<QLineEdit*, 10> boxes_{};
    std::array<QRadioButton*, 3> decimals_{};
};
