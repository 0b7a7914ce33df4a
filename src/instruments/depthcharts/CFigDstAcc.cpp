#include "instruments/depthcharts/CFigDstAcc.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "instruments/depthcharts/AccDstCtlForm.h"

#include <new>
#include <stdexcept>

CFigDstAcc::CFigDstAcc()
    : CDepthChartFigure(DepthChartFamilies::Dist)
{
}

std::unique_ptr<CFigure> CFigDstAcc::Copy() const
{
    auto copy = std::make_unique<CFigDstAcc>();
    CopyDepthChartInto(*copy);
    return copy;
}

bool CFigDstAcc::ShowProperty()
{
    try {
        AccDstCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
