#pragma once
// "Blacklist" alarm records: face alarms against blacklists (type 909) narrowed by time,
// member name, source, date of birth, gender and ID number, counted once and fetched a
// page at a time into a grid of the captured face beside the library photo. A click on
// a cell shows the record in the detail panel at the right. Queries and fetches run on
// the GUI thread.

#include <list>

#include "face_alarm_record_pages.h"
#include "svc_alarm.h"
#include "svc_face.h"
#include "waitingdlg.h"

class PictureCache;

namespace Ui {
class FaceRecordBlack;
}

class FaceRecordBlack : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit FaceRecordBlack(QWidget* parent = nullptr);
    ~FaceRecordBlack() override;

    // Filters back, no records, grid empty, detail hidden; no library call.
    void ResetData();
    void ResetFilter();
    void BuildQueryCond(CAlarmQueryCond& cond);

    Ui::FaceRecordBlack* Form() const { return ui; }
    int Total() const { return m_pages.Total(); }
    int PageCount() const { return m_pages.Pager().PageCount(); }
    int ShownPage() const { return m_pages.Pager().ShownPage(); }
    const std::list<CFaceAlarmLogInfo*>& Records() const { return m_pages.Records(); }

public slots:
    void OnCellClicked(int id);
    void setTimeEnabled_slot();
    void setNameEnabled_slot();
    void setDevNameEnabled_slot();
    void setBirthEnabled_slot();
    void setGenderEnabled_slot();
    void setIdEnabled_slot();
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
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    void InitConnect();
    void QueryRecord();
    void UpdatePageInfo();
    void ShowRecordPics();
    void SetDaysBack(int days);

    Ui::FaceRecordBlack* ui = nullptr;
    FaceAlarmRecordPages m_pages;
    PictureCache* m_cellPictures = nullptr;
};
