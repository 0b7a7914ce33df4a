#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QLineEdit;
struct DistGaugeRecord;

// The pipe strain gauge data sheet ("B1731"): its reader, and the dialog in
// which the two files of a two-direction gauge are named. A two-direction
// gauge reads its X-side and Y-side files one after the other; their rows
// join by depth. A refused file leaves the gauge unchanged and unmarked.
namespace XMLDistModule {

// Whether the gauge has a dated survey with a row of both X readings (one
// direction) or all four (two directions).
bool HasDistReadings(int32_t index);
// Side 0 a one-direction gauge's file, 1 the X side, 2 the Y side of a
// two-direction gauge; `quiet` takes every position value without a question.
bool ReadDistXml(const QString& path, DistGaugeRecord& record, int32_t side, bool quiet);
// ReadDistXml with questions on the site's gauge; marked modified when read.
bool ReadDistXmlForGauge(const QString& path, int32_t index, int32_t side);
// Why the gauge's sheet cannot be saved yet, beside the disabled "XMLファイル保存".
QString SaveUnavailableReason();
// The entry window's "XML 操作...": true when a sheet was read.
bool ShowXmlForm(QWidget* owner, int32_t index);

} // namespace XMLDistModule

// "XML読込 (パイプ式歪計)": the X-side and Y-side files of a two-direction gauge.
class XMLDistForm2Gauge final : public QDialog {
    Q_OBJECT
public:
    explicit XMLDistForm2Gauge(QWidget* parent = nullptr);

    int32_t Index1 = 0;
    bool DialogOK = false;
    // Reads into this record instead of the site's gauge, asking nothing: the
    // main window's road to a new gauge.
    DistGaugeRecord* NewRecord = nullptr;

    int exec() override;

private:
    void Pick(int side);
    void Load();
    bool Read(const QString& path, int32_t side);

    std::array<QLineEdit*, 2> paths_{};
};
