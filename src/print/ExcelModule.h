#pragma once

// A print dialog that builds its sheet as a workbook.
class ExcelOutputForm {
public:
    virtual ~ExcelOutputForm() = default;
    virtual void CreateExcel() = 0;
};

namespace ExcelModule {

// Asks the dialog to build its workbook.
inline void RequestExcelOutput(ExcelOutputForm& form)
{
    form.CreateExcel();
}

} // namespace ExcelModule
