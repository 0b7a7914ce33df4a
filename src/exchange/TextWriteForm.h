#pragma once

#include "instruments/weather/RainRptModule.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class InstTextFolderPanel;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "テキストファイル書出": writes one instrument into a text file of its kind,
// in the folder, under the name and with the separator the user chooses; in
// effective-rainfall mode a rain gauge's effective rainfall instead.
class TextWriteForm : public QDialog {
    Q_OBJECT
public:
    explicit TextWriteForm(QWidget* parent = nullptr);

    int16_t Kind = -1;
    QString InfoName;
    // Non-zero: the effective-rainfall file of the rain gauge, with these settings.
    int16_t Jikkou = 0;
    EffectiveRainRequest RainRequest;
    int16_t RainInputInterval = 0;
    // Writing never changes the instrument: the caller has nothing to refill.
    bool UnloadFlg = false;

    void Load();
    int exec() override;

    InstTextFolderPanel* Panel() const { return panel_; }
    QLineEdit* NameBox() const { return name_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComOK();
    void ModellerToggled(bool modeller);
    // The clinopole in the modeller's layout; false leaves the dialog open.
    bool WriteModellerFile();
    // The name box's checks; false (the last accepted name back) when refused.
    bool CheckName();

    bool loaded_ = false;
    bool busy_ = false;
    QString opText1_;
    InstTextFolderPanel* panel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QGroupBox* separator_ = nullptr;
    QRadioButton* comma_ = nullptr;
    QRadioButton* blank_ = nullptr;
    QCheckBox* modeller_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
