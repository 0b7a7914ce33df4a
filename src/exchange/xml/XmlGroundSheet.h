#pragma once

#include "exchange/xml/XmlGraphBase.h"
#include "exchange/xml/XmlSheetFile.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class QIODevice;

// The frame the sheets of ground tiltmeters and extensometers share: the root
// with "標題情報" from the working header, "試験情報" with "測定内容", the
// sketches done, "測定結果", one "グラフ" of numbered series, "コメント", and
// the finished file naming the kind's DTD. The long parts (readings, points)
// are written as bulks.
namespace XMLStandardModule {

class GroundSheet {
public:
    explicit GroundSheet(const QString& rootName);

    QDomDocument document;
    QDomElement root;
    QDomElement test;
    QDomElement content;

    QDomElement Add(QDomElement parent, const QString& name);
    void Leaf(QDomElement parent, const QString& name, const QString& text);
    // "試験方法スケッチ" SH01.TIF to SH03.TIF for the sketches done, then the
    // empty "測定結果".
    QDomElement Results(const std::array<int32_t, 4>& sketch);
    // The bulk at the end of `parent`.
    XmlBulk& Bulk(QDomElement parent);
    // "グラフ" with its base information.
    void Graph(const XmlGraphSettings& settings);
    // One "データ系列" over "測定月日"; its points go into the bulk returned.
    XmlBulk& Series(int number, const QString& name);
    // The axes, "コメント" when `comment` is not empty, and the whole file.
    QByteArray Finish(const QString& comment, int kind);
    // The same file sent to `device` in pieces, the bulks as they are, never
    // the whole file at once. False when the device refused a write.
    bool Write(QIODevice& device, const QString& comment, int kind);

private:
    // The axes and the comment; the bulks in the order of the file.
    std::vector<XmlBulk*> Close(const QString& comment);

    std::deque<XmlBulk> bulks_;
    XmlGraphSettings settings_;
    QDomElement graph_;
};

} // namespace XMLStandardModule
