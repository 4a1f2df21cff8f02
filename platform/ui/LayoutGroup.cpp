/*
 * Measures and places the children of a row or column with one algorithm, where "along" is the
 * axis of the line and "cross" the other. ComputeSizes sums up what the children need into min_
 * and preferred_, which a group further out reads through MinOf and PreferredOf. Apply then
 * divides the group's actual size among the same children and writes their rectangles. Inner
 * groups must therefore be measured before outer ones, and outer groups placed before inner ones.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/scene/World.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutSystem.h"

namespace platform {
namespace {

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

const LayoutElement* ElementOf(const Node& node) {
  const LayoutElement* e = node.GetComponent<LayoutElement>();
  return e && e->Enabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const Node& node) {
  const LayoutGroup* g = node.GetComponent<LayoutGroup>();
  return g && g->IsActiveAndEnabled() ? g : nullptr;
}

// Both passes take their children from here, so a child that is inactive, being destroyed or set
// to ignore layout adds neither size nor spacing.
std::vector<Node*> LaidOutChildren(const Node& node) {
  std::vector<Node*> list;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node* child = node.Child(i);
    if (!child->ActiveSelf() || child->IsDestroying()) continue;
    const LayoutElement* e = ElementOf(*child);
    if (e && e->ignoreLayout) continue;
    list.push_back(child);
  }
  return list;
}

}  // namespace

// A value set on the element wins, then the size measured by the node's own group, then 0. The
// group's figure is only current once its ComputeSizes has run in this pass.
float LayoutGroup::MinOf(const Node& node, int axis) {
  if (const LayoutElement* e = ElementOf(node)) {
    float v = axis == 0 ? e->minWidth : e->minHeight;
    if (v >= 0) return v;
  }
  if (const LayoutGroup* g = GroupOf(node)) return Axis(g->min_, axis);
  return 0;
}

float LayoutGroup::PreferredOf(const Node& node, int axis) {
  // The minimum is a floor for the preferred size: minimum 50 with preferred 30 yields 50.
  float min = MinOf(node, axis);
  if (const LayoutElement* e = ElementOf(node)) {
    float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
    if (v >= 0) return std::max(v, min);
  }
  if (const LayoutGroup* g = GroupOf(node)) return std::max(Axis(g->preferred_, axis), min);
  return min;
}

float LayoutGroup::FlexibleOf(const Node& node, int axis) {
  if (const LayoutElement* e = ElementOf(node)) {
    float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (v >= 0) return v;
  }
  return 0;
}

void LayoutGroup::OnEnable() { LayoutSystem::Register(*this); }
void LayoutGroup::OnDisable() { LayoutSystem::Unregister(*this); }

void LayoutGroup::ComputeSizes() {
  std::vector<Node*> children = LaidOutChildren(GetNode());
  const int along = axis_, cross = 1 - axis_;
  const bool controlAlong = along == 0 ? controlChildWidth : controlChildHeight;
  const bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
  float sumMin = 0, sumPreferred = 0, maxMin = 0, maxPreferred = 0;
  for (Node* child : children) {
    Vec2 own = child->Size();
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred.
    float minA = controlAlong ? MinOf(*child, along) : Axis(own, along);
    float prefA = controlAlong ? PreferredOf(*child, along) : minA;
    float minC = controlCross ? MinOf(*child, cross) : Axis(own, cross);
    float prefC = controlCross ? PreferredOf(*child, cross) : minC;
    sumMin += minA;
    sumPreferred += prefA;
    maxMin = std::max(maxMin, minC);
    maxPreferred = std::max(maxPreferred, prefC);
  }
  // Three children with spacing 10 have two gaps, 20 in all. The empty case is kept apart because
  // size() - 1 is unsigned and would wrap round.
  float gaps = children.empty() ? 0 : spacing * float(children.size() - 1);
  float padAlong = along == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float padCross = cross == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  Vec2 min, preferred;
  (along == 0 ? min.x : min.y) = padAlong + sumMin + gaps;
  (along == 0 ? preferred.x : preferred.y) = padAlong + sumPreferred + gaps;
  (cross == 0 ? min.x : min.y) = padCross + maxMin;
  (cross == 0 ? preferred.x : preferred.y) = padCross + maxPreferred;
  min_ = min;
  preferred_ = preferred;
}

void LayoutGroup::Apply() {
  std::vector<Node*> children = LaidOutChildren(GetNode());
  if (children.empty()) return;
  const int along = axis_, cross = 1 - axis_;
  const bool controlAlong = along == 0 ? controlChildWidth : controlChildHeight;
  const bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
  const bool expandAlong = along == 0 ? forceExpandWidth : forceExpandHeight;
  const bool expandCross = cross == 0 ? forceExpandWidth : forceExpandHeight;
  const Vec2 size = GetNode().Size();
  const float padStartAlong = along == 0 ? padding.left : padding.top;
  const float padAlong = along == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  const float padStartCross = cross == 0 ? padding.left : padding.top;
  const float padCross = cross == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  // Fractions measured from the left and from the top.
  const float fracAlong = along == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
  const float fracCross = cross == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);

  const std::size_t n = children.size();
  std::vector<float> mins(n), prefs(n), flexes(n), sizes(n), slots(n);
  float totalMin = 0, totalPref = 0, totalFlex = 0;
  for (std::size_t i = 0; i < n; ++i) {
    float own = Axis(children[i]->Size(), along);
    mins[i] = controlAlong ? MinOf(*children[i], along) : own;
    prefs[i] = controlAlong ? PreferredOf(*children[i], along) : own;
    // Forced expansion raises the share to at least 1, so a flexible size of 3 stays 3. It applies
    // to children of uncontrolled size too, whose slot then grows instead of the child.
    flexes[i] = std::max(controlAlong ? FlexibleOf(*children[i], along) : 0.0f, expandAlong ? 1.0f : 0.0f);
    totalMin += mins[i];
    totalPref += prefs[i];
    totalFlex += flexes[i];
  }
  // The early return above guarantees n is at least 1 here.
  const float available = Axis(size, along) - padAlong - spacing * float(n - 1);
  for (std::size_t i = 0; i < n; ++i) {
    // Too little room: everyone gets the minimum and the line may run past the group's end.
    if (available <= totalMin) {
      sizes[i] = mins[i];
    } else if (available < totalPref) {
      // Between the two totals all children move the same fraction from minimum to preferred.
      // Minimums 50 and 50, preferred 100 and 150, room 175: t is 75 / 150 = 0.5, giving 75 and
      // 100. The branch conditions keep the divisor above zero.
      float t = (available - totalMin) / (totalPref - totalMin);
      sizes[i] = mins[i] + (prefs[i] - mins[i]) * t;
    } else {
      // Room left over is split by share: 300 available, preferred 100 and 100, shares 1 and 3 add
      // 25 and 75.
      float extra = totalFlex > 0 ? (available - totalPref) * flexes[i] / totalFlex : 0;
      sizes[i] = prefs[i] + (controlAlong ? extra : 0);
      slots[i] = prefs[i] + extra;
      continue;
    }
    slots[i] = sizes[i];
  }
  float used = 0;
  for (float s : slots) used += s;
  // Leftover room shifts the whole line only when no child took it as extra. The lower bound of 0
  // keeps an overflowing line starting at the padding.
  float position = padStartAlong + std::max(0.0f, available - used) * fracAlong;
  const float innerCross = Axis(size, cross) - padCross;

  for (std::size_t i = 0; i < n; ++i) {
    Node& child = *children[i];
    // Where the slot is larger than the child, alignment places the child inside its slot; the
    // next position advances by the slot, not by the child's size.
    float alongStart = position + (slots[i] - sizes[i]) * fracAlong;
    position += slots[i] + spacing;
    float crossSize;
    if (controlCross) {
      float minC = MinOf(child, cross);
      // The upper bound is raised to the minimum because std::clamp needs its low bound not above
      // its high one. Minimum 20, preferred 120 and inner size 100 give 100; a minimum of 130
      // would give 130.
      crossSize = expandCross ? std::max(minC, innerCross)
                              : std::clamp(PreferredOf(child, cross), minC, std::max(minC, innerCross));
    } else {
      crossSize = Axis(child.Size(), cross);
    }
    float crossStart = padStartCross + (innerCross - crossSize) * fracCross;
    // x from the left edge, y from the top edge of this group.
    float x = along == 0 ? alongStart : crossStart;
    float y = along == 0 ? crossStart : alongStart;
    float w = along == 0 ? sizes[i] : crossSize;
    float h = along == 0 ? crossSize : sizes[i];
    Vec2 pivot = child.Pivot();
    // Both anchors sit on the parent's top left corner, so the position below is an offset from
    // there to the child's pivot, with y negated because it was measured downwards. For x 10, y
    // 20, size 100x40 and a centred pivot this is (60, -40).
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({w, h});
    child.SetAnchoredPosition({x + pivot.x * w, -(y + (1 - pivot.y) * h)});
  }
}

}  // namespace platform
