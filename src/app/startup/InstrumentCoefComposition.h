#pragma once

// Gives the coefficient dialogs of the site windows their way to the
// instrument stores: the surveys of inclinometers and pipe strain gauges, the
// one coefficient of ground tiltmeters and other time series.
namespace InstrumentCoefComposition {

void RegisterCoefAccess();

} // namespace InstrumentCoefComposition
