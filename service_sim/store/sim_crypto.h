#pragma once
// Secrets of the stand-in: a per-install key in a file readable only by its user
// seals reversible secrets; user passwords are kept only as salted slow hashes.

#include <QString>
#include <string>

namespace SimCrypto {

void SetKeyFile(const QString& path);
// The key file to use when none was set yet (before the library's first instance).
void SetDefaultKeyFile(const QString& path);
// Base64 of nonce + ciphertext; "" when the key cannot be had.
std::string Seal(const std::string& plain);
// false (and out empty) for text that does not authenticate.
bool Open(const std::string& sealed, std::string& out);
std::string HashPassword(const std::string& plain);
bool VerifyPassword(const std::string& hash, const std::string& plain);
// Whether text is a stored form HashPassword writes.
bool IsPasswordHash(const std::string& text);
// The most slow hashes (checks and new hashes of passwords) that ran at once since the
// last reset; reset starts counting from those running now.
int SlowHashesAtOnce(bool reset);
// Tests: with on, the result of a hash and password pair already checked in this
// process is reused instead of hashing again. Off at first.
void SetVerifyCache(bool on);

}  // namespace SimCrypto
