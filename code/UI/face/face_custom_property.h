#pragma once
// The custom member attributes, one row each with an Edit and an Enable or Disable
// button. Changes show when the service reports event 80.

#include <QMutex>
#include <QSet>
#include <QWidget>

#include "svc_manager.h"

class TreeModel;

namespace Ui {
class FaceCustomProperty;
}

class FaceCustomProperty : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit FaceCustomProperty(QWidget* parent = nullptr);
    ~FaceCustomProperty() override;

    void Refresh();
    void Update(CEventBean* event) override;
    TreeModel* Model() const { return m_pModel; }

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);

private:
    void LoadList();

    Ui::FaceCustomProperty* ui;
    TreeModel* m_pModel;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;  // queued copies, freed here if never handled
};
