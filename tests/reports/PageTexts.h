#pragma once

// What a report page says, read from its page document: the texts of a page,
// and the texts that stand on one line beside a row's name.

#include "platform/printdoc/PrintDocument.h"

#include <QStringList>

#include <algorithm>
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
