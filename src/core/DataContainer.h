#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/TrackableValue.h"
#include "engine/store/Stores.h"

namespace pelorin::game {

/// A TrackableValue kept in the save file under a key. Construction touches no store.
///
/// With auto-load every read goes to the save file (no copy stays in memory); without it the first read
/// loads the container's own copy. A write runs the observable write first, against the base's value
/// (the default until the first differing write), so a write can save without raising Changed; the
/// container's own copy is kept apart from the base's.
template <class T>
class DataContainer : public TrackableValue<T> {
  static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                    std::is_same_v<T, bool>,
                "the save file keeps 32-bit integers, floats, strings and booleans");

 public:
  DataContainer(std::string key, T defaultValue, bool autoLoad = true, bool autoSave = true)
      : TrackableValue<T>(defaultValue),
        _key(std::move(key)),
        _defaultValue(std::move(defaultValue)),
        _autoLoad(autoLoad),
        _autoSave(autoSave) {}

  using TrackableValue<T>::Value;

  T Value() override {
    if (_autoLoad) return Load();
    if (!_wasLoadedSinceInit) {
      _value = Load();
      _wasLoadedSinceInit = true;
    }
    return _value;
  }

  void Value(T value) override {
    TrackableValue<T>::Value(value);
    _value = std::move(value);
    if (_autoSave) Save();
  }

  /// True when the save file holds an entry under the key (despite the name: kept as designed).
  bool IsEmpty() { return Store().KeyExists(_key); }
  /// Deletes the key from the save file; the values in memory stay.
  void Clear() { Store().DeleteKey(_key); }
  /// Stores the container's own value under the key.
  void Save() {
    if constexpr (std::is_same_v<T, std::int32_t>) Store().SaveInt(_key, _value);
    else if constexpr (std::is_same_v<T, float>) Store().SaveFloat(_key, _value);
    else if constexpr (std::is_same_v<T, std::string>) Store().SaveString(_key, _value);
    else Store().SaveBool(_key, _value);
  }

  const std::string& Key() const { return _key; }

 private:
  static engine::SaveFile& Store() { return engine::Stores::Current().GetSaveFile(); }
  T Load() {
    if constexpr (std::is_same_v<T, std::int32_t>) return Store().LoadInt(_key, _defaultValue);
    else if constexpr (std::is_same_v<T, float>) return Store().LoadFloat(_key, _defaultValue);
    else if constexpr (std::is_same_v<T, std::string>) return Store().LoadString(_key, _defaultValue);
    else return Store().LoadBool(_key, _defaultValue);
  }

  T _value{};
  std::string _key;
  T _defaultValue;
  bool _wasLoadedSinceInit = false;
  bool _autoLoad;
  bool _autoSave;
};

}  // namespace pelorin::game
