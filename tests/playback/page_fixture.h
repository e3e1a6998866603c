#pragma once
// The playback page on a fresh demo site, logged in as admin, shown on the test's
// platform; and what the page tests ask of the stand-in and of the page's children.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QMetaObject>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "my_messag_box.h"
#include "notices.h"
#include "pane_worker.h"
#include "playback_form.h"
#include "playback_video_manager.h"
#include "rcd_type_combo_box.h"
#include "svc_manager.h"
#include "test_site.h"
#include "ui_playback_form.h"
#include "video_play.h"
#include "video_playback_mgr.h"

namespace page_test {

inline CHN_ID Nvr(int n)
{
    return MakeChnId(1, n);
}

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

inline N_TIME_T At(const QDate& day, int h, int m = 0, int s = 0)
{
    return N_TIME_T(QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch());
}

// A day of the demo recordings that lies wholly in the past.
inline QDate Yesterday()
{
    return QDate::currentDate().addDays(-1);
}

template <typename Condition>
bool WaitFor(Condition condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < kServiceWaitMs)
        QTest::qWait(10);
    return condition();
}

inline std::vector<SimControl::Call> Calls(const std::string& operation)
{
    return SimControl::CallsOf(operation);
}

inline bool ArgsHave(const SimControl::Call& call, const std::string& part)
{
    return call.args.find(part) != std::string::npos;
}

inline int CountWith(const std::string& operation, const std::string& part)
{
    int n = 0;
    for (const SimControl::Call& call : Calls(operation))
        n += ArgsHave(call, part) ? 1 : 0;
    return n;
}

inline std::string ChnArg(CHN_ID chn)
{
    return "chn=" + std::to_string(chn) + " ";
}

inline int LogCount(int level, const QString& text)
{
    return SimControl::LogLines().count(QStringLiteral("L%1 %2").arg(level).arg(text));
}

struct PageFixture {
    TestSite site;
    Notices notices;
    std::unique_ptr<PlayBackForm> page;

    PageFixture()
    {
        MyMessagBox::ClearTestAnswers();
        if (site.Login() != 0)
            qWarning("login failed");
        page.reset(new PlayBackForm(1));
        page->resize(1280, 800);
        page->show();
        SimControl::ClearCalls();
        SimControl::ClearLog();
    }
    ~PageFixture()
    {
        MyMessagBox::ClearTestAnswers();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Ui::PlayBackForm* ui() const { return page->ui; }
    PlaybackVideoManager* grid() const { return page->ui->oVideoPlay; }
    VideoPlaybackMgr* mgr(int i) const { return page->Pane(i)->GetPlaybackMgr(); }

    // Calls a slot of the page by name, as its signal would.
    template <typename... Args>
    void Invoke(const char* slot, Args... args)
    {
        if (!QMetaObject::invokeMethod(page.get(), slot, Qt::DirectConnection, args...))
            qWarning("no slot %s", slot);
    }

    // Chooses the chooser item of the value and reports it as the operator's choice.
    void Choose(int value)
    {
        // Sub-items live under their group, as the pop-up's tree shows them.
        RcdTypeComboBox* chooser = ui()->oRcdType;
        QAbstractItemModel* model = chooser->model();
        const QModelIndexList hits = model->match(model->index(0, 0), Qt::UserRole, value, 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        if (hits.isEmpty()) {
            qWarning("no chooser item %d", value);
            return;
        }
        chooser->setRootModelIndex(hits.first().parent());
        chooser->setCurrentIndex(hits.first().row());
        chooser->setRootModelIndex(QModelIndex());
        emit chooser->activated(hits.first().row());
    }

    // The Local source with the given radio button, the question answered Yes.
    void ToLocal(bool pictures)
    {
        (pictures ? ui()->radioBtnPicture : ui()->radioBtnRecord)->setChecked(true);
        MyMessagBox::QueueTestAnswer(1);
        ui()->btnLocalRecord->click();
    }

    void SelectDay(const QDate& day) { ui()->oCalendar->SetDateTime(QDateTime(day, QTime(12, 0))); }

    // Ticks channels in the picker as the operator does, one report per call.
    void Check(const QList<CHN_ID>& ids)
    {
        QList<CHN_ID> copy = ids;
        page->CheckChannels(copy);
    }

    // Texts of the notices shown so far, after every pane's worker answered what was
    // queued to it and the notices went through.
    QStringList NoticeTexts()
    {
        for (int i = 0; i < PlayBackForm::kPanes; ++i)
            WaitPaneAnswers(*page->Pane(i));
        notices.Settle();
        return notices.texts;
    }
};

} // namespace page_test
