#pragma once
// One row of the task window's download list: the library's task record and the
// channel name looked up when the row was made (UTF-8; never updated).

#include <QList>
#include <string>

#include "svc_session.h"

class CDownloadTaskRow
{
public:
    CDownloadTaskBean bean;
    std::string strChnName;
};

// The task window's rows, newest first.
using DownloadRowList = QList<CDownloadTaskRow>;
