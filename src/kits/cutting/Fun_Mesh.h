// The routines that read a mesh into the working record, finish what a one-side cut left open, and
// write the record out again. Only positions, triangles and texture coordinates make the trip. What the
// last cut left that names a vertex or an edge the record does not hold, a point, a value or a factor
// that is not a finite number, or an axis that is none of the three, throws OutOfRangeError before
// anything changes, and a writer that refuses a record leaves its mesh as it was.
#pragma once

#include "kits/cutting/SplitMeshInfo.h"

namespace Kernova {

namespace Fun_Mesh {

SplitMeshInfo Write_SplitMeshInfo(const Mesh& from_Mesh);

// Closes the opening with one fan, as a new last sub-mesh; it is empty when the cut crossed no edge.
// Each vertex needs its texture coordinate, and only one, since the fan's come after them.
void Fill_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit);
// Presses the rim of the opening onto a plane.
void Crush_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit);
// Makes the strip of triangles along the cut a new last sub-mesh, with vertices of its own. Each vertex
// needs its texture coordinate, and only one, as for the cap.
void CreatNewSub_from_CrushHole(SplitMeshInfo& info, KordinataSplit kordinataSplit);

void IncreaseCoordinate(SplitMeshInfo& info, KordinataSplit kordinataSplit, float multiplication);

// Refuses a corner without a position, and a range outside the index list or one that splits a
// triangle.
void Creat_mesh(const SplitMeshInfo& info, Mesh& To_mesh);

}  // namespace Fun_Mesh

namespace Fun_Collider {

// Positions and triangles alone.
void Creat_meshCollider_light(const SplitMeshInfo& info, Mesh& To_mesh);

}  // namespace Fun_Collider
}  // namespace Kernova
