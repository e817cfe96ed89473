// The scene service that cuts objects by a plane across one axis of their mesh. The pieces it makes stand
// at the scene's root, where their object stood, and are the caller's from then on. An axis that is none
// of the three, a value that is not a finite number, or a mesh that the cut refuses, throws before any
// piece is made or any mesh changes.
#pragma once

#include "kits/cutting/SplitMeshInfo.h"
#include "kits/cutting/SplitTarget.h"

namespace Kernova {

class ISplitManager {
 public:
  // The greater side becomes the piece and the lesser stays; both are capped.
  virtual Node& Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) = 0;
  // A copy of the greater side, its torn edge pressed onto y = 0. Null when the mesh ends below the plane.
  virtual Node* Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) = 0;
  // An open copy of the slab between two planes.
  virtual Node& Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit_min,
                             float valueSplit_max) = 0;
  // The object keeps its lesser side, capped. False when its mesh ends below the plane.
  virtual bool Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                float valueSplit) = 0;

 protected:
  ~ISplitManager() = default;
};

class SplitManager : public AbstractService<ISplitManager>, public ISplitManager {
 public:
  // With a mesh renderer and a mesh collider on its root. A piece has this template's scale.
  Template Template_PieceFood;

  Node& Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) override;
  Node* Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) override;
  Node& Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit_min,
                     float valueSplit_max) override;
  bool Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) override;

 private:
  Node& NewPiece(const ISplitTarget& target);
};

}  // namespace Kernova
