/*
 * Keeps track of the fields that are still unread and decodes the values that need more than a
 * plain conversion; a decoding error gets its place from the caller's Blame.
 */
#include "content/tables/RowReader.h"

#include <charconv>

namespace game {

RowReader::RowReader(Json row, TablePlace place, const TableSources& sources)
    : row_(std::move(row)), place_(std::move(place)), sources_(sources) {
  const auto fields = place_.Blame([&] { return row_.Keys(); });
  // Optional strikes off each field that it reads, so what is left at Finish was never asked for.
  unread_.insert(fields.begin(), fields.end());
}

void RowReader::Finish() const {
  if (!unread_.empty()) place_.Field(*unread_.begin()).Fail("there is no such field");
}

void RowReader::Decode(const Json& value, Vec2i& range) const {
  const std::vector<Json> ends = value.Items();
  if (ends.size() != 2) throw Error("a range is two numbers");
  range = {ends[0].Int(), ends[1].Int()};
  // Equal ends pass: [3, 3] is accepted, [4, 3] is not.
  if (range.x > range.y) throw Error("the range is reversed");
}

void RowReader::Decode(const Json& value, Color& color) const {
  constexpr std::string_view kShape = "#RRGGBB";
  const std::string text = value.Text();
  const char* const end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The length is tested first, so text[0] exists; parsing must reach the very end, so #12G456
  // stops at G and fails.
  if (text.size() != kShape.size() || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    throw Error(fmt::format("a colour is written {}", kShape));
  }
  color = Color::Hex(rgb);
}

void RowReader::Decode(const Json& value, Sprite& sprite) const {
  sprite = sources_.findSprite(value.Text());
  if (!sprite) throw Error(fmt::format("there is no picture \"{}\"", value.Text()));
}

void RowReader::Decode(const Json& value, Template& recipe) const {
  recipe = sources_.findTemplate(value.Text());
  if (!recipe) throw Error(fmt::format("there is no template \"{}\"", value.Text()));
}

}  // namespace game
