// The screenshots' check of cut texts on item views: cells measured as the view paints
// them, a delegate's own drawing included, and elided cells whole only with their text in
// a tool tip and a column the user can widen (or, in a view without a header, one as
// wide as the view).
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

#include "screen_shot.h"
#include "test_main.h"

namespace tst_cut_texts {

namespace {

// Draws its text itself, 30 px in, unclipped, and claims to fit any width: the kind of
// painter a size hint never catches.
class OwnTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->drawText(QPoint(option.rect.left() + 30, option.rect.center().y() + 5), index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), 30);
    }
};

const QString kLong = QStringLiteral("Tampering Detection Ended");

} // namespace

class TstCutTexts : public QObject
{
    Q_OBJECT
private slots:
    void delegateDrawnText_data();
    void delegateDrawnText();
    void elidedCell_data();
    void elidedCell();
};

void TstCutTexts::delegateDrawnText_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    QTest::newRow("narrow column") << 100 << true;
    QTest::newRow("wide column") << 400 << false;
}

void TstCutTexts::delegateDrawnText()
{
    QFETCH(int, width);
    QFETCH(bool, cut);
    QStandardItemModel model(1, 2);
    model.setItem(0, 0, new QStandardItem(kLong));
    model.setItem(0, 1, new QStandardItem(QStringLiteral("x")));
    QTableView view;
    view.setObjectName(QStringLiteral("ownTable"));
    view.setModel(&model);
    view.setItemDelegate(new OwnTextDelegate(&view));
    view.setColumnWidth(0, width);
    view.resize(700, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QStringList cuts = CutTexts(&view);
    if (!cut) {
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
        return;
    }
    QCOMPARE(cuts.size(), 1);
    QVERIFY2(cuts.first().startsWith(QStringLiteral("ownTable: \"%1\" lacks ").arg(kLong)), qPrintable(cuts.first()));
    QVERIFY(cuts.first().endsWith(QStringLiteral("px (as painted)")));
}

void TstCutTexts::elidedCell_data()
{
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("widens");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("cut");
    QTest::newRow("no tool tip") << false << true << true << true;
    QTest::newRow("tool tip, column fixed") << true << false << true << true;
    QTest::newRow("tool tip, column the user widens") << true << true << true << false;
    // A channel tree's one column is as wide as its panel.
    QTest::newRow("no header, no tool tip") << false << false << false << true;
    QTest::newRow("no header, tool tip") << true << false << false << false;
}

void TstCutTexts::elidedCell()
{
    QFETCH(bool, tip);
    QFETCH(bool, widens);
    QFETCH(bool, header);
    QFETCH(bool, cut);
    QStandardItemModel model(1, 2);
    auto* item = new QStandardItem(kLong);
    if (tip)
        item->setToolTip(kLong);
    model.setItem(0, 0, item);
    model.setItem(0, 1, new QStandardItem(QStringLiteral("x")));
    QTableView view;
    view.setObjectName(QStringLiteral("plainTable"));
    view.setModel(&model);
    view.setWordWrap(false);
    view.setColumnWidth(0, 80);
    if (!widens)
        view.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    if (!header)
        view.horizontalHeader()->hide();
    view.resize(700, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QStringList cuts = CutTexts(&view);
    QCOMPARE(cuts.isEmpty(), !cut);
    for (const QString& line : cuts)
        QVERIFY2(line.startsWith(QStringLiteral("plainTable: ")), qPrintable(line));
}

HALVERN_TEST_MAIN(TstCutTexts)
#include "tst_cut_texts.moc"
} // namespace tst_cut_texts
