#pragma once
// Model of the personnel table: eight columns over the displayed persons, the ticked
// person ids (whole 64-bit ids) and the search filter.

#include <QList>

#include "model_ex.h"
#include "svc_manager.h"
#include "ticked_rows.h"

class AcsPersonViewEx;

class AcsPersonModelEx : public ModelEx
{
    Q_OBJECT
public:
    static const int kColumns = 8;

    AcsPersonModelEx(AcsPersonViewEx* view, const QList<CAcsPerson>& persons, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Takes the list when it differs from the rows, then refreshes.
    void SetPersonList(const QList<CAcsPerson>& persons);
    // Filters the rows, clears the selection and the current person, and unchecks hidden rows.
    void SetFilter(const QString& keyword);
    // Checks every visible row, or clears every check when all rows were checked.
    void ToggleCheckAll();

    TickedRows<long long, CAcsPerson>& Ticks() { return m_ticks; }
    const TickedRows<long long, CAcsPerson>& Ticks() const { return m_ticks; }
    const QList<CAcsPerson>& Persons() const { return m_persons; }

public slots:
    void OnChangePos(int a, int b);

private:
    AcsPersonViewEx* m_personView;
    QList<CAcsPerson> m_persons;
    TickedRows<long long, CAcsPerson> m_ticks;
};
