#pragma once

class CFigure;

// One row of the settings-copy dialog: a figure of the sheet and its partner,
// with the tests whether either shows the same data as another figure.
class CCopingFigureInfo {
public:
    CFigure* Figure1() const { return figure1_; }
    void SetFigure1(CFigure* figure) { figure1_ = figure; }
    CFigure* Figure2() const { return figure2_; }
    void SetFigure2(CFigure* figure) { figure2_ = figure; }

    // True when aFigure shows the same data as Figure1 (Figure2): the same data
    // type and the same instrument name.
    bool IsEqualData1Type(const CFigure* aFigure) const { return IsEqualData(figure1_, aFigure); }
    bool IsEqualData2Type(const CFigure* aFigure) const { return IsEqualData(figure2_, aFigure); }

private:
    static bool IsEqualData(const CFigure* rowFigure, const CFigure* aFigure);

    CFigure* figure1_ = nullptr;
    CFigure* figure2_ = nullptr;
};
