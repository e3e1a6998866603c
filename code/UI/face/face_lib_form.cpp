#include "face_lib_form.h"

#include <QThread>

#include "svc_manager.h"

namespace {

const char* const kLogSource = "code/UI/face_libform";

void LogInvalid(int line, const QString& text)
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, kLogSource, line, text);
}

} // namespace

QString FaceLibForm::GetGenderText(bool male)
{
    return male ? tr("Male") : tr("Female");
}

QString FaceLibForm::GetLibTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("Blacklist");
    case 1:
        return tr("Whitelist");
    default:
        LogInvalid(__LINE__, QStringLiteral("Invalid face type [%1]").arg(type));
        return QString();
    }
}

QString FaceLibForm::GetIdTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("ID");
    case 1:
        return tr("Passport");
    case 2:
        return tr("Driver's License");
    case 3:
        return tr("Other");
    default:
        LogInvalid(__LINE__, QStringLiteral("Invalid ID type [%1]").arg(type));
        return tr("Other");
    }
}

QString FaceLibForm::GetTemplateColName(int col)
{
    switch (col) {
    case 0:
        return tr("Name");
    case 1:
        return tr("Gender (0-Male 1-Female)");
    case 2:
        return tr("Date of Birth (yyyy/M/d)");
    case 3:
        return tr("Country");
    case 4:
        return tr("Province");
    case 5:
        return tr("City");
    case 6:
        return tr("ID Type (0-ID 1-Passport 2-Driver's License)");
    case 7:
        return tr("ID No.");
    case 8:
        return tr("Image Path");
    default:
        LogInvalid(__LINE__, QStringLiteral("Invalid template col [%1]").arg(col));
        return QString();
    }
}
