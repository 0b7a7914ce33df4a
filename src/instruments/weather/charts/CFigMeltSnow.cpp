#include "instruments/weather/charts/CFigMeltSnow.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "instruments/weather/charts/MeltSnowCtlForm.h"

#include <new>
#include <stdexcept>

CFigMeltSnow::CFigMeltSnow() : CWeatherChartFigure(MeltSnowKind)
{
    Title = QStringLiteral("融雪量");
}

CFigMeltSnow::~CFigMeltSnow() = default;

void CFigMeltSnow::FileLoad(BinaryReader&, int16_t, int16_t, const QString&) {}

void CFigMeltSnow::FileSave(BinaryWriter&, int16_t, const QString&) const {}

std::unique_ptr<CFigure> CFigMeltSnow::Copy() const
{
    auto copy = std::make_unique<CFigMeltSnow>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigMeltSnow::Draw(CViewInfo&, CGraphInfo&, double) {}

bool CFigMeltSnow::ShowProperty()
{
    try {
        MeltSnowCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
