#pragma once

#include <QDialog>

#include <optional>

class DoubleInput;

// "クリップボードへコピー": asked before a graph sheet is copied to the clipboard;
// a new dialog every time, starting at 100 %. After exec(), ret says whether
// the user chose "OK" and Zoom holds the chosen scale as a factor (1 to 200 %).
class CopyClipBoadForm : public QDialog {
    Q_OBJECT
public:
    explicit CopyClipBoadForm(QWidget* parent = nullptr);

    // The dialog as the sheet's copy asks it: the scale as a factor, none for cancel.
    static std::optional<double> AskZoom(QWidget* owner);

    bool ret = false;
    double Zoom = 1.0;

private:
    void OKButtonClick();

    DoubleInput* perInput;
};
