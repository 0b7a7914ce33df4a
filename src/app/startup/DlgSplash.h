#pragma once

#include <QPixmap>
#include <QSplashScreen>

// The window shown while the program starts: our own picture of a watched
// slope with the program's name, 500 x 400 pixels.
class DlgSplash : public QSplashScreen {
    Q_OBJECT
public:
    DlgSplash();

    static constexpr int PictureWidth = 500;
    static constexpr int PictureHeight = 400;

    // The picture, painted anew at each call.
    static QPixmap Image1();
};
