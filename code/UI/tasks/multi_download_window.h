#pragma once
// The "Recording Download" window for several channels at once.

#include <QWidget>

class MultiDownloadWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MultiDownloadWindow(QWidget* parent = nullptr);
};
