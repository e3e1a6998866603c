#pragma once
// Opens local files and folders in the desktop's default application (xdg-open) for every
// QDesktopServices::openUrl of a file URL, and says "Failed to open." when none opens it:
// Qt's own opener reports success as soon as xdg-open has started, so a file without a
// program to play it did nothing visible. GUI thread only.

#include <QObject>

class QUrl;

class SystemOpener : public QObject
{
    Q_OBJECT
public:
    // Handles file URLs from now until it is destroyed.
    explicit SystemOpener(QObject* parent = nullptr);
    ~SystemOpener() override;

public slots:
    void open(const QUrl& url);
};
