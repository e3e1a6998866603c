#pragma once
// Shows in place the live blacklist alarms that the live face form owns (newest first).
// Nothing is copied: rows and cells are read from the list when asked for, so the
// owner calls RefreshModel after each change of the list. Header clicks do not reorder.

#include <QList>

#include "model_ex.h"
#include "svc_face.h"

class FaceBlackAlarmRecordModel : public ModelEx
{
    Q_OBJECT
public:
    // The list (not owned) must outlive the model.
    FaceBlackAlarmRecordModel(TableViewEx* view, const QList<CFaceBalckAlarmInfo>* alarms,
                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: time, name, ID number, "87%", source; user role: the 64-bit alarm id.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CFaceBalckAlarmInfo>* m_alarms = nullptr;
};
