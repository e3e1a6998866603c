/*
 * Turns status codes and flags into the texts and colours of the cloud lists, and hides the rows
 * whose status text lacks a keyword.
 */
#include "cloud_rows.h"

#include <QCoreApplication>

#include "svc_result_codes.h"
#include "table_view_ex.h"
#include "txt_err_code.h"

namespace {

const int kStatusServerMode = 2014;
const int kStatusBindAlarmFail = 5095;
const int kStatusFour = 4;

QString Tr(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and returns the source text.
    return QCoreApplication::translate("CloudRows", text);
}

} // namespace

namespace CloudRows {

QColor RowColour(bool online)
{
    return online ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
}

QString StatusText(int statusCode, bool timeoutForFour)
{
    if (statusCode == SVC_OK)
        return Tr(QT_TRANSLATE_NOOP("CloudRows", "Online"));
    if (statusCode == kStatusServerMode)
        return Tr(QT_TRANSLATE_NOOP("CloudRows", "Online(server mode)"));
    if (statusCode == kStatusBindAlarmFail)
        return Tr(QT_TRANSLATE_NOOP("CloudRows", "Online(bind alarm fail)"));
    // Any code not matched above counts as offline. With the flag set, code 4 borrows the text of
    // SVC_ERR_TIMEOUT; without it, 4 is looked up as itself.
    const int code = timeoutForFour && statusCode == kStatusFour ? SVC_ERR_TIMEOUT : statusCode;
    return Tr(QT_TRANSLATE_NOOP("CloudRows", "Offline(%1)"))
        .arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(code));
}

QString OnlineText(int onlineFlag)
{
    return onlineFlag ? Tr(QT_TRANSLATE_NOOP("CloudRows", "Online")) : Tr(QT_TRANSLATE_NOOP("CloudRows", "Offline"));
}

QString AddedText(int managedFlag)
{
    return managedFlag ? Tr(QT_TRANSLATE_NOOP("CloudRows", "Yes")) : Tr(QT_TRANSLATE_NOOP("CloudRows", "No"));
}

void FilterStatus(TableViewEx* view, int rows, const std::function<QString(int)>& statusOf, const QString& keyword)
{
    for (int row = 0; row < rows; ++row) {
        view->setRowHidden(row, true);
        // An empty keyword is contained in every text, so it brings all rows back.
        if (statusOf(row).contains(keyword, Qt::CaseInsensitive))
            view->setRowHidden(row, false);
    }
}

} // namespace CloudRows
