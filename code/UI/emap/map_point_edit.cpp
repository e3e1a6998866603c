/*
 * Supplies the colour table for map items and runs the hot spot dialog on top of it. The dialog
 * edits its own copy of the point, fills the name and colour controls from it, and on OK sends the
 * whole point to the service. It closes as accepted only when the service reports 0, so a failed
 * save can be tried again.
 */
#include "map_point_edit.h"

#include <QCoreApplication>
#include <QListView>

#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_map_point_edit.h"

namespace {

const int kHotSpotNameMax = 64;
const int kHotSpotNameMin = 1;

struct MapColorRow {
    const char* name;
    QRgb outline;
    QRgb fill;
    QRgb selOutline;
    QRgb selFill;
};

// Rows are looked up by index, so their order must match MAP_COLOR_E. The names are only marked
// for translation here; GetMapColorName translates them under the same "MapPointEdit" context,
// which must stay equal in both places.
const MapColorRow kMapColorRows[MAP_COLOR_COUNT] = {
    {QT_TRANSLATE_NOOP("MapPointEdit", "Green"), qRgba(115, 203, 72, 255), qRgba(114, 193, 75, 102),
        qRgba(69, 152, 29, 255), qRgba(94, 188, 47, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "White"), qRgba(255, 255, 255, 255), qRgba(255, 255, 255, 178),
        qRgba(255, 255, 255, 255), qRgba(255, 255, 255, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Red"), qRgba(230, 0, 0, 255), qRgba(241, 142, 137, 127),
        qRgba(234, 61, 61, 255), qRgba(235, 108, 101, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Yellow"), qRgba(242, 211, 5, 255), qRgba(231, 202, 5, 127),
        qRgba(216, 190, 20, 255), qRgba(238, 210, 23, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Blue"), qRgba(103, 178, 255, 255), qRgba(61, 139, 220, 166),
        qRgba(68, 125, 249, 255), qRgba(120, 186, 255, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Gray"), qRgba(153, 153, 153, 255), qRgba(96, 100, 104, 127),
        qRgba(101, 101, 101, 255), qRgba(154, 154, 154, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Black"), qRgba(94, 94, 94, 255), qRgba(57, 56, 56, 127), qRgba(51, 51, 51, 255),
        qRgba(77, 77, 77, 255)},
};

const MapColorRow& MapColorOf(int color)
{
    // Keeps every index inside the table: 3 gives yellow, while -1, 0 and 7 all give the green
    // row.
    return kMapColorRows[color >= 1 && color < MAP_COLOR_COUNT ? color : MAP_COLOR_GREEN];
}

} // namespace

QString GetMapColorName(int color)
{
    return QCoreApplication::translate("MapPointEdit", MapColorOf(color).name);
}

void GetMapColors(int color, QColor& outline, QColor& fill, QColor& selOutline, QColor& selFill)
{
    const MapColorRow& row = MapColorOf(color);
    // fromRgba keeps the alpha of the table; building a QColor directly from a QRgb would make the
    // fills opaque.
    outline = QColor::fromRgba(row.outline);
    fill = QColor::fromRgba(row.fill);
    selOutline = QColor::fromRgba(row.selOutline);
    selFill = QColor::fromRgba(row.selFill);
}

MapPointEdit::MapPointEdit(const CEmapPointBean& point, QWidget* parent) : DialogEx(parent), ui(new Ui::MapPointEdit)
{
    ui->setupUi(this);
    ui->oNameEdit->SetEditType(1, kHotSpotNameMax, kHotSpotNameMin);
    // Renaming has to follow setupUi, which connects the on_btnOK_clicked and on_btnCancel_clicked
    // slots by the buttons' original names.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(tr("Hot Spot Info"));
    ui->cbxColor->setView(new QListView(ui->cbxColor));

    m_point = point;
    CChannelBean channel;
    if (CServiceManager::GetInstance()->GetChnInfo(m_point.lLinkId, channel) == 0)
        ui->oChnEdit->setText(QString::fromStdString(channel.strName));
    ui->oNameEdit->setText(QString::fromUtf8(m_point.strName.c_str()));

    for (int i = 0; i < MAP_COLOR_COUNT; ++i)
        ui->cbxColor->addItem(GetMapColorName(i), i);
    // A stored colour outside 0 to 6 is not found, which gives index -1 and leaves the box without
    // a selection; OK then saves 0, green.
    ui->cbxColor->setCurrentIndex(ui->cbxColor->findData(m_point.nColor));
}

MapPointEdit::~MapPointEdit()
{
    delete ui;
}

void MapPointEdit::on_btnOK_clicked()
{
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the hot spot name.")));
        return;
    }
    m_point.strName = ui->oNameEdit->text().toUtf8().toStdString();
    m_point.nColor = ui->cbxColor->currentIndex() < 0 ? 0 : ui->cbxColor->currentData().toInt();
    const int rc = CServiceManager::GetInstance()->EmapModifyElement(m_point);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    accept();
}

void MapPointEdit::on_btnCancel_clicked()
{
    reject();
}
