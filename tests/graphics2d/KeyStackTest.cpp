/*
 * Checks the stack of pending keys that sits in front of the keyboard. Pushed keys come back last
 * in, first out; when the stack is empty, a read takes the next key from the keyboard, which a
 * script feeds here.
 */
#include "graphics2d/KeyStack.h"

#include <gtest/gtest.h>

#include "platform/input/Keyboard.h"
#include "platform/input/Script.h"

namespace {

class KeyStackTest : public ::testing::Test {
 protected:
  // Script and key stack are global, so both are reset before and after each test.
  void SetUp() override {
    script::Reset();
    g2d::KeyStackInit();
  }
  void TearDown() override {
    script::Reset();
    g2d::KeyStackInit();
  }
};

TEST_F(KeyStackTest, TheTopIsTheKeyPushedLastAndPeekLeavesIt) {
  ASSERT_TRUE(g2d::PushKey('a'));
  ASSERT_TRUE(g2d::PushKey('b'));
  EXPECT_TRUE(g2d::KeyPressedOrPending());
  EXPECT_EQ(g2d::PeekKey(), 'b');
  EXPECT_EQ(g2d::PeekKey(), 'b');
  EXPECT_EQ(g2d::PopKey(), 'b');
  g2d::DropKey();
  EXPECT_EQ(g2d::key_stack.count, 0);
  EXPECT_FALSE(g2d::KeyPressedOrPending());
}

TEST_F(KeyStackTest, AFullStackRefusesAKeyAndTheProgramGoesOn) {
  for (int i = 0; i < g2d::KeyStackState::kCapacity; ++i) ASSERT_TRUE(g2d::PushKey(static_cast<char>('0' + i % 10)));
  EXPECT_FALSE(g2d::PushKey('x'));
  EXPECT_EQ(g2d::key_stack.count, g2d::KeyStackState::kCapacity);
  // Popping the whole digit pattern in reverse shows that the refused x replaced nothing.
  for (int i = g2d::KeyStackState::kCapacity - 1; i >= 0; --i) ASSERT_EQ(g2d::PopKey(), static_cast<char>('0' + i % 10));
  EXPECT_EQ(g2d::key_stack.count, 0);
}

TEST_F(KeyStackTest, AnEmptyStackReadsTheKeyboardAndKeepsTheKeyOnTop) {
  ASSERT_TRUE(script::Load("key A\nkey F1\n"));
  EXPECT_EQ(g2d::PeekKey(), 'A');
  // Peeking moved A from the script onto the stack, so the pop below returns that same key instead
  // of reading on.
  EXPECT_EQ(g2d::key_stack.count, 1);
  EXPECT_TRUE(g2d::KeyPressedOrPending());
  EXPECT_EQ(g2d::PopKey(), 'A');
  // An extended key: #0, then its scan code, each read when it is needed.
  EXPECT_EQ(g2d::PopKey(), 0);
  EXPECT_EQ(g2d::PeekKey(), crt::scan::F1);
  g2d::DropKey();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_FALSE(g2d::KeyPressedOrPending());
}

}  // namespace
