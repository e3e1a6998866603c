#pragma once
// The device picture that stands in the two-way audio screen's video area while the
// talk's audio belongs to a recorder. An audio channel node dropped on it asks for a
// talk with that channel.

#include <QWidget>

#include "svc_types.h"

namespace Ui {
class IntercomDevice;
}

class IntercomDevice : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomDevice(QWidget* parent = nullptr);
    ~IntercomDevice() override;

signals:
    void play_audio(CHN_ID lChnId);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Ui::IntercomDevice* ui;
};
