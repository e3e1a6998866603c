#include "face_lib_form.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QThread>
#include <list>

#include "file_chooser.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "svc_result_codes.h"
#include "txt_err_code.h"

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

void FaceLibForm::on_btnDownload_clicked()
{
    const QString path = FileChooser::SaveFileName(
        this, tr("Download Template"), QStringLiteral("Template"), QStringLiteral("Template File(*.csv)"));
    if (path.isEmpty())
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CCustomProperty> props;
    if (svc)
        svc->GetAllCustomProperty(props);

    QString line;
    for (int col = 0; col < 8; ++col)
        line += GetTemplateColName(col) + QLatin1Char(',');
    for (const CCustomProperty& prop : props) {
        if (prop.nEnable != 0)
            line += QString::fromUtf8(prop.strName.c_str()) + QLatin1Char(',');
    }
    line += GetTemplateColName(8) + QLatin1Char('\n');
    const QByteArray bytes = line.toLocal8Bit();

    // Written aside and renamed over the path only when whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (svc)
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kLogSource, __LINE__,
                QStringLiteral("Open file [%1] failed").arg(path));
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Failed to open file.")));
        return;
    }
    // commit() overlooks a failure of its own final flush: flush first.
    bool ok = file.write(bytes) == bytes.size() && file.flush();
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_IO)));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Template downloaded successfully.")));
}
