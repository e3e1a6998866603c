#pragma once
// "Pass-Thru Records": the face captures recorded without an alarm within a time range,
// optionally of one source, counted once and then fetched a page at a time into a grid
// of pictures. A click on a picture shows that record in the detail panel at the right.
// Queries and fetches run on the GUI thread.

#include <QList>
#include <list>

#include "svc_alarm.h"
#include "svc_face.h"
#include "waitingdlg.h"

class PictureCache;

namespace Ui {
class FaceRecordPassing;
}

class FaceRecordPassing : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);
    ~FaceRecordPassing() override;

    // Filter back to today, no records, detail panel hidden; no library call.
    void ResetData();
    void ResetFilter();

    // The criteria of the current filter, with the page size to fetch.
    void BuildQueryCond(CAlarmQueryCond& cond);

    Ui::FaceRecordPassing* Form() const { return ui; }
    int Total() const { return m_total; }
    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    int SelectedId() const { return m_selectedId; }
    const std::list<CFaceAlarmLogInfo>& Records() const { return m_records; }

    // The date-time edits' range: seconds from 1970 that fit the condition's text.
    static QDateTime MinimumTime();
    static QDateTime MaximumTime();

public slots:
    void OnCellClicked(int id);
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();
    void setCurrentPage();
    void OnPerPageChanged(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_exportBtn_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    void QueryRecord();
    void QueryPage();
    void UpdatePageInfo();
    void ShowRecordPics();
    // The ready thumbnails into their cells.
    void ShowThumbs();
    void CheckQuickButton(int which);
    void SetPageField(int page);
    int PageFieldNumber() const;
    int PerPage() const;
    // Hides or shows the detail frame and lays the page out again at once.
    void ShowDetailFrame(bool show);

    Ui::FaceRecordPassing* ui = nullptr;
    int m_total = 0;
    int m_pageCount = 1;
    int m_currentPage = 1;
    int m_selectedId = -1;
    std::list<CFaceAlarmLogInfo> m_records;
    PictureCache* m_thumbs = nullptr;
    // The condition of the last Search; counted again before the page move that follows
    // an export, whose count query replaced the library's result.
    CAlarmQueryCond m_lastCond;
    bool m_searched = false;
    bool m_recount = false;
};
