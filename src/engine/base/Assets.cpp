/*
 * Finds the asset folder beside the running executable and reads whole files from it into memory.
 */
#include "engine/base/Assets.h"

#include <fstream>
#include <iterator>

#include "engine/base/Errors.h"

namespace engine {

const std::filesystem::path& AssetFolder() {
  // Worked out on the first call and then kept; if read_symlink throws, the next call tries again.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder;
}

std::string ReadAsset(const std::filesystem::path& name) {
  const auto path = AssetFolder() / name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw FileError("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace engine
