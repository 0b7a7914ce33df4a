/*
 * Supplies figures that stand in for real ones in the document tests, with settable state and a
 * log of drawing calls. The first type keeps its own id, partner and frame flags and carries them
 * through saving, loading and copying beside the base record; its save and load must agree on
 * field order. The second builds on it, adding an instrument name, depths and undrawn dates, and
 * logs what the graph settings hold at the moment it is drawn. Both write to a list that the test
 * owns, which must outlive any drawing.
 */
#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/CFigure.h"

#include <QStringList>

#include <array>

// A figure class as the figure subsystems write them: the base record, then an
// id of its own and, when it has one, its partner's record inside its own. It
// logs its Draw calls (by id) and reports a data period set by the test.
class TestFigure : public CFigure {
public:
    // With a null log, drawing leaves no trace.
    explicit TestFigure(int16_t type = 17, int16_t id = 0, QStringList* log = nullptr)
        : type_(type), id_(id), log_(log)
    {
    }

    int16_t Id() const { return id_; }
    double DataStart = NoDate;
    double DataEnd = NoDate;

    int16_t FigType() const override { return type_; }
    CFigure* FigShare() const override { return partner_.get(); }
    void SetFigShare(std::unique_ptr<CFigure> partner) override
    {
        // The partner is stored first and prepared afterwards; a null one just removes the old
        // partner.
        partner_ = std::move(partner);
        if (partner_)
            PreparePartner(*this, *partner_);
    }
    bool IsShared() const override { return shared_; }
    void SetIsShared(bool value) override { shared_ = value; }
    // An index outside 0 to 3 reads as false, and setting it is ignored.
    bool WriteWaku(int16_t index) const override { return index >= 0 && index < 4 && waku_[index]; }
    void SetWriteWaku(int16_t index, bool value) override
    {
        if (index >= 0 && index < 4)
            waku_[index] = value;
    }

    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override
    {
        // Read into a temporary and taken over at the end, so this figure stays as it was until
        // the whole record, partner included, has been read.
        TestFigure read(type_, 0, log_);
        // The qualified name calls the base reader directly; a plain call would enter this
        // override again without end.
        read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
        read.id_ = fn.ReadInt16();
        if (fn.ReadBool()) {
            // The partner's type precedes its record because the constructor needs it. Loading the
            // partner goes through this same method, so nested partners work too.
            auto partner = std::make_unique<TestFigure>(fn.ReadInt16(), 0, log_);
            partner->FileLoad(fn, Mode, FVersion, LoadVersion);
            read.partner_ = std::move(partner);
        }
        CopyBaseRecordFrom(read);
        id_ = read.id_;
        partner_ = std::move(read.partner_);
    }
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override
    {
        CFigure::FileSave(fn, Mode, SaveVersion);
        fn.WriteInt16(id_);
        fn.WriteBool(partner_ != nullptr);
        if (partner_) {
            // Same order as FileLoad reads: flag, type, record.
            fn.WriteInt16(partner_->FigType());
            partner_->FileSave(fn, Mode, SaveVersion);
        }
    }
    std::unique_ptr<CFigure> Copy() const override
    {
        // Makes a plain TestFigure, so a derived class that does not override Copy loses its own
        // part.
        auto copy = std::make_unique<TestFigure>(type_, id_, log_);
        copy->CopyBaseRecordFrom(*this);
        copy->shared_ = shared_;
        copy->waku_ = waku_;
        copy->DataStart = DataStart;
        copy->DataEnd = DataEnd;
        if (partner_)
            copy->partner_ = partner_->Copy();
        return copy;
    }
    void Draw(CViewInfo&, CGraphInfo&, double) override
    {
        if (log_)
            log_->append(QString::number(id_));
    }
    void GetDataTerm(double& StartDate, double& EndDate) const override
    {
        StartDate = DataStart;
        EndDate = DataEnd;
    }

private:
    int16_t type_;
    int16_t id_;
    QStringList* log_;
    std::unique_ptr<CFigure> partner_;
    bool shared_ = false;
    std::array<bool, 4> waku_{true, true, true, true};
};

#include "document/CGraphInfo.h"
#include "document/IDepthChartFigure.h"
#include "document/ISingleInstrumentFigure.h"

// A figure of one instrument: a depth figure or a variation chart. Its Draw logs
// the depths and survey-date top that the list prepared for it.
class TestInstrumentFigure : public TestFigure, public ISingleInstrumentFigure, public IDepthChartFigure {
public:
    TestInstrumentFigure(int16_t type, int16_t id, QString instrument, QStringList* log = nullptr)
        : TestFigure(type, id, log), instrument_(std::move(instrument)), log_(log)
    {
        // Overrides the zero fill, so a depth not set reads as missing and not as 0.
        depths_.fill(MissingValue);
    }

    // The index is not checked; it must lie in 0 to DepthCount - 1.
    void SetDepth(int16_t index, double depth) { depths_[size_t(index)] = depth; }

    QString fileName() const override { return instrument_; }
    const ColDate& LstDateUndraw() const override { return undrawn_; }
    void SetLstDateUndraw(ColDate dates) override { undrawn_ = std::move(dates); }
    double Depth(int16_t index) const override { return depths_[size_t(index)]; }

    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override
    {
        // Logs the id first, so each drawing gives two entries. Depths 5 and 10 for id 3 give "3",
        // then "depths 5,10 top " and the date. The depth list counts from 1.
        TestFigure::Draw(vinfo, ginfo, rate);
        if (!log_)
            return;
        QStringList depths;
        for (int32_t i = 1; i <= ginfo.LstDepth.count(); ++i)
            depths << QString::number(ginfo.LstDepth.Item(i));
        log_->append(QStringLiteral("depths %1 top %2").arg(depths.join(',')).arg(ginfo.SurveyDateTop));
    }

private:
    QString instrument_;
    // A second copy of the pointer, because the base keeps its own private.
    QStringList* log_;
    ColDate undrawn_;
    std::array<double, IDepthChartFigure::DepthCount> depths_{};
};
