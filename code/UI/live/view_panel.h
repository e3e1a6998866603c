#pragma once
// The saved-view tree. Not built yet: the panel's interface over an empty widget.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "svc_observer.h"
#include "svc_view.h"

class ViewPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

    void InitTree();
    // The current node's id (groups -1 and -2 as they are), -1 without a current node.
    qint64 GetCurrentViewId();
    void ShowButtonBar(bool show);
    void ResetPanel();

    // Set by the playback page before InitTree.
    bool m_bPlayback = false;

public slots:
    void setCurView(CViewBean view);

signals:
    void play_view(CViewBean& view);
    void seq_display_default_view(CViewBean& view, int interval);
    void seq_display_custom_views(QList<qint64>& ids, int interval);
    void delete_view(qint64 id);
    void report_event(CEventBean* event);
    void selview_changed();
};
