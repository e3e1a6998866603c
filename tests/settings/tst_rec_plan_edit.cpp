// The holiday dialog, the schedule editor (template menu, holidays, clearing) and the
// template dialogs against the stand-in.
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "control/sim_control.h"
#include "custom_edit.h"
#include "my_messag_box.h"
#include "notices.h"
#include "rec_plan_table_view_ex.h"
#include "rec_plan_template_rename.h"
#include "schedule_fixture.h"
#include "template_dlg.h"
#include "test_main.h"

namespace tst_rec_plan_edit {

using namespace ScheduleFixture;

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// Reads the name from the service rather than from an editor's menu, so a test can tell what was
// saved from what is merely displayed. A failed read gives "failed", which keeps it apart from a
// template stored with an empty name, for which this returns "".
std::string StoredName(long long id)
{
    CPlanTemplateBean t;
    return Svc()->TempGetElement(id, t) == 0 ? t.strName : std::string("failed");
}

// A schedule-mode editor as the page sets it up for an editable channel.
struct Editor {
    // Holidays are switched on before the first SetPlan() because a schedule set while they are
    // off loses its holidays. Tests that load their own plan later, such as holidayLimit(), depend
    // on that state.
    Editor()
    {
        editor.SetHolidayEnabled(true);
        editor.SetPlan(CPlanBean());
        editor.SetEditEnabled(true);
    }
    QPushButton* Holiday() { return Button(&editor, QStringLiteral("Holiday")); }
    RecPlanEdit editor;
};

}  // namespace

// Qt Test calls init() before and cleanup() after every test slot, and again for each data row, so
// each run gets a TestSite and login of its own and templates stored by one test do not show up in
// the next. The tests drive an editor through its buttons and menu actions, arm the answer to a
// dialog before the click that opens it, and then compare the editor's state with what the service
// returns.
class TstRecPlanEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void holidayDialog();
    void templateMenu();
    void holidays();
    void holidayLimit();
    void clearAndHolidaysOff();
    void templateDialogOpens();
    void templateSaveAndRename();
    void renamedInPageMenu();
    void switchAfterChange_data();
    void switchAfterChange();

private:
    TestSite* m_site = nullptr;
};

// The log is cleared after the login, so that messages from starting up and signing in do not
// count in templateMenu(), which expects exactly one matching line.
void TstRecPlanEdit::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    SimControl::ClearLog();
}

// Queued box answers and forced results are static state that outlives a test. They are dropped
// here so that a leftover cannot answer a question or fail a call in the next test.
void TstRecPlanEdit::cleanup()
{
    QVERIFY(DisarmNextDialogs());
    MyMessagBox::ClearTestAnswers();
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

void TstRecPlanEdit::holidayDialog()
{
    AddHolidayDlg dlg;
    QCOMPARE(dlg.size(), QSize(400, 315));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Holiday"));
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    auto* shown = dlg.findChild<QLabel*>(QStringLiteral("timeLable"));
    QCOMPARE(dlg.GetDate(), today);
    QCOMPARE(shown->text(), today);
    auto* calendar = dlg.findChild<QCalendarWidget*>();
    // Moving the selection without a click changes nothing.
    calendar->setSelectedDate(QDate(2026, 3, 2));
    QCOMPARE(dlg.GetDate(), today);
    // setSelectedDate() does not emit clicked(), so the test emits it by hand. GetDate() and the
    // label follow the click, not the selection.
    emit calendar->clicked(QDate(2026, 3, 2));
    QCOMPARE(dlg.GetDate(), QStringLiteral("2026-03-02"));
    calendar->setSelectedDate(QDate(2031, 12, 31));
    emit calendar->clicked(QDate(2031, 12, 31));
    QCOMPARE(dlg.GetDate(), QStringLiteral("2031-12-31"));
    QCOMPARE(shown->text(), QStringLiteral("2031-12-31"));

    // Cancel in the editor adds nothing.
    Editor e;
    // An empty QDate is invalid, which makes AnswerHoliday() press Cancel. It has to be armed
    // before the click, since the dialog opens and closes while click() runs.
    AnswerHoliday(QDate());
    e.Holiday()->click();
    // Rows 0 to 7 are there without any holiday; HolidayRows() starts reading at row 8 for the
    // same reason.
    QCOMPARE(e.editor.RowCount(), 8);
    CPlanBean plan;
    e.editor.GetPlan(plan);
    QVERIFY(plan.lstHoliday.empty());
}

void TstRecPlanEdit::templateMenu()
{
    // A server listing a template past 19 (the stand-in writes only its own).
    {
        // The connection has a name of its own and lives in an inner block, so that both the
        // database handle and the query are destroyed before removeDatabase(), which expects the
        // connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("past"));
        db.setDatabaseName(SimControl::StorePath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO rec_templates (id, name, plan) VALUES (20, 'Past', '{}')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("past"));
    CPlanTemplateBean t;
    t.lId = 6;
    t.strName = "Night";
    QCOMPARE(Svc()->TempModifyElement(t), 0);
    RecPlanEdit editor;
    QStringList expected{"All Day", "Work Day", "Weekend Daytime", "Template 2", "Template 3", "Night"};
    // Unnamed templates are numbered by id minus 2: id 7 reads "Template 5" and id 19 reads
    // "Template 17". With the six texts above, that makes 19 entries.
    for (int id = 7; id <= 19; ++id)
        expected << QStringLiteral("Template %1").arg(id - 2);
    QCOMPARE(MenuTexts(&editor), expected);
    // The demo's names and the numbered ones never read alike.
    QCOMPARE(expected.removeDuplicates(), 0);
    QVERIFY(editor.TemplateAction(19));
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid template id: 20")));
    // The unusable id is reported once, although the menu has been built and looked into several
    // times by now.
    QCOMPARE(SimControl::LogLines().filter(QStringLiteral("Invalid template id")).size(), 1);

    // Applying a template in schedule mode replaces the schedule without a question.
    editor.SetHolidayEnabled(true);
    // Day 3 starts with 01:00:00, so finding 08:00:00 there after the template is applied proves
    // that the old period was replaced and not kept beside the new one. No box answer is queued,
    // as none should be needed.
    editor.SetPlan(Periods(3, "01:00:00", "02:00:00"));
    editor.SetEditEnabled(true);
    editor.TemplateAction(2)->trigger();
    CPlanBean plan;
    editor.GetPlan(plan);
    QCOMPARE(plan.aDay[1].stDay.aPeriod[0].strStart, std::string("08:00:00"));
    QCOMPARE(plan.aDay[3].stDay.aPeriod[0].strStart, std::string("08:00:00"));
    // In schedule mode the button keeps its fixed text; in the template dialog it shows the name
    // of the chosen template instead.
    QCOMPARE(SelectButton(&editor)->text(), QStringLiteral("Select"));
}

void TstRecPlanEdit::holidays()
{
    Notices notices;
    Editor e;
    QVERIFY(!e.Holiday()->isHidden());
    // The dates are entered as May, January, March so that the row check below can only pass if
    // the editor sorts them.
    AnswerHoliday(QDate(2024, 5, 1));
    e.Holiday()->click();
    AnswerHoliday(QDate(2024, 1, 1));
    e.Holiday()->click();
    AnswerHoliday(QDate(2024, 3, 1));
    e.Holiday()->click();
    QCOMPARE(HolidayRows(&e.editor), (QStringList{"2024-01-01", "2024-03-01", "2024-05-01"}));
    // A date already in the list is refused with a notice, and the rows stay as they were.
    AnswerHoliday(QDate(2024, 5, 1));
    e.Holiday()->click();
    QCOMPARE(HolidayRows(&e.editor), (QStringList{"2024-01-01", "2024-03-01", "2024-05-01"}));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The date already exists."});
    QCOMPARE(notices.types, QList<int>{1});
    CPlanBean plan;
    e.editor.GetPlan(plan);
    QCOMPARE(int(plan.lstHoliday.size()), 3);
    QCOMPARE(plan.lstHoliday.back().nNo, 3);
    // A new holiday's periods read "00:00:00" rather than an empty text, up to the one at index 7.
    QCOMPARE(plan.lstHoliday.back().stDay.aPeriod[7].strEnd, std::string("00:00:00"));
}

void TstRecPlanEdit::holidayLimit()
{
    Editor e;
    CPlanBean plan;
    // One below the limit: 15 holidays leave the button usable, and the 16th, added through the
    // dialog, disables it. The 15 dates fall in February 2027, so 2028-01-01 cannot be refused as
    // a duplicate.
    AddHolidays(plan, 15);
    e.editor.SetPlan(plan);
    QVERIFY(e.Holiday()->isEnabled());
    AnswerHoliday(QDate(2028, 1, 1));
    e.Holiday()->click();
    QCOMPARE(e.editor.RowCount(), 8 + 16);
    QVERIFY(!e.Holiday()->isEnabled());

    // Right after loading a template that holds 16.
    CPlanTemplateBean t;
    t.lId = 5;
    AddHolidays(t.stPlan, 16);
    QCOMPARE(Svc()->TempModifyElement(t), 0);
    // This editor starts without holidays and with the button enabled, so the disabled button
    // afterwards comes from applying the template, not from adding a date.
    Editor other;
    QVERIFY(other.Holiday()->isEnabled());
    other.editor.TemplateAction(5)->trigger();
    QCOMPARE(other.editor.RowCount(), 8 + 16);
    QVERIFY(!other.Holiday()->isEnabled());
}

void TstRecPlanEdit::clearAndHolidaysOff()
{
    Editor e;
    CPlanBean plan = Periods(2, "03:00:00", "04:00:00");
    AddHolidays(plan, 2);
    e.editor.SetPlan(plan);
    QCOMPARE(e.editor.RowCount(), 10);
    // Clearing takes effect without a question and removes the two holiday rows along with the
    // periods, 10 rows becoming 8.
    Button(&e.editor, QStringLiteral("Clear"))->click();
    CPlanBean after;
    e.editor.GetPlan(after);
    QVERIFY(after == CPlanBean());
    QCOMPARE(e.editor.RowCount(), 8);

    e.editor.SetPlan(plan);
    // Switching holidays off strips them from the schedule already loaded but leaves the weekday
    // periods alone.
    e.editor.SetHolidayEnabled(false);
    e.editor.GetPlan(after);
    QVERIFY(after.lstHoliday.empty());
    QCOMPARE(after.aDay[2].stDay.aPeriod[0].strEnd, std::string("04:00:00"));
    QVERIFY(e.Holiday()->isHidden());
    // A schedule set while holidays are off loses its holidays.
    e.editor.SetPlan(plan);
    QCOMPARE(e.editor.RowCount(), 8);
}

void TstRecPlanEdit::templateDialogOpens()
{
    TemplateDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Template Info"));
    QVERIFY(dlg.minimumWidth() >= 1100);
    RecPlanEdit* editor = dlg.Editor();
    QCOMPARE(SelectButton(editor)->text(), QStringLiteral("All Day"));
    QCOMPARE(editor->WorkingTemplate().lId, 1LL);
    // The dialog opens on template 1, which cannot be edited; template 2 cannot be saved either,
    // while template 4 enables everything checked below. The text passed to QVERIFY2 names the
    // button that failed.
    for (const char* text : {"Save", "Rename", "Clear", "Holiday"})
        QVERIFY2(!Button(editor, QLatin1String(text))->isEnabled(), text);
    QVERIFY(!editor->Grid()->isEnabled());
    QVERIFY(Button(editor, QStringLiteral("Edit Template"))->isHidden());
    editor->TemplateAction(2)->trigger();
    QVERIFY(!Button(editor, QStringLiteral("Save"))->isEnabled());
    editor->TemplateAction(4)->trigger();
    for (const char* text : {"Save", "Rename", "Clear"})
        QVERIFY2(Button(editor, QLatin1String(text))->isEnabled(), text);
    QVERIFY(editor->Grid()->isEnabled());
}

void TstRecPlanEdit::templateSaveAndRename()
{
    Notices notices;
    TemplateDlg dlg;
    RecPlanEdit* editor = dlg.Editor();
    editor->TemplateAction(3)->trigger();
    QCOMPARE(SelectButton(editor)->text(), QStringLiteral("Weekend Daytime"));
    // WorkingTemplate() gives access to the editor's own copy, so assigning to it stands for the
    // operator's drawing in the grid: a pending change that reaches the service only when saved.
    editor->WorkingTemplate().stPlan = Periods(4, "10:00:00", "11:00:00");
    Button(editor, QStringLiteral("Save"))->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Configuration succeeded"});
    QCOMPARE(notices.types, QList<int>{1});
    CPlanTemplateBean stored;
    QCOMPARE(Svc()->TempGetElement(3, stored), 0);
    QCOMPARE(stored.stPlan.aDay[4].stDay.aPeriod[0].strEnd, std::string("11:00:00"));
    // Saved: switching asks nothing.
    SimControl::ClearCalls();
    {
        QuestionWatch watch;
        editor->TemplateAction(4)->trigger();
        QCOMPARE(watch.asked, 0);
    }
    QVERIFY(SimControl::CallsOf("TempModifyElement").empty());

    // Renaming: the name is stored only with "Save"; the rename box takes 1 to 64 characters.
    OnNextDialog([](QDialog* d) {
        auto* edit = d->findChild<CustomEdit*>();
        QCOMPARE(edit->text(), QStringLiteral("Template 2"));
        QCOMPARE(edit->maxLength(), 64);
        edit->setText(QStringLiteral("Evening"));
        Button(d, QStringLiteral("OK"))->click();
    });
    Button(editor, QStringLiteral("Rename"))->click();
    QCOMPARE(SelectButton(editor)->text(), QStringLiteral("Evening"));
    QCOMPARE(editor->TemplateAction(4)->text(), QStringLiteral("Evening"));
    // The new name already shows on the button and in the menu, but the service still holds the
    // empty one.
    QCOMPARE(StoredName(4), std::string());
    Button(editor, QStringLiteral("Save"))->click();
    QCOMPARE(StoredName(4), std::string("Evening"));

    // Cancel leaves the name.
    OnNextDialog([](QDialog* d) {
        d->findChild<CustomEdit*>()->setText(QStringLiteral("Other"));
        Button(d, QStringLiteral("Cancel"))->click();
    });
    Button(editor, QStringLiteral("Rename"))->click();
    QCOMPARE(SelectButton(editor)->text(), QStringLiteral("Evening"));

    // An emptied name is stored empty and shown again by number.
    OnNextDialog([](QDialog* d) {
        d->findChild<CustomEdit*>()->clear();
        Button(d, QStringLiteral("OK"))->click();
    });
    Button(editor, QStringLiteral("Rename"))->click();
    Button(editor, QStringLiteral("Save"))->click();
    QCOMPARE(StoredName(4), std::string());
    // A new editor reads the names from the service, so its text shows what an empty stored name
    // turns into: id 4 gives "Template 2".
    RecPlanEdit fresh;
    QCOMPARE(fresh.TemplateAction(4)->text(), QStringLiteral("Template 2"));
}

void TstRecPlanEdit::renamedInPageMenu()
{
    Editor page;
    QCOMPARE(page.editor.TemplateAction(5)->text(), QStringLiteral("Template 3"));
    OnNextDialog([](QDialog* d) {
        auto* dlg = qobject_cast<TemplateDlg*>(d);
        QVERIFY(dlg);
        RecPlanEdit* editor = dlg->Editor();
        editor->TemplateAction(5)->trigger();
        // Armed inside the outer handler because the rename box is the next dialog to open after
        // the template dialog, which is already running here.
        OnNextDialog([](QDialog* r) {
            r->findChild<CustomEdit*>()->setText(QStringLiteral("Weekend"));
            Button(r, QStringLiteral("OK"))->click();
        });
        Button(editor, QStringLiteral("Rename"))->click();
        Button(editor, QStringLiteral("Save"))->click();
        dlg->close();
    });
    CPlanBean before;
    page.editor.GetPlan(before);
    Button(&page.editor, QStringLiteral("Edit Template"))->click();
    QCOMPARE(page.editor.TemplateAction(5)->text(), QStringLiteral("Weekend"));
    QCOMPARE(StoredName(5), std::string("Weekend"));
    CPlanBean after;
    page.editor.GetPlan(after);
    // Working in the template dialog refreshes the page's menu but must leave the page's own
    // schedule untouched.
    QVERIFY(after == before);
}

void TstRecPlanEdit::switchAfterChange_data()
{
    // "answer" is queued for the box (1 for Yes, 0 for No), "forced" is the result the save call
    // is made to return (0 for no interference), and "stored" tells whether the change should
    // reach template 6.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("forced");
    QTest::addColumn<bool>("stored");
    QTest::newRow("no") << 0 << 0 << false;
    QTest::newRow("yes") << 1 << 0 << true;
    QTest::newRow("yes, save fails") << 1 << 5023 << false;
}

void TstRecPlanEdit::switchAfterChange()
{
    QFETCH(int, answer);
    QFETCH(int, forced);
    QFETCH(bool, stored);
    Notices notices;
    TemplateDlg dlg;
    RecPlanEdit* editor = dlg.Editor();
    editor->TemplateAction(6)->trigger();
    editor->WorkingTemplate().stPlan = Periods(5, "12:00:00", "13:00:00");
    if (forced)
        SimControl::ForceResult("TempModifyElement", forced, 1);
    MyMessagBox::QueueTestAnswer(answer);
    editor->TemplateAction(7)->trigger();
    // The switch to template 7 goes through even when saving template 6 failed.
    QCOMPARE(editor->WorkingTemplate().lId, 7LL);
    CPlanTemplateBean six;
    QCOMPARE(Svc()->TempGetElement(6, six), 0);
    QCOMPARE(six.stPlan.aDay[5].stDay.aPeriod[0].strEnd, std::string(stored ? "13:00:00" : "00:00:00"));
    // The change is gone either way: going back shows the stored template.
    editor->TemplateAction(6)->trigger();
    QVERIFY(editor->WorkingTemplate() == six);
    if (answer) {
        notices.Settle(1);
        // value(0) yields an empty text if no notice came, so the comparison fails cleanly instead
        // of reading past the end of the list.
        QCOMPARE(notices.texts.value(0), forced ? QStringLiteral("Request timed out.") : QStringLiteral("Configuration succeeded"));
    }
}

HALVERN_TEST_MAIN(TstRecPlanEdit)
#include "tst_rec_plan_edit.moc"
} // namespace tst_rec_plan_edit
