#include "video_on_screen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

const int kPollMs = 40;

// The middle of the area as the screen shows it (the edges may carry controls and texts
// over the video); null when the area's own native window does not show the same pixels,
// as when the window is gone, unmapped or covered.
QImage Grab(QWidget* area)
{
    const QRect middle(area->width() / 4, area->height() / 4, area->width() / 2, area->height() / 2);
    const QPoint at = area->mapToGlobal(middle.topLeft());
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage shown = screen->grabWindow(0, at.x(), at.y(), middle.width(), middle.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (!area->internalWinId())
        return shown;
    const QImage own
        = screen->grabWindow(area->internalWinId(), middle.x(), middle.y(), middle.width(), middle.height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
    return own == shown ? shown : QImage();
}

bool OneColour(const QImage& image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

// Grabs until the picture passes `done` or the time is up; the last grab either way.
template <typename Done> QImage GrabUntil(QWidget* area, int timeoutMs, Done done)
{
    QElapsedTimer clock;
    clock.start();
    QImage image = Grab(area);
    while (!done(image) && clock.elapsed() < timeoutMs) {
        QTest::qWait(kPollMs);
        image = Grab(area);
    }
    return image;
}

} // namespace

QString VideoOnScreen(QWidget* area, int timeoutMs)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("no X server (platform %1)").arg(QGuiApplication::platformName());
    if (!area || !area->isVisible() || area->width() < 2 || area->height() < 2)
        return QStringLiteral("the video area is not shown");
    const QImage first = GrabUntil(area, timeoutMs, [](const QImage& image) { return !OneColour(image); });
    if (OneColour(first))
        return QStringLiteral("the video area shows one colour only (#%1)")
            .arg(first.pixel(0, 0) & 0xffffff, 6, 16, QLatin1Char('0'));
    const QImage second
        = GrabUntil(area, timeoutMs, [&first](const QImage& image) { return !image.isNull() && image != first; });
    if (second.isNull() || second == first)
        return QStringLiteral("the video area does not change");
    return QString();
}
