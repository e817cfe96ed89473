// How an object breaks. A breaking service finds these settings as a component on the object.
#pragma once

#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

// Boxes around the impact point, or a grid over the whole object.
enum class TypeBreakOb { part = 0, all = 10 };
// Back faces: none, on the same positions, or moved inwards by the wall's width.
enum class TypeBackWall { not_ = 0, thin = 10, fat = 20 };

class IBreakObTarget {
 public:
  // Otherwise a point break leaves the object as what remains of it.
  virtual bool IS_NEED_DEL_OB() const = 0;
  // Of the fragments, and of the remainder.
  virtual TypeBackWall TYPE_BACK_WALL_OSKOL() const = 0;
  virtual TypeBackWall TYPE_BACK_WALL_STAND() const = 0;
  // In the mesh's units.
  virtual float WIDTH_WALL() const = 0;
  virtual TypeBreakOb TYPE_BREAK_OB() const = 0;
  // The reach of a point break in boxes, and a box's edge in world units.
  virtual int COUNT_POWER_BOX() const = 0;
  virtual float LENGTH_POWER_BOX() const = 0;

 protected:
  ~IBreakObTarget() = default;
};

class BreakObTarget : public AbstractBehaviour, public IBreakObTarget {
 public:
  bool isNeedDelOb = true;
  TypeBackWall typeBackWallOskol = TypeBackWall::fat;
  TypeBackWall typeBackWallStand = TypeBackWall::thin;
  float widthWall = 0.2f;
  TypeBreakOb typeBreakOb = TypeBreakOb::part;
  int countPowerBox = 5;
  float lengthPowerBox = 1.5f;

  bool IS_NEED_DEL_OB() const override { return isNeedDelOb; }
  TypeBackWall TYPE_BACK_WALL_OSKOL() const override { return typeBackWallOskol; }
  TypeBackWall TYPE_BACK_WALL_STAND() const override { return typeBackWallStand; }
  float WIDTH_WALL() const override { return widthWall; }
  TypeBreakOb TYPE_BREAK_OB() const override { return typeBreakOb; }
  int COUNT_POWER_BOX() const override { return countPowerBox; }
  float LENGTH_POWER_BOX() const override { return lengthPowerBox; }
};

}  // namespace Kernova
