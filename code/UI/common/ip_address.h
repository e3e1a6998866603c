#pragma once
// Editor of one IPv4 address: four number parts separated by fixed dots. Part A holds
// the most significant number. GUI thread only.

#include <QLineEdit>
#include <QWidget>
#include <string>

namespace Ui {
class IpAddress;
}

// One number of the address, 0 to 255. "." moves on to the next part, Backspace in an
// empty part moves back to the previous one.
class IpPartLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IpPartLineEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class IpAddress : public QWidget
{
    Q_OBJECT
public:
    explicit IpAddress(QWidget* parent = nullptr);
    ~IpAddress() override;

    // Fills the parts from a complete dotted address; any other text clears them.
    void SetText(QString text);
    // The four parts joined with dots; an empty part reads as "0".
    QString GetText() const;
    // The address as a number, the first part in the most significant byte.
    quint32 GetIpValue() const;
    static std::string IpValueToString(quint32 value);
    // Part A from 1 to 223 but not 127, part D neither 0 nor 255.
    bool IsValidHostIp() const;
    // One-bits from the top down, zero-bits below them.
    bool IsValidMask() const;
    // Every part blank.
    bool IsEmpty() const;
    // Index 0 to 3 names part A to D.
    void SetPartText(QString text, int index);
    void Clear();

signals:
    void textchanged(QString text);
    void text_changed(QString section1, QString section2, QString section3, QString section4);
    void textedited(QString text);

public slots:
    void setEnabled(bool bEnable);

private slots:
    void OnTextChanged(QString text);
    void OnTextEdited(QString text);

private:
    QString JoinedParts() const;

    Ui::IpAddress* ui;
};
