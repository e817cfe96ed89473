// The records in a store's main file, read and written as the game does: a test makes with them the
// folder that another version of the game would leave, and looks at what a save left there.
#pragma once

#include "data/files/SaveFiles.h"
#include "engine/platform/Files.h"

namespace game {

template <class Record>
std::vector<Record> StoredRecords(Files& files) {
  return ReadRecords<std::vector<Record>>(files.Read(SaveFiles<Record>::FilePath()));
}

template <class Record>
void StoreRecords(Files& files, const std::vector<Record>& records) {
  files.Write(SaveFiles<Record>::FilePath(), WriteRecords(records));
}

}  // namespace game
