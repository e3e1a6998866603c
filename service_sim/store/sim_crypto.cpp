/*
 * Seals and opens reversible secrets with a key kept in a file, and hashes and checks passwords
 * with libsodium's slow hash. Seal and Open get their key from LoadKey, which needs a key path set
 * first, reads or creates the file, and caches the key until SetKeyFile drops it. The password
 * functions need no key: they pass through SlowHashTurn, which limits how many hashes run
 * together. VerifyPassword can also answer from a result cache, which has a mutex of its own so
 * that lookups never wait for key loading.
 */
#include "sim_crypto.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sim_files.h"
#include "sim_log.h"
#include "sim_store.h"

namespace {

// Guards g_keyPath and g_key. LoadKey holds it while it reads or creates the file, so threads of
// this process cannot create keys side by side.
QMutex g_keyMutex;

// Atomic because VerifyPassword reads it without taking g_verifyCacheMutex.
std::atomic<bool> g_verifyCacheOn{false};
QMutex g_verifyCacheMutex;
std::map<std::string, bool> g_verifyCache;  // digest of hash and password -> result
QString g_keyPath;
QByteArray g_key;

// Each slow hash takes 64 MB: only so many run at once, the others wait their turn, so a
// burst of logins keeps the memory of a few.
const int kMaxSlowHashes = 4;
// Guards g_slowRunning and g_slowPeak; g_slowFree waits on it.
std::mutex g_slowMutex;
std::condition_variable g_slowFree;
int g_slowRunning = 0;
int g_slowPeak = 0;

// Holds one of the kMaxSlowHashes places for as long as the object lives, so early returns give
// the place back too.
class SlowHashTurn
{
public:
    SlowHashTurn()
    {
        std::unique_lock<std::mutex> lock(g_slowMutex);
        g_slowFree.wait(lock, [] { return g_slowRunning < kMaxSlowHashes; });
        // Counts this hash before comparing: with 2 running and a peak of 2, both become 3.
        g_slowPeak = std::max(g_slowPeak, ++g_slowRunning);
    }
    ~SlowHashTurn()
    {
        {
            std::lock_guard<std::mutex> lock(g_slowMutex);
            --g_slowRunning;
        }
        // Signalled after the lock is released, so the woken thread need not wait for it. One
        // wakeup is enough, as one place came free.
        g_slowFree.notify_one();
    }
    // A copy would give back a place it never took, and g_slowRunning would fall too low.
    SlowHashTurn(const SlowHashTurn&) = delete;
    SlowHashTurn& operator=(const SlowHashTurn&) = delete;
};

bool SlowVerify(const std::string& hash, const std::string& plain)
{
    SlowHashTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), plain.data(), plain.size()) == 0;
}

bool SodiumReady()
{
    // The static makes the call run once, even with several threads arriving together. sodium_init
    // returns 1 when the library was already initialised, hence >= 0.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Missing and Partial let LoadKey make a new key; Refused stops it and leaves the file as it is.
enum class KeyRead { Ok, Missing, Refused, Partial };

// Reads the key file without following links; only a regular file of one name of this
// user that no one else may read is trusted.
KeyRead ReadKeyFile(const QString& path, QByteArray& bytes, QString& why)
{
    // The checks below use this descriptor, not the path, so they concern the very file that is
    // read even if the path is changed meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return KeyRead::Missing;
        why = errno == ELOOP ? QStringLiteral("a link") : QString::fromLocal8Bit(strerror(errno));
        return KeyRead::Refused;
    }
    struct stat info;
    KeyRead result = KeyRead::Ok;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = QStringLiteral("not a regular file");
        result = KeyRead::Refused;
    } else if (info.st_nlink != 1) {
        why = QStringLiteral("a file of more than one name (a hard link)");
        result = KeyRead::Refused;
    } else if (info.st_uid != ::geteuid()) {
        why = QStringLiteral("owned by another user");
        result = KeyRead::Refused;
    } else if ((info.st_mode & 077) != 0) {
        why = QStringLiteral("open to other users");
        result = KeyRead::Refused;
    } else {
        // One byte more than the 32 of a key, so that a longer file shows: one of 40 bytes reads
        // as 33 and is not taken for a key.
        bytes.resize(crypto_secretbox_KEYBYTES + 1);
        ssize_t n;
        do {
            n = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        } while (n < 0 && errno == EINTR);
        if (n != crypto_secretbox_KEYBYTES) {
            sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
            bytes.clear();
            result = KeyRead::Partial;
        } else {
            bytes.resize(crypto_secretbox_KEYBYTES);
        }
    }
    ::close(fd);
    return result;
}

// The key of this install, created with random bytes on first use.
bool LoadKey(QByteArray& key)
{
    QMutexLocker lock(&g_keyMutex);
    if (!g_key.isEmpty()) {
        key = g_key;
        return true;
    }
    if (!SodiumReady() || g_keyPath.isEmpty())
        return false;
    // A first use takes two passes: the first finds the file missing and writes it, the second
    // reads it back. The key is cached only from a read, so it is the one on disk even when
    // another process created the file first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QByteArray bytes;
        QString why;
        switch (ReadKeyFile(g_keyPath, bytes, why)) {
        case KeyRead::Ok:
            g_key = bytes;
            key = g_key;
            return true;
        case KeyRead::Refused:
            SimLog::Internal(3, QStringLiteral("Key file [%1] refused: %2").arg(g_keyPath, why));
            return false;
        case KeyRead::Partial:
            // A key cut short never sealed anything: make a whole one.
            SimLog::Internal(3, QStringLiteral("Key file [%1] is incomplete; a new key is made").arg(g_keyPath));
            ::unlink(QFile::encodeName(g_keyPath).constData());
            break;
        case KeyRead::Missing:
            break;
        }
        if (!SimFiles::MakePrivateDir(QFileInfo(g_keyPath).absolutePath()))
            return false;
        bytes = QByteArray(crypto_secretbox_KEYBYTES, '\0');
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(bytes.data()));
        SimStore::AtMoment(SimStoreMoment::BeforeKeyWrite);
        const bool written = SimFiles::WritePrivateFile(g_keyPath, bytes, false);
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
        // A failed write on the first pass may only mean that another process was faster; the
        // second pass then reads that file.
        if (!written && attempt == 1) {
            SimLog::Internal(3, QStringLiteral("Key file [%1] cannot be written").arg(g_keyPath));
            return false;
        }
        // Read back what is in place, also when another caller created it first.
    }
    return false;
}

}  // namespace

namespace SimCrypto {

void SetKeyFile(const QString& path)
{
    QMutexLocker lock(&g_keyMutex);
    // Read again on next use: the file may have changed since.
    sodium_memzero(g_key.data(), static_cast<size_t>(g_key.size()));
    g_key.clear();
    g_keyPath = path;
}

void SetDefaultKeyFile(const QString& path)
{
    QMutexLocker lock(&g_keyMutex);
    // g_key needs no clearing here: LoadKey fills it only with a path set, and SetKeyFile empties
    // it with each change.
    if (g_keyPath.isEmpty())
        g_keyPath = path;
}

std::string Seal(const std::string& plain)
{
    QByteArray key;
    if (!LoadKey(key))
        return std::string();
    // Nonce (24 bytes), authentication tag (16), then ciphertext as long as the text: 5 bytes of
    // text give 45 bytes, or 60 characters of Base64.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + static_cast<int>(plain.size()), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // Each call needs a fresh nonce, since repeating one under the same key would break the
    // encryption. Sealing the same text twice thus gives different results.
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
    // With the abort flag a stray character yields an empty array, which the size check refuses,
    // instead of being skipped.
    const QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(sealed),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    const int header = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Exactly 40 bytes is valid: it is a sealed empty text.
    if (raw.size() < header)
        return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    std::string plain(static_cast<size_t>(raw.size() - header), '\0');
    // The length passed covers tag and ciphertext but not the nonce: for 45 raw bytes it is 21,
    // and 5 bytes come out. out is set only once the tag has matched.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(&plain[0]), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(raw.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return false;
    out = plain;
    return true;
}

// The result carries its own salt and cost settings, so the same password hashes differently each
// time and must be compared with VerifyPassword. Returns "" on failure.
std::string HashPassword(const std::string& plain)
{
    if (!SodiumReady())
        return std::string();
    char hash[crypto_pwhash_STRBYTES];
    SlowHashTurn turn;
    if (crypto_pwhash_str(hash, plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return std::string();
    return std::string(hash);
}

bool IsPasswordHash(const std::string& text)
{
    // A stored hash must leave room for its terminator, and a zero byte inside would make c_str()
    // end early and hide the rest.
    if (!SodiumReady() || text.empty() || text.size() >= crypto_pwhash_STRBYTES || text.find('\0') != std::string::npos)
        return false;
    // -1 means the text is no valid hash; 1 means a valid one with other cost settings, which is
    // accepted too.
    return crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
           != -1;
}

bool VerifyPassword(const std::string& hash, const std::string& plain)
{
    if (!SodiumReady() || hash.empty())
        return false;
    if (!g_verifyCacheOn.load())
        return SlowVerify(hash, plain);

    // Keyed by a digest, so the cache holds no password.
    std::string key(crypto_generichash_BYTES, '\0');
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    // Without the zero byte, "ab" with "c" and "a" with "bc" would both digest "abc" and share one
    // cached result.
    const unsigned long long hashSize = hash.size() + 1;  // with its end, so the two texts cannot run together
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(hash.c_str()), hashSize);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(&key[0]), key.size());
    {
        // Released before the slow hash so that other threads can look up meanwhile. Two threads
        // missing the same pair both hash it and store under the same key.
        QMutexLocker lock(&g_verifyCacheMutex);
        const auto it = g_verifyCache.find(key);
        if (it != g_verifyCache.end())
            return it->second;
    }
    const bool ok = SlowVerify(hash, plain);
    QMutexLocker lock(&g_verifyCacheMutex);
    g_verifyCache[key] = ok;
    return ok;
}

int SlowHashesAtOnce(bool reset)
{
    std::lock_guard<std::mutex> lock(g_slowMutex);
    const int peak = g_slowPeak;
    // Restarts from the hashes still running, not from 0: with 2 running, one more start gives a
    // peak of 3.
    if (reset)
        g_slowPeak = g_slowRunning;
    return peak;
}

void SetVerifyCache(bool on)
{
    g_verifyCacheOn = on;
    if (!on) {
        QMutexLocker lock(&g_verifyCacheMutex);
        g_verifyCache.clear();
    }
}

}  // namespace SimCrypto
