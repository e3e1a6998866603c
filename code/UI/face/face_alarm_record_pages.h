#pragma once
// The records of a face alarm record tab: the count of a Search, the page fetches through
// the tab's paging bar and the records of the shown page, which it owns. Refusals show
// their code's text as a notice and keep what is shown.

#include <functional>
#include <list>

#include "face_record_pager.h"
#include "svc_alarm.h"
#include "svc_face.h"

class FaceAlarmRecordPages
{
public:
    FaceAlarmRecordPages() = default;
    ~FaceAlarmRecordPages();
    FaceAlarmRecordPages(const FaceAlarmRecordPages&) = delete;
    FaceAlarmRecordPages& operator=(const FaceAlarmRecordPages&) = delete;

    // The bar, and what the tab does with each fetched page (the records are in Records()).
    void SetPager(const FaceRecordPager& pager) { m_pager = pager; }
    void SetPageShown(std::function<void()> shown) { m_shown = std::move(shown); }
    FaceRecordPager& Pager() { return m_pager; }
    const FaceRecordPager& Pager() const { return m_pager; }

    // Counts the condition (kept for later page moves) and fetches page 1.
    void Search(const CAlarmQueryCond& cond);
    // Fetches the page the bar's edit names.
    void FetchPage();
    // The page edit corrected into range; fetches only when the page changed.
    void GoToEditedPage();
    void FirstPage();
    void PrevPage();
    void NextPage();
    void LastPage();
    // An export's count replaced the library's result: count the last Search again first.
    void RecountBeforeNextPage() { m_recount = true; }
    // No records and a total of 0; the bar follows.
    void Clear();

    int Total() const { return m_total; }
    const std::list<CFaceAlarmLogInfo*>& Records() const { return m_records; }

private:
    void FreeRecords();

    FaceRecordPager m_pager;
    std::function<void()> m_shown;
    int m_total = 0;
    std::list<CFaceAlarmLogInfo*> m_records;
    CAlarmQueryCond m_lastCond;
    bool m_searched = false;
    bool m_recount = false;
};
