#pragma once

#include "print/DetailPrintForm.h"

class QComboBox;
class QLabel;

// The print settings of the interval composite displacement sheet
// ("印刷の設定 (区間合成変位量)"): the head texts and period of the shared
// calculation-sheet settings, and the depth interval whose displacement the
// sheet lists, an upper and a lower depth row of the inclinometer's first
// survey, or down to the hole bottom, or the whole hole. OK stores the
// interval into InclinoHendouRptModule and marks it chosen in the open print
// dialog (IncDstPrForm::iDepthSelectComp).
class GouseiHendouryouDetailPrintForm final : public DetailPrintForm {
    Q_OBJECT
public:
    explicit GouseiHendouryouDetailPrintForm(QWidget* parent = nullptr);

    // The inclinometer whose depths are offered; set before showing.
    QString fileName;

    QLabel* LabelUpperDep = nullptr;
    QLabel* LabelBottomDep = nullptr;
    QComboBox* TopDepthCombo = nullptr;
    QComboBox* BottomDepthCombo = nullptr;

protected:
    void LoadMore() override;
    QString PeriodRefusal() const override;
    bool CheckMore() override;
    void StoreMore() override;

private:
    void BottomDepthChanged();
};
