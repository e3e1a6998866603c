#pragma once
// "Personnel Management": the access-control persons with search, checks, add, edit
// and delete, and the cards of the person clicked, assigned and deleted. Follows the
// library's person and card events (group 17). Library calls run on the GUI thread.

#include <QList>
#include <QString>
#include <QWidget>

#include "svc_manager.h"

class AcsPersonModelEx;
class AcsPersonViewEx;

namespace Ui {
class AccessCtrlPersonForm;
}

class AccessCtrlPersonForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit AccessCtrlPersonForm(QWidget* parent = nullptr);
    ~AccessCtrlPersonForm() override;

    // Person list, checks and card table emptied; no current person.
    void ClearAll();
    // Reads the list again, keeping the scroll position, the filter and the checks of
    // persons still there.
    void RefreshPersonList();
    static const QString& GetGenderText(int gender);

    void Update(CEventBean& event) override;

    Ui::AccessCtrlPersonForm* Form() const { return ui; }
    AcsPersonModelEx* Model() const { return m_model; }
    AcsPersonViewEx* View() const;
    const QList<CAcsPerson>& Persons() const { return m_persons; }

signals:
    void EventReportSignal(int type, int subKind, long long personId);

public slots:
    void onPersonViewHeaderClicked(int column);
    void on_btnAdd_clicked();
    void on_btnModify_clicked();
    void on_btnDelete_clicked();
    void on_btnBind_clicked();
    void EventReportSlot(int type, int subKind, long long personId);
    void onFilter(const QString& keyword);
    void SelectPersonSlot(COMMON_ID personId);
    void DeleteCardSlot();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // After an add, edit or delete: no current person, the list read again, the card table emptied.
    void AfterPersonChange();

    Ui::AccessCtrlPersonForm* ui;
    AcsPersonModelEx* m_model = nullptr;
    QList<CAcsPerson> m_persons;
    QString m_keyword;
};
