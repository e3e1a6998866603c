#include <QtTest>
class TstFaceFormScreens : public QObject { Q_OBJECT };
QTEST_MAIN(TstFaceFormScreens)
#include "tst_face_form_screens.moc"
