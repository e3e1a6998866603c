/*
 * Declares a Qt table view that is fed by pointer: the setters take the records, channel, play
 * time, clip start, lock bounds, tags and locks as addresses, and the pointer fields here start
 * out null. User input enters through the overridden mouse, wheel and leave handlers, and results
 * leave as signals, such as a time to play together with its record source.
 */
#pragma once
// The timeline's table view: three rows (Center, Device, Backup) painted by
// PlayBackTimelineDelegate under a TimeLineViewHeader ruler. Turns clicks on the rows into
// play requests and presses on the ruler into lock clicks. GUI thread only.

#include <QDate>
#include <QMap>
#include <QTableView>
#include <list>

#include "svc_player.h"
#include "svc_types.h"

class PlayBackTimelineDelegate;
class TimeLineViewHeader;

class TimelineView : public QTableView
{
    Q_OBJECT
public:
    explicit TimelineView(QWidget* parent = nullptr);
    ~TimelineView() override;

    void SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playTime, int* clipStart);
    void SetLockRange(int* lockStart, int* lockEnd);
    void SetPlaySource(const RECORD_SRC_E* source);
    void SetRecordType(int type);
    void SetTagList(std::list<CPlaybackTagInfo>* tags);
    void SetPlaybackType(int type);
    void SetLockList(std::list<CPlaybackLockInfo>* locks);

    TimeLineViewHeader* Header() const { return m_header; }
    PlayBackTimelineDelegate* Delegate() const { return m_delegate; }

signals:
    void playRecordView(N_TIME_T time, RECORD_SRC_E source);
    void time_line_change(bool up);
    void date_changed(QDate date);
    void show_lock(CPlaybackLockInfo* pInfo);

public slots:
    void onTimeLineChanged(long lCenterTime, long lShowTime);
    void OnHeaderClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TimeLineViewHeader* m_header = nullptr;
    PlayBackTimelineDelegate* m_delegate = nullptr;
    std::list<CPlaybackLockInfo>* m_lockList = nullptr;
    // Null means that nothing has been supplied yet. Whoever supplies the object has to keep it
    // alive for as long as the view uses it.
    QMap<RECORD_SRC_E, RECORD_LIST>* m_records = nullptr;
    CHN_ID* m_channel = nullptr;
    int* m_playTime = nullptr;
    int* m_clipStart = nullptr;
};
