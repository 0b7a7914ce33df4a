#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;
class CGraphInfo;
class CViewInfo;

// The contract between a graph sheet and everything drawn on it, and at the
// same time the base record of most figure classes: a box on the paper (graph
// millimetres, y up) with the frame's colour, thickness and line pattern.
//
// A figure class derives from it, keeps the default bodies it does not need to
// change and opens its own record with this one (CFigure::FileSave/FileLoad).
// Classes with a partner figure or a frame override the partner and frame
// members; line and text elements override the box members.
class CFigure {
public:
    CFigure() = default;
    virtual ~CFigure() = default;
    CFigure(const CFigure&) = delete;
    CFigure& operator=(const CFigure&) = delete;

    virtual double Bottom() const { return bottom_; }
    virtual void SetBottom(double value) { bottom_ = value; }
    virtual double Left() const { return left_; }
    virtual void SetLeft(double value) { left_ = value; }
    virtual double Width() const { return width_; }
    virtual void SetWidth(double value) { width_ = value; }
    virtual double Height() const { return height_; }
    virtual void SetHeight(double value) { height_ = value; }
    // Frame pen: palette colour code, thickness code, line pattern 0 to 4.
    virtual int16_t Color() const { return color_; }
    virtual void SetColor(int16_t value) { color_ = value; }
    virtual int16_t Thick() const { return thick_; }
    virtual void SetThick(int16_t value) { thick_ = value; }
    virtual int32_t Style() const { return style_; }
    virtual void SetStyle(int32_t value) { style_ = value; }

    // The partner figure that shares this figure's frame; owned by this figure.
    // The base has none and drops a partner handed to it.
    virtual CFigure* FigShare() const { return nullptr; }
    virtual void SetFigShare(std::unique_ptr<CFigure> partner);
    // True on a figure that is another figure's partner.
    virtual bool IsShared() const { return false; }
    virtual void SetIsShared(bool /*value*/) {}
    // Marks a water-level chart as the partner drawn inside a depth profile
    // (displacement or strain by depth); other figures ignore it.
    virtual void SetIsSharedByT(bool /*value*/) {}
    // Whether a side of the frame is drawn: 0 top, 1 bottom, 2 left, 3 right.
    virtual bool WriteWaku(int16_t /*index*/) const { return false; }
    virtual void SetWriteWaku(int16_t /*index*/, bool /*value*/) {}
    // The sides WriteWaku asks for, in side order, as clipped lines in the
    // view's selected pen.
    void DrawFrameSides(CViewInfo& vinfo, int16_t pattern, double rate, double left, double bottom, double right,
                        double top) const;

    // The figure-type code under which a list stores the figure; -1 here.
    virtual int16_t FigType() const { return -1; }

    virtual double Top() const { return Bottom() + Height(); }
    virtual double Right() const { return Left() + Width(); }

    // The figure's record at the file's current position. Mode 0 is a sheet,
    // 1 a template (dates written as NoDate); FVersion is the sheet record's
    // version, LoadVersion/SaveVersion the file's format version text. Here the
    // 40-byte base record, the same in every mode and version. A reader throws
    // DataFileError on a short or damaged record and then leaves the figure as
    // it was.
    virtual void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion);
    virtual void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    // A new, independent figure of the same class, partner included; none for
    // a figure that cannot be copied.
    virtual std::unique_ptr<CFigure> Copy() const;

    // Draws the figure into the view within the graph frame; nothing here.
    virtual void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    virtual void Move(double dx, double dy);
    // Opens the settings dialog; true when the user confirmed it. Callers edit a
    // Copy and put it in the list when this returns true.
    virtual bool ShowProperty();
    // First and last date of the data the figure shows; NoDate in both when none.
    virtual void GetDataTerm(double& StartDate, double& EndDate) const;
    // Run once for every figure and partner of a sheet whose settings were
    // just confirmed (period, paper or rows may have changed). A figure whose
    // automatic scales come from data it samples itself renews them here: one
    // whose data must be sampled again (an inclinometer's on a scatter
    // diagram) only marks itself to resample, and so renew its scales, at its
    // next drawing; any other recomputes its automatic scales now from the
    // data it holds, unless a resampling is still pending. Nothing here.
    virtual void RenewAutoScalesAfterSettings() {}
    // Computes again, before a whole drawing of its sheet, what the figure
    // derives from the readings when it is flagged for it (a failure-time
    // prediction); the others have nothing to compute.
    virtual void RecalcIfNeeded() {}

    // The base record alone (40 bytes), for classes whose record opens with it.
    static constexpr int RecordSize = 40;

protected:
    // Copies the seven fields of the base record from another figure.
    void CopyBaseRecordFrom(const CFigure& other);
    // Makes `partner` ready to share `owner`'s frame: it is shared, has no
    // partner of its own, draws no frame side and takes the owner's box and pen.
    static void PreparePartner(const CFigure& owner, CFigure& partner);

private:
    double bottom_ = 0.0;
    double left_ = 0.0;
    double width_ = 100.0;
    double height_ = 50.0;
    int16_t color_ = 0;
    int16_t thick_ = 0;
    int32_t style_ = 0;
};
