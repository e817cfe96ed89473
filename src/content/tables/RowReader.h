// Fills one design row from its JSON object, field by field. Kinds are written by name, colours as
// "#RRGGBB", ranges as [from, below], and pictures and templates by the names that the sources know.
#pragma once

#include <set>

#include "content/tables/TablePlace.h"
#include "engine/save/Json.h"

namespace game {

class RowReader {
 public:
  RowReader(Json row, TablePlace place, const TableSources& sources);

  // A field that may be left out, and then keeps its default.
  template <class T>
  bool Optional(const std::string& field, T& target) {
    if (unread_.erase(field) == 0) return false;
    const Json value = *row_.Find(field);
    if constexpr (SavedRecord<T>) {
      RowReader record(value, place_.Field(field), sources_);
      T::Fields(target, [&](const char* name, auto& member) { record.Optional(name, member); });
      record.Finish();
    } else {
      place_.Field(field).Blame([&] { Decode(value, target); });
    }
    return true;
  }

  void Required(const std::string& field, auto& target) {
    place_.Require(Optional(field, target), field, "is missing");
  }

  // The row's key, which then also names the row in errors.
  template <class T>
  T Key(const std::string& field, T& target) {
    Required(field, target);
    if constexpr (NamedEnum<T>) place_ = place_.Named(target);
    return target;
  }

  // Refuses a field that nobody asked for: it is most likely misspelt.
  void Finish() const;

 private:
  void Decode(const Json& value, bool& target) const { target = value.Bool(); }
  void Decode(const Json& value, int& target) const { target = value.Int(); }
  void Decode(const Json& value, float& target) const { target = value.Float(); }
  void Decode(const Json& value, std::string& target) const { target = value.Text(); }
  void Decode(const Json& value, Vec2i& range) const;
  void Decode(const Json& value, Color& color) const;
  void Decode(const Json& value, Sprite& sprite) const;
  void Decode(const Json& value, Template& recipe) const;

  template <NamedEnum Kind>
  void Decode(const Json& value, Kind& kind) const {
    const auto named = EnumNamed<Kind>(value.Text());
    if (!named) throw Error(fmt::format("there is no kind \"{}\"", value.Text()));
    kind = *named;
  }

  template <class T>
  void Decode(const Json& value, std::vector<T>& list) const {
    for (const Json& item : value.Items()) Decode(item, list.emplace_back());
  }

  Json row_;
  TablePlace place_;
  const TableSources& sources_;
  std::set<std::string> unread_;
};

}  // namespace game
