#pragma once
// A small push-back stack in front of the keyboard, so that the line editor
// can look at a key before it consumes it. The top is the key pushed last.
#include <array>

namespace g2d {

struct KeyStackState {
  static constexpr int kCapacity = 255;
  int count = 0;
  std::array<char, kCapacity> keys{};
};
extern KeyStackState key_stack;

// Unit start: an empty stack.
void KeyStackInit();

// A key is waiting on the keyboard or the stack is not empty.
bool KeyPressedOrPending();
// Makes `key` the new top. A full stack refuses the key (false) and keeps
// what it holds; the program goes on.
bool PushKey(char key);
// The top, read from the keyboard first when the stack is empty.
char PeekKey();
char PopKey();
void DropKey();

}  // namespace g2d
