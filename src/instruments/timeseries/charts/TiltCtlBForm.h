#pragma once

#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/charts/detail/PolarSeriesForm.h"

class CFigTiltB;

// The settings of the tilt direction figure of a ground tiltmeter: its path
// in seconds of arc, with the scale proposed from the readings.
class TiltCtlBForm final : public PolarSeriesForm<TiltGaugeRecord> {
    Q_OBJECT
public:
    explicit TiltCtlBForm(QWidget* parent = nullptr);

    // Edits the figure: true after OK with every setting written into it;
    // false after Cancel or the close box, the figure as it was.
    bool ShowInDirect(CFigTiltB& fig);

    // Kept in the record; passes through unchanged.
    int16_t DrawStyle = 1;

protected:
    int32_t FindInstrument(const QString& name) const override;
    QString ReadingDateText(int32_t index, int32_t i) const override;
    int32_t ReadingAtDate(int32_t index, double date) const override;
    int32_t ReadingNearDate(int32_t index, double date, bool backward) const override;
    double LargestVariation(int32_t index, int32_t s, int32_t e) const override;
};
