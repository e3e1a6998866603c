#pragma once
// The "Report Statistics" tab of the people-counting page. The operator ticks counting
// channels, picks a counting type (by minute, hour, calendar day or calendar month) and
// a period of at most 60 units, or a quick period, and counts: the library runs the
// search, polled every second behind a progress layer that can stop it; the per-unit
// sums over the channels go to the chart, the per-channel counts to the table, which
// exports to CSV. GUI thread only.
//
// The results' counting type, period and unit count stay in force for re-ordering and
// export until new results arrive or the results are cleared; a later request that is
// refused or fails to start leaves them alone.

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <functional>
#include <list>

#include "svc_traffic.h"

class QButtonGroup;
class QPushButton;
class QTimer;
class CPassengerModelEx;
class PassengerProgress;

namespace Ui {
class PassengerReport;
}

class PassengerReport : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReport(QWidget* parent = nullptr);
    // Ends a running search in the library.
    ~PassengerReport() override;

    // After a login: the results are cleared.
    void InitReport();
    // The page closes: a running search is stopped and its partial results shown, the
    // ticks cleared and By Day selected.
    void CloseReport();

    // The export's save chooser (parent, caption, proposed name, filter) returns the
    // chosen path, empty when cancelled; null restores the file dialog. Stored as the
    // widget kit's save hook (FileChooser::SetSaveHook), shared by every save chooser.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFileChooser(const FileChooser& chooser);

    // The export title of the shown results: type, begin and shown end, "/" and ":" as "-".
    QString GetDefaultFileName(int type) const;
    // Writes the rows with the title line to path; a failure shows a notice and leaves
    // no partial file (an existing file keeps its content). False when nothing was written.
    bool WriteCsvFile(const QString& path, const QString& title);

    QTimer* ProgressTimer() const { return m_pProgressTimer; }
    PassengerProgress* Progress() const { return m_pProgress; }
    CPassengerModelEx* Model() const { return m_pModel; }
    bool IsSearching() const { return m_bSearching; }
    int UnitCount() const { return m_nUnitCount; }
    const CTrafficStatisticsCond& SearchCond() const { return m_cond; }
    const CTrafficStatisticsData& Totals() const { return m_totals; }
    const QList<CPassengerInfo*>& Rows() const { return m_rows; }
    bool IsCurveStyle() const { return m_bCurve; }

    // Owned.
    Ui::PassengerReport* ui;

public slots:
    void on_btn_Statistics_clicked();
    void on_btn_Curvegraph_clicked();
    void on_btn_Bargraph_clicked();
    void OnCheckedEnterClicked(bool checked);
    void OnCheckedLeftClicked(bool checked);
    void on_btn_Export_clicked();
    void mouseEnterEncView(const QModelIndex& index);
    void onHeaderClicked(int section);
    void OnStopSearchData();
    void OnGetSearchProgress();
    void OnCustomSearchType(int index);
    void OnBtnTodayClicked();
    void OnBtnLastSevenClicked();
    void OnBtnLastThirtyClicked();

private:
    // The type, period and unit count of the results on screen.
    struct ShownResults {
        int type = -1;
        int begin = -1;
        int end = -1;
        int units = 0;
    };

    void ClearResult();
    void SetDefaultPeriod(int type);
    bool CheckSearchTime();
    bool CheckTimeUnits();
    void StartSearch(CTrafficStatisticsCond& cond);
    void SumChannelCounts();
    void UpdateScrollBar();
    void FillRowsByChannel();
    void FillRowsByTime();
    void UpdateEnterIcon(bool curve, bool shown);
    void UpdateLeaveIcon(bool curve, bool shown);
    void SetLegendIcon(QPushButton* button, bool curve, bool shown, const char* series);
    void SetChartStyle(bool curve);
    bool ChooseExportFile(QString& path, QString& title);
    // The ticked channels into a new request of type; false (with the notice) when none.
    bool BuildRequest(int type);
    // Quick periods: type, begin, end and units as requested; the edits as shown.
    void StartQuickSearch(int type, int begin, int end, int units, int shownEnd);
    void SelectType(int type);
    int CurrentType() const;
    void AddRow(const CTrafficStatisticsData& record, int unit);
    void ClearRows();
    void Notice(int type, const QString& text);
    void Redraw();

    QList<CPassengerInfo*> m_rows;
    std::list<CTrafficStatisticsData> m_results;
    CTrafficStatisticsData m_totals;
    bool m_bShowEntered = false;
    bool m_bShowLeft = false;
    bool m_bCurve = true;
    CTrafficStatisticsCond m_cond;
    QButtonGroup* m_pStyleGroup = nullptr;
    bool m_bSearching = false;
    long long m_lSearchHandle = 0;
    QTimer* m_pProgressTimer = nullptr;
    PassengerProgress* m_pProgress = nullptr;
    int m_nUnitCount = 0;
    CPassengerModelEx* m_pModel = nullptr;
    // The request of the running search, and what the results on screen came from.
    CTrafficStatisticsCond m_searchCond;
    int m_nSearchUnits = 0;
    ShownResults m_shown;
};
