/*
 * Brings items of other sites into the open one, entry by entry. Each entry passes through kind
 * check, name check, path lookup and whole-file read before a row is added; the row is then filled
 * from the bytes and removed again if header or body is refused. A borehole water level and its
 * depth instrument pull each other in, so one entry can add two items under the same reference
 * name. A refused entry lets the next one run, while an unreadable file stops the loop.
 */
#include "files/ReferencedItems.h"

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QString KindWord(int kind)
{
    // Indexes the table directly, so the kind must be a valid one; Load tests it with
    // IsReferenceableKind before any message is built.
    return QString::fromUtf8(InstrumentKinds[kind].name);
}

bool IsReferenceableKind(int kind)
{
    // The first test relies on the enum order: every kind numbered from KindWater to KindTemperat
    // passes, so a kind inserted between them becomes referenceable too.
    return (kind >= KindWater && kind <= KindTemperat) || kind == KindGps || kind == KindClinoPole ||
           kind == KindAnchorLdm || kind == KindFlowMeter;
}

void Warn(const QString& text)
{
    MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Warning);
}

QString CannotReference(int kind, const QString& name)
{
    return KindWord(kind) + QStringLiteral("｢ ") + name + QStringLiteral(" ｣") + QStringLiteral("を参照できませんでした。") +
           QStringLiteral("\r\nアクセス権がないかまたはデータが壊れていると思われます。");
}

// Whether an item of the open site already bears the name (any case), the
// checks showing their warning once.
bool NameTaken(int kind, const QString& name)
{
    if (IsWeatherKind(kind)) {
        // A true result from CheckNameUnique means the name is taken. A weather item is compared
        // through its own kind's descriptor alone.
        const KindDescriptor* weather = KindRegistry::Find(kind);
        return weather && weather->CheckNameUnique(name, -1);
    }
    // The other kinds share one name space here: a new GPS reference is refused when a water level
    // already has its name. Stopping at the first hit keeps it to one warning.
    for (int other : {KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindOther, KindGps,
                      KindClinoPole, KindAnchorLdm, KindFlowMeter}) {
        const KindDescriptor* kindOps = KindRegistry::Find(other);
        if (kindOps && kindOps->CheckNameUnique(name, -1))
            return true;
    }
    return false;
}

// The messages when the partner's header is refused: (another signature, unknown version).
std::pair<QString, QString> PartnerRefusals(int first, int partner, const QString& name)
{
    // The first text of the pair also serves when the partner's file does not exist, so it speaks
    // of a missing file.
    const QString missing = name + QStringLiteral("に対応する") + KindWord(partner) + QStringLiteral("ファイルがありませんでした。");
    switch (first) {
    case KindInclino: return {missing, missing};
    case KindStratum:
        return {missing, QStringLiteral("｢") + name + QStringLiteral("｣ 対応する孔内水位ファイルのファイル形式が違います。")};
    default:
        return {missing, QStringLiteral("｢") + name + QStringLiteral("｣ ") + KindWord(partner) +
                             QStringLiteral("ファイルのファイル形式が違います。")};
    }
}

// Next covers an entry that was loaded, skipped or refused; Abort arises solely from a data file
// that could not be opened or read.
enum class EntryEnd { Next, Abort };

class ReferenceLoader {
public:
    EntryEnd Load(const QString& referenceName, const QString& kindText)
    {
        bool isNumber = false;
        const int kind = kindText.trimmed().toInt(&isNumber);
        // Text such as "" or "1x" is no number and is passed over without a message, as is a kind
        // that cannot be referenced.
        if (!isNumber || !IsReferenceableKind(kind))
            return EntryEnd::Next;
        const KindDescriptor* kindOps = KindRegistry::Find(kind);
        if (!kindOps)
            return EntryEnd::Next; // a kind this program cannot read yet
        // The name derived here is for messages; lookups and the stored item use the full
        // reference name.
        const QString name = FileModule::RefItemName(referenceName);
        // Also stops an entry whose item already came in as a partner: after an inclinometer has
        // brought its water level, a later water level entry of the same name ends here.
        if (NameTaken(kind, referenceName))
            return EntryEnd::Next;
        const QString source = FileModule::ReferencedDataFile(referenceName, QString::number(kind));
        if (source.isEmpty()) {
            Warn(KindWord(kind) + QStringLiteral("ファイル") + name + QStringLiteral("は存在しませんでした。"));
            return EntryEnd::Next;
        }
        const auto bytes = SafeFile::ReadFileWhole(source);
        if (!bytes)
            return EntryEnd::Abort;

        int32_t slot = -1;
        // The refusal text is built by the callback, and so only when the header is refused.
        if (!AddAndRead(kind, *kindOps, referenceName, *bytes, slot, [&](FileModule::HeaderCheckResult check) {
                return check == FileModule::HeaderCheckResult::OtherKind
                           ? name + QStringLiteral("は") + KindWord(kind) + QStringLiteral("ファイルではありませんでした。")
                           : QStringLiteral("｢") + name + QStringLiteral("｣ ") + KindWord(kind) +
                                 QStringLiteral("ファイルのファイル形式が違います。");
            })) {
            return EntryEnd::Next;
        }
        return LoadPartner(kind, *kindOps, slot, referenceName, name);
    }

private:
    // Appends the item under the reference name and reads it from `bytes`;
    // false (the item removed again) after a refusal or a failed read.
    template <typename RefusalText>
    bool AddAndRead(int kind, const KindDescriptor& kindOps, const QString& referenceName, const QByteArray& bytes,
                    int32_t& slot, RefusalText refusal)
    {
        // The row must exist before the body can be read into it, so each failure below has to
        // remove it.
        slot = kindOps.New(referenceName);
        BinaryReader reader(bytes);
        QString version;
        const auto check = FileModule::ReadFileHeader(reader, KindDataSignature(kind), version);
        if (check == FileModule::HeaderCheckResult::OtherKind || check == FileModule::HeaderCheckResult::UnknownVersion) {
            Warn(refusal(check));
            kindOps.RemoveRow(slot);
            return false;
        }
        // No path: the data are read whole, whatever the loading-on-demand setting.
        if (!KindRegistry::ReadBody(kindOps, reader, slot, version, QString())) {
            Warn(CannotReference(kind, FileModule::RefItemName(referenceName)));
            kindOps.RemoveRow(slot);
            return false;
        }
        // Set after the body is read, so that the reference name holds whatever name the file was
        // saved under.
        kindOps.SetRecordName(slot, referenceName);
        return true;
    }

    EntryEnd LoadPartner(int kind, const KindDescriptor& kindOps, int32_t slot, const QString& referenceName,
                         const QString& name)
    {
        int partner = -1;
        // WaterObserve may be unset for a kind, which then counts as not observed and gets no
        // partner.
        const bool observed = kindOps.WaterObserve && kindOps.WaterObserve(slot) != 0;
        if (kind == KindWater && observed && kindOps.OwnerKind) {
            const int owner = kindOps.OwnerKind(slot);
            // The owner is accepted only within the depth instruments' range; otherwise the
            // partner stays -1 and the water level stands alone.
            if (owner >= KindInclino && owner <= KindStratum)
                partner = owner;
        } else if (kind >= KindInclino && kind <= KindStratum && observed) {
            partner = KindWater;
        }
        if (partner < 0)
            return EntryEnd::Next;
        const KindDescriptor* partnerOps = KindRegistry::Find(partner);
        if (!partnerOps)
            return EntryEnd::Next;

        const auto [otherKindText, versionText] = PartnerRefusals(kind, partner, name);
        const QString source = FileModule::ReferencedDataFile(referenceName, QString::number(partner));
        if (source.isEmpty()) {
            Warn(otherKindText);
            // Without a usable partner file the pair is given up, so the item already loaded goes
            // too.
            kindOps.RemoveRow(slot);
            return EntryEnd::Next;
        }
        const auto bytes = SafeFile::ReadFileWhole(source);
        if (!bytes)
            return EntryEnd::Abort;

        const int32_t partnerSlot = partnerOps->New(referenceName);
        BinaryReader reader(*bytes);
        QString version;
        const auto check = FileModule::ReadFileHeader(reader, KindDataSignature(partner), version);
        if (check == FileModule::HeaderCheckResult::OtherKind || check == FileModule::HeaderCheckResult::UnknownVersion) {
            Warn(check == FileModule::HeaderCheckResult::OtherKind ? otherKindText : versionText);
            partnerOps->RemoveRow(partnerSlot);
            kindOps.RemoveRow(slot);
            return EntryEnd::Next;
        }
        if (!KindRegistry::ReadBody(*partnerOps, reader, partnerSlot, version, QString())) {
            Warn(CannotReference(partner, name));
            partnerOps->RemoveRow(partnerSlot); // the first item stays
            return EntryEnd::Next;
        }
        // No further partner is looked up from here, or the two items would call for each other in
        // turn.
        partnerOps->SetRecordName(partnerSlot, referenceName);
        return EntryEnd::Next;
    }
};

} // namespace

namespace FileModule {

QString ReferencedDataFile(const QString& referenceName, const QString& kindCode)
{
    const QString path = RefItemDataPath(referenceName, kindCode);
    // isFile follows links, so a link to a file elsewhere passes it; the folder test is what
    // rejects that one.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !IsInsideFolder(path, RefItemFolder(referenceName)))
        return {};
    return path;
}

void LoadReferencedItems(int count, const QStringList& names, const QStringList& kinds)
{
    // The shortest of the three bounds the loop: count 5 with 3 names and 4 kinds gives 3 entries,
    // and a negative count gives none.
    const int entries = std::min<qsizetype>({qsizetype(std::max(count, 0)), names.size(), kinds.size()});
    ReferenceLoader loader;
    for (int entry = 0; entry < entries; ++entry) {
        // Items added by earlier entries stay in the site when the call ends here.
        if (loader.Load(names.at(entry), kinds.at(entry)) == EntryEnd::Abort) {
            MessageBoxes::Show(nullptr, QStringLiteral("ファイルの読み込みに失敗しました。"), MessageBoxes::Icon::Critical);
            return;
        }
    }
}

} // namespace FileModule
