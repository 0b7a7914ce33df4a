#pragma once

#include <QLatin1String>
#include <QStringView>

#include <algorithm>

// How a data line is cut into fields (FileModule::SplitDataLine), over a view
// of its characters: the decoded text of a line, or the bytes of a line of
// plain ASCII, whose characters they are. Readers of large files cut their
// plain lines without making a text of each.
namespace DataLineFields {

// What Split found: how many fields it handed on, and whether a "/" was met
// in the part scanned.
struct Cut {
    int stored = 0;
    bool dated = false;
};

// The view without half-width blanks at its ends (a tab or a full-width
// blank belongs to a field).
template <class View>
View Trimmed(View text)
{
    while (!text.isEmpty() && text.front().unicode() == u' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() == u' ')
        text.chop(1);
    return text;
}

// Cuts `line` by the rules of SplitDataLine into `count` fields at most
// (count >= 2), handing each to `onField(index, field)` in order; the fields
// from `stored` on are empty.
template <class View, class OnField>
Cut Split(View line, int count, int blank, OnField onField)
{
    count = std::max(count, 2);
    const char16_t separator = blank != 0 ? u' ' : u',';
    qsizetype pos = 0;
    while (pos < line.size() && line[pos].unicode() == u' ')
        ++pos;
    Cut cut;
    int i = 0;
    qsizetype start = pos;
    for (; pos < line.size(); ++pos) {
        const char16_t c = line[pos].unicode();
        if (c != separator && c != u'/' && c != u':')
            continue;
        if (c == u'/')
            cut.dated = true;
        if (c == u',' || pos > start) {
            onField(i, Trimmed(line.mid(start, pos - start)));
            ++i;
        }
        start = pos + 1;
        if (i >= count - 1)
            break;
    }
    onField(i, Trimmed(line.mid(std::min(start, line.size()))));
    cut.stored = i + 1;
    return cut;
}

} // namespace DataLineFields
