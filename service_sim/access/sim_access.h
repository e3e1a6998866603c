#pragma once
// Access control of the site (ops_access_persons.cpp).


class SimStore;

// Access control (ops_access_persons.cpp): the demo's persons, cards and entry/exit records
// over the 30 days before now (inside SeedSite's transaction).
void SeedAccessControl(SimStore& store, int now);
