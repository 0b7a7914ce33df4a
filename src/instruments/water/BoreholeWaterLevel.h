#pragma once

#include <QString>

#include <cstdint>

class QLineEdit;
class QWidget;
struct WaterGaugeRecord;

// The borehole water level that the entry windows of borehole instruments
// show beside a survey: the reading of the paired water-level gauge at the
// survey's date, entered in the same box. A reading is added only when a
// level is typed; looking at a date adds nothing.
namespace BoreholeWaterLevel {

// The level as the box shows it (a gauge measured from the pipe top adds the
// pipe height); empty for none.
QString Text(const WaterGaugeRecord& gauge, double stored);
// The gauge's stored reading at the date (gauge `index` of the water levels);
// MissingValue for none.
double StoredAt(const WaterGaugeRecord& gauge, int32_t index, double date);
// Takes the box's text as the level at the date. A refused text gets the
// range message and the stored level back; the text shown before stores
// nothing; a new reading goes into date order. The box shows the result.
void Take(QWidget& owner, QLineEdit& box, WaterGaugeRecord& gauge, int32_t index, double date);
// A survey moved from `oldDate` to `newDate`: its reading (gauge `index`)
// moves with it, back into date order, and the gauge is marked modified.
// Nothing happens without a reading at the old date.
void MoveReading(WaterGaugeRecord& gauge, int32_t index, double oldDate, double newDate);

} // namespace BoreholeWaterLevel
