#pragma once

#include <cassert>
#include <concepts>
#include <utility>

#include "engine/motion/owner.h"

namespace fennel {

// An owner on the heap whose memory stays for as long as a Ref points to it.
class Referable : public Owner {
 public:
  using Owner::Owner;

  void retain() { ++references_; }
  void release();

 private:
  int references_ = 0;
};

// A handle to a node. It tests false once the node has been removed, and using it then is harmless: what remains is an
// empty shell that nothing draws, touches or calls. A child refers to an ancestor by plain reference, never by Ref.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& node) : Ref(&node, &node) {}
  Ref(const Ref& other) : Ref(other.node_, other.counted_) {}
  Ref(Ref&& other) noexcept
      : node_(std::exchange(other.node_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.node_, other.counted_) {}
  ~Ref() {
    if (counted_) counted_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(node_, other.node_);
    std::swap(counted_, other.counted_);
    return *this;
  }

  explicit operator bool() const { return counted_ && counted_->alive(); }
  T* get() const { return node_; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(node_ && "this Ref has never been given a node");
    return *node_;
  }

  // Removes the node, if there is one, and lets go of it.
  void remove() {
    if (const Ref held = std::exchange(*this, {})) held->remove();
  }

  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return counted_ == other.counted_;
  }

 private:
  template <class>
  friend class Ref;

  Ref(T* node, Referable* counted) : node_(node), counted_(counted) {
    if (counted_) counted_->retain();
  }

  T* node_ = nullptr;
  Referable* counted_ = nullptr;
};

// A Ref that removes its node when it goes out of scope, as it does when a script ends or is cancelled.
template <class T>
class Scoped : public Ref<T> {
 public:
  explicit Scoped(Ref<T> node) : Ref<T>(std::move(node)) {}
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
  ~Scoped() { this->remove(); }
};

}  // namespace fennel
