/*
 * Calls the step and turns a thrown QvXlsError or standard exception into text; other thrown types
 * pass through.
 */
#include "app/startup/XlsStepAnswer.h"

#include "xlswriter/QvExcel7.h"

#include <exception>

QString XlsStepAnswer(const std::function<void()>& step)
{
    try {
        step();
        return {};
    } catch (const QvXlsError& error) {
        return error.Description();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
}
