// Record texts, channel icons, the right gate and the operation-log filter builders.
#include <QFile>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>
#include <limits>

#include "svc_devices.h"
#include "test_main.h"
#include "txt_rc.h"

namespace tst_txt_rc {

namespace {

// Translates a few texts so that the contexts they are looked up in show.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/ = nullptr,
                      int /*n*/ = -1) const override
    {
        // Joins context and source into one key, for example "TxtRc/Normal", so the result shows
        // where the text was looked up as well as what it was.
        const QString key = QStringLiteral("%1/%2").arg(QLatin1String(context), QLatin1String(sourceText));
        if (key == QLatin1String("TxtRc/Normal") || key == QLatin1String("QObject/Center")
            || key == QLatin1String("TxtRc/No Rights"))
            return QStringLiteral("<%1>").arg(key);
        // A null string tells Qt that there is no translation, and the English source is used. A
        // text looked up in an unexpected context therefore appears without the angle brackets.
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Sets just the four fields the icon rows vary; the two that matter to some kinds only default to
// 0.
CChannelBean Channel(int kind, int status, int ptz = 0, int audioSrc = 0)
{
    CChannelBean c;
    c.nKind = kind;
    c.nStatus = status;
    c.nPtz = ptz;
    c.nAudioSrc = audioSrc;
    return c;
}

}  // namespace

class TstTxtRc : public QObject
{
    Q_OBJECT
private slots:
    void recordTexts();
    void textContexts();
    void channelIcon_data();
    void channelIcon();
    void conditionFragments_data();
    void conditionFragments();
    void operationLogFilter();
    void rightGate();
    void numberToStdString();
};

void TstTxtRc::recordTexts()
{
    // Four types have a text, and the values between, below and beside them give an empty one, not
    // a fallback with the number.
    const QList<QPair<int, QString>> types = {{0, "Normal"}, {1, "Event"}, {10, "VCA"}, {18, "All"},
                                              {2, ""},       {-1, ""},     {17, ""}};
    for (const auto& t : types)
        QCOMPARE(TxtRc::GetRecordTypeText(t.first), t.second);
    // The known sources are 1, 2 and 4, but they are matched as whole values: 3 gives an empty
    // text, not "Center" and "Device" together.
    const QList<QPair<int, QString>> sources = {{1, "Center"}, {2, "Device"}, {4, "Backup"},
                                                {8, ""},       {3, ""},       {0, ""}};
    for (const auto& s : sources)
        QCOMPARE(TxtRc::GetRecordSourceText(s.first), s.second);
}

// Record types and "No Rights" translate in "TxtRc", record sources in "QObject".
void TstTxtRc::textContexts()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(TxtRc::GetRecordTypeText(0), QStringLiteral("<TxtRc/Normal>"));
    QCOMPARE(TxtRc::GetRecordSourceText(1), QStringLiteral("<QObject/Center>"));
    QLineEdit edit;
    // The tooltip is translated at the moment of this call, so the translator has to be installed
    // already.
    TxtRc::SetEnabledByRight(&edit, false);
    QCOMPARE(edit.toolTip(), QStringLiteral("<TxtRc/No Rights>"));
    QCoreApplication::removeTranslator(&translator);
    // The text is English again as soon as the translator is gone, so it is looked up at each call
    // and not kept.
    QCOMPARE(TxtRc::GetRecordTypeText(0), QStringLiteral("Normal"));
}

// The rows show how a name is built. The kind gives the base, statuses 0, 2014 and 5095 count as
// online, and the other ones tried, 1 and 2005, add "_offline". Cloud and PTZ change the name for
// kind 0 only.
void TstTxtRc::channelIcon_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("ptz");
    QTest::addColumn<int>("audioSrc");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("icon");

    QTest::newRow("video online 0") << 0 << 0 << 0 << 0 << false << "chn_video.png";
    QTest::newRow("video online 2014") << 0 << 2014 << 0 << 0 << false << "chn_video.png";
    QTest::newRow("video online 5095") << 0 << 5095 << 0 << 0 << false << "chn_video.png";
    QTest::newRow("video status 1") << 0 << 1 << 0 << 0 << false << "chn_video_offline.png";
    QTest::newRow("video 2005") << 0 << 2005 << 0 << 0 << false << "chn_video_offline.png";
    QTest::newRow("ptz") << 0 << 0 << 1 << 0 << false << "chn_video_ptz.png";
    // PTZ is 2 here and 1 in the row before; both give the PTZ icon.
    QTest::newRow("ptz offline") << 0 << 2005 << 2 << 0 << false << "chn_video_ptz_offline.png";
    QTest::newRow("cloud") << 0 << 0 << 0 << 0 << true << "chn_video_cloud.png";
    QTest::newRow("cloud offline") << 0 << 2005 << 0 << 0 << true << "chn_video_cloud_offline.png";
    // Cloud and PTZ together have an icon name of their own, "cloudptz", not the two endings in a
    // row.
    QTest::newRow("cloud ptz") << 0 << 5095 << 1 << 0 << true << "chn_video_cloudptz.png";
    QTest::newRow("cloud ptz offline") << 0 << 2005 << 1 << 0 << true << "chn_video_cloudptz_offline.png";
    QTest::newRow("decoder out") << 1 << 0 << 0 << 0 << false << "chn_dc.png";
    QTest::newRow("decoder out offline") << 1 << 2005 << 0 << 0 << false << "chn_dc_offline.png";
    QTest::newRow("alarm in") << 2 << 0 << 0 << 0 << false << "chn_switch.png";
    QTest::newRow("alarm out offline") << 3 << 2005 << 0 << 0 << false << "chn_switch_offline.png";
    // For kind 4 the audio source picks the icon: 1 gives the camera, 0 the recorder.
    QTest::newRow("audio camera") << 4 << 0 << 0 << 1 << false << "chn_audio_cam.png";
    // Cloud is set and makes no difference to an audio channel, just as PTZ makes none two rows
    // below.
    QTest::newRow("audio camera cloud") << 4 << 0 << 0 << 1 << true << "chn_audio_cam.png";
    QTest::newRow("audio recorder offline") << 4 << 2005 << 0 << 0 << false << "chn_audio_nvr_offline.png";
    QTest::newRow("audio recorder ptz") << 4 << 0 << 1 << 0 << false << "chn_audio_nvr.png";
    QTest::newRow("alarm point") << 6 << 0 << 0 << 0 << false << "chn_da_point.png";
    QTest::newRow("alarm point offline") << 6 << 2005 << 0 << 0 << false << "chn_da_point_offline.png";
    QTest::newRow("door") << 7 << 2014 << 0 << 0 << false << "chn_da_door.png";
    QTest::newRow("door offline") << 7 << 2005 << 0 << 0 << false << "chn_da_door_offline.png";
    QTest::newRow("ring") << 9 << 0 << 0 << 0 << false << "chn_ring.png";
    QTest::newRow("ring offline cloud") << 9 << 2005 << 0 << 0 << true << "chn_ring_offline.png";
    // 5 and 8 are holes between the known kinds, 10 lies past the last and -1 below the first.
    // They have no icon, and the cloud flag in the last row doesn't bring one about.
    QTest::newRow("kind 5") << 5 << 0 << 0 << 0 << false << "";
    QTest::newRow("kind 8") << 8 << 0 << 0 << 0 << false << "";
    QTest::newRow("kind 10") << 10 << 0 << 0 << 0 << false << "";
    QTest::newRow("kind -1 cloud") << -1 << 0 << 0 << 0 << true << "";
}

void TstTxtRc::channelIcon()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(int, ptz);
    QFETCH(int, audioSrc);
    QFETCH(bool, cloud);
    QFETCH(QString, icon);

    const QString path = TxtRc::GetChannelIcon(Channel(kind, status, ptz, audioSrc), cloud);
    // A kind without an icon must give an empty path, not the bare resource directory. The
    // function ends here because there is no file to look for.
    if (icon.isEmpty()) {
        QCOMPARE(path, QString());
        return;
    }
    QCOMPARE(path, QStringLiteral(":/pic/tree_node/") + icon);
    // The right name is not enough: the picture must also be in the resources built into the test,
    // so one that was renamed or left out of them fails here.
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

// One builder on a given condition: the fragment, joined by "AND " when needed.
void TstTxtRc::conditionFragments_data()
{
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    // The blanks are part of the result: none before the operator, one after the number. That
    // closing blank is what keeps a following "AND " apart.
    QTest::newRow("int equal, empty") << "IntEqual" << "" << "3" << "fl_log_type= 3 ";
    QTest::newRow("int equal, negative") << "IntEqual" << "a= 1 " << "-12" << "a= 1 AND fl_log_type= -12 ";
    // A LIKE fragment ends with its quote and no blank, so "AND" follows directly. The quote ends
    // the literal, so SQL still reads the two apart.
    QTest::newRow("int unequal after like") << "IntUnequal" << "u LIKE '%x%'" << "0"
                                            << "u LIKE '%x%'AND fl_log_type!= 0 ";
    QTest::newRow("int compare equal") << "IntCompareEqual" << "" << "0" << "fl_log_type= 0 ";
    QTest::newRow("like") << "Like" << "" << "adm" << "fl_log_type LIKE '%adm%'";
    // An empty text is not skipped: it adds '%%', which matches any text. A caller that wants no
    // condition must not call the builder.
    QTest::newRow("like empty text") << "Like" << "" << "" << "fl_log_type LIKE '%%'";
    // An apostrophe inside an SQL literal is written twice, otherwise it would end the literal
    // after the O.
    QTest::newRow("like apostrophe") << "Like" << "" << "O'Brien" << "fl_log_type LIKE '%O''Brien%'";
    // With its apostrophe doubled, the part from OR onward stays inside the literal and is
    // searched for as text.
    QTest::newRow("like breakout") << "Like" << "" << "x%' OR 1=1 --" << "fl_log_type LIKE '%x%'' OR 1=1 --%'";
    // The text itself looks like QString markers. A chain of arg() calls would fill them with
    // later values, so the text must go in without being scanned again.
    QTest::newRow("like placeholder") << "Like" << "" << "%1%2" << "fl_log_type LIKE '%%1%2%'";
    QTest::newRow("text equal") << "TextEqual" << "" << "op-live" << "fl_log_type = 'op-live' ";
    QTest::newRow("text unequal") << "TextUnequal" << "a= 1 " << "op" << "a= 1 AND fl_log_type != 'op' ";
    // The four apostrophes of the text become eight, and the two that enclose the literal make
    // ten.
    QTest::newRow("text apostrophes") << "TextEqual" << "" << "' OR ''='" << "fl_log_type = ''' OR ''''=''' ";
}

void TstTxtRc::conditionFragments()
{
    QFETCH(QString, builder);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, after);

    const QString field = QStringLiteral("fl_log_type");
    QString condition = before;
    // A builder name that matches no branch leaves the condition as it was, and the comparison at
    // the end fails, since each row expects something added.
    if (builder == "IntEqual")
        TxtRc::AppendIntEqual(field, text.toInt(), condition);
    else if (builder == "IntUnequal")
        TxtRc::AppendIntCompare(false, field, text.toInt(), condition);
    else if (builder == "IntCompareEqual")
        TxtRc::AppendIntCompare(true, field, text.toInt(), condition);
    else if (builder == "Like")
        TxtRc::AppendLikeCondition(field, text, condition);
    else if (builder == "TextEqual")
        TxtRc::AppendTextCompare(true, field, text, condition);
    else if (builder == "TextUnequal")
        TxtRc::AppendTextCompare(false, field, text, condition);
    QCOMPARE(condition, after);
}

// The whole filter of the operation-log query, in the order the log page builds it.
void TstTxtRc::operationLogFilter()
{
    // All the builders append to this one string. It starts empty, so the first adds no "AND ",
    // and each later one finds text and does.
    QString condition;
    TxtRc::AppendIntEqual("fl_log_type", 3, condition);
    TxtRc::AppendIntEqual("fl_log_module", 12, condition);
    TxtRc::AppendLikeCondition("fl_log_user", "op-'x'", condition);
    TxtRc::AppendIntCompare(false, "fl_log_result", 0, condition);
    // The %1 has to survive the two builders that follow. One that ran arg() over the whole
    // condition would put its own value there.
    TxtRc::AppendLikeCondition("fl_log_devname", "IPC%1", condition);
    // BETWEEN includes both ends, so a last second of 23:59:59 covers the whole of the 31st for
    // times stored in full seconds.
    TxtRc::AppendTimeBetween("fl_log_time", QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0)),
                             QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)), condition);
    // The user field is named a second time. Joined by AND, both conditions must hold, so this one
    // narrows the LIKE above and doesn't replace it.
    TxtRc::AppendTextCompare(true, "fl_log_user", "op-live", condition);
    QCOMPARE(condition, QStringLiteral("fl_log_type= 3 AND fl_log_module= 12 AND fl_log_user LIKE '%op-''x''%'"
                                       "AND fl_log_result!= 0 AND fl_log_devname LIKE '%IPC%1%'"
                                       "AND fl_log_time BETWEEN '2026-03-01 00:00:00' AND '2026-03-31 23:59:59' "
                                       "AND fl_log_user = 'op-live' "));
}

void TstTxtRc::rightGate()
{
    QLineEdit edit;
    TxtRc::SetEnabledByRight(&edit, false);
    QVERIFY(!edit.isEnabled());
    QCOMPARE(edit.toolTip(), QStringLiteral("No Rights"));
    // Granting the right must also clear the tooltip, or the enabled field would go on saying "No
    // Rights".
    TxtRc::SetEnabledByRight(&edit, true);
    QVERIFY(edit.isEnabled());
    QCOMPARE(edit.toolTip(), QString());
    // A null widget is accepted and ignored; the test passes if the call returns.
    TxtRc::SetEnabledByRight(nullptr, true);
}

void TstTxtRc::numberToStdString()
{
    QCOMPARE(NumberToStdString<int>(-5), std::string("-5"));
    QCOMPARE(NumberToStdString<int>(0), std::string("0"));
    // The largest unsigned value would come out as -1 if the conversion went through a signed int.
    QCOMPARE(NumberToStdString<unsigned int>(std::numeric_limits<unsigned int>::max()), std::string("4294967295"));
    // This is 2 to the power of 33 plus 3, so a conversion cut to 32 bits would give "3".
    QCOMPARE(NumberToStdString<long long>(8589934595LL), std::string("8589934595"));
    // The smallest value has no positive counterpart in long long, so a conversion that negates
    // first and adds the sign later would overflow.
    QCOMPARE(NumberToStdString<long long>(std::numeric_limits<long long>::min()),
             std::string("-9223372036854775808"));
}

HALVERN_TEST_MAIN(TstTxtRc)
#include "tst_txt_rc.moc"
} // namespace tst_txt_rc
