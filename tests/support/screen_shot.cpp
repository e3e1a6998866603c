#include "screen_shot.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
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
    const QImage image
        = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

QString FirstBlankButton(QWidget* widget)
{
    for (QPushButton* button : widget->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->width() < 4)
            continue;
        const QImage image = button->grab().toImage();
        bool blank = true;
        for (int y = 0; y < image.height() && blank; ++y)
            for (int x = 0; x < image.width() && blank; ++x)
                blank = image.pixel(x, y) == image.pixel(0, 0);
        if (blank)
            return button->objectName();
    }
    return QString();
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
