/*
 * Carries the drawing settings between a figure and a plain set of values, so that edits stay off
 * the figure until they are applied. FromFigure reads the members and the curve slots and folds
 * each slot's thickness and pattern into one line style code; ApplyTo splits the code again and
 * writes everything but the height back. A setting added to one direction needs the other as well,
 * or an edit is lost or a default overwrites the figure.
 */
#include "analysis/regression/figure/ARWCtlDisplaySettings.h"

#include "analysis/regression/figure/CFigCorrelation.h"
#include "drawing/DrawDefine.h"

ARWCtlDisplaySettings ARWCtlDisplaySettings::FromFigure(const CFigCorrelation& figure)
{
    ARWCtlDisplaySettings s;
    s.Title = figure.Title;
    s.TiFont = figure.TiFont.Copy();
    s.MeFont = figure.MeFont.Copy();
    s.DeFont = figure.DeFont.Copy();
    s.AutoDataYMax = figure.AutoDataYMax;
    s.AutoDataYMin = figure.AutoDataYMin;
    s.AutoMePitch = figure.AutoMePitch;
    s.AutoMeSubPitch = figure.AutoMeSubPitch;
    s.DataYMax = figure.DataYMax;
    s.DataYMin = figure.DataYMin;
    s.MePitch = figure.MePitch;
    s.MeSubPitch = figure.MeSubPitch;
    s.MeStyle = figure.MeStyle;
    s.MeSubStyle = figure.MeSubStyle;
    s.MeFontPos = figure.MeFontPos;
    // LastSlot is included and the arrays hold four entries, so it may not go above 3.
    for (int16_t k = 0; k <= CFigCorrelation::LastSlot; ++k) {
        const size_t i = size_t(k);
        s.LDraw[i] = figure.LDraw(k);
        s.lColor[i] = figure.lColor(k);
        s.LineStyle[i] = DrawDefine::PenPartsToLineStyle(figure.LThick(k), figure.LStyle(k));
        s.LMark[i] = figure.LMark(k);
    }
    s.LSize = figure.LSize;
    s.DrawMemoriLine = figure.DrawMemoriLine;
    s.DrawMonthLine = figure.DrawMonthLine;
    s.LPitchG2 = figure.LPitchG2;
    s.LStartG2 = figure.LStartG2;
    s.LineKessokuType = figure.LineKessokuType;
    // Goes one way only: ApplyTo does not write the height back.
    s.FigureHeight = figure.Height();
    return s;
}

// Overwrites without comparing, so the decision lies with the caller: ARWCtlForm::ShowInDirect
// calls it only after OK.
void ARWCtlDisplaySettings::ApplyTo(CFigCorrelation& figure) const
{
    figure.Title = Title;
    figure.TiFont = TiFont;
    figure.MeFont = MeFont;
    figure.DeFont = DeFont;
    figure.AutoDataYMax = AutoDataYMax;
    figure.AutoDataYMin = AutoDataYMin;
    figure.AutoMePitch = AutoMePitch;
    figure.AutoMeSubPitch = AutoMeSubPitch;
    figure.DataYMax = DataYMax;
    figure.DataYMin = DataYMin;
    figure.MeStyle = MeStyle;
    figure.MePitch = MePitch;
    figure.MeSubStyle = MeSubStyle;
    figure.MeSubPitch = MeSubPitch;
    figure.MeFontPos = MeFontPos;
    for (int16_t k = 0; k <= CFigCorrelation::LastSlot; ++k) {
        const size_t i = size_t(k);
        figure.SetLDraw(k, LDraw[i]);
        figure.SetlColor(k, lColor[i]);
        // A code outside the list leaves the figure's own thickness and pattern.
        int16_t thick = figure.LThick(k);
        int16_t pattern = figure.LStyle(k);
        DrawDefine::LineStyleToPenParts(LineStyle[i], thick, pattern);
        figure.SetLThick(k, thick);
        figure.SetLStyle(k, pattern);
        figure.SetLMark(k, LMark[i]);
    }
    figure.LSize = LSize;
    figure.DrawMemoriLine = DrawMemoriLine;
    figure.DrawMonthLine = DrawMonthLine;
    figure.LPitchG2 = LPitchG2;
    figure.LStartG2 = LStartG2;
    figure.LineKessokuType = LineKessokuType;
}
