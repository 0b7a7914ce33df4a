#pragma once

#include "document/CFigure.h"
#include "document/elements/IFigText.h"
#include "drawing/IRotatedTextBox.h"
#include "drawing/Vector.h"

#include <optional>

// The text of a leader, dimension line or bar: one string at an origin, turned
// by whole degrees, the origin on its left edge, centre or right edge and on its
// top or bottom edge. It knows its measured size, its corners and the box
// around them, from which its owner lays out lines and offers a handle. It
// lives only inside its owner; no list creates it.
//
// The geometry holds after the owner has set the origin, angle and alignments,
// obtained the text size (measured, drawn or assigned) and called Update.
class CFigText2 final : public CFigure, public IFigText, public IRotatedTextBox {
public:
    static constexpr int16_t TypeCode = 152;

    // Where the origin lies along the text: 0 left edge, 1 centre, 2 right edge.
    int32_t align = 2;
    // Where it lies across the text: 0 top edge, 2 bottom edge.
    int32_t valign = 0;

    CFigText2();

    // IFigText: one string; the date members are only kept.
    QString str() const override { return str_; }
    void SetStr(const QString& value) override { str_ = value; }
    QString str2() const override { return {}; }
    void SetStr2(const QString&) override {}
    CFontParam& Font() override { return font_; }
    const CFontParam& Font() const override { return font_; }
    void SetFont(const CFontParam& value) override { font_ = value; }
    double OrgX() const override { return orgX_; }
    void SetOrgX(double value) override { orgX_ = value; }
    double OrgY() const override { return orgY_; }
    void SetOrgY(double value) override { orgY_ = value; }
    double Pitch() const override { return pitch_; }
    void SetPitch(double value) override { pitch_ = value; }
    bool SpecifyDate() const override { return specifyDate_; }
    void SetSpecifyDate(bool value) override { specifyDate_ = value; }
    double mdate() const override { return mdate_; }
    void Setmdate(double value) override { mdate_ = value; }

    // Degrees, counter-clockwise. Setting rounds to a whole degree (halves to
    // even) and brings it into 0 to 359, and takes an angle that is no number
    // as 0; a read record keeps its value as stored unless the font could not
    // take it.
    double Angle() const override { return angle_; }
    void SetAngle(double value);
    // The text's extent along and across its baseline, mm.
    double TextWidth() const { return textWidth_; }
    void SetTextWidth(double value) override { textWidth_ = value; }
    double TextHeight() const { return textHeight_; }
    void SetTextHeight(double value) override { textHeight_ = value; }

    // The middle of the text box.
    Vector Center() const;
    // Recomputes the corners, the box around them and the figure size.
    void Update();
    // Measures the text on the view at rate 1; the corners wait for Update.
    void SetTextSizeFromViewInfo(CViewInfo& vinfo);
    void SetMinMax(double minX, double minY, double maxX, double maxY);

    // Top-left, top-right, bottom-right and bottom-left in the text's own turned
    // frame, after the last Update; none before the first.
    const std::optional<Vector>& P1() const { return p1_; }
    void SetP1(const Vector& value) { p1_ = value; }
    const std::optional<Vector>& P2() const { return p2_; }
    void SetP2(const Vector& value) { p2_ = value; }
    const std::optional<Vector>& p3() const { return p3_; }
    void Setp3(const Vector& value) { p3_ = value; }
    const std::optional<Vector>& p4() const { return p4_; }
    void Setp4(const Vector& value) { p4_ = value; }

    // CFigure: the box around the corners; width and height are stored as given.
    int16_t FigType() const override { return TypeCode; }
    double Top() const override { return maxY_; }
    double Bottom() const override { return minY_; }
    void SetBottom(double) override {}
    double Left() const override { return minX_; }
    void SetLeft(double) override {}
    double Right() const override { return maxX_; }
    double Width() const override { return width_; }
    void SetWidth(double value) override { width_ = value; }
    double Height() const override { return height_; }
    void SetHeight(double value) override { height_ = value; }
    // Also the text's colour.
    void SetColor(int16_t value) override;

    // Text, origin, pitch, pen, angle and font; the same in every version and mode.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    // Everything but the date members; the angle is rounded as by SetAngle.
    std::unique_ptr<CFigure> Copy() const override;
    // Draws the text in the outline or the stroke font and stores its measured
    // size; the corners wait for Update.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void Move(double dx, double dy) override;

private:
    QString str_ = QStringLiteral("新しい文字列");
    CFontParam font_;
    double orgX_ = 0.0;
    double orgY_ = 0.0;
    double pitch_ = 0.0;
    bool specifyDate_ = false;
    double mdate_ = 0.0;
    double angle_ = 0.0;
    double textWidth_ = 0.0;
    double textHeight_ = 0.0;
    std::optional<Vector> p1_;
    std::optional<Vector> p2_;
    std::optional<Vector> p3_;
    std::optional<Vector> p4_;
    double minX_ = -10000000.0;
    double minY_ = -10000000.0;
    double maxX_ = 10000000.0;
    double maxY_ = 10000000.0;
    double width_ = 0.0;
    double height_ = 0.0;
};
