#pragma once
// The wall section of the network keyboard page: the keyboard numbers of PZ video
// walls, added through a wall picker, edited one at a time and deleted in batches.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "svc_keyboard.h"
#include "svc_observer.h"

namespace Ui {
class KeyboardJQWallCfg;
}
class JQWallInfoModelEx;

class KeyboardJQWallCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit KeyboardJQWallCfg(QWidget* parent = nullptr);
    ~KeyboardJQWallCfg() override;

    // Reads the entries into the record list (which the caller cleared).
    void LoadWallInfo();

signals:
    void sendRefresh();

private slots:
    void on_btn_AddJQWallInfo_clicked();
    void on_btn_DelJQWallInfo_clicked();
    void on_btn_ModifyJQWallInfo_clicked();
    void mouseEnterJQWallInfoView(QModelIndex index);
    void onJQWallInfoViewHeaderClicked(int column);
    void onFilter(QString text);
    void modifyJQWallIno(CNetKBJQWallInfo& info);
    void on_JQWallTableView_doubleClicked(QModelIndex index);
    void refreshSlot();

private:
    using IObserver<CEventBean>::Update;
    // Library thread: only the kind is read.
    void Update(CEventBean& event) override;

    Ui::KeyboardJQWallCfg* ui;
    QList<CNetKBJQWallInfo> m_records;
    JQWallInfoModelEx* m_model = nullptr;
    CNetKBJQWallInfo m_editInfo;
};
