/*
 * Keeps a 1-based list that owns named deviation standards and can seed itself with two defaults.
 * Removal, insertion and seeding are worked out here on the inherited items_, while comparison,
 * loading, saving, copying and cloning go through the OneBasedListOps helpers. Ownership moves
 * into the list through unique_ptr, so a standard is filled in before it is handed over.
 */
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"

namespace {

// The smallest deviation-standard record: empty name, flag, method, row count 0.
constexpr qsizetype SmallestDeviationStdRecordBytes = 2 + 2 + 4 + 4;

} // namespace

bool CDeviationStdSettingCollection::Equal(const CDeviationStdSettingCollection& other) const
{
    return OneBasedListOps::ItemsEqual(*this, other);
}

void CDeviationStdSettingCollection::Remove(int index)
{
    // CheckedIndex gives the offset from begin(). Erasing the pointer destroys its standard, so
    // references to it end here.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
}

void CDeviationStdSettingCollection::Insert(std::unique_ptr<CDeviationStdSetting> setting, int index)
{
    if (!setting)
        throw std::invalid_argument("no standard to insert");
    if (index < 1)
        throw std::out_of_range("list index out of range");
    // With 3 standards held, index 3 inserts before the third, and index 4 or 40 appends.
    if (index > count())
        items_.push_back(std::move(setting));
    else
        items_.insert(items_.begin() + (index - 1), std::move(setting));
}

void CDeviationStdSettingCollection::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    OneBasedListOps::LoadCountedItems(*this, reader, SmallestDeviationStdRecordBytes, mode, version);
}

void CDeviationStdSettingCollection::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    OneBasedListOps::SaveCountedItems(*this, writer, mode, version);
}

void CDeviationStdSettingCollection::CopyFrom(const CDeviationStdSettingCollection& source)
{
    OneBasedListOps::CopyItemsFrom(*this, source);
}

std::unique_ptr<CDeviationStdSettingCollection> CDeviationStdSettingCollection::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

std::unique_ptr<CDeviationStdRow> CDeviationStdSettingCollection::NewStdRow(double lowerDepth, double allowance)
{
    return std::make_unique<CDeviationStdRow>(lowerDepth, allowance);
}

void CDeviationStdSettingCollection::AddDefaultSettings()
{
    // Nothing already in the list is cleared or looked for, so a second call appends the same two
    // standards again.
    auto byRange = std::make_unique<CDeviationStdSetting>();
    byRange->registName = QStringLiteral("甲地質㈱ 製");
    byRange->ErrorVerifyType = 1;
    // Clearing first leaves the table with exactly the rows added below, whatever a new setting
    // starts with.
    byRange->DeviationStdTable.Clear();
    byRange->DeviationStdTable.Add(NewStdRow(30.0, 0.1));
    byRange->DeviationStdTable.Add(NewStdRow(50.0, 0.2));
    byRange->DeviationStdTable.Add(NewStdRow(80.0, 0.3));
    byRange->DeviationStdTable.Add(NewStdRow(999.0, 0.4));
    Add(std::move(byRange));

    auto individual = std::make_unique<CDeviationStdSetting>();
    individual->registName = QStringLiteral("乙電機㈱ 製");
    individual->ErrorVerifyType = 0;
    individual->DeviationStdTable.Clear();
    // The single row has no depth, only the allowance 0.3.
    individual->DeviationStdTable.Add(NewStdRow(MissingValue, 0.3));
    Add(std::move(individual));
}
