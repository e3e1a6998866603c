#pragma once
// Mandarin readings of characters, for ordering names the way an operator expects.
// The reading table is read once, at the first GetInstance, from "res/Unihan_Readings.txt" beside the program;
// the readings of each distinct text are computed once and cached until ClearCache.
// GetPinyin and ClearCache may run on any thread (tree builds run on workers).

#include <QChar>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

// One character of a reading list: its reading when found, else the character itself.
struct PinyinChar {
    bool found = false;
    QString text;
};

class PinyinManager
{
public:
    static PinyinManager* GetInstance();
    static void DestroyInstance();

    // Reads the table from the given file (lines "U+XXXX<TAB>kMandarin<TAB>reading").
    // A file that does not open is logged and leaves the table empty.
    explicit PinyinManager(const QString& readingsFile);

    // The per-character readings of the lower-cased text.
    void GetPinyin(const QString& text, QList<PinyinChar>& out);
    // -1, 0 or 1: characters compared lower-cased, those without a reading before
    // those with one, then the shorter text first.
    int Compare(const QString& a, const QString& b) const;
    // -1, 0 or 1 for two reading lists.
    int CompareReadings(const QList<PinyinChar>& a, const QList<PinyinChar>& b) const;
    // Both characters already lower-cased.
    int CompareChar(QChar a, QChar b) const;
    int CompareEntry(const PinyinChar& a, const PinyinChar& b) const;
    // Empties the per-text cache; the reading table stays.
    void ClearCache();

private:
    void LoadReadings(const QString& path);

    QMap<ushort, QString> m_readings;
    QMutex m_cacheMutex;
    QMap<QString, QList<PinyinChar>> m_cache; // m_cacheMutex
    static PinyinManager* s_instance;
};
