/*
 * Edits an IPv4 address in four line edits that behave as one field. Each part takes at most three
 * characters, its validator refuses typed numbers above 255, and its key handler passes the focus
 * between neighbours. The widget splits a whole address over the parts, joins them again, and
 * turns the parts' change signals into signals for the whole address. The host and mask checks
 * read the parts directly, so a blank part counts as 0.
 */
#include "ip_address.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QRegExpValidator>

#include "svc_common_util.h"
#include "text_fit.h"
#include "ui_ip_address.h"

namespace {

// 0 to 255. QIntValidator lets a number above the top through as intermediate while it
// has no more digits than the top; a part refuses it.
class IpPartValidator : public QIntValidator
{
public:
    explicit IpPartValidator(QObject* parent) : QIntValidator(0, 255, parent) { }

    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        // Typing 300 shows the case: it has as many digits as 255, so the base class answers
        // Intermediate, and 300 > 255 turns that into Invalid, which makes the line edit refuse
        // the key. Empty input stays Intermediate, so a part can be cleared.
        if (state == Intermediate && !input.isEmpty() && input.toInt() > top())
            return Invalid;
        return state;
    }
};

// The neighbouring widget in the focus chain that can take the focus by Tab, when it
// is a part; widgets that never take the focus (the dots, frames) are passed over.
IpPartLineEdit* NeighbourPart(QWidget* from, bool forward)
{
    QWidget* widget = from;
    for (;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (!widget || widget == from)
            return nullptr;
        // The first widget that Tab can reach decides, whether it is a part or not: another kind
        // gives null, so the focus does not jump past a foreign control to a part behind it.
        if (widget->focusPolicy() & Qt::TabFocus)
            return qobject_cast<IpPartLineEdit*>(widget);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// IpPartLineEdit

IpPartLineEdit::IpPartLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(new IpPartValidator(this));
}

void IpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}

void IpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Period) {
        if (IpPartLineEdit* next = NeighbourPart(this, true)) {
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        }
    } else if (event->key() == Qt::Key_Backspace && text().isEmpty()) {
        if (IpPartLineEdit* previous = NeighbourPart(this, false)) {
            // Taking the focus selects the whole text in focusInEvent, so the selection is dropped
            // afterwards and the cursor put at the end; the next Backspace then deletes one digit
            // instead of the whole number.
            previous->setFocus(Qt::TabFocusReason);
            previous->deselect();
            previous->end(false);
        }
    }
    QLineEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// IpAddress

IpAddress::IpAddress(QWidget* parent) : QWidget(parent), ui(new Ui::IpAddress)
{
    ui->setupUi(this);
    ui->frame->setObjectName("IPEdit");
    for (IpPartLineEdit* part : {ui->oPartA, ui->oPartB, ui->oPartC, ui->oPartD}) {
        part->setObjectName("CustomEdit");
        part->setPlaceholderText("0");
        part->setMinimumWidth(qMax(part->minimumWidth(), LineEditWidthFor(part, QStringLiteral("255"))));
        connect(part, &QLineEdit::textChanged, this, &IpAddress::OnTextChanged);
        connect(part, &QLineEdit::textEdited, this, &IpAddress::OnTextEdited);
    }
}

IpAddress::~IpAddress()
{
    delete ui;
}

void IpAddress::SetText(QString text)
{
    QRegExpValidator validator(
        QRegExp("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)", Qt::CaseSensitive));
    int pos = 0;
    if (validator.validate(text, pos) != QValidator::Acceptable) {
        Clear();
        return;
    }
    const QStringList parts = text.split('.');
    ui->oPartA->setText(parts.at(0));
    ui->oPartB->setText(parts.at(1));
    ui->oPartC->setText(parts.at(2));
    ui->oPartD->setText(parts.at(3));
}

QString IpAddress::GetText() const
{
    auto part = [](const QLineEdit* edit) { return edit->text().isEmpty() ? QString("0") : edit->text(); };
    return QString("%1.%2.%3.%4").arg(part(ui->oPartA), part(ui->oPartB), part(ui->oPartC), part(ui->oPartD));
}

quint32 IpAddress::GetIpValue() const
{
    return static_cast<quint32>(CCommonUtil::ToULongIp(GetText().toUtf8().constData()));
}

std::string IpAddress::IpValueToString(quint32 value)
{
    // Dotted form, most significant byte first (as QHostAddress writes an IPv4 value).
    return QString("%1.%2.%3.%4")
        .arg((value >> 24) & 0xFF)
        .arg((value >> 16) & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg(value & 0xFF)
        .toStdString();
}

bool IpAddress::IsValidHostIp() const
{
    const int first = ui->oPartA->text().toInt();
    const int last = ui->oPartD->text().toInt();
    return first >= 1 && first <= 223 && first != 127 && last != 0 && last != 255;
}

bool IpAddress::IsValidMask() const
{
    auto number = [](const QLineEdit* edit) { return static_cast<quint32>(edit->text().toInt()); };
    quint32 value = number(ui->oPartA);
    value = (value << 8) | number(ui->oPartB);
    value = (value << 8) | number(ui->oPartC);
    value = (value << 8) | number(ui->oPartD);
    while (value != 0) {
        const quint32 shifted = value << 1;
        if (value < shifted)
            return false;
        value = shifted;
    }
    return true;
}

bool IpAddress::IsEmpty() const
{
    return ui->oPartA->text().isEmpty() && ui->oPartB->text().isEmpty() && ui->oPartC->text().isEmpty()
        && ui->oPartD->text().isEmpty();
}

void IpAddress::SetPartText(QString text, int index)
{
    switch (index) {
    case 0:
        ui->oPartA->setText(text);
        break;
    case 1:
        ui->oPartB->setText(text);
        break;
    case 2:
        ui->oPartC->setText(text);
        break;
    case 3:
        ui->oPartD->setText(text);
        break;
    default:
        break;
    }
}

void IpAddress::Clear()
{
    ui->oPartA->setText(QString());
    ui->oPartB->setText(QString());
    ui->oPartC->setText(QString());
    ui->oPartD->setText(QString());
}

// Each part is set explicitly because a child disabled by itself stays disabled when its parent is
// enabled. QWidget::setEnabled is not virtual, so a call through a QWidget pointer bypasses this
// one.
void IpAddress::setEnabled(bool bEnable)
{
    ui->oPartA->setEnabled(bEnable);
    ui->oPartB->setEnabled(bEnable);
    ui->oPartC->setEnabled(bEnable);
    ui->oPartD->setEnabled(bEnable);
    QWidget::setEnabled(bEnable);
}

QString IpAddress::JoinedParts() const
{
    return QString("%1.%2.%3.%4").arg(ui->oPartA->text(), ui->oPartB->text(), ui->oPartC->text(), ui->oPartD->text());
}

void IpAddress::OnTextChanged(QString text)
{
    Q_UNUSED(text);
    emit textchanged(JoinedParts());
    emit text_changed(ui->oPartA->text(), ui->oPartB->text(), ui->oPartC->text(), ui->oPartD->text());
}

void IpAddress::OnTextEdited(QString text)
{
    Q_UNUSED(text);
    emit textedited(JoinedParts());
}
