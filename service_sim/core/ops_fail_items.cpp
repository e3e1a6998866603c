// Item failures of batch operations and position fetches, set by tests.
#include <QMutex>
#include <map>
#include <set>

#include "service_private.h"

namespace {

struct ItemFailures {
    // Held for every read and write of codes, so tests can set failures while operations on other
    // threads look them up.
    QMutex mutex;
    // operation -> id (or start position) -> code
    std::map<std::string, std::map<long long, int>> codes;
};

ItemFailures& Failures()
{
    static ItemFailures failures;
    return failures;
}

}  // namespace

bool SimItemFails(const std::string& operation, long long id, int* code)
{
    ItemFailures& f = Failures();
    QMutexLocker lock(&f.mutex);
    // Looked up with find, since operator[] would add an empty entry for each operation asked
    // about.
    auto op = f.codes.find(operation);
    if (op == f.codes.end())
        return false;
    auto it = op->second.find(id);
    if (it == op->second.end())
        return false;
    *code = it->second;
    // A stored code of 0 still counts as a failure: after FailItems(op, {5}, 0), SimRunBatch gives
    // item 5 the result 0 but neither applies nor returns it.
    return true;
}

void SimClearItemFailures()
{
    ItemFailures& f = Failures();
    QMutexLocker lock(&f.mutex);
    f.codes.clear();
}

void SimControl::FailItems(const std::string& operation, const std::list<long long>& ids, int code)
{
    ItemFailures& f = Failures();
    QMutexLocker lock(&f.mutex);
    // Adds to earlier calls; a repeated id takes the newest code.
    for (long long id : ids)
        f.codes[operation][id] = code;
}

std::list<long long> SimRunBatch(const std::string& operation, std::list<CBatchTaskResult>& items,
    const std::function<bool(long long)>& exists, const std::function<void(long long)>& apply)
{
    std::list<long long> applied;
    for (CBatchTaskResult& item : items) {
        int code = 0;
        if (SimItemFails(operation, item.lId, &code)) {
            item.nResult = code;
            continue;
        }
        // Asked just before each apply, so a duplicate id is checked against what its first
        // occurrence changed.
        if (!exists(item.lId)) {
            item.nResult = SVC_ERR_NOT_FOUND;
            continue;
        }
        apply(item.lId);
        item.nResult = SVC_OK;
        applied.push_back(item.lId);
    }
    return applied;
}
