// The read-only files that ship with the game. They lie in a folder beside the program, so it
// finds them from any working folder.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

const std::filesystem::path& AssetFolder();

// The bytes of a file such as "tables/cards.json". Throws FileError.
std::string ReadAsset(const std::filesystem::path& name);

}  // namespace engine
