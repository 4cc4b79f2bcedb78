// gobletdemo: a goblet of revolution drawn with the painter's algorithm:
// its facets sorted far to near, then filled in that order.
#include <optional>

#include "demos/DemoStart.h"
#include "demos/ParallelProjection.h"
#include "graphics2d/StatusLine.h"
#include "solids/Revolve.h"

namespace {

class Kelchglas : public solids::Rotationskoerper {
 public:
  // Foot, stem and cup in the x-z plane, as one closed ring.
  void GobletProfile() {
    static constexpr core3d::Real kProfile[kCorners][2] = {
        {0, -16}, {8, -16}, {8, -15}, {1, -15}, {1, -2}, {6, -1},
        {8, 2},   {14, 14}, {13, 14}, {7, 2},   {5, 0},  {0, 0},
    };
    for (const auto& p : kProfile) AddPoint(p[0], 0, p[1]);
  }

  static constexpr int kCorners = 12;
};

std::optional<Kelchglas> goblet;

}  // namespace

int main() {
  demos::StartDemo(demos::kGobletDemo);
  g2d::ShowMessage("Kelchglas mittels Painter-Alg.", g2d::kMessageCaption);
  goblet.emplace();
  goblet->GobletProfile();
  goblet->Revolve(Kelchglas::kCorners, 3, 20, solids::Profile::Closed);
  goblet->ScaleBody(8, 8, 10);
  demos::ProjectFromObserver(*goblet);
  goblet->SetLineAll(9, 0, 1);
  goblet->SetFillAll(0, 1);
  goblet->SortFacets();
  goblet->Show();
  g2d::WaitKeyOrMouse();
  // No CShade: every facet in fill colour 0 with its light blue border,
  // the nearer covering the farther.
  goblet->FillShow();
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
