/*
 * Shows the mount and display mode of one pane's fisheye camera and reports the user's choices.
 * SetPaneInfo and SetFixPtzMode load the panel silently, while SetFixMode and SetPtzMode, which
 * the buttons call, store the choice, restyle the buttons and emit fisheye_fixptzmode. The mount
 * decides which mode buttons are visible, so a new mount starts again at mode 0. The mode number
 * is the common index of the picture names, the button array and the signal. m_lStyledMode
 * remembers which mode button is lit.
 */
#include "fisheye_ex.h"

#include <QLabel>
#include <QMetaType>
#include <QMouseEvent>
#include <QPushButton>

#include "ui_fisheye_ex.h"

namespace {

// The picture base name of each mount and mode button under ":/pic/fish_eye/".
const char* const kMountImages[3] = {"ceil", "table", "wall"};
// Indexed by display mode; a null entry marks a mode without a button, which HasModeButton relies
// on.
const char* const kModeImages[13] = {"original", "2-180", "360+1PTZ", "360+6PTZ", "fish+3PTZ", nullptr, nullptr,
    "fishleft+4PTZ", "fish+8PTZ", "full_fisheye", "full+3PTZ", "full+4PTZ", "full+8PTZ"};

// An active button shows its lit picture and needs no hover rule; an inactive one lights up only
// under the mouse. For "ceil" the two pictures are ceil_normal.png and ceil_active.png.
void SetButtonStyle(QPushButton* button, const char* image, bool active)
{
    const QString normal = QStringLiteral(":/pic/fish_eye/%1_normal.png").arg(QLatin1String(image));
    const QString lit = QStringLiteral(":/pic/fish_eye/%1_active.png").arg(QLatin1String(image));
    if (active) {
        button->setStyleSheet(QStringLiteral("QPushButton{background-image:url(%1);border:none;}").arg(lit));
    } else {
        button->setStyleSheet(QStringLiteral("QPushButton{background-image:url(%1);border:none;}"
                                             "QPushButton:hover{background-image:url(%2);border:none;}")
                                  .arg(normal, lit));
    }
}

bool HasModeButton(int ptzMode)
{
    // The range is tested first, so any mode number may be asked about without reading past the
    // array.
    return ptzMode >= 0 && ptzMode <= 12 && kModeImages[ptzMode];
}

}  // namespace

CFisheyeEx::CFisheyeEx(QWidget* parent) : QDialog(parent), ui(new Ui::CFisheyeEx)
{
    // The signal's mode types by name, for queued connections and spies.
    static const bool registered = [] {
        qRegisterMetaType<FISHEYE_FIX_MODE_E>("FISHEYE_FIX_MODE_E");
        qRegisterMetaType<FISHEYE_PTZ_MODE_E>("FISHEYE_PTZ_MODE_E");
        return true;
    }();
    Q_UNUSED(registered);
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    // Renamed after setupUi, which has by then connected on_btnClose_clicked through the old name.
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    ui->lab_line1->setObjectName(QStringLiteral("SpilitLabel"));

    m_strChnName = QStringLiteral(" ");
    m_modeButtons[0] = ui->btnOriginal;
    m_modeButtons[1] = ui->btn180;
    m_modeButtons[2] = ui->btn360_1PTZ;
    m_modeButtons[3] = ui->btn360_6PTZ;
    m_modeButtons[4] = ui->btnFish_3PTZ;
    m_modeButtons[7] = ui->btnFish_LEFT_4PTZ;
    m_modeButtons[8] = ui->btnFish_8PTZ;
    m_modeButtons[9] = ui->btnPanorama;
    m_modeButtons[10] = ui->btnPr_3PTZ;
    m_modeButtons[11] = ui->btnPr_4PTZ;
    m_modeButtons[12] = ui->btnPr_8PTZ;

    // The first look matches the members' initial values: mount 0, mode 0 and mode 0 lit.
    // StyleModeButtons later dims only the button it finds in m_lStyledMode.
    StyleMountButtons(0);
    for (int mode = 1; mode <= 12; ++mode) {
        if (HasModeButton(mode))
            SetButtonStyle(m_modeButtons[mode], kModeImages[mode], false);
    }
    SetButtonStyle(ui->btnOriginal, kModeImages[0], true);
    OfferModes(0);
}

CFisheyeEx::~CFisheyeEx()
{
    delete ui;
}

QPushButton* CFisheyeEx::ModeButton(int ptzMode) const
{
    return HasModeButton(ptzMode) ? m_modeButtons[ptzMode] : nullptr;
}

// Emits nothing, so loading a pane's current state does not come back as a new choice.
void CFisheyeEx::SetFixPtzMode(int fixMode, int ptzMode)
{
    m_lFixMode = fixMode;
    m_lPtzMode = ptzMode;
    StyleMountButtons(fixMode);
    StyleModeButtons(ptzMode);
    OfferModes(fixMode);
}

void CFisheyeEx::SetPaneInfo(int paneIndex, const QString& name)
{
    // Each signal carries this index, so it has to be set before a choice is made; until then it
    // is -1.
    m_lWndId = paneIndex;
    m_strChnName = name;
    ui->labName->setText(name);
}

void CFisheyeEx::GetFixPtzMode(int& fixMode, int& ptzMode) const
{
    fixMode = m_lFixMode;
    ptzMode = m_lPtzMode;
}

void CFisheyeEx::SetFixMode(int fixMode)
{
    if (m_lFixMode == fixMode)
        return;
    m_lFixMode = fixMode;
    // The old mode may not exist for the new mount. Going from mount 0 with mode 3 to the wall
    // emits mount 2, mode 0 and false.
    m_lPtzMode = 0;
    StyleMountButtons(fixMode);
    StyleModeButtons(0);
    OfferModes(fixMode);
    emit fisheye_fixptzmode(m_lWndId, fixMode, 0, false);
}

void CFisheyeEx::SetPtzMode(int ptzMode)
{
    if (m_lPtzMode == ptzMode)
        return;
    m_lPtzMode = ptzMode;
    StyleModeButtons(ptzMode);
    // The last argument is false only for mode 0, the original image.
    emit fisheye_fixptzmode(m_lWndId, m_lFixMode, ptzMode, ptzMode != 0);
}

void CFisheyeEx::StyleMountButtons(int fixMode)
{
    QPushButton* const buttons[3] = {ui->btnCeil, ui->btnTable, ui->btnWall};
    for (int mount = 0; mount < 3; ++mount)
        SetButtonStyle(buttons[mount], kMountImages[mount], mount == fixMode);
}

void CFisheyeEx::StyleModeButtons(int ptzMode)
{
    // Only the button lit before and the new one are restyled. For the same mode it is dimmed and
    // lit again; a mode without a button leaves none lit.
    if (QPushButton* old = ModeButton(m_lStyledMode))
        SetButtonStyle(old, kModeImages[m_lStyledMode], false);
    if (QPushButton* now = ModeButton(ptzMode))
        SetButtonStyle(now, kModeImages[ptzMode], true);
    m_lStyledMode = ptzMode;
}

void CFisheyeEx::OfferModes(int fixMode)
{
    // Starts at 1 because the original image is offered for every mount; its button is never
    // hidden here.
    for (int mode = 1; mode <= 12; ++mode) {
        if (QPushButton* button = ModeButton(mode))
            button->hide();
    }
    static const int kFisheyeModes[] = {1, 2, 3, 4, 7, 8};
    static const int kWallModes[] = {9, 10, 11, 12};
    if (fixMode == 0 || fixMode == 1) {
        for (int mode : kFisheyeModes)
            m_modeButtons[mode]->show();
    } else if (fixMode == 2) {
        for (int mode : kWallModes)
            m_modeButtons[mode]->show();
    }
    // The number of visible buttons has changed, so the panel takes the size that fits them.
    adjustSize();
}

void CFisheyeEx::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->pos();
    QDialog::mousePressEvent(event);
}

void CFisheyeEx::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // The drag counts only if the press was inside the title bar, without a strip as wide as
        // the close button. The strict comparisons also rule out (0, 0), the value a release
        // leaves behind.
        const bool inHead = m_ptPress.x() > 0 && m_ptPress.x() < ui->widgetHead->width() - ui->btnClose->width()
                            && m_ptPress.y() > 0 && m_ptPress.y() < ui->widgetHead->height();
        // Keeps the pressed point under the cursor: with the panel at (100, 100), a press at (10,
        // 10) and the cursor at (130, 120) it moves to (120, 110).
        if (inHead)
            move(mapFromGlobal(mapToGlobal(pos()) + event->globalPos() - mapToGlobal(m_ptPress)));
    }
    QDialog::mouseMoveEvent(event);
}

void CFisheyeEx::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptPress = QPoint(0, 0);
    QDialog::mouseReleaseEvent(event);
}

// setupUi connects these slots by object name. Each number must agree with the button's mount or
// its index in m_modeButtons.
void CFisheyeEx::on_btnCeil_clicked() { SetFixMode(0); }
void CFisheyeEx::on_btnTable_clicked() { SetFixMode(1); }
void CFisheyeEx::on_btnWall_clicked() { SetFixMode(2); }
void CFisheyeEx::on_btnOriginal_clicked() { SetPtzMode(0); }
void CFisheyeEx::on_btn180_clicked() { SetPtzMode(1); }
void CFisheyeEx::on_btn360_1PTZ_clicked() { SetPtzMode(2); }
void CFisheyeEx::on_btn360_6PTZ_clicked() { SetPtzMode(3); }
void CFisheyeEx::on_btnFish_3PTZ_clicked() { SetPtzMode(4); }
void CFisheyeEx::on_btnFish_LEFT_4PTZ_clicked() { SetPtzMode(7); }
void CFisheyeEx::on_btnFish_8PTZ_clicked() { SetPtzMode(8); }
void CFisheyeEx::on_btnPanorama_clicked() { SetPtzMode(9); }
void CFisheyeEx::on_btnPr_3PTZ_clicked() { SetPtzMode(10); }
void CFisheyeEx::on_btnPr_4PTZ_clicked() { SetPtzMode(11); }
void CFisheyeEx::on_btnPr_8PTZ_clicked() { SetPtzMode(12); }

void CFisheyeEx::on_btnClose_clicked()
{
    // The panel is only hidden, so its pane and modes stay; the flag tells the grid that it is
    // closed.
    m_bShow = false;
    hide();
}
