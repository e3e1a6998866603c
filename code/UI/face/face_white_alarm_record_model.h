#pragma once
// Shows in place the live whitelist alarms that the live face form owns (newest first).
// Nothing is copied: rows and cells are read from the list when asked for, so the
// owner calls RefreshModel after each change of the list. Header clicks do not reorder.

#include <QList>

#include "model_ex.h"
#include "svc_face.h"

class FaceWhiteAlarmRecordModel : public ModelEx
{
    Q_OBJECT
public:
    // The list (not owned) must outlive the model.
    FaceWhiteAlarmRecordModel(TableViewEx* view, const QList<CFaceWhiteAlarmInfo>* alarms,
                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: time, source; user role: the 64-bit alarm id.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CFaceWhiteAlarmInfo>* m_alarms = nullptr;
};
