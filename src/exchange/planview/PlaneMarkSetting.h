#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class CPlaneMarkCol;
class QComboBox;
class QLabel;
class QPushButton;
class QvColorDialog;

// The site's plan-view marks: per instrument and weather kind a shape and a
// colour. The marks change only on OK, which also marks the site changed.
class PlaneMarkSetting : public QDialog {
    Q_OBJECT
public:
    // Works on `marks`, the open site's.
    explicit PlaneMarkSetting(CPlaneMarkCol& marks, QWidget* parent = nullptr);
    ~PlaneMarkSetting() override;

    // The menu command: the dialog on the open site's marks. True after OK.
    static bool EditSiteMarks(QWidget* owner);

    // The shape names of the picker, shapes 0 to 9.
    static QString ShapeText(int16_t shape);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseColor(size_t row);
    void SetBoxColor(size_t row, int32_t color);
    void OnOK();

    CPlaneMarkCol& marks_;
    // Rows 1 to 15 at 0 to 14.
    std::vector<QLabel*> lblName_;
    std::vector<QComboBox*> ExCombo6_;
    std::vector<QLabel*> picColor_;
    std::vector<int32_t> colors_;
    QPushButton* OKButton_;
    QPushButton* CancelButton_;
    std::unique_ptr<QvColorDialog> CommonDialog1_;
};
