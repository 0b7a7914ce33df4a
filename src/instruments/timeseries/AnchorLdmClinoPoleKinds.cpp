#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"

#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"

namespace {

// The descriptor of a kind whose module keeps a vector of records with the
// common flags; `Ops` names the module's routines.
template <typename Ops>
KindDescriptor AnchorClinoDescriptor()
{
    auto record = [](int32_t slot) -> typename Ops::Record* {
        auto& table = Ops::Table();
        return slot >= 0 && size_t(slot) < table.size() ? &table[size_t(slot)] : nullptr;
    };
    KindDescriptor d;
    d.Clear = [] { Ops::Table().clear(); };
    d.Resize = [](int32_t count) {
        typename Ops::Record empty;
        Ops::ClearRecord(empty);
        Ops::Table().assign(count > 0 ? size_t(count) : 0, empty);
    };
    d.Read = [record](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        auto* r = record(slot);
        return r && Ops::ReadRecord(file, *r, version, path);
    };
    d.Write = [](BinaryWriter& file, int32_t slot, const QString& version) {
        return Ops::WriteRecord(file, slot, version);
    };
    d.Find = [](const QString& name, bool load) { return Ops::Find(name, load); };
    d.New = [](const QString& name) { return Ops::New(name); };
    d.RemoveRow = [](int32_t slot) { Ops::RemoveRow(slot); };
    d.CheckNameUnique = [](const QString& name, int32_t ownSlot) { return Ops::CheckNameUnique(name, ownSlot); };
    d.IsUnsaved = [record](int32_t slot) {
        auto* r = record(slot);
        return r && r->NeedSave;
    };
    d.SetUnsaved = [record](int32_t slot, bool unsaved) {
        if (auto* r = record(slot))
            r->NeedSave = unsaved;
    };
    d.DataPath = [record](int32_t slot) {
        auto* r = record(slot);
        return r ? r->DataPath : QString();
    };
    d.SetDataPath = [record](int32_t slot, const QString& path) {
        if (auto* r = record(slot))
            r->DataPath = path;
    };
    d.RecordName = [record](int32_t slot) {
        auto* r = record(slot);
        return r ? r->Header.Name : QString();
    };
    d.SetRecordName = [record](int32_t slot, const QString& name) {
        if (auto* r = record(slot))
            r->Header.Name = name;
    };
    return d;
}

template <typename Ops>
GenbaModule::ItemFieldAccess AnchorClinoFieldAccess()
{
    GenbaModule::ItemFieldAccess access;
    access.InputInterval = [](int32_t slot) -> int32_t {
        auto& table = Ops::Table();
        return slot >= 0 && size_t(slot) < table.size() ? table[size_t(slot)].InpType : 0;
    };
    access.DecimalDigits = [](int32_t slot) -> int32_t {
        auto& table = Ops::Table();
        return slot >= 0 && size_t(slot) < table.size() ? table[size_t(slot)].Header.DecimalDigits : 0;
    };
    return access;
}

struct AnchorLdmOps {
    using Record = AnchorLdmGaugeRecord;
    static std::vector<Record>& Table() { return AnchorLdmModule::Gauges(); }
    static void ClearRecord(Record& r) { AnchorLdmModule::ClearAnchorLdmRecord(r); }
    static bool ReadRecord(BinaryReader& f, Record& r, const QString& v, const QString& p)
    {
        return AnchorLdmModule::ReadAnchorLdmRecord(f, r, v, p);
    }
    static bool WriteRecord(BinaryWriter& f, int32_t i, const QString& v)
    {
        return AnchorLdmModule::WriteAnchorLdmRecord(f, i, v);
    }
    static int32_t Find(const QString& n, bool load) { return AnchorLdmModule::FindAnchorLdmGauge(n, load); }
    static int32_t New(const QString& n) { return AnchorLdmModule::NewAnchorLdmGauge(n); }
    static void RemoveRow(int32_t i) { AnchorLdmModule::RemoveAnchorLdmRow(i); }
    static bool CheckNameUnique(const QString& n, int32_t own) { return AnchorLdmModule::CheckAnchorLdmNameUnique(n, own); }
};

struct ClinoPoleOps {
    using Record = ClinoPoleGaugeRecord;
    static std::vector<Record>& Table() { return ClinoPoleModule::Gauges(); }
    static void ClearRecord(Record& r) { ClinoPoleModule::ClearClinoPoleRecord(r); }
    static bool ReadRecord(BinaryReader& f, Record& r, const QString& v, const QString& p)
    {
        return ClinoPoleModule::ReadClinoPoleRecord(f, r, v, p);
    }
    static bool WriteRecord(BinaryWriter& f, int32_t i, const QString& v)
    {
        return ClinoPoleModule::WriteClinoPoleRecord(f, i, v);
    }
    static int32_t Find(const QString& n, bool load) { return ClinoPoleModule::FindClinoPoleGauge(n, load); }
    static int32_t New(const QString& n) { return ClinoPoleModule::NewClinoPoleGauge(n); }
    static void RemoveRow(int32_t i) { ClinoPoleModule::RemoveClinoPoleRow(i); }
    static bool CheckNameUnique(const QString& n, int32_t own) { return ClinoPoleModule::CheckClinoPoleNameUnique(n, own); }
};

} // namespace

void RegisterAnchorLdmClinoPoleKinds()
{
    KindRegistry::Register(KindAnchorLdm, AnchorClinoDescriptor<AnchorLdmOps>());
    GenbaModule::SetItemFieldAccess(KindAnchorLdm, AnchorClinoFieldAccess<AnchorLdmOps>());
    KindRegistry::Register(KindClinoPole, AnchorClinoDescriptor<ClinoPoleOps>());
    GenbaModule::SetItemFieldAccess(KindClinoPole, AnchorClinoFieldAccess<ClinoPoleOps>());
}
