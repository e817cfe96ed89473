#include "data/files/FileRotation.h"

#include <fmt/format.h>

#include "engine/runtime/Runtime.h"
#include "engine/save/Records.h"

namespace game {
namespace {

Files& DataFolder() { return TheRuntime().platform().files(); }

// From worst to best: a file that does not open now may still hold good content.
enum class Copy { Unusable, Unreadable, Usable };

// A bad copy is no error: that is what the other copies are for.
Copy TryRead(const std::string& name, const FileRotation::Reader& read) {
  try {
    if (!DataFolder().Exists(name)) return Copy::Unusable;
    read(DataFolder().Read(name));
    return Copy::Usable;
  } catch (const StreamError&) {
    return Copy::Unusable;
  } catch (const FileError&) {
    return Copy::Unreadable;
  }
}

}  // namespace

FileRotation::FileRotation(std::string_view name)
    : current(fmt::format("{}.bin", name)),
      next(fmt::format("{}_new.bin", name)),
      previous(fmt::format("{}_old.bin", name)) {}

void FileRotation::Read(const Reader& read) const {
  for (const std::string& name : {current, next, previous}) {
    if (TryRead(name, read) == Copy::Usable) return;
  }
}

void FileRotation::Write(std::string_view bytes, const Reader& check) const {
  Files& files = DataFolder();
  RescueNext(check);
  files.Write(next, bytes);
  if (files.Exists(current)) files.Move(current, previous);
  files.Move(next, current);
}

// After a write that stopped halfway, `_new` may be the only good copy of the latest content. It
// becomes the main file before anything is written over it.
void FileRotation::RescueNext(const Reader& check) const {
  Files& files = DataFolder();
  if (files.Exists(next) && TryRead(next, check) > TryRead(current, check)) files.Move(next, current);
}

}  // namespace game
