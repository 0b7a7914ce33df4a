#pragma once

#include "exchange/xml/XmlSaveFrame.h"

#include <array>

class QCheckBox;

// "XML保存 (地盤伸縮計)": the data-sheet settings of one ground extensometer
// and the save of its sheet, kept with the instrument after a completed save.
class XMLExpandForm final : public XmlSaveFrame {
    Q_OBJECT
public:
    explicit XMLExpandForm(QWidget* parent = nullptr);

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

    std::array<QLineEdit*, 12> boxes_{};
    std::array<QCheckBox*, 4> sketches_{}; // slot 0 not used
};
