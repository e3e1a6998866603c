#pragma once
// Tables and arithmetic of the Encoding page, free of widgets: resolution labels, the
// frame-rate list and the bit-rate proposal.

#include <QList>
#include <QString>

namespace EncodeRules {

// A resolution item: its label and its value, a decimal width and height joined by "*".
struct Resolution {
    QString label;
    QString value;
};

// Names a resolution by its pixel count ("1080P" and "1920*1080" for any size of
// 2073600 pixels); a count outside the table gives "W*H" as label and value.
Resolution LabelResolution(unsigned int width, unsigned int height);

// The rates offered, ascending.
const QList<int>& AllFrameRates();
// The rates not above the limit, ascending; none for a limit below 1.
QList<int> FrameRates(int limit);

// Base bit rate of a resolution value of the table; -1 for any other value.
int BaseBitRate(const QString& resolution);

// b rounded up to a multiple of 128 (0 stays 0).
int RoundUp128(int b);

// The bit rate proposed for a column: from the resolution's base, or from the current
// field number for a value outside the table; frameRate 0 and uCode or format -1 mean
// no selection.
int ProposeBitRate(const QString& resolution, int current, int frameRate, int uCode, int format);

} // namespace EncodeRules
