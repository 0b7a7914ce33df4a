#pragma once

#include "exchange/xml/XmlGroundForm.h"

// "XML保存 (地盤伸縮計)": the data-sheet settings of one ground extensometer
// and the save of its sheet, kept with the instrument after a completed save.
class XMLExpandForm final : public XmlGroundForm {
    Q_OBJECT
public:
    explicit XMLExpandForm(QWidget* parent = nullptr);

private:
    bool BeginSettings() override;
    void ShowKind() override;
    void GetKind() override;
    QString MissingKindItem() const override;
    QString ForbiddenKindChars() const override;
    XMLStandardModule::XmlSaveResult Write() override;
    void Commit() override;
};
