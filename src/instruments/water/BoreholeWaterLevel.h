#pragma once

#include <QString>

#include <cstdint>
#include <functional>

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
// The same for a borehole record of any kind (null when gone), whose header says whether it observes water.
template <class Record>
WaterGaugeRecord* PairedGaugeOf(const QString& name, const Record* record)
{
    return PairedGauge(name, record && record->Header.WaterObserve != 0);
}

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
// Why the survey at `from` may not move to `to`: its reading would then share
// the date with another reading of the gauge. Empty when it may.
QString MoveRefusal(const WaterGaugeRecord& gauge, int32_t index, double from, double to, int32_t interval);
// The survey at `from` moved to `to`: its reading, when there is one, moves
// with it back into date order among the readings and the gauge is marked.
// Nothing moves while MoveRefusal refuses.
void Move(WaterGaugeRecord& gauge, int32_t index, double from, double to);

// Text and Take for the gauge paired with the borehole instrument `name`,
// its place among the water levels looked up.
QString TextAt(const WaterGaugeRecord& gauge, const QString& name, double date);
void TakeAt(QWidget& owner, QLineEdit& box, WaterGaugeRecord& gauge, const QString& name, double date);
// The survey of the borehole instrument `name` changes its date from `from`
// to `to`, and the reading of its paired `gauge` (none: null) moves along.
// When the reading could not move, a message names the date (shown with the
// survey's `interval`), nothing moves and the answer is false; otherwise
// `moveSurvey` moves the survey in its own record, then the reading follows.
bool MoveSurveyAt(QWidget& owner, WaterGaugeRecord* gauge, const QString& name, double from, double to,
                  int32_t interval, const std::function<void()>& moveSurvey);

} // namespace BoreholeWaterLevel
