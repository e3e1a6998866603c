#include "test_site.h"

#include <QDir>

TestSite::TestSite() { m_ok = m_dir.isValid() && SimControl::StartFresh(m_dir.path()); }

TestSite::~TestSite()
{
    SimControl::FlushEvents(5000);
    CServiceManager::GetInstance()->SessionLogout();
}

int TestSite::Login(const std::string& user, const std::string& password)
{
    return CServiceManager::GetInstance()->SessionLogin(kSiteAddress, kSitePort, user, password);
}

bool TestSite::Logged(int level, const QString& text)
{
    return SimControl::LogLines().contains(QStringLiteral("L%1 %2").arg(level).arg(text));
}

QProcessEnvironment ProgramEnvironment(const QString& home, const QString& platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SVCSIM_HOME"), home + QStringLiteral("/svc"));
    QDir().mkpath(home + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return env;
}
