#pragma once
// Steps of the program's start-up that do not need the login or the main window.

#include <QFont>
#include <QString>

class Frame;
class QWidget;

namespace AppStartup {

// Ignores SIGPIPE and blocks every signal in the calling thread, so that every
// thread started later inherits the mask. Writes "Block SIGPIPE" when blocking fails.
void BlockSignals();
// A descriptor that reads SIGTERM, SIGINT and SIGHUP, which stay blocked in every
// thread, for a QSocketNotifier on the GUI thread; -1 when none can be opened.
int OpenQuitSignals();
// The number of the signal waiting on fd, 0 when none could be read.
int ReadQuitSignal(int fd);
// Ends the client as the operator would, without the exit question: cancels the
// start-up login dialog, or closes the main window (or leaves the event loop when a
// task keeps it from closing). Returns false when that cannot be done yet (no event
// loop runs, or the start-up login is under way); the caller tries again later.
bool QuitOnSignal(Frame* frame);
// Registers the library's id types for queued signals, by name.
void RegisterIdTypes();
// "微软雅黑" at 12 points for exactly "Chs", otherwise "Arial" at 12 points.
QFont ChooseFont(const QString& languageCode);
// The style sheet's text up to its first NUL byte; empty when the file does not open.
QString ReadStyleSheet(const QString& path);
// Applies the style sheet, with link colours readable on its dark backgrounds (rich
// text takes them from the application palette when it is set).
void ApplyStyleSheet(const QString& styleSheet);
// Tells the operator, and the log, that a staged configuration import was not applied
// (the result-code text; it is tried again at the next start). Runs a message box.
void ReportImportFailure(int code);
// Tells why the site could not be started (the result's text) and where its data
// folder is, in a box the operator closes before the program ends.
void ReportStartFailure(int code);
// What the operator must know of the install-wide settings before logging in: those read
// as their defaults because the stored ones could not be read, and a saved password lost
// with the key that sealed it. Empty when every record read whole; one line each.
QString StoredSettingsNotice();
// The configured language code (settings 901).
QString ReadLanguageCode();
// The product name of this build (settings 900).
QString ReadProductName();

// Login at start-up, once the service runs: creates the hidden main window, tries the
// automatic login and otherwise runs the login dialog; rebuilds the main window after
// a language change. Returns -1 when the client goes on (frame then holds the main
// window), or the exit code (0 when the operator cancelled: the main window is gone
// and the service cleaned up).
int LoginAtStartup(Frame*& frame, QWidget* splash, const QString& configuredLanguage);

}  // namespace AppStartup
