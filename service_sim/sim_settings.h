#pragma once
// Settings records to and from the JSON text kept in the store.

#include <QByteArray>
#include <QString>

namespace SimSettings {

// Whether the stand-in knows this settings number.
bool Known(int number);
// Numbers kept per logged-in user; the others are kept once per install.
bool PerUser(int number);
// The record of a number that was never set. dataRoot ends without "/".
void Defaults(int number, void* record, const QString& dataRoot);
QByteArray Encode(int number, const void* record);
bool Decode(int number, const QByteArray& json, void* record);

}  // namespace SimSettings
