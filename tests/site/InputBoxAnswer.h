#pragma once

// Answers the next input box as a user would, once it is up: enters `text`
// over the proposed one and presses Enter, or presses Escape when there is no
// text. What the box showed is kept for the test to check.

#include <QApplication>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

struct InputBoxAnswer {
    bool shown = false;
    QString title;
    QString prompt;
    QString proposed;

    void Next(std::optional<QString> text)
    {
        QTimer::singleShot(0, [this, text] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no input box is up";
                return;
            }
            shown = true;
            title = box->windowTitle();
            prompt = box->labelText();
            proposed = box->textValue();
            auto* edit = box->findChild<QLineEdit*>();
            if (!text || !edit) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            edit->selectAll();
            // Japanese text arrives as the input method commits it.
            QInputMethodEvent typed;
            typed.setCommitString(*text);
            QApplication::sendEvent(edit, &typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    // For an action that must ask nothing: a box that comes up anyway fails
    // the test and is closed. The caller lets pending events run afterwards.
    static void NoneExpected()
    {
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "an input box came up: " << box->labelText().toStdString();
                box->reject();
            }
        });
    }
};
