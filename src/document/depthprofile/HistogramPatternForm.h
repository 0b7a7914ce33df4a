#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;
class QWidget;

// "作図パターン": the drawing pattern of a displacement-by-depth figure, 0 A
// (time chart), 1 B (profile), 2 C (strain). The caller sets PatternKind, shows
// the dialog modally and, when DialogOK and IsChangedPattern, takes
// PatternKind and the change code. A changed pattern is confirmed first,
// since the callers start their reference dates afresh after it.
class HistogramPatternForm : public QDialog {
    Q_OBJECT
public:
    explicit HistogramPatternForm(QWidget* parent = nullptr);

    int32_t PatternKind = 0;
    int32_t FirstKind = 0;
    bool DialogOK = false;

    bool IsChangedPattern() const { return FirstKind != PatternKind; }
    // (FirstKind + 1) x 100 + (PatternKind + 1) after a change, 0 without one.
    int32_t GetChangedPatternHistory() const;

    std::array<QRadioButton*, 3> Option2{};
    std::array<QWidget*, 3> PictureNum{};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int32_t kind);
    void OKButtonClick();
};
