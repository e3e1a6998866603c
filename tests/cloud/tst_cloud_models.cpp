// The four cloud list models and their delegates over rows of the demo account: columns,
// status texts and colours, ticks, the header check-all, the status filter, the operation
// icons and the management delegates' line and first row.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

#include "cloud_dev_manage_model_ex.h"
#include "cloud_dev_model_ex.h"
#include "cloud_manage_delegate.h"
#include "cloud_share_dev_manage_model_ex.h"
#include "cloud_share_dev_model_ex.h"
#include "cloud_share_manage_delegate.h"
#include "decode_cloud_delegate.h"
#include "decode_cloud_share_delegate.h"
#include "decode_manager_view_ex.h"
#include "no_focus_delegate.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_cloud_models {

namespace {

// A mouse move over a widget, as the view receives it with tracking on.
void MoveOver(QWidget* widget, const QPoint& pos)
{
    // No button is pressed, so this is a plain hover. sendEvent delivers at once, and the caller
    // can read the hover state right after it without waiting.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Makes heap copies of the devices in the order of the service. The caller owns them and frees
// them with qDeleteAll; changes to them do not reach the service.
QList<CDeviceBean*> Rows(int type)
{
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(type, devices);
    QList<CDeviceBean*> rows;
    for (const CDeviceBean& dev : devices)
        rows << new CDeviceBean(dev);
    return rows;
}

// The same as Rows() for the shared lists, whose models take CloudShareRow. FromDevice makes the
// row, and the caller owns the result.
QList<CloudShareRow*> ShareRows(int type)
{
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(type, devices);
    QList<CloudShareRow*> rows;
    for (const CDeviceBean& dev : devices)
        rows << new CloudShareRow(CloudShareRow::FromDevice(dev));
    return rows;
}

// A device with just the fields that the status, tick and filter tests need. Status and online
// flag are set separately because the lists differ in which of them decides. Id 3 gets the name
// "Dev-3".
CDeviceBean Device(long long id, int status, int online)
{
    CDeviceBean dev;
    dev.lId = id;
    dev.strName = "Dev-" + std::to_string(id);
    dev.statusCode = status;
    dev.onlineFlag = online;
    return dev;
}

QStringList Headers(QAbstractItemModel* model)
{
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    return headers;
}

// The expected text is built from the same error table that the application uses, so the tests fix
// the frame "Offline(...)" and the choice of code, not the wording of the message.
QString Offline(int code)
{
    return QStringLiteral("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(code));
}

// White is the text colour of a row that reads online, grey that of one that reads offline.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x93, 0x9F, 0xB1);

} // namespace

class TstCloudModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownManagedColumns();
    void sharedManagedColumns();
    void managementColumns();
    void statusTexts_data();
    void statusTexts();
    void ticks();
    void checkAll();
    void statusFilter();
    void operationIcons_data();
    void operationIcons();
    void managementDelegates();

private:
    // One site serves all tests of this class, unlike a site for each test. That works because the
    // tests change their own copies of the devices and not the account.
    TestSite* m_site = nullptr;
};

void TstCloudModels::initTestCase()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
}

void TstCloudModels::cleanupTestCase()
{
    delete m_site;
}

void TstCloudModels::ownManagedColumns()
{
    DecodeManagerViewEx view;
    QList<CDeviceBean*> rows = Rows(DEV_CLOUD_MINE_MANAGED);
    // The model gets the address of the list, so the list is declared first and outlives it.
    // checkAll() relies on this as well when it refills the list behind the model.
    CloudDevModelEx model(&view, &rows);
    // The tester checks the model's structure now and again on its signals, and reports a breach
    // as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    QCOMPARE(Headers(&model),
        (QStringList{
            "√", "Cloud Name", "Local Name", "Model", "Device Configuration", "IP Address", "Status", "Operation"}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Cloud-Cam"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("Gate Camera"));
    QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("HV-36871"));
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("config-7"));
    QCOMPARE(model.index(0, 5).data().toString(), QStringLiteral("10.8.0.7"));
    QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("Online"));
    QCOMPARE(model.index(1, 6).data().toString(), QStringLiteral("Online(bind alarm fail)"));
    QCOMPARE(model.index(0, 0).data().toString(), QString());
    // The operation column has no text; its icons are painted by the delegate, see
    // operationIcons(). The tick column above likewise shows an empty string.
    QVERIFY(!model.index(0, 7).data().isValid());
    // The second device reads "Online(bind alarm fail)" and still gets the online colour.
    QCOMPARE(model.index(1, 3).data(Qt::ForegroundRole).value<QColor>(), kWhite);
    qDeleteAll(rows);
}

void TstCloudModels::sharedManagedColumns()
{
    DecodeManagerViewEx view;
    QList<CloudShareRow*> rows = ShareRows(DEV_CLOUD_SHARE_MANAGED);
    CloudShareDevModelEx model(&view, &rows);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    QCOMPARE(Headers(&model),
        (QStringList{"√", "Device Name", "Model", "Device Configuration", "IP Address", "Status", "Owner",
            "Valid Until", "Operation"}));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Shared-Warehouse"));
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("10.9.0.34"));
    // Status 4 is shown with its own message here, with 5023's on the own list.
    QCOMPARE(model.index(0, 5).data().toString(), Offline(4));
    QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("alice@cloud"));
    // The expiry is stored as a number and shown as local time, so the expected text is made with
    // the same conversion.
    QCOMPARE(model.index(0, 7).data().toString(),
        QString::fromStdString(CCommonUtil::GetLocalTimeString(rows[0]->device.shareExpiry)));
    QCOMPARE(model.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), kGrey);
    qDeleteAll(rows);
}

void TstCloudModels::managementColumns()
{
    TableViewEx ownView;
    // All devices of the account, 6 in number, against the 2 that ownManagedColumns() finds in the
    // managed list. The "Added" column tells them apart, and the managed two come first.
    QList<CDeviceBean*> own = Rows(DEV_CLOUD_MINE_ALL);
    CloudDevManageModelEx ownModel(&ownView, &own);
    QAbstractItemModelTester ownTester(&ownModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ownView.setModel(&ownModel);
    QCOMPARE(
        Headers(&ownModel), (QStringList{"√", "Added", "Cloud Name", "Local Name", "Model", "IP Address", "Status"}));
    QCOMPARE(ownModel.rowCount(), 6);
    QStringList added, status;
    for (int r = 0; r < ownModel.rowCount(); ++r) {
        added << ownModel.index(r, 1).data().toString();
        status << ownModel.index(r, 6).data().toString();
    }
    QCOMPARE(added, (QStringList{"Yes", "Yes", "No", "No", "No", "No"}));
    QCOMPARE(status, (QStringList{"Online", "Online", "Offline", "Online", "Online", "Online"}));
    // The cloud's flag decides, whatever the status: 33 offline on the cloud.
    own[5]->onlineFlag = 0;
    // The bean was changed directly, without the model knowing. The refresh makes the model
    // announce the change before the text and the colour are read.
    ownModel.RefreshModel();
    QCOMPARE(ownModel.index(5, 6).data().toString(), QStringLiteral("Offline"));
    QCOMPARE(ownModel.index(5, 2).data(Qt::ForegroundRole).value<QColor>(), kGrey);

    TableViewEx sharedView;
    QList<CloudShareRow*> shared = ShareRows(DEV_CLOUD_SHARE_ALL);
    CloudShareDevManageModelEx sharedModel(&sharedView, &shared);
    QAbstractItemModelTester sharedTester(&sharedModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    sharedView.setModel(&sharedModel);
    QCOMPARE(Headers(&sharedModel),
        (QStringList{"√", "Added", "Device Name", "Model", "IP Address", "Owner", "Valid Until", "Status"}));
    // 34 has status 4 and, set online on the cloud here, reads white "Online".
    shared[0]->device.onlineFlag = 1;
    sharedModel.RefreshModel();
    QCOMPARE(sharedModel.index(0, 1).data().toString(), QStringLiteral("Yes"));
    QCOMPARE(sharedModel.index(0, 7).data().toString(), QStringLiteral("Online"));
    QCOMPARE(sharedModel.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), kWhite);
    QCOMPARE(sharedModel.index(1, 1).data().toString(), QStringLiteral("No"));
    QCOMPARE(sharedModel.index(1, 5).data().toString(), QStringLiteral("bob@cloud"));
    // The shared list follows the flag in the same way: offline here is the plain word, without
    // the reason in brackets that the managed lists add.
    QCOMPARE(sharedModel.index(1, 7).data().toString(), QStringLiteral("Offline"));
    qDeleteAll(own);
    qDeleteAll(shared);
}

// One status gives up to two texts, because the own and the shared list word status 4 differently.
// Status 0, 2014 and 5095 count as online; the others are offline with their message.
void TstCloudModels::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << 0 << "Online"
                       << "Online" << kWhite;
    QTest::newRow("2014") << 2014 << "Online(server mode)"
                          << "Online(server mode)" << kWhite;
    QTest::newRow("5095") << 5095 << "Online(bind alarm fail)"
                          << "Online(bind alarm fail)" << kWhite;
    QTest::newRow("4") << 4 << Offline(5023) << Offline(4) << kGrey;
    QTest::newRow("2005") << 2005 << Offline(2005) << Offline(2005) << kGrey;
    // A code without a special case takes the same path as a known error: the "Offline(...)" frame
    // around whatever the error table returns for it.
    QTest::newRow("unknown") << 77777 << Offline(77777) << Offline(77777) << kGrey;
}

void TstCloudModels::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, own);
    QFETCH(QString, shared);
    QFETCH(QColor, colour);
    // The online flag is 1 in all rows, so the offline texts come from the status alone. The
    // management lists work the other way round, see managementColumns().
    QList<CDeviceBean*> rows{new CDeviceBean(Device(1, status, 1))};
    // Without a view the model still has to answer for texts and colours.
    CloudDevModelEx model(nullptr, &rows);
    QCOMPARE(model.index(0, 6).data().toString(), own);
    QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), colour);
    QList<CloudShareRow*> shareRows{new CloudShareRow(CloudShareRow::FromDevice(Device(1, status, 1)))};
    CloudShareDevModelEx shareModel(nullptr, &shareRows);
    QCOMPARE(shareModel.index(0, 5).data().toString(), shared);
    // The colour belongs to the whole row: even the operation column, which is drawn with icons,
    // reports it.
    QCOMPARE(shareModel.index(0, 8).data(Qt::ForegroundRole).value<QColor>(), colour);
    qDeleteAll(rows);
    qDeleteAll(shareRows);
}

// A device checked twice counts once; an uncheck removes it; ticks survive a reset.
void TstCloudModels::ticks()
{
    TableViewEx view;
    QList<CDeviceBean*> rows{new CDeviceBean(Device(11, 0, 1)), new CDeviceBean(Device(12, 0, 1))};
    CloudDevManageModelEx model(&view, &rows);
    view.setModel(&model);
    QVERIFY(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.Ticks().Ids(), (QList<long long>{12}));
    // An edit of another column is accepted with true but must leave the ticks alone. A partial
    // check on the next line is accepted too and does not count as a tick.
    QVERIFY(model.setData(model.index(1, 3), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(model.setData(model.index(0, 0), Qt::PartiallyChecked, Qt::CheckStateRole));
    QCOMPARE(model.Ticks().Ids(), (QList<long long>{12}));
    // An index outside the model is the case that is refused with false.
    QVERIFY(!model.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    // The refresh resets the model. Row 1 must read as checked afterwards, so the ticks do not
    // live in the view or in the indexes.
    model.RefreshModel();
    QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(model.Ticks().Ids().isEmpty());
    QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    QList<CloudShareRow*> shareRows{new CloudShareRow(CloudShareRow::FromDevice(Device(21, 0, 1)))};
    CloudShareDevModelEx shareModel(nullptr, &shareRows);
    shareModel.setData(shareModel.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    shareModel.setData(shareModel.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(shareModel.Ticks().Ids(), (QList<long long>{21}));
    qDeleteAll(rows);
    qDeleteAll(shareRows);
}

void TstCloudModels::checkAll()
{
    TableViewEx view;
    QList<CDeviceBean*> rows;
    CloudDevManageModelEx model(&view, &rows);
    view.setModel(&model);
    // Check-all on an empty list has to pass without effect.
    model.CheckAllRows();
    QVERIFY(model.Ticks().Ids().isEmpty());

    // The list object stays the same and gets new content, so the model, which holds its address,
    // sees the three devices after the refresh.
    rows = {new CDeviceBean(Device(1, 0, 1)), new CDeviceBean(Device(2, 0, 0)), new CDeviceBean(Device(3, 0, 1))};
    model.RefreshModel();
    model.CheckAllRows();
    QCOMPARE(model.Ticks().Ids(), (QList<long long>{1, 2, 3}));
    // All rows are checked at this point, so the second press clears them. With a filter set, the
    // second press further down keeps the tick instead.
    model.CheckAllRows();
    QVERIFY(model.Ticks().Ids().isEmpty());

    // With a filter only the shown rows are checked, and again on a second press.
    model.FilterRows(QStringLiteral("Offline"));
    model.CheckAllRows();
    QCOMPARE(model.Ticks().Ids(), (QList<long long>{2}));
    model.CheckAllRows();
    QCOMPARE(model.Ticks().Ids(), (QList<long long>{2}));

    DecodeManagerViewEx ownView;
    CloudDevModelEx own(&ownView, &rows);
    ownView.setModel(&own);
    // The managed list also finds names: "dev-3" matches the device "Dev-3" in another letter
    // case. The management lists look at the status alone, see statusFilter().
    own.FilterRows(QStringLiteral("dev-3"));
    own.CheckAllRows();
    QCOMPARE(own.Ticks().Ids(), (QList<long long>{3}));
    qDeleteAll(rows);
}

// The management lists filter by the Status column alone, in any letter case.
void TstCloudModels::statusFilter()
{
    TableViewEx view;
    QList<CloudShareRow*> rows;
    for (const CDeviceBean& dev : {Device(1, 0, 1), Device(2, 0, 0), Device(3, 0, 1)})
        rows << new CloudShareRow(CloudShareRow::FromDevice(dev));
    // An offline device with "Online" in its name. If the filter looked at the name as well, row 1
    // would show up in the first result below.
    rows[1]->device.strName = "Online-Named";
    CloudShareDevManageModelEx model(&view, &rows);
    view.setModel(&model);
    // Filtering hides rows in the view and leaves the row count of the model unchanged, so visible
    // rows have to be asked from the view.
    const auto shown = [&view, &model] {
        QList<int> out;
        for (int r = 0; r < model.rowCount(); ++r)
            if (!view.isRowHidden(r))
                out << r;
        return out;
    };
    model.FilterRows(QStringLiteral("oNLINE"));
    QCOMPARE(shown(), (QList<int>{0, 2}));
    model.FilterRows(QStringLiteral("Offline"));
    QCOMPARE(shown(), (QList<int>{1}));
    // A refresh must apply the current filter again; otherwise rows 0 and 2 would reappear. An
    // empty filter text is what shows everything.
    model.RefreshModel();
    QCOMPARE(shown(), (QList<int>{1}));
    model.FilterRows(QString());
    QCOMPARE(shown(), (QList<int>{0, 1, 2}));
    qDeleteAll(rows);
}

void TstCloudModels::operationIcons_data()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("own") << false;
    QTest::newRow("shared") << true;
}

// The four icons at 0, 32, 64 and 96 pixels of the operation cell, vertically centred;
// the hovered one in its active image.
void TstCloudModels::operationIcons()
{
    QFETCH(bool, shared);
    DecodeManagerViewEx view;
    QList<CDeviceBean*> rows{new CDeviceBean(Device(1, 0, 1))};
    QList<CloudShareRow*> shareRows{new CloudShareRow(CloudShareRow::FromDevice(Device(1, 0, 1)))};
    CloudDevModelEx own(&view, &rows);
    CloudShareDevModelEx share(&view, &shareRows);
    // The casts give both branches of the choice a common base type; without them the two
    // unrelated pointer types would not compile.
    QAbstractItemModel* model = shared ? static_cast<QAbstractItemModel*>(&share) : &own;
    view.setModel(model);
    DecodeCloudDelegate ownDelegate(&view);
    DecodeCloudShareDelegate shareDelegate(&view);
    QStyledItemDelegate* delegate = shared ? static_cast<QStyledItemDelegate*>(&shareDelegate) : &ownDelegate;
    view.setItemDelegate(delegate);
    const int column = shared ? 8 : 7;
    // Four icons at steps of 32 take up 128 pixels, so 140 holds them all. The width of the view
    // below leaves room for the last column, so that the hover can land inside the viewport.
    view.setColumnWidth(column, 140);
    view.resize(1400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Paints the cell into an image of its own, away from the view's position on the screen. The
    // cell starts at (10, 5) and is 36 high, so a centred icon of 24 begins (36 - 24) / 2 = 6
    // below its top. That is the 5 + 6 used in the comparisons.
    const auto paintCell = [&](const QStyledItemDelegate* painter) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = QRect(10, 5, 140, 36);
        QImage image(200, 60, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        painter->paint(&p, option, model->index(0, column));
        return image;
    };
    // The cell as the plain painter draws it, with an icon laid on at offset k.
    NoFocusDelegate plainDelegate;
    // Gives the background of the cell without icons. withIcon() cuts out the square of one icon
    // and draws the picture over it, so transparent edges are blended exactly as in the real cell.
    // For k = 2 the square begins at 10 + 64 = 74.
    const QImage plain = paintCell(&plainDelegate);
    const auto withIcon = [&plain](int k, const QString& file) {
        QImage cell = plain.copy(10 + 32 * k, 5 + 6, 24, 24);
        QPainter(&cell).drawPixmap(0, 0, QPixmap(file));
        return cell;
    };
    const QString names[] = {"dev_edit", "dev_cfg", "dev_remote", "dev_restart"};
    QImage image = paintCell(delegate);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(image.copy(10 + 32 * k, 5 + 6, 24, 24), withIcon(k, ":/pic/button/" + names[k] + "_normal.png"));
    QVERIFY(image != plain);
    // The view learnt the cell: hovering the third icon lights it.
    view.viewport()->repaint();
    const QRect cell = view.visualRect(model->index(0, column));
    // 64 is the left edge of the third icon and 12 half its width, so the pointer is at its
    // centre.
    MoveOver(view.viewport(), QPoint(cell.left() + 64 + 12, cell.center().y()));
    QCOMPARE(view.GetOperationIcon(0, 2), QStringLiteral(":/pic/button/dev_remote_active.png"));
    QCOMPARE(view.GetOperationIcon(0, 1), QStringLiteral(":/pic/button/dev_cfg_normal.png"));
    image = paintCell(delegate);
    QCOMPARE(image.copy(10 + 64, 11, 24, 24), withIcon(2, ":/pic/button/dev_remote_active.png"));
    // The neighbour must keep its normal picture: the hover lights one icon, not the whole cell.
    QCOMPARE(image.copy(10 + 32, 11, 24, 24), withIcon(1, ":/pic/button/dev_cfg_normal.png"));
    // The delegates are local objects that the view does not own. It lets go of them here, before
    // they are destroyed.
    view.setItemDelegate(nullptr);
    qDeleteAll(rows);
    qDeleteAll(shareRows);
}

// The line under each cell in #263040, and a first row 24 pixels high.
void TstCloudModels::managementDelegates()
{
    QStandardItemModel model(2, 2);
    model.setData(model.index(0, 0), QStringLiteral("x"));
    CloudManageDelegate own;
    CloudShareManageDelegate shared;
    for (QStyledItemDelegate* delegate :
        {static_cast<QStyledItemDelegate*>(&own), static_cast<QStyledItemDelegate*>(&shared)}) {
        // Both delegates are held to the same numbers. The cell is 30 high in an image of 40, so
        // painting below the cell would be noticed.
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 80, 30);
        QImage image(80, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate->paint(&painter, option, model.index(1, 1));
        // The painter must have finished before the pixels are read.
        painter.end();
        // Row 29 is the last one inside a cell of height 30, so the line is part of the cell. Row
        // 31 lies below it and must still be black.
        QCOMPARE(QColor(image.pixel(40, 29)), QColor(0x26, 0x30, 0x40));
        QCOMPARE(QColor(image.pixel(40, 31)), QColor(Qt::black));
        // The first row gets 24 whatever the option says; the next check shows that row 1 takes
        // the option's own 80 by 30.
        QCOMPARE(delegate->sizeHint(option, model.index(0, 1)), QSize(80, 24));
        QCOMPARE(delegate->sizeHint(option, model.index(1, 0)), QSize(80, 30));
    }
}

HALVERN_TEST_MAIN(TstCloudModels)
#include "tst_cloud_models.moc"
} // namespace tst_cloud_models
