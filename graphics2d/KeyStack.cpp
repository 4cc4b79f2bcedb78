/*
 * A last-in, first-out buffer before the keyboard. PeekKey parks a freshly read key on the stack,
 * and PopKey and DropKey go through it, so they too read the keyboard when the stack is empty.
 */
#include "graphics2d/KeyStack.h"

#include "platform/input/Keyboard.h"

namespace g2d {

KeyStackState key_stack;

void KeyStackInit() { key_stack = KeyStackState{}; }

bool KeyPressedOrPending() { return crt::KeyPressed() || key_stack.count > 0; }

bool PushKey(char key) {
  if (key_stack.count >= KeyStackState::kCapacity) return false;
  key_stack.keys[static_cast<std::size_t>(key_stack.count++)] = key;
  return true;
}

char PeekKey() {
  // The stack is empty here, so the push cannot be refused.
  if (key_stack.count == 0) PushKey(crt::ReadKey());
  return key_stack.keys[static_cast<std::size_t>(key_stack.count - 1)];
}

char PopKey() {
  const char key = PeekKey();
  // PeekKey leaves at least one key on the stack, so the count cannot fall below zero.
  --key_stack.count;
  return key;
}

void DropKey() { PopKey(); }

}  // namespace g2d
