#pragma once
// Tests of solids as bodies: the 800 x 600 screen opened as the programs
// open it (for the status line and the axes' drawing), a fresh GraphList,
// and a scratch directory as the current directory for object files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core3d/Body.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "solids/Shape.h"
#include "tests/support/ScratchDirectory.h"
#include "tests/support/ProgramScreen.h"
#include "tests/support/Screen.h"

namespace solids_test {

class SolidFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = testsupport::OpenProgramScreen();
    ASSERT_TRUE(scratch_.Enter("solids"));
  }
  void TearDown() override {
    scratch_.Leave();
    screen_.reset();
  }

  const testsupport::Screen& Screen() const { return *screen_; }

  // The status line's pixels.
  std::string StatusLine() const { return screen_->Picture(0, 589, 799, 599); }
  // True when the status line shows exactly this message.
  bool Shows(std::string_view text, int colour) const {
    const std::string now = StatusLine();
    g2d::ShowMessage(text, colour);
    const bool same = StatusLine() == now;
    return same;
  }
  bool StatusLineEmpty() const { return screen_->Count(0, 0, 589, 799, 599) == 800 * 11; }

  // The body's points and facets as plain numbers.
  static solids::Shape ShapeOf(core3d::PointOwner& body) {
    solids::Shape s;
    for (const core3d::Point3D* p : body.GetPoints()) s.points.push_back(p->GetXYZ());
    for (const core3d::Facet* f : body.Facets) {
      solids::FacetSpec spec;
      f->GetParams(spec.v1, spec.v2, spec.v3, spec.v4, spec.v5, spec.n, spec.pn, spec.colour);
      s.facets.push_back(spec);
    }
    return s;
  }

  testsupport::ScratchDirectory scratch_;

 private:
  std::unique_ptr<testsupport::Screen> screen_;
};

}  // namespace solids_test
