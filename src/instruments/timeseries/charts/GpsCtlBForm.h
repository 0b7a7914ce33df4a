#pragma once

#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/charts/detail/PolarSeriesForm.h"

class CFigGpsB;

// The settings of the movement direction figure of a GPS survey point: its
// path in one plane in metres, with the scale proposed from the readings.
class GpsCtlBForm final : public PolarSeriesForm<GpsGaugeRecord> {
    Q_OBJECT
public:
    explicit GpsCtlBForm(QWidget* parent = nullptr);

    // Edits the figure: true after OK with every setting written into it;
    // false after Cancel or the close box, the figure as it was.
    bool ShowInDirect(CFigGpsB& fig);

    // 0 X-Y, 1 Y-elevation, 2 X-elevation.
    int32_t gpsPlane = 0;

protected:
    int32_t FindInstrument(const QString& name) const override;
    QString ReadingDateText(int32_t index, int32_t i) const override;
    int32_t ReadingAtDate(int32_t index, double date) const override;
    int32_t ReadingNearDate(int32_t index, double date, bool backward) const override;
    double LargestVariation(int32_t index, int32_t s, int32_t e) const override;
    void LoadKind() override;

private:
    QComboBox* Combo2;
};
