#pragma once
// Asks the service library for the NAT type of the local network; the call blocks,
// so it runs here. Emits nat_type once: the type, or 1 ("Failed") when the call failed.

#include <QThread>

class GetNatTypeThread : public QThread
{
    Q_OBJECT
public:
    explicit GetNatTypeThread(int serviceArea);

signals:
    void nat_type(int type);

protected:
    void run() override;

private:
    int m_serviceArea;
};
