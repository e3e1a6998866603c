/*
 * Shows one LED record as a styled label on the canvas and turns clicks on its status bar into
 * signals that carry the LED's id. The record is applied by separate setters, and their order
 * matters: SetLedInfo replaces the label's whole style sheet and SetTransparency the background,
 * so SetLedEnable(false) has to come after both for the disabled look to stay. The font is kept
 * apart from the rest so it can be scaled again whenever the canvas changes.
 */
#include "wall_led_pane.h"

#include <QRegularExpression>

#include "ui_wall_led_pane.h"
#include "ui_wall_pane_led_status.h"
#include "wall_pane_led_status.h"

namespace {

// The one font-size rule of the label's style sheet, replaced on every font update.
const QRegularExpression kLedFontRule(QStringLiteral("QLabel\\{font-size: -?\\d+px;\\}"));

const char* const kLedDisabledStyle
    = "QLabel{color:#6a6a6a;background-color: rgba(0, 0, 0, 80); border: 2px Dashed #6a6a6a}";

// nAlpha is a transparency in percent, turned into an opacity of 0 to 255: 0 gives 255, 50 gives
// 255 - 127 = 128 and 100 gives 0.
int LedAlpha(const CVideoWallLEDBean& led)
{
    return 255 - led.nAlpha * 255 / 100;
}

} // namespace

WallLedPane::WallLedPane(int* pMaxX, int* pMaxY, QWidget* parent)
    : WallPaneBase(pMaxX, pMaxY, parent), ui(new Ui::WallLedPane)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
    setMouseTracking(true);
    m_pStatus = new WallPaneLedStatus(this);
    m_pStatus->hide();
    connect(m_pStatus->ui->btnClose, &QPushButton::clicked, this, &WallLedPane::OnClose);
    connect(m_pStatus->ui->btnDisable, &QPushButton::clicked, this, &WallLedPane::OnDisable);
    connect(m_pStatus->ui->btnEdit, &QPushButton::clicked, this, &WallLedPane::OnEdit);
    // The base class reports a move without an id; OnLedMoved passes it on with the LED's own.
    connect(this, &WallPaneBase::pane_moved, this, &WallLedPane::OnLedMoved);
}

WallLedPane::~WallLedPane()
{
    delete ui;
}

QString WallLedPane::GetText() const
{
    return ui->label->text();
}

QString WallLedPane::GetStyle() const
{
    return ui->label->styleSheet();
}

void WallLedPane::SetLedInfo(CVideoWallLEDBean& oLed)
{
    // Kept because UpdateFont also runs from Rescale, when no record is at hand.
    m_oFont = oLed.stFont;
    ui->label->setText(QString::fromStdString(oLed.strText).replace(QChar(0x0D), QChar(0x0A)));
    const QString color = QStringLiteral("#") + QString("%1").arg(oLed.stFont.nColor, 6, 16, QLatin1Char('0'));
    const QString bg = QString("%1").arg(oLed.nBgColor & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    // Splits the six hex digits into pairs: ff8000 gives 255, 128 and 0.
    const int r = bg.mid(0, 2).toInt(nullptr, 16);
    const int g = bg.mid(2, 2).toInt(nullptr, 16);
    const int b = bg.mid(4, 2).toInt(nullptr, 16);
    ui->label->setStyleSheet(QString("QLabel{color: %1;background-color: rgba(%2, %3, %4, %5);}")
                                 .arg(color)
                                 .arg(r)
                                 .arg(g)
                                 .arg(b)
                                 .arg(LedAlpha(oLed)));
    // Has to follow setStyleSheet, which has just dropped the font-size rule that UpdateFont
    // appends.
    UpdateFont();
}

void WallLedPane::SetTransparency(CVideoWallLEDBean& oLed)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 255, LedAlpha(oLed))));
    setPalette(pal);
}

// A value outside 0 to 2 sets no flag for its direction instead of reading past the table.
void WallLedPane::SetAlignment(CVideoWallLEDBean& oLed)
{
    static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    Qt::Alignment a;
    if (oLed.stFont.nHAlign >= 0 && oLed.stFont.nHAlign <= 2)
        a |= h[oLed.stFont.nHAlign];
    if (oLed.stFont.nVAlign >= 0 && oLed.stFont.nVAlign <= 2)
        a |= v[oLed.stFont.nVAlign];
    ui->label->setAlignment(a);
}

// Enabling changes only the flag and the button; the normal colours return with the next
// SetLedInfo and SetTransparency. setChecked does not emit clicked, so OnDisable is not triggered
// from here.
void WallLedPane::SetLedEnable(bool bEnable)
{
    m_bEnabled = bEnable;
    m_pStatus->ui->btnDisable->setChecked(!bEnable);
    if (bEnable)
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 255, 51)));
    setPalette(pal);
    ui->label->setStyleSheet(QString::fromLatin1(kLedDisabledStyle));
}

void WallLedPane::UpdateFont()
{
    static const char* const families[] = {"宋体", "黑体", "楷体", "Arial"};
    QFont font;
    if (m_oFont.nFamily >= 0 && m_oFont.nFamily <= 3)
        font.setFamily(QString::fromUtf8(families[m_oFont.nFamily]));
    double p = 0;
    // For the automatic size the computed nAutoSize is scaled instead of the marker value.
    const int code = m_oFont.nSize == LED_FONT_SIZE_AUTO ? m_oFont.nAutoSize : m_oFont.nSize;
    emit cal_RealPointSize(LED_FONT_SIZE_E(code), p);
    // A box drawn smaller than a pixel of text still gets a size Qt accepts.
    const int pixels = qMax(1, int(p));
    font.setPixelSize(pixels);
    // Spacing 1 adds nothing; spacing 3 at a size of 20 adds (3 - 1) * 20 * 0.5 = 20 pixels
    // between letters.
    font.setLetterSpacing(QFont::AbsoluteSpacing, (m_oFont.nSpacing - 1) * p * 0.5);
    ui->label->setFont(font);
    // A font size in a style sheet overrides setFont, so the sheet must carry the new size too.
    // The old rule is removed first, or one more would pile up with each rescale.
    QString style = ui->label->styleSheet();
    style.remove(kLedFontRule);
    style += QString("QLabel{font-size: %1px;}").arg(pixels);
    ui->label->setStyleSheet(style);
}

void WallLedPane::Rescale()
{
    RefreshGeometry();
    UpdateFont();
}

void WallLedPane::UpdateStatusBar()
{
    Ui::WallPaneLedStatus* bar = m_pStatus->ui;
    // Coordinate mode shows the bar whether or not the mouse is over the box, with the area in
    // place of the buttons.
    if (m_bShowCoord) {
        QRect px(0, 0, 0, 0);
        px.setCoords(0, 0, -1, -1);
        emit convert_pos_2_pixel(m_rcArea, px);
        bar->labelArea->setText(
            QString("(X1:%1,Y1:%2),(X2:%3,Y2:%4)").arg(px.left()).arg(px.top()).arg(px.right()).arg(px.bottom()));
        bar->labelArea->show();
        bar->btnDisable->hide();
        bar->btnEdit->hide();
        bar->btnClose->hide();
        m_pStatus->show();
        m_pStatus->resize(m_pStatus->sizeHint());
        m_pStatus->move(width() - m_pStatus->width(), 0);
        m_pStatus->show();
        return;
    }
    bar->labelArea->hide();
    bar->btnDisable->show();
    bar->btnEdit->show();
    bar->btnClose->show();
    // Measured after the show and hide calls, since hidden widgets do not count in a layout's size
    // hint. A box 400 wide with a bar of 90 puts the bar at x = 310, in the top right corner.
    m_pStatus->resize(m_pStatus->sizeHint());
    m_pStatus->move(width() - m_pStatus->width(), 0);
    m_pStatus->setVisible(m_bHovered);
}

void WallLedPane::OnLedMoved(QRect& oArea)
{
    emit led_moved(m_lLedId, oArea);
}

void WallLedPane::OnClose()
{
    emit led_closed(m_lLedId);
}

void WallLedPane::OnEdit()
{
    emit led_edited(m_lLedId);
}

// The click has already toggled the button, so checked means a request to disable and false is
// sent. m_bEnabled changes only when SetLedEnable is called.
void WallLedPane::OnDisable()
{
    emit led_enabled(m_lLedId, !m_pStatus->ui->btnDisable->isChecked());
}

void WallLedPane::OnShowCoord(bool bShow)
{
    m_bShowCoord = bShow;
    UpdateStatusBar();
}

void WallLedPane::enterEvent(QEvent* event)
{
    m_bHovered = true;
    UpdateStatusBar();
    QWidget::enterEvent(event);
}

// Qt sends no leave event when the mouse moves onto a child widget, so the bar stays up while its
// buttons are used.
void WallLedPane::leaveEvent(QEvent* event)
{
    m_bHovered = false;
    UpdateStatusBar();
    QWidget::leaveEvent(event);
}

void WallLedPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is placed from the box's width, so each resize has to move it back to the right
    // edge.
    UpdateStatusBar();
}
