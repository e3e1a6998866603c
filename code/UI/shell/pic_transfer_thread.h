#pragma once
// Keeps the thumbnail folder in step with the picture folder: a thumbnail of 174 x 120
// for every picture that has none, and no thumbnail whose picture is gone. Threads
// started by quick successive logins share one mutex and so scan one after the other.

#include <QThread>

class QMutex;

class PicTransferThread : public QThread
{
    Q_OBJECT
public:
    // mutex: shared with the main window, never owned (recursive).
    PicTransferThread(QMutex* mutex, QObject* parent = nullptr);

    static const int kThumbWidth = 174;
    static const int kThumbHeight = 120;

    // One scan of the two folders (names end with "/").
    static void Transfer(const QString& picDir, const QString& thumbDir);

protected:
    void run() override;

private:
    QMutex* m_mutex;
};
