/*
 * Moves numbers between edit boxes and program values under a descriptor that gives range, digits
 * and the value meaning blank. Both SetValid functions run through TakeNumber and differ only in
 * whether a refusal shows a message. The caller passes its current value, which a refusal puts
 * back, and must store the one returned. Dates are only formatted here.
 */
#include "document/CValueInfo.h"

#include "common/FormModule.h"
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/forms/RefusedInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

CValueInfo& CValueInfo::Instance()
{
    // Built on the first call. The descriptors are public members of this one object, so changing
    // one affects every user of it.
    static CValueInfo shared;
    return shared;
}

double CValueInfo::GetDblFromText(const QString& aText, const CDblValueInfo& aValueInfo) const
{
    // Range and digits are not checked here; TakeNumber does that.
    return TypeModule::TextToDoubleOr(aText, aValueInfo.NullValue);
}

double CValueInfo::SetValidDblToEdit2(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo) const
{
    return TakeNumber(aTextbox, aValueRef, aValueInfo, false);
}

double CValueInfo::SetValidDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo) const
{
    return TakeNumber(aTextbox, aValueRef, aValueInfo, true);
}

double CValueInfo::TakeNumber(QLineEdit& box, double oldValue, const CDblValueInfo& info, bool warn) const
{
    const QString text = box.text();
    // Tested before the range, so a blank box is accepted even where 0 is not, as with SurveyPitch
    // and its minimum of 0.5.
    if (TypeModule::TrimTextOr(text, QString()).isEmpty())
        return info.NullValue;

    // With SurveyPitch, 120 lies above 99.0: an old value of 30 is shown again and returned.
    const int16_t code = TypeModule::CheckNumericText(text, info.min, info.Max, info.intDigits, info.DecimalDigits);
    if (code != CheckValid) {
        if (warn) {
            const QString range = LocaleNumber::FormatGeneral(info.min) + QStringLiteral("～") +
                                  LocaleNumber::FormatGeneral(info.Max);
            RefusedInput::Tell(&box, TypeModule::GetInputRangeMessage(code, range));
        } else {
            // Refused without a word, it stops the input that moved the caret all the same.
            RefusedInput().Stop();
        }
        // Makes the box show the value that is returned; an old NullValue leaves it blank.
        SetFormatedDblToEdit(box, oldValue, info);
        // The check usually runs while the focus is leaving the box: the focus is
        // given back only after that move has finished, or the two would cross.
        QTimer::singleShot(0, &box, [target = QPointer<QLineEdit>(&box)] {
            // Runs later from the event loop, when the box may have been disabled; QPointer reads
            // as null once its widget is destroyed.
            if (target && target->isEnabled())
                FormModule::EnterAnew(*target);
        });
        return oldValue;
    }

    // The returned number comes from the typed text, not from the formatted text written back.
    const double value = TypeModule::TextToDoubleOr(text, info.NullValue);
    SetFormatedDblToEdit(box, value, info);
    return value;
}

void CValueInfo::SetFormatedDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo) const
{
    aTextbox.setText(TypeModule::FormatNumberOrBlank(aValueRef, aValueInfo.NullValue, aValueInfo.intDigits,
                                                     aValueInfo.DecimalPos, aValueInfo.DecimalDigits));
}

QString CValueInfo::FormatedDate(double aValueRef, const CDateValueInfo& aValueInfo)
{
    return TypeModule::FormatDateOrBlank(aValueRef, aValueInfo.NullValue, aValueInfo.FormatType);
}

void CValueInfo::SetFormatedDateToLabel(QLabel& aTextbox, double aValueRef, const CDateValueInfo& aValueInfo) const
{
    aTextbox.setText(FormatedDate(aValueRef, aValueInfo));
}

CDblValueInfo CValueInfo::NewDblValueInfo(double aMin, double aMax, int16_t aIntDights, int16_t aDecimalDigits,
                                          int16_t aDecimalPos, double aNullValue)
{
    // Filled by position, so the arguments must follow the member order of CDblValueInfo.
    return CDblValueInfo{aMin, aMax, aIntDights, aDecimalDigits, aDecimalPos, aNullValue};
}

CDateValueInfo CValueInfo::NewDateValueInfo(double aMin, double aMax, double aNullValue, int16_t aFormatType)
{
    return CDateValueInfo{aMin, aMax, aNullValue, aFormatType};
}
