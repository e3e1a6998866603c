/*
 * Seals short texts with this install's secret key and hashes passwords, both through libsodium.
 * The first Seal or Open makes LoadKey read or create the key file named by SetKeyFile, and the
 * key then stays cached under g_mutex; with no file named, both fail. Open reverses Seal only
 * under the same key, while password hashing needs no key file. Failure shows as an empty string
 * or false.
 */
#include "sim_crypto.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <sodium.h>

#include "sim_log.h"

namespace {

QMutex g_mutex;
QString g_keyPath;
QByteArray g_key;

bool SodiumReady()
{
    // sodium_init returns 1 when the library is already initialised, so only a negative value
    // counts as failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The key of this install, created with random bytes on first use.
bool LoadKey(QByteArray& key)
{
    QMutexLocker lock(&g_mutex);
    if (!g_key.isEmpty()) {
        key = g_key;
        return true;
    }
    if (!SodiumReady() || g_keyPath.isEmpty())
        return false;
    QFile file(g_keyPath);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = file.readAll();
        // A key of the wrong length is refused, not replaced: a new key would make everything
        // sealed before unreadable.
        if (bytes.size() != crypto_secretbox_KEYBYTES) {
            // The log has its own mutex and never calls back here, so logging under this lock
            // cannot deadlock.
            SimLog::Internal(3, QStringLiteral("Key file [%1] is damaged").arg(g_keyPath));
            return false;
        }
        g_key = bytes;
    } else {
        QDir().mkpath(QFileInfo(g_keyPath).absolutePath());
        QByteArray bytes(crypto_secretbox_KEYBYTES, '\0');
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(bytes.data()));
        // NewOnly fails if the file has appeared since exists(), so a key written by another
        // process is not overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(bytes) != bytes.size() || !file.flush())
            return false;
        g_key = bytes;
    }
    key = g_key;
    return true;
}

}  // namespace

namespace SimCrypto {

void SetKeyFile(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    if (path != g_keyPath) {
        // Another path means another key, so the cached one is wiped and the next LoadKey goes to
        // the new file.
        sodium_memzero(g_key.data(), static_cast<size_t>(g_key.size()));
        g_key.clear();
    }
    g_keyPath = path;
}

std::string Seal(const std::string& plain)
{
    QByteArray key;
    if (!LoadKey(key))
        return std::string();
    // The layout is nonce (24 bytes), MAC (16), then ciphertext: a text of 5 bytes gives 45 raw
    // bytes and 60 base64 characters.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + static_cast<int>(plain.size()), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    return out.toBase64().toStdString();
}

bool Open(const std::string& sealed, std::string& out)
{
    out.clear();
    QByteArray key;
    if (sealed.empty() || !LoadKey(key))
        return false;
    const QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(sealed),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    const int header = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Malformed base64 decodes to nothing and fails here; exactly 40 bytes is a sealed empty text
    // and passes.
    if (raw.size() < header)
        return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    std::string plain(static_cast<size_t>(raw.size() - header), '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(&plain[0]), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(raw.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return false;
    out = plain;
    return true;
}

std::string HashPassword(const std::string& plain)
{
    if (!SodiumReady())
        return std::string();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return std::string();
    // The hash string carries its own salt and cost settings, so VerifyPassword needs nothing
    // else.
    return std::string(hash);
}

bool VerifyPassword(const std::string& hash, const std::string& plain)
{
    if (!SodiumReady() || hash.empty())
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), plain.data(), plain.size()) == 0;
}

}  // namespace SimCrypto
