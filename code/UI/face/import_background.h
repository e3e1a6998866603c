#pragma once
// Reading of the member import file, one row at a time:
//   CFaceInfo member;
//   const int ret = ImportBackground::ParseRow(header, line.split(QLatin1Char(',')), member);
// 0: the row gave a member; otherwise the result code of the first column that failed.

#include <QStringList>

#include "svc_face.h"

class ImportBackground
{
public:
    // Largest photo accepted, in bytes.
    static const qint64 kMaxPicBytes = 524288;

    // Fills the member from the row's cells found through the header cells: the fixed
    // columns in order, then the enabled attributes' columns.
    static int ParseRow(const QStringList& header, const QStringList& cells, CFaceInfo& member);
    // Reads one fixed column (0 to 8) into the member.
    static int ParseCell(int col, const QString& text, CFaceInfo& member);
};
