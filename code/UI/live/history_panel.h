#pragma once
// The channels played live recently, as a one-level tree under "History"; a double-click
// plays an online channel again. The list belongs to the service library: the panel adds
// to it, reads it, drops ids whose channel is gone and clears it. GUI thread only.

#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <list>

#include "svc_types.h"

class QShowEvent;
class TreeModel;

namespace Ui {
class HistoryPanel;
}

class HistoryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* parent = nullptr);
    ~HistoryPanel() override;

    // Rebuilds the tree from the library's history; ids of unknown channels are removed
    // from the history as well.
    void ReloadHistory();

    TreeModel* Model() const { return m_pModel; }

signals:
    void play_live(CHN_ID chn);

public slots:
    void DelAllRecords();
    void OnTreeItemDoubleClicked(QModelIndex& index);
    // The tree is rebuilt only when the library took the ids.
    void AddHistoryItems(std::list<CHN_ID>& ids);
    void OnFilter(QString text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::HistoryPanel* ui;
    TreeModel* m_pModel = nullptr;
};
