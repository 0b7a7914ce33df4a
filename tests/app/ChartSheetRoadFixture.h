#pragma once

// The chart sheets' road tests: the composed program on a site whose
// readings start on ChartRecordingView::Day0, its graph sheets over the 60
// days from then, open in the main window; and a recording view to draw a
// chart on.

#include "ChartRecordingView.h"
#include "SheetSiteFixture.h"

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
};
