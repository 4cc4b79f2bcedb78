/*
 * Applies one operation to the bodies in the global GraphList, mostly through ForEachMember, which
 * looks them up by index and skips null results. The list is shared with code outside the group,
 * and both construction and Done empty it. MoveTo and Drag shift only projected points, so a
 * projection has to come first for them to have anything to move. SortAll reorders the list
 * itself, so a number passed to ShowMember or HideMember may mean another body afterwards.
 */
#include "demos/GraphGroup.h"

#include "demos/ParallelProjection.h"
#include "graphics2d/StatusLine.h"
#include "platform/bgi/Graph.h"
#include "platform/text/Cp437.h"

namespace demos {

const std::string kNoMemberToHide = "Error -> Das zu löschende Objekt existiert nicht !"_cp;

namespace {
constexpr int kErrorColour = 4;
}  // namespace

core3d::PlainBody* GraphGroup::Member(int i) { return g2d::GraphListAt<core3d::PlainBody>(i); }

int GraphGroup::MemberCount() { return g2d::GraphList().Count(); }

Real GraphGroup::DepthAt(int i) {
  core3d::PlainBody* body = Member(i);
  return body ? body->MeanDepth() : 0.0;
}

// The count is read afresh at every step: a member's operation may change
// GraphList.
template <class F>
void GraphGroup::ForEachMember(F&& action) {
  for (int i = 0; i < MemberCount(); ++i) {
    if (core3d::PlainBody* body = Member(i)) action(*body);
  }
}

GraphGroup::GraphGroup() : FacetOwner(Unlisted{}) {
  g2d::GraphList().DeleteAll();
  SetPlace(0, 0, 0);
  ImageX = bgi::GetMaxX() / 2.0;
  ImageY = bgi::GetMaxY() / 2.0;
}

void GraphGroup::Done() { g2d::GraphList().DeleteAll(); }

void GraphGroup::Show() {
  if (MemberCount() == 0) {
    g2d::ShowMessage(kNoMembers, kErrorColour);
    return;
  }
  ForEachMember([](core3d::PlainBody& body) { body.Show(); });
}

void GraphGroup::Hide() {
  ForEachMember([](core3d::PlainBody& body) { body.Hide(); });
}

void GraphGroup::MoveTo(Real x, Real y) {
  const Real dx = x - ImageX, dy = y - ImageY;
  ForEachMember([&](core3d::PlainBody& body) {
    // Hiding comes before the shift, while the projected points still match the image on the
    // screen.
    if (body.ProjectedPoints.Count() > 0) body.Hide();
    for (core3d::Point3D* p : body.ProjectedPoints) p->Move(dx, dy, 0.0);
  });
  // The reference ends at (x, y), so the next move is measured from there.
  ImageX = ImageX + dx;
  ImageY = ImageY + dy;
  Show();
}

void GraphGroup::Drag() {
  ForEachMember([](core3d::PlainBody& body) {
    const Real cx = body.ScreenCenter.X, cy = body.ScreenCenter.Y;
    for (core3d::Point3D* p : body.ProjectedPoints) p->Move(-cx, -cy, 0.0);
  });
  // The qualified call runs the base version; an unqualified one would re-enter this override
  // without end.
  GraphElement::Drag();
}

void GraphGroup::SetObserverAll(Real longitude, Real latitude, Real distance) {
  ForEachMember([&](core3d::PlainBody& body) { body.SetObserver(longitude, latitude, distance); });
}

void GraphGroup::RotateObserverAll(Real cx, Real cy, Real cz, Real ax, Real ay, Real az) {
  ForEachMember([&](core3d::PlainBody& body) { body.RotateObserver(cx, cy, cz, ax, ay, az); });
}

void GraphGroup::ShowMember(int n) {
  if (n < 1 || n > MemberCount()) {
    g2d::ShowMessage(kNoMemberToShow, kErrorColour);
    return;
  }
  if (core3d::PlainBody* body = Member(n - 1)) body->Visible = true;
  ForEachMember([](core3d::PlainBody& body) {
    if (body.Visible) body.Show();
  });
}

void GraphGroup::HideMember(int n) {
  if (n < 1 || n > MemberCount()) {
    g2d::ShowMessage(kNoMemberToHide, kErrorColour);
    return;
  }
  // Erasing a body can also wipe parts of others that overlap it, hence the redraw that follows.
  if (core3d::PlainBody* body = Member(n - 1)) body->Hide();
  ForEachMember([](core3d::PlainBody& body) {
    if (body.Visible) body.Show();
  });
}

void GraphGroup::ProjectAll() {
  ForEachMember([](core3d::PlainBody& body) { ProjectFromObserver(body); });
}

void GraphGroup::CullAll() {
  ForEachMember([](core3d::PlainBody& body) { body.CullBackFaces(); });
}

void GraphGroup::SortAll() {
  ForEachMember([](core3d::PlainBody& body) { body.SortFacets(); });
  // An empty list would otherwise pass r = -1.
  if (MemberCount() >= 2) SortMembers(0, MemberCount() - 1);
}

void GraphGroup::SortMembers(int l, int r) {
  g2d::GraphCollection& list = g2d::GraphList();
  int i = l, j = r;
  // The pivot is kept as a depth, not a position, because the swaps may move its body. Depths 5,
  // -3, 0 give pivot -3; the first swap makes -3, 5, 0, and the recursion on the last two gives
  // -3, 0, 5.
  const Real pivot = DepthAt((l + r) / 2);
  do {
    while (DepthAt(i) < pivot) ++i;
    while (DepthAt(j) > pivot) --j;
    // Equality counts too: both indices must step past a shared position, or the loop would not
    // end.
    if (i <= j) {
      g2d::GraphListItem* a = list.At(i);
      list.AtPut(i, list.At(j));
      list.AtPut(j, a);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) SortMembers(l, j);
  if (i < r) SortMembers(i, r);
}

void GraphGroup::SetLightAll(Real longitude, Real latitude, Real distance) {
  ForEachMember([&](core3d::PlainBody& body) { body.SetLightPosition(longitude, latitude, distance); });
}

void GraphGroup::RotateAll(Real ax, Real ay, Real az) {
  ForEachMember([&](core3d::PlainBody& body) {
    // Must precede the rotation, since RotateAboutPlace takes its centre from the body's own X, Y
    // and Z.
    body.SetPlace(X, Y, Z);
    RotateAboutPlace(body, ax, ay, az);
  });
}

void GraphGroup::ProjectParallelAll(Real longitude, Real latitude) {
  ForEachMember([&](core3d::PlainBody& body) { ProjectParallel(body, longitude, latitude); });
}

void GraphGroup::SetLineAllMembers(int colour, int style, int thickness) {
  ForEachMember([&](core3d::PlainBody& body) { body.SetLineAll(colour, style, thickness); });
}

void GraphGroup::CShadeAll() {
  ForEachMember([](core3d::PlainBody& body) { body.CShade(); });
}

}  // namespace demos
