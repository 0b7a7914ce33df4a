#pragma once

#include "common/Values.h"
#include "document/CDateValueInfo.h"
#include "document/CDblValueInfo.h"

#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;

// Applies value descriptors to settings boxes: takes a typed number when a box
// is left, refusing it with the old text back, and writes values as text.
// One instance is shared by the whole program.
class CValueInfo {
public:
    static CValueInfo& Instance();

    // Depths of the immovable layers and the extra pipe length.
    CDblValueInfo ImmovableLayer{0, 999.99, 3, 2, 4, MissingValue};
    CDblValueInfo SurveyPitch{0.5, 99.0, 2, 1, 4, MissingValue};

    // The leading number of the text; NullValue for an empty text.
    double GetDblFromText(const QString& aText, const CDblValueInfo& aValueInfo) const;

    // Takes the box's number and shows it formatted. A blank box gives NullValue
    // and keeps its text. A refused text is replaced by the old value aValueRef,
    // which is returned, and the box gets the focus back (once the current focus
    // move has finished) when it is enabled. SetValidDblToEdit also warns with
    // the reason and the range; SetValidDblToEdit2 refuses silently.
    double SetValidDblToEdit2(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo) const;
    double SetValidDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo) const;

    // The value in the descriptor's column layout; empty for NullValue.
    void SetFormatedDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo) const;
    // The date in the descriptor's format kind; empty for its NullValue.
    static QString FormatedDate(double aValueRef, const CDateValueInfo& aValueInfo);
    void SetFormatedDateToLabel(QLabel& aTextbox, double aValueRef, const CDateValueInfo& aValueInfo) const;

    static CDblValueInfo NewDblValueInfo(double aMin, double aMax, int16_t aIntDights, int16_t aDecimalDigits,
                                         int16_t aDecimalPos, double aNullValue);
    static CDateValueInfo NewDateValueInfo(double aMin, double aMax, double aNullValue, int16_t aFormatType);

private:
    double TakeNumber(QLineEdit& box, double oldValue, const CDblValueInfo& info, bool warn) const;
};
