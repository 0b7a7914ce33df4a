#pragma once

#include <QDialog>
#include <QPixmap>

#include <cstdint>

class QLabel;

// A small picture of a leader, a dimension line or a bar that names the parts
// their editors ask for.
class EditSamplePictForm : public QDialog {
    Q_OBJECT
public:
    enum Pattern : int16_t { QuotePattern = 0, DimensionPattern = 1, BarPattern = 2 };

    // Shows the picture of the pattern modally; any other pattern shows none.
    static void DirectShow(int16_t pattern, QWidget* parent = nullptr);

    // The picture of a pattern; a null picture for any other.
    static QPixmap SamplePicture(int16_t pattern);

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditSamplePictForm(int16_t pattern, QWidget* parent);
};
