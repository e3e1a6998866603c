#pragma once
// The e-map of the site (ops_emap.cpp).

#include <QString>

class QJsonObject;
class SimStore;

// The e-map (ops_emap.cpp): maps, zones, spots and pictures of the fixture, the picture
// files drawn into the picture folder (inside SeedSite's transaction); false when a
// picture cannot be written.
bool SeedEmap(SimStore& store, const QJsonObject& site, const QString& root);
