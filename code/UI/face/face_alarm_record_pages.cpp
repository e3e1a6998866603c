/*
 * Counts a search and fetches its records one page at a time, telling the tab through a callback
 * when a page has arrived. Search keeps the condition; the page moves set the bar's number and
 * call FetchPage, which reads that number back. The count decides what the service's page fetch
 * returns, so a count made elsewhere has to be followed by a recount here before the next fetch.
 */
#include "face_alarm_record_pages.h"

#include "face_alarm_pics.h"
#include "svc_manager.h"
#include "txt_err_code.h"

FaceAlarmRecordPages::~FaceAlarmRecordPages()
{
    FreeRecords();
}

void FaceAlarmRecordPages::FreeRecords()
{
    for (CFaceAlarmLogInfo* record : m_records)
        delete record;
    m_records.clear();
}

void FaceAlarmRecordPages::Search(const CAlarmQueryCond& cond)
{
    m_pager.SetPage(1);
    const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, m_total);
    if (rc != 0) {
        FaceAlarmPics::Notice(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    m_lastCond = cond;
    m_searched = true;
    m_recount = false;
    FetchPage();
}

void FaceAlarmRecordPages::FetchPage()
{
    const int perPage = m_pager.PerPage();
    const int page = m_pager.PageNumber();
    if (m_recount && m_searched) {
        const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(m_lastCond, FACE_RECORD_ALARM, m_total);
        if (rc != 0) {
            FaceAlarmPics::Notice(TxtErrCode::GetInstance()->GetErrorText(rc));
            return;
        }
        // Cleared only after a successful count, so a refused one is tried again at the next
        // fetch.
        m_recount = false;
    }
    std::list<CFaceAlarmLogInfo> list;
    // The first argument is a record offset: page 3 at 20 per page starts at record 40.
    const int rc =
        CServiceManager::GetInstance()->FaceAlarmGetElement(perPage * (page - 1), perPage, FACE_RECORD_ALARM, list);
    if (rc != 0) {
        FaceAlarmPics::Notice(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    // The old page is freed only once the new one is here. Pointers taken from Records() end at
    // this line, so the callback must replace them.
    FreeRecords();
    for (const CFaceAlarmLogInfo& record : list)
        m_records.push_back(new CFaceAlarmLogInfo(record));
    if (m_shown)
        m_shown();
}

void FaceAlarmRecordPages::GoToEditedPage()
{
    const int number = m_pager.PageNumber();
    if (number <= 0)
        m_pager.SetPage(1);
    else if (number > m_pager.PageCount())
        m_pager.SetPage(m_pager.PageCount());
    // With 5 pages, an entered 9 becomes 5, and nothing is fetched if page 5 is already shown.
    if (m_pager.PageNumber() != m_pager.ShownPage())
        FetchPage();
}

void FaceAlarmRecordPages::FirstPage()
{
    m_pager.SetPage(1);
    FetchPage();
}

void FaceAlarmRecordPages::PrevPage()
{
    const int number = m_pager.PageNumber();
    if (number < 2)
        return;
    m_pager.SetPage(number - 1);
    FetchPage();
}

void FaceAlarmRecordPages::NextPage()
{
    const int number = m_pager.PageNumber();
    if (number >= m_pager.PageCount())
        return;
    m_pager.SetPage(number + 1);
    FetchPage();
}

void FaceAlarmRecordPages::LastPage()
{
    m_pager.SetPage(m_pager.PageCount());
    FetchPage();
}

void FaceAlarmRecordPages::Clear()
{
    FreeRecords();
    m_total = 0;
    m_pager.Update(m_total);
}
