#include "multi_download_window.h"

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("MultiDownloadWindow"));
    setWindowTitle(tr("Recording Download"));
    resize(640, 400);
}
