#pragma once
// A list's cell pictures, decoded and shaped to the cell on a worker, never on the GUI
// thread: Picture gives a null pixmap until the cell's picture is ready, then Ready is
// emitted with its bytes (the model or view repaints the cells that show them). Nothing is
// given once the cache is gone. At most capacity pictures are kept, the oldest dropped.
//   m_pictures = new PictureCache(OutsidePicture::Photo, [](const QImage& decoded) {
//       return decoded.scaled(100, 40);
//   }, 256, this);
//   connect(m_pictures, &PictureCache::Ready, this, [this] { viewport()->update(); });

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QQueue>
#include <QSet>
#include <functional>

#include "outside_picture.h"

class PictureCache : public QObject
{
    Q_OBJECT
public:
    // Makes the cell's picture from the decoded one (null when it did not decode); runs
    // on the worker.
    using Shape = std::function<QImage(const QImage& decoded)>;
    PictureCache(OutsidePicture::Use use, Shape shape, int capacity, QObject* parent = nullptr);

    // The cell's picture for bytes, or a null pixmap while it is decoded.
    QPixmap Picture(const QByteArray& bytes);
    // The same for a cell whose picture make draws on the worker (from several pictures
    // of a record), keyed by key.
    using Make = std::function<QImage()>;
    QPixmap Picture(const QByteArray& key, const Make& make);
    // A short key standing for a picture's bytes (its size and both ends).
    static QByteArray KeyOf(const QByteArray& picture);
    bool Has(const QByteArray& bytes) const { return m_ready.contains(bytes); }
    int Count() const { return m_ready.size(); }

signals:
    void Ready(const QByteArray& bytes);

private:
    void Arrived(const QByteArray& bytes, const QImage& image);

    OutsidePicture::Use m_use;
    Shape m_shape;
    int m_capacity;
    QHash<QByteArray, QPixmap> m_ready;
    QQueue<QByteArray> m_order;
    QSet<QByteArray> m_pending;
};
