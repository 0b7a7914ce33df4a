#include "instruments/weather/charts/CFigRain.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "drawing/Vector.h"
#include "instruments/weather/charts/RainCtlForm.h"

#include <new>
#include <stdexcept>

CFigRain::CFigRain() : CWeatherChartFigure(RainKind)
{
    Title = QStringLiteral("降水量");
}

CFigRain::~CFigRain() = default;

void CFigRain::FileLoad(BinaryReader&, int16_t, int16_t, const QString&) {}

void CFigRain::FileSave(BinaryWriter&, int16_t, const QString&) const {}

std::unique_ptr<CFigure> CFigRain::Copy() const
{
    auto copy = std::make_unique<CFigRain>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigRain::Draw(CViewInfo&, CGraphInfo&, double) {}

QString CFigRain::GetInfoOnPoint(const CViewInfo&, const CGraphInfo&, double, const Vector&) const
{
    return QString();
}

bool CFigRain::ShowProperty()
{
    try {
        RainCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
