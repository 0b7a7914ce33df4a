/*
 * Passes each box, its value and its rule on to CValueInfo: three routines let the shared instance
 * read or fill the control, while the date routine for edit boxes takes finished text from a
 * static formatter and sets it itself.
 */
#include "analysis/drainage/WaterExlcusionModule.h"

#include "document/CValueInfo.h"

#include <QLabel>
#include <QLineEdit>

namespace WaterExlcusionModule {

double SetValidDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo)
{
    return CValueInfo::Instance().SetValidDblToEdit(aTextbox, aValueRef, aValueInfo);
}

void SetFormatedDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo)
{
    CValueInfo::Instance().SetFormatedDblToEdit(aTextbox, aValueRef, aValueInfo);
}

void SetFormatedDateToLabel(QLabel& aLabel, double aValueRef, const CDateValueInfo& aValueInfo)
{
    CValueInfo::Instance().SetFormatedDateToLabel(aLabel, aValueRef, aValueInfo);
}

void SetFormatedDateToEdit(QLineEdit& aTextbox, double aValueRef, const CDateValueInfo& aValueInfo)
{
    aTextbox.setText(CValueInfo::FormatedDate(aValueRef, aValueInfo));
}

} // namespace WaterExlcusionModule
