/*
 * Keeps expression tokens whole while an alarm text is edited. InsideToken is the shared test: the
 * arrow keys and the mouse release use it to find out whether the cursor would stand within a
 * token, and then look outwards for its "$" and "}". Keys that could break or forge a token are
 * dropped before QLineEdit sees them, and everything not handled here goes on to the base class.
 */
#include "sound_text_edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Characters the edit refuses from the keyboard, in the order the tooltip lists them.
const char* const kRefusedChars = "/ \\ * < > | & $ { }";

bool RefusedKey(int key)
{
    switch (key) {
    case Qt::Key_Dollar:
    case Qt::Key_Ampersand:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Backslash:
    case Qt::Key_BraceLeft:
    case Qt::Key_Bar:
    case Qt::Key_BraceRight:
        return true;
    default:
        return false;
    }
}

} // namespace

SoundTextEdit::SoundTextEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kMaxSoundText);
    setToolTip(tr("%1 to %2 characters, excluding %3").arg(0).arg(kMaxSoundText).arg(QLatin1String(kRefusedChars)));
    setContextMenuPolicy(Qt::NoContextMenu);
    // Drops would bypass the key rules.
    setAcceptDrops(false);
}

// Looks left for a "$" and then right for a "}". In "a$x}b" position 1 fails because the right
// scan meets the "$" at once, 2 and 3 succeed, and 4 fails because the left scan stops at the "}".
bool SoundTextEdit::InsideToken(const QString& text, int pos)
{
    if (pos < 0 || pos >= text.size())
        return false;
    bool dollarLeft = false;
    for (int i = pos; i >= 0; --i) {
        if (text.at(i) == QLatin1Char('$')) {
            dollarLeft = true;
            break;
        }
        // A "}" at pos itself closes the token being tested and must not end the scan. One further
        // left closes an earlier token.
        if (text.at(i) == QLatin1Char('}') && i != pos)
            break;
    }
    if (!dollarLeft)
        return false;
    for (int i = pos; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('$'))
            return false;
        if (text.at(i) == QLatin1Char('}'))
            return true;
    }
    return false;
}

void SoundTextEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Delete is refused along with the characters because it would take a token apart from its "$"
    // onwards.
    if (RefusedKey(key) || key == Qt::Key_Delete)
        return;
    // Ctrl+V, and Shift+Insert and the other paste keys of the platform.
    if ((key == Qt::Key_V && modifiers == Qt::ControlModifier) || event->matches(QKeySequence::Paste))
        return;

    const QString content = text();
    const int pos = cursorPosition();
    // With "a$x}" and the cursor at 4, the "$" is found at 1, so "a" remains. A "}" without any
    // "$" before it gives -1, raised to 0, and all text left of the cursor goes.
    if (key == Qt::Key_Backspace && pos > 0 && content.at(pos - 1) == QLatin1Char('}')) {
        // lastIndexOf reads a start of -1 as the last character.
        const int start = pos < 2 ? 0 : qMax(0, content.lastIndexOf(QLatin1Char('$'), pos - 2));
        setText(content.left(start) + content.mid(pos));
        // setText leaves the cursor at the end of the text, so it is put back where the token
        // began.
        setCursorPosition(start);
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Tests the position the key would lead to. In "a$x}b", Right from 1 aims at 2 and lands
        // on 4, and Left from 4 aims at 3 and lands on 1.
        const int target = key == Qt::Key_Left ? pos - 1 : pos + 1;
        if (InsideToken(content, target)) {
            deselect();
            if (key == Qt::Key_Left)
                setCursorPosition(content.lastIndexOf(QLatin1Char('$'), target));
            else
                setCursorPosition(content.indexOf(QLatin1Char('}'), target) + 1);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void SoundTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button's release pastes the selection on X11.
    if (event->button() == Qt::MiddleButton)
        return;
    const QString content = text();
    const int pos = cursorPosition();
    if (InsideToken(content, pos)) {
        const int first = content.lastIndexOf(QLatin1Char('$'), pos);
        const int last = content.indexOf(QLatin1Char('}'), pos);
        // The + 1 takes in the closing brace: a token from 1 to 3 is selected with length 3.
        setSelection(first, last - first + 1);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SoundTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    const QString chosen = selectedText();
    const bool dollar = chosen.contains(QLatin1Char('$'));
    const bool brace = chosen.contains(QLatin1Char('}'));
    // A selection with only one of the two marks may cut a token, and typing over it would leave a
    // broken rest. The whole text is selected instead.
    if (dollar != brace)
        selectAll();
}

void SoundTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging selects nothing.
    event->accept();
}
