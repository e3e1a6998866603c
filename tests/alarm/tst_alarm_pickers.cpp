// The alarm type and user pickers, the alarm source names and the sub-type dialog.
#include <QtTest>

int main() { return 0; }
