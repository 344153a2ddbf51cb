// The blocks an element makes beside itself (its placement, its graphic values, its faces, ...)
// come from a pool of their own. Made from the heap while a drawing is built, each would sit
// between two elements, and a walk over many elements would touch as many more pages.
#pragma once
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>

// Never destroyed: elements may still die while the program exits.
std::pmr::memory_resource& KELDrwElementBlockPool();

template <class T>
struct KELDrwBlockDelete {
  void operator()(T* block) const {
    block->~T();
    KELDrwElementBlockPool().deallocate(block, sizeof(T), alignof(T));
  }
};

template <class T>
using KELDrwBlock = std::unique_ptr<T, KELDrwBlockDelete<T>>;

template <class T, class... Args>
KELDrwBlock<T> KELDrwMakeBlock(Args&&... args) {
  void* memory = KELDrwElementBlockPool().allocate(sizeof(T), alignof(T));
  try {
    return KELDrwBlock<T>(new (memory) T(std::forward<Args>(args)...));
  } catch (...) {
    KELDrwElementBlockPool().deallocate(memory, sizeof(T), alignof(T));
    throw;
  }
}
