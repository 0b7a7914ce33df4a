#pragma once

#include "document/CFigure.h"
#include "document/elements/IFigText.h"
#include "document/geometry/IControlPoint.h"

// A free text of a sheet: one string, or two side by side, in full-width
// characters, horizontal or vertical, centred on its origin (millimetres from
// the graph origin, y up). Anchored to a date, its x follows the time axis at
// every draw. The sheet keeps free texts in its text list and drags them by
// their one rectangle handle.
class CFigText final : public CFigure, public IFigText, public IControlPoint {
public:
    static constexpr int16_t TypeCode = 151;

    CFigText();

    // IFigText.
    QString str() const override { return str_; }
    void SetStr(const QString& value) override { str_ = value; }
    QString str2() const override { return str2_; }
    void SetStr2(const QString& value) override { str2_ = value; }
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

    // CFigure. The box is that of the first string alone, at the stored origin
    // (for an anchored text, where the last draw put it); no size for an empty
    // first string.
    int16_t FigType() const override { return TypeCode; }
    double Bottom() const override;
    // Moves the text so that its box starts there.
    void SetBottom(double value) override;
    double Left() const override;
    void SetLeft(double value) override;
    double Width() const override;
    // Spreads or closes the characters of a horizontal text of two or more.
    void SetWidth(double value) override;
    double Height() const override;
    // The same for a vertical text.
    void SetHeight(double value) override;
    double Top() const override { return Bottom() + Height(); }
    double Right() const override { return Left() + Width(); }
    // Also the text's colour.
    void SetColor(int16_t value) override;

    // The anchor (from "6.90.006") and the second string (from "7.00.001") are
    // written and read only in versions that hold them; an older record leaves
    // them at their defaults. The mode changes nothing.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    // An anchored text first takes its x from the time axis and keeps it.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void Move(double dx, double dy) override;

    // IControlPoint: one rectangle handle over the longer string, moving the origin.
    int16_t HandleCount() const override { return 1; }
    int32_t HandleType(int16_t index) const override;
    std::unique_ptr<CHandle> Handle(int16_t index, const CGraphInfo& ginfo) override;
    // An anchored text keeps its x: it is dragged up and down only.
    void MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType aMoveType,
                          const CGraphInfo& ginfo) override;
    int16_t ControlPointCount() const override { return 1; }
    Vector ControlPoint(int16_t index) const override;

private:
    // The first string's length along the writing direction and its size across.
    double AlongExtent() const;
    double AcrossExtent() const;
    bool IsVertical() const { return font_.Direction == 0; }

    QString str_ = QStringLiteral("新しい文字列");
    QString str2_;
    CFontParam font_;
    double orgX_ = 0.0;
    double orgY_ = 0.0;
    double pitch_ = 0.0;
    bool specifyDate_ = false;
    double mdate_;
};
