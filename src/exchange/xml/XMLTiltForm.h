#pragma once

#include "exchange/xml/XmlGroundForm.h"

// "XML保存 (地盤傾斜計)": the data-sheet settings of one ground tiltmeter and
// the save of its sheet, kept with the instrument after a completed save.
class XMLTiltForm final : public XmlGroundForm {
    Q_OBJECT
public:
    explicit XMLTiltForm(QWidget* parent = nullptr);

private:
    bool BeginSettings() override;
    void ShowKind() override;
    void GetKind() override;
    QString MissingKindItem() const override;
    QString ForbiddenKindChars() const override;
    XMLStandardModule::XmlSaveResult Write() override;
    void Commit() override;
};
