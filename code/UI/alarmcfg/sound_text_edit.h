#pragma once
// One-line edit of an alarm sound text. Expression tokens ("$", a name, "}") are one
// unit: Backspace removes a whole token, the arrows step over it, a click inside one
// selects it. The characters / \ * < > | & $ { } cannot be typed, and nothing is pasted
// or dropped, so tokens come only from the expression menu or a stored plan.

#include <QLineEdit>

class SoundTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kMaxSoundText = 128;

    explicit SoundTextEdit(QWidget* parent = nullptr);

    // Whether position pos lies inside a token: with its "$" at a and its "}" at b,
    // exactly the positions a + 1 to b are.
    static bool InsideToken(const QString& text, int pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
