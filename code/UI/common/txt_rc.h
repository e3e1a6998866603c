#pragma once
// Shared texts, channel icons, the right gate of controls and the builders of the
// operation-log filter. Every function is static; no instance is needed.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <sstream>
#include <string>

class CChannelBean;
class QWidget;

class TxtRc : public QObject
{
    Q_OBJECT
public:
    explicit TxtRc(QObject* parent = nullptr);

    // 0 "Normal", 1 "Event", 10 "VCA", 18 "All"; any other type gives "".
    static QString GetRecordTypeText(int type);
    // 1 "Center", 2 "Device", 4 "Backup" (context "QObject"); any other source gives "".
    static QString GetRecordSourceText(int source);
    // Resource path of a channel's tree icon by kind and state; "" for kinds without one.
    // The cloud flag picks the cloud variants of a video channel.
    static QString GetChannelIcon(const CChannelBean& channel, bool cloud);
    // GUI thread: enables the widget with no tooltip, or disables it with "No Rights".
    static void SetEnabledByRight(QWidget* widget, bool granted);
    // The tooltip of a control the user has no right to.
    static QString NoRightsText();

    // Filter builders: each appends one fragment to condition, after "AND " when the
    // condition is not empty. Apostrophes in text values are doubled, so a text always
    // stays inside its literal.
    static void AppendIntEqual(const QString& field, int value, QString& condition);
    static void AppendIntCompare(bool equal, const QString& field, int value, QString& condition);
    static void AppendLikeCondition(const QString& field, const QString& text, QString& condition);
    static void AppendTextCompare(bool equal, const QString& field, const QString& text, QString& condition);
    static void AppendTimeBetween(const QString& field, const QDateTime& from, const QDateTime& to, QString& condition);
};

// Decimal text of a number as a standard output stream writes it.
template <typename T> std::string NumberToStdString(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
