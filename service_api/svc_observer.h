#pragma once
// Observers of the service library. The library calls Update(T*) on its own
// threads, never on the GUI thread; its default forwards to Update(T&), whose
// default does nothing, so an observer overrides either form. Whatever a
// pointer in the record points to is valid only while Update runs.

template <class T>
class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Update(T* p)
    {
        if (p)
            Update(*p);
    }
    virtual void Update(T& /*r*/) {}
};

// One library event: the type first, then three payload words. Copies are shallow:
// a word holding a pointer still points at the library's payload.
class CEventBean
{
public:
    CEventBean() = default;
    CEventBean(int type, long long word1, long long word2, long long word3)
        : nType(type), w1(word1), w2(word2), w3(word3)
    {
    }
    CEventBean(const CEventBean&) = default;
    CEventBean& operator=(const CEventBean&) = default;

    int nType = -1;
    long long w1 = 0;
    long long w2 = 0;
    long long w3 = 0;
};
