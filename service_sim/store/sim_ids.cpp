/*
 * Computes a table's next id from its AUTOINCREMENT sequence and its rows.
 */
#include "sim_ids.h"

#include <QString>
#include <QVariant>

#include "sim_store.h"

namespace SimIds {

long long Next(SimStore& store, const char* table)
{
    const QString name = QString::fromLatin1(table);
    // SQL cannot bind a table name, so it is pasted in; COALESCE makes an unused table give 1.
    const QVariant top = store.Value(QStringLiteral("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = ?),"
                                                    " 0), COALESCE((SELECT MAX(id) FROM %1), 0))")
                                         .arg(name),
        {name});
    return top.isValid() && !top.isNull() ? top.toLongLong() + 1 : 0;
}

}  // namespace SimIds
