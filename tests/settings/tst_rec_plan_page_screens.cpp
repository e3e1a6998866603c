// The recording-schedule page and its dialogs on a real X server with the shipped style
// sheet, kept as PNGs: the page with an enabled channel and the template menu open, the
// holiday, copy, template and rename dialogs.
#include <QCalendarWidget>
#include <QDir>
#include <QMenu>
#include <QtTest>

#include "custom_check.h"
#include "custom_edit.h"
#include "rec_plan_chn_panel.h"
#include "rec_plan_copy_panel.h"
#include "rec_plan_copy_to.h"
#include "rec_plan_form.h"
#include "rec_plan_table_view_ex.h"
#include "rec_plan_template_rename.h"
#include "schedule_fixture.h"
#include "app_startup.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "template_dlg.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_rec_plan_page_screens {

using namespace ScheduleFixture;

namespace {

// Takes the first TreeViewEx found anywhere below the panel, so the panel must hold one: the view
// is used without a null check. The cast gives null when the view's model is of another class.
TreeModel* ModelOf(QWidget* panel)
{
    return qobject_cast<TreeModel*>(panel->findChild<TreeViewEx*>()->model());
}

// Expects a window that has already been shown. A failed QVERIFY or QCOMPARE leaves only this
// helper, so the calling slot carries on with its next statement while the test still counts as
// failed.
void Shoot(QWidget* w, const char* name, const QStringList& texts)
{
    QVERIFY(WaitPainted(w));
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, w, texts), QString());
}

}  // namespace

// All slots share one logged-in TestSite, built once before the first of them. Each slot creates
// its own window on the stack, so no window state passes from one to the next.
class TstRecPlanPageScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page();
    void holidayDialog();
    void copyDialog();
    void templateDialogs();

private:
    TestSite* m_site = nullptr;
};

void TstRecPlanPageScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    // A failure here or at the login keeps QtTest from running the page and dialog slots.
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstRecPlanPageScreens::cleanupTestCase()
{
    // The pointer starts as null, so this also holds when initTestCase stopped before it created
    // the site.
    delete m_site;
}

void TstRecPlanPageScreens::page()
{
    RecPlanForm form;
    form.resize(1400, 760);
    form.move(10, 10);
    form.show();
    form.InitPage();
    auto* tree = form.findChild<RecPlanChnPanel*>();
    const CHN_ID chn = MakeChnId(1, 1);
    // The channel node turns up some time after InitPage, so the test polls for it. An index taken
    // too early would be invalid and select nothing.
    QTRY_VERIFY_WITH_TIMEOUT(ModelOf(tree)->FindIndex(QVariant(chn), TREE_NODE_CHN_VIDEO).isValid(), kServiceWaitMs);
    tree->findChild<TreeViewEx*>()->setCurrentIndex(ModelOf(tree)->FindIndex(QVariant(chn), TREE_NODE_CHN_VIDEO));
    // The test raises the panel's signal itself instead of clicking, and reads the editor's plan
    // only afterwards.
    emit tree->sel_changed();
    auto* editor = form.findChild<RecPlanEdit*>();
    CPlanBean plan;
    editor->GetPlan(plan);
    // Slots 1 to 5 get two periods each. Slots 0, 6 and 7 keep whatever GetPlan returned.
    for (int day = 1; day <= 5; ++day) {
        plan.aDay[day].stDay.aPeriod[0].strStart = "07:30:00";
        plan.aDay[day].stDay.aPeriod[0].strEnd = "12:00:00";
        plan.aDay[day].stDay.aPeriod[1].strStart = "13:00:00";
        plan.aDay[day].stDay.aPeriod[1].strEnd = "19:45:00";
    }
    // The local plan has to be written back to the editor's template. A plain assignment announces
    // nothing to the grid, hence the explicit repaint.
    editor->WorkingTemplate().stPlan = plan;
    editor->Grid()->viewport()->update();
    QVERIFY(form.findChild<CustomCheck*>(QStringLiteral("openCheckBox"))->IsChecked());
    QPushButton* select = SelectButton(editor);
    QVERIFY(WaitPainted(&form));
    // popup returns at once, where exec would block until the menu closed, so the picture can be
    // taken with the menu open. The point is the button's lower left corner in screen coordinates.
    select->menu()->popup(select->mapToGlobal(QPoint(0, select->height())));
    QTRY_VERIFY_WITH_TIMEOUT(select->menu()->isVisible(), kServiceWaitMs);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("rec_plan_page"));
    QCOMPARE(MissingText(shot, &form, {"Camera", "Cloud-Cam-CH01", "Enable", "Storage Capacity", "Save", "Copy To", "Template"}), QString());
    // The open menu lies over the grid, and the painted periods show as bars.
    QMenu* menu = select->menu();
    QVERIFY(ShotColours(shot, &form, menu->geometry()) > 2);
    QVERIFY(ShotShowsWidget(shot, &form, editor->Grid()));
    select->menu()->hide();
}

void TstRecPlanPageScreens::holidayDialog()
{
    AddHolidayDlg dlg;
    dlg.move(40, 40);
    dlg.show();
    auto* calendar = dlg.findChild<QCalendarWidget*>();
    calendar->setSelectedDate(QDate(2026, 10, 1));
    // Setting the selected date from code does not emit clicked, so the signal is sent by hand
    // with the same date.
    emit calendar->clicked(QDate(2026, 10, 1));
    Shoot(&dlg, "rec_plan_holiday", {"Holiday", "Current Time", "2026-10-01", "OK", "Cancel"});
}

void TstRecPlanPageScreens::copyDialog()
{
    RecPlanCopyTo dlg({1});
    dlg.move(40, 40);
    dlg.show();
    TreeModel* model = ModelOf(dlg.Panel());
    QTRY_VERIFY_WITH_TIMEOUT(model->FindIndex(QVariant(MakeChnId(2, 1)), TREE_NODE_CHN_VIDEO).isValid(), kServiceWaitMs);
    RunTimersDueWithin(600);
    auto* view = dlg.Panel()->findChild<TreeViewEx*>();
    view->expandAll();
    // The box is ticked through the model, and the tree was expanded first so that the channel's
    // row can appear in the picture.
    model->setData(model->FindIndex(QVariant(MakeChnId(2, 1)), TREE_NODE_CHN_VIDEO), Qt::Checked, Qt::CheckStateRole);
    Shoot(&dlg, "rec_plan_copy_to", {"Copy To", "NVR-A-CH01", "OK", "Cancel"});
}

void TstRecPlanPageScreens::templateDialogs()
{
    TemplateDlg dlg;
    dlg.move(10, 10);
    dlg.show();
    RecPlanEdit* editor = dlg.Editor();
    editor->TemplateAction(2)->trigger();
    Shoot(&dlg, "rec_plan_template", {"Template Info", "Work Day", "Rename", "Save", "Clear", "Monday"});

    // Declared after dlg and therefore destroyed before it, so the parent never tries to delete a
    // child that lives on the stack.
    RecPlanTemplateRename rename(&dlg);
    rename.SetName(QStringLiteral("Night shift"));
    rename.show();
    Shoot(&rename, "rec_plan_template_rename", {"Rename Template", "Night shift", "OK", "Cancel"});
}

HALVERN_TEST_MAIN(TstRecPlanPageScreens)
#include "tst_rec_plan_page_screens.moc"
} // namespace tst_rec_plan_page_screens
