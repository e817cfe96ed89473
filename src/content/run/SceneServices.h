// The framework's services as the menu and the match set them up. Overlays bring no elements of their
// own: the scene adds its flies, notices and markers to the canvas that it is handed.
#pragma once

#include "content/theme/Screens.h"
#include "framework/overlays/fly/UIFlyManager.h"
#include "framework/overlays/markers/UIFollowerManager.h"
#include "framework/overlays/notices/UIJustManager.h"

namespace game {

// The state stack with a base layer on the scene's root, touch and haptics. Returns the node of the
// WindManager, for theme::Window.
Node& AddSceneServices(Node& scene);

template <class Service>
struct OverlayParts {
  Service& service;
  Node& canvas;
};

// Service is UIFlyManager, UIJustManager or UIFollowerManager. The original of a pooled element is
// added with Instantiate(template, canvas).
template <class Service>
OverlayParts<Service> AddOverlay(Node& scene, std::string name) {
  Node& node = scene.AddChild(std::move(name));
  auto& service = node.Add<Service>();
  return {service, theme::Layer(node)};
}

// The hand service with all its hints.
void AddHands(Node& scene);

}  // namespace game
