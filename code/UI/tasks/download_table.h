#pragma once
// The tables of the download windows: column 0 a check box per row, every other cell a
// ByFileItem with no flags and centred text, times and lengths in the library's texts.

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <string>

#include "client_codes.h"
#include "pop_info.h"
#include "record_download.h"
#include "svc_common_util.h"

namespace download_table {

inline QString CheckHeader()
{
    return QString(QChar(0x221A));
}

inline QString TimeText(int secs)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(secs));
}

inline QString LengthText(int secs)
{
    std::string text;
    CCommonUtil::SecCountToString2(secs, text);
    return QString::fromStdString(text);
}

inline void SetupTable(QTableWidget* table, const QStringList& headers, const QList<int>& widths)
{
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // A header shows whole in either language.
    for (int i = 0; i < widths.size(); ++i)
        table->setColumnWidth(i, qMax(widths.at(i), table->horizontalHeader()->sectionSizeHint(i)));
}

// A new row with its check box; the row number.
inline int AppendCheckRow(QTableWidget* table)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setCellWidget(row, 0, new QCheckBox(table));
    return row;
}

inline void SetValueItem(QTableWidget* table, int row, int column, const QString& text, qint64 value)
{
    auto* item = new ByFileItem(text, value);
    item->setFlags(Qt::NoItemFlags);
    item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, column, item);
}

// Widens the columns before the last to their widest text, so that no time is cut.
inline void FitColumns(QTableWidget* table)
{
    const QFontMetrics metrics(table->font());
    for (int c = 1; c + 1 < table->columnCount(); ++c) {
        int widest = table->columnWidth(c);
        for (int r = 0; r < table->rowCount(); ++r)
            if (const QTableWidgetItem* item = table->item(r, c))
                widest = qMax(widest, metrics.horizontalAdvance(item->text()) + 24);
        table->setColumnWidth(c, widest);
    }
}

inline const ByFileItem* ValueItem(const QTableWidget* table, int row, int column)
{
    return dynamic_cast<const ByFileItem*>(table->item(row, column));
}

// The channel's name, empty when the library does not know it.
inline QString ChannelNameOf(CHN_ID chn)
{
    CChannelBean bean;
    if (Svc()->GetChnInfo(chn, bean) != 0)
        return QString();
    return QString::fromStdString(bean.strName);
}

// One download request; started is set when the library accepted it, a refusal shows its text.
inline void RequestDownload(CHN_ID chn, int source, int type, int begin, int end, int speed, bool& started)
{
    const int rc = Svc()->AvRecordStartDownload(chn, source, type, begin, end, speed);
    if (rc == 0)
        started = true;
    else
        ShowFailure(rc);
}

} // namespace download_table
