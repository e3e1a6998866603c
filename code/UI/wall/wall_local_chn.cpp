/*
 * Keeps a tree of decoders and their inputs in step with one wall. LoadWall maps the wall's
 * outputs to the devices behind them and BuildTree turns the online ones into rows. Service events
 * only emit a signal; its queued connection carries the work to the GUI thread, where OnUpdate
 * runs LoadWall again for the wall then current.
 */
#include "wall_local_chn.h"

#include "client_codes.h"
#include "device_panel.h"
#include "svc_events.h"
#include "tree_item.h"
#include "tree_model.h"
#include "ui_wall_local_chn.h"

namespace {

const int kKvjDeviceType = 128;
const char* const kKvjIcon = ":/pic/tree_node/dev_KVJ.png";
const char* const kDecoderIcon = ":/pic/tree_node/dev_dc.png";

} // namespace

WallLocalChn::WallLocalChn(QWidget* parent) : QWidget(parent), ui(new Ui::WallLocalChn)
{
    ui->setupUi(this);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &WallLocalChn::on_Filter);
    // Update runs on a library thread, so the connection has to be queued: the slot touches the
    // model and the widgets.
    connect(this, &WallLocalChn::update_signal, this, &WallLocalChn::OnUpdate, Qt::QueuedConnection);
    m_pModel = new TreeModel(ui->treeView, false, false, true, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragMode(true, false, false);
    Svc()->AttachServiceEvent(this, std::list<int>{SvcEvent::Decoders::kGroup, SvcEvent::Walls::kGroup});
}

WallLocalChn::~WallLocalChn()
{
    // Detached from the same groups as attached, and before the model and the form that a rebuild
    // needs are deleted.
    Svc()->DetachServiceEvent(this, std::list<int>{SvcEvent::Decoders::kGroup, SvcEvent::Walls::kGroup});
    // The search box outlives this body; a focus change while it goes must not reach the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete m_pModel;
    delete ui;
}

QString WallLocalChn::SourceIcon(int inputType, int status)
{
    static const char* const names[] = {"BNC", "VGA", "HDMI", "DVI_D", "DVI_I", "DP", "SDI"};
    // The bound belongs to the seven names above and must grow with them. Input type 2 that is
    // offline gives ":/pic/tree_node/HDMI_offline.png".
    if (inputType < 0 || inputType > 6)
        return QString();
    return QStringLiteral(":/pic/tree_node/%1%2.png")
        .arg(QLatin1String(names[inputType]), DevicePanel::IsOnline(status) ? QString() : QStringLiteral("_offline"));
}

void WallLocalChn::LoadWall(WALL_ID wall)
{
    // Stored before the queries, so that an event arriving during the load is already compared
    // with the new wall.
    m_wallId = wall;
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(wall, info);
    m_devices.clear();
    for (const auto& bind : info.mapBind) {
        CChannelBean output;
        output.nKind = CHN_TYPE_DECODER_OUT;
        // Several screens can hang on one decoder: outputs on devices 5, 5 and 9 leave two
        // entries. An output whose lookup fails is passed over.
        if (Svc()->GetChnInfo(bind.second.lOutChn, output) != 0 || m_devices.count(output.lDevId))
            continue;
        CDeviceBean device;
        Svc()->DevGetElement(output.lDevId, device);
        m_devices[output.lDevId] = device;
    }
    BuildTree();
}

void WallLocalChn::BuildTree()
{
    m_pModel->BeginResetTree(true);
    for (const auto& entry : m_devices) {
        const CDeviceBean& device = entry.second;
        // Offline decoders stay in m_devices but get no row, nor does a decoder without sources.
        if (!DevicePanel::IsOnline(device.statusCode))
            continue;
        m_channels.clear();
        if (Svc()->DevGetChannelList(entry.first, CHN_TYPE_SIGNAL_SOURCE, 0, m_channels) != 0 || m_channels.empty())
            continue;
        TreeItem decoder(nullptr);
        decoder.bean.id = qlonglong(entry.first);
        decoder.bean.nodeType = TREE_NODE_DEVICE;
        decoder.bean.status = device.statusCode;
        decoder.bean.name = QString::fromStdString(device.strName);
        decoder.icon = QLatin1String(device.nType == kKvjDeviceType ? kKvjIcon : kDecoderIcon);
        // The sources hang under the row AddItem returns, not under the local item, which ends
        // with this pass.
        TreeItem* parent = m_pModel->AddItem(&decoder);
        for (const CChannelBean& channel : m_channels) {
            TreeItem source(nullptr);
            source.bean.id = qlonglong(channel.lId);
            source.bean.nodeType = TREE_NODE_DECODER_PORT;
            source.bean.status = 0;
            source.bean.name = QString::fromStdString(channel.strName);
            source.icon = SourceIcon(channel.nInputType, channel.nStatus);
            m_pModel->AddItem(&source, parent);
        }
    }
    m_pModel->EndResetTree(true, true);
    // The rows are new, so the remembered search text has to be applied again.
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilter(m_strFilter);
}

void WallLocalChn::Update(CEventBean* event)
{
    if (!event)
        return;
    const bool decoders
        = event->nType == SvcEvent::Decoders::kChanged || event->nType == SvcEvent::Decoders::kOutputsChanged;
    // Read once, so that both tests below see the same wall even if LoadWall changes it meanwhile.
    const qint64 wall = m_wallId;
    const bool ownWall = event->nType == SvcEvent::Walls::kWalls && wall != -1 && event->w1 == wall;
    if (decoders || ownWall)
        emit update_signal();
}

void WallLocalChn::OnUpdate()
{
    // Decoder events are signalled even before a wall is loaded; they end here.
    if (m_wallId != -1)
        LoadWall(m_wallId);
}

void WallLocalChn::on_Filter(QString text)
{
    m_strFilter = text;
    m_pModel->SetFilter(text);
}
