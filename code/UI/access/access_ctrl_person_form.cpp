/*
 * Keeps the access-control persons in m_persons, shows them through a model and view, and lists
 * the current person's cards in a second table. The whole list is read when the page is shown and
 * after the user's own changes, while service events alter single entries; each path then hands
 * m_persons to the model. The current person, -1 for none, decides whose cards are shown and who
 * gets a new card, and is separate from the checks, which edit and delete work on. Events enter
 * through Update, which passes them by signal to EventReportSlot.
 */
#include "access_ctrl_person_form.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>

#include "access_ctrl_card_dlg.h"
#include "access_ctrl_person_dlg.h"
#include "acs_person_model_ex.h"
#include "acs_person_view_ex.h"
#include "client_codes.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "ui_access_ctrl_person_form.h"

namespace {

const char* const kLogSource = "code/UI/accessctrl_peopleform";

void PeopleLog(int level, const QString& text)
{
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kLogSource, __LINE__, text);
}

void ShowNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

}  // namespace

AccessCtrlPersonForm::AccessCtrlPersonForm(QWidget* parent) : QWidget(parent), ui(new Ui::AccessCtrlPersonForm)
{
    ui->setupUi(this);
    ui->frame_2->setObjectName(QStringLiteral("PanelFrame5"));
    ui->frame_3->setObjectName(QStringLiteral("FramePeopleform1"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->btnBind->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->btnModify->SetIcons(
        QStringLiteral(":/pic/button/edit_normal.png"), QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->btnDelete->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());

    m_model = new AcsPersonModelEx(ui->tableViewPerson, m_persons);
    m_model->sort(1, Qt::AscendingOrder);
    ui->tableViewPerson->setModel(m_model);
    ui->tableViewPerson->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableViewPerson->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The array is sized by kColumns, so a column added to the model without a width here still
    // compiles and gets width 0.
    const int widths[AcsPersonModelEx::kColumns] = {20, 100, 80, 150, 100, 100, 100, 150};
    for (int column = 0; column < AcsPersonModelEx::kColumns; ++column)
        ui->tableViewPerson->setColumnWidth(column, widths[column]);

    QTableWidget* cards = ui->tableWidgetCard;
    cards->setMouseTracking(true);
    cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cards->setSelectionMode(QAbstractItemView::NoSelection);
    cards->setColumnCount(3);
    cards->setHorizontalHeaderLabels({tr("No."), tr("Card Number"), tr("Operation")});
    cards->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cards->horizontalHeader()->setStretchLastSection(true);
    cards->verticalHeader()->setVisible(false);
    // At least the widths given, wide enough for the header texts.
    cards->setColumnWidth(0, qMax(50, cards->horizontalHeader()->sectionSizeHint(0)));
    cards->setColumnWidth(1, qMax(100, cards->horizontalHeader()->sectionSizeHint(1)));
    cards->setColumnWidth(2, 30);

    connect(ui->tableViewPerson->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AccessCtrlPersonForm::onPersonViewHeaderClicked);
    connect(ui->tableViewPerson, &AcsPersonViewEx::SelectPersonSignal, this, &AccessCtrlPersonForm::SelectPersonSlot);
    // This is an automatic connection: if Update runs on another thread, Qt queues the slot to
    // this object's thread, where widgets may be touched; on the same thread it runs at once.
    connect(this, &AccessCtrlPersonForm::EventReportSignal, this, &AccessCtrlPersonForm::EventReportSlot);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AccessCtrlPersonForm::onFilter);
    // Attached last, when the model and the connections that event handling relies on are in
    // place.
    Svc()->AttachServiceEvent(this, SvcEvent::AccessPersons::kGroup);
}

AccessCtrlPersonForm::~AccessCtrlPersonForm()
{
    // Detached first, before the model and the form that event handling uses are deleted.
    Svc()->DetachServiceEvent(this, SvcEvent::AccessPersons::kGroup);
    delete m_model;
    delete ui;
}

AcsPersonViewEx* AccessCtrlPersonForm::View() const
{
    return ui->tableViewPerson;
}

// Returns a reference to one static string that the next call overwrites: a reference obtained for
// 1 reads "Female" after a call with 0. Callers that keep the text must copy it, and calls must
// not overlap between threads.
const QString& AccessCtrlPersonForm::GetGenderText(int gender)
{
    static QString text;
    text = gender != 0 ? tr("Male") : tr("Female");
    return text;
}

void AccessCtrlPersonForm::ClearAll()
{
    // m_keyword is not reset here, so a later RefreshPersonList still applies the last search.
    m_persons.clear();
    m_model->Ticks().Clear();
    m_model->SetPersonList(m_persons);
    ui->tableWidgetCard->clearContents();
    ui->tableWidgetCard->setRowCount(0);
    ui->tableViewPerson->SetCurrentPersonId(-1);
}

void AccessCtrlPersonForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    std::list<CAcsPerson> persons;
    const int rc = Svc()->GetACSPersonlist(persons);
    // Cleared before the result is looked at, so a failed read leaves an empty list;
    // RefreshPersonList keeps the old one in that case.
    m_persons.clear();
    if (rc != 0)
        ShowFailure(rc);
    else
        for (const CAcsPerson& person : persons)
            m_persons.append(person);
    m_model->SetPersonList(m_persons);
    ui->tableViewPerson->SetCurrentPersonId(-1);
    SelectPersonSlot(-1);
}

void AccessCtrlPersonForm::RefreshPersonList()
{
    // Taken before the model is refilled, which can move the view, and put back at the end.
    const int scroll = ui->tableViewPerson->verticalScrollBar()->value();
    std::list<CAcsPerson> persons;
    const int rc = Svc()->GetACSPersonlist(persons);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // The old persons are dropped only once the new list has been read, so a failure leaves the
    // table as it was.
    m_persons.clear();
    for (const CAcsPerson& person : persons)
        m_persons.append(person);
    m_model->SetPersonList(m_persons);
    // Has to follow SetPersonList, since it goes by the new list: with 3 and 5 checked and 5 gone,
    // only 3 stays checked.
    m_model->Ticks().KeepListed();
    if (!m_keyword.isEmpty())
        m_model->SetFilter(m_keyword);
    m_model->RefreshModel();
    ui->tableViewPerson->verticalScrollBar()->setValue(scroll);
}

void AccessCtrlPersonForm::onFilter(const QString& keyword)
{
    m_model->SetFilter(keyword);
    // Remembered so that RefreshPersonList can apply the search to a newly read list.
    m_keyword = keyword;
    SelectPersonSlot(-1);
}

void AccessCtrlPersonForm::onPersonViewHeaderClicked(int column)
{
    // Only the header of the first column, the one with the checks, acts here.
    if (column == 0)
        m_model->ToggleCheckAll();
}

void AccessCtrlPersonForm::AfterPersonChange()
{
    // Set to -1 before the reread, so that the last line finds no current person and just empties
    // the card table.
    ui->tableViewPerson->SetCurrentPersonId(-1);
    RefreshPersonList();
    SelectPersonSlot(ui->tableViewPerson->CurrentPersonId());
}

void AccessCtrlPersonForm::on_btnAdd_clicked()
{
    AccessCtrlPersonDlg dlg(-1, this);
    if (dlg.exec() == QDialog::Accepted)
        AfterPersonChange();
}

void AccessCtrlPersonForm::on_btnModify_clicked()
{
    const QList<long long>& checked = m_model->Ticks().Ids();
    // Edit goes by the check, not by the row clicked, and needs exactly one: none or two checked
    // persons end in the notice.
    if (checked.size() != 1) {
        ShowNotice(tr("Please select one item."));
        return;
    }
    // The id is handed over by value, so checks that change through events while the dialog is
    // open do not alter which person is edited.
    AccessCtrlPersonDlg dlg(checked.first(), this);
    if (dlg.exec() == QDialog::Accepted)
        AfterPersonChange();
}

void AccessCtrlPersonForm::on_btnDelete_clicked()
{
    if (m_model->Ticks().IsEmpty()) {
        ShowNotice(tr("Please select at least one item."));
        return;
    }
    // The question is asked inside AtAnswer, and the ids it returns are the ones deleted. An empty
    // list ends here without a library call.
    const QList<long long> checked = m_model->Ticks().AtAnswer(
        [](int, int) { return MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) == 1; });
    if (checked.isEmpty())
        return;
    std::list<CBatchTaskResult> items;
    for (long long id : checked)
        items.emplace_back(id, 0);
    // The return code is about the call as a whole; the list with its entry for each person is
    // shown only when that code is 0.
    const int rc = Svc()->BatchDeleteACSPerson(items);
    if (rc != 0)
        ShowFailure(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
    // Runs after a refusal too, so the table shows what the service holds now and no check is left
    // from this attempt.
    m_model->Ticks().Clear();
    AfterPersonChange();
}

void AccessCtrlPersonForm::on_btnBind_clicked()
{
    // A new card goes to the current person, whatever is checked.
    const COMMON_ID personId = ui->tableViewPerson->CurrentPersonId();
    if (personId == -1) {
        ShowNotice(tr("Please select one item."));
        return;
    }
    QString name;
    for (const CAcsPerson& person : m_persons) {
        if (person.lId == personId) {
            name = QString::fromStdString(person.strName);
            break;
        }
    }
    // Reads the person from the service only if the loaded list gave no name. The name is just for
    // the dialog's label; the card is stored by id.
    if (name.isEmpty()) {
        CAcsPerson person;
        person.lId = personId;
        const int rc = Svc()->ACSPersonCtrl(ACS_PERSON_READ, person);
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
        name = QString::fromStdString(person.strName);
    }
    AccessCtrlCardDlg dlg(personId, name, this);
    // The current person is asked for again because an event handled while the dialog was open may
    // have reset it to -1, in which case the card table stays empty.
    if (dlg.exec() == QDialog::Accepted)
        SelectPersonSlot(ui->tableViewPerson->CurrentPersonId());
}

// Rebuilds the card table for one person. The old rows go first, so -1 or a person without cards
// leaves an empty table and not the previous person's cards.
void AccessCtrlPersonForm::SelectPersonSlot(COMMON_ID personId)
{
    QTableWidget* cards = ui->tableWidgetCard;
    cards->clearContents();
    cards->setRowCount(0);
    if (personId == -1)
        return;
    std::list<CAcsPersonCard> list;
    Svc()->GetACSPersonCardList(personId, list);
    if (list.empty())
        return;
    cards->setRowCount(static_cast<int>(list.size()));
    int row = 0;
    for (const CAcsPersonCard& card : list) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setTextAlignment(Qt::AlignCenter);
        cards->setItem(row, 0, number);
        auto* cardNo = new QTableWidgetItem(QString::fromStdString(card.strCardNo));
        cardNo->setTextAlignment(Qt::AlignCenter);
        // The card's own id is kept with its number, because DeleteCardSlot starts from a row and
        // the service deletes by id.
        cardNo->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(card.lId));
        cards->setItem(row, 1, cardNo);
        // The button sits in a wrapper widget that the layout centres it in. DeleteCardSlot uses
        // the button's parent to find the row, so the button has to stay a direct child of this
        // cell.
        auto* cell = new QWidget(cards);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* del = new QPushButton(cell);
        del->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
        del->setToolTip(tr("Delete"));
        layout->addWidget(del, 0, Qt::AlignCenter);
        connect(del, &QPushButton::clicked, this, &AccessCtrlPersonForm::DeleteCardSlot);
        cards->setCellWidget(row, 2, cell);
        ++row;
    }
    // Card numbers are measured in the font they show in.
    cards->setColumnWidth(1, qMax(cards->columnWidth(1), static_cast<QAbstractItemView*>(cards)->sizeHintForColumn(1)));
}

void AccessCtrlPersonForm::DeleteCardSlot()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    QWidget* cell = button->parentWidget();
    // Finds the row from where the cell lies now. A cell widget is a child of the table's
    // viewport, so its position is already in the coordinates indexAt expects: with rows 30 pixels
    // high and no scrolling, a cell at y = 60 gives row 2.
    const int row = cell ? ui->tableWidgetCard->indexAt(cell->frameGeometry().topLeft()).row() : -1;
    if (row < 0) {
        PeopleLog(3, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* item = ui->tableWidgetCard->item(row, 1);
    if (!item) {
        PeopleLog(4, QStringLiteral("pItem is null"));
        return;
    }
    const int rc = Svc()->DeleteACSPersonCardInfo(item->data(Qt::UserRole).toLongLong());
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // Reading the cards again also renumbers the first column, which removing just one row would
    // not do.
    SelectPersonSlot(ui->tableViewPerson->CurrentPersonId());
}

void AccessCtrlPersonForm::Update(CEventBean& event)
{
    // For this event group w1 holds the address of a list of ids and w2 the sub-kind. A null or
    // empty list is ignored.
    const auto* ids = reinterpret_cast<const std::list<long long>*>(static_cast<quintptr>(event.w1));
    if (!ids || ids->empty())
        return;
    // The id is copied into the signal's arguments, so a queued slot does not need the list after
    // this call returns.
    emit EventReportSignal(event.nType, static_cast<int>(event.w2), ids->front());
}

// Applies one person event to m_persons: sub-kind 0 adds, 1 removes and 2 replaces an entry, while
// other values are ignored. The widgets are touched only if the list really changed.
void AccessCtrlPersonForm::EventReportSlot(int type, int subKind, long long personId)
{
    // A card event reloads the current person's cards whichever id it carries; with no current
    // person this only empties the table.
    if (type == SvcEvent::AccessPersons::kCards) {
        SelectPersonSlot(ui->tableViewPerson->CurrentPersonId());
        return;
    }
    if (type != SvcEvent::AccessPersons::kPersons || subKind < 0 || subKind > 2)
        return;
    const int scroll = ui->tableViewPerson->verticalScrollBar()->value();
    bool changed = false;
    if (subKind == 1) {
        // A deleted person cannot be read: it goes by its id.
        for (int i = 0; i < m_persons.size(); ++i) {
            if (m_persons.at(i).lId == personId) {
                m_persons.removeAt(i);
                // The check goes with the person, so that a later edit or delete does not act on
                // an id that is gone.
                m_model->Ticks().Tick(personId, false);
                changed = true;
                break;
            }
        }
    } else {
        CAcsPerson read;
        read.lId = personId;
        // A person who can no longer be read, for instance one deleted in the meantime, is passed
        // over without a message.
        if (Svc()->ACSPersonCtrl(ACS_PERSON_READ, read) != 0)
            return;
        // An entry equal to what was just read means the list is up to date, as it can be when
        // AfterPersonChange has already fetched the user's own change.
        if (m_persons.contains(read))
            return;
        if (subKind == 0) {
            bool listed = false;
            for (const CAcsPerson& person : m_persons)
                listed = listed || person.lId == personId;
            // An add for an id already listed leaves the entry alone, so the same person does not
            // appear twice.
            if (!listed) {
                m_persons.append(read);
                changed = true;
            }
        } else {
            // An edit for an id that is not listed changes nothing and does not add the person.
            for (CAcsPerson& person : m_persons) {
                if (person.lId == personId) {
                    person = read;
                    changed = true;
                    break;
                }
            }
        }
    }
    // Returning here keeps the current person and the shown cards when the event brought nothing
    // new.
    if (!changed)
        return;
    m_model->SetPersonList(m_persons);
    m_model->RefreshModel();
    // After a change nobody is current any more, so the card table is emptied to match.
    ui->tableViewPerson->SetCurrentPersonId(-1);
    ui->tableWidgetCard->clearContents();
    ui->tableWidgetCard->setRowCount(0);
    ui->tableViewPerson->verticalScrollBar()->setValue(scroll);
}
