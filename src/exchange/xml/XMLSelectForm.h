#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

// The data-sheet command of an entry window: read a sheet into the instrument
// or go on to save it as one. Reading happens here and closes the chooser only
// when the sheet was taken; the choices that cannot work are disabled and the
// label says why.
class XMLSelectForm final : public QDialog {
    Q_OBJECT
public:
    explicit XMLSelectForm(QWidget* parent = nullptr);

    // 0 water level, 2 pipe strain gauge, 4 tiltmeter, 5 extensometer.
    int32_t Kind = 0;
    int32_t Index1 = 0;
    // Where read readings go in.
    int32_t InsertID = 0;
    bool DialogOK = false;
    bool IsLoadXML = false;

    int exec() override;

private:
    void FormLoad();
    void LoadXmlFile();
    // The reason a kind's instrument has nothing to save, its name, and
    // whether it counts its readings by the minute.
    bool HasReadings() const;
    QString InstrumentName() const;

    QPushButton* commandLoad_;
    QPushButton* commandSave_;
    QPushButton* commandCancel_;
    QLabel* labelReason_;
};
