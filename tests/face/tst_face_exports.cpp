#include <QtTest>
class TstFaceExports : public QObject { Q_OBJECT };
QTEST_MAIN(TstFaceExports)
#include "tst_face_exports.moc"
