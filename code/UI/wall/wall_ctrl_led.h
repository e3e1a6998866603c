#pragma once
// The "Virtual LED" page of the wall control panel: one row per LED box of the wall's
// scene with its text and edit, delete and enable/disable buttons, and an add button.
// It only emits requests; the rows change when the panel hands it a new list.
// GUI thread only.

#include <QItemDelegate>
#include <QWidget>
#include <list>

#include "no_focus_delegate.h"
#include "svc_wall.h"

namespace Ui {
class WallCtrlLed;
}

// Paints a cell without focus frame and with a dark line along its bottom.
class WallLedDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit WallLedDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// In-place editing of a text cell (at most 32 characters); not installed by the list.
class EditDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit EditDelegate(QObject* parent = nullptr);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class WallCtrlLed : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlLed(QWidget* parent = nullptr);
    ~WallCtrlLed() override;

    void SetLedList(const std::list<CVideoWallLEDBean>& lstLed);
    const std::list<CVideoWallLEDBean>& GetLedList() const { return m_lstLed; }

signals:
    void sig_AddLed();
    void sig_EditLed(COMMON_ID lLedId);
    void sig_DelLed(COMMON_ID lLedId);
    void sig_EnableLed(COMMON_ID lLedId, bool bEnable);

public slots:
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    void AddRow(const CVideoWallLEDBean& led);
    bool SenderLedId(COMMON_ID& lLedId);

    Ui::WallCtrlLed* ui;
    std::list<CVideoWallLEDBean> m_lstLed;
};
