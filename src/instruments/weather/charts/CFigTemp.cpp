#include "instruments/weather/charts/CFigTemp.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "instruments/weather/charts/TempCtlForm.h"

CFigTemp::CFigTemp() : CWeatherChartFigure(TempKind)
{
    Title = QStringLiteral("気温");
}

CFigTemp::~CFigTemp() = default;

void CFigTemp::FileLoad(BinaryReader&, int16_t, int16_t, const QString&) {}

void CFigTemp::FileSave(BinaryWriter&, int16_t, const QString&) const {}

std::unique_ptr<CFigure> CFigTemp::Copy() const
{
    auto copy = std::make_unique<CFigTemp>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigTemp::Draw(CViewInfo&, CGraphInfo&, double) {}

bool CFigTemp::ShowProperty()
{
    try {
        TempCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
