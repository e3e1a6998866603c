// Renders every built dialog and widget on a real X server with the shipped style sheet,
// loaded as the program loads it, and saves each as a PNG. Fails when a visible button
// shows nothing but one flat colour (no text, icon or picture) or when the text of a
// button or a one-line label does not fit its contents rectangle.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QtTest>
#include <functional>
#include <memory>

#include "custom_calendar.h"
#include "custom_check.h"
#include "exit_dialog.h"
#include "icon_btn.h"
#include "ip_address.h"
#include "login_dlg.h"
#include "login_lower_ver_dlg.h"
#include "login_ver_dlg.h"
#include "main_tab_button.h"
#include "module_btn.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "progress_bar_dialog.h"
#include "screen_shot.h"
#include "search_edit.h"
#include "splash_screen.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_frame_title.h"
#include "widget_form.h"

namespace tst_screenshots {

namespace {

// A window to render: built and shown by make(), owned by the test unless it is one of
// the application's single instances (then done() puts it away).
struct Shot {
    QWidget* window = nullptr;
    // Decides in render() whether a unique_ptr deletes the window afterwards. It must be false for
    // the shared MyMessagBox and PopInfo instances, because later cases use them again and
    // cleanupTestCase() calls their ReleaseInstance().
    bool owned = true;
    // May be empty, so render() tests it before the call. It runs after the window has been
    // checked but before the faults are verified, so a case that fails on its faults still leaves
    // the shared instance ready for the next one.
    std::function<void()> done;
};

using Maker = std::function<Shot()>;

// The makers in Cases() are free functions and lambdas without captures, so they cannot reach the
// members of the test object. initTestCase() fills both pointers before the first render(), and
// the unique_ptr members of the class keep the ownership.
TestSite* g_site = nullptr;
QWidget* g_mainFrame = nullptr;  // stands in for the main window the notice is placed by

// Shows w and passes its ownership to render(), so w must come from new and have no other owner.
// Callers set sizes, texts and states before this call, so the window is already in its final
// state when it is first exposed.
Shot Owned(QWidget* w)
{
    w->show();
    return {w, true, nullptr};
}

Shot MessageBox(int type, const QString& text)
{
    // The three message cases share this one instance, so type and text are set anew before each
    // show, and the hide() in the last field makes the next case start from a hidden box.
    MyMessagBox* box = MyMessagBox::GetInstance();
    box->SetMessage(type, text);
    box->show();
    return {box, false, [box] { box->hide(); }};
}

Shot Notice(const PopMsg& msg)
{
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetMainFrame(g_mainFrame, 1920);
    // The message under test goes in first so that it is the one on display; the second only waits
    // behind it.
    pop->ShowMsg(msg);
    pop->ShowMsg(PopMsg(1, QStringLiteral("Waiting notice")));  // enables Next
    // Closing the notice stops its timer and empties the queue for the next case.
    return {pop, false, [pop] { pop->findChild<QPushButton*>(QStringLiteral("PopFrameClosed"))->click(); }};
}

Shot Calendar(int mode)
{
    auto* cal = new CustomCalendar;
    cal->SetCalendarMode(mode);
    // A fixed value instead of the current time keeps the selected date and time the same in the
    // pictures of every run.
    cal->SetDateTime(QDateTime(QDate(2026, 3, 18), QTime(9, 5, 7)));
    cal->resize(341, 268);
    return Owned(cal);
}

// The main window's title bar form with the object names and roles the title bar gives it.
Shot TitleBar(bool maximised)
{
    auto* bar = new QWidget;
    auto* ui = new Ui::FrameTitle;
    ui->setupUi(bar);
    // Qt matches style sheet selectors when a widget is polished, which happens at the latest on
    // its first show. The names are therefore given before Owned() shows the bar; a name changed
    // later would need a new polish to take effect.
    ui->titleFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->mainBtn_3->setObjectName(QStringLiteral("FrameMenu"));
    ui->changeBtn->setObjectName(QStringLiteral("FrameUser"));
    ui->lockBtn->setObjectName(QStringLiteral("FrameLock"));
    ui->sosBtn->setObjectName(QStringLiteral("FrameManual"));
    ui->serviceBtn->setObjectName(QStringLiteral("FrameService"));
    ui->minBtn->setObjectName(QStringLiteral("FrameMin"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    // setChecked() does nothing on a button that is not checkable, so this call has to come first.
    ui->maxBtn->setCheckable(true);
    ui->maxBtn->setChecked(maximised);
    ui->lblAppName->setText(QStringLiteral("Demo VMS"));
    // The Ui object holds only pointers. The widgets that setupUi() made are children of bar and
    // live on until render() deletes bar.
    delete ui;
    bar->resize(1280, 60);
    return Owned(bar);
}

// The home page's module buttons, four to a row in a 1280-pixel window, and the small
// icon buttons in one row.
Shot ModuleButtons(bool small)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("NormalCentralFrameBg"));
    auto* grid = new QGridLayout(panel);
    // The cell is worked out from m - 1. With four to a row, value 6 gives 5 / 4 = 1 and 5 % 4 =
    // 1, so row 1, column 1; small buttons wrap after eight, so value 9 goes to row 1, column 0.
    for (int m = BTN_LIVE; m < BTN_COUNT; ++m) {
        if (small)
            grid->addWidget(new IconBtn(static_cast<PAGE_BTN_E>(m), panel), (m - 1) / 8, (m - 1) % 8);
        else
            grid->addWidget(new ModuleBtn(static_cast<PAGE_BTN_E>(m), panel), (m - 1) / 4, (m - 1) % 4);
    }
    // The panel of small buttons gets no size of its own and takes the one its layout asks for
    // when it is shown.
    if (!small)
        panel->resize(1280, 560);
    return Owned(panel);
}

// A tab row as the main window's tab bar holds it: the first tab current, the second hovered.
class TabStrip : public QWidget, public MainTabContainer
{
public:
    TabStrip()
    {
        auto* row = new QHBoxLayout(this);
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        for (int page = 0; page < 4; ++page) {
            auto* tab = new MainTabButton(static_cast<TAB_PAGE_E>(page), this);
            tab->SetContainer(this);
            m_tabs.append(tab);
            row->addWidget(tab);
        }
        // The stretch takes the spare width, so the tabs stay together on the left instead of
        // spreading over the whole strip.
        row->addStretch();
        // Styling waits for a second pass because a tab can ask its container about its
        // neighbours. Inside the loop above, TabButton(3) would still index past the end of m_tabs
        // until the last tab is appended.
        for (MainTabButton* tab : m_tabs)
            tab->UpdateStyle();
    }
    int CurrentPage() const override { return 0; }
    // Page numbers double as positions in m_tabs, since the constructor appends the tabs in page
    // order. Anything outside 0 to 3 gives null, because at() accepts valid positions only.
    MainTabButton* TabButton(int page) const override { return page >= 0 && page < 4 ? m_tabs.at(page) : nullptr; }
    QList<MainTabButton*> VisibleTabs() const override { return m_tabs; }

private:
    QList<MainTabButton*> m_tabs;
};

Shot CheckBoxes()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    const char* texts[] = {"Unchecked", "Checked", "Disabled", "Disabled, checked"};
    for (int i = 0; i < 4; ++i) {
        auto* check = new CustomCheck(panel);
        check->SetText(QString::fromLatin1(texts[i]));
        // Odd positions are checked and the first two are enabled, which yields all four
        // combinations in the order of texts: i = 3 is checked and disabled, i = 0 neither.
        check->SetChecked(i % 2 == 1);
        check->setEnabled(i < 2);
        grid->addWidget(check, i, 0);
    }
    return Owned(panel);
}

// Builds the dialog with 0 as its first argument and lets prepare change it before it is shown.
// The switch-user case needs another mode and therefore creates its dialog directly.
Shot Login(const std::function<void(LoginDlg*)>& prepare)
{
    auto* dlg = new LoginDlg(0, nullptr);
    prepare(dlg);
    return Owned(dlg);
}

// The name serves both as the test row's name and as the PNG's file name. It has to be unique, or
// one picture would overwrite another, and may hold only characters that are valid in a file name.
struct Case {
    const char* name;
    Maker make;
};

const QList<Case>& Cases()
{
    // Built once on the first call and then shared, so an index stored by render_data() means the
    // same case in render(). Building the list creates no widgets; that happens only when render()
    // calls make().
    static const QList<Case> cases = {
        {"login_ip", [] { return Login([](LoginDlg*) {}); }},
        {"login_ip_server_entry",
            [] {
                return Login([](LoginDlg* d) {
                    // The object names have to match those in the dialog: findChild() returns null
                    // for an unknown name, and the call on it would crash the test. The same holds
                    // for the other lookups in this table.
                    d->findChild<QPushButton*>("btnLoginServe")->click();
                    d->findChild<QLineEdit*>("lineEdit_Pwd")->setText(QStringLiteral("secret"));
                });
            }},
        {"login_switch_user",
            [] {
                // Logged in first: hiding the dialog in this mode without a session ends the program.
                if (g_site->Login() != 0)
                    qWarning("login to the demo site failed");
                return Owned(new LoginDlg(LoginDlg::ModeSwitchUser, nullptr));
            }},
        {"login_every_row",
            [] {
                // The rows the modes show one at a time, all at once: tab bar and current server.
                return Login([](LoginDlg* d) {
                    d->findChild<QWidget*>("PanelFrame6")->show();
                    d->findChild<QWidget*>("frame")->show();
                });
            }},
        {"login_cloud", [] { return Login([](LoginDlg* d) { d->findChildren<QPushButton*>("CustomTabBtn2").last()->click(); }); }},
        {"message_ok_cancel", [] { return MessageBox(0, QStringLiteral("Delete the selected devices?")); }},
        {"message_yes_no", [] { return MessageBox(1, QStringLiteral("Do you want to exit the client?")); }},
        {"message_info",
            [] {
                return MessageBox(2, QStringLiteral("The recording was saved. A long text wraps in the label and "
                                                    "the box grows to fit it."));
            }},
        {"exit_notice", [] { return Owned(new ExitDialog); }},
        {"notice_alarm", [] { return Notice(PopMsg(0, QStringLiteral("Failed to save the settings."))); }},
        {"notice_info", [] { return Notice(PopMsg(1, QStringLiteral("Operation succeeded."))); }},
        {"notice_folder", [] { return Notice(PopMsg(2, QStringLiteral("Snapshot saved."), "/tmp", -1, "/tmp/a.jpg")); }},
        {"notice_task", [] { return Notice(PopMsg(3, QStringLiteral("Download started."), std::string(), 1)); }},
        {"notice_long",
            [] {
                return Notice(PopMsg(0,
                    QStringLiteral("Failed to send mail to [ops-no-at-sign].(Failed to send the email. Please check "
                                   "the recipient's address.) Skip deleting user(admin), cause: users cannot delete "
                                   "themselves.")));
            }},
        {"notice_history",
            [] {
                // The list is filled directly through OnShowMsg(), without the shared PopInfo
                // instance, so nothing left by the notice cases can appear in it.
                auto* list = new PopInfoList(nullptr);
                for (int i = 0; i < 4; ++i) {
                    // The loop counter is also the first argument of the message, so the rows
                    // cover the same values 0 to 3 as the single notice cases.
                    PopMsg msg(i, QStringLiteral("Notice number %1").arg(i));
                    list->OnShowMsg(msg);
                }
                // Three repeats give a text of some 300 characters, far more than one line of a
                // 720-pixel list can hold at an ordinary font size.
                PopMsg cut(0, QStringLiteral("Failed to send mail to [ops-no-at-sign].(Failed to send the email. "
                                             "Please check the recipient's address.) ").repeated(3));
                list->OnShowMsg(cut);
                list->resize(720, 240);
                return Owned(list);
            }},
        {"calendar_day", [] { return Calendar(0); }},
        {"calendar_time", [] { return Calendar(2); }},
        {"calendar_month", [] { return Calendar(3); }},
        {"search_placeholder",
            [] {
                auto* s = new SearchEdit;
                s->resize(200, 25);
                return Owned(s);
            }},
        {"search_keyword",
            [] {
                auto* s = new SearchEdit;
                s->resize(200, 25);
                auto* edit = s->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
                QFocusEvent focusIn(QEvent::FocusIn);  // the operator clicks in: the placeholder goes
                // The widget is not shown yet and cannot take real focus, so the event is sent by
                // hand. sendEvent() returns only after the handler has run, which ensures that the
                // placeholder is dealt with before the keyword is set.
                QApplication::sendEvent(edit, &focusIn);
                edit->setText(QStringLiteral("lobby"));
                return Owned(s);
            }},
        {"ipv4_editor",
            [] {
                auto* panel = new QWidget;
                auto* grid = new QGridLayout(panel);
                auto* ip = new IpAddress(panel);
                ip->SetText(QStringLiteral("192.168.1.20"));
                auto* off = new IpAddress(panel);
                off->SetText(QStringLiteral("10.0.0.1"));
                off->setEnabled(false);
                grid->addWidget(ip, 0, 0);
                grid->addWidget(off, 1, 0);
                panel->resize(220, 80);
                return Owned(panel);
            }},
        {"check_boxes", [] { return CheckBoxes(); }},
        {"progress",
            [] {
                auto* dlg = new ProgressBarDialog(nullptr, 100);
                // A call by name also reaches a slot that is not public. The compiler does not
                // check the name, so after a rename the call would only return false and the
                // picture would lack the progress value.
                QMetaObject::invokeMethod(dlg, "OnChangeProgress", Q_ARG(int, 42));
                return Owned(dlg);
            }},
        {"version_lower", [] { return Owned(new LoginLowerVerDlg); }},
        {"version_upgrade",
            [] {
                auto* dlg = new LoginVerDlg;
                dlg->SetVersionInfo(QStringLiteral("2.4.0"), QStringLiteral("http://127.0.0.1/client.tar"), false);
                // The folder of this build would make the picture differ from machine to machine.
                dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("/opt/halvern/"));
                return Owned(dlg);
            }},
        {"panel_title",
            [] {
                auto* form = new WidgetForm(true);
                form->SetTitle(QStringLiteral("Channel 1"));
                form->resize(480, 120);
                return Owned(form);
            }},
        {"title_bar", [] { return TitleBar(false); }},
        {"title_bar_maximised", [] { return TitleBar(true); }},
        {"tabs",
            [] {
                auto* strip = new TabStrip;
                strip->resize(800, 30);
                return Owned(strip);
            }},
        {"module_buttons", [] { return ModuleButtons(false); }},
        {"icon_buttons", [] { return ModuleButtons(true); }},
        {"splash", [] { return Owned(new SplashScreen); }},
    };
    return cases;
}

// Pixels that differ clearly from the most common colour of the image.
int OddPixels(const QImage& img)
{
    // The alpha byte is forced to opaque in the keys, so pixels that differ in transparency alone
    // count as one colour.
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y) | 0xff000000u];
    QRgb common = 0;
    // Starting below zero lets the first colour win in any case. An empty image has no colours, so
    // both loops are skipped and the result is 0, which the caller reports as blank.
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            common = it.key();
        }
    int odd = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        // The distance is the sum of the three channel differences. Against white, (245, 245, 245)
        // gives 30 and is still the same colour, while (244, 245, 245) gives 31 and is counted.
        const int d = qAbs(qRed(c) - qRed(common)) + qAbs(qGreen(c) - qGreen(common)) + qAbs(qBlue(c) - qBlue(common));
        if (d > 30)
            odd += it.value();
    }
    return odd;
}

// The parent's name is added because several widgets in one window can share an object name, as
// the CustomTabBtn2 buttons of the login dialog do. Without a parent the brackets stay empty.
QString Describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\" (%3)").arg(w->metaObject()->className(), w->objectName(),
        w->parentWidget() ? w->parentWidget()->objectName() : QString());
}

// The rectangle a button's label is laid out in, after border and padding.
QRect ButtonContents(QAbstractButton* b)
{
    // Filled by hand because initStyleOption() is protected in Qt's button classes. Text, icon and
    // icon size are copied since a style may take them into account when it works out the
    // rectangle.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (auto* push = qobject_cast<QPushButton*>(b)) {
        // QPushButton sets this flag for itself under the same condition. A style may reserve
        // space for the default-button frame, so without the flag the room could come out larger
        // than what the label really gets.
        if (push->isDefault() || push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    }
    if (qobject_cast<QCheckBox*>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    // Other kinds of button get the plain widget rectangle less its contents margins.
    return b->contentsRect();
}

QString PlainText(QString text)
{
    // Removes an ampersand unless another one follows it, which leaves the text as it is drawn:
    // "&File" becomes "File" and "Save && Exit" becomes "Save & Exit". Otherwise the shortcut
    // marks would add to the measured width.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// Goes through buttons, line edits and labels in turn and collects one line for each fault, so a
// single run names every problem of the window. shot has to be a picture of this same window,
// because widget positions are mapped to it; an empty list means that the window passed.
QStringList CheckWindow(QWidget* window, const QImage& shot)
{
    QStringList faults;
    // Widget geometry is in logical pixels but the image is in device pixels. At a ratio of 2, an
    // inner area at (10, 20) of 76 x 26 is cut from (20, 40) with 152 x 52.
    const qreal ratio = shot.devicePixelRatio();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // Hidden buttons have nothing to show, and a side shorter than 4 pixels would become
        // negative after the inset of 2 at each edge.
        if (!b->isVisibleTo(window) || b->width() < 4 || b->height() < 4)
            continue;
        const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
        // The inset leaves out the outer border, whose pixels would otherwise make a button with a
        // frame and nothing inside look filled.
        const QRect inner = r.adjusted(2, 2, -2, -2);
        const QImage part = shot.copy(QRect(inner.topLeft() * ratio, inner.size() * ratio));
        // Up to three differing pixels still count as blank, so a trace of a rounded corner does
        // not pass for a label.
        if (OddPixels(part) < 4)
            faults << QStringLiteral("blank: %1").arg(Describe(b));
        const QString text = PlainText(b->text());
        if (!text.isEmpty()) {
            // Icon and text stand side by side with 4 pixels between them: a 60-pixel text with a
            // 16-pixel icon needs 60 + 16 + 4 = 80.
            int need = b->fontMetrics().horizontalAdvance(text);
            if (!b->icon().isNull())
                need += b->iconSize().width() + 4;
            const QRect room = ButtonContents(b);
            // Glyphs may reach into the vertical padding but not past the button.
            const int tall = b->fontMetrics().ascent() + b->fontMetrics().descent();
            if (need > room.width() || tall > b->height())
                faults << QStringLiteral("cut: %1 text \"%2\" needs %3 x %4, has %5 x %6")
                              .arg(Describe(b), text)
                              .arg(need)
                              .arg(tall)
                              .arg(room.width())
                              .arg(b->height());
        }
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // With another echo mode the field does not draw text() as it is, so the width of text()
        // would say nothing about what is visible.
        if (!e->isVisibleTo(window) || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            continue;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins m = e->textMargins();
        // A line edit keeps two more pixels free on each side of its text.
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left()
                         - m.right() - 4;
        const int need = e->fontMetrics().horizontalAdvance(e->text());
        if (need > room)
            faults << QStringLiteral("cut: %1 text \"%2\" needs %3, has %4").arg(Describe(e), e->text()).arg(need).arg(room);
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // Text that wraps can continue on the next line, and the source of a rich text contains
        // tags that are never drawn, so a single-line width would mislead for both.
        if (!l->isVisibleTo(window) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()))
            continue;
        // QLabel applies its margin inside the contents rectangle, on the left and on the right,
        // hence twice.
        const int need = l->fontMetrics().horizontalAdvance(PlainText(l->text())) + 2 * l->margin();
        if (need > l->contentsRect().width())
            faults << QStringLiteral("cut: %1 text \"%2\" needs %3, has %4")
                          .arg(Describe(l), l->text())
                          .arg(need)
                          .arg(l->contentsRect().width());
    }
    return faults;
}

}  // namespace

class TstScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void render_data();
    void render();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QWidget> m_mainFrame;
    QDir m_out;
};

void TstScreenshots::initTestCase()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    g_site = m_site.get();
    m_mainFrame.reset(new QWidget);
    g_mainFrame = m_mainFrame.get();
    // A fixed base style keeps the pictures and the style metrics used by CheckWindow()
    // independent of the desktop the test runs on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());

    m_out = QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR));
    // mkpath(".") creates the folder itself together with any missing parents, and also succeeds
    // when it already exists.
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    qInfo("screenshots in %s", qPrintable(m_out.absolutePath()));
}

void TstScreenshots::cleanupTestCase()
{
    // The shared windows go first, while the application still runs and before the frame that
    // PopInfo was given a pointer to is deleted. The site goes last, after everything that was
    // built while it was up.
    MyMessagBox::ReleaseInstance();
    PopInfo::ReleaseInstance();
    m_mainFrame.reset();
    m_site.reset();
}

void TstScreenshots::render_data()
{
    // Only the position goes into the table, as a plain int, so Case need not be registered as a
    // meta type.
    QTest::addColumn<int>("index");
    for (int i = 0; i < Cases().size(); ++i)
        QTest::newRow(Cases().at(i).name) << i;
}

void TstScreenshots::render()
{
    QFETCH(int, index);
    const Case& c = Cases().at(index);
    const Shot shot = c.make();
    // Holds null for a shared instance and then deletes nothing. It is created before the first
    // check, so an owned window is also deleted when a failed check returns early.
    std::unique_ptr<QWidget> owner(shot.owned ? shot.window : nullptr);
    QWidget* w = shot.window;
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Exposure only means that the window is on screen; this keeps the event loop running so that
    // pending layout and paint events are handled before the grab.
    QTest::qWait(50);

    // grab() has the widget paint itself into a pixmap, so other windows lying over it do not get
    // into the picture.
    const QImage image = w->grab().toImage();
    const QString file = m_out.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
    QVERIFY(image.save(file));
    const QStringList faults = CheckWindow(w, image);
    if (shot.done)
        shot.done();
    // Comes last so that a failing case has already saved its picture, whose path opens the
    // message.
    QVERIFY2(faults.isEmpty(), qPrintable(file + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

HALVERN_TEST_MAIN(TstScreenshots)
#include "tst_screenshots.moc"
} // namespace tst_screenshots
