/*
 * Looks up module texts and icons in a fixed table and gives the home-page buttons their painting,
 * colours and drag. Every lookup goes through Entry, which refuses numbers outside the table. A
 * subclass first builds its form and then calls Setup, which stores the colours, applies the icon
 * style and connects drag_start. After that the mouse handlers only choose a colour index for
 * paintEvent, and a left-button drag past the top or bottom edge emits drag_start, which runs the
 * whole drag.
 */
#include "module_btn.h"

#include <QCoreApplication>
#include <QDrag>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "log_util.h"
#include "ui_module_btn.h"

namespace {

// Holds source texts, not translations: QT_TRANSLATE_NOOP only marks a literal for extraction, and
// Translated looks it up on each call, so a later call follows a language change.
struct ModuleEntry {
    const char* name;
    const char* icon;
    const char* description;
};

// The row position is the module number, so rows must keep the order of PAGE_BTN_E: BTN_WALL is 4
// and picks the fifth row. Too few rows would still compile and leave null pointers, which
// Translated would dereference.
const ModuleEntry kModules[BTN_COUNT] = {
    {QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"), "", ""},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Live View"), "url(:/pic/control_panel/live.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "View live video and manage live view.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Playback"), "url(:/pic/control_panel/playback.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Search for and play back recordings.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "E-map"), "url(:/pic/control_panel/map.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete e-maps.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "PZ Video Wall"), "url(:/pic/control_panel/wall.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Use and configure the video wall.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "View"), "url(:/pic/control_panel/view.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete views.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"), "url(:/pic/control_panel/alarmcfg.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Configure arming schedules and actions to trigger.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"), "url(:/pic/control_panel/alarmrcd.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "View alarms in real time when any exception occurs.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Client Configuration"), "url(:/pic/control_panel/syscfg.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Configure PC client system parameters.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"), "url(:/pic/control_panel/patrol.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete sequence resource.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Audio"), "url(:/pic/control_panel/intercom.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Two-way audio and broadcast.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"), "url(:/pic/control_panel/people_counting.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Count people that entered/left during a certain period.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"), "url(:/pic/control_panel/device.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure devices.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "User Management"), "url(:/pic/control_panel/user.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure PC client user rights.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"), "url(:/pic/control_panel/recplan.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "Configure recording schedules.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"), "url(:/pic/control_panel/log.png)",
        QT_TRANSLATE_NOOP("ModuleBtn", "View and export user operation logs.")},
};

// Accepts 0 to 15; -1 or 16 is logged and gives null, which the three public lookups turn into an
// empty string.
const ModuleEntry* Entry(int module)
{
    if (module < 0 || module >= BTN_COUNT) {
        UI_LOG(3, QString("Invalid model btn [%1]").arg(module));
        return nullptr;
    }
    return &kModules[module];
}

QString Translated(const char* text)
{
    // The context must match the one in the table's marks, or the English text comes back. An
    // empty text, such as the description of Control Panel, skips the lookup.
    return *text ? QCoreApplication::translate("ModuleBtn", text) : QString();
}

} // namespace

QString ModuleName(int module)
{
    const ModuleEntry* entry = Entry(module);
    return entry ? Translated(entry->name) : QString();
}

QString ModuleDescription(int module)
{
    const ModuleEntry* entry = Entry(module);
    return entry ? Translated(entry->description) : QString();
}

QString ModuleIcon(int module)
{
    const ModuleEntry* entry = Entry(module);
    // The icon is a complete url(...) value for a style sheet, not a file path, and is not
    // translated.
    return entry ? QString::fromLatin1(entry->icon) : QString();
}

ModuleBtnBase::ModuleBtnBase(PAGE_BTN_E module, QWidget* parent) : QPushButton(parent), m_module(module) { }

// Call once per button: a second call would connect drag_start again, and each drag would then run
// twice.
void ModuleBtnBase::Setup(
    QFrame* icon, qreal roundness, const QColor& normal, const QColor& hover, const QColor& pressed)
{
    m_icon = icon;
    m_roundness = roundness;
    // For BTN_LIVE the last rule becomes "border-image: url(:/pic/control_panel/live.png);". The
    // selectors go by object name, so the form's widgets must be called name, desc and icon.
    m_styleSheet = QString("QLabel#name{font-weight:bold; color: #ffffff;}    QLabel#desc{color: #ffffff;}    "
                           "QPushButton #icon{border-image: %1;}")
                       .arg(ModuleIcon(m_module));
    setStyleSheet(m_styleSheet);
    // With tracking on, move events also arrive while no button is held, which is why
    // mouseMoveEvent tests the left button.
    setMouseTracking(true);
    m_colors[ColorNormal] = normal;
    m_colors[ColorHover] = hover;
    m_colors[ColorPressed] = pressed;
    m_colorIndex = ColorNormal;
    connect(this, &ModuleBtnBase::drag_start, this, &ModuleBtnBase::OnDragStart);
}

QColor ModuleBtnBase::GetColor(int index) const
{
    return (index >= 0 && index < 3) ? m_colors[index] : QColor();
}

// Both values are dynamic properties, not a MIME format, so a receiver has to read them from this
// object. The area name comes from the direct parent; a widget put in between would change "type".
QMimeData* ModuleBtnBase::CreateDragData() const
{
    auto* data = new QMimeData;
    data->setProperty("type", parentWidget() ? parentWidget()->objectName() : QString());
    data->setProperty("id", static_cast<int>(m_module));
    return data;
}

void ModuleBtnBase::OnDragStart(PAGE_BTN_E enBtnId)
{
    Q_UNUSED(enBtnId);
    QDrag* drag = new QDrag(this);
    drag->setMimeData(CreateDragData());
    // The drag picture is the icon at half size: 80 x 80 becomes 40 x 40. Without an icon the drag
    // simply has no picture.
    if (m_icon) {
        const QPixmap picture = m_icon->grab();
        drag->setPixmap(picture.scaled(picture.width() / 2, picture.height() / 2, Qt::KeepAspectRatio));
    }
    // A cancelled drag (Escape) is deleted by Qt itself.
    const QPointer<QDrag> alive(drag);
    // Blocks until the drop or the cancel while events go on being handled, so the drag may be
    // gone on return; the QPointer is then null and the delete does nothing.
    drag->exec(Qt::MoveAction);
    delete alive.data();
}

// The base paintEvent is not called, so QPushButton draws no frame or text of its own; the visible
// content comes from child widgets.
void ModuleBtnBase::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colors[m_colorIndex]);
    // With RelativeSize the roundness is a percentage of half the width and half the height: 4 on
    // a 200 x 100 button gives radii of 4 and 2.
    painter.drawRoundedRect(rect(), m_roundness, m_roundness, Qt::RelativeSize);
}

void ModuleBtnBase::enterEvent(QEvent* event)
{
    m_colorIndex = ColorHover;
    QPushButton::enterEvent(event);
}

void ModuleBtnBase::leaveEvent(QEvent* event)
{
    m_colorIndex = ColorNormal;
    QPushButton::leaveEvent(event);
}

void ModuleBtnBase::mousePressEvent(QMouseEvent* event)
{
    m_colorIndex = ColorPressed;
    QPushButton::mousePressEvent(event);
}

void ModuleBtnBase::mouseMoveEvent(QMouseEvent* event)
{
    // The base class goes first because the emit below returns only when the drag is over.
    QPushButton::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The pressed button keeps receiving moves outside its area. At a height of 100, y = 99 starts
    // nothing while y = 100 or y = -1 starts the drag; leaving sideways does not.
    const int cursorY = event->pos().y();
    if (cursorY < 0 || cursorY >= height())
        emit drag_start(m_module);
}

ModuleBtn::ModuleBtn(PAGE_BTN_E module, QWidget* parent) : ModuleBtnBase(module, parent), ui(new Ui::ModuleBtn)
{
    ui->setupUi(this);
    // Needs ui->icon, so setupUi must have run. The normal colour is opaque; hover and pressed
    // share one slightly transparent blue.
    Setup(ui->icon, 4, QColor(0x31425b), QColor(37, 104, 204, 230), QColor(37, 104, 204, 230));
    ui->name->setText(ModuleName(module));
    ui->desc->setText(ModuleDescription(module));
}

ModuleBtn::~ModuleBtn()
{
    // Frees only the struct of pointers; the widgets are children of the button and go with it.
    delete ui;
}
