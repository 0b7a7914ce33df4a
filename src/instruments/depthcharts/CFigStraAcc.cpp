#include "instruments/depthcharts/CFigStraAcc.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "instruments/depthcharts/AccStraCtlForm.h"

#include <exception>
#include <new>

CFigStraAcc::CFigStraAcc()
    : CDepthChartFigure(DepthChartFamilies::Stratum)
{
}

std::unique_ptr<CFigure> CFigStraAcc::Copy() const
{
    auto copy = std::make_unique<CFigStraAcc>();
    CopyDepthChartInto(*copy);
    return copy;
}

bool CFigStraAcc::ShowProperty()
{
    try {
        AccStraCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
