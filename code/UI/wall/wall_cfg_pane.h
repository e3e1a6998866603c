#pragma once
// One screen of the binding grid (WallWnd): shows the decoder output bound to the
// screen, takes an output dropped from the decoder tree, unbinds or unsplices from its
// close button, reports presses and grid drags, and follows output changes (event
// 2/41). The grid reads and writes the public members directly. GUI thread only, but
// for Update, which the library calls on its own threads.

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWidget>

#include "svc_manager.h"
#include "svc_observer.h"
#include "svc_types.h"

class WallPaneStatus;

namespace Ui {
class WallCfgPane;
}

class WallCfgPane : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    WallCfgPane(int row, int column, QWidget* parent);
    ~WallCfgPane() override;

    // Binds the output after the resolution and channel-status checks, or unbinds it
    // when it is the bound one; either change emits bind_status_changed().
    void SetBinding(bool bBind, CHN_ID lChnId);
    // "Not Bound", "Channel Offline", empty when the output cannot be read, else
    // "device:output" followed by "+" and each spliced member's text.
    QString GetDisplayText();
    // Border by selection, background by binding, the display text on the label.
    void UpdateStyle();
    void HideCloseButton();

    using IObserver<CEventBean>::Update;
    void Update(CEventBean* event) override;

    WallPaneStatus* m_pStatus = nullptr;
    bool m_bSelected = false;
    bool m_bBound = false;
    QString m_strText;
    qint64 m_lScreenNo = 0;
    CHN_ID m_lChnId = -1;
    int m_nResolution = 27; // tagVideoFmt; 27: the wall's
    int m_nRow = 0;
    int m_nCol = 0;
    int m_nColSpan = 1;
    int m_nRowSpan = 1;
    QList<WallCfgPane*> m_lstSpliced; // cells merged into this one

signals:
    void pane_selected(WallCfgPane* pScreen, bool bMultiSel);
    void bind_status_changed();
    void report_event(CEventBean* event);
    void unsplice_window(WallCfgPane* pScreen);
    void sig_startpos(int row, int col);
    void sig_endpos(int row, int col);

public slots:
    void OnClose();
    void OnReportEvent(CEventBean* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PlaceStatus();

    Ui::WallCfgPane* ui;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents; // copies queued to OnReportEvent
};
