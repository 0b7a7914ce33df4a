#pragma once

#include "print/LayoutForm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The layout-only forms of the printed failure-prediction sheet: for each
// method a head band (first page), a top band (later pages), a data band, an
// end band (not for the tertiary creep) and a summary page. Positions in
// twips from the form's top left; the table spans x 300 to 9720.
enum class CollapseBand : int8_t {
    HukuzonoHead,
    HukuzonoTop,
    HukuzonoData,
    HukuzonoEnd,
    Saito2Head,
    Saito2Top,
    Saito2Data,
    Saito2End,
    Saito3Head,
    Saito3Top,
    Saito3Data,
};

// One band: its form and the members the printer uses. The row labels the
// printer fills for every band are found once, by name, when the band is made.
class CollapseBandForm {
public:
    enum RowLabel : int8_t { KansokuBi, Heni, Rate, HoukaiTime, YosokuHendo, PageText, RowLabelCount };

    CollapseBandForm(LayoutForm form, const QStringList& dateLabels);
    CollapseBandForm(const CollapseBandForm&) = delete;
    CollapseBandForm& operator=(const CollapseBandForm&) = delete;

    LayoutForm& Form() { return form_; }
    const LayoutForm& Form() const { return form_; }
    // The y of the invisible EndLine: the band's height.
    int32_t EndLineY() const { return endLineY_; }
    // The date-time labels in 8 points (true) or 10 points.
    void SetIsSmallFont(bool small);
    // The tertiary data band's BottomLine 3 wide (true) or 1 wide; nothing on
    // the other bands.
    void SetEndRow(bool last);
    // A row label of the band, null when the band has none.
    LayoutLabel* Row(RowLabel label) const { return rows_[size_t(label)]; }
    // Its caption, the text a band does not carry going nowhere.
    void SetRow(RowLabel label, const QString& text) const
    {
        if (LayoutLabel* l = rows_[size_t(label)])
            l->Caption = text;
    }

private:
    LayoutForm form_;
    int32_t endLineY_ = 0;
    std::array<LayoutLabel*, RowLabelCount> rows_{};
    std::array<LayoutLabel*, 2> dates_{};
    LayoutLine* bottomLine_ = nullptr;
};

namespace CollapseSheetLayouts {

// The form names of the bands and summary pages.
QString BandName(CollapseBand band);

// The shared instance of a band, made on first use and kept.
CollapseBandForm& Band(CollapseBand band);
// A new band, not shared.
CollapseBandForm MakeBand(CollapseBand band);

// A new summary page of a method (0 tertiary creep, 1 secondary creep,
// 2 Fukuzono); its value labels strFileName, strKaisiTime, strSaisyuTime,
// strKankaku, strKaisu or strKuikan, strHoukaiTime and strYosokuHendo empty.
LayoutForm MakeSummary(int32_t calcType);

} // namespace CollapseSheetLayouts
