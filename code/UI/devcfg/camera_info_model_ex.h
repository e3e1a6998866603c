#pragma once
// Rows of the keyboard page's camera section: check, keyboard number, camera name and
// stream type of each entry of the section's list. A row is ticked by its number.

#include <QList>
#include <QMap>

#include "model_ex.h"
#include "svc_keyboard.h"
#include "ticked_rows.h"

class CameraInfoModelEx : public ModelEx
{
    Q_OBJECT
public:
    CameraInfoModelEx(TableViewEx* view, QList<CNetKBCameraInfo>* records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Checks the visible rows, or clears every check once all rows are checked.
    void ToggleCheckAll();
    TickedRows<int, CNetKBCameraInfo>& Ticks() { return m_ticks; }
    static QString StreamText(int streamType);

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CNetKBCameraInfo>* m_records;
    TickedRows<int, CNetKBCameraInfo> m_ticks;
    QMap<int, QString> m_streamTexts;
};
