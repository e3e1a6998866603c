#pragma once
// Helpers of the device configuration tests: the stand-in's calls by operation, a small
// site loaded from JSON, and the dialog's widgets by name.

#include <QFile>
#include <QJsonDocument>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "svc_manager.h"
#include "test_site.h"

namespace CfgFixture {

inline CHN_ID Chn(long long device, int number)
{
    return MakeChnId(device, number);
}

// Arguments of every logged call of an operation, oldest first.
inline QStringList ArgsOf(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}

inline QString Wnd(QWidget* widget)
{
    return QStringLiteral("wnd=%1").arg(quintptr(widget->winId()));
}

// The arguments DevSetImageInfo logs for a channel and seven values.
inline QString ImageArgs(CHN_ID chn, const QList<int>& values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return QStringLiteral("chn=%1 %2").arg(chn).arg(texts.join(','));
}

inline CImageBean Image(const QList<int>& v)
{
    CImageBean bean;
    bean.brightness = v[0];
    bean.saturation = v[1];
    bean.contrast = v[2];
    bean.sharpness = v[3];
    bean.noiseReduction2D = v[4];
    bean.noiseReduction3D = v[5];
    bean.rotation = v[6];
    return bean;
}

inline bool LoadSite(const TestSite& site, const QByteArray& json)
{
    const QString path = site.Path() + QStringLiteral("/small_site.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || QJsonDocument::fromJson(json).isNull())
        return false;
    file.write(json);
    file.close();
    return SimControl::LoadSite(path);
}

inline CDeviceBean Device(long long id)
{
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(id, device);
    return device;
}

} // namespace CfgFixture
