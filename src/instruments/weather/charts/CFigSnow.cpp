#include "instruments/weather/charts/CFigSnow.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "instruments/weather/charts/SnowCtlForm.h"

#include <new>
#include <stdexcept>

CFigSnow::CFigSnow() : CWeatherChartFigure(SnowKind)
{
    Title = QStringLiteral("積雪量");
}

CFigSnow::~CFigSnow() = default;

void CFigSnow::FileLoad(BinaryReader&, int16_t, int16_t, const QString&) {}

void CFigSnow::FileSave(BinaryWriter&, int16_t, const QString&) const {}

std::unique_ptr<CFigure> CFigSnow::Copy() const
{
    auto copy = std::make_unique<CFigSnow>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigSnow::Draw(CViewInfo&, CGraphInfo&, double) {}

bool CFigSnow::ShowProperty()
{
    try {
        SnowCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
