#include "play/face_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/texts.h"

namespace dorimba {
namespace {

// The copy picks its moves by length; every length must come back byte for byte, including
// lengths that cut a multi-byte character (a face is copied as bytes, never split by us).
TEST(FaceText, EveryLengthItHoldsComesBackAsWritten) {
  const std::string source = "０１２３４５６７８９abcdefghijklmnop";
  for (std::size_t n = 0; n <= FaceText::kCapacity; ++n) {
    const std::string text = source.substr(0, n);
    FaceText face;
    face = text;
    EXPECT_EQ(face.view(), text) << "length " << n;
    EXPECT_EQ(face.size(), n);
  }
}

TEST(FaceText, ALongerTextLeavesNoTraceInAShorterOne) {
  FaceText face = text::threeBaseHit;
  face = "直球（速球）";
  face = text::ball;
  EXPECT_EQ(face, text::ball);
  EXPECT_EQ(face, FaceText(text::ball));
  EXPECT_NE(face, text::hit);
  FaceText empty;
  face = "";
  EXPECT_TRUE(face.empty());
  EXPECT_EQ(face, empty);
}

TEST(FaceText, RefusesATextItCannotHold) {
  FaceText face;
  EXPECT_THROW(face = std::string(FaceText::kCapacity + 1, 'x'), std::length_error);
}

}  // namespace
}  // namespace dorimba
