/*
 * Offers the output formats that one decoder output reports and remembers the chosen code.
 * SetChannel fills the names and the list, OK stores the selected item's code, and the caller then
 * reads GetResolution. Codes become text through one table, which GetResolutionText also serves to
 * callers without a dialog.
 */
#include "decoder_chnconfig.h"

#include <QCoreApplication>
#include <QListView>
#include <QThread>
#include <algorithm>
#include <vector>

#include "client_codes.h"
#include "text_fit.h"
#include "ui_decoder_chnconfig.h"

namespace {

const char* const kChnConfigLogSource = "code/UI/decoder_chnconfig";

// The position is the format code: 0 is 720*486/30Hz, 4 is 1280*720/25Hz and 26 is 3840*2160/60Hz.
// Inserting or reordering entries would label every later code wrongly, and VIDEO_FMT_LAST must
// stay the last index.
const char* const kFormatTexts[] = {"720*486/30Hz", "720*576/25Hz", "1024*768/60Hz", "1280*720/24Hz", "1280*720/25Hz",
    "1280*720/30Hz", "1280*720/50Hz", "1280*720/60Hz", "1280*1024/60Hz", "1360*768/60Hz", "1400*1050/60Hz",
    "1440*900/60Hz", "1600*1200/60Hz", "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)", "1920*1080/30Hz(1080P)",
    "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)", "1920*1080/50Hz(1080P)", "1920*1080/60Hz(1080I)",
    "1920*1080/60Hz(1080P)", "1920*1200/60Hz", "2048*1536/60Hz", "2560*1600/60Hz", "2560*1440/60Hz", "3840*2160/30Hz",
    "3840*2160/60Hz"};

} // namespace

DecoderChnConfig::DecoderChnConfig(QWidget* parent) : DialogEx(parent), ui(new Ui::DecoderChnConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Renamed after setupUi, which has by then connected on_btnOK_clicked through the name btnOK;
    // that slot would not match btnOk.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->cbxReso->setView(new QListView(ui->cbxReso));
}

DecoderChnConfig::~DecoderChnConfig()
{
    delete ui;
}

const QString& DecoderChnConfig::GetResolutionText(int format)
{
    static QString text;
    // This check is the only guard on the table index below.
    if (format < 0 || format > VIDEO_FMT_LAST) {
        Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, kChnConfigLogSource, __LINE__,
            QStringLiteral("Invalid video fmt [%1]").arg(format));
        text.clear();
        return text;
    }
    text = QLatin1String(kFormatTexts[format]);
    return text;
}

void DecoderChnConfig::SetChannel(CHN_ID lChnId, int format)
{
    CChannelBean channel;
    channel.nKind = CHN_TYPE_DECODER_OUT;
    if (Svc()->GetChnInfo(lChnId, channel) != 0)
        return;
    CDeviceBean device;
    Svc()->DevGetElement(channel.lDevId, device);
    ui->decoder->setText(QString::fromStdString(device.strName));
    ui->channel->setText(QString::fromStdString(channel.strName));

    ui->cbxReso->clear();
    // Copied so that it can be sorted; the choices then appear in code order, whatever order the
    // device reports.
    std::vector<int> formats(channel.lstOutFormat.begin(), channel.lstOutFormat.end());
    std::sort(formats.begin(), formats.end());
    for (int code : formats) {
        // Taken by value because the next call overwrites the shared text.
        const QString text = GetResolutionText(code);
        ui->cbxReso->addItem(text, code);
    }
    // addItem makes the first entry current by itself. When format is not in the list, findData
    // returns -1 and this clears that selection.
    ui->cbxReso->setCurrentIndex(ui->cbxReso->findData(format));
    // The dialog widens where the longest resolution needs it.
    ui->cbxReso->setMinimumWidth(ComboWidthFor(ui->cbxReso));
    // Until OK is pressed, GetResolution returns the format passed in, so Cancel leaves it
    // unchanged.
    m_nResolution = format;
}

void DecoderChnConfig::on_btnOK_clicked()
{
    // The code comes from the item's data and not from its row, since the list may skip codes.
    // With no current item the result is 0, which is also the code of the table's first format.
    m_nResolution = ui->cbxReso->currentIndex() < 0 ? 0 : ui->cbxReso->currentData().toInt();
    accept();
}

void DecoderChnConfig::on_btnCancel_clicked()
{
    reject();
}
