// The icon button's normal, hover and disabled icons.
#include <QtTest>

#include "custom_icon_btn.h"
#include "test_main.h"

namespace tst_custom_icon_btn {

namespace {

// Checks which of three images the button carries as the pointer and its enabled state change.
// Enter and leave events are sent straight to the button, so neither a visible window nor a real
// pointer is needed, and a helper then names the image from the mode its icon was loaded for. The
// order of SetIcons and setEnabled matters, so both orders are tested.
const QString kNormal = QStringLiteral(":/pic/button/add_normal.png");
const QString kHover = QStringLiteral(":/pic/button/add_active.png");
const QString kDisabled = QStringLiteral(":/pic/button/add_disabled.png");

// Which of the three icons the button shows: each was loaded for its own mode.
QString Shown(const QPushButton& button)
{
    const QIcon icon = button.icon();
    if (icon.isNull())
        return QStringLiteral("none");
    // availableSizes lists only pixmaps added for the mode asked about, without falling back to
    // another, which is what lets the helper tell the icons apart.
    if (!icon.availableSizes(QIcon::Active).isEmpty())
        return QStringLiteral("hover");
    if (!icon.availableSizes(QIcon::Disabled).isEmpty())
        return QStringLiteral("disabled");
    // The size is compared as well, so an unexpected image is reported as other instead of passing
    // for normal.
    if (icon.availableSizes(QIcon::Normal) == QList<QSize>{QSize(24, 24)})
        return QStringLiteral("normal");
    return QStringLiteral("other");
}

void Enter(QWidget& w)
{
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(&w, &e);
}

void Leave(QWidget& w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &e);
}

}  // namespace

class TstCustomIconBtn : public QObject
{
    Q_OBJECT
private slots:
    void imagesExist();
    void followsPointerAndState();
    void emptyHoverKeepsNormal();
    void noDisabledImage();
};

void TstCustomIconBtn::imagesExist()
{
    for (const QString& file : {kNormal, kHover, kDisabled}) {
        // A missing or unreadable resource gives a null image, and the message then names the
        // file.
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(24, 24));
    }
}

void TstCustomIconBtn::followsPointerAndState()
{
    CustomIconBtn button;
    QVERIFY(button.icon().isNull());
    button.SetIcons(kNormal, kHover, kDisabled);
    QCOMPARE(Shown(button), QStringLiteral("normal"));

    Enter(button);
    QCOMPARE(Shown(button), QStringLiteral("hover"));
    Leave(button);
    QCOMPARE(Shown(button), QStringLiteral("normal"));

    Enter(button);
    // Disabling wins over a hover in progress, and later enter events must not bring the hover
    // icon back.
    button.setEnabled(false);
    QCOMPARE(Shown(button), QStringLiteral("disabled"));
    Leave(button);
    Enter(button);
    QCOMPARE(Shown(button), QStringLiteral("disabled"));

    // Enabled again under the pointer: normal until the pointer enters anew.
    button.setEnabled(true);
    QCOMPARE(Shown(button), QStringLiteral("normal"));
    Enter(button);
    QCOMPARE(Shown(button), QStringLiteral("hover"));

    // Built disabled: the disabled icon from the start.
    CustomIconBtn off;
    off.setEnabled(false);
    // No state change follows this call, so SetIcons itself has to look at the enabled state.
    off.SetIcons(kNormal, kHover, kDisabled);
    QCOMPARE(Shown(off), QStringLiteral("disabled"));
}

void TstCustomIconBtn::emptyHoverKeepsNormal()
{
    CustomIconBtn button;
    // An empty hover path means no change under the pointer, not an empty icon.
    button.SetIcons(kNormal, QString(), kDisabled);
    Enter(button);
    QCOMPARE(Shown(button), QStringLiteral("normal"));
    Leave(button);
    QCOMPARE(Shown(button), QStringLiteral("normal"));
}

void TstCustomIconBtn::noDisabledImage()
{
    CustomIconBtn button;
    button.SetIcons(kNormal, kHover, QString());
    button.setEnabled(false);
    QCOMPARE(Shown(button), QStringLiteral("normal"));  // drawn in the disabled look by the style
    Enter(button);
    QCOMPARE(Shown(button), QStringLiteral("normal"));

    CustomIconBtn off;
    off.setEnabled(false);
    off.SetIcons(kNormal, kHover, QString());
    // Unlike the button above, this one was disabled before it got its icons. It never showed the
    // normal one, so there is nothing to keep and it stays without an icon.
    QCOMPARE(Shown(off), QStringLiteral("none"));
}

HALVERN_TEST_MAIN(TstCustomIconBtn)
#include "tst_custom_icon_btn.moc"
} // namespace tst_custom_icon_btn
