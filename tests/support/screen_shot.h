#pragma once
// Screenshots for the tests that run under a real X server.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Saves the screen area of a widget (menus and pop-ups over it, and native child
// windows, included), united with extra when valid, as folder/name.png, once the widget
// and its children have painted. Run with HALVERN_TEST_LANG set (the tests' Chinese run),
// the file is folder/name_<code>.png. Fails the running test, through QTest, on every
// text of the widget that does not fit its space (CutTexts).
QImage ShootScreen(QWidget* widget, const QString& folder, const QString& name, const QRect& extra = QRect());
// Every text shown below the widget (the widget and the active pop-up included) that does
// not fit the space it is drawn in: "object: \"text\" lacks N px" lines. Labels, buttons,
// check and radio boxes, line edits (text or placeholder), combo boxes, tabs, group box
// titles, header sections and the cells of item views in view, each measured with its own
// font and style; cells also as the view paints them, so the text runs a delegate draws
// itself must lie inside their cells. A text elided on purpose counts as whole where its tool tip holds it all
// and, in a view, the user can widen its column. Texts in a scrolled view's hidden part
// and the few listed exceptions are left out.
QStringList CutTexts(QWidget* widget);
// The language code the tests run in ("Chs"), empty for the untranslated English.
QString ShotLanguage();
// Whether a picture shows more than a couple of colours.
bool HasContent(const QImage& image);
// The object name of the first visible push button (at least 4 pixels wide) below the
// widget that shows one colour only, neither text nor icon; empty when there is none.
// A colour swatch, a button with no text, icon, tip or menu that nothing listens to, is
// meant to show one colour and is passed over.
QString FirstBlankButton(QWidget* widget);
// The shipped style sheet and the program's font for the language (the shot's by
// default), applied as the program applies them at its start.
bool ApplyShippedStyleSheet(const QString& language = ShotLanguage());

// The application's font two points larger while it lives: a font wider than the
// program's, in which texts must still fit.
class WiderAppFont
{
public:
    WiderAppFont() : m_font(QApplication::font())
    {
        QFont wider = m_font;
        wider.setPointSize(m_font.pointSize() + 2);
        QApplication::setFont(wider);
    }
    ~WiderAppFont() { QApplication::setFont(m_font); }

private:
    QFont m_font;
};
