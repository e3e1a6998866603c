#pragma once
// Module buttons of the home page: the large button of the Common area (ModuleBtn),
// the small one of the Basic area (IconBtn, icon_btn.h) and what they share, and the
// module tables (title, description, icon) of each module.

#include <QColor>
#include <QPushButton>

class QFrame;
class QMimeData;

namespace Ui {
class ModuleBtn;
}

// Modules of the home page and of the title bar's system menu. Fixed to int: a module
// number from outside may be anything, which is refused.
enum PAGE_BTN_E : int {
    BTN_CONTROL_PANEL = 0,
    BTN_LIVE = 1,
    BTN_PLAYBACK = 2,
    BTN_EMAP = 3,
    BTN_WALL = 4,
    BTN_VIEW = 5,
    BTN_ALARM_CONFIG = 6,
    BTN_ALARM_RECORD = 7,
    BTN_CLIENT_CONFIG = 8,
    BTN_SEQUENCE = 9,
    BTN_AUDIO = 10,
    BTN_PASSENGER = 11,
    BTN_DEVICE = 12,
    BTN_USER = 13,
    BTN_RECORD_SCHEDULE = 14,
    BTN_OPERATION_LOG = 15,
    BTN_COUNT = 16
};

// Object names of the two home-page areas; a module drag carries the one it came from.
inline constexpr char kNormalAreaName[] = "NormalCentralFrameBg";
inline constexpr char kBaseAreaName[] = "BaseCentralFrameBg";

// Translated title, translated description and icon style reference of a module;
// "" (and a log line each) for a module outside 0 to 15.
QString ModuleName(int module);
QString ModuleDescription(int module);
QString ModuleIcon(int module);

// What both module buttons share: painting, colours and the drag of the button.
class ModuleBtnBase : public QPushButton
{
    Q_OBJECT
public:
    enum ColorIndex { ColorNormal = 0, ColorHover = 1, ColorPressed = 2 };

    PAGE_BTN_E GetModule() const { return m_module; }
    int GetColorIndex() const { return m_colorIndex; }
    QColor GetColor(int index) const;

    // Drag data of this button: "type" the object name of the area holding it, "id" the
    // module. The caller owns it.
    QMimeData* CreateDragData() const;

signals:
    void drag_start(PAGE_BTN_E enTabId);

public slots:
    void OnDragStart(PAGE_BTN_E enBtnId);

protected:
    ModuleBtnBase(PAGE_BTN_E module, QWidget* parent);
    // Called by the subclass once its form is built.
    void Setup(QFrame* icon, qreal roundness, const QColor& normal, const QColor& hover, const QColor& pressed);

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PAGE_BTN_E m_module;
    QFrame* m_icon = nullptr;
    QString m_styleSheet;
    QColor m_colors[3];
    int m_colorIndex = ColorNormal;
    qreal m_roundness = 0;
};

// The large button of the Common area: icon, title and description.
class ModuleBtn : public ModuleBtnBase
{
    Q_OBJECT
public:
    ModuleBtn(PAGE_BTN_E module, QWidget* parent = nullptr);
    ~ModuleBtn() override;

private:
    Ui::ModuleBtn* ui;
};
