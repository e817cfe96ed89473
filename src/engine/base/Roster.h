// The objects that a system has to visit, such as the bodies that move. Each member holds a seat,
// which it takes and leaves in constant time. The order depends only on who came and went when.
#pragma once

#include <vector>

namespace engine {

template <class T>
class Roster {
 public:
  // The roster must outlive it.
  class Seat {
   public:
    Seat(Roster& roster, T& member) : roster_(roster), member_(member) {}
    Seat(const Seat&) = delete;
    ~Seat() { Leave(); }

    bool IsTaken() const { return index_ >= 0; }
    void SetTaken(bool isTaken) { isTaken ? Take() : Leave(); }

    void Take() {
      if (IsTaken()) return;
      index_ = static_cast<int>(roster_.seats_.size());
      roster_.seats_.push_back(this);
      roster_.members_.push_back(&member_);
    }

    void Leave() {
      if (!IsTaken()) return;
      Seat& last = *roster_.seats_.back();
      roster_.seats_[index_] = &last;
      roster_.members_[index_] = &last.member_;
      last.index_ = index_;
      roster_.seats_.pop_back();
      roster_.members_.pop_back();
      index_ = -1;
    }

   private:
    Roster& roster_;
    T& member_;
    int index_ = -1;
  };

  Roster() = default;
  Roster(const Roster&) = delete;

  // Nobody may come or go during a walk, so a walk never calls game code.
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }
  bool empty() const { return members_.empty(); }
  T& back() const { return *members_.back(); }

 private:
  std::vector<T*> members_;
  std::vector<Seat*> seats_;
};

}  // namespace engine
