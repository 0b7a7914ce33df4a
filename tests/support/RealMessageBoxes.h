#pragma once

// The program's message boxes shown as the user sees them: real modal boxes,
// which take the activation and move the focus as on the user's screen, each
// answered once it is the active window and, under a window manager, framed.
// Their texts are recorded.

#include "ChildScreen.h"

#include "platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace RealMessageBoxes {

// Whether the box shows as the user sees it: under a window manager, framed.
inline bool Framed(QWidget& box)
{
    return ChildScreen::DeskOf() != ChildScreen::Desk::Openbox || !box.windowHandle()->frameMargins().isNull();
}

// Each box answers `answer` when it has that button and its first button
// otherwise (the OK of a warning). Both are read when the box shows.
inline void Show(QStringList& texts, const QMessageBox::StandardButton& answer)
{
    MessageBoxes::SetHandler([&texts, &answer](QWidget* parent, const MessageBoxes::Box& box) {
        texts.append(box.text);
        QMessageBox shown(QMessageBox::NoIcon, box.title, box.text, box.buttons, parent);
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, &shown, [&shown, &answer, &answering, deadline] {
            // A box shown over this one is answered first; one the window
            // manager has not framed yet is not in front of the user.
            if ((QApplication::activeWindow() != &shown || !Framed(shown)) && !deadline.hasExpired())
                return;
            answering.stop();
            EXPECT_EQ(QApplication::activeWindow(), &shown) << "the box never took the activation";
            QAbstractButton* button = shown.button(answer);
            if (!button && !shown.buttons().isEmpty())
                button = shown.buttons().front();
            if (button)
                button->click();
            else
                shown.done(QMessageBox::Ok);
        });
        answering.start(1);
        return static_cast<QMessageBox::StandardButton>(shown.exec());
    });
}

// The real boxes for as long as it lives, each answered with its first
// button (the OK of a warning), their texts in `texts`.
class Shown {
public:
    Shown() { Show(texts, answer_); }
    ~Shown() { MessageBoxes::SetHandler({}); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    QStringList texts;

private:
    QMessageBox::StandardButton answer_ = QMessageBox::NoButton;
};

} // namespace RealMessageBoxes
