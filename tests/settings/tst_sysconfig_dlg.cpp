// The client configuration dialog: its tree and pages, OK, Apply and Cancel, the tree's
// painting and the right it needs.
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "custom_check.h"
#include "custom_edit.h"
#include "notices.h"
#include "sys_config_alarm.h"
#include "sys_config_dlg.h"
#include "sys_config_log.h"
#include "sys_config_mail.h"
#include "sys_config_pic.h"
#include "sys_config_rec.h"
#include "sys_config_service.h"
#include "sys_config_start.h"
#include "sys_config_video.h"
#include "sysconfig_fixture.h"
#include "test_main.h"
#include "ui_sys_config_alarm.h"
#include "ui_sys_config_dlg.h"
#include "ui_sys_config_log.h"
#include "ui_sys_config_mail.h"
#include "ui_sys_config_pic.h"
#include "ui_sys_config_rec.h"
#include "ui_sys_config_service.h"
#include "ui_sys_config_start.h"
#include "ui_sys_config_video.h"

namespace tst_sysconfig_dlg {

using namespace SysConfigFixture;

namespace {

// Opens the configuration dialog on a simulated site, works its widgets directly and compares what
// reached the settings store, which service calls were made and which notices appeared.
// EditEveryPage makes one change on each page that saves, and Written() then tells which settings
// were sent and in what order. Tests that count calls clear the record after the setup, so that
// just the clicks under test are counted. Forced results and queued answers are shared by the
// whole process and are removed after each test.
void Click(CustomCheck* check) { check->findChild<QCheckBox*>()->click(); }

template <class Page>
Page* PageOf(SysConfigDlg& dlg, int index)
{
    // The cast gives null when the page at that index has another class, and the callers use the
    // result directly. The class and the index must therefore match the dialog's page order.
    return qobject_cast<Page*>(dlg.PageAt(index));
}

// Makes one line per heading, such as "System: Startup, Log, Maintenance", so one comparison
// covers the order, the nesting and whether each heading is unfolded.
QStringList TreeTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        QStringList children;
        for (int j = 0; j < top->childCount(); ++j)
            children << top->child(j)->text(0);
        texts << top->text(0) + (top->isExpanded() ? ": " : " (folded): ") + children.join(", ");
    }
    return texts;
}

QTreeWidgetItem* Find(QTreeWidget* tree, const QString& text)
{
    // Matches the whole text at any depth, so "Video" finds the page and not the heading "Audio &
    // Video".
    const auto items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.first();
}

// An edit on every page that saves: each changes its settings number.
void EditEveryPage(SysConfigDlg& dlg)
{
    Pick(PageOf<SysConfigVideo>(dlg, 0)->Form()->cbxProto, 1);
    PageOf<SysConfigPic>(dlg, 1)->Form()->rbtnFormatBMP->click();
    Pick(PageOf<SysConfigRec>(dlg, 2)->Form()->oLocalFmt, 1);
    Click(PageOf<SysConfigStart>(dlg, 3)->Form()->EnableAutoLogin);
    Click(PageOf<SysConfigAlarm>(dlg, 4)->Form()->EnableSound);
    Pick(PageOf<SysConfigLog>(dlg, 5)->Form()->oOpLog, 0);
    auto* service = PageOf<SysConfigService>(dlg, 7)->Form();
    if (!service->EnableSync->IsChecked()) {
        // Switching the synchronisation on asks a question. The answer has to be queued before the
        // click, because the click does not return until the question is answered.
        MyMessagBox::QueueTestAnswer(1);
        Click(service->EnableSync);
    }
    // The interval can be chosen only while the synchronisation is on, so this comes after the
    // switch.
    Pick(service->oInterval, 0);
    PageOf<SysConfigMail>(dlg, 8)->Form()->SMTPSvr->setText("smtp.example.com");
}

// Lists the settings numbers in the order in which they were sent. Calls that failed are in the
// list as well, which the failure test relies on.
std::vector<std::string> Written()
{
    std::vector<std::string> numbers;
    for (const auto& call : SimControl::CallsOf("SetSysConfig"))
        numbers.push_back(call.args);
    return numbers;
}

// A tree that hands out the model index of an item.
struct Tree : QTreeWidget {
    using QTreeWidget::indexFromItem;
};

} // namespace

class TstSysConfigDlg : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void formAndTree();
    void pageChoice();
    void treePainting();
    void okWithNothingChanged();
    void failureInTheMiddle();
    void startupCheckStopsSaving();
    void cancelKeepsApplyAndDefault();
    void settingsRightInTheStandIn();
};

// Whatever a test forced or queued and did not use up would otherwise hit the next one.
void TstSysConfigDlg::cleanup()
{
    SimControl::ClearForced();
    MyMessagBox::ClearTestAnswers();
}

// Pins down what the user sees on opening: size, title, the tree with its nine entries, and the
// pages behind them.
void TstSysConfigDlg::formAndTree()
{
    TestSite site;
    SysConfigDlg dlg(0);
    QCOMPARE(dlg.size(), QSize(682, 492));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Client Configuration"));
    QVERIFY(dlg.isModal());
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* ui = dlg.Form();
    QCOMPARE(TreeTexts(ui->oTreeWidget), (QStringList{"Audio & Video: Video, Snapshot, Recording",
                                             "System: Startup, Log, Maintenance", "Operation: Alarm, Service, Email"}));
    QVERIFY(ui->oTreeWidget->isHeaderHidden());
    QCOMPARE(ui->oTreeWidget->width(), 180);
    QVERIFY(qobject_cast<SysConfigTreeDelegate*>(ui->oTreeWidget->itemDelegate()));
    QCOMPARE(ui->oStackedWidget->count(), 9);
    const QStringList classes{"SysConfigVideo", "SysConfigPic", "SysConfigRec", "SysConfigStart", "SysConfigAlarm",
        "SysConfigLog", "sysConfig_Maintenance", "SysConfigService", "SysConfigMail"};
    // The stack has its own order, not the tree's: Alarm is page 4 although it stands under the
    // last heading.
    for (int i = 0; i < classes.size(); ++i)
        QCOMPARE(QString(ui->oStackedWidget->widget(i)->metaObject()->className()), classes[i]);
    // OK and Apply share one object name, so a style rule or a lookup by that name cannot tell
    // them apart.
    QCOMPARE(ui->btnOK->objectName(), QStringLiteral("btnOk"));
    QCOMPARE(ui->btnApply->objectName(), QStringLiteral("btnOk"));
    QCOMPARE(ui->btnCancel->text(), QStringLiteral("Cancel"));
    // Titles are numbered differently from pages: Email is title 12 but page 8, and number 6 has
    // no title.
    QCOMPARE(dlg.Title(6), QString());
    QCOMPARE(dlg.Title(12), QStringLiteral("Email"));
}

void TstSysConfigDlg::pageChoice()
{
    TestSite site;
    {
        SysConfigDlg dlg(8);
        QCOMPARE(dlg.StartPage(), 8);
        QCOMPARE(dlg.Form()->oStackedWidget->currentIndex(), 8);
        // Opening on a page shows it without marking its entry in the tree.
        QVERIFY(dlg.Form()->oTreeWidget->selectedItems().isEmpty());
        QVERIFY(!dlg.Form()->oTreeWidget->currentItem() || !dlg.Form()->oTreeWidget->currentItem()->isSelected());
    }
    // The pages run from 0 to 8, so 9 and -1 are the nearest numbers outside, and both lead to the
    // first page.
    for (int outside : {9, -1}) {
        SysConfigDlg dlg(outside);
        QCOMPARE(dlg.Form()->oStackedWidget->currentIndex(), 0);
    }
    SysConfigDlg dlg(0);
    QTreeWidget* tree = dlg.Form()->oTreeWidget;
    // A heading leads to the first page below it. No two neighbouring clicks share a page, so a
    // click that did nothing would be noticed.
    const QList<QPair<QString, int>> clicks{{"System", 3}, {"Log", 5}, {"Operation", 4}, {"Service", 7},
        {"Audio & Video", 0}, {"Recording", 2}, {"Snapshot", 1}, {"Maintenance", 6}, {"Email", 8}, {"Startup", 3},
        {"Alarm", 4}, {"Video", 0}};
    for (const auto& click : clicks) {
        QTreeWidgetItem* item = Find(tree, click.first);
        QVERIFY(item);
        // The signal is sent directly with column 1 and further down with column 0, as the choice
        // must depend on the item's text and not on the column.
        emit tree->itemClicked(item, 1);
        QCOMPARE(dlg.Form()->oStackedWidget->currentIndex(), click.second);
    }
    // A text matching no title changes nothing.
    QTreeWidgetItem stray(QStringList("Audio"));
    emit tree->itemClicked(&stray, 0);
    QCOMPARE(dlg.Form()->oStackedWidget->currentIndex(), 0);
}

// Lets the delegate paint single items into an image and compares pixels, which shows how far the
// fill reaches, where the fold mark sits and that the text stays in place.
void TstSysConfigDlg::treePainting()
{
    Tree tree;
    auto* heading = new QTreeWidgetItem(&tree, QStringList("Heading"));
    auto* child = new QTreeWidgetItem(heading, QStringList("Child"));
    tree.expandAll();
    SysConfigTreeDelegate delegate(&tree);
    // None of the fills is magenta, so a magenta pixel is one the delegate did not touch.
    const QColor outside(Qt::magenta);
    // The fill reaches 72 pixels to the left of the item, from x = 8 here, and the offset of 80
    // keeps it inside the image.
    const QRect rect(80, 10, 100, 30);
    const auto paint = [&](QTreeWidgetItem* item, QStyle::State state) {
        QImage image(200, 50, QImage::Format_ARGB32);
        image.fill(outside);
        QStyleOptionViewItem option;
        option.rect = rect;
        option.state = state;
        option.widget = &tree;
        QPainter painter(&image);
        delegate.paint(&painter, option, tree.indexFromItem(item));
        return image;
    };
    // The fold mark as the delegate draws it over the fill.
    const auto mark = [](const QString& name, const QColor& fill) {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(fill);
        QPainter painter(&image);
        // An empty name gives a null pixmap that draws nothing. The result is the bare fill, which
        // is what an item without children should show.
        painter.drawPixmap(0, 0, QPixmap(name));
        return image;
    };
    const QString unfold(":/pic/tree/tree_unfold_normal.png"), fold(":/pic/tree/tree_fold_normal.png");
    QCOMPARE(QPixmap(unfold).size(), QSize(24, 24));
    QCOMPARE(QPixmap(fold).size(), QSize(24, 24));
    // If both marks looked the same, the later comparisons could not tell a folded heading from an
    // open one.
    QVERIFY(mark(unfold, Qt::black) != mark(fold, Qt::black));
    // The mark's corner is at 80 - 25 = 55 and 10 + 3 = 13, so it ends at x = 78, just left of the
    // item's rectangle.
    const QRect icon(rect.left() - 25, rect.top() + 3, 24, 24);
    // The first entry sets both states, so it also shows that the selection colour wins over the
    // hover colour.
    const QList<QPair<QStyle::State, QColor>> fills{{QStyle::State_Selected | QStyle::State_MouseOver, "#339CFF"},
        {QStyle::State_MouseOver, "#4CAFFF"}, {QStyle::State_None, "#252F3F"}};
    for (const auto& fill : fills) {
        const QImage image = paint(heading, fill.first);
        QCOMPARE(image.pixelColor(rect.left() - 72, rect.top()), fill.second);
        QCOMPARE(image.pixelColor(rect.right(), rect.bottom()), fill.second);
        // x = 8 is the last filled column on the left and x = 7 must be untouched; the row above
        // the item is checked in the same way.
        QCOMPARE(image.pixelColor(rect.left() - 73, rect.top()), outside);
        QCOMPARE(image.pixelColor(rect.left(), rect.top() - 1), outside);
        QCOMPARE(image.copy(icon), mark(unfold, fill.second));
        QCOMPARE(paint(child, fill.first).copy(icon), mark(QString(), fill.second));
    }
    // Text left in the unwidened rectangle.
    const QImage text = paint(child, QStyle::State_None);
    // Looks for any pixel unlike the fill in columns 80 to 89. Text moved along with the widened
    // fill would leave this strip bare.
    bool inked = false;
    for (int x = rect.left(); x < rect.left() + 10; ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            inked = inked || text.pixelColor(x, y) != QColor("#252F3F");
    QVERIFY(inked);
    tree.collapseItem(heading);
    // The options passed in are the same as before. The delegate has to learn from the tree that
    // the heading is folded.
    QCOMPARE(paint(heading, QStyle::State_None).copy(icon), mark(fold, "#252F3F"));
    QStyleOptionViewItem option;
    option.rect = rect;
    // The width is taken from the option, while the height is 24 and not the rectangle's 30.
    QCOMPARE(delegate.sizeHint(option, tree.indexFromItem(child)), QSize(100, 24));
}

// OK without an edit closes the dialog and reports success but sends nothing to the service.
void TstSysConfigDlg::okWithNothingChanged()
{
    TestSite site;
    Notices notices;
    SysConfigDlg dlg(0);
    dlg.show();
    // Forgets the calls made while the dialog was opened, so that just those caused by OK remain.
    SimControl::ClearCalls();
    dlg.Form()->btnOK->click();
    QVERIFY(!dlg.isVisible());
    QVERIFY(Written().empty());
    QCOMPARE(CallCount("ResetSysConfig"), 0);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Client configurations saved successfully."});
    QCOMPARE(notices.types, QList<int>{1});
}

// Makes the third write fail once. OK must stop there, keep the dialog open with all edits in
// place, and on the next click send what has not been stored yet.
void TstSysConfigDlg::failureInTheMiddle()
{
    TestSite site;
    Notices notices;
    CServiceParam sync;
    // With the synchronisation already on, EditEveryPage changes just the interval and no question
    // is asked.
    sync.nAutoTimeSync = 1;
    Store(SYS_CFG_SERVICE, sync);
    SysConfigDlg dlg(0);
    dlg.show();
    EditEveryPage(dlg);
    SimControl::ClearCalls();
    // Fails the next write of settings number 3 and no other; the second OK then gets through.
    SimControl::ForceResult("SetSysConfig@3", 1000, 1);
    dlg.Form()->btnOK->click();
    QVERIFY(dlg.isVisible());
    // Two writes succeeded and the third was refused. The pages after it were not tried.
    QCOMPARE(Written(), (std::vector<std::string>{"0", "2", "3"}));
    QCOMPARE(Stored<CVideoParam>(SYS_CFG_VIDEO).nProtocol, 1);
    // This 0 is the new value, saved before the failure. The 0 of the record format below is the
    // old one that was not replaced.
    QCOMPARE(Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT).nPicFormat, 0);
    QCOMPARE(Stored<CRecordParam>(SYS_CFG_RECORD).nLocalFormat, 0);
    QCOMPARE(Stored<CAlarmParam>(SYS_CFG_ALARM).nSoundEnable, 1);
    QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG).nOperationLogKeep, 3);
    QCOMPARE(Stored<CEmailParam>(SYS_CFG_EMAIL).strServer, std::string());
    // Every edit is still there.
    QCOMPARE(PageOf<SysConfigRec>(dlg, 2)->Form()->oLocalFmt->currentIndex(), 1);
    // The switch is off in the dialog while the store still has it on, so the edit survived the
    // failure.
    QVERIFY(!PageOf<SysConfigAlarm>(dlg, 4)->Form()->EnableSound->IsChecked());
    QCOMPARE(PageOf<SysConfigMail>(dlg, 8)->Form()->SMTPSvr->text(), QStringLiteral("smtp.example.com"));
    // A second OK writes what still differs.
    SimControl::ClearCalls();
    dlg.Form()->btnOK->click();
    QVERIFY(!dlg.isVisible());
    // Numbers 0 and 2 are missing because their pages now match the store. Number 3 is tried again
    // first.
    QCOMPARE(Written(), (std::vector<std::string>{"3", "100", "200", "102", "201", "202"}));
    QCOMPARE(Stored<CRecordParam>(SYS_CFG_RECORD).nLocalFormat, 1);
    QCOMPARE(Stored<CStartupParam>(SYS_CFG_STARTUP).nAutoLogin, 1);
    QCOMPARE(Stored<CServiceParam>(SYS_CFG_SERVICE).nSyncInterval, 5);
    QCOMPARE(Stored<CEmailParam>(SYS_CFG_EMAIL).strServer, std::string("smtp.example.com"));
    notices.Settle(2);
    QCOMPARE(notices.texts, (QStringList{"Failed to save client configurations.",
                                "Client configurations saved successfully."}));
    // The failure notice has the same type as the success notice, so the text alone tells them
    // apart.
    QCOMPARE(notices.types, (QList<int>{1, 1}));
}

// An automatic login without a user name is refused before the first write, so none of the other
// pages' edits may reach the store.
void TstSysConfigDlg::startupCheckStopsSaving()
{
    TestSite site;
    Notices notices;
    CStartupParam start;
    start.nOsAutoLogin = 1;
    Store(SYS_CFG_STARTUP, start);
    SysConfigDlg dlg(0);
    dlg.show();
    // Gives every page something to save; an empty list of writes then comes from the check and
    // not from a lack of changes.
    EditEveryPage(dlg);
    SimControl::ClearCalls();
    dlg.Form()->btnOK->click();
    dlg.Form()->btnApply->click();
    QVERIFY(dlg.isVisible());
    QVERIFY(Written().empty());
    QVERIFY(!dlg.CheckStartParam());
    notices.Settle(3);
    // One notice each for OK, for Apply and for the direct call of the check.
    QCOMPARE(notices.texts, (QStringList{"Please enter the username.", "Please enter the username.", "Please enter the username."}));
}

// Cancel drops just what is pending. What Apply wrote, and what the default button of the alarm
// page reset, are in the store already and stay there.
void TstSysConfigDlg::cancelKeepsApplyAndDefault()
{
    TestSite site;
    Notices notices;
    CAlarmParam alarm;
    alarm.nRepeat = 5;
    Store(SYS_CFG_ALARM, alarm);
    SysConfigDlg dlg(5);
    dlg.show();
    Pick(PageOf<SysConfigLog>(dlg, 5)->Form()->oOpLog, 1);
    dlg.Form()->btnApply->click();
    QVERIFY(dlg.isVisible());
    ClickDefault(PageOf<SysConfigAlarm>(dlg, 4), 1);
    PageOf<SysConfigMail>(dlg, 8)->Form()->SMTPSvr->setText("smtp.example.com");
    dlg.Form()->btnCancel->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG).nOperationLogKeep, 1);
    QCOMPARE(Stored<CAlarmParam>(SYS_CFG_ALARM).nRepeat, CAlarmParam().nRepeat);
    // The server was typed after Apply and never saved.
    QCOMPARE(Stored<CEmailParam>(SYS_CFG_EMAIL).strServer, std::string());
    notices.Settle(2);
    QCOMPARE(notices.texts, (QStringList{"Client configurations saved successfully.",
                                "Client configurations saved successfully."}));
}

void TstSysConfigDlg::settingsRightInTheStandIn()
{
    TestSite site;
    QTemporaryDir dir;
    // The converted path is kept in a variable because constData() points into it and the path is
    // used for several calls.
    const QByteArray zip = (dir.path() + "/backup.zip").toUtf8();
    // No login: allowed.
    QCOMPARE(Svc()->ExportSysConfig(zip.constData()), 0);
    QCOMPARE(site.Login(), 0);
    QCOMPARE(Svc()->ResetSysConfig(SYS_CFG_LOG), 0);
    // Takes one right from the logged-in user. Reset, export and import must then all answer 5070.
    SimControl::Grant(32, false);
    QCOMPARE(Svc()->ResetSysConfig(SYS_CFG_LOG), 5070);
    QCOMPARE(Svc()->ExportSysConfig((dir.path() + "/other.zip").toUtf8().constData()), 5070);
    QCOMPARE(Svc()->ImportSysConfig(zip.constData()), 5070);
    // The refusal comes before any file is made.
    QVERIFY(!QFile::exists(dir.path() + "/other.zip"));
    SimControl::Grant(32, true);
    // The file exported before the login is still good once the right is back.
    QCOMPARE(Svc()->ImportSysConfig(zip.constData()), 0);
}

HALVERN_TEST_MAIN(TstSysConfigDlg)
#include "tst_sysconfig_dlg.moc"
} // namespace tst_sysconfig_dlg
