#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

// A window that shows one explanatory picture at its own size, with a close
// button on a band below it. The caller prepares it with SetupPicture and
// shows it modally.
class frmPicture : public QDialog {
    Q_OBJECT
public:
    explicit frmPicture(QWidget* parent = nullptr);

    // Takes the caption, loads the picture and sizes the window to it. False,
    // with the window left as it was, when the file holds no readable picture.
    bool SetupPicture(const QString& pictureFile, const QString& caption);

    // The inner size, in twips, of the window around a picture: a margin of
    // PictureMarginTwips on either side, the button's height and 400 below.
    static QSize ClientSizeTwips(QSize pictureTwips, int32_t okButtonHeightTwips);
    static constexpr int32_t PictureMarginTwips = 100;

    // Shows the picture modally over the active window; a file that cannot be
    // shown is told instead of opening an empty window.
    static void ShowModal(const QString& pictureFile, const QString& caption);

private:
    QLabel* Picture1;
    QWidget* ShapeBottom;
    QPushButton* OKButton;
};
