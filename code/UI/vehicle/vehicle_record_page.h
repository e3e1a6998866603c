#pragma once
// What the vehicle alarm and passing record pages share: filters, the count-then-page
// search on the GUI thread, the result table, paging, the detail frame and the start of
// the CSV export. A page's generated form names its widgets alike; the page hands its
// texts, its detail panel and its export thread through the virtual operations below.
//   VehicleRecordAlarm page(parent);   // asks the library for the plate provinces
//   page.ResetData();                  // at every page initialisation after a login

#include <QDateTime>
#include <functional>
#include <list>

#include "svc_manager.h"
#include "waitingdlg.h"

class CustomEdit;
class CustomIconBtn;
class PictureCache;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class VehicleRecordPage : public WaitTaskWidget
{
    Q_OBJECT
public:
    // The export's save chooser: (parent, caption, proposed name, filter) -> path, empty
    // when cancelled. Tests replace it; null restores Qt's dialog (default suffix "csv").
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFileChooser(const FileChooser& chooser);

    // The earliest and latest date-times the time boxes take, local time: 1970-01-01
    // 00:00:00 (the epoch where that is earlier) to 2037-12-31 23:59:59, whose seconds fit
    // the library's 32-bit times.
    static QDateTime MinimumTime();
    static QDateTime MaximumTime();

    ~VehicleRecordPage() override;

    // Back to the empty page: default filters, no records, no total, detail hidden.
    void ResetData();
    // The search condition from the filters, page size the per-page number.
    void BuildQueryCond(CAlarmQueryCond& cond) const;

    int RecordType() const { return m_recordType; }
    int Total() const { return m_total; }
    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    const std::list<CVehicleRecordLogInfo>& Records() const { return m_records; }

public slots:
    void OnCellClicked(int row, int column);
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();
    void on_btnShow_clicked();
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
    enum PageText {
        TextAll,
        TextTotalNone,
        TextTotalRange,
        TextStartBeforeEnd,
        TextExportCaption,
        TextExportName,
        TextExportFilter,
        TextExportFinished,
        TextOpenFailed
    };

    VehicleRecordPage(QWidget* parent, int recordType);
    // Construction after the form's setup: finds the widgets by their names in the form
    // and runs the remaining steps (renames, filters, table, paging, connections).
    void SetUpPage();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    // The page's texts, translated in its own context.
    virtual QString Text(PageText which) const = 0;
    virtual void ShowInPanel(CVehicleRecordLogInfo& record) = 0;
    virtual void ClearPanel() = 0;
    // A new export thread of the page's own class.
    virtual TaskThread* NewExportThread(const QString& path, int count) const = 0;
    virtual bool IsOwnExport(TaskThread* thread) const = 0;

private:
    void InitFilters();
    void LoadPlateProvinces();
    void ResetQuery();
    void QueryRecords();
    void LoadPage();
    void UpdatePageInfo();
    void FillTable();
    void SetTableRow(int row, const CVehicleRecordLogInfo& record);
    // Gives the rows their plate pictures once decoded.
    void ShowPlates();
    void SetDetailShown(bool shown);
    int PerPage() const;
    int PageBoxValue() const;
    QDate Today() const;

    const int m_recordType;
    int m_total = 0;
    int m_pageCount = 1;
    int m_currentPage = 1;
    std::list<CVehicleRecordLogInfo> m_records;

    QDateTimeEdit* m_startEdit = nullptr;
    QDateTimeEdit* m_endEdit = nullptr;
    QPushButton* m_btnToday = nullptr;
    QPushButton* m_btnLast7Days = nullptr;
    QPushButton* m_btnLast1Month = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_plateBox = nullptr;
    QLineEdit* m_plateEdit = nullptr;
    QComboBox* m_vehicleTypeBox = nullptr;
    QComboBox* m_plateColorBox = nullptr;
    QComboBox* m_vehicleColorBox = nullptr;
    QComboBox* m_causeBox = nullptr;   // alarm page only
    QComboBox* m_perPageBox = nullptr;
    QTableWidget* m_table = nullptr;
    PictureCache* m_plates = nullptr;
    QLabel* m_labelTotal = nullptr;
    QLabel* m_labelPages = nullptr;
    CustomEdit* m_pageEdit = nullptr;
    QPushButton* m_homeBtn = nullptr;
    QPushButton* m_prevBtn = nullptr;
    QPushButton* m_nextBtn = nullptr;
    QPushButton* m_lastBtn = nullptr;
    QPushButton* m_btnShow = nullptr;
    QFrame* m_frameDetail = nullptr;
};
