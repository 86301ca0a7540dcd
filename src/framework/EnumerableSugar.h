#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "framework/QMath.h"

namespace pelorin::game {

/// Helpers on collections: std::vector is a list, std::array an array (the failure messages differ).
/// A collection is passed by pointer where it may be missing.
class EnumerableSugar {
 public:
  static constexpr const char* kEmptyListMessage = "You trying to get random element from null or empty list!";
  static constexpr const char* kEmptyArrayMessage = "You trying to get random element from null or empty array!";

  /// Missing, empty, or its first element is none (for collections of plain values, only the first two).
  template <class C>
  static bool IsNullOrEmpty(const C* collection) {
    return !collection || collection->empty() || !IsPresent(*collection->begin());
  }
  template <class C>
  static bool IsNullOrEmpty(const C& collection) {
    return IsNullOrEmpty(&collection);
  }

  /// The element at integer QMath::Random(0, count - 1); fails on a missing or empty collection.
  template <class T>
  static const T& GetRandomElement(const std::vector<T>* list) {
    if (IsNullOrEmpty(list)) throw engine::Failure(kEmptyListMessage);
    return (*list)[static_cast<std::size_t>(QMath::Random(0, static_cast<std::int32_t>(list->size()) - 1))];
  }
  template <class T>
  static const T& GetRandomElement(const std::vector<T>& list) {
    return GetRandomElement(&list);
  }
  template <class T, std::size_t N>
  static const T& GetRandomElement(const std::array<T, N>* array) {
    if (IsNullOrEmpty(array)) throw engine::Failure(kEmptyArrayMessage);
    return (*array)[static_cast<std::size_t>(QMath::Random(0, static_cast<std::int32_t>(N) - 1))];
  }
  template <class T, std::size_t N>
  static const T& GetRandomElement(const std::array<T, N>& array) {
    return GetRandomElement(&array);
  }

  /// A new collection with the same elements in random order; the input stays as it was.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    ShuffleInPlace(copy.begin(), copy.end());
    return copy;
  }
  template <class T, std::size_t N>
  static std::array<T, N> Shuffle(const std::array<T, N>& array) {
    std::array<T, N> copy = array;
    ShuffleInPlace(copy.begin(), copy.end());
    return copy;
  }

  /// Calls the action on each element in order; returns the collection.
  template <class C, class F>
  static C& ForEach(C& collection, F&& action) {
    for (auto& element : collection) action(element);
    return collection;
  }

  /// The index of the first element that is present and equal to `instance`, or -1.
  template <class C, class T>
  static int IndexOf(const C& collection, const T& instance) {
    int i = 0;
    for (const auto& element : collection) {
      if (IsPresent(element) && element == instance) return i;
      ++i;
    }
    return -1;
  }

 private:
  template <class T>
  static bool IsPresent(const T& element) {
    if constexpr (std::is_pointer_v<T>) {
      if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
        return engine::IsPresent(element);
      else return element != nullptr;
    } else if constexpr (requires { static_cast<bool>(element.Control()); }) {
      return static_cast<bool>(element);  // a Ref: set and alive
    } else {
      return true;
    }
  }

  template <class It>
  static void ShuffleInPlace(It first, It last) {
    // Fisher-Yates on the engine's generator, so seeding it repeats a shuffle.
    for (auto n = last - first; n > 1; --n) {
      const auto j = static_cast<decltype(n)>(
          std::min<float>(static_cast<float>(n - 1), engine::Random::Global().Range(0.0f, static_cast<float>(n))));
      std::iter_swap(first + (n - 1), first + j);
    }
  }
};

}  // namespace pelorin::game
