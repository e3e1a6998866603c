// A bare Qt dialog of the login dialog's size, in a program that loads Qt alone: the
// start-up benchmark's reference without the libraries its own program carries.
#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(550, 378);
    dialog.show();
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    return app.exec();
}
