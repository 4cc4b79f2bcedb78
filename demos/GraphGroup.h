#pragma once
// All bodies of a demonstration treated as one: a group has no list of its
// own, its members are the items of GraphList at the moment of each
// operation, in GraphList order. It stays out of GraphList itself; its
// construction empties GraphList, so the bodies constructed after it are
// its members. SortAll orders GraphList far to near by the bodies' mean
// depth, so that Show draws whole bodies in painter's order. Items of
// GraphList that are not bodies are passed over (and sort with depth 0).
#include <string>
#include <string_view>

#include "core3d/Body.h"

namespace demos {

using core3d::Real;

inline constexpr std::string_view kNoMembers = "Error -> Keine Objekte in GraphList enthalten";
inline constexpr std::string_view kNoMemberToShow = "Error -> Das auszugebende Objekt existiert nicht !";
extern const std::string kNoMemberToHide;  // "... zu löschende ..." in code page 437

class GraphGroup : public core3d::FacetOwner {
 public:
  // Empties GraphList (forgetting its items); the place (0, 0, 0); the
  // screen reference in the middle of the screen.
  GraphGroup();

  // Empties GraphList; the members are not freed.
  void Done() override;
  // Every member's Show; with no members, kNoMembers in colour 4.
  void Show() override;
  void Hide() override;
  // Moves every member's image by (x, y) - (ImageX, ImageY): a member with
  // a projection is hidden first; then the group's Show. World points,
  // reference points and observers stay.
  void MoveTo(Real x, Real y) override;
  // The members' images are first shifted back by their screen centres,
  // then the group is dragged by GraphElement's Drag through MoveTo.
  void Drag() override;

  virtual void SetObserverAll(Real longitude, Real latitude, Real distance);
  virtual void RotateObserverAll(Real cx, Real cy, Real cz, Real ax, Real ay, Real az);
  // Member n (from 1) becomes visible / is hidden; then every member whose
  // visible flag is set is shown. A number outside GraphList shows its
  // message in colour 4 and changes nothing.
  virtual void ShowMember(int n);
  virtual void HideMember(int n);
  // ProjectFromObserver of every member.
  virtual void ProjectAll();
  virtual void CullAll();
  // Every member's SortFacets, then the members themselves.
  virtual void SortAll();
  // Quicksort of GraphList positions l to r (from 0) by MeanDepth,
  // ascending, so the farthest body comes first; the depth is computed
  // anew at every comparison.
  virtual void SortMembers(int l, int r);
  virtual void SetLightAll(Real longitude, Real latitude, Real distance);

  // Every member turns about the group's place, which becomes its
  // reference point.
  void RotateAll(Real ax, Real ay, Real az);
  void ProjectParallelAll(Real longitude, Real latitude);
  void SetLineAllMembers(int colour, int style, int thickness);
  void CShadeAll();

 private:
  // The body at GraphList position i, or null.
  static core3d::PlainBody* Member(int i);
  static int MemberCount();
  static Real DepthAt(int i);
  template <class F>
  static void ForEachMember(F&& action);
};

}  // namespace demos
