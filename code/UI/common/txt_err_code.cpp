/*
 * Turns numeric result codes into translated messages for the user. One shared object, made by the
 * first GetInstance call, holds a table from code to text that InitErrorTable fills once; after
 * that the lookups only read it. GetErrorText is the base: the sentence form and the named form
 * both start from its result, so an unlisted code yields a readable text in each of them. The
 * batch summary stands apart and uses no table, only whether a result is zero. ReleaseInstance
 * ends the shared object, and the next GetInstance builds a new one with its texts translated
 * afresh.
 */
#include "txt_err_code.h"

// Null until the first GetInstance and again after ReleaseInstance; GetInstance tests it to decide
// whether to build the object.
TxtErrCode* TxtErrCode::s_instance = nullptr;

// Leaves the table empty. GetInstance fills it right after construction; an object without that
// step would answer each code with the unknown-error text.
TxtErrCode::TxtErrCode(QObject* parent) : QObject(parent) { }

// Builds the object on first use and hands out the same pointer until ReleaseInstance. The pointer
// stays owned here, so callers must not delete it. Creation takes no lock, so first calls from
// several threads need ordering from outside.
TxtErrCode* TxtErrCode::GetInstance()
{
    if (!s_instance) {
        s_instance = new TxtErrCode();
        // tr runs while the table is filled, so the stored texts take the language of the
        // translators installed at this moment. The application's translator has to be in place
        // before the first GetInstance; one installed later changes the unknown-error and batch
        // texts, which call tr on each use, but not the table.
        s_instance->InitErrorTable();
    }
    return s_instance;
}

// Pointers obtained earlier from GetInstance dangle after this call. Calling it with no instance,
// or twice, does nothing, as deleting null is allowed.
void TxtErrCode::ReleaseInstance()
{
    delete s_instance;
    // Without the reset GetInstance would find a non-null pointer and hand out the deleted object.
    s_instance = nullptr;
}

// Looks the code up and falls back to a text that carries the number, so that an unlisted code can
// still be identified. With 2002, which has no entry, the result in English is "Unknown
// error(2002).". Zero has no entry either, so callers need to test for success before asking for a
// text.
QString TxtErrCode::GetErrorText(int code) const
{
    // constFind leaves the table as it is for an unlisted code and tells a miss apart from an
    // entry with an empty text.
    const auto it = m_errorTable.constFind(code);
    if (it != m_errorTable.constEnd())
        return it.value();
    return tr("Unknown error(%1).").arg(code);
}

// Reshapes a message so that it can stand inside a longer sentence: lower-case first letter and no
// closing full stop. In English, code 1 turns from "Failed." into "failed". A message of several
// sentences comes back untouched, since cutting only its last stop would leave it half punctuated.
// The input is the translated text, which is why the ideographic full stop is handled beside the
// dot.
QString TxtErrCode::GetErrorTextInSentence(int code) const
{
    static const QChar kIdeographicStop(0x3002);
    QString text = GetErrorText(code);

    // Several sentences stay as they are; an ellipsis alone is not a second sentence.
    const int dots = text.count(QLatin1Char('.'));
    const int stops = text.count(kIdeographicStop);
    // Exactly three dots, together as an ellipsis: "Connecting..." has 3 and passes on, while an
    // ellipsis plus a separate full stop makes 4 and counts as several sentences.
    const bool ellipsisOnly = text.contains(QLatin1String("...")) && dots == 3;
    // Code 2042 in English has two dots and leaves here unchanged. One dot or one ideographic stop
    // is within the limit and goes on to be trimmed.
    if (!ellipsisOnly && (dots > 1 || stops > 1))
        return text;
    // An empty text has no stops and so gets this far; at(0) below needs at least one character.
    if (text.isEmpty())
        return text;

    const QChar first = text.at(0);
    // Plain A to Z is tested by range, characters from 0x80 up by Unicode category. An accented
    // capital is lowered too, while a Chinese character is neither upper nor lower case and stays,
    // as do digits.
    const bool upper = (first >= QLatin1Char('A') && first <= QLatin1Char('Z'))
        || (first.unicode() >= 0x80 && first.category() == QChar::Letter_Uppercase);
    if (upper)
        text[0] = first.toLower();

    // The ellipsis test comes first because a text ending in "..." also ends in a dot: without it
    // "connecting..." would lose one and become "connecting..". Either stop is a single QChar, so
    // chopping one unit removes it whole.
    if (!text.endsWith(QLatin1String("...")) && (text.endsWith(QLatin1Char('.')) || text.endsWith(kIdeographicStop)))
        text.chop(1);
    return text;
}

// Puts the given name before the message, as in "Door: Failed." for the name Door and code 1 in
// English. An empty name gives the plain message, with no stray colon in front.
QString TxtErrCode::GetNamedErrorText(const QString& name, int code) const
{
    if (name.isEmpty())
        return GetErrorText(code);
    // The two-argument form of arg fills both places in one pass. Chained calls would scan the
    // inserted name as well, so a name containing "%2" would take the error text into its own
    // middle.
    return tr("%1: %2").arg(name, GetErrorText(code));
}

// Sums up a batch by counting zero results as successes and the rest as failures, whatever their
// code. Results 0, 0 and 5 give "Result: 2 succeeded, 1 failed." in English; the single codes do
// not appear in the text.
QString TxtErrCode::GetBatchResultText(const std::list<CBatchTaskResult>& results) const
{
    int succeeded = 0;
    int failed = 0;
    for (const CBatchTaskResult& item : results) {
        if (item.nResult == 0)
            ++succeeded;
        else
            ++failed;
    }
    // An empty string means there is no failure to report: all succeeded or the list was empty.
    // Callers need to test for it before showing a message.
    if (failed == 0)
        return QString();
    return tr("Result: %1 succeeded, %2 failed.").arg(succeeded).arg(failed);
}

// Fills the table with one text per code. Codes come in ascending blocks with gaps, and a code
// from a gap ends in the unknown-error text. insert replaces an existing entry, so a code listed
// twice would silently keep its last text. Each literal is also the key under which Qt finds the
// translation, spaces and punctuation included: rewording one here detaches it from its
// translations until these are updated.
void TxtErrCode::InitErrorTable()
{
    m_errorTable.insert(1, tr("Failed."));
    m_errorTable.insert(2, tr("Invalid parameter."));
    m_errorTable.insert(3, tr("System failed."));
    m_errorTable.insert(4, tr("Function not supported."));
    m_errorTable.insert(5, tr("Insufficient memory."));
    m_errorTable.insert(6, tr("I/O failed."));
    m_errorTable.insert(7, tr("The name already exists."));
    m_errorTable.insert(8, tr("Object not found."));
    m_errorTable.insert(9, tr("Timeout."));
    m_errorTable.insert(10, tr("Not match."));
    m_errorTable.insert(11, tr("The task is being processed."));
    m_errorTable.insert(12, tr("Each process allows only one user to log in."));
    m_errorTable.insert(13, tr("Server busy."));
    m_errorTable.insert(14, tr("Range exceeded."));
    m_errorTable.insert(
        15, tr("Storage in MJPEG and JPEG format is not supported. Please check the video compression format."));
    m_errorTable.insert(16, tr("No more channels are allowed."));
    m_errorTable.insert(17, tr("Please select one video channel."));
    m_errorTable.insert(18, tr("No more decoding channels are allowed."));
    m_errorTable.insert(19, tr("No more devices are allowed."));

    m_errorTable.insert(1000, tr("Failed to connect to database."));
    m_errorTable.insert(1001, tr("Failed to operate database."));
    m_errorTable.insert(1002, tr("Auto submitting mode."));
    m_errorTable.insert(1003, tr("Database operation exception."));

    m_errorTable.insert(2000, tr("SDK initialization failed."));
    m_errorTable.insert(2001, tr("Failed to call SOAP."));
    m_errorTable.insert(2003, tr("Invalid device capability format."));
    // The one table text ending in an ellipsis; GetErrorTextInSentence makes it "connecting..."
    // with all three dots kept.
    m_errorTable.insert(2004, tr("Connecting..."));
    m_errorTable.insert(2005, tr("Disconnected."));
    m_errorTable.insert(2007, tr("Invalid device serial code."));
    m_errorTable.insert(2008, tr("Device serial code expired."));
    m_errorTable.insert(2009, tr("Incorrect device password."));
    m_errorTable.insert(2010, tr("Device IP conflict."));
    m_errorTable.insert(2013, tr("Configuration not modified."));
    m_errorTable.insert(2014, tr("Server mode."));
    m_errorTable.insert(2015, tr("The content of the protocol is invalid."));
    m_errorTable.insert(2016, tr("The preset does not exist."));
    m_errorTable.insert(2019, tr("The camera does not exist."));
    m_errorTable.insert(2020, tr("Camera offline."));
    m_errorTable.insert(2021, tr("The camera is not a PTZ camera and you cannot add a preset."));
    m_errorTable.insert(2022, tr("Bandwidth not enough."));
    m_errorTable.insert(2023, tr("The user is offline."));
    m_errorTable.insert(2025, tr("Encoding capability not supported."));
    m_errorTable.insert(2026, tr("You do not have device or operate permission."));
    m_errorTable.insert(2027, tr("The view name already exists."));
    m_errorTable.insert(2028, tr("The emap name already exists."));
    m_errorTable.insert(2029, tr("The hot spot name already exists."));
    m_errorTable.insert(2030, tr("The hot zone name already exists."));
    m_errorTable.insert(2031, tr("The device name already exists."));
    m_errorTable.insert(2032, tr("The IP address already exists."));
    // Same text as code 7. Both share one translation, and a text cannot be traced back to a
    // single code.
    m_errorTable.insert(2033, tr("The name already exists."));
    m_errorTable.insert(2034, tr("The device has been deleted."));
    m_errorTable.insert(2035, tr("Failed to connect to server."));
    m_errorTable.insert(2036, tr("The device name has already been registered."));
    m_errorTable.insert(2037, tr("The register code does not exist."));
    m_errorTable.insert(2038, tr("The device has already been registered."));
    m_errorTable.insert(2039, tr("The device has not been registered."));
    m_errorTable.insert(2040, tr("Failed to connect to the SMTP server. Please check server settings."));
    m_errorTable.insert(2041, tr("Failed to authenticate on the SMTP server. Please check the username or password."));
    m_errorTable.insert(2042, tr("Failed to send the email. Please check the recipient's address."));
    m_errorTable.insert(2043, tr("The decoding channel is already in use."));
    m_errorTable.insert(2044, tr("Channel occupied."));
    m_errorTable.insert(2045, tr("Failed to set layout."));
    m_errorTable.insert(2049, tr("Channel is not bound."));
    m_errorTable.insert(2050, tr("Cascade splice not supported."));
    m_errorTable.insert(2051, tr("Failed to set splice."));
    m_errorTable.insert(2052, tr("Cannot share with yourself."));
    m_errorTable.insert(2053, tr("Invalid keyboard number for the camera."));
    m_errorTable.insert(2054, tr("Invalid keyboard number for the decoder."));
    m_errorTable.insert(2055, tr("Invalid keyboard number for the window."));
    m_errorTable.insert(2056, tr("Invalid window number. "));
    m_errorTable.insert(2057, tr("No match found."));
    m_errorTable.insert(2059, tr("Decoding device offline."));
    m_errorTable.insert(2060, tr("Video lost."));
    m_errorTable.insert(2061, tr("User has been locked."));
    m_errorTable.insert(2062, tr("Not within valid period."));
    m_errorTable.insert(2063, tr("Login failed. Please change the password into a strong one locally and try again."));
    m_errorTable.insert(2064, tr("Login failed. Please contact admin to set a strong password and then try again."));
    m_errorTable.insert(2065, tr("Your IP address is on the blacklist. Please contact admin."));
    m_errorTable.insert(2068, tr("The number of images reached the upper limit."));
    m_errorTable.insert(2069, tr("The root map already exists."));
    m_errorTable.insert(2070, tr("Register code already exists."));
    m_errorTable.insert(2071, tr("The channel has already been bound."));
    m_errorTable.insert(2073, tr("Failed to export."));
    m_errorTable.insert(2074, tr("The cache queue is full."));
    m_errorTable.insert(2075, tr("Recording saved."));
    m_errorTable.insert(2076, tr("Recording already opened."));
    m_errorTable.insert(2077, tr("The snapshot format is not supported."));
    m_errorTable.insert(2078, tr("Not enough disk space."));
    m_errorTable.insert(2079, tr("Single snapshot failed."));
    m_errorTable.insert(2080, tr("Playback ended abnormally."));
    m_errorTable.insert(2081, tr("Playback ended."));
    m_errorTable.insert(2082, tr("No more playback/download allowed."));
    m_errorTable.insert(2083, tr("The device does not support smart playback."));
    m_errorTable.insert(2084, tr("The person does not exist."));
    m_errorTable.insert(2085, tr("The person already exists."));
    m_errorTable.insert(2086, tr("The card already exists."));
    m_errorTable.insert(2087, tr("The card does not exist."));
    m_errorTable.insert(2088, tr("The number of cards reached the upper limit."));
    m_errorTable.insert(2089, tr("Alarm-triggered video is playing on video wall."));
    m_errorTable.insert(2090, tr("Switching video wall scene."));
    m_errorTable.insert(2091, tr("No more scenes allowed."));
    m_errorTable.insert(2092, tr("Sequence resource is playing on video wall."));
    m_errorTable.insert(2093, tr("Please open window(s) first."));
    m_errorTable.insert(2094, tr("Failure. Too may windows overlap."));
    m_errorTable.insert(2095, tr("You are using a temporary password. Please change it on the Web client first."));
    m_errorTable.insert(2096, tr("Temporary password is usable on LAN only."));
    m_errorTable.insert(2097, tr("The image size exceeded the upper limit."));
    m_errorTable.insert(2099, tr("No member in this face library."));
    m_errorTable.insert(2100, tr("No more face libraries allowed."));
    m_errorTable.insert(2101, tr("No more monitoring tasks allowed."));
    m_errorTable.insert(2102, tr("No more members allowed in this face library."));
    m_errorTable.insert(2103, tr("Empty ID number."));
    m_errorTable.insert(2104, tr("The ID number already exists."));
    m_errorTable.insert(2105, tr("The versions of face recognition algorithm do not match."));
    m_errorTable.insert(2106, tr("The face library is in use by a monitoring task."));
    m_errorTable.insert(2107, tr("The camera is in use by a monitoring task."));

    m_errorTable.insert(5000, tr("Operation failed."));
    m_errorTable.insert(5001, tr("Device stream full."));
    m_errorTable.insert(5002, tr("No more stream is allowed or the stream type is not enabled in the device."));
    m_errorTable.insert(5003, tr("Device stream terminated."));
    m_errorTable.insert(5004, tr("The device stream does not exist."));
    m_errorTable.insert(5005, tr("User password has been modified."));
    m_errorTable.insert(5006, tr("User has been deleted."));
    m_errorTable.insert(5007, tr("User mode changed."));
    m_errorTable.insert(5008, tr("Failed to obtain file/folder status."));
    m_errorTable.insert(5009, tr("The file does not exist."));
    m_errorTable.insert(5010, tr("User has not been authorized."));
    m_errorTable.insert(5011, tr("The number of users reached the upper limit."));
    m_errorTable.insert(5012, tr("The user does not exist."));
    m_errorTable.insert(5013, tr("Incorrect username or password."));
    m_errorTable.insert(5014, tr("User failed to keep alive."));
    m_errorTable.insert(5015, tr("SDK not initialized."));
    m_errorTable.insert(5016, tr("SDK has been initialized."));
    m_errorTable.insert(5018, tr("Failed to create thread."));
    m_errorTable.insert(5019, tr("Buffer for receiving data is too small."));
    m_errorTable.insert(5020, tr("Failed to create listening socket."));
    m_errorTable.insert(5021, tr("Cannot subscribe more."));
    m_errorTable.insert(5022, tr("Failed to send request."));
    m_errorTable.insert(5023, tr("Request timed out."));
    m_errorTable.insert(5024, tr("Only admin can upgrade."));
    m_errorTable.insert(5025, tr("Upgrade has not been started yet."));
    m_errorTable.insert(5026, tr("Upgrade in process."));
    m_errorTable.insert(5027, tr("Insufficient memory for upgrade."));
    m_errorTable.insert(5028, tr("Error occurred when opening image file."));
    m_errorTable.insert(5029, tr("FLASH upgrade error."));
    m_errorTable.insert(5030, tr("Cannot load multiple upgrade processes simultaneously."));
    m_errorTable.insert(5031, tr("Upgrade timed out."));
    m_errorTable.insert(5032, tr("IP address conflict."));
    m_errorTable.insert(5034, tr("Invalid configuration file."));
    m_errorTable.insert(5035, tr("No more audio service allowed."));
    m_errorTable.insert(5037, tr("The route is in use and cannot be deleted."));
    m_errorTable.insert(5038, tr("The serial port mode does not match."));
    m_errorTable.insert(5040, tr("The route does not exist."));
    m_errorTable.insert(5041, tr("The number of actions in mode route reached the upper limit."));
    m_errorTable.insert(5042, tr("Network error."));
    m_errorTable.insert(5043, tr("User already logged in."));
    m_errorTable.insert(5044, tr("Authorization failed."));
    m_errorTable.insert(5045, tr("Invalid IP."));
    m_errorTable.insert(5049, tr("Task full."));
    m_errorTable.insert(5051, tr("Stop when storage is full."));
    m_errorTable.insert(5053, tr("Read/write failed."));
    m_errorTable.insert(5054, tr("Service unavailable."));
    m_errorTable.insert(5055, tr("Service stopped."));
    m_errorTable.insert(5056, tr("Service running."));
    m_errorTable.insert(5057, tr("Port conflict."));
    m_errorTable.insert(5058, tr("The code already exists."));
    m_errorTable.insert(5060, tr("Device upgrade failed because the version number does not match."));
    m_errorTable.insert(5061, tr("Device upgrade failed because device type does not match."));
    m_errorTable.insert(5062, tr("Device upgrade failed possibly because memory application failed."));
    // An entry need not describe a failure: this one and 2075 report something that worked, yet
    // GetBatchResultText goes by non-zero alone.
    m_errorTable.insert(5063, tr("Live video established."));
    m_errorTable.insert(5064, tr("Media stream not ready."));
    m_errorTable.insert(5065, tr("Resource required by live video has been occupied."));
    m_errorTable.insert(5066, tr("Failed to set the preset."));
    m_errorTable.insert(5067, tr("Failed to query presets."));
    m_errorTable.insert(5068, tr("Invalid preset."));
    m_errorTable.insert(5069, tr("Failed to operate the PTZ."));
    m_errorTable.insert(5070, tr("You do not have permission."));
    m_errorTable.insert(5071, tr("The number of users reached the upper limit."));
    m_errorTable.insert(5072, tr("Username already exists."));
    m_errorTable.insert(5074, tr("No write permission for the network disk."));
    // Differs from 5013 only in capital letters, which makes it a separate key with its own
    // translation.
    m_errorTable.insert(5092, tr("Incorrect Username or Password."));
    m_errorTable.insert(5093, tr("Network Disconnected."));
    m_errorTable.insert(5096, tr("No more broadcast service allowed."));
    m_errorTable.insert(5097, tr("Audio channel occupied."));
    m_errorTable.insert(5098, tr("The preset is in use by auto guard. Please disable auto guard first."));
    m_errorTable.insert(5099, tr("The patrol route is in use by auto guard. Please disable auto guard first."));
    m_errorTable.insert(5100, tr("Failed to start recording route."));
    m_errorTable.insert(5101, tr("Failed to end recording route."));
    m_errorTable.insert(5102, tr("Failed to search the patrol route."));
    m_errorTable.insert(5103, tr("Failed to set the patrol route."));
    m_errorTable.insert(5104, tr("The set presets are not continuous."));
    m_errorTable.insert(5105, tr("The preset is in use by a route and cannot be deleted."));
    m_errorTable.insert(5106, tr("The PTZ is in use."));
    m_errorTable.insert(5107, tr("The system administrator cannot be deleted."));
    m_errorTable.insert(5108, tr("The function is not supported."));
    m_errorTable.insert(5109, tr("Insufficient bandwidth to receive streams."));
    m_errorTable.insert(5110, tr("Insufficient bandwidth to send streams."));
    m_errorTable.insert(5111, tr("Login timed out."));
    m_errorTable.insert(5113, tr("P2P access failed. Please contact technical support."));

    m_errorTable.insert(8000, tr("Failed to initialize player."));
    m_errorTable.insert(8001, tr("Failed to allocate player channel."));
    m_errorTable.insert(8002, tr("The player channel does not exist."));
    m_errorTable.insert(8003, tr("Player start stream failed."));
    m_errorTable.insert(8004, tr("Failed to start playing."));
    m_errorTable.insert(8006, tr("Remaining disk space lower than the threshold."));
    m_errorTable.insert(8007, tr("Insufficient free disk space."));
    m_errorTable.insert(8008, tr("No decoded images can be captured."));
    m_errorTable.insert(8009, tr("Snapshot failed in a continuous snapshot process."));
    m_errorTable.insert(8010, tr("Failed to write file."));
    m_errorTable.insert(8011, tr("File corrupted."));
    m_errorTable.insert(8012, tr("Media encoding format does not support recording."));
    m_errorTable.insert(8013, tr("Media data processing failed."));
    m_errorTable.insert(8015, tr("Stream resolution changed."));
    m_errorTable.insert(8016, tr("An error occurred during two-way audio or broadcast."));
    m_errorTable.insert(8017, tr("Audio device not ready."));
    m_errorTable.insert(8018, tr("Stop manually."));
    m_errorTable.insert(8019, tr("Slip by rule."));
    m_errorTable.insert(8020, tr("Capacity is full."));

    m_errorTable.insert(11000, tr("The storage stopped abnormally."));
    m_errorTable.insert(11001, tr("The array already exists."));
    m_errorTable.insert(11002, tr("Non-array mode."));
    m_errorTable.insert(11003, tr("No recording schedule for the channel."));
    m_errorTable.insert(11004, tr("No disk or disk abnormal."));
    m_errorTable.insert(11005, tr("Slot 1 disk is abnormal."));
    // Two sentences, so GetErrorTextInSentence returns the English text unchanged.
    m_errorTable.insert(
        11006, tr("The system detected that slot 1 disk has been removed. Please insert the disk first."));
}
