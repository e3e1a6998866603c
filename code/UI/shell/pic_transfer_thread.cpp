/*
 * Matches the two folders by file name: names found in both are struck off the thumbnail list,
 * missing thumbnails are made, and what is left on the list is deleted.
 */
#include "pic_transfer_thread.h"

#include <QFile>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include "private_files.h"
#include "svc_common_util.h"

PicTransferThread::PicTransferThread(QMutex* mutex, QObject* parent) : QThread(parent), m_mutex(mutex) {}

void PicTransferThread::Transfer(const QString& picDir, const QString& thumbDir)
{
    QStringList pictures;
    QStringList thumbs;
    CCommonUtil::FindPicFilesInDir(picDir, pictures);
    CCommonUtil::FindPicFilesInDir(thumbDir, thumbs);
    for (const QString& name : pictures) {
        if (thumbs.contains(name)) {
            thumbs.removeAll(name);
            continue;
        }
        QImage image;
        // An unreadable picture is skipped and tried again at the next scan.
        if (!image.load(picDir + name))
            continue;
        const QString thumb = thumbDir + name;
        // A failed save must leave no file behind, or the next scan would take the broken
        // thumbnail for a finished one.
        if (!PrivateFiles::Prepare(thumb)
            || !image.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(thumb))
            QFile::remove(thumb);
    }
    for (const QString& orphan : thumbs)
        QFile::remove(thumbDir + orphan);
}

void PicTransferThread::run()
{
    QMutexLocker lock(m_mutex);
    Transfer(QString::fromUtf8(CCommonUtil::GetPicTempDir().c_str()),
        QString::fromUtf8(CCommonUtil::GetLitPicTempDir().c_str()));
}
