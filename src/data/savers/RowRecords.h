// The records of a store that keeps one for each design row, matched to the rows as the file is read.
// Rows come and go with the game's versions, and the file must outlive them both ways: a row that the
// file knows nothing of starts from its beginning record, and a record whose row is gone is set aside,
// out of play, and goes back to the file as it came, so that a version that knows it finds it again.
#pragma once

#include <vector>

namespace game {

template <class Record>
struct RowRecords {
  std::vector<Record> inPlay;      // one for each row, in row order
  std::vector<Record> withoutRow;  // in file order

  // What the file holds: the records in play, then those set aside. A file that every row has its
  // record in, in row order, is so written back as it was read.
  std::vector<Record> All() const {
    std::vector<Record> all = inPlay;
    all.insert(all.end(), withoutRow.begin(), withoutRow.end());
    return all;
  }
};

// Each row takes the first record of its kind that no earlier row took.
template <class Record, class Row, class RowKind, class RecordKind, class Begin>
RowRecords<Record> MatchToRows(std::vector<Record> stored, const std::vector<Row>& rows, RowKind kindOfRow,
                               RecordKind kindOfRecord, Begin beginOf) {
  RowRecords<Record> matched;
  std::vector<bool> isTaken(stored.size(), false);
  for (const Row& row : rows) {
    std::size_t index = 0;
    while (index < stored.size() && (isTaken[index] || kindOfRecord(stored[index]) != kindOfRow(row)))
      ++index;
    if (index < stored.size()) {
      isTaken[index] = true;
      matched.inPlay.push_back(std::move(stored[index]));
    } else {
      matched.inPlay.push_back(beginOf(row));
    }
  }
  for (std::size_t index = 0; index < stored.size(); ++index) {
    if (!isTaken[index]) matched.withoutRow.push_back(std::move(stored[index]));
  }
  return matched;
}

}  // namespace game
