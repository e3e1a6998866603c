#pragma once
// "Entry/Exit Records": access-control records searched by time range, door, person
// and card, read one page at a time (20, 30 or 50 records), and exported to a CSV
// file. Library calls run on the GUI thread.

#include <QList>
#include <QWidget>
#include <functional>
#include <string>

#include "svc_manager.h"

class RcdModelEx;
class RcdViewEx;

namespace Ui {
class AccessCtrlRcdForm;
}

class AccessCtrlRcdForm : public QWidget
{
    Q_OBJECT
public:
    static const int kExportBlock = 200;

    explicit AccessCtrlRcdForm(QWidget* parent = nullptr);
    ~AccessCtrlRcdForm() override;

    // Conditions, records and paging back to their state after construction.
    void resetPage();
    void updatePageButtons();
    void resetConditions();
    static QString getAuthorizationText(const std::string& period, const std::string& locks);
    // Pages of total records at size a page (at least 1).
    static int PageCountOf(int total, int size);

    // The export's save dialog: (parent, caption, proposed name, filter) -> path, ""
    // when cancelled. Tests replace it; null restores QFileDialog.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFileChooser(const FileChooser& chooser);

    Ui::AccessCtrlRcdForm* Form() const { return ui; }
    RcdModelEx* Model() const { return m_model; }
    RcdViewEx* View() const;
    int TotalCount() const { return m_totalCount; }
    int PageCount() const { return m_pageCount; }
    const QList<CAcsLog>& Records() const { return m_records; }

public slots:
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_btnExport_clicked();
    void onRcdViewHeaderClicked(int column);
    void on_btnFirst_clicked();
    void on_btnLast_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void currentIndexChangedSlot(int index);
    void currentPageChangedSlot(const QString& text);
    void getQueryCondition(CAcsLogQueryInfo& query);
    void queryRecords();
    void refreshRecords();
    void on_labelLast7Days_clicked();
    void on_labelLast1Months_clicked();
    void on_labelLast3Months_clicked();
    void setTimeOption();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int PageSize() const;
    // Sets one shortcut checked and the other two unchecked.
    void CheckShortcut(int which);

    Ui::AccessCtrlRcdForm* ui;
    RcdModelEx* m_model = nullptr;
    int m_pageCount = 1;
    int m_totalCount = 0;
    QList<CAcsLog> m_records;
};
