#include "instruments/depthcharts/CFigIncacc.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "instruments/depthcharts/AccIncCtlForm.h"

#include <new>
#include <stdexcept>

CFigIncacc::CFigIncacc()
    : CDepthChartFigure(DepthChartFamilies::Inclino)
{
}

std::unique_ptr<CFigure> CFigIncacc::Copy() const
{
    auto copy = std::make_unique<CFigIncacc>();
    CopyDepthChartInto(*copy);
    return copy;
}

bool CFigIncacc::ShowProperty()
{
    try {
        AccIncCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
