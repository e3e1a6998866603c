/*
 * Answers a cell from the finished pixmaps, or starts one worker job per key and returns a null
 * pixmap meanwhile. The worker makes a QImage; Arrived turns it into a pixmap on the GUI thread.
 * The containers take no lock, so Picture has to be called on that thread too.
 */
#include "picture_cache.h"

#include <QCoreApplication>
#include <QPointer>

// With a capacity of 0 the loop in Arrived would dequeue from an empty queue, hence at least 1.
PictureCache::PictureCache(OutsidePicture::Use use, Shape shape, int capacity, QObject* parent)
    : QObject(parent), m_use(use), m_shape(std::move(shape)), m_capacity(qMax(1, capacity))
{
}

QPixmap PictureCache::Picture(const QByteArray& bytes)
{
    // Copied so that the job does not reach into a cache that may be gone.
    const OutsidePicture::Use use = m_use;
    const Shape shape = m_shape;
    return Picture(bytes, [bytes, use, shape] {
        const QImage decoded = bytes.isEmpty() ? QImage() : OutsidePicture::Decode(bytes, nullptr, nullptr, use);
        return shape ? shape(decoded) : decoded;
    });
}

QPixmap PictureCache::Picture(const QByteArray& key, const Make& make)
{
    const auto found = m_ready.constFind(key);
    if (found != m_ready.constEnd())
        return found.value();
    if (m_pending.contains(key))
        return QPixmap();
    m_pending.insert(key);
    QPointer<PictureCache> target(this);
    OutsidePicture::OnWorker([target, key, make] {
        if (!target)
            return;
        const QImage image = make();
        // Applied through the application, not queued to the cache, which may die on the
        // GUI thread meanwhile; whether it lives is checked there.
        OutsidePicture::Apply([target, key, image] {
            if (target)
                target->Arrived(key, image);
        });
    });
    return QPixmap();
}

QByteArray PictureCache::KeyOf(const QByteArray& picture)
{
    return QByteArray::number(picture.size()) + ':' + QByteArray::number(qHash(picture.left(256))) + ':'
        + QByteArray::number(qHash(picture.right(256)));
}

void PictureCache::Arrived(const QByteArray& bytes, const QImage& image)
{
    if (!m_pending.remove(bytes))
        return;
    while (m_order.size() >= m_capacity)
        m_ready.remove(m_order.dequeue());
    // A null result is kept too, so a failed picture is not decoded again until it is dropped.
    m_ready.insert(bytes, QPixmap::fromImage(image));
    m_order.enqueue(bytes);
    emit Ready(bytes);
}
