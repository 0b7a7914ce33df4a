#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;
class QShowEvent;

// The small modal dialog in which the user picks the palette colour of one
// period of a period-split scatter figure. The caller keeps one form, sets
// colorID, shows it modally and reads UnloadFlg and then colorID; the members
// outlast each showing, so a Cancel leaves colorID as the caller set it.
class ScatterSpanSetForm : public QDialog {
    Q_OBJECT
public:
    explicit ScatterSpanSetForm(QWidget* parent = nullptr);
    ~ScatterSpanSetForm() override;

    // The palette colour code (0 to 15) selected on opening and chosen by OK.
    int16_t colorID = 0;
    // True only after OK; every showing starts it False.
    bool UnloadFlg = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormLoad();
    void OKButtonClick();
    void CANCELButtonClick();

    QComboBox* ExCombo2 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CANCELButton = nullptr;
};
