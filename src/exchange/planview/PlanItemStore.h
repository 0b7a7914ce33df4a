#pragma once

// What plan views and cross sections share: the record table parallel to
// OpenGenba's name list of the kind, the list operations and the body of the
// ".pln" and ".crs" files. The two families differ only in the traits below.

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "exchange/planview/PlanItemRecords.h"
#include "files/CGenbaItem.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QString>

#include <functional>
#include <new>
#include <vector>

namespace PlanItemStore {

inline constexpr char CurrentLayoutVersion[] = "5.90.000"; // older files are rewritten at the next save
// The version-6 save format writes "6.00.001"; it knows no clinopoles, anchor
// load meters or flow meters.
inline constexpr char Version6First[] = "6.00.000";
inline constexpr char Version6Last[] = "6.00.001";
// An entry holds at least its kind and its name's byte count.
inline constexpr qsizetype MinEntryBytes = 4;

template <class Record>
struct Family;

template <>
struct Family<PlaneItemRecord> {
    static constexpr int Kind = KindPlane;
    static constexpr bool HasCoordType = true;
    static constexpr bool LeavesNewKindsOutOfVersion6 = true;
    static std::vector<PlaneItemRecord>& Table() { return PlaneItems; }
};

template <>
struct Family<CrossItemRecord> {
    static constexpr int Kind = KindCross;
    static constexpr bool HasCoordType = false;
    static constexpr bool LeavesNewKindsOutOfVersion6 = false;
    static std::vector<CrossItemRecord>& Table() { return CrossItems; }
};

template <class Record>
QStringList& Names()
{
    return OpenGenba.NameList[size_t(Family<Record>::Kind)];
}

template <class Record>
Record* At(int32_t index)
{
    auto& table = Family<Record>::Table();
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

template <class Record>
void Clear(Record& record)
{
    record = Record{};
}

template <class Record>
void MarkModified(Record& record)
{
    record.Modified = true;
    GenbaModule::SetGenbaChanged();
}

// The table sized to the name list, each record carrying its name.
template <class Record>
void ResizeToNames(int32_t count)
{
    auto& table = Family<Record>::Table();
    table.assign(size_t(std::max(count, 0)), Record{});
    const QStringList& names = Names<Record>();
    for (int32_t i = 0; i < count && i < names.size(); ++i)
        table[size_t(i)].Name = names.at(i);
}

template <class Record>
int32_t Add(const QString& name)
{
    QStringList& names = Names<Record>();
    auto& table = Family<Record>::Table();
    table.resize(size_t(names.size()));
    names.append(name);
    table.emplace_back();
    table.back().Name = name;
    return int32_t(table.size() - 1);
}

template <class Record>
int32_t Find(const QString& name)
{
    const auto& table = Family<Record>::Table();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].Name == name)
            return int32_t(i);
    return -1;
}

template <class Record>
bool IsNameUsed(const QString& name, int32_t ownIndex)
{
    const auto& table = Family<Record>::Table();
    const QString upper = name.toUpper();
    for (size_t i = 0; i < table.size(); ++i) {
        if (int32_t(i) != ownIndex && table[i].Name.toUpper() == upper) {
            MessageBoxes::Show(nullptr, QStringLiteral("この名称はすでに存在するので使用できません。"),
                               MessageBoxes::Icon::Warning);
            return true;
        }
    }
    return false;
}

template <class Record>
void RemoveAt(int32_t index)
{
    QStringList& names = Names<Record>();
    auto& table = Family<Record>::Table();
    if (index >= 0 && index < names.size())
        names.removeAt(index);
    if (index >= 0 && size_t(index) < table.size())
        table.erase(table.begin() + index);
}

template <class Record>
void Remove(const QString& name)
{
    const int32_t index = Find<Record>(name);
    if (index >= 0)
        RemoveAt<Record>(index);
}

// The user's deletion of an item; `updateTree` removes its leaf and updates or
// removes its kind's folder, given how many items of the kind remain.
template <class Record>
bool Delete(QWidget* parent, const QString& name, const std::function<void(int32_t remaining)>& updateTree)
{
    constexpr int kind = Family<Record>::Kind;
    const QString question = QString::fromUtf8(InstrumentKinds[kind].name) + QStringLiteral("「") + name +
                             QStringLiteral("」を現場から削除します。よろしいですか？");
    if (MessageBoxes::Show(parent, question, MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    Remove<Record>(name);
    if (updateTree)
        updateTree(OpenGenba.Count(kind));
    PendingDeletions::Current().EnterDeleteItem(kind, name);
    return true;
}

template <class Record>
int32_t FindItemOfKind(int16_t kind, const Record& record)
{
    for (size_t i = 0; i < record.Items.size(); ++i)
        if (record.Items[i].Kind == kind)
            return int32_t(i);
    return -1;
}

template <class Record>
void RemoveItemAt(int32_t index, Record& record)
{
    if (index < 0 || size_t(index) >= record.Items.size())
        return;
    record.Items.erase(record.Items.begin() + index);
    record.Count = int32_t(record.Items.size());
}

// The record without the entries the version-6 format cannot hold.
template <class Record>
Record WithoutNewKinds(const Record& record)
{
    Record copy = record;
    for (int16_t kind : {int16_t(KindClinoPole), int16_t(KindAnchorLdm), int16_t(KindFlowMeter)})
        for (int32_t at = FindItemOfKind(kind, copy); at >= 0; at = FindItemOfKind(kind, copy))
            RemoveItemAt(at, copy);
    copy.Count = int32_t(copy.Items.size());
    return copy;
}

// Reads the body after the header. False when it is damaged: a count or a
// name length that the rest of the file cannot hold is refused before
// anything is sized by it. The record may then be partly filled.
template <class Record>
bool ReadBody(BinaryReader& file, Record& record, const QString& version)
{
    try {
        record.Name = file.ReadLengthString();
        if constexpr (Family<Record>::HasCoordType)
            record.CoordType = file.ReadInt16();
        const int32_t count = file.ReadInt32();
        file.CheckCount(count, MinEntryBytes);
        std::vector<ItemRef> items;
        items.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            ItemRef entry;
            entry.Kind = file.ReadInt16();
            const int16_t bytes = file.ReadInt16();
            if (bytes < 0 || bytes > file.Remaining())
                return false;
            entry.Name = Cp932::Decode(file.ReadBytes(bytes));
            items.push_back(std::move(entry));
        }
        record.Items = std::move(items);
        record.Count = count;
        record.Modified = version < QLatin1String(CurrentLayoutVersion);
        return true;
    } catch (const DataFileError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Writes the body in the form of `version` and clears the record's flag; the
// record in memory keeps every entry.
template <class Record>
void WriteBody(BinaryWriter& file, Record& record, const QString& version)
{
    auto write = [&file](const Record& body) {
        file.WriteLengthString(body.Name);
        if constexpr (Family<Record>::HasCoordType)
            file.WriteInt16(body.CoordType);
        file.WriteInt32(int32_t(body.Items.size()));
        for (const ItemRef& entry : body.Items) {
            file.WriteInt16(entry.Kind);
            file.WriteByteCountString(entry.Name);
        }
    };
    if (Family<Record>::LeavesNewKindsOutOfVersion6 && version >= QLatin1String(Version6First) &&
        version <= QLatin1String(Version6Last))
        write(WithoutNewKinds(record));
    else
        write(record);
    record.Modified = false;
}

} // namespace PlanItemStore
