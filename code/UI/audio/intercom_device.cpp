/*
 * Shows a centred picture label and turns the drop of an audio channel node into a play_audio
 * signal with that channel's id. The drag's kind, node type and id travel as dynamic properties of
 * the mime data, and one check on them serves both entering and dropping.
 */
#include "intercom_device.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>

#include "tree_item_bean.h"
#include "ui_intercom_device.h"

namespace {

const int kTreeNodeDrag = 1002;

// A drag of one audio channel node.
bool IsAudioNodeDrag(const QMimeData* data)
{
    // A drag without these properties yields an invalid variant, which reads as 0 and so fails the
    // comparison.
    if (!data || data->property("type").toInt() != kTreeNodeDrag)
        return false;
    const int nodeType = data->property("lNodeType").toInt();
    return nodeType == TREE_NODE_CHN_AUDIO_NVR || nodeType == TREE_NODE_CHN_AUDIO_CAM;
}

} // namespace

IntercomDevice::IntercomDevice(QWidget* parent) : QWidget(parent), ui(new Ui::IntercomDevice)
{
    ui->setupUi(this);
    auto* layout = new QHBoxLayout(ui->VideoFrame);
    auto* picture = new QLabel(ui->VideoFrame);
    picture->setObjectName(QStringLiteral("IntercomDevice"));
    layout->addWidget(picture, 0, Qt::AlignCenter);
    setAcceptDrops(true);
}

IntercomDevice::~IntercomDevice()
{
    delete ui;
}

void IntercomDevice::dragEnterEvent(QDragEnterEvent* event)
{
    // The action is set before accept(), because accept() confirms whatever action the event holds
    // at that moment.
    event->setDropAction(Qt::MoveAction);
    if (IsAudioNodeDrag(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void IntercomDevice::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The payload is tested again here, so the id is read only from an audio node drag.
    if (!IsAudioNodeDrag(data))
        return;
    // Channel ids carry the channel number in their upper half: read all 64 bits.
    emit play_audio(data->property("id").toLongLong());
}
