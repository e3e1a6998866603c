#pragma once
// The accounts of the user page: check mark (kept by user id, so it survives filtering
// and sorting), user name and level text. The page owns the account list.

#include <QList>
#include <list>

#include "model_ex.h"
#include "svc_session.h"
#include "ticked_rows.h"

class UserModel : public ModelEx
{
    Q_OBJECT
public:
    UserModel(TableViewEx* view, QList<CUserBean>* users, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Header of column 0: checks every shown row, or clears every mark when all shown rows
    // are checked.
    void ToggleAllChecks();
    // Checked user ids, in the order they were checked.
    TickedRows<long long, CUserBean>& Ticks() { return m_ticks; }

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CUserBean>* m_users;
    TickedRows<long long, CUserBean> m_ticks;
};
