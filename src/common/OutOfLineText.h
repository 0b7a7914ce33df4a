#pragma once

#include <QString>

#include <memory>

// A text that most records leave empty (a reading's remark), kept out of line:
// one pointer wide, and nothing allocated while empty, so that a series of a
// million readings without remarks carries no text at all. It reads and
// assigns as a QString; an empty text is the null one.
class OutOfLineText {
public:
    OutOfLineText() = default;
    OutOfLineText(const QString& text) { *this = text; }
    OutOfLineText(const OutOfLineText& other) : text_(other.text_ ? std::make_unique<QString>(*other.text_) : nullptr)
    {
    }
    OutOfLineText(OutOfLineText&&) noexcept = default;
    OutOfLineText& operator=(const OutOfLineText& other)
    {
        if (this != &other)
            text_ = other.text_ ? std::make_unique<QString>(*other.text_) : nullptr;
        return *this;
    }
    OutOfLineText& operator=(OutOfLineText&&) noexcept = default;
    OutOfLineText& operator=(const QString& text)
    {
        if (text.isEmpty())
            text_.reset();
        else if (text_)
            *text_ = text;
        else
            text_ = std::make_unique<QString>(text);
        return *this;
    }

    bool isEmpty() const { return !text_; }
    void clear() { text_.reset(); }
    QString ToString() const { return text_ ? *text_ : QString(); }
    operator QString() const { return ToString(); }

    friend bool operator==(const OutOfLineText& a, const OutOfLineText& b) { return a.ToString() == b.ToString(); }
    friend bool operator==(const OutOfLineText& a, const QString& b) { return a.ToString() == b; }

private:
    std::unique_ptr<QString> text_;
};
