// The screenshots' check of cut texts on item views: cells measured as the view paints
// them, a delegate's own drawing included, and elided cells whole only with their text in
// a tool tip and a column the user can widen (or, in a view without a header, one as
// wide as the view). On labels: a label cut by its own width or by the card that holds
// it, and a label elided anywhere in its text, whole only with its text in the tool tip.
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <QtTest>

#include "screen_shot.h"
#include "test_main.h"

namespace tst_cut_texts {

namespace {

// A card: a framed tile whose layout holds a label of the given text, as wide as the
// text or squeezed by the layout to the card's width.
QWidget* NewCard(const QString& text, bool squeezed)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("card"));
    card->setFrameShape(QFrame::Box);
    auto* label = new QLabel(text, card);
    label->setObjectName(QStringLiteral("cardName"));
    if (squeezed) {
        auto* layout = new QVBoxLayout(card);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(label);
    } else {
        label->move(10, 10);
        label->resize(label->sizeHint());
    }
    card->setFixedSize(120, 60);
    return card;
}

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
    void labelCutByItsCard_data();
    void labelCutByItsCard();
    void elidedLabel_data();
    void elidedLabel();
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

void TstCutTexts::labelCutByItsCard_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("squeezed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    for (const char* holder : {"window", "table cell", "table cell, rows scroll", "scroll area, rows scroll"}) {
        QTest::addRow("%s, label as wide as its text", holder) << holder << false << kLong << true;
        QTest::addRow("%s, label squeezed by the layout", holder) << holder << true << kLong << true;
        QTest::addRow("%s, short text", holder) << holder << true << QStringLiteral("cam_0") << false;
    }
}

// A label cut at the edge of the card that holds it, wherever the card is.
void TstCutTexts::labelCutByItsCard()
{
    QFETCH(QString, holder);
    QFETCH(bool, squeezed);
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QWidget window;
    window.resize(400, 200);
    auto* layout = new QVBoxLayout(&window);
    const bool scrolls = holder.endsWith(QLatin1String("rows scroll"));
    if (holder == QLatin1String("window")) {
        layout->addWidget(NewCard(text, squeezed));
    } else if (holder.startsWith(QLatin1String("table cell"))) {
        auto* table = new QTableWidget(scrolls ? 6 : 1, 3, &window);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->horizontalHeader()->setDefaultSectionSize(120);
        table->verticalHeader()->setDefaultSectionSize(60);
        for (int row = 0; row < table->rowCount(); ++row)
            table->setCellWidget(row, 0, NewCard(text, squeezed));
        layout->addWidget(table);
    } else {
        auto* area = new QScrollArea(&window);
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        for (int row = 0; row < 6; ++row)
            column->addWidget(NewCard(text, squeezed));
        area->setWidget(inner);
        layout->addWidget(area);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QScrollBar*> bars = window.findChildren<QScrollBar*>();
    QCOMPARE(std::any_of(bars.begin(), bars.end(), [](QScrollBar* bar) { return bar->isVisible(); }), scrolls);
    const QStringList cuts = CutTexts(&window);
    QVERIFY2(cuts.isEmpty() == !cut, qPrintable(cuts.join('\n')));
    for (const QString& line : cuts)
        QVERIFY2(line.startsWith(QStringLiteral("cardName: \"%1\" lacks ").arg(text)), qPrintable(line));
}

void TstCutTexts::elidedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("cut");
    const QString name = QStringLiteral("NVR-A-CH01_20261219172035");
    const QString middle = QStringLiteral("NVR-A-CH…19172035");
    QTest::newRow("middle, no tool tip") << middle << QString() << true;
    QTest::newRow("middle, another tool tip") << middle << QStringLiteral("NVR-A-CH01_20261219172036") << true;
    QTest::newRow("middle, whole in the tool tip") << middle << name << false;
    QTest::newRow("end, no tool tip") << QStringLiteral("NVR-A-CH01_2026…") << QString() << true;
    QTest::newRow("end, whole in the tool tip") << QStringLiteral("NVR-A-CH01_2026…") << name << false;
    QTest::newRow("start, no tool tip") << QStringLiteral("…20261219172035") << QString() << true;
    QTest::newRow("start, whole in the tool tip") << QStringLiteral("…20261219172035") << name << false;
    QTest::newRow("not elided") << name << QString() << false;
    QTest::newRow("Chinese ellipsis") << QStringLiteral("正在检测……请稍候。") << QString() << false;
}

// A label the code elided reads whole only with its whole text one hover away.
void TstCutTexts::elidedLabel()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(bool, cut);
    QWidget window;
    auto* label = new QLabel(text, &window);
    label->setObjectName(QStringLiteral("picName"));
    label->setToolTip(tip);
    label->move(10, 10);
    label->resize(label->sizeHint() + QSize(20, 0));
    window.resize(400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cuts = CutTexts(&window);
    QCOMPARE(cuts, cut ? QStringList{QStringLiteral("picName: \"%1\" is elided without the whole text in a tool tip").arg(text)}
                       : QStringList());
}

HALVERN_TEST_MAIN(TstCutTexts)
#include "tst_cut_texts.moc"
} // namespace tst_cut_texts
