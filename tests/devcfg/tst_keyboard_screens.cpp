// The network keyboard page of device management, its pickers and edit dialogs on a
// real X server with the shipped style sheet, kept as PNGs (the _chs run in Chinese).
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "client_codes.h"
#include "dev_manage_form.h"
#include "keyboard_widget.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_settings.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_keyboard_screens {

namespace {

// Opens the dialog of button with the first row of the table checked and shoots it once
// painted: what it misses of texts, or its first blank button; empty when all is shown.
QString ShootDialog(QWidget* page, const char* table, const char* button, const QString& name,
    const QStringList& texts)
{
    QAbstractItemModel* model = page->findChild<TableViewEx*>(QLatin1String(table))->model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QString fault = QStringLiteral("no dialog");
    OnNextDialog([&fault, name, texts](QDialog* dlg) {
        if (!WaitPainted(dlg)) {
            fault = QStringLiteral("not painted");
        } else {
            const QImage shot = ShootScreen(dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
            const QString missing = MissingText(shot, dlg, texts);
            const QString blank = FirstBlankButton(dlg);
            fault = !missing.isEmpty() ? QStringLiteral("missing %1").arg(missing)
                : !blank.isEmpty()     ? QStringLiteral("blank %1").arg(blank)
                                       : QString();
        }
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    page->findChild<QPushButton*>(QLatin1String(button))->click();
    return fault;
}

} // namespace

class TstKeyboardScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void page();
};

void TstKeyboardScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstKeyboardScreens::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    QVERIFY2(DisarmNextDialogs(), "an awaited dialog never opened");
}

void TstKeyboardScreens::page()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    std::list<long long> walls = {1, 3};
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    CCustomizedInfo info;
    Svc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    info.nKeyboardPage = 1;
    SimControl::SetCustomisedInfo(info);

    DevManageForm form;
    form.resize(1100, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.KindList()->setCurrentRow(form.KindList()->count() - 1);
    QWidget* page = form.PageStack()->currentWidget();
    QVERIFY(qobject_cast<KeyboardWidget*>(page));
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("keyboard_page"));
    // Both sections with the demo site's numbered cameras and walls.
    QCOMPARE(MissingText(shot, &form, {"Camera Relation", "IPC-Hall", "PZ Video Wall Relation", "KVJ-1-PZ Wall"}),
        QString());
    QCOMPARE(FirstBlankButton(page), QString());

    QCOMPARE(ShootDialog(page, "cameraTableView", "oModifyCameraInfo", "keyboard_camera_edit",
                 {"Keyboard No.", "IPC-Gate", "OK"}),
        QString());
    QCOMPARE(ShootDialog(page, "JQWallTableView", "btn_ModifyJQWallInfo", "keyboard_wall_edit",
                 {"Keyboard No.", "DC-1-DC Wall", "OK"}),
        QString());
    QCOMPARE(Svc()->NetKBRemoveCamera(10), 0);
    QCOMPARE(Svc()->NetKBRemoveJQWall(1), 0);
    QCOMPARE(ShootDialog(page, "cameraTableView", "oAddCameraInfo", "keyboard_camera_picker", {"Gate", "IPC-Hall", "OK"}),
        QString());
    QCOMPARE(ShootDialog(page, "JQWallTableView", "btn_AddJQWallInfo", "keyboard_wall_picker", {"KVJ-1", "PZ Wall", "OK"}),
        QString());
}

HALVERN_TEST_MAIN(TstKeyboardScreens)
#include "tst_keyboard_screens.moc"
} // namespace tst_keyboard_screens
