// Access-control persons and cards over the stand-in: the person and card dialogs, the
// personnel tab with its checks, search, buttons, card table and library events.
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "access_ctrl_card_dlg.h"
#include "access_ctrl_person_dlg.h"
#include "access_ctrl_person_form.h"
#include "acs_person_model_ex.h"
#include "acs_person_view_ex.h"
#include "client_codes.h"
#include "control/sim_control.h"
#include "custom_edit.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "search_edit.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_access_ctrl_card_dlg.h"
#include "ui_access_ctrl_person_dlg.h"
#include "ui_access_ctrl_person_form.h"

namespace tst_access_persons {

namespace {

// Gives one text per recorded call of the operation. Calls pile up until SimControl::ClearCalls,
// so a test clears them just before the step it wants to judge.
std::vector<std::string> ArgsOf(const char* operation)
{
    std::vector<std::string> args;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        args.push_back(call.args);
    return args;
}

// The call's result is not looked at. A failed read shows up in the caller, where the expected
// name is then not found.
std::list<CAcsPerson> StoredPersons()
{
    std::list<CAcsPerson> persons;
    Svc()->GetACSPersonlist(persons);
    return persons;
}

// The pointer leads into the caller's list, so that list must be a named variable that outlives
// it. Names match exactly, spaces and case included, and the first of several equal names wins.
const CAcsPerson* FindByName(const std::list<CAcsPerson>& persons, const std::string& name)
{
    for (const CAcsPerson& p : persons)
        if (p.strName == name)
            return &p;
    return nullptr;
}

// Expected texts come from the same code table as the notices, so a reworded error text does not
// break the tests.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrorText(code);
}

// The row of the model showing a person id; -1 when none.
int RowOf(AcsPersonModelEx* model, long long id)
{
    // The person id lies under Qt::UserRole in column 1, since column 0 is the check column. A row
    // number holds only until the list changes, which is why callers look it up again each time.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data(Qt::UserRole).toLongLong() == id)
            return row;
    return -1;
}

// Sends a real click to the middle of the cell. The row must be neither hidden nor scrolled out of
// view, or the point does not hit it.
void ClickCell(QTableView* view, int row, int column)
{
    const QRect rect = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

// Each test gets a fresh site, login and notice recorder from init(). The dialog tests build their
// dialogs directly and call the OK slot without running them; the tab tests begin with ShowForm(),
// which waits for the demo persons. Results are checked from three sides: the recorded library
// calls, the notices shown, and the data read back from the service or the model.
class TstAccessPersons : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void personDialogChecksAndSends();
    void personDialogEditAndUnreadable();
    void dialogInputLimits();
    void cardDialog();

    void selectionNotices();
    void deleteAskedAndBatchResult();
    void searchHidesAndUnchecks();
    void headerToggle_data();
    void headerToggle();
    void personEventsFromLibrary();
    void raisedEventsForListedOrMissing();
    void cardsListedAssignedAndDeleted();
    void addedPersonSurvivesRestart();
    void withoutRightRefused();

private:
    void ShowForm();

    // Declared in the order they are created, so that default destruction also takes the form
    // first and the site last, as cleanup() does.
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<AccessCtrlPersonForm> m_form;
};

// The site has to be valid and logged in before anything else, because forms and dialogs talk to
// the service as soon as they are built. Message box answers are dropped so that none left by an
// earlier test is used here.
void TstAccessPersons::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
    MyMessagBox::ClearTestAnswers();
}

// The form goes first, while the service it is attached to still exists, and the site goes last.
// Handlers and answers a test left unused are dropped so that they cannot reach the next one.
void TstAccessPersons::cleanup()
{
    m_form.reset();
    QVERIFY(DisarmNextDialogs());
    MyMessagBox::ClearTestAnswers();
    m_notices.reset();
    m_site.reset();
}

// The list may fill after the form is shown, hence the wait. The 12 demo persons are the starting
// point for the row counts in the tests: 13 after an add, 11 after a delete.
void TstAccessPersons::ShowForm()
{
    m_form.reset(new AccessCtrlPersonForm);
    m_form->resize(1000, 400);
    m_form->show();
    QTRY_COMPARE_WITH_TIMEOUT(m_form->Model()->rowCount(), 12, kServiceWaitMs);
}

// The OK slot is called on a dialog that was never run, so result() is still 0 until the dialog
// accepts. That makes 0 the sign of a refused OK.
void TstAccessPersons::personDialogChecksAndSends()
{
    AccessCtrlPersonDlg dlg(-1);
    QVERIFY(dlg.IsAdd());
    QVERIFY(dlg.Form()->radioBtnMale->isChecked());
    QVERIFY(dlg.Form()->lineEditPersonName->text().isEmpty());

    SimControl::ClearCalls();
    // A name of spaces alone counts as empty and is stopped before any library call.
    dlg.Form()->lineEditPersonName->setText("   ");
    dlg.on_btnOk_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please enter the name."});
    QVERIFY(ArgsOf("ACSPersonCtrl").empty());
    QCOMPARE(dlg.result(), 0);

    // Blanks around a real name are kept: the trimming serves the emptiness check only, and the
    // library gets the text as typed.
    dlg.Form()->lineEditPersonName->setText("  Zed Kim ");
    dlg.on_btnOk_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The recorded text is operation, person id and name. An add is "1" with id -1; the modify
    // calls further down begin with "2" and the real id.
    QCOMPARE(ArgsOf("ACSPersonCtrl"), std::vector<std::string>{"1,-1,  Zed Kim "});
    const auto persons = StoredPersons();
    const CAcsPerson* added = FindByName(persons, "  Zed Kim ");
    QVERIFY(added);
    // Gender 1 is the male button, which the dialog checks by default; addedPersonSurvivesRestart
    // finds 0 for the female one.
    QCOMPARE(added->nGender, 1);
    QCOMPARE(added->strIdNo, std::string());
    QCOMPARE(added->strRemarks, std::string());
}

void TstAccessPersons::personDialogEditAndUnreadable()
{
    {
        AccessCtrlPersonDlg dlg(4);
        QVERIFY(!dlg.IsAdd());
        QCOMPARE(dlg.Form()->lineEditPersonName->text(), QString("Dana Evans"));
        QVERIFY(dlg.Form()->radioBtnFemale->isChecked());
        QCOMPARE(dlg.Form()->lineEditCompany->text(), QString("Northgate"));
        dlg.Form()->radioBtnMale->setChecked(true);
        dlg.Form()->textEditDescription->setPlainText("Night");
        // Cleared after the dialog is built, so that the comparison below sees only what OK sends.
        SimControl::ClearCalls();
        dlg.on_btnOk_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(ArgsOf("ACSPersonCtrl"), std::vector<std::string>{"2,4,Dana Evans"});
        // Reads the person back with nothing but the id set, which proves that the change was
        // stored and not merely shown in the dialog.
        CAcsPerson read;
        read.lId = 4;
        QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_READ, read), 0);
        QCOMPARE(read.nGender, 1);
        QCOMPARE(read.strRemarks, std::string("Night"));
    }
    // An id the library cannot read: its notice, then the dialog with empty fields; OK modifies that id.
    AccessCtrlPersonDlg dlg(999);
    // Notices add up over a test, so Settle takes the total expected so far: 1 here and 2 after
    // the failed OK.
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{ErrText(8)});
    QVERIFY(dlg.Form()->lineEditPersonName->text().isEmpty());
    dlg.Form()->lineEditPersonName->setText("Nobody");
    SimControl::ClearCalls();
    dlg.on_btnOk_clicked();
    QCOMPARE(ArgsOf("ACSPersonCtrl"), std::vector<std::string>{"2,999,Nobody"});
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), ErrText(8));
    // A refused modify leaves the dialog unaccepted with the typed name in place, so the user can
    // try again.
    QCOMPARE(dlg.result(), 0);
    QCOMPARE(dlg.Form()->lineEditPersonName->text(), QString("Nobody"));
}

// Covers the length limits of both dialogs: 20 characters for the single-line fields and 40 for
// the description.
void TstAccessPersons::dialogInputLimits()
{
    AccessCtrlPersonDlg dlg(-1);
    const QString typed(30, QChar('x'));
    for (CustomEdit* edit : {dlg.Form()->lineEditPersonName, dlg.Form()->lineEditIdentityNo,
             dlg.Form()->lineEdittTelephone, dlg.Form()->lineEditCompany, dlg.Form()->lineEditDepartment}) {
        // Thirty keys are typed and twenty characters remain: the surplus is dropped while the
        // beginning of the text is kept.
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text().size(), 20);
    }
    // The text is set in one go, not typed, so the limit must also cut text that arrives whole: 50
    // characters in, 40 left.
    dlg.Form()->textEditDescription->setPlainText(QString(50, QChar('r')));
    QCOMPARE(dlg.Form()->textEditDescription->toPlainText().size(), 40);

    AccessCtrlCardDlg card(1, QString());
    QCOMPARE(card.Form()->lblName->text(), QString());
    QTest::keyClicks(card.Form()->lineEditCardNo, typed);
    QCOMPARE(card.Form()->lineEditCardNo->text().size(), 20);
}

// Three attempts in one dialog: a blank number is stopped before the library, a number already in
// use is refused by it, and a new number is accepted.
void TstAccessPersons::cardDialog()
{
    AccessCtrlCardDlg dlg(11, "Kofi Mensah");
    QCOMPARE(dlg.Form()->lblName->text(), QString("Kofi Mensah"));
    SimControl::ClearCalls();
    dlg.Form()->lineEditCardNo->setText("  ");
    dlg.on_btnOk_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please enter the card number."});
    QVERIFY(ArgsOf("AddACSPersonCardInfo").empty());

    // C70001000 is the first demo card, of person 1.
    dlg.Form()->lineEditCardNo->setText("C70001000");
    dlg.on_btnOk_clicked();
    m_notices->Settle(2);
    // The library refuses the number because another person holds it. The dialog stays open and
    // keeps the number for correction.
    QCOMPARE(m_notices->texts.last(), ErrText(2086));
    QCOMPARE(dlg.result(), 0);
    QCOMPARE(dlg.Form()->lineEditCardNo->text(), QString("C70001000"));

    dlg.Form()->lineEditCardNo->setText(" K-1 ");
    dlg.on_btnOk_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The last call is taken because the refused attempt was recorded too. The text is the person
    // id, a comma and the number with its blanks, so the number is sent untrimmed.
    QCOMPARE(ArgsOf("AddACSPersonCardInfo").back(), std::string("11, K-1 "));
    std::list<CAcsPersonCard> cards;
    QCOMPARE(Svc()->GetACSPersonCardList(11, cards), 0);
    // One card in all: the refused number left nothing behind.
    QCOMPARE(int(cards.size()), 1);
}

void TstAccessPersons::selectionNotices()
{
    ShowForm();
    // The checks at the end of the test expect no delete call at all, so the record starts empty
    // here and is not cleared again.
    SimControl::ClearCalls();
    m_form->on_btnModify_clicked();
    m_form->on_btnDelete_clicked();
    m_form->on_btnBind_clicked();
    m_notices->Settle(3);
    // Modify and assign work on exactly one person, delete on one or more, hence the two wordings.
    QCOMPARE(m_notices->texts,
        (QStringList{"Please select one item.", "Please select at least one item.", "Please select one item."}));

    AcsPersonModelEx* model = m_form->Model();
    // Checking a row twice lists it once.
    QVERIFY(model->setData(model->index(RowOf(model, 2), 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->index(RowOf(model, 2), 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model->Ticks().Ids(), QList<long long>{2});
    QVERIFY(model->setData(model->index(RowOf(model, 5), 0), Qt::Checked, Qt::CheckStateRole));
    // With persons 2 and 5 checked, modify refuses just as it does with none.
    m_form->on_btnModify_clicked();
    m_notices->Settle(4);
    QCOMPARE(m_notices->texts.last(), QString("Please select one item."));

    // No keeps the checks and the list.
    MyMessagBox::QueueTestAnswer(0);
    // The queued 0 is the answer No. It has to be queued before the click, because the question is
    // asked inside this call.
    m_form->on_btnDelete_clicked();
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{2, 5}));
    QCOMPARE(model->rowCount(), 12);
    QVERIFY(ArgsOf("BatchDeleteACSPerson").empty());
    QVERIFY(ArgsOf("ACSPersonCtrl").empty());
}

void TstAccessPersons::deleteAskedAndBatchResult()
{
    ShowForm();
    AcsPersonModelEx* model = m_form->Model();
    QVERIFY(model->setData(model->index(RowOf(model, 3), 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->index(RowOf(model, 7), 0), Qt::Checked, Qt::CheckStateRole));
    // Makes item 7 of the batch fail with code 1 while the call itself goes through, so one batch
    // holds a success and a failure.
    SimControl::FailItems("BatchDeleteACSPerson", {7}, 1);
    MyMessagBox::QueueTestAnswer(1);
    m_form->on_btnDelete_clicked();
    // Both ids travel in one call, in the order they were checked.
    QCOMPARE(ArgsOf("BatchDeleteACSPerson"), std::vector<std::string>{"3,7"});
    // An unknown id fails its item alone.
    std::list<CBatchTaskResult> unknown{CBatchTaskResult(404, 0)};
    // The call returns 0 although its only item failed with 8, so a caller has to read each item's
    // nResult and not just the return value.
    QCOMPARE(Svc()->BatchDeleteACSPerson(unknown), 0);
    QCOMPARE(unknown.front().nResult, 8);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Result: 1 succeeded, 1 failed."});
    // The batch clears the checks even for person 7, whose deletion failed and whose row stays.
    QVERIFY(model->Ticks().Ids().isEmpty());
    QCOMPARE(model->rowCount(), 11);
    QCOMPARE(RowOf(model, 3), -1);
    QVERIFY(RowOf(model, 7) >= 0);

    // All succeeding: no notice.
    QVERIFY(model->setData(model->index(RowOf(model, 7), 0), Qt::Checked, Qt::CheckStateRole));
    // Lifts the forced failure of item 7, so that the same person can now be deleted.
    SimControl::ClearForced();
    MyMessagBox::QueueTestAnswer(1);
    m_form->on_btnDelete_clicked();
    // To show that no notice comes, everything pending must be delivered first: library events,
    // then Qt events, then the recorder. The count stays at the 1 from the mixed batch.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::processEvents();
    m_notices->Settle();
    QCOMPARE(m_notices->texts.size(), 1);
    QCOMPARE(model->rowCount(), 10);
}

void TstAccessPersons::searchHidesAndUnchecks()
{
    ShowForm();
    AcsPersonModelEx* model = m_form->Model();
    QTableView* view = m_form->View();
    // Filtering hides rows in the view and leaves the model whole, so rowCount() stays 12 and the
    // shown rows have to be counted in the view.
    auto visible = [&] {
        int count = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            count += view->isRowHidden(row) ? 0 : 1;
        return count;
    };
    // "Female" holds "male": every person stays.
    m_form->onFilter("MALE");
    QCOMPARE(visible(), 12);
    // Rows are matched by every column's text: the company.
    m_form->onFilter("riverside");
    QCOMPARE(visible(), 3);
    m_form->onFilter(QString());
    QCOMPARE(visible(), 12);

    // A click outside the check column leaves its row checked; then another is checked.
    ClickCell(view, RowOf(model, 2), 3);
    QCOMPARE(m_form->View()->CurrentPersonId(), 2LL);
    QVERIFY(model->setData(model->index(RowOf(model, 1), 0), Qt::Checked, Qt::CheckStateRole));
    // The ids come in the order of checking, not of the rows: 2 by the click, then 1.
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{2, 1}));
    QVERIFY(m_form->Form()->tableWidgetCard->rowCount() > 0);
    // Only person 1 matches. Person 2 is hidden and so loses its check and its place as current
    // person, and the card table that showed its cards is emptied.
    m_form->onFilter("Alice");
    QCOMPARE(visible(), 1);
    QCOMPARE(model->Ticks().Ids(), QList<long long>{1});
    QCOMPARE(m_form->View()->CurrentPersonId(), -1LL);
    QCOMPARE(m_form->Form()->tableWidgetCard->rowCount(), 0);
}

// "checked" holds the person ids ticked beforehand, "section" the header column pressed and
// "expected" the number of checks afterwards.
void TstAccessPersons::headerToggle_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<long long>>("checked");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("expected");
    QTest::newRow("none checked: all") << QString() << QList<long long>{} << 0 << 12;
    QTest::newRow("some checked: all") << QString() << QList<long long>{1, 4} << 0 << 12;
    QTest::newRow("all checked: none") << QString() << QList<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 0 << 0;
    QTest::newRow("other section: unchanged") << QString() << QList<long long>{1, 4} << 2 << 2;
    // Every visible row checked is not every row: the visible rows are checked again.
    QTest::newRow("filter, visible checked") << QString("Riverside") << QList<long long>{7, 8, 11} << 0 << 3;
}

void TstAccessPersons::headerToggle()
{
    QFETCH(QString, filter);
    QFETCH(QList<long long>, checked);
    QFETCH(int, section);
    QFETCH(int, expected);
    ShowForm();
    AcsPersonModelEx* model = m_form->Model();
    // The filter comes before the checks, because filtering unchecks the rows it hides.
    if (!filter.isEmpty())
        m_form->onFilter(filter);
    for (long long id : checked)
        QVERIFY(model->setData(model->index(RowOf(model, id), 0), Qt::Checked, Qt::CheckStateRole));
    QHeaderView* header = m_form->View()->horizontalHeader();
    // Presses 5 pixels inside the section's left edge at half height. The position is taken from
    // the viewport, so it also holds when the header is scrolled sideways.
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    QCOMPARE(model->Ticks().Ids().size(), expected);
    // A count alone would not show that a hidden row had been checked under the filter.
    for (long long id : model->Ticks().Ids())
        QVERIFY(!m_form->View()->isRowHidden(RowOf(model, id)));
}

void TstAccessPersons::personEventsFromLibrary()
{
    ShowForm();
    AcsPersonModelEx* model = m_form->Model();
    // Small enough to scroll: the position survives every change.
    m_form->resize(1000, 200);
    QScrollBar* bar = m_form->View()->verticalScrollBar();
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kServiceWaitMs);
    bar->setValue(bar->maximum());
    const int scroll = bar->value();

    // Another client adds, changes and deletes through the library.
    CAcsPerson added;
    added.strName = "Omar Said";
    // The add writes the new id into added.lId; the modify and the row lookup below depend on it.
    QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_ADD, added), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The change reaches the form as a library event and not as the result of a call it made, so
    // the row is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 13, kServiceWaitMs);
    QCOMPARE(bar->value(), scroll);

    added.strCompany = "Eastside";
    QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_MODIFY, added), 0);
    QTRY_COMPARE_WITH_TIMEOUT(model->index(RowOf(model, added.lId), 5).data().toString(), QString("Eastside"),
        kServiceWaitMs);
    QCOMPARE(model->rowCount(), 13);

    // Checks person 6 first, so that a deletion made elsewhere must clear the check along with the
    // row.
    QVERIFY(model->setData(model->index(RowOf(model, 6), 0), Qt::Checked, Qt::CheckStateRole));
    std::list<CBatchTaskResult> gone{CBatchTaskResult(6, 0)};
    QCOMPARE(Svc()->BatchDeleteACSPerson(gone), 0);
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 12, kServiceWaitMs);
    QCOMPARE(RowOf(model, 6), -1);
    QVERIFY(model->Ticks().Ids().isEmpty());
    // With a row fewer the scroll range can shrink, so the old position holds only as far as the
    // new maximum allows.
    QCOMPARE(bar->value(), qMin(scroll, bar->maximum()));
}

void TstAccessPersons::raisedEventsForListedOrMissing()
{
    ShowForm();
    AcsPersonModelEx* model = m_form->Model();
    // Person 2 changed while the tab heard nothing: the list still holds the old state.
    QCOMPARE(Svc()->DetachServiceEvent(m_form.get(), SvcEvent::AccessPersons::kGroup), 0);
    CAcsPerson changed;
    changed.lId = 2;
    QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_READ, changed), 0);
    changed.strDepartment = "Moved";
    QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_MODIFY, changed), 0);
    // Delivers the event of this change while the form is detached. Delivered after attaching
    // again, it would update the list and spoil the setup.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(Svc()->AttachServiceEvent(m_form.get(), SvcEvent::AccessPersons::kGroup), 0);
    // RaiseEvent gets only the address of a list as a number, and delivery comes later. Static
    // lists stay valid even if a failing check leaves the function early.
    static std::list<long long> two{2};
    static std::list<long long> missing{555};
    static std::list<long long> none;
    const long long w2 = reinterpret_cast<long long>(&two);
    // Sub-kind 0 for a listed person adds no second row.
    SimControl::RaiseEvent(SvcEvent::AccessPersons::kGroup, SvcEvent::AccessPersons::kPersons, w2, 0);
    // Sub-kinds 1 and 2 for a person not listed change nothing; an empty list reaches no one.
    SimControl::RaiseEvent(
        SvcEvent::AccessPersons::kGroup, SvcEvent::AccessPersons::kPersons, reinterpret_cast<long long>(&missing), 2);
    SimControl::RaiseEvent(
        SvcEvent::AccessPersons::kGroup, SvcEvent::AccessPersons::kPersons, reinterpret_cast<long long>(&missing), 1);
    SimControl::RaiseEvent(
        SvcEvent::AccessPersons::kGroup, SvcEvent::AccessPersons::kPersons, reinterpret_cast<long long>(&none), 1);
    SimControl::RaiseEvent(SvcEvent::AccessPersons::kGroup, SvcEvent::AccessPersons::kPersons, 0, 1);
    // Nothing is meant to change, so there is no new state to wait for. All raised events must be
    // handled before the counts are compared, or the check would pass too soon.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(model->rowCount(), 12);
    QCOMPARE(m_form->Persons().size(), 12);
    // Sub-kind 1 for a listed person removes it without reading it.
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::AccessPersons::kGroup, SvcEvent::AccessPersons::kPersons, w2, 1);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 11, kServiceWaitMs);
    QCOMPARE(RowOf(model, 2), -1);
    // The form takes the id from the event alone. Person 2 still exists in the library, so a read
    // would have succeeded.
    QVERIFY(ArgsOf("ACSPersonCtrl").empty());
}

void TstAccessPersons::cardsListedAssignedAndDeleted()
{
    ShowForm();
    AcsPersonModelEx* model = m_form->Model();
    QTableWidget* cards = m_form->Form()->tableWidgetCard;
    // A press in the check column asks for no cards.
    SimControl::ClearCalls();
    ClickCell(m_form->View(), RowOf(model, 3), 0);
    QVERIFY(ArgsOf("GetACSPersonCardList").empty());
    // A click in any of the other columns makes the person current; person 3 has two cards.
    ClickCell(m_form->View(), RowOf(model, 3), 1);
    QCOMPARE(ArgsOf("GetACSPersonCardList"), std::vector<std::string>{"3"});
    QCOMPARE(cards->rowCount(), 2);
    QCOMPARE(cards->item(0, 0)->text(), QString("1"));
    QCOMPARE(cards->item(1, 0)->text(), QString("2"));
    // The card's id lies under Qt::UserRole beside its number. The delete button must send this
    // id, not the number shown.
    const long long firstCard = cards->item(0, 1)->data(Qt::UserRole).toLongLong();

    // Assign: the dialog shows the name; its card joins the table.
    OnNextDialog([](QDialog* dialog) {
        auto* dlg = qobject_cast<AccessCtrlCardDlg*>(dialog);
        QVERIFY(dlg);
        QCOMPARE(dlg->Form()->lblName->text(), QString("Chen Wei"));
        dlg->Form()->lineEditCardNo->setText("NEW-7");
        QTest::mouseClick(dlg->Form()->btnOk, Qt::LeftButton);
    });
    // The dialog runs inside this call, so its handler has to be armed beforehand. The new card
    // belongs to person 3, made current by the click above.
    m_form->on_btnBind_clicked();
    QCOMPARE(cards->rowCount(), 3);
    QCOMPARE(cards->item(2, 1)->text(), QString("NEW-7"));

    // Deleting a card asks nothing.
    auto* del = cards->cellWidget(0, 2)->findChild<QPushButton*>("IconOperatorBtn_Del");
    QVERIFY(del);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(ArgsOf("DeleteACSPersonCardInfo"), std::vector<std::string>{std::to_string(firstCard)});
    QCOMPARE(cards->rowCount(), 2);
    // The first column is a running number, so after the first card is gone the next one becomes
    // 1.
    QCOMPARE(cards->item(0, 0)->text(), QString("1"));

    // A card added elsewhere (78) reloads the table.
    CAcsPersonCard other;
    other.strCardNo = "ELSEWHERE";
    // Goes straight to the library for the person shown, so the form learns of the card only by
    // the event.
    QCOMPARE(Svc()->AddACSPersonCardInfo(3, other), 0);
    QTRY_COMPARE_WITH_TIMEOUT(cards->rowCount(), 3, kServiceWaitMs);
}

void TstAccessPersons::addedPersonSurvivesRestart()
{
    ShowForm();
    OnNextDialog([](QDialog* dialog) {
        auto* dlg = qobject_cast<AccessCtrlPersonDlg*>(dialog);
        QVERIFY(dlg);
        dlg->Form()->lineEditPersonName->setText("Pia Lund");
        dlg->Form()->radioBtnFemale->setChecked(true);
        QTest::mouseClick(dlg->Form()->btnOk, Qt::LeftButton);
    });
    m_form->on_btnAdd_clicked();
    QCOMPARE(m_form->Model()->rowCount(), 13);
    // The form is destroyed before the restart because it is attached to the service that goes
    // away. The new service has no session, hence the second login.
    m_form.reset();
    QCOMPARE(RestartService(), 0);
    QCOMPARE(m_site->Login(), 0);
    const auto persons = StoredPersons();
    const CAcsPerson* kept = FindByName(persons, "Pia Lund");
    QVERIFY(kept);
    // Gender 0 is the female button chosen in the dialog.
    QCOMPARE(kept->nGender, 0);
}

void TstAccessPersons::withoutRightRefused()
{
    Svc()->SessionLogout();
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    // Takes right 18 from the user now logged in. Both listing persons and adding a card then end
    // in 2026.
    SimControl::Grant(18, false);
    // ShowForm() cannot be used here: it waits for 12 rows, and this list stays empty.
    m_form.reset(new AccessCtrlPersonForm);
    m_form->show();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{ErrText(2026)});
    QCOMPARE(m_form->Model()->rowCount(), 0);
    CAcsPersonCard card;
    card.strCardNo = "X";
    QCOMPARE(Svc()->AddACSPersonCardInfo(1, card), 2026);
}

HALVERN_TEST_MAIN(TstAccessPersons)
#include "tst_access_persons.moc"
} // namespace tst_access_persons
