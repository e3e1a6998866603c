#pragma once
// The face libraries of one kind as a flat tree, each with its in-use mark, and the
// Add, Edit and Delete buttons. Rebuilds itself on the service's events 79 and 82.
//   FaceLibList* list = new FaceLibList(this);
//   connect(list, &FaceLibList::query_lib, this, &Page::OnQueryLib);
//   list->SetLibType(FACE_LIB_BLACK);

#include <QMutex>
#include <QSet>
#include <QWidget>

#include "svc_manager.h"

class TreeModel;

namespace Ui {
class FaceLibList;
}

class FaceLibList : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    void SetLibType(int type);
    void HideButtons();
    void Update(CEventBean* event) override;

    TreeModel* Model() const { return m_pModel; }
    int CurrentLibId() const { return m_nCurLibId; }

signals:
    // The chosen library; -1 when the service reports it gone.
    void query_lib(int libId);
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);

private slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    void RefreshTree(bool keepState);
    // The current node's library id; a notice and 0 when there is none.
    int SelectedLibId();

    Ui::FaceLibList* ui;
    TreeModel* m_pModel;
    int m_nLibType = -1;
    int m_nCurLibId = -1;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;  // queued copies, freed here if never handled
};
