/*
 * Shows and edits one level of a water gauge next to a borehole survey, and moves that reading
 * when the survey changes its date. Readings are matched by date through
 * WaterModule::FindWaterPointAtDate, which works on WaterRecords by index, while edits go to the
 * gauge reference, so index and gauge must mean the same record. Text turns the stored value into
 * the shown one and Take reverses it. Moving a survey is checked first, then the survey moves,
 * then the reading. Changes to stored readings end in MarkWaterModified.
 */
#include "instruments/water/BoreholeWaterLevel.h"

#include "common/FormModule.h"
#include "common/ObservationPoint.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"
#include "site/entry/PendingEntry.h"

#include <QLineEdit>

#include <algorithm>

namespace BoreholeWaterLevel {

// The pointer leads into WaterRecords, so it must not be kept across anything that adds or removes
// gauges.
WaterGaugeRecord* PairedGauge(const QString& name, bool observed)
{
    if (!observed)
        return nullptr;
    const int32_t w = WaterModule::FindWaterGauge(name, true);
    if (w < 0 || size_t(w) >= WaterModule::WaterRecords.size())
        return nullptr;
    return &WaterModule::WaterRecords[size_t(w)];
}

QString Text(const WaterGaugeRecord& gauge, double stored)
{
    // Only option 1 adds the pipe height: stored 2.7 with a pipe of 0.5 shows 3.2, with option 0
    // it shows 2.7. MissingValue is left as it is, since a shifted one would no longer count as
    // blank.
    const double shown = stored != MissingValue && gauge.PipeType == 1 ? stored + gauge.Header.PipeHeight : stored;
    const int16_t digits = gauge.Header.DecimalDigits == 3 ? 3 : 4;
    return TypeModule::FormatNumberOrBlank(shown, MissingValue, 0, 4, digits).trimmed();
}

double StoredAt(const WaterGaugeRecord& gauge, int32_t index, double date)
{
    const int32_t point = WaterModule::FindWaterPointAtDate(date, index);
    return point >= 0 && size_t(point) < gauge.Points.size() ? gauge.Points[size_t(point)].value : MissingValue;
}

void Take(QWidget& owner, QLineEdit& box, WaterGaugeRecord& gauge, int32_t index, double date)
{
    // The place found here holds for gauge.Points only while `index` is the row of this same
    // gauge.
    int32_t point = WaterModule::FindWaterPointAtDate(date, index);
    const double stored = point >= 0 && size_t(point) < gauge.Points.size() ? gauge.Points[size_t(point)].value
                                                                             : MissingValue;
    const QString text = box.text().trimmed();
    const QString shown = Text(gauge, stored);
    // What was shown comes back unchanged: nothing is stored, whatever the
    // rounding of the display, and nothing is refused. A stored level out of
    // the typed range (imported, or shifted by a later pipe height) was not typed.
    if (text == shown)
        return;
    const int16_t digits = gauge.Header.DecimalDigits == 3 ? 3 : 4;
    const int16_t result = TypeModule::CheckNumericText(text, -99.9999, 999.9999, 3, digits);
    if (result != CheckValid) {
        PendingEntry::Refuse(&owner, TypeModule::GetInputRangeMessage(result, QStringLiteral("-99.999～999.999")));
        // The stored level goes back into the box, so taking the unchanged box again returns early
        // and does not repeat the message.
        box.setText(shown);
        if (box.isEnabled())
            FormModule::EnterAnew(box);
        return;
    }
    double value = TypeModule::TextToDoubleOr(text, MissingValue);
    // Reverses Text: 3.2 typed over a pipe of 0.5 is stored as 2.7.
    if (value != MissingValue && gauge.PipeType == 1)
        value -= gauge.Header.PipeHeight;
    if (point < 0) {
        if (value == MissingValue)
            return;
        if (gauge.Points.size() != size_t(std::max(gauge.PointCount, 0)))
            return; // the readings are not in memory
        ObservationPoint added;
        added.date = date;
        // The new reading goes before the first dated one that is strictly later, passing over
        // undated ones: 25 among 10, 20, 30 lands at place 2. With no later one it goes to the
        // end.
        auto at = std::find_if(gauge.Points.begin(), gauge.Points.end(),
                               [&added](const ObservationPoint& p) { return p.date != NoDate && p.date > added.date; });
        const auto inserted = gauge.Points.insert(at, added);
        point = int32_t(inserted - gauge.Points.begin());
        // PointCount must follow Points at once, because the date search reads no further than the
        // smaller of the two.
        gauge.PointCount = int32_t(gauge.Points.size());
    }
    // A blank taken over an existing reading clears only its level; the reading stays with its
    // date and remark.
    if (gauge.Points[size_t(point)].value != value) {
        gauge.Points[size_t(point)].value = value;
        WaterModule::MarkWaterModified(gauge);
    }
    box.setText(Text(gauge, value));
}

namespace {

// The reading on `from` that a move would take; refused where `to` holds
// another reading: two readings on one date, of which the window shows one.
struct MovingPoint {
    int32_t point = -1;
    bool refused = false;
};

// Finding the same reading at both dates is no conflict, so a shift within the date tolerance is
// allowed. With no reading at `from` there is nothing to move and nothing to refuse.
MovingPoint PointToMove(const WaterGaugeRecord& gauge, int32_t index, double from, double to)
{
    const int32_t point = WaterModule::FindWaterPointAtDate(from, index);
    if (point < 0 || size_t(point) >= gauge.Points.size())
        return {};
    const int32_t taken = WaterModule::FindWaterPointAtDate(to, index);
    return {point, taken >= 0 && taken != point};
}

} // namespace

QString MoveRefusal(const WaterGaugeRecord& gauge, int32_t index, double from, double to, int32_t interval)
{
    if (!PointToMove(gauge, index, from, to).refused)
        return {};
    QString date = TypeModule::FormatSurveyDateTime(to, interval);
    if (date.isEmpty())
        date = TypeModule::FormatDateOrBlank(to, NoDate, CurrentDateFormat);
    return QStringLiteral("%1 には孔内水位がすでに登録されているため、観測日を変更できません。").arg(date);
}

// Checks again by itself, so a direct call cannot put two readings on one date.
void Move(WaterGaugeRecord& gauge, int32_t index, double from, double to)
{
    const MovingPoint moving = PointToMove(gauge, index, from, to);
    if (moving.point < 0 || moving.refused)
        return;
    const int32_t point = moving.point;
    ObservationPoint moved = gauge.Points[size_t(point)];
    moved.date = to;
    // The old place is erased before the new one is searched, as erasing shifts the later
    // readings. One out and one in leaves PointCount right.
    gauge.Points.erase(gauge.Points.begin() + point);
    auto at = std::find_if(gauge.Points.begin(), gauge.Points.end(),
                           [to](const ObservationPoint& p) { return p.date != NoDate && p.date > to; });
    gauge.Points.insert(at, moved);
    WaterModule::MarkWaterModified(gauge);
}

QString TextAt(const WaterGaugeRecord& gauge, const QString& name, double date)
{
    return Text(gauge, StoredAt(gauge, WaterModule::FindWaterGauge(name, false), date));
}

void TakeAt(QWidget& owner, QLineEdit& box, WaterGaugeRecord& gauge, const QString& name, double date)
{
    Take(owner, box, gauge, WaterModule::FindWaterGauge(name, false), date);
}

bool MoveSurveyAt(QWidget& owner, WaterGaugeRecord* gauge, const QString& name, double from, double to,
                  int32_t interval, const std::function<void()>& moveSurvey)
{
    // The index is used again after `moveSurvey`, so that callback must not add, remove or reorder
    // gauges.
    const int32_t index = gauge ? WaterModule::FindWaterGauge(name, false) : -1;
    if (gauge) {
        const QString refusal = MoveRefusal(*gauge, index, from, to, interval);
        if (!refusal.isEmpty()) {
            MessageBoxes::Show(&owner, refusal, MessageBoxes::Icon::Warning);
            return false;
        }
    }
    moveSurvey();
    if (gauge)
        Move(*gauge, index, from, to);
    return true;
}

} // namespace BoreholeWaterLevel
