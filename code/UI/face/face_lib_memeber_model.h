#pragma once
// The member table of the library page: one page of a library's members, a check column,
// the personal data, five attribute columns and the operation column (edit and delete
// icons, painted by FaceLibMemberDelegate). The page owns the member list; the model reads
// it and reorders it when the table is sorted, so the page's picture grid follows.
//   m_pModel = new FaceLibMemeberModel(ui->tableView, &m_members);
//   ui->tableView->setModel(m_pModel);

#include <QList>

#include "model_ex.h"
#include "svc_face.h"
#include "ticked_rows.h"

class FaceLibMemeberModel : public ModelEx
{
    Q_OBJECT
public:
    enum Column {
        ColCheck,
        ColName,
        ColGender,
        ColBirth,
        ColNative,
        ColIdNo,
        ColProperty1,
        ColProperty5 = ColProperty1 + 4,
        ColOperation,
        ColCount
    };

    // members: the page's list (not owned), read and reordered, never grown or shrunk.
    FaceLibMemeberModel(TableViewEx* view, QList<CFaceInfo*>* members, QObject* parent = nullptr);

    // The fixed header texts, the five attribute headers empty.
    void InitHeader();
    // Replaces the header list (the page's texts with the attribute names).
    void SetHeaderLabels(const QStringList& labels) { m_headerLabels = labels; }
    // The ticked members' ids (low 32 bits).
    TickedRows<int, CFaceInfo*>& Ticks() { return m_ticks; }
    const TickedRows<int, CFaceInfo*>& Ticks() const { return m_ticks; }
    // Unchecks all when every member was checked, otherwise checks every shown row.
    void CheckAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    // Swaps two members of the page's list for ModelEx's sort.
    void OnChangePos(int first, int second);

private:
    QList<CFaceInfo*>* m_members;
    TickedRows<int, CFaceInfo*> m_ticks;
};
