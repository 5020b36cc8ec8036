#pragma once
// A new document from the host's image: one snapshot whose only layer holds
// the image, with the standard metadata of a new document. Opening the list
// makes it the work space's document.

#include "datastorage/PixelPlane.h"
#include "document/snapshot/DocumentData.h"

#include <QImage>

namespace Orbel::Document {

class Layer;

// Replaces the list by one untitled snapshot and returns its layer. Kind 1
// makes a raster layer and gives a plane without Alpha a fully opaque one;
// other kinds make a raster layer of the plane as it is, except 5, which
// makes an empty shapes layer. A shared plane is first replaced in the
// caller's pointer by a copy. A resolution below 1 is the setting
// "Units/ScreenResolution" (72). A non-null thumbnail becomes the
// document's and the layer's.
// Main thread: reads the settings and the user's name.
Layer* NewDocumentSnapshots(snapshots_t& snapshots, int layerKind, DataStorage::PixelPlane::ptr_t& plane,
                            const QImage& thumbnail, int resolution);

} // namespace Orbel::Document
