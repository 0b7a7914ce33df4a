#pragma once

// The chart sheets' road tests: the composed program on a site whose
// readings start on ChartRecordingView::Day0, its graph sheets over the 60
// days from then, open in the main window; and a recording view to draw a
// chart on.

#include "ChartRecordingView.h"
#include "SheetSiteFixture.h"

#include "document/templates/TempItemForm.h"
#include "drawing/DrawDefine.h"

#include <QComboBox>

#include <functional>
#include <utility>

class ChartSheetRoadFixture : public SheetSiteFixture, protected ChartRecordingView {
protected:
    void TearDown() override
    {
        TearDownView();
        SheetSiteFixture::TearDown();
    }

    // Writes the site, `addInstruments` adding its instruments and `place`
    // the figures of each sheet of `captions`, laid out one above the other
    // as the sheet settings lay them out, then opens it.
    void OpenSiteWithSheets(const QStringList& captions, void (*addInstruments)(),
                            const std::function<void(CDrawInfo&)>& place = {})
    {
        bool added = false;
        MakeSiteWithSheets(captions, [&](CDrawInfo& sheet) {
            if (!std::exchange(added, true)) {
                OpenGenba.StartDate = Day0;
                addInstruments();
            }
            if (!place)
                return;
            sheet.GraphInfo().DateStart = Day0;
            sheet.GraphInfo().DateEnd = Day0 + 60.0;
            place(sheet);
            sheet.LstFigure.SetGraphWidth(sheet.GraphInfo().WidthTotal());
            sheet.LstFigure.SetGraphsHeight();
        });
        ASSERT_NE(Open(), nullptr);
    }

    // 追加... of the sheet settings' figure rows: the row dialog takes the kind
    // of `figType`, listed as `kindText` and offered without a partner, its
    // 詳細設定... opens `Dialog` for `setUp` to act in, then OK.
    template <class Dialog>
    static void AddRowWithoutPartner(TempWizardForm& settings, int16_t figType, const QString& kindText,
                                     const std::function<void(Dialog&)>& setUp)
    {
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            const int entry = DrawDefine::FigTypeToListIndex(figType);
            EXPECT_EQ(kinds->itemText(entry), kindText);
            ChooseEntry(kinds, entry);
            EXPECT_EQ(kinds->currentIndex(), entry) << "the kind is taken, not refused";
            EXPECT_LE(Child<QComboBox>(row, QStringLiteral("Combo2"))->count(), 1) << "no partner";
            OnNextModal<Dialog>(setUp);
            Press(row, QStringLiteral("Command4"));
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
    }
};
