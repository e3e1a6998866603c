/*
 * Makes one blocking query on a separate thread and reports the outcome by signal, failure
 * included.
 */
#include "get_nat_type_thread.h"

#include "svc_manager.h"

GetNatTypeThread::GetNatTypeThread(int serviceArea) : QThread(nullptr), m_serviceArea(serviceArea) {}

void GetNatTypeThread::run()
{
    int type = -1;
    const int result = CServiceManager::GetInstance()->GetNatType(m_serviceArea, type);
    emit nat_type(result != 0 ? 1 : type);
}
