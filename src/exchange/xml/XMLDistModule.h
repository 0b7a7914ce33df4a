#pragma once

#include "common/Values.h"
#include "exchange/xml/XmlSheetFile.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
struct DistGaugeRecord;

// The pipe strain gauge data sheet ("B1731"): its writer, its reader, and the
// dialog in which the two files of a two-direction gauge are named. A
// two-direction gauge gives one sheet per side and reads its X-side and
// Y-side files one after the other; their rows join by depth. A refused file
// leaves the gauge unchanged and unmarked.
namespace XMLDistModule {

// One row of the pipe strain calculation sheet as the sheet writer reads it:
// slot 0 the X side, 1 the Y side; whole microstrain or MissingValue.
struct DistSheetRow {
    double Depth = MissingValue;
    std::array<double, 2> Strain{MissingValue, MissingValue};
    std::array<double, 2> Initial{MissingValue, MissingValue};
    std::array<double, 2> Change{MissingValue, MissingValue};
    std::array<double, 2> Cumulative{MissingValue, MissingValue};
};
// One entry per survey of the gauge, in survey order, each with the rows of
// that survey.
struct DistSheet {
    std::vector<std::vector<DistSheetRow>> Surveys;
};
// Computes the cumulative calculation sheet of the gauge named by the print
// state against survey `base`; false when it cannot. Filled by the program
// from the pipe strain calculation sheet.
inline std::function<bool(int32_t base, DistSheet& sheet)> CalcSheetValuesHook;

// The sheet of side 0 (X, or the only side) or 1 (Y) of the gauge at
// CurXmlDist's index from the working copies and its calculation sheet,
// composed in memory; empty with the reason in `failure` when it cannot be made.
QByteArray ComposeDistXmlSheet(int32_t side, const std::function<void(int)>& progress = {}, QString* failure = nullptr);
// The same written whole at `path` with its DTDs beside it.
XMLStandardModule::XmlSaveResult WriteDistXmlSheet(const QString& path, int32_t side,
                                                   const std::function<void(int)>& progress = {});

// Whether the gauge has a dated survey with a row of both X readings (one
// direction) or all four (two directions).
bool HasDistReadings(int32_t index);
// Side 0 a one-direction gauge's file, 1 the X side, 2 the Y side of a
// two-direction gauge; `quiet` takes every position value without a question.
bool ReadDistXml(const QString& path, DistGaugeRecord& record, int32_t side, bool quiet);
// ReadDistXml with questions on the site's gauge; marked modified when read.
bool ReadDistXmlForGauge(const QString& path, int32_t index, int32_t side);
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
