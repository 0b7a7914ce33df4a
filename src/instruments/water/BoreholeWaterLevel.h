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

// The water-level gauge paired with the borehole instrument `name`, loaded;
// null when the instrument observes no water or the gauge is missing.
WaterGaugeRecord* PairedGauge(const QString& name, bool observed);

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
// The survey at `from` moved to `to`: its reading, when there is one, moves
// with it back into date order among the readings and the gauge is marked.
void Move(WaterGaugeRecord& gauge, int32_t index, double from, double to);

} // namespace BoreholeWaterLevel
