#include "mapviewer/request/RequestParser.h"

#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace {

using boost::property_tree::ptree;

// Any failure inside the document; Read turns it into false.
struct RequestFault {};

std::string_view TrimmedNumber(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

int DecimalInt(std::string_view text)
{
    text = TrimmedNumber(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw RequestFault{};
    return value;
}

double RealNumber(std::string_view text)
{
    text = TrimmedNumber(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        throw RequestFault{};
    return value;
}

// The colour is the text with "0x" put in front, read in base 16 as far as it
// goes: "ff" is 255, and "0xff", read as "0x0xff", is 0.
int HexColor(std::string_view text)
{
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error == std::errc::invalid_argument)
        return 0; // only the "0" of the prefix
    if (error != std::errc() || value > unsigned(std::numeric_limits<int>::max()))
        throw RequestFault{};
    (void)end;
    return int(value);
}

std::optional<std::string> Attribute(const ptree& node, const char* name)
{
    const auto attributes = node.get_child_optional("<xmlattr>");
    if (!attributes)
        return std::nullopt;
    const auto value = attributes->get_child_optional(ptree::path_type(name, '\0'));
    if (!value)
        return std::nullopt;
    return value->data();
}

int IntAttribute(const ptree& node, const char* name, int fallback)
{
    const auto text = Attribute(node, name);
    return text ? DecimalInt(*text) : fallback;
}

// Elements only: the attributes and comments of a node are children too.
bool IsElement(const ptree::value_type& child) { return child.first.empty() || child.first.front() != '<'; }

// The deepest nesting of elements, found by scanning the tags, so that the
// parser, which recurses per level, never meets a file nested past `limit`.
// A document type declaration fails too: the parser skips its bracketed
// subset whole, while this scan would count the tags inside it, so the two
// would part. The main program never writes one.
bool NestingWithin(std::string_view bytes, int limit)
{
    int depth = 0;
    size_t i = 0;
    const auto skipPast = [&](std::string_view end) {
        const size_t at = bytes.find(end, i);
        i = at == std::string_view::npos ? bytes.size() : at + end.size();
    };
    while ((i = bytes.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = bytes.substr(i);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!")) {
            return false;
        } else if (rest.starts_with("</")) {
            --depth;
            skipPast(">");
        } else {
            // A start tag ends at the first '>' outside its quoted values.
            char quote = 0;
            size_t j = i + 1;
            for (; j < bytes.size(); ++j) {
                const char c = bytes[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (j >= bytes.size())
                return true; // not well-formed: the parser says so
            if (bytes[j - 1] != '/' && ++depth > limit)
                return false;
            i = j + 1;
        }
    }
    return true;
}

} // namespace

RequestParser::RequestParser(XyToBlFunction xyToBl) : xyToBl_(std::move(xyToBl)) {}

void RequestParser::Reset()
{
    hostName_ = "UnKnown";
    mode_ = "Map";
    centerPos_ = CenterPosRecord();
    parts_.clear();
}

bool RequestParser::Read(const QString& path)
{
    Reset();
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        return false;
    return ReadBytes(bytes.toStdString());
}

bool RequestParser::ReadBytes(const std::string& bytes)
{
    Reset();
    bool read = false;
    try {
        read = bytes.size() <= size_t(MaxFileBytes) && NestingWithin(bytes, MaxNesting) && Parse(bytes);
    } catch (const RequestFault&) {
    } catch (const boost::property_tree::ptree_error&) {
    } catch (const std::bad_alloc&) {
    }
    if (!read)
        Reset();
    return read;
}

bool RequestParser::Parse(const std::string& bytes)
{
    ptree document;
    {
        // The texts stay the code page's bytes: the parser does not decode them.
        std::istringstream in(bytes);
        boost::property_tree::read_xml(in, document, boost::property_tree::xml_parser::no_comments);
    }
    const auto param = document.get_child_optional("param");
    if (!param)
        return false;

    if (const auto host = param->get_child_optional("hostApp")) {
        if (auto name = Attribute(*host, "name"))
            hostName_ = std::move(*name);
        if (auto mode = Attribute(*host, "mode"))
            mode_ = std::move(*mode);
    }

    const auto center = param->get_child_optional("centerPos");
    if (center) {
        centerPos_.gsiClass = IntAttribute(*center, "gsiClass", centerPos_.gsiClass);
        centerPos_.level = IntAttribute(*center, "level", centerPos_.level);
        if (const auto scale = Attribute(*center, "scaleRate"))
            centerPos_.scaleRate = RealNumber(*scale);
        centerPos_.jpRectNo = IntAttribute(*center, "jpRectNo", 0);
        if (const auto lon = Attribute(*center, "lonX"))
            centerPos_.lonX = RealNumber(*lon);
        if (const auto lat = Attribute(*center, "latY"))
            centerPos_.latY = RealNumber(*lat);
    }
    if (centerPos_.jpRectNo != 0) {
        const Geo::PointD lonLat =
            xyToBl_ ? xyToBl_(centerPos_.lonX, centerPos_.latY, centerPos_.jpRectNo) : Geo::PointD();
        centerPos_.lonX = lonLat.IsEmpty() ? Geo::UnsetCoordinate : lonLat.GetX();
        centerPos_.latY = lonLat.IsEmpty() ? Geo::UnsetCoordinate : lonLat.GetY();
    }
    // The map is centred on a longitude and latitude: one off the globe, or
    // left unset by a failed conversion, is out of range. The figure mode's
    // centre is the first instrument's drawing position, any number. Every
    // mode that does not start the figure mode starts the map, whatever its
    // case, so the same rule decides here.
    if (!StartsFigureMode(mode_) &&
        (!(std::abs(centerPos_.latY) <= 90.0) || !(std::abs(centerPos_.lonX) <= 180.0)))
        return false;
    centerPos_.baseJpProjNo = center ? IntAttribute(*center, "baseJpProjNo", 1) : 1;

    // Parts sharing an id each carry the points of all of them, in document
    // order: the parts are grouped by id once, and each group's points are
    // read once and shared by its parts.
    struct IdGroup {
        std::vector<const ptree*> pointLists;
        int64_t pointCount = 0;
        std::vector<PointRecord> points;
        int64_t firstPart = -1;
        bool pointsRead = false;
    };
    std::vector<std::pair<const ptree*, IdGroup*>> partsInOrder;
    std::unordered_map<std::string, IdGroup> groups;
    for (const ptree::value_type& child : *param) {
        if (child.first != "parts")
            continue;
        const auto id = Attribute(child.second, "id");
        if (!id)
            continue;
        const auto points = child.second.get_child_optional("points");
        if (!points)
            return false;
        IdGroup& group = groups[*id];
        group.pointLists.push_back(&*points);
        for (const ptree::value_type& point : *points)
            group.pointCount += IsElement(point) ? 1 : 0;
        partsInOrder.emplace_back(&child.second, &group);
    }
    int64_t pointRecords = 0;
    for (const auto& [id, group] : groups) {
        pointRecords += int64_t(group.pointLists.size()) * group.pointCount;
        if (pointRecords > MaxPointRecords)
            return false;
    }

    const auto readPoint = [this](const ptree& node) {
        PointRecord point;
        point.SetName(Attribute(node, "name").value_or(std::string()));
        point.SetVisible(Attribute(node, "visible") == std::optional<std::string>("1"));
        point.SetReferType(IntAttribute(node, "referType", 0));
        point.SetJpRectNo(IntAttribute(node, "jpRectNo", 0));
        point.SetFilePath(Attribute(node, "filepath").value_or(std::string()));
        double first = Geo::UnsetCoordinate;
        double second = Geo::UnsetCoordinate;
        if (const auto lon = Attribute(node, "lonX"); lon && !lon->empty())
            first = RealNumber(*lon);
        if (const auto lat = Attribute(node, "latY"); lat && !lat->empty())
            second = RealNumber(*lat);
        Geo::PointBase& target = point.GetReferType() == 1 ? static_cast<Geo::PointBase&>(point.GetLonLatPoint())
                                                           : static_cast<Geo::PointBase&>(point.GetPlanePoint());
        target.SetX(first);
        target.SetY(second);
        if (point.GetReferType() == 2 && !point.GetPlanePoint().IsEmpty() && xyToBl_) {
            const Geo::PointD lonLat = xyToBl_(first, second, point.GetJpRectNo());
            if (!lonLat.IsEmpty()) {
                point.GetLonLatPoint().SetX(lonLat.GetX());
                point.GetLonLatPoint().SetY(lonLat.GetY());
            }
        }
        return point;
    };

    parts_.reserve(partsInOrder.size());
    for (const auto& [node, group] : partsInOrder) {
        PartsRecord part;
        part.SetId(*Attribute(*node, "id"));
        part.SetName(Attribute(*node, "name").value_or(std::string()));
        part.SetShape(IntAttribute(*node, "shape", 1));
        if (const auto color = Attribute(*node, "color"))
            part.SetColor(HexColor(*color));
        if (!group->pointsRead) {
            group->points.reserve(size_t(group->pointCount));
            for (const ptree* list : group->pointLists)
                for (const ptree::value_type& point : *list)
                    if (IsElement(point))
                        group->points.push_back(readPoint(point.second));
            group->pointsRead = true;
        }
        // The parts of an id share one list of its points until one changes.
        if (group->firstPart < 0) {
            part.GetPoints() = std::move(group->points);
            group->firstPart = static_cast<int64_t>(parts_.size());
        } else {
            part.SharePointsWith(parts_[size_t(group->firstPart)]);
        }
        parts_.push_back(std::move(part));
    }
    return true;
}

bool RequestParser::StartsFigureMode(const std::string& mode)
{
    // Only single-byte letters are raised: the second byte of a double-byte
    // character may be a letter's code.
    std::string upper = mode;
    for (size_t i = 0; i < upper.size(); ++i) {
        if (Cp932::IsLeadByte(uint8_t(upper[i])))
            ++i;
        else if (upper[i] >= 'a' && upper[i] <= 'z')
            upper[i] = char(upper[i] - 'a' + 'A');
    }
    return upper.find("FIGURE") != std::string::npos;
}

RequestFileResult ReadAndDeleteRequest(RequestParser& parser, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return RequestFileResult::Missing;
    const bool read = parser.Read(path);
    QFile::remove(path);
    return read ? RequestFileResult::Read : RequestFileResult::Unreadable;
}
