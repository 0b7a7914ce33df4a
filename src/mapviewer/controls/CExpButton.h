#pragma once

#include <QImage>
#include <QPushButton>
#include <QRect>

#include <cstdint>

class DrawSurface;

// The control kit's owner-drawn push button: eight looks, a checked state that
// the owner or a click sets, a hot state that the owner sets, and bitmaps.
// Colours are Windows colour values 0x00BBGGRR, as the drawing surface takes them.
class CExpButton : public QPushButton {
    Q_OBJECT

public:
    // What the item looks like at the moment it is drawn.
    struct ItemState {
        bool held = false;      // the mouse button is down on it
        bool focused = false;
        bool disabled = false;
    };

    explicit CExpButton(QWidget* parent = nullptr);
    explicit CExpButton(const QString& text, QWidget* parent = nullptr);

    int look = 0;  // 0..7; any other draws nothing
    bool toggle = false;
    bool checked = false;
    bool hot = false;
    bool useDisabledBitmap = false;
    bool multiLine = false;
    Qt::Alignment horizontalAlignment = Qt::AlignHCenter;
    Qt::Alignment verticalAlignment = Qt::AlignVCenter;
    uint32_t textColour = 0;
    uint32_t colourA = 0;         // face
    uint32_t colourB = 0xFFFFFF;  // face 2, frame
    uint32_t colourC = 0;         // checked face
    uint32_t colourD = 0xFFFFFF;  // hot or checked face 2
    uint32_t colourE = 0;         // highlight
    uint32_t colourF = 0;         // light
    uint32_t colourG = 0;         // shadow
    uint32_t colourH = 0;         // dark shadow
    QImage normalBitmap;
    QImage pressedBitmap;
    QImage disabledBitmap;

    // Draws the button in `rect` of the surface for the given state.
    void DrawItem(DrawSurface& dc, const QRect& rect, const ItemState& state) const;
    // The state the widget is in now.
    ItemState CurrentState() const;

    static uint32_t ToColourRef(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void TakeSystemColours();
    void DrawText(DrawSurface& dc, QRect rect, const ItemState& state) const;
    void DrawBitmap(DrawSurface& dc, const QRect& rect, const ItemState& state) const;
};
