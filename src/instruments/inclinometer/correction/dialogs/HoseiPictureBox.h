#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class DrawSurface;

// The picture surface of a correction-state graph: keeps the last drawing as
// an image of the widget's size and shows it. A double click is handed on.
class HoseiPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit HoseiPictureBox(QWidget* parent = nullptr);

    // Clears the picture to the colour.
    void SetBackColor(const QColor& colour);
    // Draws into the picture through a surface of its size (pixels, y downwards).
    void Paint(const std::function<void(DrawSurface& surface, QSize pixels)>& draw);
    const QImage& Picture() const { return picture_; }

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QColor back_;
};
