/*
 * Sets up the fifteen default plan-view marks from one table and moves them to and from the site
 * file in two block layouts. A load resets the marks, looks for the header and hands each line to
 * ApplyMarkLine, which lets the mark parse it and lists the lines that fail. A position is an
 * index into the table plus one, so the table's order is also the order of lines in the file. One
 * program-wide collection is created on first use and swapped as a whole.
 */
#include "files/CPlaneMarkCol.h"

#include "common/DataFileError.h"
#include "drawing/ColorPalette.h"
#include "files/InstrumentKind.h"
#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"

#include <array>
#include <memory>

namespace {

struct PlaneMarkDefault {
    int16_t kind;
    int16_t mark;
    bool weather;
};

// Positions 1 to 15 in order.
constexpr std::array<PlaneMarkDefault, CPlaneMarkCol::MarkCount> PlaneMarkDefaults = {{
    {KindWater, 4, false},
    {KindInclino, 4, false},
    {KindDist, 0, false},
    {KindStratum, 1, false},
    {KindTilt, 1, false},
    {KindExpand, 1, false},
    {KindGps, 9, false},
    {KindClinoPole, 3, false},
    {KindAnchorLdm, 3, false},
    {KindFlowMeter, 3, false},
    {KindOther, 8, false},
    {KindRain, 2, true},
    {KindSnow, 2, true},
    {KindMeltSnow, 2, true},
    {KindTemperat, 2, true},
}};

// The older block has no lines for clinopole, anchor load and flow meter.
constexpr std::array<int32_t, 12> OlderBlockPositions = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15};

const QString& PlaneMarkHeader()
{
    static const QString header = QStringLiteral("[平面図マーク]");
    return header;
}

QString RequiredMarkLine(TextLineReader& file)
{
    QString line;
    if (!file.ReadLine(line))
        throw DataFileError(QStringLiteral("平面図マークの途中でファイルが終わっています。"));
    return line;
}

} // namespace

void CPlaneMark::InitData(int16_t kind)
{
    KindID = kind;
    for (const PlaneMarkDefault& entry : PlaneMarkDefaults) {
        if (entry.kind == kind) {
            // The kind serves directly as an index here, which is limited to the kinds listed in
            // the table because the match comes first.
            name = QString::fromUtf8(InstrumentKinds[kind].name);
            Mark = entry.mark;
            // Green 50, 190, 50 is saved as "32BE32"; the weather colour 255, 150, 255 as
            // "FF96FF".
            Color = entry.weather ? WinRgb(255, 150, 255) : WinRgb(50, 190, 50);
            return;
        }
    }
}

QString CPlaneMark::SaveStr() const
{
    // The unsigned cast turns a negative colour into plain digits: -1 becomes "FFFFFFFF", which
    // SetBySaveStr can read back.
    return QString::number(uint32_t(Color), 16).toUpper() + QLatin1Char(',') + QString::number(Mark);
}

bool CPlaneMark::SetBySaveStr(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    // Answering true keeps such a line out of the skipped lines, although nothing was taken from
    // it.
    if (fields.size() != 2)
        return true;
    const QString hex = fields[0].trimmed();
    bool ok = false;
    // Eight hexadecimal digits fill 32 bits. A longer field is not converted and `ok` stays false,
    // so it is refused below like any other bad number.
    const uint32_t color = hex.size() <= 8 ? hex.toUInt(&ok, 16) : 0;
    const std::optional<int16_t> shape = TextLineReader::ToInteger(fields[1]);
    if (!ok || !shape)
        return false;
    // Both fields are converted before either is stored, so a bad shape cannot leave a mark with a
    // new colour and its old shape.
    Color = int32_t(color);
    Mark = *shape;
    return true;
}

CPlaneMarkCol::CPlaneMarkCol()
{
    InitPlaneMark();
}

void CPlaneMarkCol::InitPlaneMark()
{
    skippedLines_.clear();
    passedOverLines_ = 0;
    marks_.assign(PlaneMarkDefaults.size(), CPlaneMark());
    for (size_t i = 0; i < PlaneMarkDefaults.size(); ++i)
        marks_[i].InitData(PlaneMarkDefaults[i].kind);
}

CPlaneMark* CPlaneMarkCol::Item(int32_t position)
{
    if (position < 1 || position > count())
        return nullptr;
    return &marks_[size_t(position - 1)];
}

const CPlaneMark* CPlaneMarkCol::Item(int32_t position) const
{
    return const_cast<CPlaneMarkCol*>(this)->Item(position);
}

int16_t CPlaneMarkCol::itemIndex(int16_t kind) const
{
    // Index 0 is position 1, so the result can be passed straight to Item.
    for (size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i].KindID == kind)
            return int16_t(i + 1);
    }
    return -1;
}

bool CPlaneMarkCol::LoadPlaneMarkV7(TextLineReader& file)
{
    // Resetting before the search means that a file without the block ends with the defaults, not
    // with the marks of an earlier load.
    InitPlaneMark();
    if (!file.SkipToLine(PlaneMarkHeader()))
        return false;
    QString countText;
    if (!file.ReadItem(countText))
        throw DataFileError(QStringLiteral("平面図マークの途中でファイルが終わっています。"));
    const std::optional<int16_t> lines = TextLineReader::ToInteger(countText);
    if (!lines)
        throw DataFileError(QStringLiteral("平面図マークの値が正しくありません。"));
    // The count may differ from fifteen: with 12, positions 13 to 15 keep their defaults, and with
    // zero or less no line is read. The 32-bit counter can pass the largest 16-bit count and end
    // the loop.
    for (int32_t position = 1; position <= *lines; ++position) {
        const QString line = RequiredMarkLine(file);
        // A line beyond the fifteen marks has no mark to go to; it is read past
        // so that the blocks after it are found.
        if (position <= count())
            ApplyMarkLine(position, line);
        else
            ++passedOverLines_;
    }
    return true;
}

bool CPlaneMarkCol::LoadPlaneMarkV6(TextLineReader& file)
{
    InitPlaneMark();
    if (!file.SkipToLine(PlaneMarkHeader()))
        return false;
    // This layout has no count, so exactly twelve lines are read. The eighth goes to position 11,
    // and positions 8 to 10 stay at their defaults.
    for (int32_t position : OlderBlockPositions)
        ApplyMarkLine(position, RequiredMarkLine(file));
    return true;
}

// Item is used without a null check, so callers must pass a position from 1 to count.
void CPlaneMarkCol::ApplyMarkLine(int32_t position, const QString& line)
{
    // One mark the program cannot draw with must not cost the whole site.
    if (!Item(position)->SetBySaveStr(line))
        skippedLines_.push_back({position, line});
}

bool CPlaneMarkCol::SavePlaneMarkV7(TextLineWriter& file) const
{
    file.WriteLine(PlaneMarkHeader());
    file.WriteInteger(count());
    for (const CPlaneMark& mark : marks_)
        file.WriteLine(mark.SaveStr());
    return true;
}

bool CPlaneMarkCol::SavePlaneMark(TextLineWriter& file) const
{
    // Changes to the marks at positions 8 to 10 are not written in this layout.
    file.WriteLine(PlaneMarkHeader());
    for (int32_t position : OlderBlockPositions)
        file.WriteLine(Item(position)->SaveStr());
    return true;
}

namespace {
std::unique_ptr<CPlaneMarkCol>& PlaneMarkInstance()
{
    static std::unique_ptr<CPlaneMarkCol> marks = std::make_unique<CPlaneMarkCol>();
    return marks;
}
} // namespace

namespace ProgramPlaneMarks {

CPlaneMarkCol& Current()
{
    return *PlaneMarkInstance();
}

void Replace()
{
    // The old collection is destroyed here, so references from Current and pointers from Item must
    // not be kept across this call.
    PlaneMarkInstance() = std::make_unique<CPlaneMarkCol>();
}

} // namespace ProgramPlaneMarks
