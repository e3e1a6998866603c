#include "import_background.h"

#include <QFile>
#include <QFileInfo>
#include <list>

#include "face_lib_form.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

const int kErrEmptyIdNo = 2103;
const int kErrPicTooLarge = 2097;

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Reads a photo file; only a regular file is read, and never more than the limit allows.
int ReadPic(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return SVC_ERR_IO;
    if (info.size() > ImportBackground::kMaxPicBytes)
        return kErrPicTooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SVC_ERR_IO;
    const QByteArray read = file.read(ImportBackground::kMaxPicBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return SVC_ERR_IO;
    if (read.size() > ImportBackground::kMaxPicBytes)
        return kErrPicTooLarge;
    bytes = read;
    return 0;
}

} // namespace

int ImportBackground::ParseCell(int col, const QString& text, CFaceInfo& member)
{
    switch (col) {
    case 0:
        member.strName = Utf8(text);
        break;
    case 1:
        member.nGender = text == QLatin1String("0") ? 1 : 0;
        break;
    case 2:
        member.strBirth = Utf8(text);
        break;
    case 3:
        member.strCountry = Utf8(text);
        break;
    case 4:
        member.strProvince = Utf8(text);
        break;
    case 5:
        member.strCity = Utf8(text);
        break;
    case 6:
        member.nIdType = text.toInt();
        break;
    case 7:
        if (text.isEmpty())
            return kErrEmptyIdNo;
        member.strIdNo = Utf8(text);
        break;
    case 8: {
        member.strPicName = CCommonUtil::GetFileName(text.toLocal8Bit().toStdString());
        QByteArray bytes;
        const int ret = ReadPic(text, bytes);
        if (ret != 0)
            return ret;
        member.baPic = bytes;
        break;
    }
    default:
        break;
    }
    return 0;
}

int ImportBackground::ParseRow(const QStringList& header, const QStringList& cells, CFaceInfo& member)
{
    for (int col = 0; col < 9; ++col) {
        const int pos = header.indexOf(FaceLibForm::GetTemplateColName(col));
        if (pos < 0 || pos >= cells.size())
            continue;
        const int ret = ParseCell(col, cells.at(pos), member);
        if (ret != 0)
            return ret;
    }
    std::list<CCustomProperty> props;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetAllCustomProperty(props);
    for (const CCustomProperty& prop : props) {
        if (prop.nEnable != 1)
            continue;
        const int pos = header.indexOf(QString::fromUtf8(prop.strName.c_str()));
        if (pos < 0 || pos >= cells.size())
            continue;
        member.mapProperty.emplace(prop.lId, Utf8(cells.at(pos)));
    }
    return 0;
}
