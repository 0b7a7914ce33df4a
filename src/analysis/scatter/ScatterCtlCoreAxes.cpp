// The axis controls of the scatter settings dialog: kind, instrument, data
// item, sub-item, depth, effective rainfall and observation term.

#include "analysis/scatter/ScatterCtlCore.h"

#include "analysis/correlation/SoukanAllModule2ndAxisChoice.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "files/GenbaModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void ScatterCtlCore::InitAxisControls()
{
    TextDate[0]->clear();
    TextDate[1]->clear();
    for (int16_t i = 0; i < 2; ++i) {
        const size_t a = size_t(i);
        SoukanAllModule2nd::SetKindCombo(*Combo1[a]);
        // The kind is selected before the refill, because RefillAxisControls works from what
        // Combo1 shows.
        Combo1[a]->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(int16_t(axis_[a].FileKind)));
        AxisFileKind[a] = axis_[a].FileKind;
        RefillAxisControls(i);
    }
}

void ScatterCtlCore::RefillAxisControls(int16_t axis)
{
    SoukanAllModule2nd::ChangeDataKind(axis, Combo1, Combo2, Combo4, ComboKind, CommandJikkou, LabelDep, TextDep,
                                       Label6, EffectiveRainDefault());
    // The unit belongs to the depth box, which only the depth kinds show.
    LabelDepM[size_t(axis)]->setVisible(!TextDep[size_t(axis)]->isHidden());
    ShowAxisDataTerm(axis);
}

void ScatterCtlCore::LoadAxisControls(int16_t axis)
{
    const size_t a = size_t(axis);
    const CDataScatter& series = axis_[a];
    Text1[a]->setText(series.TitleName);
    Combo1[a]->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(int16_t(series.FileKind)));
    // -1 stands for no instrument: no kind, no name, or a name that is not found. The item and
    // sub-item then stay as the refill left them.
    const int32_t n = series.FileKind < 0 || series.fileName.isEmpty()
                          ? -1
                          : GenbaModule::FindItemIndex(series.FileKind, series.fileName, true);
    // An index past the list selects nothing; with 3 entries, n = 3 becomes -1.
    Combo2[a]->setCurrentIndex(n < Combo2[a]->count() ? n : -1);
    if (n != -1) {
        ComboKind[a]->setCurrentIndex(series.DataKind < ComboKind[a]->count() ? series.DataKind : -1);
        Combo4[a]->setCurrentIndex(series.DataSubKind < Combo4[a]->count() ? series.DataSubKind : -1);
    }
    TextDep[a]->setText(ScatterCtlTexts::DepthText(series.DataDepth));
    // InstrumentClicked returns early during the load, so the options that follow the instrument
    // are set here, after its selection.
    SoukanAllModule2nd::SetAxisOptionsByKeiki(Combo1, Combo2, ComboKind, Combo4, CommandJikkou, axis, EffectiveRainDefault());
}

void ScatterCtlCore::ShowAxisDataTerm(int16_t axis)
{
    const size_t a = size_t(axis);
    // Without a kind or an instrument both dates stay NoDate, which replaces the term of an
    // earlier choice in the table.
    double first = NoDate;
    double last = NoDate;
    const int kind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    const QString name = Combo2[a]->currentText();
    if (kind >= 0 && !name.isEmpty())
        SoukanAllModule2nd::GetKeikiDataTerm(kind, name, first, last);
    vaTerm[a]->SetText(1, 1, ScatterCtlTexts::DateText(first));
    vaTerm[a]->SetText(2, 1, ScatterCtlTexts::DateText(last));
    SetScaleGridEnabled();
}

void ScatterCtlCore::ChangeAxisKind(int16_t axis)
{
    // Refilled first, so that the hook finds the controls of the new kind.
    RefillAxisControls(axis);
    AfterKindChanged(axis);
}

void ScatterCtlCore::InstrumentClicked(int16_t axis)
{
    // LoadAxisControls changes Combo2 by code, which also fires this handler, at a time when the
    // other controls are only partly loaded.
    if (IsLoading)
        return;
    SoukanAllModule2nd::SetAxisOptionsByKeiki(Combo1, Combo2, ComboKind, Combo4, CommandJikkou, axis, EffectiveRainDefault());
    ShowAxisDataTerm(axis);
    RefreshPreview();
}

QString ScatterCtlCore::RainGauge(int16_t axis) const
{
    // Taken from the combo, because the working series gets its instrument name only when
    // ReadAxisChoices runs.
    return Combo2[size_t(axis)]->currentText();
}

void ScatterCtlCore::StoreRainParams(int16_t axis, double alpha, int32_t days, int16_t todayNoadd)
{
    // Goes into the working copy at once; the figure sees it only if OK leads to WriteBack.
    CDataScatter& series = axis_[size_t(axis)];
    series.DataJiAlpha = alpha;
    series.DataJiRDays = days;
    series.DataJiTodayNoadd = todayNoadd;
}
