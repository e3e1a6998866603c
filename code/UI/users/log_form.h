#pragma once
// The operation log page (page 17): six optional filters make one condition, narrowed
// to the users the logged-in user may see; the library keeps the result and the page
// shows it one page at a time, opens a row in "Log Details" and exports it as CSV.

#include <QList>
#include <QModelIndex>
#include <functional>

#include "page_form.h"
#include "svc_observer.h"
#include "svc_session.h"

class LogModel;

namespace Ui {
class LogForm;
}

class LogForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit LogForm(QWidget* parent = nullptr);
    ~LogForm() override;

    // A new login queries again with the filters unticked.
    void InitPage() override;
    // Library thread: passes event 32 to the GUI thread.
    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

    static QString GetLogTypeText(int type);
    static QString GetLogModuleText(int module);

    // Tests: the save dialog's stand-in (parent, caption, proposed name, filter).
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFileChooser(const FileChooser& chooser);

    Ui::LogForm* Form() const { return ui; }
    LogModel* Model() const { return m_model; }
    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    unsigned int Total() const { return m_total; }
    int PageSize() const { return m_pageSize; }

signals:
    void log_event();

protected:
    void BuildPage() override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_detailInfoBtn_clicked();
    void on_resetBtn_clicked();
    void on_queryBtn_clicked();
    void readTableData_slot(const QModelIndex& index);
    void on_firstPageBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_refeshBtn_clicked();
    void on_exportBtn_clicked();
    void setCurrentPage();
    void on_cbxPage_currentIndexChanged(const QString& text);
    void mouseEnterLogView(const QModelIndex& index);

private:
    void QueryLog(QString condition);
    void InitControls();
    void ShowDetails();

    Ui::LogForm* ui;
    LogModel* m_model = nullptr;
    QList<CLogBean> m_logs;
    int m_pageCount = 0;
    int m_currentPage = 0;
    unsigned int m_total = 0;
    int m_pageSize = 0;
};
