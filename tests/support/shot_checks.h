#pragma once
// What a screen shot of a window shows: texts drawn where their widgets are, colours at
// points of a widget, and a wait until the window is painted.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include "test_site.h"

// Waits until the window of widget is on screen and nothing is left to lay out or paint.
inline bool WaitPainted(QWidget* widget)
{
    if (!QTest::qWaitForWindowExposed(widget->window(), kServiceWaitMs))
        return false;
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return true;
}

// The area of a global rectangle in a shot of root (root's top-left at the shot's origin).
inline QRect ShotRect(const QImage& shot, const QWidget* root, const QRect& global)
{
    const qreal scale = root->width() > 0 ? qreal(shot.width()) / root->width() : 1.0;
    const QRect local = global.translated(-root->mapToGlobal(QPoint(0, 0)));
    const QRect scaled(QPoint(qRound(local.x() * scale), qRound(local.y() * scale)),
        QSize(qRound(local.width() * scale), qRound(local.height() * scale)));
    return scaled.intersected(shot.rect());
}

// The colours of the shot inside a global rectangle.
inline int ShotColours(const QImage& shot, const QWidget* root, const QRect& global)
{
    const QRect area = ShotRect(shot, root, global);
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(shot.pixel(x, y));
    return colours.size();
}

// The colour of the shot at a point of widget.
inline QColor ShotColour(const QImage& shot, const QWidget* root, const QWidget* widget, QPoint at)
{
    const QRect area = ShotRect(shot, root, QRect(widget->mapToGlobal(at), QSize(1, 1)));
    return area.isEmpty() ? QColor() : shot.pixelColor(area.topLeft());
}

// Whether widget is drawn in the shot: its area there holds more than one colour.
inline bool ShotShowsWidget(const QImage& shot, const QWidget* root, const QWidget* widget)
{
    return widget && widget->isVisible()
        && ShotColours(shot, root, QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())) > 1;
}

// Global rectangles where the widgets below root (root included) show exactly text: labels,
// buttons, combo boxes, edits, group boxes, tabs, header sections and the cells of item views.
struct TextPlace {
    const QWidget* widget;
    QRect global;
};

inline QList<TextPlace> TextPlaces(QWidget* root, const QString& text)
{
    QList<TextPlace> places;
    auto add = [&places](const QWidget* w, const QRect& local) {
        places << TextPlace{w, QRect(w->mapToGlobal(local.topLeft()), local.size())};
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : qAsConst(widgets)) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text() == text)
                add(w, w->rect());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text() == text)
                add(w, w->rect());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->currentText() == text)
                add(w, w->rect());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text() == text)
                add(w, w->rect());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title() == text)
                add(w, QRect(0, 0, w->width(), w->fontMetrics().height() + 4));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == text)
                    add(w, tabs->tabRect(i));
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            for (int i = 0; header->model() && i < header->count(); ++i) {
                if (header->isSectionHidden(i)
                    || header->model()->headerData(i, header->orientation()).toString() != text)
                    continue;
                const int at = header->sectionViewportPosition(i);
                add(header->viewport(), header->orientation() == Qt::Horizontal
                        ? QRect(at, 0, header->sectionSize(i), header->height())
                        : QRect(0, at, header->width(), header->sectionSize(i)));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
                Qt::MatchExactly | Qt::MatchRecursive);
            for (int column = 0; found.isEmpty() && column < model->columnCount(); ++column) {
                const QModelIndexList more = model->match(model->index(0, column), Qt::DisplayRole, text, 1,
                    Qt::MatchExactly | Qt::MatchRecursive);
                for (const QModelIndex& index : more)
                    add(view->viewport(), view->visualRect(index));
            }
            for (const QModelIndex& index : found)
                add(view->viewport(), view->visualRect(index));
        }
    }
    return places;
}

// Whether a global rectangle of the shot holds at least a few pixels of one of the text
// colours of widget (a text drawn there), other than the area's own background.
inline bool ShotShowsTextColour(const QImage& shot, const QWidget* root, const QWidget* widget, const QRect& global)
{
    QList<QColor> inks;
    for (QPalette::ColorRole role :
        {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText, QPalette::BrightText}) {
        const QColor ink = widget->palette().color(role);
        if (ink.alpha() > 0)
            inks << ink;
    }
    const QRect area = ShotRect(shot, root, global);
    if (inks.isEmpty() || area.isEmpty())
        return false;
    const QRgb background = shot.pixel(area.topLeft());
    int hits = 0;
    for (int y = area.top(); y <= area.bottom() && hits < 3; ++y) {
        for (int x = area.left(); x <= area.right() && hits < 3; ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (pixel == background)
                continue;
            for (const QColor& ink : qAsConst(inks)) {
                const int distance = qAbs(qRed(pixel) - ink.red()) + qAbs(qGreen(pixel) - ink.green())
                    + qAbs(qBlue(pixel) - ink.blue());
                if (distance <= 48) {
                    ++hits;
                    break;
                }
            }
        }
    }
    return hits >= 3;
}

// Whether the shot of root shows text: a visible widget of root with that text, drawn
// there in one of its text colours.
// The text and its translations in the contexts of root's widget classes: a test written
// with the English text also checks the run in another language.
inline QStringList TextForms(QWidget* root, const QString& text)
{
    QStringList forms{text};
    QSet<QByteArray> contexts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (const QWidget* widget : qAsConst(widgets))
        for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass())
            contexts.insert(meta->className());
    const QByteArray source = text.toUtf8();
    for (const QByteArray& context : qAsConst(contexts)) {
        const QString translated = QCoreApplication::translate(context.constData(), source.constData());
        if (!forms.contains(translated))
            forms << translated;
    }
    return forms;
}

inline bool ShotShowsText(const QImage& shot, QWidget* root, const QString& text)
{
    for (const QString& form : TextForms(root, text))
        for (const TextPlace& place : TextPlaces(root, form))
            if (ShotShowsTextColour(shot, root, place.widget, place.global))
                return true;
    return false;
}

// The first of texts that the shot of root does not show; empty when it shows them all.
inline QString MissingText(const QImage& shot, QWidget* root, const QStringList& texts)
{
    for (const QString& text : texts)
        if (!ShotShowsText(shot, root, text))
            return text;
    return QString();
}
