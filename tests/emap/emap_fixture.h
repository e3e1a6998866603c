#pragma once
// A site of given maps and pictures for the canvas tests, and a canvas of fixed size.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include "map_graphics_item.h"
#include "map_widget.h"
#include "settle_pictures.h"
#include "svc_common_util.h"
#include "test_site.h"

// {"emap": {"pictures": [...], "elements": [...]}, <more>} with the two lists as JSON
// texts; more holds further members of the site (organisations, devices).
inline bool LoadEmapSite(
    const TestSite& site, const QByteArray& pictures, const QByteArray& elements, const QByteArray& more = {})
{
    const QByteArray json = "{\"emap\": {\"pictures\": [" + pictures + "], \"elements\": [" + elements + "]}"
        + (more.isEmpty() ? QByteArray() : ", " + more) + "}";
    QJsonParseError error;
    QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning("Fixture JSON: %s", qPrintable(error.errorString()));
        return false;
    }
    const QString path = site.Path() + QStringLiteral("/emap_site.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(json);
    file.close();
    return SimControl::LoadSite(path);
}

// A PNG of a w x h picture whose header is whole and whose pixel data is empty: its size
// can be read, decoding it fails.
inline QByteArray PngHeaderOnly(quint32 w, quint32 h)
{
    const auto word = [](quint32 v) {
        QByteArray bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((v >> shift) & 0xff);
        return bytes;
    };
    const auto chunk = [&word](const QByteArray& type, const QByteArray& data) {
        const QByteArray body = type + data;
        quint32 crc = 0xffffffffu;
        for (char c : body) {
            crc ^= quint8(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return word(quint32(data.size())) + body + word(crc ^ 0xffffffffu);
    };
    return QByteArray("\x89PNG\r\n\x1a\n", 8)
        + chunk("IHDR", word(w) + word(h) + QByteArray("\x08\x02\x00\x00\x00", 5)) // 8 bits, RGB
        + chunk("IDAT", QByteArray()) + chunk("IEND", QByteArray());
}

inline QByteArray PicJson(long long id, int w, int h)
{
    return QStringLiteral(R"({"id": %1, "name": "Pic %1", "width": %2, "height": %3})").arg(id).arg(w).arg(h).toUtf8();
}

inline QByteArray MapJson(long long id, long long pic, long long parent = 0)
{
    return QStringLiteral(R"({"id": %1, "parent": %3, "name": "Map %1", "pic": %2})")
        .arg(id)
        .arg(pic)
        .arg(parent)
        .toUtf8();
}

inline QString PicPath(long long id)
{
    CEmapPic pic;
    CServiceManager::GetInstance()->PicGetElement(id, pic);
    return QString::fromStdString(pic.strPath);
}

// The canvas at 600 x 400, shown.
inline bool ShowCanvas(MapWidget& canvas)
{
    canvas.resize(600, 400);
    canvas.show();
    return QTest::qWaitForWindowExposed(&canvas);
}

// The arguments of the stand-in's calls of an operation since the call log was cleared.
inline QStringList CallArgs(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}

// The overview thumbnail the canvas writes.
inline QString ThumbPath()
{
    return QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("/temp.jpg");
}

// The stored record of an element (a fresh record when there is none).
inline CEmapPointBean Stored(long long id)
{
    CEmapPointBean point;
    CServiceManager::GetInstance()->EmapGetElement(id, point);
    return point;
}

// The canvas's item of an element, null when it has none.
inline MapGraphicsItem* ItemOf(const MapWidget& canvas, long long id)
{
    for (MapGraphicsItem* item : canvas.Items())
        if (item->Element().lId == id)
            return item;
    return nullptr;
}

// The cloud account user that "config.ini" names.
inline void SetCloudUser(const QString& user)
{
    QSettings ini(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + "config.ini", QSettings::IniFormat);
    ini.setValue("DevCloudUser/User", user);
}
