// A small world for the kits' tests: a camera looking down on the origin, blasts, and coins to be won.
#pragma once

#include "data/progress/DataMainManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "kits/coins/WinCoinManager.h"
#include "kits/fire/FireBoom.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

namespace Kernova {

// Base for the kit tests. LoadKit must come first, since Lent and Coins go through the scene
// reference that it fills.
class KitTest : public StageTest {
 protected:
  Node& LoadKit(std::function<void(Node&)> build) {
    return *(scene = LoadStage([build](Node& root) {
               root.FindChild("Camera")->SetPosition({6, 7, -11}).LookAt(kZero);
               root.Add<game::DataMainManager>();
               root.Add<VibroManager>();
               root.Add<FireBoomManager>();
               AddPool<FireBoomFactory>(
                   root, [](Node& blast) { blast.Add<ParticleEmitter>().node().Add<FireBoom>(); });
               Node& canvas = root.AddChild("Coins");
               auto& coins = root.Add<WinCoinManager>();
               coins.canvas = canvas.Add<Canvas>();
               coins.target_4 = AddBox(canvas, {100, 300});
               AddPool<WinCoinFactory>(canvas, [](Node& coin) {
                 UiRect::Of(coin).PlaceCentered(Align::BottomLeft, {20, 20}).node().Add<WinCoin>();
               });
               // The kit's own nodes come last, when the managers and pools above are already in
               // the scene.
               build(root);
             }));
  }

  template <class Installer>
  static void AddPool(Node& parent, std::function<void(Node&)> build) {
    auto& installer = parent.AddChild("Pool").Add<Installer>();
    // Two items are fewer than many tests borrow, so those tests also depend on the pool growing.
    installer.poolSize = 2;
    installer.itemTemplate = {"Item", std::move(build)};
  }

  // The box is one unit thick and its centre lies at -0.5, so the upper face is at height 0 of the
  // parent.
  static Node& AddFloor(Node& parent) {
    return parent.AddChild("Floor")
        .SetLocalPosition({0, -0.5f, 0})
        .Add<BoxCollider>(Vec3(200, 1, 200))
        .node();
  }

  // Counts the items in use: one that has been disposed of is no longer found.
  template <class T>
  std::vector<T*> Lent() {
    return scene->FindAllBelow<T>();
  }

  std::int64_t Coins() {
    return scene->Get<game::IDataMainManager>().Get<std::int64_t>(game::DataMainPeremen::countCoinLong);
  }

  Ref<Node> scene;
};

// Signed, and right for a closed surface only.
inline float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto corner = [&](int n) { return mesh.Positions()[mesh.Indices()[i + n]]; };
    // Signed volume of the tetrahedron between the origin and the triangle. Corners at one unit
    // along x, y and z give 1/6. Over a closed surface the parts outside the body cancel out, and
    // the winding decides the sign.
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

}  // namespace Kernova
