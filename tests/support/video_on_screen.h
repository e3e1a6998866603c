#pragma once
// Video that reaches the screen: for the tests that play into a window the operator sees.
// A count of decoded or painted pictures passes even when nothing gets to the X server.

#include <QString>

class QWidget;

// Grabs the middle of the widget's area from the screen (root window: native child
// windows and windows over it included), which its own native window must show alike,
// until it shows more than one colour, then until a grab differs from that one, each
// within timeoutMs. Empty when moving video shows; otherwise what was seen,
// for QVERIFY2. Needs a real X server.
QString VideoOnScreen(QWidget* area, int timeoutMs);
