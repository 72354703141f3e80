#pragma once
#include <algorithm>
#include <vector>

/// Every live instance of a render component type, in creation order. Queries such as
/// Camera::main and the render system's collection walk these instead of the whole scene.
template <class T>
class Registry {
 public:
  static void Add(T* item) { items().push_back(item); }
  static void Remove(T* item) {
    auto& v = items();
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
  }
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};
