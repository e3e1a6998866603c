#pragma once
// New ids of the tables that hand them out: above every id the table ever held (its
// AUTOINCREMENT sequence, which an insert with the id moves on), so a deleted row's id
// is never given again.

class SimStore;

namespace SimIds {

// The id for a row the caller inserts with it in its transaction; 0 when the store
// cannot be read.
long long Next(SimStore& store, const char* table);

}  // namespace SimIds
