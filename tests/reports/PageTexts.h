#pragma once

// What a report page says, read from its page document: the texts of a page,
// and the texts that stand on one line beside a row's name; whether two
// documents draw the same.

#include "platform/printdoc/PrintDocument.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

inline QStringList TextsOn(const PrintDocument& doc, int page)
{
    QStringList texts;
    for (const auto& e : doc.Elements(page))
        if (e.kind == PrintDocument::ElementKind::Text && !e.text.isEmpty())
            texts << e.text;
    return texts;
}

// The texts drawn on the line of `name`, left to right, the name itself left out.
inline QStringList RowOf(const PrintDocument& doc, int page, const QString& name)
{
    const auto elements = doc.Elements(page);
    double y = -1;
    for (const auto& e : elements)
        if (e.kind == PrintDocument::ElementKind::Text && e.text == name)
            y = e.y1;
    std::vector<std::pair<double, QString>> row;
    for (const auto& e : elements)
        if (e.kind == PrintDocument::ElementKind::Text && e.y1 == y && e.text != name && !e.text.isEmpty())
            row.push_back({e.x1, e.text});
    std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& r : row)
        texts << r.second;
    return texts;
}

// Whether two page documents draw the same, element by element and to the
// last bit of every position; the first difference otherwise, in `why`.
inline bool SamePages(const PrintDocument& a, const PrintDocument& b, QString& why)
{
    if (a.PageCount() != b.PageCount()) {
        why = QStringLiteral("%1 pages against %2").arg(a.PageCount()).arg(b.PageCount());
        return false;
    }
    for (int page = 1; page <= a.PageCount(); ++page) {
        const auto x = a.Elements(page), y = b.Elements(page);
        if (a.PageOrientation(page) != b.PageOrientation(page) || x.size() != y.size()) {
            why = QStringLiteral("page %1: its orientation or its %2 elements against %3").arg(page).arg(x.size()).arg(y.size());
            return false;
        }
        for (size_t i = 0; i < x.size(); ++i) {
            const auto& e = x[i];
            const auto& f = y[i];
            const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
            if (e.kind != f.kind || bits(e.x1) != bits(f.x1) || bits(e.y1) != bits(f.y1) || bits(e.x2) != bits(f.x2) ||
                bits(e.y2) != bits(f.y2) || e.text != f.text || e.fontName != f.fontName ||
                bits(e.fontSize) != bits(f.fontSize) || e.fontBold != f.fontBold || e.fontItalic != f.fontItalic ||
                e.textColor != f.textColor || e.penStyle != f.penStyle || e.penWidth != f.penWidth ||
                e.penColor != f.penColor || e.brushStyle != f.brushStyle) {
                why = QStringLiteral("page %1, element %2: \"%3\" against \"%4\"").arg(page).arg(i).arg(e.text, f.text);
                return false;
            }
        }
    }
    return true;
}
