#pragma once
// The names of the streams a channel offers (0 main, 1 sub, 2 third, 255 automatic),
// one table for every stream chooser and sequence list.
//   menu.addAction(PatrolList::GetStreamName(1));

#include <QCoreApplication>
#include <QString>

class PatrolList
{
    Q_DECLARE_TR_FUNCTIONS(PatrolList)
public:
    // The translated name of a stream; empty for any other value.
    static QString GetStreamName(int stream);
};
