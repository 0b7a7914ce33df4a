#pragma once

#include "drawing/CFontParam.h"

#include <QString>

// What the text dialogs, the list editors and the older-format converter use of
// any text element, free text or rotated box alike. Positions are millimetres
// from the graph origin, y up; setting a property recomputes nothing.
class IFigText {
public:
    virtual ~IFigText() = default;

    virtual QString str() const = 0;
    virtual void SetStr(const QString& value) = 0;
    // The second string; empty for a one-string text.
    virtual QString str2() const = 0;
    virtual void SetStr2(const QString& value) = 0;
    virtual CFontParam& Font() = 0;
    virtual const CFontParam& Font() const = 0;
    virtual void SetFont(const CFontParam& value) = 0;
    virtual double OrgX() const = 0;
    virtual void SetOrgX(double value) = 0;
    virtual double OrgY() const = 0;
    virtual void SetOrgY(double value) = 0;
    // Gap between neighbouring character cells, mm.
    virtual double Pitch() const = 0;
    virtual void SetPitch(double value) = 0;
    // Whether the text's x follows the time axis at mdate.
    virtual bool SpecifyDate() const = 0;
    virtual void SetSpecifyDate(bool value) = 0;
    virtual double mdate() const = 0;
    virtual void Setmdate(double value) = 0;
};
