#pragma once

#include "print/ExcelModule.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class DateGridPrintCore;
class QLabel;
class QProgressBar;
class QPushButton;
class SpreadGrid;
struct InstHeader;
struct PrintHeader;

// What the print dialog needs of one instrument of its kind.
struct TsPrGauge {
    const InstHeader* header = nullptr;
    int32_t count = 0;
    int16_t interval = 0;
    QString valueName;
    QString unit;
    std::function<double(int32_t)> date;
    // The value texts of a reading's grid row.
    std::function<QStringList(int32_t)> values;
};

// What differs between the print dialogs of the seven kinds.
struct TsPrKind {
    int16_t kind = 0;
    QString caption;
    QString title;
    PrintHeader* header = nullptr;
    QStringList valueTitles;
    // Time part of a dated row: 70 hh:nn, 60 hh:nn:ss.
    int16_t timeCode = 60;
    // Tiltmeter and extensometer: the instrument's ValueMode locks the ticks;
    // their dialogs keep "Excel出力" and the select buttons for an instrument
    // without readings.
    bool detailKind = false;
    bool gpsKind = false;
    int helpTopic = 0;
    QString hint;
    std::function<bool(const QString& name, TsPrGauge& gauge)> find;
    // The kind's sheet options set each time the dialog opens.
    std::function<void(const TsPrGauge& gauge)> initExtras;
    std::function<void()> prepare;
    std::function<void(bool, int32_t)> setFlag;
    std::function<void(QWidget* owner)> buildExcel;
    // "印刷の設定...": the settings dialog over the print dialog.
    std::function<void(QWidget* owner, const TsPrGauge& gauge)> settings;
    std::function<void()> clearDates;
};

// The calculation-sheet print dialog of a time-series instrument: lists the
// readings with a tick each, opens the print settings, and prints the sheet
// through the preview window or writes it as a workbook.
class TsPrForm : public QDialog, public ExcelOutputForm {
    Q_OBJECT
public:
    TsPrForm(const TsPrKind& kind, const QString& fileName, QWidget* parent = nullptr);
    ~TsPrForm() override;

    // The dialogs of the kinds 4, 5, 6, 12, 15, 16 and 17; none for another kind.
    static const TsPrKind* KindOf(int16_t kind);
    // The date grid of the open dialog of a kind; none while none is open.
    static SpreadGrid* DateGridOfKind(int32_t kind);
    // Opens the dialog of the kind for the instrument, modally; false for a
    // kind without one.
    static bool ShowFor(QWidget* owner, const QString& name, int16_t kind);

    // Builds the kind's workbook from the ticks (the workbook request's callback).
    void CreateExcel() override;

    const QString fileName;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* CommandCheckOn = nullptr;
    QPushButton* CommandCheckOff = nullptr;
    QPushButton* Command1 = nullptr; // 印刷の設定...
    QPushButton* Command2 = nullptr; // 印刷...
    QPushButton* ExcelButton = nullptr;
    QPushButton* Command3 = nullptr; // キャンセル
    QPushButton* Command4 = nullptr; // ヘルプ
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitPrintSettings();
    void FillDateGrid();
    void Settings();
    void OutputSheet(bool toSpreadsheet);

    const TsPrKind& kind_;
    TsPrGauge gauge_;
    bool found_ = false;
    DateGridPrintCore* core_ = nullptr;
    // While a sheet is built the dialog takes no command and cannot close.
    bool building_ = false;
};
