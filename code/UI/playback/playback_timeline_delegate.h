#pragma once
// Paints one row of the timeline: the bar, the recordings of the row's source coloured by
// record type, tags and the lock range on row 0, the clip on the play row, the play line
// and the line under the pointer. It owns no data: it reads the timeline widget's fields
// through the pointers handed to it. GUI thread only.

#include <QMap>
#include <QStyledItemDelegate>
#include <list>

#include "svc_player.h"
#include "svc_types.h"

class PlayBackTimelineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PlayBackTimelineDelegate(QObject* parent = nullptr);
    ~PlayBackTimelineDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playTime, int* clipStart);
    void SetLockRange(int* lockStart, int* lockEnd);
    void SetTagList(std::list<CPlaybackTagInfo>* tags);
    void SetPlaySource(const RECORD_SRC_E* source);
    void SetRecordType(int type);
    void SetTimeWindow(long centre, long span);

    // Row 0, 1, 2 -> Center, Device, Backup; another row is logged and gives 0.
    static int SourceOfRow(int row);
    // Colour entry of a record type's span.
    static int ColorOfType(int type);

    int PlayRow() const { return m_playRow; }
    double TipPos() const { return m_tipPos; }

public slots:
    void GettimeTipPos(double pos);

private:
    QMap<RECORD_SRC_E, RECORD_LIST>* m_records = nullptr;
    CHN_ID* m_channel = nullptr;
    int* m_playTime = nullptr;
    int* m_clipStart = nullptr;
    int* m_lockStart = nullptr;
    int* m_lockEnd = nullptr;
    std::list<CPlaybackTagInfo>* m_tags = nullptr;
    int m_recordType = 18;
    int m_playRow = -1;
    long m_centre = 0;
    long m_span = 0;
    double m_tipPos = -1;
};
