#pragma once
// Settings records to and from the JSON text kept in the store.

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

namespace SimSettings {

// Whether the stand-in knows this settings number.
bool Known(int number);
// Numbers kept per logged-in user; the others are kept once per install.
bool PerUser(int number);
// The record of a number that was never set. dataRoot ends without "/".
void Defaults(int number, void* record, const QString& dataRoot);
// false when a secret of the record cannot be sealed (nothing may be stored then).
bool Encode(int number, const void* record, QByteArray& json);
// How a stored record read: whole, not at all (not JSON, a field of the wrong type), or
// whole but for a sealed secret that does not open with this install's key (given empty).
enum class Read { Ok, Unreadable, SecretLost };
// Fields missing from json keep the record's values.
Read Decode(int number, const QByteArray& json, void* record);
bool EncodeDefaults(int number, const QString& dataRoot, QByteArray& json);

// The exported configuration: a zip holding a manifest and the stored settings rows
// (scope, number) -> JSON text. ParseExport checks every row and fails as a whole.
QByteArray BuildExport(const std::map<std::pair<QString, int>, QByteArray>& rows);
bool ParseExport(const QByteArray& zip, std::map<std::pair<QString, int>, QByteArray>& rows);

}  // namespace SimSettings
