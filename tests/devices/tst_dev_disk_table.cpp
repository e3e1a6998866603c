// The disk distribution table in a host: dragging out an extra amount, the amount
// column and the bar as rendered.
#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include "color_table.h"
#include "dev_disk_table_view.h"
#include "test_main.h"

namespace tst_dev_disk_table {

namespace {

struct DiskHost {
    DevDiskRecord first{"Disk A", 1000, 600, 100};
    DevDiskRecord second{"Disk B", 1000, 1000, 0};
    DevDiskRecord empty{"Disk C", 0, 0, 0};
    QList<DevDiskRecord*> disks{&first, &second, &empty};
    QList<int> amounts{0, 0, 0};
    QStandardItemModel model{3, 3};
    DevDiskTableView view;

    DiskHost()
    {
        view.setModel(&model);
        view.SetData(&disks, &amounts);
        view.horizontalHeader()->hide();
        view.setFrameShape(QFrame::NoFrame);
        view.setColumnWidth(0, 100);
        view.setColumnWidth(1, 201);
        view.setColumnWidth(2, 80);
        for (int row = 0; row < 3; ++row)
            view.setRowHeight(row, 60);
        view.resize(400, 200);
    }

    void Move(int x, int row, Qt::MouseButtons buttons)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, row * 60 + 30), Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }
};

QImage Render(DiskHost& host, int row, int column, Qt::GlobalColor ground = Qt::black)
{
    const QRect cell(0, 0, host.view.columnWidth(column), host.view.rowHeight(row));
    QImage image(cell.size(), QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(host.view.viewport());
    option.rect = QRect(QPoint(0, 0), cell.size());
    host.view.itemDelegate()->paint(&painter, option, host.model.index(row, column));
    return image;
}

} // namespace

class TstDevDiskTable : public QObject
{
    Q_OBJECT

private slots:
    void dragging();
    void amountColumn();
    void bar();
};

void TstDevDiskTable::dragging()
{
    DiskHost host;
    host.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.view));
    QSignalSpy changed(&host.view, &DevDiskTableView::data_changed);

    // The free part starts at 100 + 400 * 200 / 1000 = 180.
    host.Move(230, 0, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toModelIndex(), host.model.index(0, 1));
    QCOMPARE(host.amounts.at(0), 250); // 1000 * 50 / 200
    host.Move(180, 0, Qt::LeftButton); // at or left of the start: the last amount stays
    host.Move(150, 0, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(host.amounts.at(0), 250);
    host.Move(260, 0, Qt::NoButton); // no button held
    QCOMPARE(host.amounts.at(0), 250);
    host.Move(50, 0, Qt::LeftButton); // another column
    host.Move(260, 1, Qt::RightButton); // any button: row 1's free part starts at 100
    QCOMPARE(host.amounts.at(1), 800);
    host.Move(260, 2, Qt::LeftButton); // no total: no drag
    QCOMPARE(host.amounts.at(2), 0);
    QCOMPARE(changed.count(), 2);
}

void TstDevDiskTable::amountColumn()
{
    DiskHost host;
    host.amounts[0] = 40;
    const QImage with = Render(host, 0, 2, Qt::white);
    host.amounts[0] = 0;
    const QImage without = Render(host, 0, 2, Qt::white);
    QVERIFY(with != without);
    DevDiskRecord shown{"X", 1000, 600, 140};
    host.disks[1] = &shown;
    QCOMPARE(Render(host, 1, 2, Qt::white), with); // 100 + 40 drawn as 140
}

void TstDevDiskTable::bar()
{
    DiskHost host;
    const QImage image = Render(host, 1, 1); // nothing allocated or extra
    const int middle = 30;
    // In use otherwise: 0 of 1000 for disk B: only the background. Disk A instead.
    QCOMPARE(image.pixelColor(10, middle), UI_COLOR_TABLE[78]);
    QCOMPARE(image.pixelColor(197, middle), UI_COLOR_TABLE[78]);
    QCOMPARE(image.pixelColor(198, middle), QColor(Qt::black));
    QCOMPARE(image.pixelColor(10, 17), QColor(Qt::black));

    DevDiskRecord used{"D", 1000, 500, 0};
    host.disks[1] = &used;
    const QImage half = Render(host, 1, 1); // red to 100, then background
    QCOMPARE(half.pixelColor(99, middle), UI_COLOR_TABLE[76]);
    QCOMPARE(half.pixelColor(101, middle), UI_COLOR_TABLE[78]);
    bool blue = false;
    bool green = false;
    for (int x = 0; x < half.width(); ++x) {
        blue = blue || half.pixelColor(x, middle) == UI_COLOR_TABLE[79];
        green = green || half.pixelColor(x, middle) == UI_COLOR_TABLE[77];
    }
    QVERIFY(!blue && !green);
    // The arrow hangs under the bar, centred on the red segment's right edge.
    const QImage arrow = QImage(QStringLiteral(":/png/arrow.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(arrow.size(), QSize(14, 14));
    int opaque = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            if (qAlpha(arrow.pixel(x, y)) == 255) {
                ++opaque;
                QCOMPARE(half.pixel(100 - 7 + x, 41 + y), arrow.pixel(x, y));
            }
    QVERIFY(opaque > 10);
    // No total: no bar, no arrow.
    const QImage none = Render(host, 2, 1);
    QCOMPARE(none.pixelColor(10, middle), QColor(Qt::black));
    QCOMPARE(none.pixelColor(0, 45), QColor(Qt::black));
}

HALVERN_TEST_MAIN(TstDevDiskTable)
#include "tst_dev_disk_table.moc"
} // namespace tst_dev_disk_table
