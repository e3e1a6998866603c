#include "screen_shot.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>

#include "app_startup.h"

QImage ShootScreen(QWidget* widget, const QString& folder, const QString& name, const QRect& extra)
{
    QCoreApplication::processEvents();
    QTest::qWait(300);
    QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    if (extra.isValid())
        area = area.united(extra);
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

bool HasContent(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size() > 20;
}

bool ApplyShippedStyleSheet()
{
    const QString sheet = AppStartup::ReadStyleSheet(QStringLiteral(HALVERN_SOURCE_DIR "/res/style_halvern.qss"));
    if (sheet.isEmpty())
        return false;
    AppStartup::ApplyStyleSheet(sheet);
    return true;
}
