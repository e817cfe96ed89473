/*
 * Sets texts, colours and visibility directly on the nodes it is given and keeps no state.
 */
#include "menu/common/Showing.h"

namespace game {

void ShowFitted(Text& label, std::string_view text) {
  label.SetText(text);
  // After the text, since the layout depends on its new width.
  label.rect().RebuildLayout();
}

void ShowPrice(Text& label, int price, int funds) {
  // Funds equal to the price are enough and stay white.
  label.SetColor(funds < price ? kRed : kWhite);
  ShowFitted(label, Format("{0}", price));
}

void ShowOnly(const Ref<Node>& shown, std::initializer_list<Ref<Node>> all) {
  for (const Ref<Node>& node : all) node->SetActive(node == shown);
}

void EmptyHolder(Node& holder) {
  for (Node* child : holder.Children()) child->SetActive(false);
  holder.DestroyChildren();
}

}  // namespace game
