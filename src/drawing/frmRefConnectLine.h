#pragma once

#include <QDialog>
#include <QImage>

// A small reference window that figure settings dialogs open beside their
// "join / break at a blank reading" options: two example pictures show what each
// choice draws. It changes nothing.
class frmRefConnectLine : public QDialog {
    Q_OBJECT
public:
    explicit frmRefConnectLine(QWidget* parent = nullptr);

    // The 200 x 150 example of two series with one missing reading each: joined
    // across the gap (emphasised) or broken there.
    static QImage ExamplePicture(bool joinAcrossBlank);
};
