#pragma once

// Message boxes recorded, each with its whole form, in place of being shown and
// answered from `answers` in turn, then with `answer`; the real boxes come
// back when the recorder goes.

#include "platform/MessageBoxes.h"

#include <QStringList>

#include <deque>
#include <vector>

class RecordedMessageBoxes {
public:
    RecordedMessageBoxes()
    {
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            boxes.push_back(box);
            if (answers.empty())
                return answer;
            const QMessageBox::StandardButton next = answers.front();
            answers.pop_front();
            return next;
        });
    }
    ~RecordedMessageBoxes() { MessageBoxes::SetHandler({}); }
    RecordedMessageBoxes(const RecordedMessageBoxes&) = delete;
    RecordedMessageBoxes& operator=(const RecordedMessageBoxes&) = delete;

    QStringList Texts() const
    {
        QStringList texts;
        for (const MessageBoxes::Box& box : boxes)
            texts << box.text;
        return texts;
    }

    std::vector<MessageBoxes::Box> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::deque<QMessageBox::StandardButton> answers;
};
