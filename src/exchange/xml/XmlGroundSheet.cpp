/*
 * Builds the XML document of a sheet step by step and hands it over as bytes or to a device. The
 * constructor writes the title part from CurXmlHeader, so that header must be filled beforehand;
 * then come Results, Graph and Series, and at the end either Finish or Write. Long lists of values
 * stay outside the DOM tree in bulks, which are passed along when the file is put together.
 */
#include "exchange/xml/XmlGroundSheet.h"

#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/XmlHeaderSettings.h"
#include "instruments/timeseries/XmlSheetSettings.h"

namespace XMLStandardModule {

GroundSheet::GroundSheet(const QString& rootName)
{
    root = document.createElement(rootName);
    document.appendChild(root);
    WriteXmlTitleAndLocation(document, root, CurXmlHeader);
    test = Add(root, QStringLiteral("試験情報"));
    content = Add(test, QStringLiteral("測定内容"));
}

QDomElement GroundSheet::Add(QDomElement parent, const QString& name)
{
    return AddXmlElement(document, parent, name);
}

void GroundSheet::Leaf(QDomElement parent, const QString& name, const QString& text)
{
    AddXmlTextElement(document, parent, name, text);
}

// Elements follow in call order, so the sketches have to be added before the results element, and
// this call has to come before Graph.
QDomElement GroundSheet::Results(const std::array<int32_t, 4>& sketch)
{
    for (int k = 1; k <= 3; ++k)
        if (sketch[size_t(k)] != 0)
            Leaf(test, QStringLiteral("試験方法スケッチ"), QStringLiteral("SH") + XmlSheetText::TwoDigits(k) + QStringLiteral(".TIF"));
    return Add(test, QStringLiteral("測定結果"));
}

XmlBulk& GroundSheet::Bulk(QDomElement parent)
{
    // A deque keeps references to its elements valid when more are added at the end; with a
    // vector, a bulk returned earlier could be left dangling.
    XmlBulk& bulk = bulks_.emplace_back();
    bulk.Place(document, parent);
    return bulk;
}

void GroundSheet::Graph(const XmlGraphSettings& settings)
{
    // Copied because the axes are written only in Close, after the series. A second call would
    // replace the copy, and the first graph would get no axes.
    settings_ = settings;
    graph_ = Add(test, QStringLiteral("グラフ"));
    WriteXmlGraphBase(document, graph_, 1, settings_, CurXmlHeader.Decimals);
}

XmlBulk& GroundSheet::Series(int number, const QString& name)
{
    QDomElement series = Add(graph_, QStringLiteral("データ系列"));
    WriteSeriesHead(document, series, QStringLiteral("測定月日"), name, name, number);
    // Placed between head and tail, so the points the caller adds later still appear there in the
    // file.
    XmlBulk& points = Bulk(series);
    WriteSeriesTail(document, series);
    return points;
}

// Adds the axes and the comment on each call, so a sheet may be closed only once, by Finish or by
// Write. The pointers refer into bulks_ and last as long as the sheet.
std::vector<XmlBulk*> GroundSheet::Close(const QString& comment)
{
    // A sheet whose graphs its kind writes itself has no graph of the frame.
    if (!graph_.isNull())
        WriteXmlGraphBase(document, graph_, 2, settings_, CurXmlHeader.Decimals);
    if (!comment.isEmpty())
        Leaf(root, QStringLiteral("コメント"), comment);
    std::vector<XmlBulk*> bulks;
    for (XmlBulk& bulk : bulks_)
        bulks.push_back(&bulk);
    return bulks;
}

QByteArray GroundSheet::Finish(const QString& comment, int kind)
{
    const std::vector<XmlBulk*> bulks = Close(comment);
    return FinishXmlFile(document, SheetDtdFile(kind), bulks);
}

bool GroundSheet::Write(QIODevice& device, const QString& comment, int kind)
{
    const std::vector<XmlBulk*> bulks = Close(comment);
    return WriteXmlFile(device, document, SheetDtdFile(kind), bulks);
}

} // namespace XMLStandardModule
