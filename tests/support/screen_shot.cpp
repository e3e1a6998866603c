#include "screen_shot.h"

#include "qt_translation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextItem>
#include <QTreeView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>
#include <QtMath>
#include <climits>
#include <functional>

#include "app_startup.h"

namespace {

// Cuts left on purpose: the space is what the operator sets there.
struct CutException
{
    const char* object;
    const char* reason;
};
const CutException kCutExceptions[] = {
    {"RecordTreeList", "its delegate draws a recording's start and end on two lines, the check measures one"},
    {"oSoundTextEdit", "the spoken alarm text is the operator's to write; the field scrolls through it"},
    {"oImgPath", "a folder the operator chose, as long as his folders are; the read-only field scrolls through it"},
    {"oLocalPath", "as oImgPath"},
    {"oDownPath", "as oImgPath"},
};
// A glyph's advance is rounded; a pixel short is not a cut.
const int kSlack = 1;

// Protected members of Qt's widgets, reached through pointers to members.
struct PushPeek : QPushButton
{
    using QPushButton::initStyleOption;
};
struct CheckPeek : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioPeek : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct ComboPeek : QComboBox
{
    using QComboBox::initStyleOption;
};
struct EditPeek : QLineEdit
{
    using QLineEdit::initStyleOption;
};
struct GroupPeek : QGroupBox
{
    using QGroupBox::initStyleOption;
};
struct TabPeek : QTabBar
{
    using QTabBar::initStyleOption;
};
struct HeaderPeek : QHeaderView
{
    using QHeaderView::sectionSizeFromContents;
};
struct ViewPeek : QAbstractItemView
{
    using QAbstractItemView::viewOptions;
};

// Heights above this are of more than one line of text.
const int kOneLine = 24;

bool IsQtName(const QString& name) { return name.isEmpty() || name.startsWith(QLatin1String("qt_")); }

// The widget's own name, else its nearest named ancestor's with the widget's class.
QString Describe(const QWidget* w)
{
    if (!IsQtName(w->objectName()))
        return w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!IsQtName(p->objectName()))
            return p->objectName() + QLatin1Char('>') + QLatin1String(w->metaObject()->className());
    return QLatin1String(w->metaObject()->className());
}

bool Excepted(const QString& object)
{
    for (const CutException& e : kCutExceptions)
        if (*e.object && object == QLatin1String(e.object))
            return true;
    return false;
}

// The part of the widget its ancestors show, in its own coordinates. Content scrolled
// inside a scroll area that shows a scroll bar is not clipped: the operator scrolls to it.
QRect ShownRect(const QWidget* w)
{
    QRect shown = w->rect();
    QPoint origin;
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p && !child->isWindow(); p = p->parentWidget()) {
        origin -= child->pos();
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p
            && (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible()))
            break;
        shown &= QRect(origin, p->size());
        child = p;
    }
    return shown;
}

QString Plain(QString text)
{
    // Mnemonic marks are not drawn.
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

// The text's advance, and the height of its ink on one line (a line box's leading may
// be clipped without cutting a glyph), of its lines' boxes on more.
QSize TextSize(const QFontMetrics& fm, const QString& text)
{
    const QSize box = fm.size(Qt::TextExpandTabs, text);
    if (!text.contains(QLatin1Char('\n')))
        return QSize(box.width(), fm.tightBoundingRect(text).height());
    return box;
}

// A text run as a widget paints it: its characters and the box of its advance and line
// height, in the painted widget's coordinates.
struct DrawnText
{
    QString text;
    QRectF box;
};

// Paints nothing: keeps the text runs drawn through it.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) { }

    QList<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts << DrawnText{item.text(), m_transform.mapRect(box)};
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
    void drawRects(const QRect*, int) override { }
    void drawRects(const QRectF*, int) override { }
    void drawLines(const QLine*, int) override { }
    void drawLines(const QLineF*, int) override { }
    void drawEllipse(const QRectF&) override { }
    void drawEllipse(const QRect&) override { }
    void drawPoints(const QPointF*, int) override { }
    void drawPoints(const QPoint*, int) override { }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform m_transform;
};

// A device the size and resolution of a widget whose painting is recorded, not drawn.
class TextDevice : public QPaintDevice
{
public:
    explicit TextDevice(const QWidget* widget) : m_widget(widget) { }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<DrawnText>& Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_widget->width();
        case PdmHeight:
            return m_widget->height();
        case PdmWidthMM:
            return m_widget->widthMM();
        case PdmHeightMM:
            return m_widget->heightMM();
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
            return m_widget->logicalDpiX();
        case PdmDpiY:
            return m_widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget* m_widget;
    mutable TextRecorder m_engine;
};

// The header whose sections are the view's columns, if any.
QHeaderView* ColumnHeader(QAbstractItemView* view)
{
    if (auto* table = qobject_cast<QTableView*>(view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(view))
        return tree->header();
    return nullptr;
}

bool EndsElided(const QString& text)
{
    const QString kept = text.trimmed();
    return kept.endsWith(QChar(0x2026)) || kept.endsWith(QLatin1String("..."));
}

// Whether a tool tip holds the whole of a text, which may itself end elided.
bool TipHolds(const QString& tip, const QString& text)
{
    if (tip.contains(text))
        return true;
    QString kept = text.trimmed();
    if (kept.endsWith(QChar(0x2026)))
        kept.chop(1);
    else if (kept.endsWith(QLatin1String("...")))
        kept.chop(3);
    else
        return false;
    return !kept.isEmpty() && tip.contains(kept);
}

struct Checker
{
    QStringList cuts;

    void Report(const QWidget* w, const QString& text, int missing, const char* what = "px")
    {
        Report(w, text, QStringLiteral("lacks %1 %2").arg(missing).arg(QLatin1String(what)));
    }
    void Report(const QWidget* w, const QString& text, const QString& fault)
    {
        const QString object = Describe(w);
        if (!Excepted(object))
            cuts << QStringLiteral("%1: \"%2\" %3").arg(object, text, fault);
    }

    // A text of the given size drawn aligned in space, where the widget shows only shown.
    void Fit(const QWidget* w, const QString& text, QSize need, const QRect& space, Qt::Alignment align,
        const QRect& shown)
    {
        if (text.trimmed().isEmpty())
            return;
        QRect box(space.topLeft(), need);
        if (align & Qt::AlignRight)
            box.moveRight(space.right());
        else if (align & Qt::AlignHCenter)
            box.moveLeft(space.left() + (space.width() - need.width()) / 2);
        if (align & Qt::AlignBottom)
            box.moveBottom(space.bottom());
        else if (!(align & Qt::AlignTop))
            box.moveTop(space.top() + (space.height() - need.height()) / 2);
        const QRect seen = box & space & shown;
        const int wide = need.width() - seen.width();
        if (wide > kSlack) {
            Report(w, text, wide);
            return;
        }
        // One line's ink must show; of more lines, a lost line counts.
        const int high = need.height() - seen.height();
        if (high > (need.height() > kOneLine ? need.height() / 4 : 1))
            Report(w, text, high, "px of height");
    }

    void Label(QLabel* label)
    {
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        const QString text = label->text();
        if (text.isEmpty())
            return;
        const int m = label->margin();
        const QRect space = label->contentsRect().adjusted(m, m, -m, -m);
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize need;
        QString shownText = text;
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (label->wordWrap())
                doc.setTextWidth(space.width());
            need = QSize(qCeil(label->wordWrap() ? doc.idealWidth() : doc.size().width()), qCeil(doc.size().height()));
            shownText = doc.toPlainText();
            if (doc.lineCount() == 1 && !label->wordWrap())
                need.setHeight(QFontMetrics(label->font()).tightBoundingRect(shownText).height());
        } else {
            const QFontMetrics fm(label->font());
            const QString plain = label->buddy() ? Plain(text) : text;
            if (label->wordWrap()) {
                const QRect r
                    = fm.boundingRect(QRect(0, 0, space.width(), 100000), Qt::TextWordWrap | Qt::TextExpandTabs, plain);
                need = r.size();
            } else {
                need = TextSize(fm, plain);
            }
        }
        Fit(label, shownText, need, space, label->alignment(), ShownRect(label));
        Elided(label, shownText, label->toolTip());
    }

    // A text the code shortened with "…" (at its end, start or middle) counts as whole only
    // with the whole text in its tip: the tip begins with what stands before the mark and
    // ends with what stands after it. A doubled "……" is Chinese punctuation, no elision.
    void Elided(const QWidget* w, const QString& text, const QString& tip)
    {
        const QString kept = text.trimmed();
        const QChar mark(0x2026);
        const int at = kept.indexOf(mark);
        if (kept.size() < 2 || at < 0 || kept.count(mark) != 1)
            return;
        if (!tip.startsWith(kept.left(at)) || !tip.endsWith(kept.mid(at + 1)))
            Report(w, text, QStringLiteral("is elided without the whole text in a tool tip"));
    }

    void Button(QAbstractButton* button)
    {
        const QString text = Plain(button->text());
        if (text.isEmpty())
            return;
        const QFontMetrics fm(button->font());
        QRect space;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        int icon = 0;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton opt;
            (push->*&PushPeek::initStyleOption)(&opt);
            space = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
            if (!opt.icon.isNull())
                icon = opt.iconSize.width() + 4;
            if (opt.features & QStyleOptionButton::HasMenu)
                space.setRight(space.right() - push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, push));
            align = Qt::AlignCenter;
        } else if (auto* check = qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton opt;
            (check->*&CheckPeek::initStyleOption)(&opt);
            space = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
            if (!opt.icon.isNull())
                icon = opt.iconSize.width() + 4;
        } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton opt;
            (radio->*&RadioPeek::initStyleOption)(&opt);
            space = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
            if (!opt.icon.isNull())
                icon = opt.iconSize.width() + 4;
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return;
            // The tool button's own measure: what it asks for against what it has.
            const int lack = tool->sizeHint().width() - tool->width();
            if (lack > kSlack)
                Report(tool, text, lack);
            return;
        } else {
            return;
        }
        // Icon and text are laid out together. A push button styled its own way may place
        // them past what its contents measure: its cut counts where its size hint agrees.
        const QSize need = TextSize(fm, text) + QSize(icon, 0);
        if (qobject_cast<QPushButton*>(button) && button->sizeHint().width() <= button->width())
            return;
        Fit(button, text, need, space, align, ShownRect(button));
    }

    void LineEdit(QLineEdit* edit)
    {
        QString text = edit->displayText();
        if (text.isEmpty())
            text = edit->placeholderText();
        if (text.isEmpty())
            return;
        QStyleOptionFrame opt;
        (edit->*&EditPeek::initStyleOption)(&opt);
        QRect space = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        space = space.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
        const QFontMetrics fm(edit->font());
        Fit(edit, text, TextSize(fm, text), space, edit->alignment(), ShownRect(edit));
    }

    void Combo(QComboBox* combo)
    {
        if (combo->isEditable())
            return;  // its line edit is checked
        QStyleOptionComboBox opt;
        (combo->*&ComboPeek::initStyleOption)(&opt);
        const QString text = opt.currentText;
        if (text.isEmpty())
            return;
        QRect space = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        if (!opt.currentIcon.isNull())
            space.setLeft(space.left() + opt.iconSize.width() + 4);
        const QFontMetrics fm(combo->font());
        Fit(combo, text, TextSize(fm, text), space, Qt::AlignLeft | Qt::AlignVCenter, ShownRect(combo));
    }

    void Tabs(QTabBar* bar)
    {
        const QRect shown = ShownRect(bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            QStyleOptionTab opt;
            (bar->*&TabPeek::initStyleOption)(&opt, i);
            // A tab scrolled out of the bar is the operator's to scroll to.
            if (!bar->rect().contains(opt.rect))
                continue;
            const QString text = Plain(bar->tabText(i));
            const QRect space = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            const QFontMetrics fm(bar->font());
            if (opt.text != bar->tabText(i) && !bar->tabToolTip(i).isEmpty())
                continue;  // elided with the whole text one hover away
            Fit(bar, text, TextSize(fm, text), space, Qt::AlignCenter, shown);
        }
    }

    void Group(QGroupBox* box)
    {
        const QString text = Plain(box->title());
        if (text.isEmpty())
            return;
        QStyleOptionGroupBox opt;
        (box->*&GroupPeek::initStyleOption)(&opt);
        QRect space = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        space.setRight(box->rect().right());
        const QFontMetrics fm(box->font());
        Fit(box, text, TextSize(fm, text), space, Qt::AlignLeft | Qt::AlignVCenter, ShownRect(box));
    }

    void Header(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const auto* view = qobject_cast<QAbstractScrollArea*>(header->parentWidget());
        const bool scrolls = view
            && (header->orientation() == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar())
                   ->isVisible();
        QRect shown = ShownRect(header) & header->viewport()->geometry();
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical))
                continue;
            const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const int pos = header->sectionViewportPosition(logical) + header->viewport()->x();
            const int size = header->sectionSize(logical);
            const QRect space = header->orientation() == Qt::Horizontal
                ? QRect(pos, 0, size, header->height())
                : QRect(0, header->viewport()->y() + header->sectionViewportPosition(logical), header->width(), size);
            const QSize need = (header->*&HeaderPeek::sectionSizeFromContents)(logical);
            if (scrolls && !space.intersects(shown))
                continue;
            Fit(header, text, QSize(need.width(), 1), space, Qt::AlignLeft | Qt::AlignTop,
                scrolls ? space : shown);
        }
    }

    void Cells(QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        if (!model || !view->viewport()->isVisible())
            return;
        const bool scrolls = view->horizontalScrollBar()->isVisible();
        const QRect port = view->viewport()->rect();
        QHeaderView* header = ColumnHeader(view);
        auto* list = qobject_cast<QListView*>(view);
        const bool icons = list && list->viewMode() == QListView::IconMode;
        int budget = 3000;
        QSet<QPersistentModelIndex> reported;
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row) {
                for (int column = 0; column < model->columnCount(parent) && budget > 0; ++column) {
                    --budget;
                    const QModelIndex index = model->index(row, column, parent);
                    const QRect rect = view->visualRect(index);
                    if (!rect.isValid() || !rect.intersects(port))
                        continue;
                    if (column == 0 && model->hasChildren(index))
                        walk(index);
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.isEmpty() || view->indexWidget(index))
                        continue;
                    Elided(view, text, index.data(Qt::ToolTipRole).toString());
                    QStyleOptionViewItem opt = (view->*&ViewPeek::viewOptions)();
                    opt.rect = rect;
                    QSize need = view->itemDelegate(index)->sizeHint(opt, index);
                    // An icon view's grid cell is wider than its item: the text against the cell.
                    if (icons)
                        need = TextSize(QFontMetrics(view->font()), text);
                    const int lack = need.width() - (rect & (scrolls ? rect : port)).width();
                    if (lack <= kSlack)
                        continue;
                    // Elided on purpose: the whole text in the tool tip, a column the user widens.
                    const bool widens = !header || !header->isVisible()
                        || header->sectionResizeMode(column) == QHeaderView::Interactive;
                    if (widens && TipHolds(index.data(Qt::ToolTipRole).toString(), text))
                        continue;
                    Report(view, text, lack);
                    reported.insert(index);
                }
                // Rows of a tree under a collapsed item have no rectangle; whole rows below the
                // view end the walk.
                if (view->visualRect(model->index(row, 0, parent)).top() > port.bottom())
                    break;
            }
        };
        walk(view->rootIndex());
        Painted(view, reported);
    }

    // The cells as the view paints them, its delegates' own drawing included: each text
    // run must lie inside its cell (and the view, unless the view scrolls sideways), and a
    // run the painter elided counts only where the tool tip holds the whole text and the
    // column can be widened.
    void Painted(QAbstractItemView* view, const QSet<QPersistentModelIndex>& reported)
    {
        QWidget* port = view->viewport();
        TextDevice device(port);
        port->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        const bool scrolls = view->horizontalScrollBar()->isVisible();
        QHeaderView* header = ColumnHeader(view);
        QSet<QPersistentModelIndex> done = reported;
        for (const DrawnText& run : device.Texts()) {
            if (run.text.trimmed().isEmpty())
                continue;
            const QRect box = run.box.toAlignedRect();
            const QModelIndex index = view->indexAt(QPoint(box.left() + 1, box.center().y()));
            if (!index.isValid() || done.contains(index))
                continue;
            const QRect cell = view->visualRect(index);
            const QRect space = scrolls ? cell : cell & port->rect();
            const QString whole = index.data(Qt::DisplayRole).toString();
            const QString tip = index.data(Qt::ToolTipRole).toString();
            // A view without a visible header (a tree as wide as its panel) shows its one
            // column at the view's width: the tool tip alone holds the rest.
            const bool widens = !header || !header->isVisible()
                || (header->orientation() == Qt::Horizontal
                    && header->sectionResizeMode(index.column()) == QHeaderView::Interactive);
            const int lack = qMax(0, space.left() - qFloor(run.box.left())) + qMax(0, qCeil(run.box.right()) - 1 - space.right());
            const bool elided = EndsElided(run.text) && !EndsElided(whole);
            if (lack > kSlack) {
                Report(view, run.text, QStringLiteral("lacks %1 px (as painted)").arg(lack));
            } else if (elided && !(widens && !whole.isEmpty() && tip.contains(whole))) {
                Report(view, run.text, QStringLiteral("is elided from \"%1\" (as painted)").arg(whole));
            } else {
                continue;
            }
            done.insert(index);
        }
    }

    void Walk(QWidget* top)
    {
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            if (!w->isVisible() || ShownRect(w).isEmpty())
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                Label(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                Button(button);
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                LineEdit(edit);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                Combo(combo);
            else if (auto* bar = qobject_cast<QTabBar*>(w))
                Tabs(bar);
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                Group(box);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                Header(header);
            else if (auto* view = qobject_cast<QAbstractItemView*>(w))
                Cells(view);
        }
    }
};

// Counts paint events while a shot waits for its window to settle.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest
            || event->type() == QEvent::LayoutRequest)
            ++paints;
        return false;
    }
};

// Until two rounds in a row paint nothing: the window and its children are drawn and on the
// X server.
void WaitPainted(QWidget* widget)
{
    const bool exposed = QTest::qWaitForWindowExposed(widget->window());
    Q_UNUSED(exposed);  // a window never exposed is shot as it is
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    int quiet = 0;
    QElapsedTimer clock;
    clock.start();
    while (quiet < 2 && clock.elapsed() < 10000) {
        counter.paints = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        quiet = counter.paints == 0 ? quiet + 1 : 0;
    }
    qApp->removeEventFilter(&counter);
}

// The tests' Chinese run: HALVERN_TEST_LANG names the translation, loaded as the program
// loads it, before any window is built.
void LoadTestLanguage()
{
    const QString code = ShotLanguage();
    if (code.isEmpty())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("lang_%1.qm").arg(code), QCoreApplication::applicationDirPath() + QStringLiteral("/lang/")))
        qFatal("No translation %s beside the test", qPrintable(code));
    QCoreApplication::installTranslator(translator);
    if (!QtTranslation::Load(code))
        qFatal("No Qt translation for %s", qPrintable(code));
}
Q_COREAPP_STARTUP_FUNCTION(LoadTestLanguage)

}  // namespace

QString ShotLanguage() { return qEnvironmentVariable("HALVERN_TEST_LANG"); }

namespace {

bool OneColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

bool WindowsDrawn(const QImage& image, const QRect& area)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->width() < 8 || top->height() < 8)
            continue;
        const QRect inside = QRect(top->mapToGlobal(QPoint(0, 0)), top->size()).intersected(area);
        if (inside.width() >= 8 && inside.height() >= 8 && OneColour(image.copy(inside.translated(-area.topLeft()))))
            return false;
    }
    return true;
}

}  // namespace

QStringList CutTexts(QWidget* widget)
{
    Checker checker;
    checker.Walk(widget);
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != widget && !widget->isAncestorOf(popup))
        checker.Walk(popup);
    return checker.cuts;
}

QImage ShootScreen(QWidget* widget, const QString& folder, const QString& name, const QRect& extra)
{
    WaitPainted(widget);
    QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    if (extra.isValid())
        area = area.united(extra);
    // A loaded X server may not yet show what was flushed to it: grab again until every
    // shown window in the area has more than one colour on screen.
    QImage image;
    QElapsedTimer clock;
    clock.start();
    do {
        if (!image.isNull()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QGuiApplication::sync();
        }
        image = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    } while (QGuiApplication::platformName() == QLatin1String("xcb") && !WindowsDrawn(image, area)
        && clock.elapsed() < 5000);
    QDir().mkpath(folder);
    const QString file = ShotLanguage().isEmpty() ? name : name + QLatin1Char('_') + ShotLanguage().toLower();
    image.save(QDir(folder).filePath(file + QStringLiteral(".png")));
    const QStringList cuts = CutTexts(widget);
    if (!cuts.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("Texts cut in %1:\n  %2").arg(file, cuts.join(QStringLiteral("\n  ")))),
            __FILE__, __LINE__);
    return image;
}

namespace {

struct SignalPeek : QPushButton
{
    using QObject::isSignalConnected;
};

// A colour swatch (a legend's key): a button with nothing to show, say or do. It has no
// text, icon, tip, menu, check state or group, and nothing listens to it, so one colour
// is all it is meant to show. A button that lost its picture still has its purpose.
bool IsSwatch(QPushButton* button)
{
    if (!button->text().isEmpty() || !button->icon().isNull() || !button->toolTip().isEmpty() || button->menu()
        || button->isCheckable() || button->group())
        return false;
    const QMetaObject* meta = button->metaObject();
    for (const char* signal : {"clicked(bool)", "pressed()", "released()", "toggled(bool)"})
        if ((button->*&SignalPeek::isSignalConnected)(meta->method(meta->indexOfSignal(signal))))
            return false;
    return true;
}

}  // namespace

QString FirstBlankButton(QWidget* widget)
{
    for (QPushButton* button : widget->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->width() < 4 || IsSwatch(button))
            continue;
        const QImage image = button->grab().toImage();
        bool blank = true;
        for (int y = 0; y < image.height() && blank; ++y)
            for (int x = 0; x < image.width() && blank; ++x)
                blank = image.pixel(x, y) == image.pixel(0, 0);
        if (blank)
            return button->objectName();
    }
    return QString();
}

bool HasContent(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size() > 20;
}

bool ApplyShippedStyleSheet(const QString& language)
{
    QApplication::setFont(AppStartup::ChooseFont(language));
    const QString sheet = AppStartup::ReadStyleSheet(QStringLiteral(HALVERN_SOURCE_DIR "/res/style_halvern.qss"));
    if (sheet.isEmpty())
        return false;
    AppStartup::ApplyStyleSheet(sheet);
    return true;
}
