// The network keyboard page of device management, its pickers and edit dialogs on a
// real X server with the shipped style sheet, in English and Chinese, kept as PNGs.
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include "client_codes.h"
#include "dev_manage_form.h"
#include "keyboard_widget.h"
#include "next_dialog.h"
#include "screen_shot.h"
#include "svc_settings.h"
#include "table_view_ex.h"
#include "test_site.h"

namespace {

void ShootDialog(QWidget* page, const char* check, const char* button, const QString& name)
{
    QAbstractItemModel* model = page->findChild<TableViewEx*>(QLatin1String(check))->model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    bool shot = false;
    OnNextDialog([&shot, name](QDialog* dlg) {
        QTest::qWait(300);
        shot = HasContent(ShootScreen(dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), name));
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    page->findChild<QPushButton*>(QLatin1String(button))->click();
    QVERIFY(shot);
}

} // namespace

class TstKeyboardScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void page_data();
    void page();
};

void TstKeyboardScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstKeyboardScreens::page_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("Chinese") << QStringLiteral("_chs");
}

void TstKeyboardScreens::page()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("lang_Chs.qm"), QCoreApplication::applicationDirPath() + "/lang/"));
        QCoreApplication::installTranslator(&translator);
    }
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
    QTest::qWait(300);
    QVERIFY(HasContent(ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), "keyboard_page" + language)));

    ShootDialog(page, "cameraTableView", "oModifyCameraInfo", "keyboard_camera_edit" + language);
    ShootDialog(page, "JQWallTableView", "btn_ModifyJQWallInfo", "keyboard_wall_edit" + language);
    QCOMPARE(Svc()->NetKBRemoveCamera(10), 0);
    QCOMPARE(Svc()->NetKBRemoveJQWall(1), 0);
    ShootDialog(page, "cameraTableView", "oAddCameraInfo", "keyboard_camera_picker" + language);
    ShootDialog(page, "JQWallTableView", "btn_AddJQWallInfo", "keyboard_wall_picker" + language);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TstKeyboardScreens)
#include "tst_keyboard_screens.moc"
