/*
 * Turns calls on the CAD control interface into lines of text, so that a test can compare what was
 * drawn, and in which order, with an expected list. Drawing and setting members append a line and
 * draw nothing, while queries give fixed neutral answers. SaveFile is the exception that touches
 * the disk, steered by the public save fields. Lines are put together by the private Log and N, so
 * expected texts have to follow their format.
 */
#pragma once

#include "cadcontrol/Brindle2.h"

#include <QFile>
#include <QStringList>

#include <memory>

// A CAD control that logs every member called, with its arguments, as one line
// of text ("AddPoint 10 8.5"). The log is shared so that it outlives a control
// handed over to a CAD write.
class RecordingCadControl : public Brindle::_DBrindle2 {
public:
    // The log must not be null, since each logged call writes through it. By default each control
    // starts a log of its own.
    explicit RecordingCadControl(std::shared_ptr<QStringList> log = std::make_shared<QStringList>())
        : log_(std::move(log))
    {
    }

    // The reference shows later calls too, and stays valid as long as this control or another
    // owner keeps the log alive.
    const QStringList& Log() const { return *log_; }
    // Fetch this before the control is given away; the copy keeps the log readable after the
    // control is destroyed.
    std::shared_ptr<QStringList> SharedLog() const { return log_; }
    // Empties the list for every holder of the shared log. The line type numbers are not
    // restarted.
    void ClearLog() { log_->clear(); }
    // What SaveFile answers; when it answers true it also writes `saveContent`.
    bool saveResult = true;
    QByteArray saveContent = "NEW";
    // Written even when the save fails, as a half-written file would be.
    QByteArray partialContent;

    // The getters answer a fixed value whatever was set before; a setter is visible in the log
    // alone.
    bool GetClientBorder() const override { return false; }
    void SetClientBorder(bool v) override { Log("SetClientBorder", {N(v)}); }
    bool GetStaticBorder() const override { return false; }
    void SetStaticBorder(bool v) override { Log("SetStaticBorder", {N(v)}); }
    void AddPoint(double x, double y) override { Log("AddPoint", {N(x), N(y)}); }
    void EntryShape() override { Log("EntryShape", {}); }
    // Reports failure for every file, after logging the attempt.
    bool LoadFile(const QString& f) override
    {
        Log("LoadFile", {f});
        return false;
    }
    bool SaveFile(const QString& f) override
    {
        // Logged before the outcome is known, so a failed save appears in the log as well.
        Log("SaveFile", {f});
        QFile file(f);
        if (!saveResult) {
            // With no partial content the file is not even opened, so whatever was at that path
            // before a failed save stays as it was.
            if (!partialContent.isEmpty() && file.open(QIODevice::WriteOnly))
                file.write(partialContent);
            return false;
        }
        // Opening for writing truncates an existing file. The answer is true only if the open
        // works and the whole content is accepted; an empty content gives an empty file and true.
        // The file is closed when it goes out of scope.
        return file.open(QIODevice::WriteOnly) && file.write(saveContent) == saveContent.size();
    }
    void CreateLine() override { Log("CreateLine", {}); }
    void UpdateView() override { Log("UpdateView", {}); }
    void SetPaperInfo(int16_t t, int16_t a, double e, double x, double y) override
    {
        Log("SetPaperInfo", {N(t), N(a), N(e), N(x), N(y)});
    }
    void SetDefaultLineType() override { Log("SetDefaultLineType", {}); }
    void InitLineType() override { Log("InitLineType", {}); }
    void SetLayerName(int16_t n, const QString& a, const QString& b) override { Log("SetLayerName", {N(n), a, b}); }
    void SetPropScale(int16_t s) override { Log("SetPropScale", {N(s)}); }
    void SetPropLineType(int16_t l) override { Log("SetPropLineType", {N(l)}); }
    void SetPropLayer(int16_t l) override { Log("SetPropLayer", {N(l)}); }
    void SetPropGroup(int16_t g) override { Log("SetPropGroup", {N(g)}); }
    void CreateCircle(double x, double y, double r) override { Log("CreateCircle", {N(x), N(y), N(r)}); }
    // Members with unnamed parameters log just their name, so a test can check that and when they
    // were called, but not with which values.
    void CreateArc(double, double, double, double, double) override { Log("CreateArc", {}); }
    void CreateEllipseCs(double, double, double, double, double) override { Log("CreateEllipseCs", {}); }
    void CreateEllipseOp(double, double, double, double, double, double, double) override
    {
        Log("CreateEllipseOp", {});
    }
    void CreateSplineSc() override { Log("CreateSplineSc", {}); }
    void CreateSplineOp() override { Log("CreateSplineOp", {}); }
    void CreateCrossHatch(int16_t t, double w1, double w2, double a) override
    {
        Log("CreateCrossHatch", {N(t), N(w1), N(w2), N(a)});
    }
    void CreatePatternHatch(const QString& p) override { Log("CreatePatternHatch", {p}); }
    void CreateArrow(const QString&, double, double, double) override { Log("CreateArrow", {}); }
    void CreateSizeLine(double, double, double, double, double, double, double, double, int16_t, int16_t) override
    {
        Log("CreateSizeLine", {});
    }
    void SetCoordSpacifyOnthePaper() override { Log("SetCoordSpacifyOnthePaper", {}); }
    void SetCoordSpacifyRealscale(int16_t, double, double, double, double) override
    {
        Log("SetCoordSpacifyRealscale", {});
    }
    // Numbers the line types from 0 in order of calls, so the first call answers 0 and the second
    // 1.
    int16_t AddLineType(const QString& name, int16_t style, int16_t width, int32_t c1, int32_t c2) override
    {
        Log("AddLineType", {name, N(style), N(width), N(c1), N(c2)});
        return lineTypes_++;
    }
    void CreateText(const QString& t, double x, double y, double w, double h, double b, double a, int16_t p) override
    {
        Log("CreateText", {t, N(x), N(y), N(w), N(h), N(b), N(a), N(p)});
    }
    void Initialize() override { Log("Initialize", {}); }
    // The shape queries find nothing, leave the record untouched and add no line to the log.
    int16_t QueryShape(int32_t, Brindle::ShapeRecordData&) override { return 0; }
    void EndQueryShape(Brindle::ShapeRecordData&) override {}
    int32_t PreQueryShape(Brindle::ShapeRecordData&, int16_t, const QString&) override { return 0; }
    QString GetLayerInfo(int16_t, int32_t& n) override
    {
        // Set so that the caller reads a defined count along with the empty name.
        n = 0;
        return {};
    }
    void SetSizeLineExt(int16_t, int16_t, const QString&, int16_t, double, double) override
    {
        Log("SetSizeLineExt", {});
    }
    void SetDependLinetypeId(int16_t, int16_t) override { Log("SetDependLinetypeId", {}); }
    void CreateSizeLine2(double, double, double, double, double, double, double, double, int16_t, int16_t, int16_t,
                         double, double, double, double, double) override
    {
        Log("CreateSizeLine2", {});
    }
    void SetUseColorType(int16_t) override { Log("SetUseColorType", {}); }
    void CreateArrow2(const QString&, double, double, double, double) override { Log("CreateArrow2", {}); }
    double GetFieldOrignX() override { return 0.0; }
    double GetFieldOrignY() override { return 0.0; }
    void SetSenSyakudo(double, double, double, double) override { Log("SetSenSyakudo", {}); }
    void SetDXFColorKind(int16_t) override { Log("SetDXFColorKind", {}); }
    void SetMouseWheel(int32_t) override { Log("SetMouseWheel", {}); }
    void CreateArrow3(const QString&, double, double, double, double, int16_t, int16_t, double) override
    {
        Log("CreateArrow3", {});
    }
    // Draws its number from the same counter as AddLineType, so the two never hand out the same
    // one in a row.
    int16_t AddLineType2(const QString&, int16_t, int16_t, double, int32_t, int32_t, int16_t,
                         std::span<const double>) override
    {
        Log("AddLineType2", {});
        return lineTypes_++;
    }
    int32_t GetBackColor() const override { return 0; }
    void SetBackColor(int32_t) override {}
    void AboutBox() override {}
    // Logs the id without the arguments and reports the call as not handled. The flag pointer may
    // be null.
    QVariant Invoke(int32_t dispId, QVariantList&, bool* ok) override
    {
        Log("Invoke", {N(dispId)});
        if (ok != nullptr)
            *ok = false;
        return {};
    }
    QWidget* Window() override { return nullptr; }

private:
    // Integers and bools arrive here as doubles, so true is logged as 1. Twelve significant digits
    // without trailing zeros keep rounding noise out of the comparisons: 5.0 becomes 5, and 0.1 +
    // 0.2 becomes 0.3.
    static QString N(double v) { return QString::number(v, 'g', 12); }
    // A member without arguments gives its bare name, with no space behind it. Arguments are
    // joined by single spaces and not quoted, so a text that contains a space looks like two
    // arguments, and an empty text leaves just its separating space.
    void Log(const char* member, const QStringList& args)
    {
        log_->append(args.isEmpty() ? QString::fromLatin1(member)
                                    : QString::fromLatin1(member) + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
    }

    std::shared_ptr<QStringList> log_;
    // Next number for AddLineType and AddLineType2.
    int16_t lineTypes_ = 0;
};
