// The small ways of showing a value that many of the menu's screens share.
#pragma once

#include <initializer_list>

#include "engine/base/Format.h"
#include "engine/ui/Ui.h"
#include "framework/Namespaces.h"

namespace game {

inline void ShowNumber(Text& label, int number) { label.SetText(Format("{0}", number)); }

// For a label beside an icon: the pair is laid out again at once.
void ShowFitted(Text& label, std::string_view text);

// Red while the funds fall short of it.
void ShowPrice(Text& label, int price, int funds);

// Hides every one of `all` but `shown`.
void ShowOnly(const Ref<Node>& shown, std::initializer_list<Ref<Node>> all);

inline float ShareOf(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

// Removes the children, and hides them for the rest of the frame.
void EmptyHolder(Node& holder);

}  // namespace game
